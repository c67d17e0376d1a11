// The two decoders of received camera video over genuine streams encoded in the test: the
// scalable-stream decoder over libvpx VP9 and the FFmpeg decode thread, with the side-data byte
// form the packets travel with.
#include <gtest/gtest.h>

#include <QTest>

#include "VideoTestEncoders.h"
#include "support/LogCapture.h"
#include "core/serialization/ArgList.h"
#include "media/video/AvVideoDecodeThread.h"
#include "media/video/EncodedVideoFrame.h"
#include "media/video/VideoFrame.h"
#include "media/video/VideoStreamDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

using av_media_kit::CodecType;
using av_media_kit::VideoDecodeThread;
using av_media_kit::VideoPacket;
using av_media_kit::VideoPacketExtraData;
using av_media_kit::VideoPacketExtraDataList;

namespace {

const QSize kSize(64, 48);
// Each colour fills two frames in a row, so a stream holds a step without change (first to second)
// and a full change of colour (second to third).
const QList<QColor> kColors{QColor(200, 30, 30), QColor(200, 30, 30), QColor(30, 30, 200), QColor(30, 30, 200)};

// Decoded colours come back within a few steps of what was encoded.
void expectColorNear(const QImage& image, const QColor& expected) {
  // Only the centre pixel is compared. The pictures are of one flat colour, and the allowance of
  // 12 covers the loss of the codec and of the YUV conversion.
  const QColor actual = image.pixelColor(image.width() / 2, image.height() / 2);
  EXPECT_NEAR(actual.red(), expected.red(), 12) << actual.name().toStdString();
  EXPECT_NEAR(actual.green(), expected.green(), 12) << actual.name().toStdString();
  EXPECT_NEAR(actual.blue(), expected.blue(), 12) << actual.name().toStdString();
}

// Wraps encoded data as one frame with a layer for each element. The two lists run in parallel, so
// sizes needs at least as many entries as layerData. originalSize stands apart from the layer
// sizes, which lets a test claim a larger picture than the one encoded.
EncodedVideoFrame vp9Frame(unsigned sequenceNumber, const QList<QByteArray>& layerData, const QList<QSize>& sizes,
                           bool isKeyFrame, const QSize& originalSize = kSize) {
  QList<EncodedVideoFrameSVCLayer> layers;
  for (qsizetype i = 0; i < layerData.size(); ++i) layers.append(EncodedVideoFrameSVCLayer(sizes.at(i), 300, layerData.at(i)));
  return EncodedVideoFrame(VideoCodecType::VP9, sequenceNumber, originalSize, layers, isKeyFrame);
}

constexpr int kWaitMillis = 30'000;

// What a decoder's worker thread emits, received on the test's thread through a queued
// connection: the test reads a list of its own, and waiting for a count cannot miss an emission
// that falls between a look at the count and the start of the wait, as a QSignalSpy on a signal
// of another thread can. The bound is for the whole count, not for each arrival: a slow decoder
// (a sanitizer build on a busy machine) is waited for.
template <typename T>
class Arrivals : public QObject {
 public:
  template <typename Sender, typename Signal>
  Arrivals(const Sender* sender, Signal signal) {
    // With this object as the context, the lambda runs in the thread the object lives in, so
    // values needs no lock. Queued calls arrive only while that thread runs its events, as
    // qWaitFor does.
    QObject::connect(sender, signal, this, [this](const T& value) { values.append(value); }, Qt::QueuedConnection);
  }
  // Passes as soon as enough values are there, even if more follow, so a test that needs an exact
  // number compares the size afterwards. False means that the time ran out.
  bool waitFor(qsizetype count) { return QTest::qWaitFor([&] { return values.size() >= count; }, kWaitMillis); }
  QList<T> values;
};

// Counts emissions of signals whose arguments do not matter: a slot may take fewer arguments than
// its signal has, so the lambda takes none. Delivery is queued as in Arrivals.
class ArrivalCount : public QObject {
 public:
  template <typename Sender, typename Signal>
  ArrivalCount(const Sender* sender, Signal signal) {
    QObject::connect(sender, signal, this, [this] { ++count; }, Qt::QueuedConnection);
  }
  bool waitFor(int expected) { return QTest::qWaitFor([&] { return count >= expected; }, kWaitMillis); }
  int count = 0;
};

}  // namespace

