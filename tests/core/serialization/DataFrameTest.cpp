#include <gtest/gtest.h>

#include "core/serialization/DataFrame.h"
#include "support/LogCapture.h"
#include "support/HexBytes.h"

namespace {

constexpr int kLimit = DataFrame::DefaultMaxDataLength;

QByteArray frameBytes(const QByteArray& data) { return DataFrame(data).toByteArray(); }

// A header with any length and checksum, followed by the given data.
QByteArray rawFrame(qint32 length, qint32 checksum, const QByteArray& data = QByteArray()) {
  QByteArray bytes = DataFrameSignature;
  bytes.append(reinterpret_cast<const char*>(&length), 4);
  bytes.append(reinterpret_cast<const char*>(&checksum), 4);
  return bytes + data;
}

TEST(DataFrame, Checksum) {
  EXPECT_EQ(DataFrame::checksum(QByteArray()), 0);
  EXPECT_EQ(DataFrame::checksum("abc"), 96354);
  EXPECT_EQ(DataFrame::checksum(hex("FF")), -1);
  EXPECT_EQ(DataFrame::checksum(hex("80 00")), -3968);
}

// The checksum folds eight bytes at a time; it must equal the byte-by-byte definition for every
// length and every tail.
TEST(DataFrame, ChecksumEqualsTheByteByByteDefinition) {
  QByteArray data;
  for (int size = 0; size <= 70; ++size) {
    qint32 h = 0;
    for (char byte : data) h = qint32(quint32(h) * 31u + quint32(qint32(static_cast<signed char>(byte))));
    EXPECT_EQ(DataFrame::checksum(data), h) << size;
    data.append(char(size * 37 + 128));
  }
}

TEST(DataFrame, WireFormIsHeaderThenData) {
  EXPECT_EQ(frameBytes("abc").toHex(' '), hex("58 50 44 45 56 44 46 3A 03 00 00 00 62 78 01 00 61 62 63").toHex(' '));
  EXPECT_EQ(frameBytes(QByteArray()), DataFrameSignature + QByteArray(8, '\0'));
  EXPECT_EQ(DataFrameSignature, QByteArray("XPDEVDF:"));
}

TEST(DataFrame, DebugText) {
  EXPECT_EQ(DataFrame().toString(), "DataFrame[Null]");
  EXPECT_EQ(DataFrame("abc").toString(), "DataFrame[m_data.length()=3, checksum(m_data)=17862]");
  EXPECT_EQ(DataFrame(hex("80 00")).toString(), "DataFrame[m_data.length()=2, checksum(m_data)=-f80]");
  EXPECT_TRUE(DataFrame().isNull());
  EXPECT_FALSE(DataFrame(QByteArray()).isNull());
}

TEST(DataFrame, RoundTripsOfDifferentSizes) {
  for (int size : {0, 1, 7, 8, 9, 255, 65536}) {
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i) data[i] = char(i * 7 + 3);
    QByteArray buffer = frameBytes(data);
    const DataFrame frame = DataFrame::readFrom(&buffer, kLimit);
    EXPECT_FALSE(frame.isNull()) << size;
    EXPECT_EQ(frame.data(), data) << size;
    EXPECT_TRUE(buffer.isEmpty()) << size;
  }
}

TEST(DataFrame, ReadsFramesOneAfterTheOther) {
  QByteArray buffer = frameBytes("first") + frameBytes("second");
  EXPECT_EQ(DataFrame::readFrom(&buffer, kLimit).data(), QByteArray("first"));
  EXPECT_EQ(DataFrame::readFrom(&buffer, kLimit).data(), QByteArray("second"));
  EXPECT_TRUE(DataFrame::readFrom(&buffer, kLimit).isNull());
  EXPECT_TRUE(buffer.isEmpty());
}

TEST(DataFrame, IncompleteFrameWaitsForTheRest) {
  const QByteArray whole = frameBytes("payload");
  for (int cut : {4, 15, 16, int(whole.size()) - 1}) {
    QByteArray buffer = whole.left(cut);
    LogCapture log;
    EXPECT_TRUE(DataFrame::readFrom(&buffer, kLimit).isNull()) << cut;
    EXPECT_EQ(buffer, whole.left(cut)) << cut;
    EXPECT_EQ(log.count(), 0) << cut;
    buffer += whole.mid(cut);
    EXPECT_EQ(DataFrame::readFrom(&buffer, kLimit).data(), QByteArray("payload")) << cut;
  }
}

