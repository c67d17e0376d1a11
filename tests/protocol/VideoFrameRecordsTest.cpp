// The byte forms of camera video frames that the camera video messages carry, checked against
// bytes worked out by hand, and the readers' answers to records that are short, mistyped or too
// long.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

#include "core/serialization/ArgList.h"
#include "model_types/QueldaVideoFrame.h"
#include "model_types/SvcVideoFrame.h"
#include "protocol/impl/SvcVideoFrameSerializer.h"
#include "protocol/impl/VideoFrameSerializer.h"
#include "support/LogCapture.h"

using protocol_impl::SvcVideoFrameSerializer;
using protocol_impl::VideoFrameSerializer;

namespace {

// A VP9 key frame with the data bytes 61 62 63, stream index 0, duration 1, both time stamps 0,
// time base 1/30 and no auxiliary data.
QueldaVideoFrame exampleVideoFrame() {
  return QueldaVideoFrame(VideoCodingFormat::VP9, QByteArray("abc"), 0, true, 1, 0, 0, QSize(1, 30), QByteArray());
}

// Each argument is a one-byte type tag followed by its value, low byte first: 1e 01000000 1e000000
// is the Size tag, width 1 and height 0x1e = 30. Other tests cut and patch these bytes by
// position, so the order here matters to them as well.
QByteArray exampleVideoFrameBytes() {
  return QByteArray::fromHex(
      "0203"                // Int8 3 (VP9)
      "1803000000616263"    // ByteArray of 3 bytes
      "0600000000"          // Int32 0
      "0101"                // Bool true
      "080100000000000000"  // Int64 1
      "080000000000000000"  // Int64 0
      "080000000000000000"  // Int64 0
      "1e010000001e000000"  // Size 1 x 30
      "1800000000");        // empty ByteArray
}

// Sequence number 7, key frame, one layer of 320 x 180 at 250 with the data 61 62 63, picture size
// 1280 x 720.
SvcVideoFrame exampleSvcFrame() {
  return SvcVideoFrame(7, true, {SvcVideoFrameLayer(QSize(320, 180), 250, QByteArray("abc"))}, QSize(1280, 720));
}

// The layer count stands before the layers, and each layer is a Size, an Int32 and a ByteArray;
// the picture size comes last. Low byte first, 40010000 is 0x140 = 320 and 00050000 is 0x500 =
// 1280.
QByteArray exampleSvcFrameBytes() {
  return QByteArray::fromHex(
      "0607000000"            // Int32 7
      "0101"                  // Bool true
      "0601000000"            // Int32 1 layer
      "1e40010000b4000000"    // Size 320 x 180
      "06fa000000"            // Int32 250
      "1803000000616263"      // ByteArray of 3 bytes
      "1e00050000d0020000");  // Size 1280 x 720
}

// Compares getter by getter, so a mismatch is reported for the field it concerns. Two null frames
// must agree in their other fields too.
void expectSameFrame(const QueldaVideoFrame& actual, const QueldaVideoFrame& expected) {
  EXPECT_EQ(actual.isNull(), expected.isNull());
  EXPECT_EQ(actual.videoCodingFormat(), expected.videoCodingFormat());
  EXPECT_EQ(actual.encodedData(), expected.encodedData());
  EXPECT_EQ(actual.streamIndex(), expected.streamIndex());
  EXPECT_EQ(actual.isKeyFrame(), expected.isKeyFrame());
  EXPECT_EQ(actual.duration(), expected.duration());
  EXPECT_EQ(actual.presentationTimestamp(), expected.presentationTimestamp());
  EXPECT_EQ(actual.decompressionTimestamp(), expected.decompressionTimestamp());
  EXPECT_EQ(actual.timestampsTimeBase(), expected.timestampsTimeBase());
  EXPECT_EQ(actual.auxiliaryData(), expected.auxiliaryData());
}

void expectSameFrame(const SvcVideoFrame& actual, const SvcVideoFrame& expected) {
  EXPECT_EQ(actual.isNull(), expected.isNull());
  EXPECT_EQ(actual.sequenceNumber(), expected.sequenceNumber());
  EXPECT_EQ(actual.isKeyFrame(), expected.isKeyFrame());
  EXPECT_EQ(actual.originalSize(), expected.originalSize());
  // Stops before the loop indexes past the shorter list. The ASSERT leaves this helper only; the
  // calling test goes on.
  ASSERT_EQ(actual.layers().size(), expected.layers().size());
  for (qsizetype i = 0; i < actual.layers().size(); ++i) {
    EXPECT_EQ(actual.layers().at(i).resolution(), expected.layers().at(i).resolution());
    EXPECT_EQ(actual.layers().at(i).bitrate(), expected.layers().at(i).bitrate());
    EXPECT_EQ(actual.layers().at(i).data(), expected.layers().at(i).data());
  }
}

// Uses EXPECT because an ASSERT cannot return from a function with a result; on bad bytes the test
// is marked failed and still gets a list back.
ArgList argsFromBytes(const QByteArray& bytes) {
  ArgList args;
  EXPECT_TRUE(ArgList::fromByteArray(bytes, &args));
  return args;
}

// A frame that differs from every frame the tests read, to see that a failed read leaves it alone.
QueldaVideoFrame untouchedVideoFrame() {
  return QueldaVideoFrame(VideoCodingFormat::AV1, QByteArray("keep"), 9, false, 9, 9, 9, QSize(9, 9), QByteArray("me"));
}

SvcVideoFrame untouchedSvcFrame() { return SvcVideoFrame(99, false, {}, QSize(9, 9)); }

}  // namespace

