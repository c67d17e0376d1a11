// The plain text a quote shows of another user's HTML or Markdown message: it reads no file that
// the markup names, and only the start of a long markup text.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "FileOpenGuard.h"
#include "MessageKitTestSupport.h"
#include "views/message_kit/TextMessageQuoteWidget.h"

namespace quote_text_test {

TEST(QuoteText, AQuotedMessageReadsNoFileItsMarkupNames) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile css(dir.filePath("evil.css"));
  ASSERT_TRUE(css.open(QIODevice::WriteOnly));
  css.write("p { color: #00ff00 }");
  css.close();
  const QString style = "<style>@import url('" + css.fileName() + "');</style>";
  const struct {
    TextMarkupType markup;
    QString text;
  } cases[] = {
      {TextMarkupType::TextHtml, style + "<p>quoted <b>text</b></p>"},
      {TextMarkupType::TextMarkdown, style + "\n\nquoted **text**"},
  };
  fuzz_guard::allowLazyLoads();  // the fonts, which the document loads when it first needs them
  for (const auto& c : cases) {
    SCOPED_TRACE(c.markup.name().toStdString());
    const fuzz_guard::Armed armed(fuzz_guard::Reaction::Record);
    EXPECT_EQ(TextMessageQuoteWidget::quoteTextOf(message_kit_test::message(c.text, c.markup), c.text).trimmed(),
              "quoted text");
    EXPECT_TRUE(armed.unexpectedOpens().empty()) << armed.unexpectedOpens().front();
  }
}

TEST(QuoteText, OnlyTheStartOfALongMarkupTextIsRead) {
  const QString text = "**first** line\n\n" + QString(5000, 'x') + "\n\nlast line";
  const QString quoted =
      TextMessageQuoteWidget::quoteTextOf(message_kit_test::message(text, TextMarkupType::TextMarkdown), text);
  EXPECT_TRUE(quoted.startsWith("first line\n")) << quoted.left(40).toStdString();
  EXPECT_FALSE(quoted.contains("last line"));
}

}  // namespace quote_text_test
