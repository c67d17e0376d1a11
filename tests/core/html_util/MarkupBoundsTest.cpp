// The bounds on message text before a document is built from it: cuts by length and lines that
// never split a character or a tag, and HTML whose nesting is counted as Qt's reader will nest it
// (implied ends of paragraphs, list items, cells and rows do not add depth; quoted attribute
// values and comments hide no tags), flattened below the bounds with its text kept; Markdown whose
// block markers nest too deep on a line, or whose HTML does, flattened the same way.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/html_util/MarkupBounds.h"

namespace markup_bounds_test {

// Joins count copies of piece with nothing between them, so forty copies of an unclosed start tag
// give forty nested elements. A count of zero gives an empty string.
QString repeated(const QString& piece, int count) {
  QString text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

// The match is textual and case-sensitive: a search for the beginning of a div start tag finds it
// with or without attributes, but finds neither end tags nor tags in capitals, and it does find
// tags inside comments. The narrowing to int lets results be compared with the int fields of the
// cases.
int countOf(const QString& text, const QString& part) { return int(text.count(part)); }

TEST(MarkupBoundsTest, PlainTextIsCutByLengthAndLinesNeverInsideACharacter) {
  // A text of exactly MaxTextLength units is still within the bound; the one letter added further
  // down is the first to be cut.
  const QString fits(MarkupBounds::MaxTextLength, QLatin1Char('a'));
  MarkupBounds::Result result = MarkupBounds::boundPlainText(fits);
  EXPECT_FALSE(result.cut);
  EXPECT_EQ(result.text, fits);

  result = MarkupBounds::boundPlainText(fits + QLatin1Char('b'));
  EXPECT_TRUE(result.cut);
  EXPECT_EQ(result.text, fits);

  // An emoji across the limit is left out whole.
  const QString emoji = QString::fromUcs4(U"\U0001F600");
  // The emoji takes two UTF-16 units, so this text is one unit too long. A cut at exactly
  // MaxTextLength would keep half of the surrogate pair, which is why the expected size is one
  // below the limit.
  result = MarkupBounds::boundPlainText(QString(MarkupBounds::MaxTextLength - 1, QLatin1Char('a')) + emoji);
  EXPECT_TRUE(result.cut);
  EXPECT_EQ(result.text.size(), MarkupBounds::MaxTextLength - 1);

  // Lines by line feeds and by Unicode's line and paragraph separators.
  for (const QChar separator : {QChar(QLatin1Char('\n')), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)}) {
    // At two units a line, the text has to reach MaxLines before it reaches MaxTextLength, and
    // MaxLines has to lie below 3000. A change to either constant can upset the exact count
    // expected below.
    const QString lines = repeated(QStringLiteral("x") + separator, 3000);
    result = MarkupBounds::boundPlainText(lines);
    EXPECT_TRUE(result.cut);
    EXPECT_EQ(countOf(result.text, QString(separator)), MarkupBounds::MaxLines);
    // The result has to be a prefix of the input, so one kind of separator may not be turned into
    // another on the way.
    EXPECT_TRUE(lines.startsWith(result.text));
  }
  // The line bound is inclusive: MaxLines line feeds, the last of them at the very end of the
  // text, pass uncut.
  EXPECT_FALSE(MarkupBounds::boundPlainText(repeated(QStringLiteral("x\n"), MarkupBounds::MaxLines)).cut);
}

// One input for boundHtml with the outcome expected of it. The name becomes part of the test's
// name, so it must be unique within the list and hold nothing but letters, digits and underscores.
struct HtmlCase {
  const char* name;
  QString html;
  // What the result must hold.
  int tables;
  // Start tags still present in the result's text, not elements that Qt would build from it, so
  // those inside a comment count as well.
  int divs;
  bool cut;
  // Tags were dropped because of the nesting and their text was kept, whereas cut means that the
  // rest of the text was dropped. They are separate flags, and each case states both.
  bool flattened;
};

// GoogleTest finds this overload through the namespace of the type and uses it to show the
// parameter of a failed test; without it the struct would be printed as raw bytes.
void PrintTo(const HtmlCase& c, std::ostream* os) { *os << c.name; }

class HtmlBoundsTest : public ::testing::TestWithParam<HtmlCase> {};

TEST_P(HtmlBoundsTest, NestingIsCountedAsQtNestsIt) {
  const HtmlCase& c = GetParam();
  const MarkupBounds::Result result = MarkupBounds::boundHtml(c.html);
  // The failure message shows no more than the first 300 characters, since a result may be as long
  // as MaxTextLength.
  EXPECT_EQ(countOf(result.text, QStringLiteral("<table")), c.tables) << result.text.left(300).toStdString();
  EXPECT_EQ(countOf(result.text, QStringLiteral("<div")), c.divs);
  EXPECT_EQ(result.cut, c.cut);
  EXPECT_EQ(result.flattened, c.flattened);
  EXPECT_LE(result.text.size(), MarkupBounds::MaxTextLength);
}

// The expected values build on this number and need it to be even, because D / 2 pairs of markers
// are to fill the depth, and below 20, because twenty nested markers are to be flattened.
const int D = MarkupBounds::MaxNestingDepth;

// The lone div at the end of some cases is a probe: if the 100 unclosed paragraphs before it
// nested in one another, it would lie beyond the depth and lose its tags. The comment case expects
// 45 because the 40 commented divs stay in the text beside the 5 real ones. The 4 expected from
// ten nested tables is written as a number and has to follow the table depth bound.
INSTANTIATE_TEST_SUITE_P(
    Cases, HtmlBoundsTest,
    ::testing::Values(
        HtmlCase{"DivsBeyondTheDepthLoseTheirTags", repeated(QStringLiteral("<div>x"), 40), 0, D, false, true},
        HtmlCase{"ClosedDivsDoNotAddUp", repeated(QStringLiteral("<div>x</div>"), 200), 0, 200, false, false},
        HtmlCase{"ListItemsEndTheItemBefore", "<ul>" + repeated(QStringLiteral("<li>x"), 300) + "</ul><div>y</div>", 0, 1,
                 false, false},
        HtmlCase{"ParagraphsEndTheParagraphAroundInlines", repeated(QStringLiteral("<p><b><i>x"), 100) + "<div>y</div>",
                 0, 1, false, false},
        HtmlCase{"CellsAndRowsEndTheirSiblings",
                 "<table>" + repeated(QStringLiteral("<tr><td>a<td>b"), 100) + "</table><div>y</div>", 1, 1, false,
                 false},
        HtmlCase{"TablesBeyondTheirDepthLoseTheirTags", repeated(QStringLiteral("<table><tr><td>x"), 10), 4, 0, false,
                 true},
        HtmlCase{"AQuotedGreaterThanSignHidesNoTag",
                 repeated(QStringLiteral("<div title=\"a>b\" class='c>d'>x"), 40), 0, D, false, true},
        HtmlCase{"TagsInCommentsDoNotCount",
                 "<!-- " + repeated(QStringLiteral("<div>"), 40) + " -->" + repeated(QStringLiteral("<div>x"), 5), 0,
                 45, false, false},
        HtmlCase{"EndTagsWithoutAnElementAreIgnored", repeated(QStringLiteral("</div>"), 50) + "<div>x</div>", 0, 1,
                 false, false},
        HtmlCase{"TableCellsBeyondTheirWorkCutTheRest",
                 "<table><tr>" + repeated(QStringLiteral("<td>x</td>"), 600) + "</tr></table>", 1, 0, true, false},
        HtmlCase{"ASpanOfAMillionColumnsIsCut",
                 QStringLiteral("<table><tr><td>a</td><td colspan=\"1000000\">b</td></tr></table>"), 1, 0, true, false},
        // Names and attributes count in any case, as Qt's reader lowercases them.
        HtmlCase{"ListItemsInCapitalsEndTheItemBefore",
                 "<UL>" + repeated(QStringLiteral("<Li>x"), 300) + "</uL><div>y</div>", 0, 1, false, false},
        HtmlCase{"ASpanInCapitalsIsCut",
                 QStringLiteral("<table><tr><td>a</td><TD ColSpan=\"1000000\">b</td></tr></table>"), 1, 0, true,
                 false},
        HtmlCase{"TooManyLinesAreCut", repeated(QStringLiteral("<p>x</p>"), 2000), 0, 0, true, false},
        HtmlCase{"ATooLongTextIsCut", "<div>" + QString(MarkupBounds::MaxTextLength, QLatin1Char('x')) + "</div>", 0,
                 1, true, false}),
    [](const ::testing::TestParamInfo<HtmlCase>& info) { return std::string(info.param.name); });

TEST(MarkupBoundsTest, FlattenedHtmlKeepsItsTextAndEndTags) {
  // Thirty divs are more than D, so the text and the bold element both lie inside elements that
  // lose their tags.
  const QString html =
      repeated(QStringLiteral("<div>"), 30) + QStringLiteral("deep <b>bold</b>") + repeated(QStringLiteral("</div>"), 30);
  const MarkupBounds::Result result = MarkupBounds::boundHtml(html);
  EXPECT_TRUE(result.flattened);
  EXPECT_EQ(countOf(result.text, QStringLiteral("<div>")), D);
  // An element has to lose its end tag together with its start tag. An end tag left over would
  // close one of the D divs that were kept, and so shift the nesting of what follows.
  EXPECT_EQ(countOf(result.text, QStringLiteral("</div>")), D);
  EXPECT_TRUE(result.text.contains(QStringLiteral("deep ")));
  EXPECT_TRUE(result.text.contains(QStringLiteral("bold")));
  EXPECT_FALSE(result.text.contains(QStringLiteral("<b>"))) << "formatting inside a flattened element goes too";
}

TEST(MarkupBoundsTest, ImagesPastTheirBoundCutTheRest) {
  const int M = MarkupBounds::MaxImages;
  // M images are still allowed, so this text must come back whole, including the paragraph behind
  // them.
  const QString fits = repeated(QStringLiteral("<img src=x>a"), M) + QStringLiteral("<p>after</p>");
  MarkupBounds::Result result = MarkupBounds::boundHtml(fits);
  EXPECT_FALSE(result.cut);
  EXPECT_EQ(result.text, fits);

  // Tag names in any case; the cut falls before the first image too many.
  const QString kept = repeated(QStringLiteral("<IMG SRC=x>a"), M);
  // Image number M + 1 starts right after kept. The cut lies in front of it and takes everything
  // behind it too, so neither the letter b nor the last paragraph survives.
  result = MarkupBounds::boundHtml(kept + QStringLiteral("<img src=y>b<p>after</p>"));
  EXPECT_TRUE(result.cut);
  EXPECT_EQ(result.text, kept);

  // Images inside elements that lost their tags are gone with them and do not count.
  const QString deep = repeated(QStringLiteral("<div>"), 20) + repeated(QStringLiteral("<img src=x>"), 2 * M);
  // Twenty divs go past D, so the 2 * M images within them vanish. Were those counted, the M
  // images after the end tags would exceed the bound and the text would be cut.
  result = MarkupBounds::boundHtml(deep + repeated(QStringLiteral("</div>"), 20) + kept);
  EXPECT_FALSE(result.cut);
  // The kept images are written in capitals and the search is case-sensitive, so both spellings
  // are added up: none in small letters and M in capitals.
  EXPECT_EQ(countOf(result.text, QStringLiteral("<img")) + countOf(result.text, QStringLiteral("<IMG")), M);
}

TEST(MarkupBoundsTest, TheCutNeverSplitsATag) {
  // This leaves ten units for a tag of more than a hundred, so the length bound falls inside the
  // tag. The cut moves back to where the tag begins, and the result ends ten units short of the
  // limit.
  const QString filler(MarkupBounds::MaxTextLength - 10, QLatin1Char('x'));
  const QString html = filler + QStringLiteral("<img src=\"https://a.example/") + QString(100, QLatin1Char('p')) +
                       QStringLiteral("\"> after");
  const MarkupBounds::Result result = MarkupBounds::boundHtml(html);
  EXPECT_TRUE(result.cut);
  EXPECT_EQ(result.text, filler);

  // A tag that never ends is left out, not read to the end of a huge text.
  const MarkupBounds::Result open = MarkupBounds::boundHtml(QStringLiteral("a<div title=\"") + QString(1 << 20, 'q'));
  // The quote is never closed, so nothing in the 1048576 units behind it can end the tag. What
  // stands before the tag is kept, here a single letter.
  EXPECT_TRUE(open.cut);
  EXPECT_EQ(open.text, QStringLiteral("a"));
}

// What comes before and after a flattened element, and an end tag without its element, stays
// as it was, character for character, wherever in the text they lie.
TEST(MarkupBoundsTest, TheTextAroundWhatIsLeftOutStaysAsItWas) {
  // D open divs fill the depth exactly, so the next element in the texts that use them is the
  // first to lose its tags.
  const QString open = repeated(QStringLiteral("<div>"), D);
  const QString close = repeated(QStringLiteral("</div>"), D);
  // A dropped div tag leaves one blank in its place, while i, span and a stray end tag of b leave
  // nothing. An x inside an i inside a div therefore comes out with a blank on each side, an x
  // after a span start tag comes out bare, and a and b around the stray end tag join to ab.
  const struct {
    const char* name;
    QString text;
    MarkupBounds::Markup markup;
    QString bounded;
  } cases[] = {
      {"at the start", open + "<div><i>x</i></div>" + close + "<p>after</p>", MarkupBounds::Markup::Html,
       open + " x " + close + "<p>after</p>"},
      {"in the middle", "<p>before</p>" + open + "<div>x</div>" + close + "<p>after</p>", MarkupBounds::Markup::Html,
       "<p>before</p>" + open + " x " + close + "<p>after</p>"},
      {"at the end", "<p>before</p>" + open + "<span>x", MarkupBounds::Markup::Html, "<p>before</p>" + open + "x"},
      {"a stray end tag", "<p>a</b>b</p>", MarkupBounds::Markup::Html, "<p>ab</p>"},
      {"HTML in Markdown", "**before**\n\n" + open + "<div>x</div>" + close + "\n\n*after*",
       MarkupBounds::Markup::Markdown, "**before**\n\n" + open + " x " + close + "\n\n*after*"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const MarkupBounds::Result result = MarkupBounds::bound(c.text, c.markup);
    EXPECT_EQ(result.text, c.bounded);
    EXPECT_FALSE(result.cut);
  }
}

TEST(MarkupBoundsTest, OrdinaryHtmlComesBackUnchanged) {
  // The text mixes things that would change if the HTML were written anew: unclosed list items,
  // quoted and unquoted attributes, entities, a self-closed br, a style sheet and a comment.
  // Equality with the input shows that HTML within the bounds is passed through as it is.
  const QString html = QStringLiteral(
      "<html><head><style>p { color: red }</style></head><body><p>Hello <b>there</b>, see "
      "<a href='https://x.example/?a=1&amp;b=2'>this</a> &lt;tag&gt;</p><ul><li>one<li>two</ul>"
      "<table border=1><tr><th>a</th><th>b</th></tr><tr><td>1</td><td>2</td></tr></table>"
      "<blockquote><blockquote>quoted</blockquote></blockquote><br/><img src='data:image/png;base64,AAAA'>"
      "<!-- note --></body></html>");
  const MarkupBounds::Result result = MarkupBounds::boundHtml(html);
  EXPECT_EQ(result.text, html);
  EXPECT_FALSE(result.cut);
  EXPECT_FALSE(result.flattened);
}

// One input for boundMarkdown. Unlike HtmlCase it holds the whole expected text, so the blanks
// that go or stay with a marker are checked too.
struct MarkdownCase {
  const char* name;
  QString markdown;
  // The text that comes out: without the markers beyond the depth.
  QString bounded;
  bool flattened;
};

void PrintTo(const MarkdownCase& c, std::ostream* os) { *os << c.name; }

class MarkdownBoundsTest : public ::testing::TestWithParam<MarkdownCase> {};

TEST_P(MarkdownBoundsTest, BlockMarkersBeyondTheDepthAreLeftOut) {
  const MarkdownCase& c = GetParam();
  const MarkupBounds::Result result = MarkupBounds::boundMarkdown(c.markdown);
  EXPECT_EQ(result.text, c.bounded);
  EXPECT_EQ(result.flattened, c.flattened);
  // Leaving out markers costs no text, so none of these cases may be reported as cut.
  EXPECT_FALSE(result.cut);
}

// Depth is counted line by line: three lines of D markers pass, though they hold 3 * D together.
// Twenty pairs of two kinds of bullets are 40 markers, of which D / 2 pairs stay. Forty equal
// dashes are a rule in Markdown and open no lists, so they stay, as do the stars of a rule behind
// too many bullets. The blank behind a dropped marker goes with it: 40 quote marks, a blank and x
// become D quote marks and x.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkdownBoundsTest,
    ::testing::Values(
        MarkdownCase{"OrderedListsOnOneLine", repeated(QStringLiteral("1. "), 40) + "x",
                     repeated(QStringLiteral("1. "), D) + "x", true},
        MarkdownCase{"QuoteMarksWithoutBlanks", repeated(QStringLiteral(">"), 40) + " x",
                     repeated(QStringLiteral(">"), D) + "x", true},
        MarkdownCase{"QuotesAndBulletsTogether", repeated(QStringLiteral("> - "), 10) + "x",
                     repeated(QStringLiteral("> - "), D / 2) + "x", true},
        MarkdownCase{"NumbersClosedByParentheses", repeated(QStringLiteral("7) "), 20) + "x",
                     repeated(QStringLiteral("7) "), D) + "x", true},
        MarkdownCase{"EachLineCountsItsOwnMarkers", repeated(repeated(QStringLiteral("1. "), D) + "x\n", 3),
                     repeated(repeated(QStringLiteral("1. "), D) + "x\n", 3), false},
        MarkdownCase{"ARuleOfManyDashesStaysARule", repeated(QStringLiteral("- "), 40) + "\n" +
                                                        repeated(QStringLiteral("* "), 40),
                     repeated(QStringLiteral("- "), 40) + "\n" + repeated(QStringLiteral("* "), 40), false},
        MarkdownCase{"BulletsOfTwoKinds", repeated(QStringLiteral("- * "), 20) + "x",
                     repeated(QStringLiteral("- * "), D / 2) + "x", true},
        MarkdownCase{"BulletsBeforeARuleOfStars", repeated(QStringLiteral("- "), 20) + "* * *",
                     repeated(QStringLiteral("- "), D) + "* * *", true},
        MarkdownCase{"WordsAndNumbersAreNoMarkers", repeated(QStringLiteral("1.5 -x >"), 30),
                     repeated(QStringLiteral("1.5 -x >"), 30), false},
        MarkdownCase{"AutolinksAndAddressesAreNoTags",
                     repeated(QStringLiteral("<https://example.com/a> <ann@example.com> a <3 b "), 40),
                     repeated(QStringLiteral("<https://example.com/a> <ann@example.com> a <3 b "), 40), false}),
    [](const ::testing::TestParamInfo<MarkdownCase>& info) { return std::string(info.param.name); });

// The HTML that Markdown carries is read by Qt's HTML reader, and held to its bounds.
TEST(MarkupBoundsTest, HtmlInMarkdownIsHeldToTheHtmlBounds) {
  MarkupBounds::Result result =
      MarkupBounds::boundMarkdown(repeated(QStringLiteral("<table><tr><td>"), 2000) + "deep\n\ntext");
  // Of 2000 nested tables MaxTableDepth keep their tags. The text inside survives, including the
  // part behind the blank line, so this counts as flattened and not as cut.
  EXPECT_EQ(countOf(result.text, QStringLiteral("<table")), MarkupBounds::MaxTableDepth);
  EXPECT_TRUE(result.text.endsWith(QStringLiteral("deep\n\ntext")));
  EXPECT_TRUE(result.flattened);
  EXPECT_FALSE(result.cut);

  // A row that is too wide, unlike tables nested too deep, is cut: the cells past the bound go
  // with their text.
  result = MarkupBounds::boundMarkdown("<table><tr>" + repeated(QStringLiteral("<td>x</td>"), 3000) + "</tr></table>");
  EXPECT_TRUE(result.cut);
  EXPECT_LE(countOf(result.text, QStringLiteral("<td>")), MarkupBounds::MaxTableWork);

  // Within the bounds HTML and Markdown come back as they were.
  const QString ordinary = QStringLiteral(
      "# Notes\n\n> quoted **bold** <b>html</b> <br> and <span style='color:red'>red</span>\n\n"
      "1. one\n   - two\n     > three\n\n```\n<div><div>code</div></div>\n```\n");
  // The divs in the fenced block are code, and the list and quote markers are spread over several
  // lines, so nothing here comes near a bound.
  result = MarkupBounds::boundMarkdown(ordinary);
  EXPECT_EQ(result.text, ordinary);
  EXPECT_FALSE(result.flattened);
  EXPECT_FALSE(result.cut);
}

TEST(MarkupBoundsTest, APreviewIsCutWithAnEllipsisNeverInsideACharacter) {
  const QString fits(MarkupBounds::MaxPreviewLength, QLatin1Char('p'));
  EXPECT_EQ(MarkupBounds::preview(fits), fits);
  // The ellipsis comes on top of the limit, so a shortened preview can be MaxPreviewLength + 1
  // units long. A text of exactly MaxPreviewLength units gets none.
  EXPECT_EQ(MarkupBounds::preview(fits + QStringLiteral("q")), fits + QChar(0x2026));
  const QString emoji = QString::fromUcs4(U"\U0001F600");
  const QString across = QString(MarkupBounds::MaxPreviewLength - 1, QLatin1Char('p')) + emoji;
  // The second half of the emoji is the first unit past the limit, so both halves go and the
  // ellipsis follows MaxPreviewLength - 1 letters.
  EXPECT_EQ(MarkupBounds::preview(across), QString(MarkupBounds::MaxPreviewLength - 1, QLatin1Char('p')) + QChar(0x2026));
}

}  // namespace markup_bounds_test
