/*
 * Exercises the picture helpers on small images built in memory, so expected sizes and pixels can
 * be worked out by hand. The first part deals with encoded input: orientation, size limits read
 * from the header, and svg data that names local files. The rest covers slicing, cropping, text
 * drawn as pictures, margins, rounding, opacity and png output. Helpers at the top build a
 * two-coloured picture and a turned jpeg of it, and expectUpright() decides from the colours
 * whether it was turned back.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>

#include "look/DpiInfo.h"
#include "look/ImageUtil.h"
#include "look/ThumbnailMaker.h"
#include "support/HostilePictures.h"
#include "support/LocalFileTrap.h"
#include "support/LogCapture.h"

namespace {

// Left half blue, right half red: upright, the picture is twice as wide as high.
QByteArray svgOfSize(const QByteArray& width, const QByteArray& height) {
  // There is no view box, and the shape stays 10 x 10 whatever size is declared. With "0" for
  // both, the shape is all that is left to take a size from.
  return "<svg xmlns='http://www.w3.org/2000/svg' width='" + width + "' height='" + height +
         "'><rect width='10' height='10' fill='red'/></svg>";
}

QImage uprightPicture() {
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(Qt::red);
  // The temporary painter is destroyed at the end of the statement, so drawing is finished before
  // the image is returned.
  QPainter(&image).fillRect(0, 0, 20, 20, Qt::blue);
  return image;
}

// An EXIF segment whose only entry is the orientation "turn 90 degrees clockwise to show" (6).
QByteArray exifOrientationSegment() {
  // The lengths are spelled out because the literals contain zero bytes, at which a plain
  // conversion would stop. "MM" marks big-endian numbers, and the 8 is the offset of the directory
  // that follows.
  const QByteArray payload = QByteArray("Exif\0\0", 6) + QByteArray("MM\0\x2A\0\0\0\x08", 8) +
                             QByteArray("\0\x01", 2) +                                   // one entry
                             QByteArray("\x01\x12\0\x03\0\0\0\x01\0\x06\0\0", 12) +  // orientation 6
                             QByteArray("\0\0\0\0", 4);                                 // no next IFD
  // A jpeg segment's length counts its own two bytes but not the marker: 6 + 8 + 2 + 12 + 4 = 32
  // bytes of payload give 34, written high byte first.
  const int length = int(payload.size()) + 2;
  return QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xFF) + payload;
}

// The picture stored turned a quarter counter-clockwise, with the orientation that turns it back.
QByteArray rotatedJpegWithOrientation() {
  QTransform turn;
  // With y pointing down, a negative angle turns counter-clockwise, so the stored picture is 20
  // wide and 40 high.
  turn.rotate(-90);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(uprightPicture().transformed(turn).save(&buffer, "jpeg", 95));
  // The first two bytes are the start-of-image marker, and the EXIF segment goes right behind it.
  return bytes.left(2) + exifOrientationSegment() + bytes.mid(2);
}

// The samples lie well away from the colour border at x = 20, and the bounds leave room for jpeg
// loss. A failed assertion leaves only this helper; the calling test goes on.
void expectUpright(const QImage& image) {
  ASSERT_EQ(image.size(), QSize(40, 20));
  const QColor left = image.pixelColor(5, 10);
  const QColor right = image.pixelColor(35, 10);
  EXPECT_GT(left.blue(), 200);
  EXPECT_LT(left.red(), 60);
  EXPECT_GT(right.red(), 200);
  EXPECT_LT(right.blue(), 60);
}

TEST(ImageUtilTest, JpegWithExifOrientationLoadsUpright) {
  QByteArray jpeg = rotatedJpegWithOrientation();
  QBuffer stored(&jpeg);
  QImageReader plain(&stored);
  // Shows that the stored pixels really are turned. Otherwise the checks below would also pass for
  // a loader that ignores the orientation.
  plain.setAutoTransform(false);
  ASSERT_EQ(plain.read().size(), QSize(20, 40));
  expectUpright(ImageUtil::loadWithAutoTransform(jpeg));
  expectUpright(ImageUtil::loadWithAutoTransform(jpeg, "jpeg"));
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("photo.jpg"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(jpeg);
  // Closing flushes the bytes to disk before the path is read again.
  file.close();
  expectUpright(ImageUtil::loadWithAutoTransform(path));
  // Handed over without being opened, so the loader has to open the device itself.
  QFile device(path);
  expectUpright(ImageUtil::loadWithAutoTransform(&device));
  EXPECT_TRUE(ImageUtil::loadWithAutoTransform(QByteArray("garbage")).isNull());
}

// A picture whose header claims more pixels than the reader's limit allows is not decoded.
TEST(ImageUtilTest, ReaderAllocationLimitStaysInForce) {
  // In Qt a limit of 0 switches the check off, so it has to stay positive.
  EXPECT_GT(QImageReader::allocationLimit(), 0);
  // At three bytes a pixel the header announces 2.7 GB, while only 64 bytes follow.
  QByteArray header("P6\n30000 30000\n255\n");
  header.append(QByteArray(64, '\0'));
  EXPECT_TRUE(ImageUtil::loadWithAutoTransform(header).isNull());
}

// From the header alone: a picture whose declared size needs more than the decoders' limit is too
// large; the limit's own size still passes, as it does for Qt's decoders.
TEST(ImageUtilTest, PictureProblemsAreToldFromTheHeader) {
  using Problem = ImageUtil::PictureProblem;
  QByteArray png;
  QBuffer pngBuffer(&png);
  ASSERT_TRUE(pngBuffer.open(QIODevice::WriteOnly));
  ASSERT_TRUE(uprightPicture().save(&pngBuffer, "PNG"));
  // Rows of 4096 RGBA pixels are 16 KiB each: this many of them fill the limit exactly.
  const int rowsAtLimit = QImageReader::allocationLimit() * 64;
  // The limit is in MiB, and 1 MiB holds 64 rows of 16 KiB, so a limit of 256 would give 16384
  // rows. Without a limit there would be no boundary to test.
  ASSERT_GT(rowsAtLimit, 0);
  // The size is expected even for pictures that are too large, since the header states it. For
  // unreadable data it is the invalid QSize().
  const struct {
    const char* name;
    QByteArray bytes;
    Problem problem;
    QSize size;
  } cases[] = {
      {"plain picture", png, Problem::None, {40, 20}},
      {"claims 100000 x 100000", hostile_pictures::pngClaiming({100000, 100000}), Problem::TooLarge, {100000, 100000}},
      {"claims 60000 x 60000", hostile_pictures::pngClaiming({60000, 60000}), Problem::TooLarge, {60000, 60000}},
      {"exactly the limit", hostile_pictures::pngClaiming({4096, rowsAtLimit}), Problem::None, {4096, rowsAtLimit}},
      {"a row over the limit", hostile_pictures::pngClaiming({4096, rowsAtLimit + 1}), Problem::TooLarge,
       {4096, rowsAtLimit + 1}},
      {"portable pixmap", QByteArray("P6\n30000 30000\n255\n") + QByteArray(64, '\0'), Problem::TooLarge, {30000, 30000}},
      // A GIF's frames are composed on its whole canvas, whatever size its frames are.
      {"animated canvas", hostile_pictures::animatedGif({3000, 3000}, 40), Problem::None, {3000, 3000}},
      {"huge animated canvas", hostile_pictures::animatedGif({60000, 60000}, 2), Problem::TooLarge, {60000, 60000}},
      // An SVG declares the size it is drawn at.
      {"drawing", svgOfSize("40", "20"), Problem::None, {40, 20}},
      {"drawing claims 100000 x 100000", svgOfSize("100000", "100000"), Problem::TooLarge, {100000, 100000}},
      {"drawing sized by its shapes", svgOfSize("0", "0"), Problem::None, {10, 10}},
      {"words", QByteArray("just some words, not a picture"), Problem::Unreadable, QSize()},
      {"empty", QByteArray(), Problem::Unreadable, QSize()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // QBuffer needs a byte array it may modify, and the cases are const.
    QByteArray bytes = c.bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    // Starts from a valid size so that unreadable input is seen to overwrite it with an invalid
    // one.
    QSize size(1, 1);
    EXPECT_EQ(ImageUtil::pictureProblem(&buffer, &size), c.problem);
    EXPECT_EQ(size, c.size);
  }
  // What the header says too large, Qt's decoder refuses as well.
  EXPECT_TRUE(ImageUtil::loadWithAutoTransform(hostile_pictures::pngClaiming({4096, rowsAtLimit + 1})).isNull());
  EXPECT_TRUE(ImageUtil::loadWithAutoTransform(hostile_pictures::animatedGif({60000, 60000}, 2)).isNull());
  // A small animation made by the same helper does decode, so the refusal above comes from the
  // canvas size and not from the way the gif is built.
  EXPECT_EQ(ImageUtil::loadWithAutoTransform(hostile_pictures::animatedGif({300, 200}, 2)).size(), QSize(300, 200));
  QTemporaryDir dir;
  QFile file(dir.filePath("huge.png"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(hostile_pictures::pngClaiming({100000, 100000}));
  file.close();
  // The overload taking a path must agree with the one taking a device; a file that does not exist
  // counts as unreadable.
  EXPECT_EQ(ImageUtil::pictureProblem(file.fileName()), Problem::TooLarge);
  EXPECT_EQ(ImageUtil::pictureProblem(dir.filePath("missing.png")), Problem::Unreadable);
}

// An attachment that is an SVG naming local files, whatever its name says, is checked, read and
// made a thumbnail of (on the thumbnail thread, in the message) without opening any of them.
TEST(ImageUtilTest, AnSvgFromOutsideIsReadWithoutTheFilesItNames) {
  LocalFileTrap trap;
  ASSERT_TRUE(trap.isValid());
  QTemporaryDir dir;
  // A fitting suffix, a misleading one and none: the result must follow from the content.
  for (const QString& name : {QStringLiteral("drawing.svg"), QStringLiteral("photo.png"), QStringLiteral("drawing")}) {
    SCOPED_TRACE(name.toStdString());
    const QString path = dir.filePath(name);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(trap.svg());
    file.close();
    QSize declared;
    EXPECT_EQ(ImageUtil::pictureProblem(path, &declared), ImageUtil::PictureProblem::None);
    EXPECT_EQ(declared, QSize(40, 40));
    // All four are read before the trap is checked, so the one check covers loading by path and
    // from bytes as well as both thumbnail routes, the last with compressed data.
    const QList<QImage> pictures = {
        ImageUtil::loadWithAutoTransform(path), ImageUtil::loadWithAutoTransform(trap.svg()),
        ThumbnailMaker::fromImageDataFile(path, DpiInfo()), ThumbnailMaker::fromImageData(trap.svgz(), DpiInfo())};
    EXPECT_EQ(trap.check(), QStringList());
    for (const QImage& picture : pictures) {
      ASSERT_FALSE(picture.isNull());
      // A red centre shows that the svg was really drawn and not merely passed over to avoid the
      // files.
      EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(Qt::red));
    }
  }
}

TEST(ImageUtilTest, SlicedDropsLeftoverPixels) {
  QImage image(100, 50, QImage::Format_ARGB32);
  // Every pixel stores its own coordinates as red and green, so a tile's pixel tells where it was
  // cut from.
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 100; ++x) image.setPixel(x, y, qRgb(x, y, 0));
  const QList<QImage> tiles = ImageUtil::sliced(image, 2, 3);
  ASSERT_EQ(tiles.size(), 6);
  // 100 / 3 = 33 and 50 / 2 = 25, so the pixel column x = 99 belongs to no tile.
  for (const QImage& tile : tiles) EXPECT_EQ(tile.size(), QSize(33, 25));
  EXPECT_EQ(tiles[1].pixel(0, 0), qRgb(33, 0, 0));
  EXPECT_EQ(tiles[3].pixel(0, 0), qRgb(0, 25, 0));
  // Tiles run row by row: index 5 is row 1, column 2, starting at (66, 25), and its last pixel is
  // (98, 49).
  EXPECT_EQ(tiles[5].pixel(32, 24), qRgb(98, 49, 0));
  EXPECT_TRUE(ImageUtil::sliced(image, 0, 3).isEmpty());
  EXPECT_TRUE(ImageUtil::sliced(image, 2, 0).isEmpty());
}

TEST(ImageUtilTest, CropsToRatios) {
  QImage image(400, 300, QImage::Format_ARGB32);
  // Blue carries x / 256, which keeps columns beyond 255 apart from those where red starts over.
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, x / 256));
  // Ratio 1 keeps the height and cuts (400 - 300) / 2 = 50 columns from each side. Ratio 2 keeps
  // the width and cuts 50 rows from the top and the bottom.
  EXPECT_EQ(ImageUtil::centerCrop(image, 1.0), image.copy(50, 0, 300, 300));
  EXPECT_EQ(ImageUtil::centerCrop(image, 2.0), image.copy(0, 50, 400, 200));
  EXPECT_EQ(ImageUtil::centerCrop(image, 4.0 / 3.0), image);
  EXPECT_TRUE(ImageUtil::centerCrop(QImage(), 2.0).isNull());

  QImage odd(301, 200, QImage::Format_ARGB32);
  // Blue spans columns 51 to 250, exactly the 200 that a square crop keeps. A crop placed one
  // column off would bring red into an edge pixel.
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 301; ++x) odd.setPixel(x, y, x < 51 || x >= 251 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
  const QImage fitted = ImageUtil::clippedAndScaledToFit(odd, QSize(100, 100));
  EXPECT_EQ(fitted.size(), QSize(100, 100));
  EXPECT_EQ(fitted.pixel(0, 50), qRgb(0, 0, 255));
  EXPECT_EQ(fitted.pixel(99, 50), qRgb(0, 0, 255));
  EXPECT_EQ(ImageUtil::clippedAndScaledToFit(odd, QSize(301, 200)), odd);
  EXPECT_EQ(ImageUtil::clippedAndScaledToFit(odd, QSize(100, 50)).size(), QSize(100, 50));
  // An empty target size gives a null image, as does a null source.
  EXPECT_TRUE(ImageUtil::clippedAndScaledToFit(odd, QSize(0, 10)).isNull());
  EXPECT_TRUE(ImageUtil::clippedAndScaledToFit(QImage(), QSize(10, 10)).isNull());
}

TEST(ImageUtilTest, TightRectFindsEveryNonZeroPixel) {
  QImage image(20, 10, QImage::Format_ARGB32_Premultiplied);
  image.fill(0);
  EXPECT_TRUE(ImageUtil::tightImageRect(image).isEmpty());
  EXPECT_TRUE(ImageUtil::cropSurroundingZeroSpace(image).isNull());
  // Black at alpha 1 is practically invisible, yet its value is not zero, so it counts.
  image.setPixel(3, 7, 0x01000000);
  image.setPixel(15, 2, 0xFF00FF00);
  image.setPixel(9, 8, 0x80808080);
  // Both corners are inclusive: x from 3 to 15 is 13 pixels and y from 2 to 8 is 7.
  EXPECT_EQ(ImageUtil::tightImageRect(image), QRect(QPoint(3, 2), QPoint(15, 8)));
  EXPECT_EQ(ImageUtil::cropSurroundingZeroSpace(image).size(), QSize(13, 7));
  // The same pixels in unpremultiplied format give an empty rectangle, so callers have to convert
  // first.
  EXPECT_TRUE(ImageUtil::tightImageRect(image.convertToFormat(QImage::Format_ARGB32)).isEmpty());
}

TEST(ImageUtilTest, TextLines) {
  const QFont font(QStringLiteral("DejaVu Sans"), 12);
  const QFontMetricsF metrics(font);
  const QString text = QStringLiteral("Unread messages");
  EXPECT_TRUE(ImageUtil::textLineToImageNoCrop(QString(), font, Qt::black, 1.0, -1, Qt::ElideRight).isNull());

  // The width of -1 sets no limit, so the text keeps its full length.
  const QImage full = ImageUtil::textLineToImageNoCrop(text, font, Qt::black, 2.0, -1, Qt::ElideRight);
  const QRectF bounds = metrics.boundingRect(text);
  EXPECT_EQ(full.devicePixelRatio(), 2.0);
  // A quarter of an average character is added to the width before scaling by the pixel ratio; the
  // height gets no such addition.
  EXPECT_EQ(full.width(), qRound((bounds.width() + metrics.averageCharWidth() / 4) * 2.0));
  EXPECT_EQ(full.height(), qRound(bounds.height() * 2.0));

  const QImage elided = ImageUtil::textLineToImageNoCrop(text, font, Qt::black, 1.0, 40, Qt::ElideRight);
  EXPECT_EQ(elided.width(), qRound(40 + metrics.averageCharWidth() / 4));
  // Text shortened beforehand and drawn without eliding must leave its ink in the same rectangle,
  // which ties the built-in eliding to QFontMetricsF.
  const QImage elidedByHand = ImageUtil::textLineToImageNoCrop(metrics.elidedText(text, Qt::ElideRight, 40), font,
                                                               Qt::black, 1.0, 40, Qt::ElideNone);
  EXPECT_EQ(ImageUtil::tightImageRect(elided), ImageUtil::tightImageRect(elidedByHand));

  const QImage tight = ImageUtil::textLineToImage(text, font, Qt::red);
  // Nothing is left to crop: the ink touches all four edges.
  EXPECT_EQ(ImageUtil::tightImageRect(tight), tight.rect());

  const QImage scaled = ImageUtil::textLineToImage(text, font, Qt::red, 20);
  EXPECT_EQ(scaled.height(), 20);
  // Width and height are whole pixels, so the proportions are kept only approximately.
  EXPECT_NEAR(double(scaled.width()) / scaled.height(), double(tight.width()) / tight.height(), 0.5);
  LogCapture log;
  EXPECT_TRUE(ImageUtil::textLineToImage(text, font, Qt::red, -1).isNull());
  EXPECT_EQ(log.messages(QtWarningMsg), QStringList{"Wrong imageHeight: -1"});
}

// A caption is drawn at four times its height for every picture without an image of its own: the
// history and the room list draw many. Emptying the font cache after each one made every other
// font be matched and its glyphs drawn again.
TEST(ImageUtilTest, ACaptionKeepsTheFontsAlreadyLoaded) {
  const QFont shown(QStringLiteral("DejaVu Sans"), 10);
  // Keeps hold of its font engine. Had the cache been emptied, a font made later would get another
  // engine and compare unequal.
  const QRawFont before = QRawFont::fromFont(shown);
  ASSERT_TRUE(before.isValid());
  for (const int height : {20, 37, 100}) {
    const QImage caption = ImageUtil::textLineToImage(QStringLiteral("AB"), QFont(QStringLiteral("DejaVu Sans")),
                                                      Qt::white, height);
    EXPECT_EQ(caption.height(), height);
    // A font made afresh finds the engine the earlier text was drawn with.
    EXPECT_EQ(QRawFont::fromFont(QFont(QStringLiteral("DejaVu Sans"), 10)), before) << height;
  }
}

TEST(ImageUtilTest, MarginsRoundingAndOpacity) {
  QImage image(10, 6, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::red);
  // Margins come as left, top, right, bottom: 1 + 10 + 3 = 14 wide and 2 + 6 + 4 = 12 high. The
  // picture then runs from (1, 2) to (10, 7).
  const QImage framed = ImageUtil::addMargins(image, QMargins(1, 2, 3, 4));
  EXPECT_EQ(framed.size(), QSize(14, 12));
  EXPECT_EQ(qAlpha(framed.pixel(0, 0)), 0);
  EXPECT_EQ(framed.pixel(1, 2), image.pixel(0, 0));
  EXPECT_EQ(framed.pixel(10, 7), image.pixel(9, 5));
  EXPECT_EQ(qAlpha(framed.pixel(11, 8)), 0);
  EXPECT_EQ(ImageUtil::addMargins(image, 2).size(), QSize(14, 10));

  QImage square(40, 20, QImage::Format_RGB32);
  square.fill(Qt::blue);
  square.setDevicePixelRatio(2.0);
  // A radius far beyond half the height is capped there, giving two half circles joined by
  // straight edges: the corner is clear, while the middle of the top edge stays opaque.
  const QImage stadium = ImageUtil::roundedImage(square, 100.0);
  EXPECT_EQ(stadium.devicePixelRatio(), 2.0);
  EXPECT_EQ(stadium.format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(qAlpha(stadium.pixel(0, 0)), 0);
  EXPECT_GT(qAlpha(stadium.pixel(1, 10)), 240);
  EXPECT_EQ(qAlpha(stadium.pixel(20, 0)), 255);
  // A negative radius rounds nothing, so the corner stays opaque.
  const QImage squareCorners = ImageUtil::roundedImage(square, -5.0);
  EXPECT_EQ(qAlpha(squareCorners.pixel(0, 0)), 255);
  EXPECT_TRUE(ImageUtil::roundedImage(QImage(), 3.0).isNull());

  const QImage faded = ImageUtil::setOpacity(image, 0.5);
  EXPECT_EQ(faded.size(), image.size());
  // Half of 255 is 127.5, so either neighbouring value is accepted.
  EXPECT_NEAR(qAlpha(faded.pixel(5, 3)), 128, 1);
}

TEST(ImageUtilTest, PngData) {
  EXPECT_TRUE(ImageUtil::toPngData(QImage()).isEmpty());
  QImage image(3, 2, QImage::Format_ARGB32);
  // A half-transparent colour shows that alpha and colour both survive the round trip unchanged.
  image.fill(0x80123456);
  const QByteArray png = ImageUtil::toPngData(image);
  EXPECT_TRUE(png.startsWith("\x89PNG"));
  // QImage compares the format too, and the png reader chooses its own, hence the conversion.
  EXPECT_EQ(QImage::fromData(png, "png").convertToFormat(QImage::Format_ARGB32), image);

  // libpng takes no line a million pixels wide.
  QImage tooWide(1'000'001, 1, QImage::Format_RGB32);
  tooWide.fill(Qt::white);
  LogCapture log;
  // A failed save returns empty data and leaves a critical message, so callers can test for
  // emptiness.
  EXPECT_TRUE(ImageUtil::toPngData(tooWide).isEmpty());
  EXPECT_TRUE(log.messages(QtCriticalMsg).contains(QStringLiteral("QImage::save failed")));
}

}  // namespace