TEST(DataFrame, BytesBeforeTheSignatureAreDropped) {
  QByteArray buffer = QByteArray("zzz") + frameBytes("x");
  LogCapture log;
  EXPECT_EQ(DataFrame::readFrom(&buffer, kLimit).data(), QByteArray("x"));
  EXPECT_TRUE(buffer.isEmpty());
  ASSERT_EQ(log.count(), 1);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Data frame signature \"XPDEVDF:\" found at index 3 while expected at "
                                          "zero index. All previous data will be ignored."))
      << log.messages().join('\n').toStdString();
}

// Without a signature in sight only the tail that could still begin one is kept, so a peer that
// sends no frames cannot grow the receive buffer without bound.
TEST(DataFrame, BytesWithoutSignatureAreNotKeptForever) {
  struct Case {
    const char* name;
    QByteArray buffer;
    QByteArray kept;
  };
  const QList<Case> cases = {
      {"garbage", QByteArray(100000, 'g'), QByteArray()},
      {"garbage then signature start", QByteArray(1000, 'g') + "XPDE", "XPDE"},
      {"signature start only", "XPDE", "XPDE"},
      {"seven signature bytes", "XPDEVDF", "XPDEVDF"},
      {"almost a start", QByteArray("abcXPDEx"), QByteArray()},
      {"one X", "ggX", "X"},
  };
  for (const Case& c : cases) {
    QByteArray buffer = c.buffer;
    LogCapture log;
    EXPECT_TRUE(DataFrame::readFrom(&buffer, kLimit).isNull()) << c.name;
    EXPECT_EQ(buffer, c.kept) << c.name;
    EXPECT_EQ(log.count(), c.buffer.size() == c.kept.size() ? 0 : 1) << c.name;
  }

  // A signature split across two arrivals is still found.
  LogCapture log;
  QByteArray buffer = QByteArray(50, 'g') + frameBytes("split").left(5);
  EXPECT_TRUE(DataFrame::readFrom(&buffer, kLimit).isNull());
  EXPECT_EQ(buffer, QByteArray("XPDEV"));
  buffer += frameBytes("split").mid(5);
  EXPECT_EQ(DataFrame::readFrom(&buffer, kLimit).data(), QByteArray("split"));
}

TEST(DataFrame, ImpossibleLengthsAreSkipped) {
  struct Case {
    const char* name;
    qint32 length;
    int limit;
  };
  for (const Case& c : {Case{"negative", -1, kLimit}, Case{"above the limit", kLimit + 1, kLimit},
                        Case{"most negative", std::numeric_limits<qint32>::min(), kLimit},
                        Case{"above a small limit", 11, 10}}) {
    QByteArray buffer = rawFrame(c.length, 0) + frameBytes("next");
    LogCapture log;
    EXPECT_EQ(DataFrame::readFrom(&buffer, c.limit).data(), QByteArray("next")) << c.name;
    EXPECT_TRUE(buffer.isEmpty()) << c.name;
    EXPECT_TRUE(log.contains(QtCriticalMsg, QString("Invalid dataLength: %1").arg(c.length))) << c.name;
  }
}

// A header over the limit is told to the reader with what came of its data, enough to name the
// envelope's type; a negative length is garbage, not a frame too large, and is not told.
TEST(DataFrame, HeadersOverTheLimitAreToldWithTheStartOfTheirData) {
  struct Case {
    const char* name;
    qint32 length;
    QByteArray dataThatCame;
    QList<qint32> toldLengths;
    QByteArray toldStart;
  };
  const QByteArray envelopeStart = hex("00 7F 5D 00 00 00 01 01");
  for (const Case& c : {Case{"with the start of its data", kLimit + 1, envelopeStart, {kLimit + 1}, envelopeStart.left(4)},
                        Case{"with one byte of it", kLimit + 7, hex("5D"), {kLimit + 7}, hex("5D")},
                        Case{"with none of it", std::numeric_limits<qint32>::max(), QByteArray(),
                             {std::numeric_limits<qint32>::max()}, QByteArray()},
                        Case{"at the limit", kLimit, QByteArray(), {}, QByteArray()},
                        Case{"negative", -5, envelopeStart, {}, QByteArray()}}) {
    QByteArray buffer = rawFrame(c.length, 0, c.dataThatCame);
    QList<DataFrame::Oversized> oversized;
    LogCapture log;
    EXPECT_TRUE(DataFrame::readFrom(&buffer, kLimit, &oversized).isNull()) << c.name;
    QList<qint32> lengths;
    for (const DataFrame::Oversized& frame : oversized) lengths.append(frame.dataLength);
    EXPECT_EQ(lengths, c.toldLengths) << c.name;
    if (!oversized.isEmpty()) {
      EXPECT_EQ(oversized.first().dataStart, c.toldStart) << c.name;
    }
  }

  // Two in a row before a good frame, each told once; the good frame is read by the same call.
  QByteArray buffer = rawFrame(kLimit + 1, 0, hex("5D 00")) + rawFrame(kLimit + 2, 0) + frameBytes("next");
  QList<DataFrame::Oversized> oversized;
  LogCapture log;
  EXPECT_EQ(DataFrame::readFrom(&buffer, kLimit, &oversized).data(), QByteArray("next"));
  ASSERT_EQ(oversized.size(), 2);
  EXPECT_EQ(oversized.at(0).dataLength, kLimit + 1);
  EXPECT_EQ(oversized.at(0).dataStart, hex("5D 00") + DataFrameSignature.left(2));
  EXPECT_EQ(oversized.at(1).dataLength, kLimit + 2);
}

