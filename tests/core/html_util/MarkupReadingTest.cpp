// Another user's HTML and Markdown are read into a document in one edit block: the document and its
// layout are brought up to date once, at the end, and not at every piece that Qt's readers insert
// (which made a paragraph of a few thousand short Markdown lines take seconds).
#include <gtest/gtest.h>

#include <QObject>

#include "core/html_util/MarkupReading.h"
#include "core/html_util/SafeTextDocument.h"

namespace markup_reading_test {

// A paragraph of short lines, then a list, a task, a quote, a table and a code block. Qt's reader
// inserts it in hundreds of pieces; the count of updates does not depend on the length, and a long
// text would make the comparison with Qt's own reading (into a laid-out document) slow.
QString markdown() {
  QString markdown = QStringLiteral("# Title\n\n");
  for (int line = 0; line < 100; ++line) markdown += QStringLiteral("word *%1* `c`\n").arg(line);
  markdown += QStringLiteral("\n- item\n  - inner\n- [x] done\n\n> quoted\n\n| a | b |\n|---|---|\n| 1 | 2 |\n\n```\ncode\n```\n");
  return markdown;
}

QString html() {
  QString html = QStringLiteral("<h1>Title</h1><p>");
  for (int line = 0; line < 100; ++line) html += QStringLiteral("word <i>%1</i><br>").arg(line);
  html += QStringLiteral("</p><ul><li>item<ul><li>inner</li></ul></li></ul><table><tr><td>1</td><td>2</td></tr></table>");
  return html;
}

TEST(MarkupReading, ReadsInOneUpdateIntoTheDocumentThatQtsReaderMakes) {
  const struct {
    const char* name;
    QString text;
    void (*read)(QTextDocument*, const QString&);
    void (*qtRead)(QTextDocument*, const QString&);
  } cases[] = {
      {"Markdown", markdown(),
       [](QTextDocument* d, const QString& t) { markup_reading::readMarkdown(d, t, QTextDocument::MarkdownDialectGitHub); },
       [](QTextDocument* d, const QString& t) { d->setMarkdown(t, QTextDocument::MarkdownDialectGitHub); }},
      {"HTML", html(), [](QTextDocument* d, const QString& t) { markup_reading::readHtml(d, t); },
       [](QTextDocument* d, const QString& t) { d->setHtml(t); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SafeTextDocument document;
    document.setPlainText(QStringLiteral("what was there before"));
    document.setTextWidth(400);
    int updates = 0;
    QObject::connect(&document, &QTextDocument::contentsChange, [&updates] { ++updates; });
    c.read(&document, c.text);
    EXPECT_LE(updates, 2);  // the old text cleared, the new one read

    SafeTextDocument byQt;
    c.qtRead(&byQt, c.text);
    EXPECT_EQ(document.toHtml(), byQt.toHtml());
    EXPECT_FALSE(document.toPlainText().contains(QStringLiteral("before")));
  }
}

}  // namespace markup_reading_test
