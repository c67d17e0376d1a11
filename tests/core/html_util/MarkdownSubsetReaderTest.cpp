// Reading a message's Markdown builds the document QTextDocument::setMarkdown builds (GitHub
// dialect), whether the Markdown is read straight into the document (paragraphs, a list, bold,
// italic, links) or left to Qt: the same blocks, block formats (their margins follow the
// document's font), lists, fragments and character formats, compared property by property and as
// Qt compares them.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>
#include <QRandomGenerator>
#include <QTextCursor>

#include "core/html_util/MarkupReading.h"
#include "core/html_util/SafeTextDocument.h"
#include "core/html_util/impl/MarkdownSubsetReader.h"
#include "DocumentDescription.h"

namespace markdown_subset_reader_test {

using document_description::describe;
using document_description::sameFragmentFormats;

void prepare(QTextDocument* document, const QFont* font) {
  document->setUndoRedoEnabled(false);
  if (font != nullptr) document->setDefaultFont(*font);
}

// Whether the Markdown was read straight into the document; fails the test where the document
// differs from Qt's reading.
bool expectReadAsQtReadsIt(const QString& markdown, const QFont* font = nullptr) {
  // Qt's reader in one edit block, as Markdown was always read.
  SafeTextDocument byQt(nullptr, SafeTextDocument::StartLayout::Off);
  prepare(&byQt, font);
  {
    QTextCursor cursor(&byQt);
    cursor.beginEditBlock();
    byQt.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    cursor.endEditBlock();
  }
  SafeTextDocument read(nullptr, SafeTextDocument::StartLayout::Off);
  prepare(&read, font);
  markup_reading::readMarkdown(&read, markdown, QTextDocument::MarkdownDialectGitHub);
  EXPECT_EQ(describe(&read), describe(&byQt)) << markdown.toStdString();
  EXPECT_TRUE(sameFragmentFormats(&read, &byQt)) << markdown.toStdString();
  EXPECT_EQ(read.toHtml(), byQt.toHtml()) << markdown.toStdString();
  SafeTextDocument probe(nullptr, SafeTextDocument::StartLayout::Off);
  prepare(&probe, font);
  return markup_reading_impl::readMarkdownSubset(&probe, markdown);
}

TEST(MarkdownSubsetReader, BuildsWhatQtsReaderBuilds) {
  const struct {
    const char* name;
    const char* markdown;
    bool readStraight;
  } cases[] = {
      {"message of the history", "**Note** the release [details](https://x.example/7) for @user.3\n\n- one\n- two", true},
      {"lines of a paragraph", "one line\nanother, line\nand a third.", true},
      {"paragraphs and blank lines", "one\n\ntwo\n\n\n\nthree\n", true},
      {"paragraphs starting with emphasis and links",
       "first\n\n**bold** start\n\n*italic* start\n\n[link](https://x.example/) start", true},
      {"a list after a paragraph and a paragraph after it", "before\n\n- *a* b\n- [c](https://x.example/?q=1#f)\n\nafter",
       true},
      {"punctuation that means nothing here", "it's (5%) +1 = 2 / 3, \"quoted\"; $4: yes? no! @ann", true},
      {"other scripts and emoji", "\xC3\xA9t\xC3\xA9 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xF0\x9F\x98\x80 **\xE4\xBD\xA0\xE5\xA5\xBD**", true},
      // Left to Qt.
      {"headings, quotes and rules", "# Title\n\n> quoted\n\n---\n\nText\n===", false},
      {"code", "`code` and\n\n```\nblock\n```\n\n    indented", false},
      {"ordered, nested and loose lists", "1. one\n2. two\n\n- a\n  - b\n\n- c\n\n- d", false},
      {"task list", "- [ ] todo\n- [x] done", false},
      {"table", "| a | b |\n|---|---|\n| 1 | 2 |", false},
      {"raw HTML", "a <b>bold</b> <img src='file:///etc/passwd'> <script>alert(1)</script>", false},
      {"autolinks", "see https://x.example/ or www.example.com or ann@example.com", false},
      {"escapes and entities", "\\*not\\* &amp; &copy;", false},
      {"underscores and strike-through", "_under_ __line__ ~~gone~~", false},
      {"nested emphasis", "***both*** **bold *and* italic**", false},
      {"emphasis inside a word", "un**believ**able", false},
      {"image", "![alt](https://x.example/a.png)", false},
      {"hard line breaks", "a  \nb\\\nc", false},
      {"a lazy continuation of an item", "- a\nb", false},
      {"a list interrupting a paragraph", "a\n- b", false},
      {"blank first line and indented line", "\nfirst\n second", false},
      {"link with title or spaces", "[a](https://x.example/ \"t\") [b](<x y>)", false},
      {"no-break space, separators and tabs", "a\xC2\xA0" "b\xE2\x80\xA8" "c\td", false},
      {"carriage returns", "a\r\nb", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(expectReadAsQtReadsIt(QString::fromUtf8(c.markdown)), c.readStraight);
  }
}

// Markdown made of what the reader knows, at random, then broken at random places: every document
// either reader builds is the one Qt builds.
class RandomMarkdown {
 public:
  explicit RandomMarkdown(quint32 seed) : m_random(seed) {}

  QString message() {
    QString markdown;
    for (int block = 1 + m_random.bounded(4); block > 0; --block) {
      if (!markdown.isEmpty()) markdown += pick({"\n\n", "\n\n", "\n\n\n"});
      const bool list = m_random.bounded(2);
      for (int line = 1 + m_random.bounded(3); line > 0; --line) {
        if (!markdown.isEmpty() && !markdown.endsWith(QLatin1Char('\n'))) markdown += QLatin1Char('\n');
        markdown += (list ? QStringLiteral("- ") : QString()) + lineContent();
      }
    }
    return markdown + pick({"", "", "", "\n"});
  }

  QString broken(QString markdown) {
    for (int edit = 1 + m_random.bounded(3); edit > 0; --edit) {
      const int at = m_random.bounded(int(markdown.size()) + 1);
      if (m_random.bounded(2) && at < markdown.size()) {
        markdown.remove(at, 1 + m_random.bounded(4));
      } else {
        markdown.insert(at, pick({"*", "**", "_", "`", "#", "> ", "- ", "1. ", "\n", "\n\n", "  \n", "[", "]", "(",
                                  ")", "<b>", "&amp;", "\\", "~", "|", "www.x.y", "a@b.c", "http://x.y", "![a](b)",
                                  " ", "\t", "---", "===", "+ ", "* ", "<", ">", "&", "\xC2\xA0", "\xE2\x80\xA8",
                                  "\xEF\xBB\xBF", "\x01", "[ ] ", "[x] ", "\r", "1)", "x"}));
      }
    }
    return markdown;
  }

 private:
  QString pick(std::initializer_list<const char*> choices) {
    return QString::fromUtf8(*(choices.begin() + m_random.bounded(int(choices.size()))));
  }

  QString word() {
    return pick({"word", "x", "Note", "the", "release", "@user.1", "a-b", "it's", "\"q\"", "(see)", "5%",
                 "\xC3\xA9t\xC3\xA9", "\xF0\x9F\x98\x80", "1+1=2", "a/b", "ok.", "yes,", "why?", "no!", "x:y", "$3",
                 "2024"});
  }

  QString lineContent() {
    QString line = m_random.bounded(3) ? pick({"word", "Note", "the", "@user.1", "it's", "\xC3\xA9t\xC3\xA9", "ok."})
                                       : QString();
    for (int piece = 1 + m_random.bounded(6); piece > 0; --piece) {
      if (!line.isEmpty()) line += m_random.bounded(8) ? QStringLiteral(" ") : QStringLiteral("  ");
      const int kind = m_random.bounded(10);
      const QString words = word() + (m_random.bounded(2) ? QLatin1Char(' ') + word() : QString());
      if (kind == 0) {
        line += QStringLiteral("**") + words + QStringLiteral("**") + pick({"", "", ".", ",", ":", "!", "?"});
      } else if (kind == 1) {
        line += QLatin1Char('*') + word() + QLatin1Char('*');
      } else if (kind == 2) {
        line += QLatin1Char('[') + words + QStringLiteral("](") +
                pick({"https://x.example/1", "https://x.example/a?b=1#c"}) + QLatin1Char(')');
      } else {
        line += word();
      }
    }
    return line;
  }

  QRandomGenerator m_random;
};

void expectRandomMessagesReadAsQtReadsThem(quint32 seed, const QFont* font, int rounds = 1000) {
  RandomMarkdown random(seed);
  int readStraight = 0;
  int messages = 0;
  for (int round = 0; round < rounds && !::testing::Test::HasFailure(); ++round) {
    const QString markdown = random.message();
    for (const QString& variant : {markdown, random.broken(markdown), random.broken(markdown)}) {
      ++messages;
      if (expectReadAsQtReadsIt(variant, font)) ++readStraight;
    }
  }
  // Both readers are compared.
  EXPECT_GT(readStraight, messages / 50);
  EXPECT_LT(readStraight, messages / 2);
}

TEST(MarkdownSubsetReader, BuildsWhatQtsReaderBuildsFromRandomAndBrokenMarkdown) {
  for (const quint32 seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    expectRandomMessagesReadAsQtReadsThem(seed, nullptr);
  }
}

TEST(MarkdownSubsetReader, BuildsWhatQtsReaderBuildsInOtherFontSizesAndLinkColour) {
  const QPalette original = QGuiApplication::palette();
  QPalette palette = original;
  palette.setColor(QPalette::Link, QColor(200, 10, 10, 128));
  QGuiApplication::setPalette(palette);
  for (const int points : {7, 13, 29}) {
    SCOPED_TRACE(points);
    const QFont font(QStringLiteral("DejaVu Serif"), points);
    expectRandomMessagesReadAsQtReadsThem(quint32(points), &font, 300);
  }
  QFont pixels(QStringLiteral("DejaVu Sans"));
  pixels.setPixelSize(19);
  EXPECT_FALSE(expectReadAsQtReadsIt(QStringLiteral("a **b**"), &pixels));
  QGuiApplication::setPalette(original);
}

}  // namespace markdown_subset_reader_test