TEST(VideoFrameRecordsTest, NullFramesAreEmptyBytesAndBack) {
  EXPECT_TRUE(VideoFrameSerializer::toByteArray(QueldaVideoFrame()).isEmpty());
  EXPECT_TRUE(SvcVideoFrameSerializer::toByteArray(SvcVideoFrame()).isEmpty());
  // Starting from a filled frame shows that reading empty bytes succeeds and resets the output to
  // a null frame, rather than leaving it as it was.
  QueldaVideoFrame frame = untouchedVideoFrame();
  EXPECT_TRUE(VideoFrameSerializer::fromByteArray(QByteArray(), &frame));
  expectSameFrame(frame, QueldaVideoFrame());
  SvcVideoFrame svc = untouchedSvcFrame();
  EXPECT_TRUE(SvcVideoFrameSerializer::fromByteArray(QByteArray(), &svc));
  expectSameFrame(svc, SvcVideoFrame());
}

TEST(VideoFrameRecordsTest, ExampleRecordsByteForByte) {
  const QByteArray videoBytes = VideoFrameSerializer::toByteArray(exampleVideoFrame());
  // 2 for the Int8, 8 for the data, 5 for the Int32, 2 for the Bool, 4 * 9 for three Int64 and the
  // Size, and 5 for the empty ByteArray make 58.
  EXPECT_EQ(videoBytes.size(), 58);
  EXPECT_EQ(videoBytes.toHex(), exampleVideoFrameBytes().toHex());
  QueldaVideoFrame frame;
  // Reads the handwritten bytes, not the writer's output, so a mistake shared by writer and reader
  // cannot cancel itself out.
  ASSERT_TRUE(VideoFrameSerializer::fromByteArray(exampleVideoFrameBytes(), &frame));
  expectSameFrame(frame, exampleVideoFrame());

  const QByteArray svcBytes = SvcVideoFrameSerializer::toByteArray(exampleSvcFrame());
  // 5 + 2 + 5 for number, flag and count, 9 + 5 + 8 for the layer, and 9 for the picture size make
  // 43.
  EXPECT_EQ(svcBytes.size(), 43);
  EXPECT_EQ(svcBytes.toHex(), exampleSvcFrameBytes().toHex());
  SvcVideoFrame svc;
  ASSERT_TRUE(SvcVideoFrameSerializer::fromByteArray(exampleSvcFrameBytes(), &svc));
  expectSameFrame(svc, exampleSvcFrame());
}

