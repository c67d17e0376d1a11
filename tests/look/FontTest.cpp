/*
 * Checks font sizes and family lists (FontUtil), emoji fonts in layouts and documents (EmojiUtil),
 * the fonts and emoji images of Typography, and the loading of font files from a folder
 * (CustomFontsLoader). The tests use real fonts and expect DejaVu Sans, DejaVu Sans Mono and Noto
 * Color Emoji to be installed. Expected values are measured with Qt's own font classes where they
 * depend on the fonts. Fonts loaded by the application and the sizes kept by Typography are shared
 * by the whole process, so some tests clean up or use values of their own.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>

#include "core/misc/StandardDirs.h"
#include "look/CustomFontsLoader.h"
#include "look/EmojiUtil.h"
#include "look/FontUtil.h"
#include "look/ImageUtil.h"
#include "look/Typography.h"
#include "support/LogCapture.h"

namespace {

// Each of these is one character outside the basic plane and takes two UTF-16 units in a QString.
// The positions and lengths in the tests below count those units.
const QString kSmile = QString::fromUcs4(U"\U0001F60A");
const QString kThumbsUp = QString::fromUcs4(U"\U0001F44D");

QFont pointFont(double points) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(points);
  return font;
}

// The x-height is in whole pixels, so neighbouring half-point sizes can measure the same. The step
// tests depend on this.
int xHeightAt(double points) { return QFontMetrics(pointFont(points)).xHeight(); }

TEST(FontUtilTest, PointsAndPixels) {
  EXPECT_EQ(FontUtil::ptToPx(12, 96), 16);
  EXPECT_DOUBLE_EQ(FontUtil::pxToPt(16, 96), 12.0);
  // At 72 DPI a point is a pixel, so this shows the rounding alone: 10.5 becomes 11.
  EXPECT_EQ(FontUtil::ptToPx(10.5, 72), 11);

  QFont pixels;
  pixels.setPixelSize(13);
  FontUtil::scaleFontSize(1.5, &pixels);
  // Pixel sizes are whole numbers: 13 * 1.5 = 19.5 is rounded to 20. The point size below stays
  // fractional.
  EXPECT_EQ(pixels.pixelSize(), 20);
  QFont points = pointFont(10);
  FontUtil::scaleFontSize(1.5, &points);
  EXPECT_DOUBLE_EQ(points.pointSizeF(), 15.0);

  QFont sixteenPixels;
  sixteenPixels.setPixelSize(16);
  // A font set in pixels has no point size of its own, so it is computed from the DPI of its
  // metrics: 16 pixels are 12 points at 96 DPI.
  EXPECT_DOUBLE_EQ(FontUtil::fontSizePointF(sixteenPixels), 16 * 72.0 / QFontMetrics(sixteenPixels).fontDpi());
  EXPECT_DOUBLE_EQ(FontUtil::fontSizePointF(pointFont(9.5)), 9.5);
}

TEST(FontUtilTest, CombinedFamiliesKeepOrderAndDuplicates) {
  QFont first(QStringLiteral("DejaVu Sans"));
  QFont second;
  second.setFamilies({QStringLiteral("Noto Color Emoji"), QStringLiteral("DejaVu Sans")});
  const QFont combined = FontUtil::combineFontFamilies(first, second);
  EXPECT_EQ(combined.families(), (QStringList{"DejaVu Sans", "Noto Color Emoji", "DejaVu Sans"}));
}

// A first family that the machine lacks (a fontconfig alias like the X11 default "Sans Serif", or
// no font at all) would give way to the emoji font behind it, which has glyphs for the digits,
// '*' and '#': the combined font starts with the family that draws the first font alone.
TEST(FontUtilTest, CombinedFamiliesStartWithTheFamilyThatReallyDrawsTheFirstFont) {
  const QFont emoji = Typography::createEmojiFont();
  for (const QString& missing : {QStringLiteral("Sans Serif"), QStringLiteral("No Such Family 1f7a")}) {
    const QFont first(missing, 9);
    const QString drawn = QFontInfo(first).family();
    // A precondition of the test: the machine has to replace both missing families with DejaVu
    // Sans.
    ASSERT_EQ(drawn, QStringLiteral("DejaVu Sans")) << missing.toStdString();
    const QFont combined = FontUtil::combineFontFamilies(first, emoji);
    EXPECT_EQ(combined.families(), (QStringList{drawn, Typography::emojiFontFamily()})) << missing.toStdString();
    // Glyph runs exist only after a line has been laid out. The text has digits, '*' and '#',
    // which the emoji font could draw too, so a wrong family order shows up in the runs.
    QTextLayout layout(QStringLiteral("127.0.0.1:47000 *#"), combined);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) EXPECT_EQ(run.rawFont().familyName(), drawn) << missing.toStdString();
    EXPECT_EQ(combined.pointSize(), 9);
  }
}

// One visible step up ends at the first half-point size whose x-height differs; two steps down
// end where the measure changed the second time.
TEST(FontUtilTest, StepsChangeTheMeasuredSizeOncePerStep) {
  const double start = 9.0;
  QFont up = pointFont(start);
  FontUtil::stepFontSize(1, &up, nullptr);
  EXPECT_NE(xHeightAt(up.pointSizeF()), xHeightAt(start));
  // Every half-point size before the result still measures like the start, so the step did not run
  // past the first change.
  for (double size = start; size < up.pointSizeF(); size += 0.5) EXPECT_EQ(xHeightAt(size), xHeightAt(start)) << size;

  QFont down = pointFont(start);
  FontUtil::stepFontSize(-2, &down, nullptr);
  // Collects the x-heights from the start down to the result, leaving out repeats. Two steps mean
  // two changes, hence three values: the one at the start and one for each step.
  QList<int> measures;
  for (double size = start; size >= down.pointSizeF(); size -= 0.5) {
    const int measure = xHeightAt(size);
    if (measures.isEmpty() || measures.last() != measure) measures.append(measure);
  }
  EXPECT_EQ(measures.size(), 3);
  // The size half a point above the result measures differently, so the second step stopped at the
  // first size with the new measure.
  EXPECT_NE(xHeightAt(down.pointSizeF() + 0.5), xHeightAt(down.pointSizeF()));

  QFont same = pointFont(start);
  FontUtil::stepFontSize(0, &same, nullptr);
  EXPECT_EQ(same.pointSizeF(), start);
}

TEST(FontUtilTest, SteppingDownEndsAtTheSmallestPositiveSize) {
  QFont tiny = pointFont(1.5);
  // From 1.5 points there are only 1.0 and 0.5 below in half-point steps, so fifty steps cannot
  // all be taken and the size must stay above 0.
  FontUtil::stepFontSize(-50, &tiny, nullptr);
  EXPECT_GT(tiny.pointSizeF(), 0.0);
  EXPECT_LE(tiny.pointSizeF(), 1.5);
}

TEST(FontUtilTest, PixelSizedFontsAreRefused) {
  QFont pixels;
  pixels.setPixelSize(13);
  // A second round with a fresh LogCapture shows that the message is logged on each call, not just
  // on the first.
  for (int call = 1; call <= 2; ++call) {
    LogCapture log;
    FontUtil::stepFontSize(1, &pixels, nullptr);
    EXPECT_EQ(pixels.pixelSize(), 13);
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{"The font size must be set in points."});
  }
}

TEST(FontUtilTest, WidgetAndPainterFontsAreStepped) {
  QWidget widget;
  widget.setFont(pointFont(9));
  // These overloads take the font from the widget or painter, step it and set it again, so the
  // result is read back from the object itself.
  FontUtil::stepFontSize(1, &widget);
  EXPECT_GT(widget.font().pointSizeF(), 9.0);
  QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  painter.setFont(pointFont(9));
  FontUtil::stepFontSize(-1, &painter);
  EXPECT_LT(painter.font().pointSizeF(), 9.0);
}

TEST(FontUtilTest, PixelFontsBecomePointFonts) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(16);
  FontUtil::ensureFontSizeInPoints(&font);
  // QFont reports a pixel size of -1 when the size is set in points.
  EXPECT_EQ(font.pixelSize(), -1);
  // 16 pixels are 12 points at 96 DPI; the tolerance leaves room for a slightly different DPI or
  // rounding.
  EXPECT_NEAR(font.pointSizeF(), 12.0, 1.0);
  const QFont points = pointFont(10);
  QFont untouched = points;
  FontUtil::ensureFontSizeInPoints(&untouched);
  EXPECT_EQ(untouched, points);
}

// A run of emoji takes in whole clusters (joiners, selectors, keycaps), emoji of the plane as well,
// and nothing that is shown as text: characters outside the plane that the colour font lacks, or
// ones with U+FE0E behind them. Each run is in the emoji font for the layout's font.
TEST(EmojiUtilTest, FormatRangesCoverWholeColourEmojiClusters) {
  struct Case {
    const char* name;
    QString text;
    QList<QPair<int, int>> ranges;
  };
  // Ranges are start and length in UTF-16 units. Two emoji in a row make one range of 4, and the
  // next emoji starts at 4 + 3 = 7, behind " x ". The family is three emoji of 2 units and two
  // joiners, 8 in all. The keycap's 3 units join the single unit of the emoji before it, giving 4.
  const Case cases[] = {
      {"an emoji between letters", QStringLiteral("a") + kSmile + QStringLiteral("b"), {{1, 2}}},
      {"emoji in a row and apart", kSmile + kThumbsUp + QStringLiteral(" x ") + kSmile, {{0, 4}, {7, 2}}},
      {"a symbol that is text by default", QStringLiteral("plain \u263A text"), {}},
      {"nothing", QString(), {}},
      {"a heart with U+FE0F", QString::fromUcs4(U"a\u2764\uFE0Fb"), {{1, 2}}},
      {"a family joined", QString::fromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467!"), {{0, 8}}},
      {"a keycap behind an emoji", QString::fromUcs4(U"\u2615#\uFE0F\u20E3 x"), {{0, 4}}},
      {"emoji with U+FE0E", QString::fromUcs4(U"\u2615\uFE0E \U0001F600\uFE0E"), {}},
      {"a mathematical letter", QString::fromUcs4(U"a\U0001D400b"), {}},
  };
  QTextLayout layout;
  layout.setFont(pointFont(13));
  for (const Case& c : cases) {
    layout.setText(c.text);
    QList<QPair<int, int>> got;
    for (const QTextLayout::FormatRange& range : EmojiUtil::createFormatRanges(&layout)) {
      got.append({range.start, range.length});
      EXPECT_EQ(range.format.font().family(), Typography::emojiFontFamily()) << c.name;
      // The whole font is compared, not just the family, because its size has to follow the
      // layout's font.
      EXPECT_EQ(range.format.font(), Typography::emojiFont(layout.font())) << c.name;
    }
    EXPECT_EQ(got, c.ranges) << c.name;
  }
}

QString fontFamilyAt(QTextDocument* document, int position) {
  // charFormat() describes the character before the cursor. In the text below, "a" is at 0, the
  // smile at 1 and 2, "b" at 3 and the thumb at 4 and 5, so position 1 reads "a", 2 the smile and
  // 4 "b".
  QTextCursor cursor(document);
  cursor.setPosition(position);
  return cursor.charFormat().font().family();
}

TEST(EmojiUtilTest, DocumentEmojiGetTheEmojiFontInOneUndoStep) {
  QTextDocument document;
  document.setDefaultFont(pointFont(11));
  QTextCursor cursor(&document);
  cursor.insertText(QStringLiteral("a") + kSmile + QStringLiteral("b"));
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  cursor.insertText(kThumbsUp, bold);
  const QString text = document.toPlainText();
  EmojiUtil::substituteEmojis(&document);
  EXPECT_TRUE(document.isLayoutEnabled());
  EXPECT_EQ(document.toPlainText(), text);
  EXPECT_EQ(fontFamilyAt(&document, 1), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(fontFamilyAt(&document, 2), Typography::emojiFontFamily());
  EXPECT_EQ(fontFamilyAt(&document, 4), QStringLiteral("DejaVu Sans"));
  QTextCursor end(&document);
  end.movePosition(QTextCursor::End);
  EXPECT_EQ(end.charFormat().font().family(), Typography::emojiFontFamily());
  // The emoji font replaces the family but keeps the weight the text had.
  EXPECT_EQ(end.charFormat().fontWeight(), QFont::Bold);
  // One undo takes back both runs and nothing else.
  document.undo();
  EXPECT_EQ(fontFamilyAt(&document, 2), QStringLiteral("DejaVu Sans"));
  end.movePosition(QTextCursor::End);
  EXPECT_EQ(end.charFormat().font().family(), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(document.toPlainText(), text);
}

// Runs in the same format, in formats that differ in one property, and in a format met again after
// others each get the emoji font made from their own format, as if made run by run.
TEST(EmojiUtilTest, EachEmojiRunGetsTheEmojiFormatOfItsOwnFormat) {
  QTextCharFormat plain;
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  QTextCharFormat large;
  large.setFontPointSize(20);
  QTextCharFormat italicLarge = large;
  italicLarge.setFontItalic(true);
  // The order matters: plain appears twice in a row, then bold, large and plain come back after
  // other formats. A format remembered from an earlier run must not end up on a run with a
  // different one.
  const QList<QTextCharFormat> formats = {plain, plain, bold, plain, large, italicLarge, large, bold};
  QTextDocument document;
  document.setDefaultFont(pointFont(11));
  QTextCursor cursor(&document);
  QList<int> runStarts;
  for (const QTextCharFormat& format : formats) {
    cursor.insertText(QStringLiteral("x "), format);
    // Position of the first emoji, behind "x ". Reading at start + 2 gives the format of the first
    // emoji, at start + 4 that of the second, and at start itself that of the space before them.
    runStarts.append(cursor.position());
    cursor.insertText(kSmile + kThumbsUp, format);
  }
  const auto formatAt = [&document](int position) {
    QTextCursor at(&document);
    at.setPosition(position);
    return at.charFormat();
  };
  // The formats are read from the document before the substitution, as the expected ones are
  // derived from them.
  QList<QTextCharFormat> textFormats;
  for (const int start : runStarts) textFormats.append(formatAt(start + 2));
  EmojiUtil::substituteEmojis(&document);
  for (qsizetype i = 0; i < formats.size(); ++i) {
    QTextCharFormat expected = textFormats.at(i);
    // FontPropertiesAll writes every font property into the format, not just those set explicitly.
    // The comparison covers all properties, so a different mode would make the formats unequal.
    expected.setFont(Typography::emojiFont(textFormats.at(i).font()), QTextCharFormat::FontPropertiesAll);
    EXPECT_EQ(formatAt(runStarts.at(i) + 2), expected) << i;
    EXPECT_EQ(formatAt(runStarts.at(i) + 4), expected) << i;
    EXPECT_EQ(formatAt(runStarts.at(i)), textFormats.at(i)) << i;
  }
}

TEST(EmojiUtilTest, DocumentWithoutEmojiIsLeftAlone) {
  QTextDocument document(QStringLiteral("no pictures here \u263A"));
  // The layout is switched off first, so that a call that switched it on without finding any emoji
  // would be noticed.
  document.setLayoutEnabled(false);
  const int undoSteps = document.availableUndoSteps();
  EmojiUtil::substituteEmojis(&document);
  EXPECT_EQ(document.availableUndoSteps(), undoSteps);
  EXPECT_FALSE(document.isLayoutEnabled());
  QTextDocument empty;
  EmojiUtil::substituteEmojis(&empty);
  EXPECT_TRUE(empty.isEmpty());
}

TEST(TypographyTest, EmojiFontResolvesToTheColourEmojiFont) {
  const QFont emoji = Typography::global()->emojiFont();
  EXPECT_EQ(QFontInfo(emoji).family(), QStringLiteral("Noto Color Emoji"));
  EXPECT_DOUBLE_EQ(emoji.pointSizeF(), 14.0);
  EXPECT_EQ(emoji.hintingPreference(), QFont::PreferNoHinting);
  // Passing true gives the same font as the one held by the global Typography.
  EXPECT_EQ(Typography::createEmojiFont(true), emoji);
}

TEST(TypographyTest, EmojiFontIsSizedForTheTextFont) {
  const QFont text = pointFont(13);
  const QFont emoji = Typography::emojiFont(text);
  EXPECT_EQ(QFontInfo(emoji).family(), QStringLiteral("Noto Color Emoji"));
  // Repeats the measurement behind the size: the emoji font is set to the text's 13 points and the
  // height of a glyph is converted to points.
  QFont measured = Typography::createEmojiFont();
  measured.setPointSizeF(13);
  const QFontMetrics metrics(measured);
  const QRect glyph = metrics.boundingRect(kSmile);
  const double glyphPoints = FontUtil::pxToPt(glyph.bottom() - glyph.top() + 1, metrics.fontDpi());
  // The text size times 1.36, less what the glyph is taller than the text size. A glyph 15 points
  // high would give 17.68 - 2 = 15.68.
  EXPECT_NEAR(emoji.pointSizeF(), 13 * 1.36 - (glyphPoints - 13), 1e-6);
  // Attributes the emoji font leaves open come from the text font.
  QFont italicText = text;
  italicText.setItalic(true);
  italicText.setUnderline(true);
  EXPECT_TRUE(Typography::emojiFont(italicText).underline());
}

TEST(TypographyTest, FontsOfTheKindsOfText) {
  const Typography* typography = Typography::global();
  EXPECT_EQ(QFontInfo(typography->monospacedFont()).family(), QStringLiteral("DejaVu Sans Mono"));
  EXPECT_DOUBLE_EQ(typography->monospacedFont().pointSizeF(), QApplication::font().pointSizeF());
  EXPECT_EQ(typography->textEditFont(), QApplication::font());
  EXPECT_EQ(typography->bodyFont(nullptr), QApplication::font());
  const QFont basic = typography->basicApplicationFont();
  EXPECT_GT(basic.pointSizeF(), 0.0);
  // -1 means that the size is set in points, which stepFontSize requires.
  EXPECT_EQ(basic.pixelSize(), -1);
  EXPECT_EQ(QFontInfo(basic).family(), QStringLiteral("DejaVu Sans"));
  LogCapture log;
  Typography::setupFreeTypeFontEngineForWindows(nullptr, nullptr);
  EXPECT_TRUE(log.contains(QtDebugMsg, "Calling this method only makes sense on Windows."));
}

TEST(TypographyTest, EmojiImagesFitTheirSquare) {
  // A side of 1 or 0 leaves no room for a picture and gives a null image.
  EXPECT_TRUE(Typography::emojiFromEmojiFont(kSmile, 1).isNull());
  EXPECT_TRUE(Typography::emojiFromEmojiFont(kSmile, 0).isNull());
  const QImage image = Typography::emojiFromEmojiFont(kSmile, 32);
  ASSERT_EQ(image.size(), QSize(32, 32));
  // The box around the drawn pixels. It must fill more than half of the height and be centred
  // within 2 pixels across, and its content must be coloured, which shows that the colour font
  // drew it.
  const QRect ink = ImageUtil::tightImageRect(image);
  EXPECT_GT(ink.height(), 16);
  EXPECT_NEAR(ink.center().x(), 16, 2);
  EXPECT_FALSE(image.copy(ink).isGrayscale());
  // A second call with the same text and side gives the same picture.
  EXPECT_EQ(Typography::emojiFromEmojiFont(kSmile, 32), image);
}

// The side length alone keys the fitted size: the first text decides for later ones.
TEST(TypographyTest, FirstTextAtASideDecidesItsSize) {
  // Four emoji side by side in 41 pixels have about 10 pixels each, so the size fitted for them
  // leaves a single emoji under 20 high. At 42 nothing has been fitted before, so the single emoji
  // fills its square. No other test in the process may use these two sides first.
  const QString wide = kSmile + kSmile + kSmile + kSmile;
  const QImage first = Typography::emojiFromEmojiFont(wide, 41);
  const QImage later = Typography::emojiFromEmojiFont(kSmile, 41);
  const QImage fresh = Typography::emojiFromEmojiFont(kSmile, 42);
  EXPECT_LT(ImageUtil::tightImageRect(later).height(), 20);
  EXPECT_GT(ImageUtil::tightImageRect(fresh).height(), 25);
  EXPECT_FALSE(first.isNull());
}

bool hasApplicationFontFamily(const QString& family) {
  // Qt numbers application fonts from 0, and an id that is not in use gives an empty list, so
  // trying the first hundred ids is enough here.
  for (int id = 0; id < 100; ++id)
    if (QFontDatabase::applicationFontFamilies(id).contains(family)) return true;
  return false;
}

class CustomFontsTest : public ::testing::Test {
 protected:
  // Application fonts belong to the process, so they are removed here, or later tests would find
  // them.
  void TearDown() override { QFontDatabase::removeAllApplicationFonts(); }
  QTemporaryDir dir;
};

TEST_F(CustomFontsTest, LoadsTheTrueTypeFilesOfTheFolder) {
  ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"),
                          dir.filePath(QStringLiteral("good.ttf"))));
  QFile broken(dir.filePath(QStringLiteral("broken.ttf")));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a font");
  // Closing writes the content to disk before the loader reads the folder.
  broken.close();
  QFile other(dir.filePath(QStringLiteral("notes.txt")));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.close();
  LogCapture log;
  CustomFontsLoader::loadFontsFrom(dir.path());
  // The one warning is for the broken font: it does not keep good.ttf from being loaded, and
  // notes.txt is passed over without a message.
  EXPECT_EQ(log.messages(QtWarningMsg),
            QStringList{QStringLiteral("Failed to load font: ") + dir.filePath(QStringLiteral("broken.ttf"))});
  EXPECT_TRUE(hasApplicationFontFamily(QStringLiteral("DejaVu Sans Mono")));
}

TEST_F(CustomFontsTest, MissingOrEmptyFoldersAreReported) {
  LogCapture log;
  CustomFontsLoader::loadFontsFrom(dir.filePath(QStringLiteral("missing")));
  // The folder exists but is still empty in this test, which gives a different message from a
  // missing one.
  CustomFontsLoader::loadFontsFrom(dir.path());
  CustomFontsLoader::loadFontsFrom(QString());
  // Neither an installed nor a development fonts folder exists beside the tests: the start names
  // the folder the fonts are installed to.
  EXPECT_TRUE(CustomFontsLoader::customFontsDir().isEmpty());
  CustomFontsLoader::loadCustomFontsFromDisk();
  // The list is compared in order, so it has to follow the order of the four calls above. The
  // empty path is reported as not found, with nothing behind the colon.
  EXPECT_EQ(log.messages(QtWarningMsg),
            (QStringList{QStringLiteral("Font directory not found: ") + dir.filePath(QStringLiteral("missing")),
                         QStringLiteral("No *.ttf files found in ") + dir.path(),
                         QStringLiteral("Font directory not found: "),
                         QStringLiteral("Font directory not found: ") + StandardDirs::resourcesDir().absolutePath() +
                             QStringLiteral("/fonts")}));
}

}  // namespace
