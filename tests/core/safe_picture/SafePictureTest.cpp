// A picture from outside reaches Qt's decoders only in a form that makes them open no other file:
// whatever its content, its name and its way in (bytes, a file, a reader, the SVG renderer).
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include "SafePictureTestSupport.h"
#include "core/safe_picture/SafePicture.h"
#include "support/Gzip.h"
#include "support/HostilePictures.h"
#include "support/LocalFileTrap.h"

namespace safe_picture_test {

using safe_picture_test_support::pngOf;
using safe_picture_test_support::rendered;

// With its byte order mark.
QByteArray utf16(const QByteArray& utf8) {
  const QString text = QString::fromUtf8(utf8);
  return QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

class SafePictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_trap.isValid());
    ASSERT_TRUE(m_dir.isValid());
  }

  QString written(const QString& name, const QByteArray& bytes) const {
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return QString();
    return path;
  }

  LocalFileTrap m_trap;
  QTemporaryDir m_dir;
};

// Every way a decoder reads the picture: whole, through a reader of its own (the declared size
// first, as the size checks do), and the SVG renderer.
void readEveryWay(const SafePicture& picture, QImage* image) {
  *image = picture.read(SafePicture::Orientation::Applied);
  QImageReader reader;
  picture.setUpReader(&reader);
  (void)reader.size();
  (void)reader.read();
  if (picture.isSvg()) (void)rendered(picture.data(), QSize(40, 40));
}

TEST_F(SafePictureTest, AnSvgNamingLocalFilesIsDrawnWithoutOpeningThemWhateverItsNameAndWayIn) {
  const struct {
    const char* name;
    QByteArray bytes;
  } contents[] = {
      {"svg", m_trap.svg()},
      {"svgz", m_trap.svgz()},
      {"svg in UTF-16", utf16(m_trap.svg())},
  };
  // By name a decoder would take these for other formats, or for none.
  const QStringList names = {QStringLiteral("picture.svg"), QStringLiteral("picture.svgz"),
                             QStringLiteral("picture.png"), QStringLiteral("picture.gif"), QStringLiteral("picture")};
  for (const auto& content : contents) {
    SCOPED_TRACE(content.name);
    ASSERT_FALSE(content.bytes.isEmpty());
    std::vector<SafePicture> pictures;
    pictures.push_back(SafePicture::fromData(content.bytes));
    pictures.push_back(SafePicture::fromData(content.bytes, "png"));
    for (const QString& name : names) pictures.push_back(SafePicture::fromFile(written(name, content.bytes), "png"));
    for (const SafePicture& picture : pictures) {
      ASSERT_TRUE(picture.isSvg());
      EXPECT_EQ(picture.format(), QByteArray("svg"));
      QImage image;
      readEveryWay(picture, &image);
      EXPECT_EQ(m_trap.check(), QStringList());
      // Its own drawing is still there.
      ASSERT_EQ(image.size(), QSize(40, 40));
      EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::red));
    }
  }
}

// The same SVG without the rewrite does open the files: the trap is sound.
TEST_F(SafePictureTest, QtAloneOpensWhatTheTrapSvgNames) {
  (void)rendered(m_trap.svg(), QSize(40, 40));
  EXPECT_EQ(m_trap.check(), QStringList({m_trap.filePath(), m_trap.fifoPath()}));
}