TEST(VideoPacketExtraDataTest, ListsRoundTripAndAnythingElseIsRefusedLeavingTheTargetAlone) {
  // One entry with data and one without: an empty payload has to survive the round trip as an
  // entry of its own.
  const VideoPacketExtraDataList list{VideoPacketExtraData::fromFFmpegSideData(AV_PKT_DATA_NEW_EXTRADATA, "sps-pps"),
                                      VideoPacketExtraData::fromFFmpegSideData(AV_PKT_DATA_SKIP_SAMPLES, QByteArray())};
  const QByteArray bytes = list.toByteArray();
  // An entry of S side-data bytes takes 22 + S bytes of the list.
  EXPECT_EQ(bytes.size(), (22 + 7) + (22 + 0));
  VideoPacketExtraDataList read;
  ASSERT_TRUE(VideoPacketExtraDataList::fromByteArray(bytes, &read));
  EXPECT_EQ(read, list);
  // Unpacks the entry again into FFmpeg's kind number and the raw bytes, the two values that
  // fromFFmpegSideData put in.
  int type = 0;
  QByteArray sideData;
  ASSERT_TRUE(read.first().toFFmpegSideData(&type, &sideData));
  EXPECT_EQ(type, int(AV_PKT_DATA_NEW_EXTRADATA));
  EXPECT_EQ(sideData, QByteArray("sps-pps"));

  // No bytes at all are the valid form of the empty list. The target still holds two entries from
  // above, so this also shows that a successful read replaces the old content.
  EXPECT_TRUE(VideoPacketExtraDataList::fromByteArray(QByteArray(), &read));
  EXPECT_TRUE(read.isEmpty());

  // A list is an argument list of byte arrays, each of which is an argument list of its own
  // holding a type and data. Here the nesting is right and only the type number, 2, is refused.
  ArgList wrongType;
  ArgList entry;
  entry.appendUInt8(2);
  entry.appendByteArray("x");
  wrongType.appendByteArray(entry.data());
  ArgList notByteArrays;
  notByteArrays.appendInt32(7);
  // The three raw bytes start a byte array but end inside its four-byte length. The first entry
  // alone takes 29 bytes, so the cut at 9 falls inside it.
  for (const QByteArray& bad : {wrongType.data(), notByteArrays.data(), QByteArray("\x18\xff\xff", 3), bytes.left(9)}) {
    // The entry put in beforehand would be gone or joined by others if a failed read wrote to its
    // target before it had checked everything.
    VideoPacketExtraDataList untouched{VideoPacketExtraData(VideoPacketExtraData::Type::FFMPEGExtraData, "keep")};
    EXPECT_FALSE(VideoPacketExtraDataList::fromByteArray(bad, &untouched)) << bad.toHex().toStdString();
    EXPECT_EQ(untouched.size(), 1);
  }
}

TEST(VideoPacketExtraDataTest, EachRefusalLogsTheWarningOfWhatWasWrongAndNothingElse) {
  const QByteArray eightBytes("12345678");
  const QByteArray oneEntry = VideoPacketExtraDataList{VideoPacketExtraData::fromFFmpegSideData(7, eightBytes)}.toByteArray();
  EXPECT_EQ(oneEntry.size(), 30);
  // Lengths are little-endian and count what follows them: 0x12 = 18 is 5 bytes for the kind, 5
  // for the header of the data and the 8 data bytes; 0x19 = 25 is 2 bytes for the type, 5 for the
  // inner header and those 18. The outer header of 5 makes 30.
  EXPECT_EQ(oneEntry, QByteArray::fromHex("18 19000000 03 01 18 12000000 06 07000000 18 08000000") + eightBytes);

  ArgList typeTwo;
  typeTwo.appendUInt8(2);
  typeTwo.appendByteArray("x");
  ArgList entryOfTypeTwo;
  entryOfTypeTwo.appendByteArray(typeTwo.data());
  ArgList int32Element;
  int32Element.appendInt32(7);
  ArgList entryWithoutData;
  ArgList onlyType;
  onlyType.appendUInt8(1);
  entryWithoutData.appendByteArray(onlyType.data());

  // The two texts differ in spelling as well as in the class they name, and the comparison below
  // is exact, so neither may be aligned with the other. The entry's text is for a list that splits
  // into elements of which one is no valid entry, the list's text for bytes that do not split at
  // all.
  const QString entryWarning = QStringLiteral("Error deserialising VideoPacketExtraData");
  const QString listWarning = QStringLiteral("Error deserializing VideoPacketExtraDataList");
  const struct {
    const char* name;
    QByteArray bytes;
    QString warning;
  } cases[] = {
      {"an entry of type 2", entryOfTypeTwo.data(),
       QStringLiteral("Error deserialising VideoPacketExtraData, invalid VideoPacketExtraData::Type: 2")},
      {"an Int32 element instead of a ByteArray", int32Element.data(), entryWarning},
      {"an Int32 element after a good entry", oneEntry + int32Element.data(), entryWarning},
      {"an entry without its data", entryWithoutData.data(), entryWarning},
      {"bytes that end inside the entry", oneEntry.left(oneEntry.size() - 1), listWarning},
      {"bytes that end inside a length", oneEntry.left(3), listWarning},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case keeps the messages of one case out of the next. It has to exist
    // before the read that logs.
    LogCapture log;
    VideoPacketExtraDataList untouched{VideoPacketExtraData(VideoPacketExtraData::Type::FFMPEGExtraData, "keep")};
    EXPECT_FALSE(VideoPacketExtraDataList::fromByteArray(c.bytes, &untouched));
    EXPECT_EQ(untouched.size(), 1);
    // Comparing the whole list proves that there was one warning, not just that the expected one
    // is among several.
    EXPECT_EQ(log.messages(QtWarningMsg), QStringList{c.warning});
  }
}

