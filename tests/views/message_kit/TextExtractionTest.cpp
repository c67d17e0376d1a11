/*
 * Checks the plain text that messages and rich text documents give back, and how offsets in the
 * two relate. In a QTextDocument an inline image or emoticon is one object replacement character,
 * so its text is usually of another length than the document. The extractor starts from a message
 * and puts an image's source in its place; StringWithTextObjects starts from a finished document,
 * puts a space or the object's text there, and maps positions in both directions. Ranges are a
 * position and a count, where a count of -1 runs to the end.
 */
#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>

#include "MessageKitTestSupport.h"
#include "support/LogCapture.h"
#include "views/emoticons/EmoticonUtils.h"
#include "views/message_kit/StringWithTextObjects.h"
#include "views/message_kit/TextDocument.h"
#include "views/message_kit/TextDocumentBuilder.h"
#include "views/message_kit/TextMessageTextExtractor.h"

using text_message_view_kit::StringWithTextObjects;
using text_message_view_kit::TextDocumentBuilder;
using text_message_view_kit::TextMessageTextExtractor;

namespace text_extraction_test {

using message_kit_test::message;

class TextExtractionTest : public message_kit_test::MessageKitEngineTest {
 protected:
  // Made anew for each call, so no check depends on what an earlier extraction left behind.
  TextMessageTextExtractor extractor() const { return TextMessageTextExtractor(engine()); }
};

TEST_F(TextExtractionTest, MessagesComeBackAsWritten) {
  const TextMessage meeting = message("Agenda for @user#6: x@@y", TextMarkupType::TextPlain, TextMessageType::Meeting);
  // Taken from the builder, so the cases pin that the extractor agrees with it, not the title's
  // wording.
  const QString title = TextDocumentBuilder::meetingTitle(meeting);
  struct Case {
    TextMessage textMessage;
    QString title;
    QString body;
    // Title, line break, body: the break stays when a titled message has an empty body, and is
    // absent when there is no title.
    QString overall;
  };
  // A mention becomes the user's name, or @unknown7 for an id without one, and a doubled @ yields
  // a single one.
  const QList<Case> cases = {
      {meeting, title, "Agenda for @bob: x@y", title + "\nAgenda for @bob: x@y"},
      {message("", TextMarkupType::TextPlain, TextMessageType::Meeting), title, "", title + "\n"},
      {message("Hi @user#5 and @user#7", TextMarkupType::TextMarkdown, TextMessageType::Issue), "",
       "Hi @ann and @unknown7", "Hi @ann and @unknown7"},
      // The image's source at its place, without the breaks around it.
      {message("<p>before <img src='pics/chart.png'> after</p>", TextMarkupType::TextHtml), "",
       "before pics/chart.png after", "before pics/chart.png after"},
      {message("", TextMarkupType::TextPlain), "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(extractor().extractMessageTitle(c.textMessage, 0, -1), c.title);
    EXPECT_EQ(extractor().extractMessageBody(c.textMessage, 0, -1), c.body);
    EXPECT_EQ(extractor().extractOverallText(c.textMessage, 0, -1), c.overall);
  }
}

TEST_F(TextExtractionTest, RangesCountDocumentCharacters) {
  // Document: "before \n#\n after" (# the image); the range from 4 spans the image and its breaks.
  const TextMessage withImage = message("<p>before <img src='chart.png'> after</p>", TextMarkupType::TextHtml);
  struct Case {
    int position;
    int count;
    QString text;
  };
  // A break beside the image uses up a position but yields no text: 4 and 7 cover "re ", break,
  // image, break and a space. A start past the end gives nothing, and too large a count stops at
  // the end.
  for (const Case& c : {Case{0, -1, "before chart.png after"}, Case{4, 7, "re chart.png "},
                        Case{4, 9, "re chart.png af"}, Case{7, 1, ""}, Case{8, 1, "chart.png"}, Case{3, 0, ""},
                        Case{12, -1, "fter"}, Case{100, 3, ""}, Case{0, 1000, "before chart.png after"}}) {
    EXPECT_EQ(extractor().extractOverallText(withImage, c.position, c.count), c.text) << c.position << "," << c.count;
  }
  QTextDocument empty;
  EXPECT_EQ(TextMessageTextExtractor::text(&empty, 0, -1), "");
}

TEST_F(TextExtractionTest, SearchExpandsImagesToOneSpaceAndMapsPositionsBothWays) {
  std::unique_ptr<QTextDocument> document(TextDocumentBuilder(engine()).createMessageBodyTextDocument(
      message("<p>before <img src='chart.png'> after and more</p>", TextMarkupType::TextHtml)));
  StringWithTextObjects search(document.get());
  EXPECT_EQ(search.expandedText(0, -1), "before   after and more");
  const int image = message_kit_test::positionOfObject(document.get());
  // Past the image both its breaks are gone while its space stands for its one character, hence 2
  // less: with the image at 8, position 11 maps to 9.
  for (const int past : {3, 4, 9}) {
    const qint64 position = image + past;
    EXPECT_EQ(search.mapToExpandedTextPosition(position), position - 2);
    EXPECT_EQ(search.mapFromExpandedTextPosition(position - 2), position);
  }
  EXPECT_EQ(search.mapToExpandedTextPosition(3), 3);
  // Set after the object has already mapped positions, so the mapping must follow the flag's
  // current value. The 9 characters of "chart.png" now replace one, adding 8: position 12 maps to
  // 18.
  search.m_expandImages = true;
  EXPECT_EQ(search.mapToExpandedTextPosition(image + 4), image + 4 - 2 + 8);
  EXPECT_EQ(search.mapFromExpandedTextPosition(image + 4 - 2 + 8), image + 4);

  QTextDocument plain;
  plain.setPlainText("no objects here");
  const StringWithTextObjects identity(&plain);
  EXPECT_EQ(identity.expandedText(3, 7), "objects");
  EXPECT_EQ(identity.mapToExpandedTextPosition(5), 5);
  EXPECT_EQ(identity.mapFromExpandedTextPosition(5), 5);
}

TEST_F(TextExtractionTest, EmoticonObjectsExpandToTheirTextAndStrayObjectsToASpace) {
  QTextDocument editor;
  editor.setPlainText(QString::fromUtf8("hi \xF0\x9F\x98\x80 there :-) end"));
  EmoticonUtils::prepareDocument(&editor, nullptr);
  EmoticonUtils::substituteAll(&editor);
  EmoticonUtils::substituteSymbolicEmoticons(&editor);
  // One object for the emoji and one for ":-)"; without them the checks below would pass on
  // unchanged text or read an empty list.
  ASSERT_EQ(editor.toPlainText().count(QChar(QChar::ObjectReplacementCharacter)), 2)
      << editor.toPlainText().toStdString();
  StringWithTextObjects string(&editor);
  EXPECT_EQ(string.expandedText(0, -1), QString::fromUtf8("hi \xF0\x9F\x98\x80 there :-) end"));
  EXPECT_EQ(string.replacements().first().type, StringWithTextObjects::ObjectReplacementType::Emoticon);
  // "hi " + object (2 characters of text) + " there ".
  EXPECT_EQ(string.mapToExpandedTextPosition(4), 5);
  EXPECT_EQ(string.mapFromExpandedTextPosition(5), 4);

  // Must exist before the expansion that logs. An object character with no known format still
  // becomes one space, so later positions do not shift.
  LogCapture log;
  QTextDocument stray;
  stray.setPlainText(QString("a") + QChar(QChar::ObjectReplacementCharacter) + "b");
  EXPECT_EQ(StringWithTextObjects(&stray).expandedText(0, -1), "a b");
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Can't process ObjectReplacementType::Unknown."));
}

}  // namespace text_extraction_test
