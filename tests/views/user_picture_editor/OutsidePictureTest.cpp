/*
 * Checks what OutsidePicture makes of files and mime data that come from outside the program: a
 * picture, a refusal with a text, or neither. The helpers build PNG files byte by byte, with
 * matching checksums, so that a file can declare any size while holding no pixels. The tests write
 * such files to a temporary directory, load them by path or through mime data, and compare the
 * error, the size and, for SVG, a pixel.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtEndian>

#include "EditorTestSupport.h"
#include "LocalFileTrap.h"
#include "OtherProgramsMimeData.h"
#include "QtPrinters.h"
#include "views/user_picture_editor/impl/OutsidePicture.h"
#include "views/user_picture_editor/impl/Texts.h"

namespace user_picture_editor_test {

namespace {

// Computes the CRC-32 that PNG chunks carry, bit by bit. The term 0u - (crc & 1u) is a mask: all
// ones if the low bit is set, so that the polynomial is mixed in, otherwise zero.
quint32 pngCrc(const QByteArray& bytes) {
  quint32 crc = 0xffffffffu;
  for (char byte : bytes) {
    crc ^= quint8(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xffffffffu;
}

// The length counts the data alone, but the checksum covers type and data, so the empty IEND has
// length 0 and still a checksum over its four letters. PNG stores both numbers big-endian.
QByteArray pngChunk(const QByteArray& type, const QByteArray& data) {
  QByteArray chunk;
  quint32 length = qToBigEndian(quint32(data.size()));
  chunk.append(reinterpret_cast<const char*>(&length), 4);
  chunk.append(type + data);
  quint32 crc = qToBigEndian(pngCrc(type + data));
  chunk.append(reinterpret_cast<const char*>(&crc), 4);
  return chunk;
}

}  // namespace

// Two sides of 4 bytes and 5 fixed bytes make the 13 that IHDR must have. For 20000 x 20000 the
// file is 65 bytes long, while its RGBA pixels would take 1.6 GB.
QByteArray hugePngHeader(quint32 width, quint32 height) {
  QByteArray header;
  quint32 w = qToBigEndian(width);
  quint32 h = qToBigEndian(height);
  header.append(reinterpret_cast<const char*>(&w), 4);
  header.append(reinterpret_cast<const char*>(&h), 4);
  header.append(QByteArray::fromHex("0806000000"));  // 8 bits, RGBA, deflate, no filter, no interlace
  return QByteArray::fromHex("89504e470d0a1a0a") + pngChunk("IHDR", header) +
         pngChunk("IDAT", QByteArray::fromHex("789c030000000001")) + pngChunk("IEND", QByteArray());
}

QByteArray truncatedJpeg() {
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  makeTestPicture(QSize(200, 150)).save(&buffer, "JPEG", 90);
  // Multiplying first matters: in integers 6 / 10 alone would be 0 and leave no file at all.
  return jpeg.left(jpeg.size() * 6 / 10);
}

// The file is closed on return, so the caller can read all its bytes through the path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
  return path;
}

TEST(PictureEditorOutsidePictureTest, RefusedFilesNameTheReason) {
  QTemporaryDir dir;
  QFile big(dir.filePath(QStringLiteral("big.png")));
  big.open(QIODevice::WriteOnly);
  // The header declares a mere 100 x 100, so the length of the file is the reason for the refusal.
  big.write(hugePngHeader(100, 100));
  // Sparse: more than 50 MiB long, nothing written past the header.
  big.resize(user_picture_editor_impl::OutsidePicture::MaxFileSize + 1);
  big.close();
  struct Case {
    QString path;
    QString error;
  };
  // At 8193 x 10 the picture has only 81,930 pixels, so its width alone gets it refused. A missing
  // file gives the same error as a file that is no image.
  const QList<Case> cases = {
      {writeFile(dir, QStringLiteral("huge.png"), hugePngHeader(20000, 20000)),
       user_picture_editor_impl::Texts::pictureTooLarge()},
      {writeFile(dir, QStringLiteral("wide.png"), hugePngHeader(8193, 10)),
       user_picture_editor_impl::Texts::pictureTooLarge()},
      {writeFile(dir, QStringLiteral("cut.jpg"), truncatedJpeg()), user_picture_editor_impl::Texts::fileIncomplete()},
      {writeFile(dir, QStringLiteral("text.png"), "This is only text.\n"),
       user_picture_editor_impl::Texts::notAnImage()},
      {big.fileName(), user_picture_editor_impl::Texts::fileTooLarge()},
      {dir.filePath(QStringLiteral("missing.png")), user_picture_editor_impl::Texts::notAnImage()},
  };
  for (const Case& c : cases) {
    const auto picture = user_picture_editor_impl::OutsidePicture::fromFile(c.path);
    EXPECT_EQ(picture.error, c.error) << c.path.toStdString();
    EXPECT_TRUE(picture.image.isNull());
  }
}

TEST(PictureEditorOutsidePictureTest, GoodFilesAndMimeDataAreTaken) {
  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("good.png"));
  makeTestPicture(QSize(64, 48)).save(png);
  const QString jpeg = dir.filePath(QStringLiteral("good.jpg"));
  makeTestPicture(QSize(64, 48)).save(jpeg);
  for (const QString& path : {png, jpeg}) {
    const auto picture = user_picture_editor_impl::OutsidePicture::fromFile(path);
    EXPECT_TRUE(picture.isAccepted()) << picture.error.toStdString();
    EXPECT_EQ(picture.image.size(), QSize(64, 48));
  }

  QMimeData files;
  // The second file would be refused as too large, so a 64 x 48 result shows that the first one
  // was taken.
  files.setUrls({QUrl::fromLocalFile(png), QUrl::fromLocalFile(writeFile(dir, QStringLiteral("h.png"),
                                                                           hugePngHeader(20000, 20000)))});
  EXPECT_EQ(user_picture_editor_impl::OutsidePicture::fromMimeData(&files).image.size(), QSize(64, 48));

  QMimeData hugeImage;
  hugeImage.setImageData(QImage(9000, 2, QImage::Format_RGB32));
  EXPECT_EQ(user_picture_editor_impl::OutsidePicture::fromMimeData(&hugeImage).error,
            user_picture_editor_impl::Texts::pictureTooLarge());

  // Mime data without a picture is not an error, so callers must test the image for null even when
  // isAccepted() is true.
  QMimeData text;
  text.setText(QStringLiteral("hello"));
  const auto none = user_picture_editor_impl::OutsidePicture::fromMimeData(&text);
  EXPECT_TRUE(none.isAccepted());
  EXPECT_TRUE(none.image.isNull());
}

// A picture the user picks, drops or pastes may be an SVG someone sent: it is taken without the
// files it names, also when another program offers its text.
TEST(PictureEditorOutsidePictureTest, AnSvgNamingLocalFilesIsTakenWithoutOpeningThem) {
  LocalFileTrap trap;
  ASSERT_TRUE(trap.isValid());
  QTemporaryDir dir;
  const QString svg = writeFile(dir, QStringLiteral("drawing.svg"), trap.svg());
  QMimeData dropped;
  dropped.setUrls({QUrl::fromLocalFile(writeFile(dir, QStringLiteral("photo.png"), trap.svgz()))});
  const test_support::OtherProgramsMimeData offered(QStringLiteral("image/svg+xml"), trap.svg());
  for (const auto& picture : {user_picture_editor_impl::OutsidePicture::fromFile(svg),
                              user_picture_editor_impl::OutsidePicture::fromMimeData(&dropped),
                              user_picture_editor_impl::OutsidePicture::fromMimeData(&offered)}) {
    EXPECT_TRUE(picture.isAccepted()) << picture.error.toStdString();
    // This has to stop the test, because the next line reads a pixel that a smaller image lacks.
    ASSERT_EQ(picture.image.size(), QSize(40, 40));
    EXPECT_EQ(picture.image.pixelColor(20, 20), QColor(Qt::red));
  }
  EXPECT_EQ(trap.check(), QStringList());
}

}  // namespace user_picture_editor_test