TEST(VideoStreamDecoderTest, DecodesAVp9StreamInOrderAtTheOriginalSize) {
  const QList<QByteArray> encoded = encodeVp9Frames(kSize, kColors);
  ASSERT_EQ(encoded.size(), kColors.size());
  std::unique_ptr<VideoStreamDecoder> decoder(VideoStreamDecoder::createImpl(nullptr));
  // Both receivers are connected before the start, so no emission can be missed. They are declared
  // after the decoder and so are destroyed before it, which ends their connections.
  Arrivals<VideoFrame> decoded(decoder.get(), &VideoStreamDecoder::frameDecoded);
  ArrivalCount errors(decoder.get(), &VideoStreamDecoder::decodingError);
  EXPECT_FALSE(decoder->enqueueEncodedData(vp9Frame(1, {encoded.first()}, {kSize}, true)));  // not started
  ASSERT_TRUE(decoder->start());
  EXPECT_TRUE(decoder->isStarted());
  // Sequence numbers start at 1, and only the first frame is marked as a key frame; the later ones
  // build on it.
  for (qsizetype i = 0; i < encoded.size(); ++i)
    ASSERT_TRUE(decoder->enqueueEncodedData(vp9Frame(unsigned(i + 1), {encoded.at(i)}, {kSize}, i == 0)));
  ASSERT_TRUE(decoded.waitFor(encoded.size()));
  EXPECT_EQ(errors.count, 0);
  // The wait accepts surplus pictures; this check does not.
  ASSERT_EQ(decoded.values.size(), encoded.size());
  // Position i must carry number i + 1 and colour i, so a lost, repeated or swapped frame shows up
  // in the number or in the colour.
  for (qsizetype i = 0; i < decoded.values.size(); ++i) {
    const VideoFrame& frame = decoded.values.at(i);
    EXPECT_EQ(frame.sequenceNumber(), unsigned(i + 1));
    EXPECT_EQ(frame.frameImage().size(), kSize);
    expectColorNear(frame.frameImage(), kColors.at(i));
  }
  decoder->stop();
  EXPECT_FALSE(decoder->isStarted());
}

TEST(VideoStreamDecoderTest, ALowerLayerIsScaledUpAndBrokenOrForeignFramesReportErrors) {
  const QSize small(32, 24);
  const QList<QByteArray> encoded = encodeVp9Frames(small, {QColor(30, 180, 30)});
  ASSERT_EQ(encoded.size(), 1);
  std::unique_ptr<VideoStreamDecoder> decoder(VideoStreamDecoder::createImpl(nullptr));
  Arrivals<VideoFrame> decoded(decoder.get(), &VideoStreamDecoder::frameDecoded);
  ArrivalCount errors(decoder.get(), &VideoStreamDecoder::decodingError);
  decoder->start();
  // Invalid frames are refused at the door.
  EXPECT_FALSE(decoder->enqueueEncodedData(EncodedVideoFrame()));
  // A layer without data makes the whole frame invalid, so it is refused at once and adds nothing
  // to the error count awaited below.
  EXPECT_FALSE(decoder->enqueueEncodedData(vp9Frame(1, {QByteArray()}, {small}, true)));
  // These bytes are not empty, so the frame gets into the queue and fails only when it is decoded.
  // The next one fails for another reason: its codec is not VP9.
  decoder->enqueueEncodedData(vp9Frame(1, {QByteArray(40, '\x5a')}, {small}, true));
  decoder->enqueueEncodedData(EncodedVideoFrame(VideoCodecType::FFMPEG_H264, 2, kSize,
                                                {EncodedVideoFrameSVCLayer(small, 1, "x")}, true));
  // Both errors are awaited before the good frame goes in, so the picture that follows also shows
  // that the decoder works on after failures.
  ASSERT_TRUE(errors.waitFor(2));
  // The coded picture is 32 x 24 but the frame claims an original of 64 x 48, so the decoder has
  // to double it in each direction.
  decoder->enqueueEncodedData(vp9Frame(3, {encoded.first()}, {small}, true, kSize));
  ASSERT_TRUE(decoded.waitFor(1));
  const VideoFrame& frame = decoded.values.first();
  EXPECT_EQ(frame.frameImage().size(), kSize);
  expectColorNear(frame.frameImage(), QColor(30, 180, 30));
}