TEST(VideoFrameRecordsTest, RecordSizesFollowTheirData) {
  // 55 bytes plus the data of both byte arrays; 21 bytes plus 19 and the data per layer.
  for (const int n : {0, 1, 1000}) {
    const QueldaVideoFrame frame(VideoCodingFormat::H264, QByteArray(n, 'd'), 1, false, 2, 3, 4, QSize(1, 1000),
                                 QByteArray(n / 2, 'x'));
    // 55 is the 58 bytes of the example record less its 3 data bytes. With n = 1000 the record
    // takes 55 + 1000 + 500 = 1555 bytes; with n = 1 the auxiliary data is empty, as 1 / 2 is 0.
    EXPECT_EQ(VideoFrameSerializer::toByteArray(frame).size(), 55 + n + n / 2);
    QList<SvcVideoFrameLayer> layers;
    for (int i = 0; i < 3; ++i) layers.append(SvcVideoFrameLayer(QSize(16 << i, 9 << i), 100 * i, QByteArray(n, 'l')));
    // The fixed 21 bytes are 5 + 2 + 5 + 9, and each layer adds 9 + 5 + 5 = 19 before its data.
    // Three layers with n = 1000 give 21 + 3 * 1019 = 3078.
    EXPECT_EQ(SvcVideoFrameSerializer::toByteArray(SvcVideoFrame(1, false, layers, QSize(64, 36))).size(),
              21 + 3 * (19 + n));
  }
}