// The content decides, never the name or the caller's guess; a guess counts only where no decoder
// knows the content by itself.
TEST_F(SafePictureTest, TheContentDecidesTheFormat) {
  const QByteArray png = pngOf(QSize(3, 2), Qt::blue);
  const QByteArray junkThenSvg = "junk <svg xmlns='http://www.w3.org/2000/svg'/>";
  const struct {
    const char* name;
    QByteArray bytes;
    QByteArray hint;
    QByteArray format;  // empty: refused
  } cases[] = {
      {"a PNG", png, "", "png"},
      {"a PNG said to be an SVG", png, "svg", "png"},
      {"a GIF said to be a JPEG", hostile_pictures::animatedGif(QSize(4, 4), 2), "jpeg", "gif"},
      {"an SVG said to be a PNG", "<svg xmlns='http://www.w3.org/2000/svg' width='2' height='2'/>", "png", "svg"},
      {"text that Qt's SVG decoder would take", junkThenSvg, "", ""},
      {"gzip'd text that is no SVG", gzipped("hello"), "", ""},
      {"unknown bytes", "\x01\x02\x03\x04 nothing", "", ""},
      {"unknown bytes said to be an SVG", "\x01\x02\x03\x04 nothing", "svg", ""},
      {"unknown bytes said to be a TGA", "\x01\x02\x03\x04 nothing", "tga", "tga"},
      {"nothing", "", "png", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SafePicture::fromData(c.bytes, c.hint).format(), c.format);
    EXPECT_EQ(SafePicture::fromFile(written(QStringLiteral("file.svg"), c.bytes), c.hint).format(), c.format);
  }
  EXPECT_TRUE(SafePicture::fromFile(m_dir.filePath(QStringLiteral("missing.png"))).isNull());
  // Without a hint the name's suffix is one, as for Qt's reader of a file; never an SVG's.
  const QByteArray unknown = "\x01\x02\x03\x04 nothing";
  EXPECT_EQ(SafePicture::fromFile(written(QStringLiteral("picture.TGA"), unknown)).format(), QByteArray("tga"));
  EXPECT_TRUE(SafePicture::fromFile(written(QStringLiteral("picture.svg"), unknown)).isNull());
  EXPECT_TRUE(SafePicture::fromFile(written(QStringLiteral("picture.svgz"), unknown)).isNull());
}

TEST_F(SafePictureTest, APictureOfAnotherFormatIsReadFromItsFileAsItIs) {
  const QByteArray png = pngOf(QSize(3, 2), Qt::blue);
  std::unique_ptr<QIODevice> device;
  {
    const SafePicture picture = SafePicture::fromFile(written(QStringLiteral("photo.svg"), png));
    ASSERT_FALSE(picture.isSvg());
    EXPECT_NE(qobject_cast<QFile*>(picture.device()), nullptr);
    EXPECT_EQ(picture.data(), png);
    EXPECT_EQ(picture.read().pixelColor(1, 1), QColor(Qt::blue));
    // Read again from the start.
    EXPECT_EQ(picture.read().size(), QSize(3, 2));
    device = picture.memoryDevice();
  }
  // By a reader that outlives the picture.
  ASSERT_NE(device, nullptr);
  QImageReader reader(device.get(), "png");
  EXPECT_EQ(reader.read().size(), QSize(3, 2));
  EXPECT_EQ(SafePicture().memoryDevice(), nullptr);
}

// The reader's allocation limit still bounds what a small file that claims a huge canvas takes.
TEST_F(SafePictureTest, TheAllocationLimitHolds) {
  EXPECT_TRUE(SafePicture::fromData(hostile_pictures::pngClaiming(QSize(40000, 40000))).read().isNull());
  EXPECT_EQ(SafePicture::fromData(hostile_pictures::pngClaiming(QSize(40000, 40000))).format(), QByteArray("png"));
}

TEST_F(SafePictureTest, AnSvgBeyondTheLimitIsRefusedPlainOrGzipd) {
  QByteArray large = "<svg xmlns='http://www.w3.org/2000/svg'>";
  large += QByteArray(SafePicture::MaxSvgBytes, ' ');
  large += "</svg>";
  EXPECT_TRUE(SafePicture::fromData(large).isNull());
  EXPECT_TRUE(SafePicture::fromFile(written(QStringLiteral("large.svg"), large)).isNull());
  // Gzip'd it is small; inflated it is not.
  const QByteArray bomb = gzipped(large);
  ASSERT_LT(bomb.size(), SafePicture::MaxSvgBytes / 100);
  EXPECT_TRUE(SafePicture::fromData(bomb).isNull());
  EXPECT_TRUE(SafePicture::fromFile(written(QStringLiteral("bomb.svgz"), bomb)).isNull());
  // At the limit it is taken.
  large.chop(large.size() - SafePicture::MaxSvgBytes + 6);
  large += "</svg>";
  EXPECT_TRUE(SafePicture::fromData(gzipped(large)).isSvg());
}

}  // namespace safe_picture_test