class VideoDecodeThreadTest : public ::testing::TestWithParam<std::pair<const char*, CodecType>> {};

TEST_P(VideoDecodeThreadTest, DecodesPacketsOfARealEncoderIntoRgbPicturesInOrder) {
  const auto [encoderName, codecType] = GetParam();
  // An empty result is taken as an encoder this FFmpeg build lacks, which skips the test instead
  // of failing it.
  QList<VideoPacket> packets = encodeWithFFmpeg(encoderName, kSize, kColors);
  if (packets.isEmpty()) GTEST_SKIP() << "No encoder " << encoderName << " in this FFmpeg";
  ASSERT_TRUE(packets.first().isKeyFrame());
  VideoDecodeThread thread(codecType, nullptr);
  EXPECT_EQ(thread.codecType(), codecType);
  Arrivals<std::vector<av_media_kit::VideoFrame>> decoded(&thread, &VideoDecodeThread::videoFramesDecoded);
  ArrivalCount errors(&thread, &VideoDecodeThread::errorOccured);
  for (const VideoPacket& packet : packets) thread.decode(packet);
  thread.decode(VideoPacket());  // drains what the decoder still holds
  QList<av_media_kit::VideoFrame> frames;
  // The signal carries batches, so the number of arrivals is not the number of pictures: batches
  // of 1 and 3 are two arrivals but four pictures. The list is rebuilt at each look, since
  // appending to the old one would count earlier batches twice.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        frames.clear();
        for (const auto& batch : decoded.values) frames.append(QList<av_media_kit::VideoFrame>(batch.begin(), batch.end()));
        return frames.size() >= kColors.size();
      },
      kWaitMillis));
  ASSERT_EQ(frames.size(), kColors.size());
  EXPECT_EQ(errors.count, 0);
  for (qsizetype i = 0; i < frames.size(); ++i) {
    const QImage image = frames.at(i).toImage();
    EXPECT_EQ(image.size(), kSize);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    // The timestamps count pictures from 0, so equality with the index proves the order.
    EXPECT_EQ(frames.at(i).videoFramePts(), i);
    expectColorNear(image, kColors.at(i));
  }
  EXPECT_TRUE(frames.first().isKeyVideoFrame());
}

INSTANTIATE_TEST_SUITE_P(Codecs, VideoDecodeThreadTest,
                         ::testing::Values(std::make_pair("libx264", CodecType::H264),
                                           std::make_pair("libvpx-vp9", CodecType::VP9)));

TEST(VideoDecodeThreadErrorTest, SideDataOfAnUnknownKindOrGarbageEndInAnError) {
  VideoDecodeThread thread(CodecType::H264, nullptr);
  ArrivalCount errors(&thread, &VideoDecodeThread::errorOccured);
  // The entry itself is well formed; it is the kind number 100000 that the thread has to turn
  // down.
  const VideoPacketExtraDataList unknownKind{VideoPacketExtraData::fromFFmpegSideData(100000, "zz")};
  thread.decode(VideoPacket(QByteArray("\x00\x00\x00\x01\x65", 5), 0, true, 1, 0, 0, QSize(1, 30), unknownKind));
  ASSERT_TRUE(errors.waitFor(1));
  // Here the type is right, but the three bytes are not the packed form that fromFFmpegSideData
  // makes. The first error was awaited before this packet, so the second one belongs to it.
  const VideoPacketExtraDataList notSideData{VideoPacketExtraData(VideoPacketExtraData::Type::FFMPEGExtraData, "xyz")};
  thread.decode(VideoPacket(QByteArray("\x00\x00\x00\x01\x65", 5), 0, true, 1, 1, 1, QSize(1, 30), notSideData));
  ASSERT_TRUE(errors.waitFor(2));
}
