// Messages written to freeze or crash their readers: each is built by the display builder, shown
// in the document widget and laid out at 480 pixels, and the document must come out within the
// bounds (nesting of frames, tables and indentation, table cells, lines, length, image sizes,
// emoji drawn as glyphs), with a visible line when text was cut off. The deep-nesting cases run
// in this process as they are: before the bounds they overflowed the stack in Qt's layout.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>

#include <functional>
#include <memory>

#include "MessageKitTestSupport.h"
#include "core/html_util/MarkupBounds.h"
#include "support/Screenshot.h"
#include "views/message_kit/GenericTextDocumentWidget.h"
#include "views/message_kit/TextDocument.h"
#include "views/message_kit/TextDocumentBuilder.h"
#include "views/message_kit/TextMessageTextExtractor.h"
#include "views/message_kit/impl/DocumentBounds.h"
#include "look/EmojiPictures.h"
#include "look/Typography.h"
#include "support/DrawnLook.h"

using text_message_view_kit::GenericTextDocumentWidget;
using text_message_view_kit::TextDocument;
using text_message_view_kit::TextDocumentBuilder;
using text_message_view_kit_impl::DocumentBounds;
using text_message_view_kit_impl::DocumentStructure;

namespace message_bounds_test {

constexpr int kWidth = 480;

QString repeated(const QString& piece, int count) {
  QString text;
  text.reserve(piece.size() * count);
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

const QString kGrin = QString::fromUcs4(U"\U0001F600");

QString manyEmoji(int count) {
  QString text;
  for (int i = 0; i < count; ++i) text += QString::fromUcs4(std::u32string(1, char32_t(0x1F600 + i % 40)).data(), 1);
  return text;
}

QString markdownListIndents(int count) {
  QString text;
  for (int i = 0; i < count; ++i) text += QString(i * 2, QLatin1Char(' ')) + QStringLiteral("- item\n");
  return text;
}

struct HostileCase {
  const char* name;
  TextMarkupType markup;
  std::function<QString()> text;
  bool cut;  // the shortened line must be there
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

QString shortenedLine(QTextDocument* document) { return document->lastBlock().text(); }

int surrogatePairsLeft(QTextDocument* document) {
  int pairs = 0;
  for (const QChar c : document->toPlainText()) pairs += c.isHighSurrogate();
  return pairs;
}

int emojiPictures(QTextDocument* document) {
  int pictures = 0;
  const QString text = document->toPlainText();
  for (int position = int(text.indexOf(QChar(QChar::ObjectReplacementCharacter))); position >= 0;
       position = int(text.indexOf(QChar(QChar::ObjectReplacementCharacter), position + 1))) {
    pictures += message_kit_test::formatAt(document, position).objectType() == text_message_view_kit::EmojiPictureObject;
  }
  return pictures;
}

QList<QSizeF> imageSizes(QTextDocument* document) {
  QList<QSizeF> sizes;
  QAbstractTextDocumentLayout* layout = document->documentLayout();
  const QString text = document->toPlainText();
  for (int position = int(text.indexOf(QChar(QChar::ObjectReplacementCharacter))); position >= 0;
       position = int(text.indexOf(QChar(QChar::ObjectReplacementCharacter), position + 1))) {
    const QTextFormat format = message_kit_test::formatAt(document, position);
    if (format.objectType() != QTextFormat::ImageObject) continue;
    sizes.append(layout->handlerForObject(QTextFormat::ImageObject)->intrinsicSize(document, position, format));
  }
  return sizes;
}

class MessageBoundsTest : public message_kit_test::MessageKitEngineTest,
                          public ::testing::WithParamInterface<HostileCase> {};

TEST_P(MessageBoundsTest, EveryHostileMessageIsBuiltAndLaidOutWithinTheBounds) {
  const HostileCase& c = GetParam();
  GenericTextDocumentWidget widget;
  widget.resize(kWidth, 300);
  TextDocument* document = TextDocumentBuilder(engine(), nullptr, &widget)
                               .createMessageBodyTextDocument(message_kit_test::message(c.text(), c.markup));
  widget.setDocument(document);
  const int height = widget.heightForWidth(kWidth);
  EXPECT_GT(height, 0);

  const DocumentStructure structure = DocumentBounds::measure(document);
  EXPECT_LE(structure.frameDepth, MarkupBounds::MaxNestingDepth);
  EXPECT_LE(structure.tableDepth, MarkupBounds::MaxTableDepth);
  EXPECT_LE(structure.tableWork, DocumentBounds::MaxTableWork);
  EXPECT_LE(structure.indentLevel, MarkupBounds::MaxNestingDepth);
  EXPECT_LE(structure.margin, MarkupBounds::MaxNestingDepth * DocumentBounds::IndentStep);
  // One more for the shortened line, one for an HTML document's first block.
  EXPECT_LE(structure.blockCount, MarkupBounds::MaxLines + 2);
  EXPECT_LE(document->characterCount(), MarkupBounds::MaxTextLength + 100);
  EXPECT_LE(surrogatePairsLeft(document), EmojiPictures::MaxEmojiGlyphs);
  EXPECT_LE(surrogatePairsLeft(document) + emojiPictures(document), EmojiPictures::MaxEmoji);
  EXPECT_LE(imageSizes(document).size(), MarkupBounds::MaxImages);
  for (const QSizeF& size : imageSizes(document)) {
    EXPECT_LE(size.width(), SafeTextDocument::MaxImageWidth);
    EXPECT_LE(size.height(), SafeTextDocument::MaxImageHeight);
  }
  // No line of the layout searched through more than the bound for a place to break.
  if (DocumentBounds::longestUnbrokenRun(document->toPlainText()) > DocumentBounds::MaxUnbrokenRun) {
    EXPECT_EQ(document->defaultTextOption().wrapMode(), QTextOption::WrapAnywhere);
  }
  EXPECT_EQ(shortenedLine(document).contains(QStringLiteral("too long")), c.cut) << shortenedLine(document).toStdString();

  // The first page is painted as the history paints it; the last lines show the end.
  QImage page(kWidth, 300, QImage::Format_ARGB32_Premultiplied);
  page.fill(Qt::white);
  widget.render(&page);
  widget.resize(kWidth, height);
  QImage end(kWidth, 120, QImage::Format_ARGB32_Premultiplied);
  end.fill(Qt::white);
  widget.render(&end, QPoint(), QRegion(0, std::max(0, height - 120), kWidth, 120));
  writeScreenshot(page, QStringLiteral("first_page"));
  writeScreenshot(end, QStringLiteral("end"));
}

QString nested(const QString& open, int depth, const QString& inner = QStringLiteral("x")) {
  return repeated(open, depth) + inner;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageBoundsTest,
    ::testing::Values(
        HostileCase{"OneLineOf7_9MiB", TextMarkupType::TextPlain,
                    [] { return QString(int(7.9 * 1024 * 1024), QLatin1Char('a')); }, true},
        HostileCase{"OneMiBOfWords", TextMarkupType::TextPlain,
                    [] { return repeated(QStringLiteral("word "), 1024 * 1024 / 5); }, true},
        HostileCase{"LongestUncutPlainText", TextMarkupType::TextPlain,
                    [] { return QString(MarkupBounds::MaxTextLength, QLatin1Char('b')); }, false},
        HostileCase{"ThirtyTwoThousandLines", TextMarkupType::TextPlain,
                    [] { return QString(32000, QLatin1Char('\n')); }, true},
        HostileCase{"CodeOfTwentyThousandLines", TextMarkupType::TextCode,
                    [] { return repeated(QStringLiteral("x\n"), 20000); }, true},
        HostileCase{"TenThousandNestedTables", TextMarkupType::TextHtml,
                    [] { return nested(QStringLiteral("<table><tr><td>"), 10000); }, true},
        HostileCase{"NestedTablesWithinTheLength", TextMarkupType::TextHtml,
                    [] { return nested(QStringLiteral("<table><tr><td>"), 2000); }, false},
        HostileCase{"TenThousandNestedListItems", TextMarkupType::TextHtml,
                    [] { return nested(QStringLiteral("<ul><li>x"), 10000); }, true},
        HostileCase{"TenThousandNestedDivs", TextMarkupType::TextHtml,
                    [] { return nested(QStringLiteral("<div>x"), 10000); }, true},
        HostileCase{"TenThousandNestedBlockQuotes", TextMarkupType::TextHtml,
                    [] { return nested(QStringLiteral("<blockquote>x"), 10000); }, true},
        HostileCase{"TwoThousandNestedBoldElements", TextMarkupType::TextHtml,
                    [] { return nested(QStringLiteral("<b>x"), 2000); }, false},
        HostileCase{"ATableOfThreeThousandCells", TextMarkupType::TextHtml,
                    [] { return "<table><tr>" + repeated(QStringLiteral("<td>x</td>"), 3000) + "</tr></table>"; },
                    true},
        HostileCase{"ACellSpanningAMillionColumns", TextMarkupType::TextHtml,
                    [] { return QStringLiteral("<table><tr><td colspan=1000000>x</td></tr></table>"); }, true},
        HostileCase{"AHugeInlineImage", TextMarkupType::TextHtml,
                    [] {
                      return "<img src=\"" + message_kit_test::pngDataUrl(QSize(2, 2), Qt::red) +
                             "\" width=\"10\" height=\"10000000\"> <img src=\"" +
                             message_kit_test::pngDataUrl(QSize(2, 2), Qt::blue) + "\" width=\"1e300\" height=\"5\">";
                    },
                    false},
        HostileCase{"TwoThousandHtmlImagesInALine", TextMarkupType::TextHtml,
                    [] { return repeated(QStringLiteral("<img src=x>"), 2000); }, true},
        HostileCase{"ThreeThousandMarkdownImagesInALine", TextMarkupType::TextMarkdown,
                    [] { return repeated(QStringLiteral("![a](x)"), 3000); }, true},
        HostileCase{"AHundredThousandEmoji", TextMarkupType::TextPlain, [] { return manyEmoji(100000); }, true},
        HostileCase{"TenThousandMarkdownQuoteMarks", TextMarkupType::TextMarkdown,
                    [] { return repeated(QStringLiteral(">"), 10000) + QStringLiteral(" x"); }, false},
        HostileCase{"TenThousandNestedMarkdownQuotes", TextMarkupType::TextMarkdown,
                    [] { return repeated(QStringLiteral("> "), 10000) + QStringLiteral("x"); }, false},
        HostileCase{"TenThousandNestedMarkdownListsOnOneLine", TextMarkupType::TextMarkdown,
                    [] { return repeated(QStringLiteral("1. "), 10000) + QStringLiteral("x"); }, false},
        HostileCase{"TenThousandNestedMarkdownQuotesAndBulletsOnOneLine", TextMarkupType::TextMarkdown,
                    [] { return repeated(QStringLiteral("> - "), 5000) + QStringLiteral("x"); }, false},
        HostileCase{"DeepMarkdownListIndents", TextMarkupType::TextMarkdown, [] { return markdownListIndents(150); },
                    false},
        HostileCase{"MarkdownCarryingNestedHtmlTables", TextMarkupType::TextMarkdown,
                    [] { return nested(QStringLiteral("<table><tr><td>"), 60) + QStringLiteral("\n\ntext"); }, false},
        HostileCase{"MarkdownCarryingTwoThousandNestedHtmlTables", TextMarkupType::TextMarkdown,
                    [] { return nested(QStringLiteral("<table><tr><td>"), 2000) + QStringLiteral("\n\ntext"); }, false},
        HostileCase{"AMarkdownTableOfNineThousandCells", TextMarkupType::TextMarkdown,
                    [] {
                      return "|" + repeated(QStringLiteral("a|"), 64) + "\n|" + repeated(QStringLiteral("---|"), 64) +
                             "\n" + repeated("|" + repeated(QStringLiteral("b|"), 64) + "\n", 150);
                    },
                    true},
        HostileCase{"AFormulaOfTenThousandNestedBraces", TextMarkupType::TextLatex,
                    [] { return repeated(QStringLiteral("{"), 10000) + "x" + repeated(QStringLiteral("}"), 10000); },
                    false}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

class MessageBoundsDetailTest : public message_kit_test::MessageKitEngineTest {
 protected:
  TextDocument* build(const QString& text, TextMarkupType markup) {
    return TextDocumentBuilder(engine(), nullptr, &m_widget).createMessageBodyTextDocument(
        message_kit_test::message(text, markup));
  }
  QWidget m_widget;
};

// Markdown counts no images before it is read: the document keeps the first MaxImages of them,
// however many more there are, and says that the rest was left out.
TEST_F(MessageBoundsDetailTest, MarkdownImagesPastTheBoundAreCutOff) {
  const QString shortened = QString(QChar(0x2026));
  for (const int count : {1, MarkupBounds::MaxImages, MarkupBounds::MaxImages + 1, 2 * MarkupBounds::MaxImages + 1}) {
    TextDocument* document = build(repeated(QStringLiteral("![a](x) "), count), TextMarkupType::TextMarkdown);
    EXPECT_EQ(imageSizes(document).size(), std::min(count, MarkupBounds::MaxImages)) << count;
    EXPECT_EQ(document->toPlainText().contains(shortened), count > MarkupBounds::MaxImages) << count;
  }
}

TEST_F(MessageBoundsDetailTest, ACutMessageKeepsItsBeginningAndSaysSo) {
  const QString text = repeated(QStringLiteral("0123456789"), 10000);
  TextDocument* document = build(text, TextMarkupType::TextPlain);
  const QString shown = document->toPlainText();
  const QString kept = shown.section(QLatin1Char('\n'), 0, 0);
  EXPECT_EQ(kept, text.left(MarkupBounds::MaxTextLength));
  EXPECT_TRUE(shown.section(QLatin1Char('\n'), 1).startsWith(QString(QChar(0x2026))));
  QTextCursor last(document->lastBlock());
  last.movePosition(QTextCursor::NextCharacter);
  EXPECT_TRUE(last.charFormat().fontItalic());

  // Stored mention tags are long and turn into short names, so the text is first cut well past the
  // bound; that cut falls inside a tag here ("@user#00000000" of "@user#0000000005"), which would
  // name another user: it leaves the whole tag out instead.
  const QString tag = QStringLiteral("@user#0000000005 ");
  const QString mentions = QStringLiteral("xxxx") + repeated(tag, 2 * MarkupBounds::MaxTextLength / int(tag.size()) + 1);
  ASSERT_EQ(mentions.mid(2 * MarkupBounds::MaxTextLength - 14, 14), QStringLiteral("@user#00000000"));
  const QString withMentions = build(mentions, TextMarkupType::TextPlain)->toPlainText();
  EXPECT_TRUE(withMentions.startsWith(QStringLiteral("xxxx@ann @ann ")));
  EXPECT_FALSE(withMentions.contains(QStringLiteral("unknown"))) << "a cut tag named user 0";
  EXPECT_TRUE(withMentions.contains(QStringLiteral("too long")));

  // Within the bounds nothing is added.
  EXPECT_EQ(build(QStringLiteral("short"), TextMarkupType::TextPlain)->toPlainText(), QStringLiteral("short"));
}

TEST_F(MessageBoundsDetailTest, DeepHtmlIsFlattenedToItsText) {
  TextDocument* document = build(nested(QStringLiteral("<table><tr><td>"), 40, QStringLiteral("deep text")) +
                                     repeated(QStringLiteral("</td></tr></table>"), 40) + QStringLiteral("<p>after</p>"),
                                 TextMarkupType::TextHtml);
  const DocumentStructure structure = DocumentBounds::measure(document);
  EXPECT_EQ(structure.tableDepth, MarkupBounds::MaxTableDepth);
  EXPECT_TRUE(document->toPlainText().contains(QStringLiteral("deep text")));
  EXPECT_TRUE(document->toPlainText().contains(QStringLiteral("after")));
  EXPECT_FALSE(document->toPlainText().contains(QStringLiteral("too long")));
}

// Qt's Markdown reader nests quotes and list items as deep as one line asks, in time of the square
// of the depth: beyond the bound the markers are left out and the text stays, and the HTML that
// Markdown carries is flattened as HTML is.
TEST_F(MessageBoundsDetailTest, DeepMarkdownIsFlattenedToItsText) {
  const auto listFormats = [](QTextDocument* document) {
    int lists = 0;
    for (const QTextFormat& format : document->allFormats()) lists += format.isListFormat();
    return lists;
  };
  for (const QString& marker : {QStringLiteral("1. "), QStringLiteral("- "), QStringLiteral("> - ")}) {
    // Thousands of levels, within the length.
    const int levels = 30000 / int(marker.size());
    TextDocument* document = build(repeated(marker, levels) + QStringLiteral("deep"), TextMarkupType::TextMarkdown);
    EXPECT_EQ(document->toPlainText().trimmed(), QStringLiteral("deep")) << marker.toStdString();
    EXPECT_LE(listFormats(document), MarkupBounds::MaxNestingDepth) << marker.toStdString();
    EXPECT_GE(listFormats(document), MarkupBounds::MaxNestingDepth / 2) << marker.toStdString();
  }
  TextDocument* document = build(nested(QStringLiteral("<table><tr><td>"), 500, QStringLiteral("deep")) +
                                     repeated(QStringLiteral("</td></tr></table>"), 500) + QStringLiteral("\n\nafter"),
                                 TextMarkupType::TextMarkdown);
  EXPECT_EQ(DocumentBounds::measure(document).tableDepth, MarkupBounds::MaxTableDepth);
  EXPECT_TRUE(document->toPlainText().contains(QStringLiteral("deep")));
  EXPECT_TRUE(document->toPlainText().contains(QStringLiteral("after")));
  EXPECT_FALSE(document->toPlainText().contains(QStringLiteral("too long")));
}

TEST_F(MessageBoundsDetailTest, ARunWithoutBreaksWrapsAnywhereOrdinaryTextAtWords) {
  EXPECT_EQ(build(QString(5000, QLatin1Char('z')), TextMarkupType::TextPlain)->defaultTextOption().wrapMode(),
            QTextOption::WrapAnywhere);
  EXPECT_EQ(build(repeated(QStringLiteral("word "), 5000), TextMarkupType::TextPlain)->defaultTextOption().wrapMode(),
            QTextOption::WrapAtWordBoundaryOrAnywhere);
  // A long link among words is no reason to break words.
  EXPECT_EQ(build("see https://x.example/" + QString(300, QLatin1Char('q')) + " and more", TextMarkupType::TextPlain)
                ->defaultTextOption()
                .wrapMode(),
            QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// Emoji of the Basic Multilingual Plane count against the bound as those outside it do: past the
// first few each is a picture; a character shown as text is none and stays text.
TEST_F(MessageBoundsDetailTest, EmojiOfThePlaneCountAgainstTheBound) {
  const QString heart = QString::fromUcs4(U"\u2764\uFE0F");
  const QString coffee = QString::fromUcs4(U"\u2615");
  const QString keycap = QString::fromUcs4(U"#\uFE0F\u20E3");
  const QString plainCoffee = QString::fromUcs4(U"\u2615\uFE0E");
  const int each = 20;
  TextDocument* document =
      build(repeated(heart + coffee + keycap + plainCoffee + QStringLiteral(" "), each), TextMarkupType::TextPlain);
  EXPECT_EQ(emojiPictures(document), 3 * each - EmojiPictures::MaxEmojiGlyphs);

  document->setTextWidth(kWidth);
  const drawn_look::Glyphs glyphs = drawn_look::glyphsOf(document);
  // Of each cluster drawn as glyphs one character counts: a keycap's base and frame are one glyph.
  int colourGlyphs = 0;
  int textCoffees = 0;
  for (qsizetype i = 0; i < glyphs.text.size(); ++i) {
    const QChar unit = glyphs.text.at(i);
    const bool colour = glyphs.families.at(i) == Typography::emojiFontFamily();
    colourGlyphs += colour && !drawn_look::isInvisible(unit) && unit != QChar(0x20E3);
    textCoffees += !colour && unit == coffee.at(0);
  }
  EXPECT_EQ(colourGlyphs, EmojiPictures::MaxEmojiGlyphs);
  EXPECT_EQ(textCoffees, each);
}

// Each distinct emoji past the bound is drawn once per size and then taken from the cache, and
// the message's text is still its emoji.
TEST_F(MessageBoundsDetailTest, EmojiBeyondTheBoundArePicturesDrawnOncePerEmoji) {
  const QString text = manyEmoji(EmojiPictures::MaxEmoji);
  GenericTextDocumentWidget widget;
  widget.resize(kWidth, 400);
  TextDocument* document = TextDocumentBuilder(engine(), nullptr, &widget)
                               .createMessageBodyTextDocument(message_kit_test::message(text, TextMarkupType::TextPlain));
  widget.setDocument(document);
  widget.heightForWidth(kWidth);
  EXPECT_EQ(surrogatePairsLeft(document), EmojiPictures::MaxEmojiGlyphs);
  EXPECT_EQ(document->characterCount() - 1,
            EmojiPictures::MaxEmojiGlyphs * 2 + (EmojiPictures::MaxEmoji - EmojiPictures::MaxEmojiGlyphs));

  EmojiPictures::instance()->clearCache();
  const int before = EmojiPictures::instance()->renderCount();
  QImage page(kWidth, 400, QImage::Format_ARGB32_Premultiplied);
  page.fill(Qt::white);
  widget.render(&page);
  const int firstPaint = EmojiPictures::instance()->renderCount() - before;
  EXPECT_GT(firstPaint, 0);
  EXPECT_LE(firstPaint, 40) << "one picture per distinct emoji";
  widget.render(&page);
  EXPECT_EQ(EmojiPictures::instance()->renderCount() - before, firstPaint) << "the second paint drew none";
  writeScreenshot(page, QStringLiteral("message_bounds_emoji_pictures"));

  // The pictures are emoji again in the message's text, at the positions the widget reports.
  const text_message_view_kit::TextMessageTextExtractor extractor(engine());
  EXPECT_EQ(extractor.extractMessageBody(message_kit_test::message(text, TextMarkupType::TextPlain), 0, -1), text);
  const int pictureAt = EmojiPictures::MaxEmojiGlyphs * 2;
  EXPECT_EQ(message_kit_test::formatAt(document, pictureAt).objectType(), text_message_view_kit::EmojiPictureObject);
  EXPECT_EQ(extractor.extractMessageBody(message_kit_test::message(text, TextMarkupType::TextPlain), pictureAt, 1),
            text.mid(EmojiPictures::MaxEmojiGlyphs * 2, 2));
}

TEST_F(MessageBoundsDetailTest, TheColourCountFollowsTheFonts) {
  EXPECT_TRUE(EmojiPictures::isColourEmoji(kGrin));
  // A family of three joined by zero-width joiners is one emoji.
  EXPECT_TRUE(EmojiPictures::isColourEmoji(QString::fromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467")));
  // Symbols the text font lacks fall back to the colour font.
  EXPECT_TRUE(EmojiPictures::isColourEmoji(QString::fromUcs4(U"\u231A")));
  for (const char32_t plain : {U'a', U'7', U'\u00e9', U'\u2500', U'\u2764', U'\u4e2d'})
    EXPECT_FALSE(EmojiPictures::isColourEmoji(QString::fromUcs4(&plain, 1))) << int(plain);
  // An emoji after other characters of its cluster counts; halves of a pair split apart read as
  // the replacement character, which is no emoji.
  EXPECT_TRUE(EmojiPictures::isColourEmoji(QStringLiteral("a") + kGrin));
  EXPECT_TRUE(EmojiPictures::isColourEmoji(QString::fromUcs4(U"\u0301\U0001F600")));
  const QChar high = kGrin.at(0);
  const QChar low = kGrin.at(1);
  const bool replacement = EmojiPictures::isColourEmoji(QString(QChar::ReplacementCharacter));
  for (const QString& split : {QString(high), QString(low), QString(low) + high, high + QStringLiteral("a") + low})
    EXPECT_EQ(EmojiPictures::isColourEmoji(split), replacement) << split.size();
}

// What the emoji bound leaves of a document, worked out emoji by emoji from its fragments (the
// colour emoji of a text as EmojiPicturesTest checks them): its text with every colour emoji after
// the first MaxEmojiGlyphs an object character, ending before emoji MaxEmoji + 1; the emoji the
// objects stand for; whether it was cut.
struct EmojiBoundOutcome {
  QString text;
  QStringList pictures;
  bool cut = false;
  bool operator==(const EmojiBoundOutcome&) const = default;
};

void PrintTo(const EmojiBoundOutcome& o, std::ostream* os) {
  *os << o.text.size() << " units, " << o.pictures.size() << " pictures" << (o.cut ? ", cut" : "");
}

EmojiBoundOutcome clusterByCluster(QTextDocument* document) {
  EmojiBoundOutcome outcome;
  int seen = 0;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    if (block != document->begin()) outcome.text += QChar(QChar::ParagraphSeparator);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QString text = it.fragment().text();
      qsizetype copied = 0;
      for (const EmojiPictures::Cluster& emoji : EmojiPictures::colourEmojiClusters(text)) {
        outcome.text += QStringView(text).mid(copied, emoji.start - copied);
        copied = emoji.start + emoji.length;
        const QString cluster = text.mid(emoji.start, emoji.length);
        if (++seen <= EmojiPictures::MaxEmojiGlyphs) {
          outcome.text += cluster;
        } else if (seen > EmojiPictures::MaxEmoji) {
          outcome.cut = true;
          return outcome;
        } else {
          outcome.text += QChar(QChar::ObjectReplacementCharacter);
          outcome.pictures.append(cluster);
        }
      }
      outcome.text += QStringView(text).mid(copied);
    }
  }
  return outcome;
}

EmojiBoundOutcome afterTheBound(QTextDocument* document) {
  EmojiBoundOutcome outcome;
  outcome.cut = EmojiPictures::replaceEmojiBeyondBound(document);
  outcome.text = document->toRawText();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (format.objectType() != text_message_view_kit::EmojiPictureObject) continue;
      for (int i = 0; i < it.fragment().length(); ++i)
        outcome.pictures.append(format.stringProperty(text_message_view_kit::EmojiPictureTextProperty));
    }
  }
  return outcome;
}

// A document of the text, bold over [boldFrom, boldTo): a format boundary may split a cluster or
// a surrogate pair.
std::unique_ptr<QTextDocument> documentOf(const QString& text, int boldFrom = 0, int boldTo = 0) {
  // Never laid out: the bound is what is looked at, and each colour glyph laid out costs a decoding.
  auto document = std::make_unique<TextDocument>(nullptr, TextDocument::StartLayout::Off);
  document->setPlainText(text);
  if (boldTo > boldFrom) {
    QTextCursor cursor(document.get());
    cursor.setPosition(boldFrom);
    cursor.setPosition(boldTo, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(bold);
  }
  return document;
}

// A message with too few colour code points to pass the bound has its clusters left unread:
// whatever it holds, the bound leaves what a reading cluster by cluster leaves.
TEST_F(MessageBoundsDetailTest, TheEmojiBoundLeavesWhatAReadingByClustersLeaves) {
  const QString thumbTone = QString::fromUcs4(U"\U0001F44D\U0001F3FD");
  const QString family = QString::fromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467");
  const QString flag = QString::fromUcs4(U"\U0001F1E9\U0001F1EA");
  const QString keycap = QString::fromUcs4(U"1\uFE0F\u20E3");
  const QString watch = QString::fromUcs4(U"\u231A");
  const QString high(kGrin.at(0));
  const QString low(kGrin.at(1));
  struct Case {
    const char* name;
    QString text;
  };
  const Case cases[] = {
      {"no emoji", QStringLiteral("plain words")},
      {"letters outside ASCII", QString::fromUcs4(U"\u043f\u0440\u0438\u0432\u0435\u0442 \u4e2d\u6587 \u00e9")},
      {"as many as drawn as glyphs", manyEmoji(EmojiPictures::MaxEmojiGlyphs)},
      {"one more than drawn as glyphs", manyEmoji(EmojiPictures::MaxEmojiGlyphs + 1)},
      {"as many as a message keeps", manyEmoji(EmojiPictures::MaxEmoji)},
      {"one more than a message keeps", manyEmoji(EmojiPictures::MaxEmoji + 1)},
      // Clusters of two code points or more in colour: fewer clusters than such code points.
      {"skin tones", repeated(thumbTone, 5)},
      {"skin tones past the bound", repeated(thumbTone, EmojiPictures::MaxEmojiGlyphs + 1)},
      {"families", repeated(family + QStringLiteral(" "), 4)},
      {"flags", repeated(flag, 6)},
      {"flags behind emoji past the bound", repeated(kGrin + flag, EmojiPictures::MaxEmojiGlyphs)},
      {"keycaps", repeated(keycap, 12)},
      {"symbols the text font lacks", repeated(watch, EmojiPictures::MaxEmojiGlyphs + 2)},
      // Symbols the text font has, in colour by what they ask for.
      {"hearts with U+FE0F past the bound",
       repeated(QString::fromUcs4(U"\u2764\uFE0F"), EmojiPictures::MaxEmojiGlyphs + 1)},
      {"keycaps of signs past the bound",
       repeated(QString::fromUcs4(U"#\uFE0F\u20E3"), EmojiPictures::MaxEmojiGlyphs + 1)},
      {"emoji by default, some with U+FE0E",
       repeated(QString::fromUcs4(U"\u2615\u2615\uFE0E"), EmojiPictures::MaxEmojiGlyphs + 1)},
      {"lone halves", repeated(high + QStringLiteral("a") + low, 12)},
      {"pairs reversed", repeated(low + high, 12)},
      {"paragraphs", repeated(kGrin + QStringLiteral("\n"), EmojiPictures::MaxEmojiGlyphs + 3)},
      {"modifiers alone", repeated(QString::fromUcs4(U"\U0001F3FD"), 10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(afterTheBound(documentOf(c.text).get()), clusterByCluster(documentOf(c.text).get()));
  }
  // Bold that starts or ends inside a pair or a cluster.
  const QString split = repeated(kGrin + thumbTone + QStringLiteral("x"), 4);
  for (int from = 0; from < 6; ++from) {
    SCOPED_TRACE(from);
    EXPECT_EQ(afterTheBound(documentOf(split, from, from + 7).get()),
              clusterByCluster(documentOf(split, from, from + 7).get()));
  }

  const QString pieces[] = {QStringLiteral("word "),
                            QStringLiteral("\n"),
                            kGrin,
                            thumbTone,
                            family,
                            flag,
                            keycap,
                            watch,
                            high,
                            low,
                            QString::fromUcs4(U"\u0301"),
                            QString::fromUcs4(U"\u200D"),
                            QString::fromUcs4(U"\uFE0F"),
                            QString::fromUcs4(U"\U0001F3FD"),
                            QString::fromUcs4(U"\u043f\u0440\u0438"),
                            QString::fromUcs4(U"\u4e2d"),
                            QString::fromUcs4(U"\u2764")};
  QRandomGenerator random(20261220);
  for (int round = 0; round < 300; ++round) {
    QString text;
    const int count = int(random.bounded(1, 24));
    for (int i = 0; i < count; ++i) text += pieces[random.bounded(int(std::size(pieces)))];
    const int from = int(random.bounded(int(text.size()) + 1));
    const int to = from + int(random.bounded(int(text.size()) - from + 1));
    SCOPED_TRACE(round);
    EXPECT_EQ(afterTheBound(documentOf(text, from, to).get()), clusterByCluster(documentOf(text, from, to).get()));
  }
}

}  // namespace message_bounds_test
