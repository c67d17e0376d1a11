/*
 * Builds WAV files byte by byte and checks what WavFile makes of them, so that the decoder also
 * meets bytes its own encoder did not write. The helpers nest: le16 and le32 give the numbers,
 * fmtChunk a whole format chunk, and riff puts the file header before the chunks. The encoder
 * serves just the round trip and the file on disk.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtEndian>

#include "platform/audio/WavFile.h"

namespace {

using Type = PlatformAudioFormat::SampleType;

QByteArray le16(quint16 v) {
  QByteArray b(2, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

QByteArray le32(quint32 v) {
  QByteArray b(4, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

// The chunk takes 24 bytes: an 8-byte header and the 16-byte body that its size field states. The
// block size is passed in, not worked out from channels and bits, so a case can make them
// disagree.
QByteArray fmtChunk(quint16 tag, quint16 channels, quint32 rate, quint16 blockAlign, quint16 bits) {
  return QByteArray("fmt ") + le32(16) + le16(tag) + le16(channels) + le32(rate) + le32(rate * blockAlign) +
         le16(blockAlign) + le16(bits);
}

// The size field leaves out the first eight bytes of the file: "WAVE" and one 24-byte format chunk
// give 28.
QByteArray riff(const QByteArray& chunks) { return QByteArray("RIFF") + le32(quint32(4 + chunks.size())) + "WAVE" + chunks; }

TEST(WavFileTest, EncodedSoundsDecodeToTheSameFormatAndSamples) {
  for (const PlatformAudioFormat& format :
       {PlatformAudioFormat(48000, 1, Type::Int16), PlatformAudioFormat(44100, 2, Type::Float32)}) {
    WavSound sound{format, QByteArray()};
    for (int i = 0; i < 100 * format.bytesPerFrame(); ++i) sound.data.append(char(i * 7));
    WavSound decoded;
    QString error;
    ASSERT_TRUE(WavFile::decode(WavFile::encode(sound), &decoded, &error)) << error.toStdString();
    EXPECT_EQ(decoded.format, format);
    EXPECT_EQ(decoded.data, sound.data);
  }
}

TEST(WavFileTest, SkipsOtherChunksWithTheirPaddingAndCutsPartialFrames) {
  // An odd-sized list chunk is padded to an even size; the data ends in half a frame.
  const QByteArray data = le16(1000) + le16(quint16(-1000)) + QByteArray(1, '\x7f');
  // The LIST size says 3 although four bytes follow, so a reader that stepped by 3 would look for
  // the next chunk one byte early.
  const QByteArray bytes =
      riff(fmtChunk(1, 1, 8000, 2, 16) + "LIST" + le32(3) + "abc" + '\0' + "data" + le32(quint32(data.size())) + data);
  WavSound sound;
  QString error;
  ASSERT_TRUE(WavFile::decode(bytes, &sound, &error)) << error.toStdString();
  EXPECT_EQ(sound.format, PlatformAudioFormat(8000, 1, Type::Int16));
  // Five bytes at two per frame hold two whole frames, so four bytes stay and the fifth is
  // dropped.
  EXPECT_EQ(sound.data, data.left(4));
}

TEST(WavFileTest, ADataSizeBeyondTheFileTakesWhatTheFileHolds) {
  const QByteArray data(400, '\x01');
  WavSound sound;
  QString error;
  ASSERT_TRUE(WavFile::decode(riff(fmtChunk(1, 2, 48000, 4, 16) + "data" + le32(0xFFFFFFFF) + data), &sound, &error));
  // The 400 bytes are 100 whole frames of four bytes, so the cut to whole frames takes nothing
  // away here.
  EXPECT_EQ(sound.data.size(), 400);
}

TEST(WavFileTest, RefusesWhatItCannotPlay) {
  // A complete data chunk, so that the cases using it with a format chunk can fail on the format
  // alone.
  const QByteArray data = "data" + le32(4) + QByteArray(4, '\0');
  // "truncated format" keeps the chunk header and 6 of its 16 body bytes, while "short format" is
  // whole but states a body of 8. In "block size wrong", two 16-bit channels need 4 bytes per
  // frame and the chunk says 2.
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"empty", QByteArray()},
      {"not riff", QByteArray("RIFX") + le32(4) + "WAVE"},
      {"not wave", QByteArray("RIFF") + le32(4) + "AVI "},
      {"no format", riff(data)},
      {"no data", riff(fmtChunk(1, 1, 48000, 2, 16))},
      {"truncated format", riff(fmtChunk(1, 1, 48000, 2, 16).left(14))},
      {"short format", riff(QByteArray("fmt ") + le32(8) + QByteArray(8, '\0') + data)},
      {"8-bit", riff(fmtChunk(1, 1, 48000, 1, 8) + data)},
      {"24-bit", riff(fmtChunk(1, 1, 48000, 3, 24) + data)},
      {"16-bit float", riff(fmtChunk(3, 1, 48000, 2, 16) + data)},
      {"no channels", riff(fmtChunk(1, 0, 48000, 0, 16) + data)},
      {"rate 0", riff(fmtChunk(1, 1, 0, 2, 16) + data)},
      {"absurd rate", riff(fmtChunk(1, 1, 0x7FFFFFFF, 2, 16) + data)},
      {"block size wrong", riff(fmtChunk(1, 2, 48000, 2, 16) + data)},
      {"unknown tag", riff(fmtChunk(0x55, 1, 48000, 2, 16) + data)},
  };
  for (const auto& c : cases) {
    // Declared inside the loop, so that a message left by an earlier case cannot pass for this
    // one's.
    WavSound sound;
    QString error;
    EXPECT_FALSE(WavFile::decode(c.bytes, &sound, &error)) << c.name;
    EXPECT_FALSE(error.isEmpty()) << c.name;
  }
}

TEST(WavFileTest, ReadsFilesAndReportsMissingOnes) {
  QTemporaryDir dir;
  const QString path = dir.filePath("tone.wav");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(WavFile::encode({PlatformAudioFormat(16000, 1, Type::Int16), QByteArray(320, '\x02')}));
  file.close();
  WavSound sound;
  QString error;
  ASSERT_TRUE(WavFile::read(path, &sound, &error));
  EXPECT_EQ(sound.data.size(), 320);
  EXPECT_FALSE(WavFile::read(dir.filePath("missing.wav"), &sound, &error));
  EXPECT_TRUE(error.contains("missing.wav"));
}

}  // namespace
