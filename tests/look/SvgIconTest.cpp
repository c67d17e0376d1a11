/*
 * Checks how an SVG file or byte array becomes a QImage or a QIcon, and how the icon is coloured
 * from an MPalette. The early tests cover loading, equality and sizes, then use the engine behind
 * the icon directly. The later ones go through QIcon and read single pixels back, because the tint
 * is chosen when a pixmap is rendered, from the palette and the icon mode. The DPI tests take the
 * device pixel ratio from the running application and scale every expected size and sample point
 * by it. Failures are observed as null or blank results together with captured critical log lines.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "look/SvgIcon.h"
#include "look/impl/SvgIconEngine.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"

namespace {

const QString kGlyph = QStringLiteral(":/look_tests/icons/glyph.svg");
const QString kColored = QStringLiteral(":/look_tests/icons/colored.svg");
const QString kSquare = QStringLiteral(":/look_tests/icons/square.svg");
const QString kNotSvg = QStringLiteral(":/look_tests/icons/not-svg.svg");
const QString kSliver = QStringLiteral(":/look_tests/icons/sliver.svg");

// Gives empty bytes when the resource cannot be opened, so a missing resource shows up as failed
// expectations on the engine rather than as an error here.
QByteArray resourceBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isTransparent(QRgb pixel) { return qAlpha(pixel) == 0; }

TEST(SvgIconTest, InvalidFileOrBytesGiveANullIconWithOneLogLine) {
  {
    LogCapture log;
    EXPECT_TRUE(SvgIcon::fromFile(kNotSvg).isNull());
    // The whole list is compared, so a second critical line for the same bad file would fail the
    // test; the checks with contains() accept additional lines.
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{"Invaid svg data"});
  }
  {
    LogCapture log;
    EXPECT_TRUE(SvgIcon::fromData(QByteArray("<svg")).isNull());
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Invaid svg data"));
  }
  {
    LogCapture log;
    EXPECT_TRUE(SvgIcon::fromFile(QStringLiteral("/nonexistent/icon.svg")).isNull());
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Cannot read svg file: \"/nonexistent/icon.svg\""));
  }
  SvgIcon icon = SvgIcon::fromFile(kGlyph);
  ASSERT_FALSE(icon.isNull());
  // The copy holds the state before the reload. A failed load must leave the icon equal to it, and
  // a successful one must make the icon differ without changing the copy.
  const SvgIcon before = icon;
  LogCapture log;
  EXPECT_FALSE(icon.load(kNotSvg));
  EXPECT_EQ(icon, before);
  EXPECT_TRUE(icon.load(kColored));
  EXPECT_NE(icon, before);
}

TEST(SvgIconTest, EqualWhenTheBytesAreEqual) {
  QTemporaryDir dir;
  const QString copy = dir.filePath(QStringLiteral("glyph-copy.svg"));
  // The copy has another path but the same bytes, so equality cannot depend on where the icon was
  // read from.
  ASSERT_TRUE(QFile::copy(kGlyph, copy));
  EXPECT_EQ(SvgIcon::fromFile(kGlyph), SvgIcon::fromFile(copy));
  EXPECT_NE(SvgIcon::fromFile(kGlyph), SvgIcon::fromFile(kColored));
  EXPECT_EQ(SvgIcon(), SvgIcon());
  EXPECT_NE(SvgIcon(), SvgIcon::fromFile(kGlyph));
}

TEST(SvgIconTest, ImagesAtPixelSizesKeepTheAspectRatio) {
  const SvgIcon square = SvgIcon::fromFile(kSquare);
  const QImage full = square.toImage(QSize(16, 16), Qt::KeepAspectRatio);
  EXPECT_EQ(full.format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(full.pixel(0, 0), 0xFF000000u);
  EXPECT_EQ(full.pixel(15, 15), 0xFF000000u);
  // A square drawing fitted into 32 x 16 becomes 16 x 16 and is centred, leaving (32 - 16) / 2 = 8
  // empty columns on each side. Columns 8 to 23 are therefore black, while 7 and 24 are the
  // nearest transparent ones.
  const QImage wide = square.toImage(QSize(32, 16), Qt::KeepAspectRatio);
  EXPECT_TRUE(isTransparent(wide.pixel(7, 8)));
  EXPECT_EQ(wide.pixel(8, 8), 0xFF000000u);
  EXPECT_EQ(wide.pixel(23, 8), 0xFF000000u);
  EXPECT_TRUE(isTransparent(wide.pixel(24, 8)));
  const QImage stretched = square.toImage(QSize(32, 16), Qt::IgnoreAspectRatio);
  EXPECT_EQ(stretched.pixel(0, 8), 0xFF000000u);
}

TEST(SvgIconTest, ImagesInDipsCarryTheRatio) {
  // A dip is 1/72 inch here, so at 72 DPI the pixels are dips times the ratio: 20 x 2 = 40. At 96
  // DPI with ratio 1.5, 10 dips become 10 x 96 / 72 x 1.5 = 20 pixels.
  const QImage image = SvgIcon::fromFile(kSquare).toImage(QSizeF(20, 20), DpiInfo(72, 72, 2.0));
  EXPECT_EQ(image.size(), QSize(40, 40));
  EXPECT_EQ(image.devicePixelRatio(), 2.0);
  EXPECT_EQ(SvgIcon::fromFile(kSquare).toImage(QSizeF(10, 10), DpiInfo(96, 96, 1.5)).size(), QSize(20, 20));
}

TEST(SvgIconTest, NullIconRendersBlankAndGivesNoQIcon) {
  LogCapture log;
  // A null icon still returns an image of the requested size, filled with transparent pixels, so
  // callers can paint it without a size check; the failure is visible only in the log.
  const QImage blank = SvgIcon().toImage(QSize(8, 8));
  EXPECT_EQ(blank.size(), QSize(8, 8));
  EXPECT_TRUE(isTransparent(blank.pixel(4, 4)));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Cannot render svg. Blank QImage will be returned."));
  EXPECT_TRUE(SvgIcon().toIcon(MPalette::global()).isNull());
}

TEST(SvgIconTest, EngineRefusesWhatItCannotDo) {
  const QByteArray bytes = resourceBytes(kGlyph);
  look_impl::SvgIconEngine engine(bytes, nullptr);
  EXPECT_EQ(engine.key().size(), 16);
  // The key is the same with and without a palette, so it identifies the drawing and not its
  // colours. Anything that stores rendered pixmaps by this key has to tell palettes apart by other
  // means.
  EXPECT_EQ(engine.key(), look_impl::SvgIconEngine(bytes, MPalette::global()).key());
  // The engine reports the size the drawing really fills: a square one in 32 x 16 gives 16 x 16.
  EXPECT_EQ(engine.actualSize(QSize(32, 16), QIcon::Normal, QIcon::Off), QSize(16, 16));
  EXPECT_TRUE(engine.availableSizes(QIcon::Normal, QIcon::Off).isEmpty());
  EXPECT_TRUE(engine.iconName().isEmpty());
  LogCapture log;
  // The four calls run in the order of the expected messages below, since the captured list is
  // compared element by element.
  engine.addPixmap(QPixmap(4, 4), QIcon::Normal, QIcon::Off);
  engine.addFile(kGlyph, QSize(), QIcon::Normal, QIcon::Off);
  QByteArray stored;
  QDataStream out(&stored, QIODevice::WriteOnly);
  EXPECT_FALSE(engine.write(out));
  QDataStream in(&stored, QIODevice::ReadOnly);
  EXPECT_FALSE(engine.read(in));
  EXPECT_EQ(log.messages(QtCriticalMsg),
            (QStringList{"SvgIconEngine::addPixmap is not supported", "SvgIconEngine::addFile is not supported",
                         "SvgIconEngine::write is not supported", "SvgIconEngine::read is not supported"}));

  // Bytes without an svg element make a null engine. It has a fixed key, yields null pixmaps and,
  // having no aspect ratio to apply, returns the requested size unchanged.
  look_impl::SvgIconEngine invalid(QByteArray("<nothing/>"), nullptr);
  EXPECT_TRUE(invalid.isNull());
  EXPECT_EQ(invalid.key(), QStringLiteral("NULL"));
  EXPECT_TRUE(invalid.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off).isNull());
  EXPECT_EQ(invalid.actualSize(QSize(32, 16), QIcon::Normal, QIcon::Off), QSize(32, 16));
}

// The first rendering decides grey or coloured for every later one: the sliver shows only at
// large sizes.
TEST(SvgIconTest, FirstRenderingDecidesGreyOrColoured) {
  const SvgIcon sliver = SvgIcon::fromFile(kSliver);
  // These two preconditions keep the test meaningful: the same drawing has to come out grey at 16
  // pixels and coloured at 1024.
  ASSERT_TRUE(sliver.toImage(QSize(16, 16)).isGrayscale());
  ASSERT_FALSE(sliver.toImage(QSize(1024, 1024)).isGrayscale());
  MPalette palette;
  palette.setDarkColors(QColor(0x808080u));

  const QIcon greyFirst = sliver.toIcon(&palette);
  // The returned pixmap is dropped on purpose; the call matters because it is the first rendering
  // and fixes this icon as grey.
  greyFirst.pixmap(QSize(16, 16), 1.0);
  const QImage tintedLarge = greyFirst.pixmap(QSize(1024, 1024), 1.0).toImage();
  // The large rendering would be coloured by itself, yet it is tinted. The dark palette's tint is
  // opaque white, and the black pixel turns into alpha 255 * 255 / 256 = 254, which is 0xFE.
  EXPECT_EQ(tintedLarge.pixelColor(512, 512).rgba(), 0xFEFFFFFFu);
  // Copies of a QIcon share one engine, so the copy follows the decision already made through
  // greyFirst.
  EXPECT_EQ(QIcon(greyFirst).pixmap(QSize(32, 32), 1.0).toImage().pixelColor(16, 16).rgba(), 0xFEFFFFFFu);

  // A second toIcon() call starts undecided, so the decision belongs to the QIcon and not to the
  // SvgIcon. Rendered large first, it keeps its own black with full alpha even at 16 pixels.
  const QIcon colouredFirst = sliver.toIcon(&palette);
  colouredFirst.pixmap(QSize(1024, 1024), 1.0);
  EXPECT_EQ(colouredFirst.pixmap(QSize(16, 16), 1.0).toImage().pixelColor(8, 8).rgba(), 0xFF000000u);
}

TEST(SvgIconTest, DeletedPaletteHandsOverToTheApplicationPalette) {
  auto* palette = new MPalette;
  palette->setDarkColors(QColor(0x808080u));
  const QIcon icon = SvgIcon::fromFile(kSquare).toIcon(palette);
  // rgb() ignores alpha, so the slightly reduced alpha of a tinted pixel does not disturb the
  // comparison.
  EXPECT_EQ(icon.pixmap(QSize(8, 8), 1.0).toImage().pixelColor(4, 4).rgb(), QColor(Qt::white).rgb());
  // The icon outlives the palette it was made with. The next rendering must neither touch the
  // deleted object nor reuse the pixmap tinted with its colours.
  delete palette;
  EXPECT_EQ(icon.pixmap(QSize(8, 8), 1.0).toImage().pixelColor(4, 4).rgb(), MPalette::global()->text(0).rgb());
}

struct ModeCase {
  QIcon::Mode mode;
  const char* name;
  // A function instead of a fixed colour, so that one table serves both the light and the dark
  // palette.
  QColor (*tint)(const MPalette&);
};

const ModeCase kModeCases[] = {
    {QIcon::Normal, "normal", [](const MPalette& p) { return p.text(0); }},
    {QIcon::Active, "active", [](const MPalette& p) { return p.text(0); }},
    {QIcon::Disabled, "disabled", [](const MPalette& p) { return p.text(2); }},
    {QIcon::Selected, "selected", [](const MPalette& p) { return p.qpalette().color(QPalette::HighlightedText); }},
};

// The pixel (not premultiplied) at a logical point of an image of any device pixel ratio.
QRgb pixelAt(const QImage& image, QPointF logical) {
  // Logical points are scaled to physical pixels and truncated: (1.5, 1.5) is pixel (1, 1) at
  // ratio 1 and (3, 3) at ratio 2.
  const double ratio = image.devicePixelRatio();
  return image.pixelColor(int(logical.x() * ratio), int(logical.y() * ratio)).rgba();
}

// Runs at device pixel ratio 1 and again at 2: the icon is rendered at the screen's density,
// in the tint of each mode, with the glyph's shading kept in alpha.
TEST(SvgIconDpiTest, GreyGlyphIsTintedPerMode) {
  const double ratio = qApp->devicePixelRatio();
  const SvgIcon glyph = SvgIcon::fromFile(kGlyph);
  MPalette light;
  MPalette dark;
  dark.setDarkColors(QColor(0x808080u));
  for (const MPalette* palette : {&light, &dark}) {
    const QIcon icon = glyph.toIcon(const_cast<MPalette*>(palette));
    for (const ModeCase& c : kModeCases) {
      SCOPED_TRACE(testing::Message() << c.name << (palette->isDark() ? " dark" : " light") << " ratio " << ratio);
      const QColor tint = c.tint(*palette);
      const QImage image = icon.pixmap(QSize(16, 16), c.mode).toImage();
      EXPECT_EQ(image.size(), QSize(16, 16) * ratio);
      EXPECT_EQ(image.devicePixelRatio(), ratio);
      const QColor frame = QColor::fromRgba(pixelAt(image, QPointF(1.5, 1.5)));
      EXPECT_EQ(frame.rgb(), tint.rgb());
      // Tinting scales alpha by 255 / 256 in whole numbers, so an opaque tint gives 254 and not
      // 255.
      EXPECT_EQ(frame.alpha(), tint.alpha() * 255 / 256);
      const QColor dot = QColor::fromRgba(pixelAt(image, QPointF(8, 8)));
      EXPECT_EQ(dot.rgb(), tint.rgb());
      // The dot is mid-grey in the drawing, so it keeps the tint's colour at about half its alpha;
      // the tolerance of 2 absorbs rounding.
      EXPECT_NEAR(dot.alpha(), tint.alpha() / 2, 2);
      EXPECT_TRUE(isTransparent(pixelAt(image, QPointF(4.5, 4.5))));
      // The on and off states share one look, so a checked action does not change its icon.
      EXPECT_EQ(icon.pixmap(QSize(16, 16), c.mode, QIcon::On).toImage(), image);

      // Painted into a widget-sized image of the screen's ratio, through QIcon::paint.
      QImage canvas(QSize(20, 20) * ratio, QImage::Format_ARGB32_Premultiplied);
      canvas.setDevicePixelRatio(ratio);
      canvas.fill(Qt::transparent);
      QPainter painter(&canvas);
      icon.paint(&painter, QRect(2, 2, 16, 16), Qt::AlignCenter, c.mode);
      painter.end();
      // The icon starts at (2, 2), so the frame point (1.5, 1.5) of the icon lies at (3.5, 3.5) on
      // the canvas.
      EXPECT_EQ(QColor::fromRgba(pixelAt(canvas, QPointF(3.5, 3.5))).rgb(), tint.rgb());
    }
  }
}

TEST(SvgIconDpiTest, ColouredDrawingKeepsItsColoursInEveryMode) {
  const double ratio = qApp->devicePixelRatio();
  MPalette dark;
  dark.setDarkColors(QColor(0x808080u));
  const QIcon icon = SvgIcon::fromFile(kColored).toIcon(&dark);
  for (const ModeCase& c : kModeCases) {
    const QImage image = icon.pixmap(QSize(16, 16), c.mode).toImage();
    EXPECT_EQ(image.size(), QSize(16, 16) * ratio) << c.name;
    // The upper part is red and the lower part blue with full alpha in every mode, including
    // disabled: a coloured drawing gets no tint at all, even from a dark palette.
    EXPECT_EQ(pixelAt(image, QPointF(8, 3)), 0xFFE02020u) << c.name;
    EXPECT_EQ(pixelAt(image, QPointF(8, 12)), 0xFF2040E0u) << c.name;
  }
}

// Each icon in every mode at 32 × 32, on its palette's window colour: light above, dark below.
TEST(SvgIconDpiTest, TintedIconPictures) {
  const double ratio = qApp->devicePixelRatio();
  const SvgIcon icons[] = {SvgIcon::fromFile(kGlyph), SvgIcon::fromFile(kColored), SvgIcon::fromFile(kSquare)};
  MPalette light;
  MPalette dark;
  dark.setDarkColors(QColor(0x808080u));
  constexpr int kCell = 40;
  // Four modes for three icons make 12 cells of 40, so the sheet is 480 x 80 logical units,
  // multiplied by the ratio for its pixels.
  QImage sheet(QSize(4 * 3 * kCell, 2 * kCell) * ratio, QImage::Format_ARGB32_Premultiplied);
  sheet.setDevicePixelRatio(ratio);
  QPainter painter(&sheet);
  int row = 0;
  for (MPalette* palette : {&light, &dark}) {
    painter.fillRect(0, row * kCell, 12 * kCell, kCell, palette->bg(3));
    int column = 0;
    for (const SvgIcon& svg : icons) {
      const QIcon icon = svg.toIcon(palette);
      for (const ModeCase& c : kModeCases) {
        // The selected tint is the highlighted text colour, so its cell is filled with the accent
        // colour before the icon is painted over it.
        if (c.mode == QIcon::Selected) painter.fillRect(column * kCell, row * kCell, kCell, kCell, palette->accent());
        icon.paint(&painter, QRect(column * kCell + 4, row * kCell + 4, 32, 32), Qt::AlignCenter, c.mode);
        ++column;
      }
    }
    ++row;
  }
  painter.end();
  writeScreenshot(sheet, QStringLiteral("tinted-icons"));
  expectLooksLike(sheet, QStringLiteral("tinted-icons"));
}

}  // namespace