// A header that claims the whole limit takes nothing from the buffer until all its data is there.
TEST(DataFrame, LengthAtTheLimitIsAcceptedAndWaitsForItsData) {
  QByteArray data(kLimit, 'd');
  QByteArray buffer = rawFrame(kLimit, DataFrame::checksum(data), data.left(100));
  EXPECT_TRUE(DataFrame::readFrom(&buffer, kLimit).isNull());
  EXPECT_EQ(buffer.size(), 16 + 100);
  buffer += data.mid(100);
  const DataFrame frame = DataFrame::readFrom(&buffer, kLimit);
  EXPECT_EQ(frame.data().size(), kLimit);
  EXPECT_TRUE(buffer.isEmpty());
}

// The limit the caller gave holds after a bad header too.
TEST(DataFrame, LimitStaysAfterABadHeader) {
  QByteArray buffer = rawFrame(-1, 0) + frameBytes(QByteArray(11, 'a')) + frameBytes("ok");
  LogCapture log;
  EXPECT_EQ(DataFrame::readFrom(&buffer, 10).data(), QByteArray("ok"));
  EXPECT_EQ(log.messages(QtCriticalMsg).filter("Invalid dataLength:").size(), 2);
}

TEST(DataFrame, WrongChecksumDropsTheFrameAndReadsTheNextAtOnce) {
  QByteArray damaged = frameBytes("damaged");
  damaged[12] = char(damaged[12] + 1);
  QByteArray buffer = damaged + frameBytes("good");
  LogCapture log;
  const DataFrame frame = DataFrame::readFrom(&buffer, kLimit);
  EXPECT_EQ(frame.data(), QByteArray("good"));
  EXPECT_TRUE(buffer.isEmpty());
  const int actual = DataFrame::checksum("damaged");
  EXPECT_TRUE(log.contains(QtCriticalMsg, QString("Wrong checksum: %1 , while %2 expected").arg(actual).arg(actual + 1)))
      << log.messages().join('\n').toStdString();

  // Alone in the buffer, it is dropped and nothing is returned.
  buffer = damaged;
  EXPECT_TRUE(DataFrame::readFrom(&buffer, kLimit).isNull());
  EXPECT_TRUE(buffer.isEmpty());
}

// The frames that come out do not depend on how the stream was cut into arrivals.
TEST(DataFrame, ChunkingDoesNotChangeTheFrames) {
  QByteArray damaged = frameBytes("bad");
  damaged[13] = 'x';
  const QByteArray stream = QByteArray("junk") + frameBytes("a") + rawFrame(-5, 0) + damaged + frameBytes("") +
                            QByteArray("XPDEVDFXPDE") + frameBytes(QByteArray(300, 'z')) + frameBytes("end");
  const QList<QByteArray> expected = {"a", "", QByteArray(300, 'z'), "end"};
  LogCapture log;
  for (int chunk : {1, 2, 3, 7, 8, 15, 16, 17, 64, int(stream.size())}) {
    QByteArray buffer;
    QList<QByteArray> frames;
    for (int pos = 0; pos < stream.size(); pos += chunk) {
      buffer += stream.mid(pos, chunk);
      for (DataFrame f = DataFrame::readFrom(&buffer, kLimit); !f.isNull(); f = DataFrame::readFrom(&buffer, kLimit)) {
        frames.append(f.data());
      }
    }
    EXPECT_EQ(frames, expected) << chunk;
    EXPECT_TRUE(buffer.isEmpty()) << chunk;
  }
}

}  // namespace
