/*
 * Checks how MLabelTextLayouter splits the text of a QTextLayout into lines. The tests go through
 * layOut(), which runs the layouter on a layout the test owns and reads the lines back as start
 * and length pairs, so one expectation covers a whole result. Exact pairs are expected where the
 * font has no say; where it decides the breaks, the width comes from QFontMetrics and the tests
 * check relations between lines. The last test covers the defaults and equality of TextHighlight.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTextLayout>

#include "widgets/mlabel/MLabelTextLayouter.h"
#include "widgets/mlabel/TextHighlight.h"

namespace {

struct Line {
  int start;
  int length;
  friend bool operator==(const Line& a, const Line& b) { return a.start == b.start && a.length == b.length; }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Line's namespace; a
// failed comparison then prints "[3, +2]" instead of raw bytes.
void PrintTo(const Line& line, std::ostream* os) { *os << '[' << line.start << ", +" << line.length << ']'; }

QList<Line> layOut(QTextLayout* layout, bool multiline, bool wordWrap, int maxLines, int width) {
  MLabelTextLayouter(layout, multiline, wordWrap, maxLines, width, {}).layout();
  QList<Line> lines;
  for (int i = 0; i < layout->lineCount(); ++i) {
    lines.append(Line{layout->lineAt(i).textStart(), layout->lineAt(i).textLength()});
  }
  return lines;
}

class MLabelTextLayouterTest : public testing::Test {
 protected:
  QFont m_font = QApplication::font();
};

TEST_F(MLabelTextLayouterTest, SeparatorsBelongToTheLineTheyEnd) {
  QTextLayout layout(QStringLiteral("a\r\nb\nc"), m_font);
  // "\r\n" counts as one break: a, \r and \n fill positions 0 to 2, b and \n positions 3 and 4,
  // and c is left at 5.
  EXPECT_EQ(layOut(&layout, true, false, 0, -1), (QList<Line>{{0, 3}, {3, 2}, {5, 1}}));
  QTextLayout lone(QStringLiteral("a\rb"), m_font);
  EXPECT_EQ(layOut(&lone, true, false, 0, -1), (QList<Line>{{0, 2}, {2, 1}}));
}

TEST_F(MLabelTextLayouterTest, TheLineLimitLeavesTheRestOut) {
  QTextLayout layout(QStringLiteral("one\ntwo\nthree"), m_font);
  // The two lines end at position 8, so the five characters of "three" are in no line at all.
  EXPECT_EQ(layOut(&layout, true, false, 2, -1), (QList<Line>{{0, 4}, {4, 4}}));
  QTextLayout unlimited(QStringLiteral("one\ntwo\nthree"), m_font);
  EXPECT_EQ(layOut(&unlimited, true, false, 0, -1).size(), 3);
}

TEST_F(MLabelTextLayouterTest, SingleLineIgnoresLineBreaks) {
  const QString text = QStringLiteral("first line\nsecond line that is long");
  QTextLayout layout(text, m_font);
  // 20 is far too narrow for this text, yet with both flags off neither the width nor the "\n"
  // splits it.
  EXPECT_EQ(layOut(&layout, false, false, 0, 20), (QList<Line>{{0, int(text.size())}}));
}

TEST_F(MLabelTextLayouterTest, WordWrapAtTheWidth) {
  const QString sentence = QStringLiteral("the quick brown fox jumps over the lazy dog again and again");
  const QFontMetrics metrics(m_font);
  // With a third of the full width, two lines could hold only about two thirds of the sentence, so
  // at least three are needed.
  const int width = metrics.horizontalAdvance(sentence) / 3;
  QTextLayout layout(sentence, m_font);
  const QList<Line> lines = layOut(&layout, false, true, 0, width);
  EXPECT_GE(lines.size(), 3);
  int covered = 0;
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    EXPECT_LE(line.naturalTextWidth(), width) << "line " << i;
    // Each line must start where the previous one ended: no character is dropped or counted twice,
    // and the space at a wrap belongs to a line.
    EXPECT_EQ(line.textStart(), covered);
    covered += line.textLength();
    // Lines step by the font's integer height.
    EXPECT_EQ(line.y(), i * metrics.height());
  }
  EXPECT_EQ(covered, sentence.size());

  // A word wider than the width keeps its line.
  QTextLayout longWord(QStringLiteral("supercalifragilistic a"), m_font);
  layOut(&longWord, false, true, 0, 10);
  EXPECT_EQ(longWord.lineAt(0).textStart(), 0);
  EXPECT_GT(longWord.lineAt(0).naturalTextWidth(), 10);
}

TEST_F(MLabelTextLayouterTest, NoWidthNoWrapping) {
  const QString sentence = QStringLiteral("the quick brown fox jumps over the lazy dog");
  for (int width : {0, -1}) {
    QTextLayout layout(sentence, m_font);
    EXPECT_EQ(layOut(&layout, false, true, 0, width), (QList<Line>{{0, int(sentence.size())}})) << width;
  }
}

TEST_F(MLabelTextLayouterTest, MultilineWithWordWrapWrapsEachLine) {
  const QString text = QStringLiteral("short\nthe quick brown fox jumps over the lazy dog");
  const int width = QFontMetrics(m_font).horizontalAdvance(QStringLiteral("the quick brown"));
  QTextLayout layout(text, m_font);
  const QList<Line> lines = layOut(&layout, true, true, 0, width);
  ASSERT_GE(lines.size(), 4);
  EXPECT_EQ(lines[0], (Line{0, 6}));
  EXPECT_EQ(lines[1].start, 6);
  // At most the limit, wrapped lines counted.
  QTextLayout limited(text, m_font);
  // One line for "short\n" and two for the wrapped sentence; without the limit the same text gave
  // at least four.
  EXPECT_EQ(layOut(&limited, true, true, 3, width).size(), 3);
}

TEST_F(MLabelTextLayouterTest, FormatsAndCacheGoToTheLayout) {
  QTextLayout layout(QStringLiteral("abc"), m_font);
  QTextLayout::FormatRange range;
  range.start = 1;
  range.length = 1;
  range.format.setBackground(Qt::red);
  MLabelTextLayouter(&layout, false, false, 0, -1, {range}).layout();
  EXPECT_TRUE(layout.cacheEnabled());
  ASSERT_EQ(layout.formats().size(), 1);
  EXPECT_EQ(layout.formats().at(0).start, 1);
  EXPECT_EQ(layout.textOption().wrapMode(), QTextOption::NoWrap);
  EXPECT_TRUE(layout.textOption().flags().testFlag(QTextOption::AddSpaceForLineAndParagraphSeparators));
  // A second run on the same layout replaces the wrap mode. Multiline without word wrap gives
  // WrapAnywhere, not NoWrap.
  MLabelTextLayouter(&layout, true, false, 0, -1, {}).layout();
  EXPECT_EQ(layout.textOption().wrapMode(), QTextOption::WrapAnywhere);
}

TEST(TextHighlightTest, Equality) {
  EXPECT_EQ(TextHighlight(), TextHighlight());
  EXPECT_EQ(TextHighlight().textStart(), -1);
  EXPECT_EQ(TextHighlight().textLength(), -1);
  EXPECT_FALSE(TextHighlight().textBackgroundColor().isValid());
  EXPECT_NE(TextHighlight(1, 2, Qt::red), TextHighlight(1, 2, Qt::green));
  TextHighlight highlight;
  highlight.setTextStart(1);
  highlight.setTextLength(2);
  highlight.setTextBackgroundColor(Qt::red);
  EXPECT_EQ(highlight, TextHighlight(1, 2, Qt::red));
}

}  // namespace
