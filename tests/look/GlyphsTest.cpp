/*
 * Holds the glyph accessors to a hand-written table of names, then checks the drawings behind
 * them. The suite's setup performs the first load of the process with the log recorded and keeps
 * both results in static members, which the tests read and leave unchanged. The accessor test
 * compares that load with the table index by index, so order matters as much as content. The tests
 * on resources, conventions and rendering walk drawings(), which is the table without the one
 * glyph that has no picture. The last tests go through toIcon() with a light and a dark palette,
 * and end in contact sheets compared as screenshots.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <algorithm>
#include <cstdlib>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"

namespace {

// Ties a glyph's name to the function that returns it. The name is also the base name of the
// resource file and the key given to Glyphs::createIcon.
struct GlyphEntry {
  const char* name;
  const SvgIcon& (*accessor)();
};

// Written out here, apart from the implementation's list, so that a name or accessor that goes
// missing, moves or loads another glyph's drawing shows up.
#define G(name) GlyphEntry{#name, &Glyphs::name}
// The order is part of the test: entry i must match entry i of Glyphs::allGlyphs(). The macro
// makes the string and the function pointer from one token, so the two cannot disagree within an
// entry.
const GlyphEntry kGlyphs[] = {
    G(addUser), G(removeUser), G(accountSettings), G(manageUsers), G(arrowLeft), G(arrowRight), G(arrowUp),
    G(arrowDown), G(doubleArrowLeft), G(doubleArrowRight), G(doubleArrowUp), G(doubleArrowDown), G(windowClose),
    G(windowUndock), G(windowRestore), G(windowMaximize), G(plus), G(minus), G(camera), G(diagnostics), G(search),
    G(settings), G(calendar), G(taskBoard), G(scrum), G(threeBarMenu), G(threeDotMenu), G(crescent), G(sun),
    G(headphones), G(headphonesFilled), G(microphone), G(microphoneFilled), G(speaker), G(speakerFilled), G(video),
    G(videoFilled), G(eye), G(eyeFilled), G(bug), G(soundWave), G(lightSwitch), G(key), G(bell), G(textEdit),
    G(undo), G(redo), G(filter), G(power), G(questionCircle), G(asterisk), G(screenShare), G(remoteAccess),
    G(flame), G(crashReport), G(information), G(applicationProfiles), G(log), G(health), G(synchronize),
    G(userProfile), G(broom), G(clearRam), G(clearDisk), G(login), G(logout), G(cancelLogin), G(quit), G(edit),
    G(trashCan), G(sendFile), G(paperClip), G(download), G(cut), G(copyText), G(copyImage), G(copyHyperlink),
    G(copySelection), G(paste), G(selectAll), G(saveFile), G(openHyperlink), G(i18n), G(circleCheckMark),
    G(circlePlus), G(circleMinus), G(circleStart), G(circlePause), G(circleCross), G(circleThreeVerticalDots),
    G(circleThreeVerticalDotsFilled), G(circleExclamation), G(admin), G(squareMinus), G(squarePlus), G(undock),
    G(browseFiles), G(history), G(nudge), G(headsetAndCamera), G(chat), G(permission), G(stopwatch),
    G(webApiAccessToken), G(shareScreen), G(diamond), G(file), G(osIconAndroid), G(osIconIOS), G(osIconLinux),
    G(osIconMacOS), G(osIconUnknown), G(osIconWindows), G(userName), G(password), G(resetPassword), G(blockUser),
    G(unblockUser), G(laptopAndSmartphone), G(phoneCallStart), G(phoneCallEnd), G(directoryService),
    G(pushNotification), G(ssl), G(passwordShow), G(passwordHide), G(volume0), G(volume1), G(volume2), G(volume3),
    G(cursorArrowFilled), G(snippingTool), G(language), G(mailServer), G(broadcast), G(testCase), G(update),
    G(exit), G(move), G(reply), G(streaming)};
#undef G

// Checked against both the table and allGlyphs(), so a new glyph needs this number and a table
// entry in the same position.
constexpr int kGlyphCount = 141;
// The one glyph expected to have no svg file. Its accessor still exists and returns a null icon,
// so it counts in kGlyphCount but is left out of drawings().
const QString kNoDrawing = QStringLiteral("shareScreen");

// For example "bell" becomes ":/qtaux_glyphs_impl/bell.svg".
QString resourcePath(const QString& name) {
  return QStringLiteral(":/qtaux_glyphs_impl/") + name + QStringLiteral(".svg");
}

// The result is compared as text, so a drawing has to spell its colour exactly this way: "black"
// or "#000" would not match "#000000".
QString allowedColour(const QString& name) {
  return name == QLatin1String("snippingTool") ? QStringLiteral("#383838") : QStringLiteral("#000000");
}

// Counts the pixels whose alpha is at least minAlpha. The default of 1 takes in the faintest trace
// of antialiasing; callers that want visible area pass 64 or 128.
int coveredPixels(const QImage& image, int minAlpha = 1) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) >= minAlpha ? 1 : 0;
  return count;
}

// The opacity of the most solid pixel, from 0 to 255; an image without pixels gives 0.
int maxAlpha(const QImage& image) {
  int result = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) result = std::max(result, qAlpha(image.pixel(x, y)));
  return result;
}

// Every drawing is loaded for the first time in SetUpTestSuite, with the log recorded: no other
// suite of this executable touches the glyphs, so that load is the first of the process.
class GlyphsTest : public testing::Test {
 protected:
  // The capture has to exist before allGlyphs() is called, or the messages of the first load are
  // missed. The entries are copied out because the capture ends with this function.
  static void SetUpTestSuite() {
    LogCapture log;
    s_firstLoad = new QList<std::pair<QString, SvgIcon>>(Glyphs::allGlyphs());
    s_firstLog = new QList<LogCapture::Entry>(log.entries());
  }
  // Frees the two lists once the last test of the suite has run.
  static void TearDownTestSuite() {
    delete s_firstLoad;
    delete s_firstLog;
  }

  // Each stored drawing with its name.
  static QList<std::pair<QString, SvgIcon>> drawings() {
    // Built anew on each call, in table order, with kGlyphCount - 1 = 140 entries. Leaving out the
    // null icon spares the callers a check before they parse or render.
    QList<std::pair<QString, SvgIcon>> result;
    for (const GlyphEntry& entry : kGlyphs)
      if (QLatin1String(entry.name) != kNoDrawing) result.append({QString::fromLatin1(entry.name), entry.accessor()});
    return result;
  }

  // Null until SetUpTestSuite has run, and owned by the suite rather than by a single test.
  static QList<std::pair<QString, SvgIcon>>* s_firstLoad;
  static QList<LogCapture::Entry>* s_firstLog;
};

QList<std::pair<QString, SvgIcon>>* GlyphsTest::s_firstLoad = nullptr;
QList<LogCapture::Entry>* GlyphsTest::s_firstLog = nullptr;

TEST_F(GlyphsTest, EveryAccessorGivesItsOwnDrawingInDeclarationOrder) {
  // Both sizes are asserted first because the loop indexes the table and the loaded list up to
  // kGlyphCount; a shorter one would be read past its end.
  ASSERT_EQ(std::size(kGlyphs), size_t(kGlyphCount));
  ASSERT_EQ(s_firstLoad->size(), kGlyphCount);
  QSet<QByteArray> distinct;
  for (int i = 0; i < kGlyphCount; ++i) {
    const QString name = QString::fromLatin1(kGlyphs[i].name);
    SCOPED_TRACE(name.toStdString());
    const SvgIcon& icon = kGlyphs[i].accessor();
    EXPECT_EQ(s_firstLoad->at(i).first, name);
    EXPECT_EQ(s_firstLoad->at(i).second, icon);
    // A second call must return a reference to the same object, not just an equal icon, so callers
    // can hold on to the reference.
    EXPECT_EQ(&kGlyphs[i].accessor(), &icon);
    // The null icon has no file to compare with and must not enter the set of distinct drawings.
    if (name == kNoDrawing) {
      EXPECT_TRUE(icon.isNull());
      continue;
    }
    ASSERT_FALSE(icon.isNull());
    // Loading the file by name catches an accessor wired to another glyph's drawing, which a check
    // for null would miss.
    EXPECT_EQ(icon, SvgIcon::fromFile(resourcePath(name)));
    EXPECT_EQ(Glyphs::createIcon(name), icon);
    EXPECT_FALSE(icon.toIcon(MPalette::global()).isNull());
    // The raw svg bytes are the key, so two glyphs with identical files collapse into one entry
    // and leave the set below 140.
    distinct.insert(icon.data());
  }
  // No two glyphs share a drawing.
  EXPECT_EQ(distinct.size(), kGlyphCount - 1);
}

TEST_F(GlyphsTest, MissingDrawingIsLoggedOnceAndGivesNoIcon) {
  QStringList cannotRead;
  for (const LogCapture::Entry& entry : *s_firstLog) {
    // Whatever the first load logged concerns the glyph without a drawing.
    EXPECT_TRUE(entry.message.contains(resourcePath(kNoDrawing))) << entry.message.toStdString();
    if (entry.type == QtCriticalMsg && entry.message.startsWith(QLatin1String("Cannot read svg file:")))
      cannotRead << entry.message;
  }
  // Comparing the whole list checks the count as well as the text: a second attempt to read the
  // file during the first load would add a second entry.
  EXPECT_EQ(cannotRead, QStringList{QStringLiteral("Cannot read svg file: \":/qtaux_glyphs_impl/shareScreen.svg\"")});

  // A fresh capture shows that later calls stay silent: the failed load is remembered, not tried
  // again.
  LogCapture log;
  EXPECT_TRUE(Glyphs::shareScreen().isNull());
  // The glyph without a drawing keeps its place in the list, as a null icon.
  EXPECT_EQ(Glyphs::allGlyphs().size(), kGlyphCount);
  EXPECT_EQ(log.count(), 0) << log.messages().join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(Glyphs::shareScreen().toIcon(MPalette::global()).isNull());
  EXPECT_FALSE(QFile::exists(resourcePath(kNoDrawing)));
}

// The resource folder holds exactly the stored drawings, each uncompressed.
TEST_F(GlyphsTest, ResourceFolderHoldsEveryDrawingUncompressed) {
  QStringList expected;
  for (const auto& [name, icon] : drawings()) expected << name + QStringLiteral(".svg");
  // The table follows declaration order and the folder its own, so both lists are sorted before
  // they are compared. Equality then reveals a stray file as well as a missing one.
  expected.sort();
  QStringList stored = QDir(QStringLiteral(":/qtaux_glyphs_impl")).entryList(QDir::Files);
  stored.sort();
  EXPECT_EQ(stored, expected);
  for (const QString& file : stored) {
    const QResource resource(QStringLiteral(":/qtaux_glyphs_impl/") + file);
    EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression) << file.toStdString();
  }
}

// The drawing conventions: a 16 x 16 view box that scales, one colour (fills and strokes only in
// black, or the snipping tool's dark grey), plain vector shapes only.
TEST_F(GlyphsTest, DrawingsFollowTheConventions) {
  // Covers the presentation attributes that carry a colour. Anything else, such as stroke-width,
  // passes unchecked through checkColour.
  const QSet<QString> colourAttributes{"fill", "stroke", "color", "stop-color", "flood-color", "lighting-color"};
  const QSet<QString> elements{"svg", "g", "path", "circle", "ellipse", "rect", "line", "polyline", "polygon"};
  for (const auto& [name, icon] : drawings()) {
    SCOPED_TRACE(name.toStdString());
    const QString allowed = allowedColour(name);
    // Used for plain attributes and for declarations inside a style attribute alike. Apart from
    // "none" only the exact allowed string passes, so "currentColor" or a gradient reference
    // fails.
    auto checkColour = [&](const QString& property, const QString& value) {
      if (!colourAttributes.contains(property)) return;
      EXPECT_TRUE(value == QLatin1String("none") || value == allowed)
          << property.toStdString() << "=" << value.toStdString();
    };
    QXmlStreamReader xml(icon.data());
    // True until the first start element has been seen. It is checked again after the loop, where
    // a true value means the data held no element at all.
    bool root = true;
    while (!xml.atEnd()) {
      // Malformed xml makes readNext() return Invalid and atEnd() true, so the loop ends by itself
      // and the error is reported below it.
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      const QString element = xml.name().toString();
      EXPECT_TRUE(elements.contains(element)) << element.toStdString();
      const QXmlStreamAttributes attributes = xml.attributes();
      if (root) {
        EXPECT_EQ(element, QLatin1String("svg"));
        EXPECT_EQ(xml.namespaceUri(), QLatin1String("http://www.w3.org/2000/svg"));
        EXPECT_EQ(attributes.value(QLatin1String("viewBox")), QLatin1String("0 0 16 16"));
        // Without a fixed width and height the view box alone gives the proportions, and the
        // drawing scales to the size asked for.
        EXPECT_FALSE(attributes.hasAttribute(QLatin1String("width")));
        EXPECT_FALSE(attributes.hasAttribute(QLatin1String("height")));
        root = false;
      }
      for (const QXmlStreamAttribute& attribute : attributes) {
        const QString property = attribute.name().toString();
        checkColour(property, attribute.value().toString());
        // A style such as "fill:#000000;stroke:none" is split into two declarations, and each is
        // checked like an attribute of its own.
        if (property == QLatin1String("style")) {
          for (const QString& declaration : attribute.value().toString().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList parts = declaration.split(QLatin1Char(':'));
            if (parts.size() == 2) checkColour(parts[0].trimmed(), parts[1].trimmed());
          }
        }
      }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_FALSE(root);
  }
}

// Each drawing shows at 16 and 32 pixels in one grey (what lets the icon engine tint it), solid
// enough to see (diagonal one-unit strokes never reach full opacity at 16 pixels), and stays on its
// canvas: rendered with a margin around the canvas, nothing falls in the margin.
TEST_F(GlyphsTest, DrawingsRenderInGreyWithinTheirCanvas) {
  for (const auto& [name, icon] : drawings()) {
    SCOPED_TRACE(name.toStdString());
    // Pairs the side in pixels with the least opacity its most solid pixel must reach: 200 at 16
    // pixels, 250 at 32.
    for (const auto& [side, leastMaxAlpha] : {std::pair{16, 200}, std::pair{32, 250}}) {
      const QImage image = icon.toImage(QSize(side, side));
      EXPECT_TRUE(image.isGrayscale()) << side;
      const int covered = coveredPixels(image, 64);
      // The bounds grow with the area: 8 to 192 pixels at side 16, and 32 to 768 at side 32. They
      // catch a drawing that is nearly empty or fills its square.
      EXPECT_GE(covered, side * side / 32) << side;
      EXPECT_LE(covered, side * side * 3 / 4) << side;
      EXPECT_GE(maxAlpha(image), leastMaxAlpha) << side;
    }
    QSvgRenderer renderer(icon.data());
    // Widens the 16-unit view box by 4 units on each side. The 24 units fall on 48 pixels, 2 per
    // unit, so the real canvas is the 32 x 32 square that starts at (8, 8).
    renderer.setViewBox(QRectF(-4, -4, 24, 24));
    QImage withMargin(48, 48, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so without this the margin would contain random
    // pixels.
    withMargin.fill(Qt::transparent);
    {
      // The inner block ends the painter before the pixels are read.
      QPainter painter(&withMargin);
      renderer.render(&painter);
    }
    // Counts from alpha 1, so a single faint pixel in the margin makes the two counts differ.
    const int all = coveredPixels(withMargin);
    EXPECT_EQ(coveredPixels(withMargin.copy(8, 8, 32, 32)), all) << "drawn outside the canvas";
  }
}

// The solid variants cover clearly more than their outlined counterparts.
TEST_F(GlyphsTest, FilledVariantsAreSolidCounterparts) {
  const std::pair<const SvgIcon& (*)(), const SvgIcon& (*)()> pairs[] = {
      {&Glyphs::headphones, &Glyphs::headphonesFilled},
      {&Glyphs::microphone, &Glyphs::microphoneFilled},
      {&Glyphs::speaker, &Glyphs::speakerFilled},
      {&Glyphs::video, &Glyphs::videoFilled},
      {&Glyphs::eye, &Glyphs::eyeFilled},
      {&Glyphs::circleThreeVerticalDots, &Glyphs::circleThreeVerticalDotsFilled},
  };
  for (const auto& [outlined, filled] : pairs) {
    // From alpha 128 up, so soft edges do not inflate the outlined shape.
    const int outline = coveredPixels(outlined().toImage(QSize(32, 32)), 128);
    const int solid = coveredPixels(filled().toImage(QSize(32, 32)), 128);
    // At least 30 % more in whole numbers: an outline of 200 pixels needs a solid shape of more
    // than 260.
    EXPECT_GT(solid, outline * 13 / 10) << outline << " " << solid;
  }
  // The table has no outlined arrow to compare with, so the solid one is held to a fixed share:
  // 1024 / 6 = 170 pixels.
  EXPECT_GE(coveredPixels(Glyphs::cursorArrowFilled().toImage(QSize(32, 32)), 128), 32 * 32 / 6);
}

// Through the icon engine every glyph takes the palette's text colour, black in the light scheme
// and white in the dark one, keeping its shape in alpha.
TEST_F(GlyphsTest, GlyphsTakeThePaletteTextColour) {
  MPalette light;
  MPalette dark;
  dark.setDarkColors(QColor(0x808080u));
  for (const auto& [name, icon] : drawings()) {
    SCOPED_TRACE(name.toStdString());
    const QImage shape = icon.toImage(QSize(32, 32));
    for (MPalette* palette : {&light, &dark}) {
      // The ratio of 1.0 yields exactly 32 x 32 pixels whatever the screen's ratio, so the result
      // can be compared with shape pixel by pixel.
      const QImage tinted = icon.toIcon(palette).pixmap(QSize(32, 32), 1.0).toImage();
      ASSERT_EQ(tinted.size(), shape.size());
      const QRgb tint = palette->text(0).rgb();
      // Mismatches are counted and reported once per palette, not once for each of the 1024
      // pixels.
      int wrongColour = 0;
      int otherShape = 0;
      for (int y = 0; y < tinted.height(); ++y)
        for (int x = 0; x < tinted.width(); ++x) {
          const QColor pixel = tinted.pixelColor(x, y);
          // Nearly transparent pixels are skipped because too little colour is left in them after
          // premultiplying to recover the tint exactly.
          if (pixel.alpha() >= 16 && pixel.rgb() != tint) ++wrongColour;
          // Allows a difference of two alpha steps for rounding along the way through the icon
          // engine.
          if (std::abs(pixel.alpha() - qAlpha(shape.pixel(x, y))) > 2) ++otherShape;
        }
      EXPECT_EQ(wrongColour, 0) << (palette->isDark() ? "dark" : "light");
      EXPECT_EQ(otherShape, 0) << (palette->isDark() ? "dark" : "light");
    }
  }
}

// All glyphs at 32 pixels, tinted, on the window colour of the light and of the dark scheme.
TEST_F(GlyphsTest, ContactSheets) {
  MPalette light;
  MPalette dark;
  dark.setDarkColors(QColor(0x808080u));
  constexpr int kColumns = 6;
  constexpr int kCellWidth = 220;
  constexpr int kCellHeight = 44;
  // Rounds up so that a partly filled last row gets its space: (141 + 5) / 6 = 24 rows, the last
  // with three cells.
  const int rows = (kGlyphCount + kColumns - 1) / kColumns;
  for (MPalette* palette : {&light, &dark}) {
    QImage sheet(kColumns * kCellWidth, rows * kCellHeight, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(palette->bg(0));
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(palette->text(1));
    for (int i = 0; i < kGlyphCount; ++i) {
      // Fills row by row: i = 8 gives column 2 and row 1, hence the cell at (440, 44).
      const QRect cell((i % kColumns) * kCellWidth, (i / kColumns) * kCellHeight, kCellWidth, kCellHeight);
      // The inset of 6 centres the icon vertically, as 6 + 32 + 6 = 44. A null icon paints
      // nothing, so that cell shows its name alone.
      kGlyphs[i].accessor().toIcon(palette).paint(&painter, QRect(cell.left() + 6, cell.top() + 6, 32, 32));
      // The text starts at 46, which is 8 pixels past the icon's right edge at 38.
      painter.drawText(cell.adjusted(46, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                       QString::fromLatin1(kGlyphs[i].name));
    }
    // Drawing has to be finished before the sheet is written and compared.
    painter.end();
    const QString name = palette->isDark() ? QStringLiteral("glyphs-dark") : QStringLiteral("glyphs-light");
    writeScreenshot(sheet, name);
    expectLooksLike(sheet, name);
  }
}

}  // namespace