TEST(VideoFrameRecordsTest, CodingFormatsOutsideTheTableReadAsUndefined) {
  // Number 0 and the unknown numbers all read as Undefined; the logged column tells them apart,
  // since 0 is a regular value and must stay silent.
  const struct {
    int number;
    VideoCodingFormat expected;
    bool logged;
  } cases[] = {
      {0, VideoCodingFormat::Undefined, false},  {1, VideoCodingFormat::H264, false},
      {4, VideoCodingFormat::AV1, false},        {5, VideoCodingFormat::Undefined, true},
      {127, VideoCodingFormat::Undefined, true}, {-1, VideoCodingFormat::Undefined, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    QByteArray bytes = exampleVideoFrameBytes();
    // Byte 0 is the Int8 tag and byte 1 its value. The number is signed: -1 is stored as ff and
    // has to appear as -1 in the log line.
    bytes[1] = char(c.number);
    LogCapture log;
    QueldaVideoFrame frame;
    ASSERT_TRUE(VideoFrameSerializer::fromByteArray(bytes, &frame));
    // An unknown format does not fail the read; the frame keeps its data and loses just the
    // format.
    EXPECT_FALSE(frame.isNull());
    EXPECT_EQ(frame.videoCodingFormat(), c.expected);
    EXPECT_EQ(frame.encodedData(), QByteArray("abc"));
    EXPECT_EQ(log.contains(QtCriticalMsg, QStringLiteral("Unexpected intValue: %1").arg(c.number)), c.logged);
  }
}

TEST(VideoFrameRecordsTest, DamagedVideoFrameRecordsLeaveTheOutputAlone) {
  const ArgList full = argsFromBytes(exampleVideoFrameBytes());
  QList<QByteArray> damaged;
  // Starts at 1 because a list without arguments is empty bytes, which read successfully as a null
  // frame. The full record has 9 arguments, so this yields prefixes of 1 to 8.
  for (long long size = 1; size < full.size(); ++size) {
    ArgList truncated = full;
    while (truncated.size() > size) truncated.removeLast();
    damaged.append(truncated.data());
  }
  ArgList int32Format;
  int32Format.appendInt32(3);
  // Replaces the two bytes of the Int8 format with an Int32 of the same value, leaving the rest
  // intact: the reader must go by the type, not just the number.
  damaged.append(int32Format.data() + exampleVideoFrameBytes().mid(2));
  // A ByteArray tag whose length runs past the end: no argument list at all.
  damaged.append(
      QByteArray::fromHex("0203"
                          "18ff000000616263"));
  // The record ends in an empty ByteArray, so dropping one byte cuts into its four-byte length.
  damaged.append(exampleVideoFrameBytes().chopped(1));
  for (const QByteArray& bytes : damaged) {
    SCOPED_TRACE(bytes.toHex().toStdString());
    // A fresh capture for each record, so the count below covers this read alone.
    LogCapture log;
    QueldaVideoFrame frame = untouchedVideoFrame();
    EXPECT_FALSE(VideoFrameSerializer::fromByteArray(bytes, &frame));
    expectSameFrame(frame, untouchedVideoFrame());
    // The message that carries the record logs its own list.
    EXPECT_EQ(log.count(), 0);
  }
}

TEST(VideoFrameRecordsTest, ArgumentsAfterARecordAreIgnored) {
  ArgList extra;
  extra.appendInt32(5);
  extra.appendByteArray("more");
  QueldaVideoFrame frame;
  // Argument lists have no header or total count, so joining the bytes of two lists gives one
  // longer, valid list.
  ASSERT_TRUE(VideoFrameSerializer::fromByteArray(exampleVideoFrameBytes() + extra.data(), &frame));
  expectSameFrame(frame, exampleVideoFrame());
  SvcVideoFrame svc;
  ASSERT_TRUE(SvcVideoFrameSerializer::fromByteArray(exampleSvcFrameBytes() + extra.data(), &svc));
  expectSameFrame(svc, exampleSvcFrame());
}

TEST(VideoFrameRecordsTest, SvcLayerCountDecidesHowManyLayersAreRead) {
  // Writes the announced count separately from the layers really appended, so the two can
  // disagree.
  const auto recordWithCount = [](int count, int layersPresent) {
    ArgList args;
    args.appendInt32(3);
    args.appendBool(false);
    args.appendInt32(count);
    for (int i = 0; i < layersPresent; ++i) {
      // Layer i doubles the size with each step and holds i + 1 data bytes: layer 1 is 320 x 180
      // with "ll", which tells it apart from layer 0.
      args.appendSize(QSize(160 << i, 90 << i));
      args.appendInt32(100 + i);
      args.appendByteArray(QByteArray(i + 1, 'l'));
    }
    args.appendSize(QSize(640, 360));
    return args.data();
  };
  // A count of 0 or less means no layers; the picture size follows at once.
  for (const int count : {0, -3}) {
    SCOPED_TRACE(count);
    SvcVideoFrame svc;
    ASSERT_TRUE(SvcVideoFrameSerializer::fromByteArray(recordWithCount(count, 0), &svc));
    EXPECT_FALSE(svc.isNull());
    EXPECT_TRUE(svc.layers().isEmpty());
    EXPECT_EQ(svc.originalSize(), QSize(640, 360));
  }
  SvcVideoFrame two;
  ASSERT_TRUE(SvcVideoFrameSerializer::fromByteArray(recordWithCount(2, 2), &two));
  ASSERT_EQ(two.layers().size(), 2);
  // Looking at the second layer shows that the reader moves on by a whole layer each time and does
  // not repeat the first.
  EXPECT_EQ(two.layers().at(1).resolution(), QSize(320, 180));
  EXPECT_EQ(two.layers().at(1).data(), QByteArray("ll"));
  // More layers announced than present: the reader runs out of arguments, however large the count.
  for (const int count : {2, 0x7fffffff}) {
    SCOPED_TRACE(count);
    // With a count of 2, the picture size can pass for the second layer's resolution, since both
    // are Size arguments; the Int32 after it is what runs out. With 0x7fffffff, reserving room for
    // the announced count up front would ask for over two billion layers.
    SvcVideoFrame svc = untouchedSvcFrame();
    EXPECT_FALSE(SvcVideoFrameSerializer::fromByteArray(recordWithCount(count, 1), &svc));
    expectSameFrame(svc, untouchedSvcFrame());
  }
}

TEST(VideoFrameRecordsTest, DamagedSvcFrameRecordsLeaveTheOutputAlone) {
  const ArgList full = argsFromBytes(exampleSvcFrameBytes());
  QList<QByteArray> damaged;
  // The record has 7 arguments, so the prefixes hold 1 to 6. The one with 3 ends right after a
  // count of 1, with no layer behind it.
  for (long long size = 1; size < full.size(); ++size) {
    ArgList truncated = full;
    while (truncated.size() > size) truncated.removeLast();
    damaged.append(truncated.data());
  }
  damaged.append(
      QByteArray::fromHex("0607000000"
                          "0101"
                          "06010000001e"));                       // ends inside a Size
  damaged.append(QByteArray::fromHex("0807000000000000000101"));  // Int64 sequence number
  // As with the video frames, a refusal must keep the output as it was and log nothing.
  for (const QByteArray& bytes : damaged) {
    SCOPED_TRACE(bytes.toHex().toStdString());
    LogCapture log;
    SvcVideoFrame svc = untouchedSvcFrame();
    EXPECT_FALSE(SvcVideoFrameSerializer::fromByteArray(bytes, &svc));
    expectSameFrame(svc, untouchedSvcFrame());
    EXPECT_EQ(log.count(), 0);
  }
}
