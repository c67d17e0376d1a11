/*
 * Checks the colours MPalette computes in light and dark mode, the choice of palette for an object
 * in a QObject tree, and the pictures its colours make. A table of expected values is walked twice
 * over one palette, with a mode switch in between. The lookup tests attach local palettes to small
 * widget trees with setInstanceOn, then ask MPalette::instance from several places and expect
 * MPalette::global() where no attached palette applies. The last test paints swatches of three
 * schemes and passes each picture on for comparison.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QWidget>

#include <iterator>

#include "look/MPalette.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"

namespace {

// Colours compare by their 8-bit ARGB value; blends keep more precision inside QColor.
QString argb(QRgb value) { return QColor::fromRgba(value).name(QColor::HexArgb); }
// QColor compares its channels at 16 bits, so a blend can differ from a literal that rounds to the
// same byte. The #AARRGGBB text drops the extra bits and makes a failed comparison readable.
QString argb(const QColor& color) { return color.name(QColor::HexArgb); }

struct PaletteRow {
  const char* name;
  QColor (*read)(const MPalette&);
  QRgb light;
  QRgb dark;
};

// The accessor text becomes both the row's name and its code, so a failure prints the expression
// that was read. Commas inside the accessor's own parentheses do not split the macro argument, so
// whole qpalette() calls fit.
#define PALETTE_ROW(accessor, light, dark) \
  {#accessor, [](const MPalette& p) { return QColor(p.accessor); }, light, dark}

// The scheme of the mid-grey tint in both modes: what every widget shows before the user's tint.
const PaletteRow kPaletteRows[] = {
    PALETTE_ROW(tone(), 0xFF808080, 0xFF808080),
    PALETTE_ROW(bg(0), 0xFFFFFFFF, 0xFF000000),
    PALETTE_ROW(bg(1), 0xFFFAFAFA, 0xFF181818),
    PALETTE_ROW(bg(2), 0xFFF5F5F5, 0xFF232323),
    PALETTE_ROW(bg(3), 0xFFF1F1F1, 0xFF2C2C2C),
    PALETTE_ROW(bg(4), 0xFFECECEC, 0xFF343434),
    PALETTE_ROW(bg(5), 0xFFE8E8E8, 0xFF3C3C3C),
    PALETTE_ROW(bg(6), 0xFFE4E4E4, 0xFF434343),
    PALETTE_ROW(bg(7), 0xFFE0E0E0, 0xFF494949),
    PALETTE_ROW(bg(8), 0xFFDCDCDC, 0xFF4E4E4E),
    PALETTE_ROW(bg(9), 0xFFD8D8D8, 0xFF535353),
    PALETTE_ROW(text(0), 0xFF000000, 0xFFFFFFFF),
    PALETTE_ROW(text(1), 0xAA000000, 0xAAFFFFFF),
    PALETTE_ROW(text(2), 0x71000000, 0x71FFFFFF),
    PALETTE_ROW(text(3), 0x4C000000, 0x4BFFFFFF),
    PALETTE_ROW(text(4), 0x32000000, 0x32FFFFFF),
    PALETTE_ROW(text(5), 0x22000000, 0x21FFFFFF),
    PALETTE_ROW(accent(), 0xFF419FD9, 0xFF1966B3),
    PALETTE_ROW(title(), 0xFF245879, 0xFFD2E9FF),
    PALETTE_ROW(accentStrong(), 0xFF245879, 0xFFD2E9FF),
    PALETTE_ROW(separator(), 0x20000000, 0x20FFFFFF),
    PALETTE_ROW(gridLine(), 0x20000000, 0x20FFFFFF),
    PALETTE_ROW(edge(), 0x15000000, 0x15FFFFFF),
    PALETTE_ROW(link(), 0xFF168ACD, 0xFF54A9F3),
    PALETTE_ROW(linkVisited(), 0xFF6716CD, 0xFF8454F3),
    PALETTE_ROW(accentTranslucent(), 0x4C419FD9, 0x4C1966B3),
    PALETTE_ROW(frame(), 0xFFE4E4E4, 0xFF434343),
    PALETTE_ROW(placeholderText(), 0x80000000, 0x80FFFFFF),
    PALETTE_ROW(blue(), 0xFF007AFF, 0xFF0A84FF),
    PALETTE_ROW(green(), 0xFF34C759, 0xFF30D158),
    PALETTE_ROW(indigo(), 0xFF5856D6, 0xFF5E5CE6),
    PALETTE_ROW(orange(), 0xFFFF9500, 0xFFFF9F0A),
    PALETTE_ROW(pink(), 0xFFFF2D55, 0xFFFF375F),
    PALETTE_ROW(purple(), 0xFFAF52DE, 0xFFBF5AF2),
    PALETTE_ROW(red(), 0xFFFF3B30, 0xFFFF453A),
    PALETTE_ROW(teal(), 0xFF5AC8FA, 0xFF64D2FF),
    PALETTE_ROW(yellow(), 0xFFFFCC00, 0xFFFFD60A),
    PALETTE_ROW(magenta(), 0xFFFF00FF, 0xFFFF00FF),
    PALETTE_ROW(gray(), 0xFF8E8E93, 0xFF8E8E93),
    PALETTE_ROW(gray2(), 0xFFAEAEB2, 0xFF636366),
    PALETTE_ROW(gray3(), 0xFFC7C7CC, 0xFF48484A),
    PALETTE_ROW(gray4(), 0xFFD1D1D6, 0xFF3A3A3C),
    PALETTE_ROW(grey4(), 0xFFD1D1D6, 0xFF3A3A3C),
    PALETTE_ROW(gray5(), 0xFFE5E5EA, 0xFF2C2C2E),
    PALETTE_ROW(grey5(), 0xFFE5E5EA, 0xFF2C2C2E),
    PALETTE_ROW(gray6(), 0xFFF2F2F7, 0xFF1C1C1E),
    PALETTE_ROW(qpalette().color(QPalette::Active, QPalette::Window), 0xFFF1F1F1, 0xFF2C2C2C),
    PALETTE_ROW(qpalette().color(QPalette::Active, QPalette::Base), 0xFFFFFFFF, 0xFF232323),
    PALETTE_ROW(qpalette().color(QPalette::Disabled, QPalette::Base), 0xFFF1F1F1, 0xFF2C2C2C),
    PALETTE_ROW(qpalette().color(QPalette::Active, QPalette::Text), 0xFF000000, 0xFFFFFFFF),
    PALETTE_ROW(qpalette().color(QPalette::Disabled, QPalette::Text), 0xFF808080, 0xFF808080),
    PALETTE_ROW(qpalette().color(QPalette::Active, QPalette::Button), 0xFFFAFAFA, 0xFF181818),
    PALETTE_ROW(qpalette().color(QPalette::Active, QPalette::Highlight), 0xFF419FD9, 0xFF1966B3),
    PALETTE_ROW(qpalette().color(QPalette::Disabled, QPalette::Highlight), 0xFFECECEC, 0xFF434343),
    PALETTE_ROW(qpalette().color(QPalette::Inactive, QPalette::Highlight), 0xFF419FD9, 0xFF1966B3),
    PALETTE_ROW(qpalette().color(QPalette::Active, QPalette::HighlightedText), 0xFFFFFFFF, 0xFFFFFFFF),
    PALETTE_ROW(qpalette().color(QPalette::Disabled, QPalette::HighlightedText), 0xFF808080, 0xFF808080),
    PALETTE_ROW(qpalette().color(QPalette::Active, QPalette::Link), 0xFF168ACD, 0xFF54A9F3),
    PALETTE_ROW(qpalette().color(QPalette::Active, QPalette::PlaceholderText), 0x80000000, 0x80FFFFFF),
    PALETTE_ROW(qpalette().color(QPalette::Active, QPalette::ToolTipBase), 0xFFFFFFE0, 0xFF2C2C2C),
    PALETTE_ROW(qpalette().color(QPalette::Active, QPalette::ToolTipText), 0xFF000000, 0xAAFFFFFF),
    PALETTE_ROW(qpalette().color(QPalette::Active, QPalette::Midlight), 0xFFFCFCFC, 0xFF0C0C0C),
    PALETTE_ROW(qpalette().color(QPalette::Active, QPalette::AlternateBase), 0xFFFCFCFC, 0xFF0C0C0C),
    PALETTE_ROW(qpalette().color(QPalette::Active, QPalette::Mid), 0xFFE9E9E9, 0xFF353535),
    PALETTE_ROW(qpalette().color(QPalette::Active, QPalette::Dark), 0xFFD8D8D8, 0xFF535353),
    PALETTE_ROW(qpalette().color(QPalette::Active, QPalette::Shadow), 0xFF000000, 0xFFFFFFFF),
    PALETTE_ROW(qpalette().color(QPalette::Active, QPalette::BrightText), 0xFFFFFFFF, 0xFF000000),
};

#undef PALETTE_ROW

// The light column is read before any setter runs, so it also pins down what a newly built palette
// holds: light mode with the mid-grey tint.
TEST(MPaletteTest, LightAndDarkSchemesOfTheMidGreyTint) {
  MPalette palette;
  EXPECT_FALSE(palette.isDark());
  for (const PaletteRow& row : kPaletteRows)
    EXPECT_EQ(argb(row.read(palette)), argb(row.light)) << "light " << row.name;
  // QColor ignores the alpha byte of a QRgb and makes the colour opaque, which is why 0x808080
  // matches the 0xFF808080 expected of tone().
  palette.setDarkColors(QColor(0x808080u));
  EXPECT_TRUE(palette.isDark());
  for (const PaletteRow& row : kPaletteRows)
    EXPECT_EQ(argb(row.read(palette)), argb(row.dark)) << "dark " << row.name;
  palette.setLightColors(QColor(0x808080u));
  EXPECT_FALSE(palette.isDark());
}

TEST(MPaletteTest, LevelsFollowTheTint) {
  MPalette palette;
  palette.setLightColors(QColor(0x2080C0u));
  EXPECT_EQ(palette.tone(), QColor(0x2080C0u));
  EXPECT_EQ(palette.bg(0), QColor(Qt::white));
  // Exact QColor equality, not argb(): the palette has to hold the same unrounded value that the
  // static function returns for this tint in light mode.
  EXPECT_EQ(palette.bg(9), MPalette::makeBgColor(9, QColor(0x2080C0u), false));
  // Higher levels move toward the tint: the blue channel stays highest, red falls fastest.
  EXPECT_LT(palette.bg(9).red(), palette.bg(1).red());
  // From white down to the tint, red has 0xFF - 0x20 = 223 to fall and blue only 0xFF - 0xC0 = 63,
  // so a partial blend already leaves blue above red.
  EXPECT_GT(palette.bg(9).blue(), palette.bg(9).red());
  palette.setDarkColors(QColor(0x2080C0u));
  EXPECT_EQ(palette.bg(0), QColor(Qt::black));
  EXPECT_TRUE(palette.isDark());
}

TEST(MPaletteTest, OutOfRangeLevelsAreLoggedAndClamped) {
  MPalette palette;
  struct Case {
    const QColor& (MPalette::*read)(int) const;
    int level;
    int clampedTo;
  };
  const Case cases[] = {{&MPalette::bg, 10, 9}, {&MPalette::bg, -1, 0}, {&MPalette::text, 6, 5},
                        {&MPalette::text, -3, 0}};
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ((palette.*c.read)(c.level), (palette.*c.read)(c.clampedTo)) << c.level;
    // The list must hold exactly one entry: the out-of-range read logs once and the read of the
    // clamped level logs nothing.
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{"Wrong contrastLevel arg, out of range."}) << c.level;
  }
}

TEST(MPaletteTest, ChangedOncePerRecomputationEvenWithoutAChange) {
  MPalette palette;
  QSignalSpy spy(&palette, &MPalette::changed);
  palette.setLightColors(palette.tone());
  EXPECT_EQ(spy.count(), 1);
  palette.setDarkColors(QColor(0x336699u));
  EXPECT_EQ(spy.count(), 2);
  palette.onChanged();
  EXPECT_EQ(spy.count(), 3);
}

TEST(MPaletteTest, InstanceAnswersForTheAttachedSubtreeOnly) {
  QWidget root;
  auto* panel = new QWidget(&root);
  // The unnamed widget in between carries no palette, so the lookup has to climb more than one
  // parent to get from grandChild to panel.
  auto* grandChild = new QWidget(new QWidget(panel));
  auto* sibling = new QWidget(&root);
  MPalette dark;
  dark.setDarkColors(QColor(0x808080u));
  dark.setInstanceOn(panel);

  EXPECT_EQ(MPalette::instance(panel), &dark);
  EXPECT_EQ(MPalette::instance(grandChild), &dark);
  EXPECT_EQ(MPalette::instance(sibling), MPalette::global());
  EXPECT_EQ(MPalette::instance(&root), MPalette::global());
  EXPECT_EQ(MPalette::instance(nullptr), MPalette::global());
  // dark is itself a QObject, but it has no parent and nothing is attached to it; a palette does
  // not answer for itself.
  EXPECT_EQ(MPalette::instance(&dark), MPalette::global());

  // A second attachment to the same object does not replace the first; a nearer one wins.
  MPalette other;
  other.setInstanceOn(panel);
  EXPECT_EQ(MPalette::instance(grandChild), &dark);
  other.setInstanceOn(grandChild);
  EXPECT_EQ(MPalette::instance(grandChild), &other);
  // Starting one level higher, at the unnamed widget, passes by the attachment on grandChild: an
  // attachment reaches down, not up.
  EXPECT_EQ(MPalette::instance(grandChild->parent()), &dark);
}

// The palette goes with the object that carries it: moved to another subtree, it answers there.
TEST(MPaletteTest, InstanceFollowsTheCarrierWhenItMoves) {
  QWidget root;
  auto* panel = new QWidget(&root);
  auto* child = new QWidget(panel);
  auto* other = new QWidget(&root);
  MPalette dark;
  dark.setInstanceOn(panel);
  // setInstanceOn leaves a child object of this name on its target. The test depends on that name
  // and on the child being a direct one.
  QObject* carrier = panel->findChild<QObject*>(QStringLiteral("MPalettePointer"), Qt::FindDirectChildrenOnly);
  ASSERT_NE(carrier, nullptr);
  EXPECT_EQ(MPalette::instance(child), &dark);

  // Only the carrier moves, not the palette or child. panel is left without an attachment, so
  // child falls back to the global palette at once.
  carrier->setParent(other);
  EXPECT_EQ(MPalette::instance(child), MPalette::global());
  EXPECT_EQ(MPalette::instance(other), &dark);

  child->setParent(other);
  EXPECT_EQ(MPalette::instance(child), &dark);
  // Deletes child and the carrier too, as both are now children of other; child must not be used
  // after this. dark is a local and lives on, unattached.
  delete other;
  auto* later = new QWidget(panel);
  EXPECT_EQ(MPalette::instance(later), MPalette::global());
}

TEST(MPaletteTest, DeletedPaletteLeavesItsSubtreeToTheGlobalOne) {
  QWidget root;
  auto* child = new QWidget(&root);
  {
    // Dies at the end of the inner scope while root and child live on, so the later lookup must
    // notice that and not return a stale pointer.
    MPalette temporary;
    temporary.setInstanceOn(&root);
    EXPECT_EQ(MPalette::instance(child), &temporary);
  }
  EXPECT_EQ(MPalette::instance(child), MPalette::global());
}

TEST(MPaletteTest, HighlightClickableLayersOverlays) {
  MPalette palette;
  const QColor accent(0x419FD9u);
  // The three flags are enabled, hovered and pressed; with only the first set the colour comes
  // back exactly, without a blend.
  EXPECT_EQ(palette.highlightClickable(accent, true, false, false), accent);
  // Each overlay takes about a sixteenth off every channel: blue 0xD9 = 217 becomes 0xCB = 203
  // with one overlay and 0xBF = 191 with both.
  EXPECT_EQ(palette.highlightClickable(accent, true, true, false).rgb(), 0xFF3D95CBu);
  EXPECT_EQ(palette.highlightClickable(accent, true, true, true).rgb(), 0xFF398CBFu);
  EXPECT_EQ(palette.highlightClickable(accent, true, false, true).rgb(), 0xFF3D95CBu);
  // A dark colour gets a white overlay.
  EXPECT_GT(palette.highlightClickable(QColor(0x202020u), true, true, false).red(), 0x20);
  // Disabled: only desaturated, whatever hovered and pressed say; alpha kept.
  const QColor translucent = QColor::fromRgba(0x80419FD9u);
  const QColor disabled = palette.highlightClickable(translucent, false, true, true);
  // The grey 0x93 = 147 is the mean of the channels 65, 159 and 217.
  EXPECT_EQ(disabled.rgba(), 0x80939393u);
}

TEST(MPaletteTest, SearchHitsAreGreenAndMagentaDarkenedInDarkMode) {
  MPalette palette;
  EXPECT_EQ(palette.highlightSearch(true), palette.green());
  EXPECT_EQ(palette.highlightSearch(false), palette.magenta());
  palette.setDarkColors(QColor(0x808080u));
  // Dark mode leaves about three quarters of each channel: green's 0xD1 = 209 becomes 0x9D = 157
  // and magenta's 255 becomes 192.
  EXPECT_EQ(palette.highlightSearch(true).rgb(), 0xFF249D42u);
  EXPECT_EQ(palette.highlightSearch(false).rgb(), 0xFFC000C0u);
}

// Swatches of both schemes, one row of levels and one of the signal colours each.
QImage paletteSwatches(const MPalette& palette) {
  constexpr int kSide = 24;
  // Sixteen columns, for the sixteen signal colours of the longest row, by four rows: 384 x 96
  // pixels. A longer row would be cut off at the right edge.
  QImage image(16 * kSide, 4 * kSide, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, and the translucent colours below blend with what lies
  // under them, so the ground has to be painted first.
  image.fill(palette.bg(3));
  QPainter painter(&image);
  for (int i = 0; i < MPalette::BgLevelCount; ++i) painter.fillRect(i * kSide, 0, kSide, kSide, palette.bg(i));
  for (int j = 0; j < MPalette::TextLevelCount; ++j)
    painter.fillRect(j * kSide, kSide, kSide, kSide, palette.text(j));
  const QColor accents[] = {palette.accent(),   palette.title(),       palette.link(), palette.linkVisited(),
                            palette.frame(),    palette.separator(),   palette.edge(), palette.accentTranslucent(),
                            palette.placeholderText()};
  for (int k = 0; k < int(std::size(accents)); ++k) painter.fillRect(k * kSide, 2 * kSide, kSide, kSide, accents[k]);
  const QColor signal[] = {palette.blue(),   palette.green(), palette.indigo(), palette.orange(),
                           palette.pink(),   palette.purple(), palette.red(),   palette.teal(),
                           palette.yellow(), palette.magenta(), palette.gray(), palette.gray2(),
                           palette.gray3(),  palette.gray4(),  palette.gray5(), palette.gray6()};
  for (int k = 0; k < int(std::size(signal)); ++k) painter.fillRect(k * kSide, 3 * kSide, kSide, kSide, signal[k]);
  return image;
}

TEST(MPaletteTest, SwatchPictures) {
  const auto expectSwatches = [](const MPalette& palette, const QString& name) {
    const QImage picture = paletteSwatches(palette);
    // Written before it is compared, so the picture is there to look at when the comparison fails.
    writeScreenshot(picture, name);
    expectLooksLike(picture, QStringLiteral("palette-") + name);
  };
  MPalette palette;
  expectSwatches(palette, QStringLiteral("light"));
  palette.setDarkColors(QColor(0x808080u));
  expectSwatches(palette, QStringLiteral("dark"));
  palette.setLightColors(QColor(0x4A90C8u));
  expectSwatches(palette, QStringLiteral("light-blue-tint"));
}

}  // namespace
