// The video stream kit end to end with real codecs: the frame byte form, the encoder's settings,
// VP9 in one and three spatial layers and FFmpeg's H.264, HEVC and VP9 on synthetic 720p
// pictures decoded back and judged by PSNR, forced key frames, the bounded queues, and a sender's
// lying original size.
#include <gtest/gtest.h>

#include <QSemaphore>
#include <QTest>

#include <memory>

#include "SyntheticPictures.h"
#include "core/serialization/ArgList.h"
#include "media/video/EncodedVideoFrame.h"
#include "media/video/VideoFrame.h"
#include "media/video/VideoStreamDecoder.h"
#include "media/video/VideoStreamEncoder.h"
#include "media/video/impl/FFMPEGEncoder.h"
#include "media/video/impl/InnerCodecQueue.h"
#include "media/video/impl/StreamFrameRate.h"
#include "media/video/impl/VideoFramesEncoder.h"
#include "media/video/impl/VpxEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

using video_stream_kit_impl::FrameRate;
using video_stream_kit_impl::InnerCodecQueue;
using video_stream_kit_impl::InnerCodecQueueData;
using video_stream_kit_impl::VideoFramesEncoderConfig;

namespace {

const QSize k720p(1280, 720);
constexpr int kStreamWaitMillis = 60'000;

template <typename T>
class Collected : public QObject {
 public:
  template <typename Sender, typename Signal>
  Collected(const Sender* sender, Signal signal) {
    // The context object makes the lambda run in the thread of the test, which alone touches
    // values. Nothing arrives until that thread processes events, as it does in waitFor.
    QObject::connect(sender, signal, this, [this](const T& value) { values.append(value); }, Qt::QueuedConnection);
  }
  bool waitFor(qsizetype count) {
    return QTest::qWaitFor([&] { return values.size() >= count; }, kStreamWaitMillis);
  }
  QList<T> values;
};

// Encodes the pictures through a started stream encoder and returns what came out, in order.
QList<EncodedVideoFrame> encodeStream(const VideoStreamEncoderConfig& config, int count, int expectedOut) {
  std::unique_ptr<VideoStreamEncoder> encoder(VideoStreamEncoder::createImpl(nullptr));
  EXPECT_TRUE(encoder->setConfig(config));
  // An empty list tells the caller that the encoder did not start, which the round trip test takes
  // as a reason to skip.
  if (!encoder->start()) return {};
  // Connecting after the start loses nothing, since the first picture is enqueued only below.
  Collected<EncodedVideoFrame> encoded(encoder.get(), &VideoStreamEncoder::frameEncoded);
  for (int i = 0; i < count; ++i) {
    // Number 0 would make the frame invalid, so numbers are the picture's index plus 1. The user
    // data repeats the number, which lets a test check that it travels with its own picture.
    VideoFrame frame(unsigned(i + 1), syntheticPicture(config.frameSize(), i));
    frame.setUserData(QByteArray::number(i + 1));
    EXPECT_TRUE(encoder->enqueueFrame(frame));
  }
  // The result is left unused: after a timeout the caller gets what has arrived and judges the
  // size itself.
  encoded.waitFor(expectedOut);
  return encoded.values;
}

// Straight through the codec, on this thread: every picture is encoded, none dropped.
QList<EncodedVideoFrame> encodeDirectly(const VideoFramesEncoderConfig& config, int count, int forceKeyFrameAt = -1) {
  std::unique_ptr<video_stream_kit_impl::VideoFramesEncoder> encoder(
      video_stream_kit_impl::VideoFramesEncoder::createEncoder(config.codecType()));
  // A codec that cannot be created or configured gives an empty list, on which a caller may skip.
  if (!encoder || !encoder->configure(config)) return {};
  QList<EncodedVideoFrame> all;
  for (int i = 0; i < count; ++i) {
    // The index counts from 0, so 3 forces the picture with sequence number 4. The default of -1
    // matches no index.
    if (i == forceKeyFrameAt) encoder->forceKeyFrame();
    QList<EncodedVideoFrame> out;
    // The list may stay empty after a call while the codec holds pictures back, so the result can
    // be shorter than count.
    encoder->encodeFrame(VideoFrame(unsigned(i + 1), syntheticPicture(config.frameSize(), i)), &out);
    all.append(out);
  }
  return all;
}

QList<VideoFrame> decodeStream(const QList<EncodedVideoFrame>& frames, int expectedPictures) {
  std::unique_ptr<VideoStreamDecoder> decoder(VideoStreamDecoder::createImpl(nullptr));
  Collected<VideoFrame> decoded(decoder.get(), &VideoStreamDecoder::frameDecoded);
  decoder->start();
  // Acceptance into the queue is all that is checked here. A frame that fails in decoding just
  // yields no picture, so expectedPictures may be smaller than the number of frames.
  for (const EncodedVideoFrame& frame : frames) EXPECT_TRUE(decoder->enqueueEncodedData(frame));
  decoded.waitFor(expectedPictures);
  return decoded.values;
}

double lowestPsnr(const QList<VideoFrame>& pictures) {
  // The start value is what psnrOf gives for equal pictures. An empty list therefore returns 99,
  // and callers check the number of pictures first. The expected picture is found by sequence
  // number and not by position, so a missing picture does not shift the comparison.
  double lowest = 99.0;
  for (const VideoFrame& picture : pictures)
    lowest = std::min(lowest, psnrOf(syntheticPicture(k720p, int(picture.sequenceNumber()) - 1), picture.frameImage()));
  return lowest;
}

EncodedVideoFrame sampleFrame() {
  EncodedVideoFrame frame(VideoCodecType::VP9, 7, QSize(640, 360),
                          {EncodedVideoFrameSVCLayer(QSize(640, 360), 500, QByteArray("layer-bytes"))}, true);
  return frame;
}

}  // namespace

TEST(EncodedVideoFrameTest, ByteFormReadsBackEqualAndBadInputGivesTheNullFrame) {
  EXPECT_TRUE(EncodedVideoFrame().toByteArray().isEmpty());
  EXPECT_TRUE(EncodedVideoFrame::fromByteArray(QByteArray()).isNull());

  EncodedVideoFrame frame = sampleFrame();
  ArgList elements;
  ASSERT_TRUE(ArgList::fromByteArray(frame.toByteArray(), &elements));
  // Codec, sequence number, original size, key flag and layer count are five elements, the single
  // layer adds its resolution, bit rate and data, and the user data comes last: 5 + 3 + 1 = 9.
  EXPECT_EQ(elements.size(), 9);
  EXPECT_EQ(EncodedVideoFrame::fromByteArray(frame.toByteArray()), frame);

  // The sequence number lies above 2147483647, so it comes back equal only if it is handled as
  // unsigned all the way. Three layers of different sizes check that their order is kept.
  EncodedVideoFrame layered(VideoCodecType::FFMPEG_HEVC, 4000000000u, QSize(1280, 720),
                            {EncodedVideoFrameSVCLayer(QSize(320, 180), 24, "a"),
                             EncodedVideoFrameSVCLayer(QSize(640, 360), 97, "bb"),
                             EncodedVideoFrameSVCLayer(QSize(1280, 720), 390, "ccc")},
                            false);
  layered.setUserData("owner's record");
  EXPECT_EQ(EncodedVideoFrame::fromByteArray(layered.toByteArray()), layered);
  EXPECT_EQ(layered.maxResolution(), QSize(1280, 720));
  EXPECT_EQ(EncodedVideoFrame().maxResolution(), QSize(-1, -1));

  // Codec and sequence number are right, but the third element is a plain integer where the
  // original size belongs.
  const auto withElementTwoAnInt = [] {
    ArgList args;
    args.appendInt32(1);
    args.appendUInt32(7);
    args.appendInt32(640);
    return args.data();
  }();
  const QByteArray whole = frame.toByteArray();
  // Builds a frame that really has one layer but states any count. With a count of 1 the same
  // bytes are accepted below, so it is the count alone that gets the others refused.
  const auto countOf = [](int count) {
    ArgList args;
    args.appendInt32(1);
    args.appendUInt32(7);
    args.appendSize(QSize(640, 360));
    args.appendBool(true);
    args.appendInt32(count);
    args.appendSize(QSize(640, 360));
    args.appendUInt32(500);
    args.appendByteArray("x");
    args.appendByteArray(QByteArray());
    return args.data();
  };
  ArgList withoutUserData;
  ASSERT_TRUE(ArgList::fromByteArray(whole, &withoutUserData));
  withoutUserData.removeLast();
  // Mistyped, cut inside an element, cut before the user data, a count beyond the elements (also
  // a negative one, read unsigned), and bytes that are no argument list.
  for (const QByteArray& bad : {withElementTwoAnInt, whole.left(whole.size() - 3), withoutUserData.data(), countOf(2),
                                countOf(-1), QByteArray("\xff\x01\x02", 3)}) {
    EXPECT_TRUE(EncodedVideoFrame::fromByteArray(bad).isNull()) << bad.toHex().toStdString();
  }
  EXPECT_FALSE(EncodedVideoFrame::fromByteArray(countOf(1)).isNull());

  QByteArray rebuilt = whole;
  rebuilt[1] = 9;  // the codec number's lowest byte, after its type byte
  // An unknown codec number is no parse error: the frame is still read, with None as its codec,
  // unlike the malformed inputs above.
  const EncodedVideoFrame read = EncodedVideoFrame::fromByteArray(rebuilt);
  EXPECT_FALSE(read.isNull());
  EXPECT_EQ(read.codecType(), VideoCodecType::None);
}

TEST(VideoStreamKitValuesTest, TextsClampsAndFrameRates) {
  // A number without a name keeps its value in the text.
  EXPECT_EQ(VideoCodecType(7).shortName(), QStringLiteral("Unknown(7)"));
  EXPECT_EQ(VideoCodecType(VideoCodecType::FFMPEG_HEVC).shortName(), QStringLiteral("FFMPEG_HEVC"));
  EXPECT_EQ(VideoCodecType::all().first(), VideoCodecType::VP9);
  EXPECT_FALSE(VideoFrame(0, syntheticPicture(QSize(8, 8), 0)).isValid());

  struct Clamp {
    double rate;
    unsigned bitrate;
    double expectedRate;
    unsigned expectedBitrate;
  };
  // A negative rate becomes 30, while a tiny positive one is raised to 0.001 and 60 is cut to 30.
  // Bit rates of 2 and 50000 end at 4 and 20000, and 500 passes unchanged.
  for (const Clamp& c : {Clamp{-5, 2, 30, 4}, Clamp{0.0001, 50000, 0.001, 20000}, Clamp{60, 500, 30, 500}}) {
    const VideoStreamEncoderConfig config(VideoCodecType::VP9, k720p, c.rate, c.bitrate, -1, false, false);
    EXPECT_DOUBLE_EQ(config.frameRate(), c.expectedRate);
    EXPECT_EQ(config.targetBitrate(), c.expectedBitrate);
  }
  // Doubles near 20 lie about 3.6e-15 apart, so 20 + 1e-13 is a different number and the
  // configurations are equal only because rates are compared with a tolerance.
  EXPECT_EQ(VideoStreamEncoderConfig(VideoCodecType::VP9, k720p, 20, 500, -1, false, false),
            VideoStreamEncoderConfig(VideoCodecType::VP9, k720p, 20 + 1e-13, 500, -1, false, false));

  // The rate is kept in thousandths: 0.0012 * 1000 is 1.2, which becomes 1 / 1000. Zero turns into
  // 1 / 1, so no rate has a numerator of 0. At 15 pictures a second, 2000 ms are 30 pictures.
  EXPECT_EQ(FrameRate::fromDouble(15.0), FrameRate(15000, 1000));
  EXPECT_EQ(FrameRate::fromDouble(0.0012), FrameRate(1, 1000));
  EXPECT_EQ(FrameRate::fromDouble(0.0), FrameRate(1, 1));
  EXPECT_EQ(FrameRate::fromDouble(15.0).keyFrameDistanceFromMilliseconds(2000), 30);

  InnerCodecQueue queue;
  for (unsigned n : {5u, 6u, 7u}) queue.enqueue(InnerCodecQueueData(n, QSize(1, 1), QByteArray()));
  // Nothing is stored under 4, so an entry numbered 0 comes back and the queue stays whole. Asking
  // for 7 then discards 5 and 6 on the way, which is how the records of pictures that never came
  // out are cleared.
  EXPECT_EQ(queue.dequeue(4).sequenceNumber(), 0u);
  EXPECT_EQ(queue.size(), 3u);
  EXPECT_EQ(queue.dequeue(7).sequenceNumber(), 7u);
  EXPECT_TRUE(queue.isEmpty());
}

TEST(VpxEncoderTest, ScalableCodingChoosesLayersBySizeAndSplitsTheBitRate) {
  struct Case {
    QSize size;
    bool svc;
    QList<QSize> layers;
  };
  // Layers run from the smallest to the full size and double at each step. 320 x 240 gets two of
  // them, and 1366 x 768 stays at one although scalable coding is asked for.
  const QList<Case> cases{
      {k720p, true, {QSize(320, 180), QSize(640, 360), k720p}},
      {k720p, false, {k720p}},
      {QSize(320, 240), true, {QSize(160, 120), QSize(320, 240)}},
      {QSize(1366, 768), true, {QSize(1366, 768)}},
  };
  for (const Case& c : cases) {
    video_stream_kit_impl::VpxEncoder encoder;
    ASSERT_TRUE(encoder.configure(VideoFramesEncoderConfig(VideoCodecType::VP9, c.size, FrameRate(15, 1), 512, 30,
                                                           c.svc, false)));
    QList<EncodedVideoFrame> out;
    // The source is larger than every configured size, so the encoder has to scale it down while
    // the frame still reports the source's own size as the original.
    ASSERT_EQ(encoder.encodeFrame(VideoFrame(1, syntheticPicture(QSize(1920, 1080), 0)), &out),
              video_stream_kit_impl::EncoderResult::Ok);
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out.first().originalFrameSize(), QSize(1920, 1080));
    QList<QSize> sizes;
    for (const EncodedVideoFrameSVCLayer& layer : out.first().layers()) sizes.append(layer.resolution());
    EXPECT_EQ(sizes, c.layers) << c.size.width();
    // Three layers share the bit rate as 1 : 4 : 16, like their areas. 512 / 21 is 24.38, and its
    // shares of 24.38, 97.5 and 390.1 are rounded down to 24, 97 and 390.
    if (c.layers.size() == 3) {
      EXPECT_EQ(out.first().layers().at(0).bitrate(), 24u);
      EXPECT_EQ(out.first().layers().at(1).bitrate(), 97u);
      EXPECT_EQ(out.first().layers().at(2).bitrate(), 390u);
    }
  }
}

// The parameter is the codec and whether three spatial layers are asked for.
class StreamRoundTripTest : public ::testing::TestWithParam<std::pair<VideoCodecType, bool>> {};

TEST_P(StreamRoundTripTest, Synthetic720pPicturesDecodeBackAboveThePsnrFloor) {
  const auto [codec, svc] = GetParam();
  // Ten pictures fit into the encoder's queue of twenty, so none is dropped however slow the codec
  // is, and the numbers below have no gaps.
  const int count = 10;
  // FFmpeg's encoders run frame threads, which hold back a few pictures until more arrive.
  const bool isVpx = codec == VideoCodecType::VP9;
  const QList<EncodedVideoFrame> encoded =
      encodeStream(VideoStreamEncoderConfig(codec, k720p, 30, 2500, 2000, svc, false), count, isVpx ? count : count - 4);
  if (encoded.isEmpty()) GTEST_SKIP() << "No encoder for " << codec.toString().toStdString();
  ASSERT_GE(encoded.size(), isVpx ? count : count - 4);
  EXPECT_TRUE(encoded.first().isKeyFrame());
  for (int i = 0; i < encoded.size(); ++i) {
    EXPECT_EQ(encoded.at(i).sequenceNumber(), unsigned(i + 1));
    EXPECT_EQ(encoded.at(i).userData(), QByteArray::number(i + 1));
    EXPECT_EQ(encoded.at(i).layers().size(), svc ? 3 : 1);
  }
  // FFmpeg's decoders run four frame threads, which hold back up to three pictures.
  const int expected = isVpx ? count : int(encoded.size()) - 3;
  // For FFmpeg's codecs the two allowances add up: of 10 pictures at least 6 come out encoded, and
  // of 6 at least 3 come out decoded.
  const QList<VideoFrame> decoded = decodeStream(encoded, expected);
  ASSERT_GE(decoded.size(), expected);
  for (const VideoFrame& picture : decoded) {
    EXPECT_EQ(picture.frameImage().size(), k720p);
    // The user data was set before encoding, so this shows that encoder and decoder both hand it
    // on with the right picture, even when pictures are held back inside.
    EXPECT_EQ(picture.userData(), QByteArray::number(picture.sequenceNumber()));
  }
  // The worst picture is judged and not the average, so a single damaged one cannot hide among
  // good ones. A picture of another size counts as -1 and fails too.
  const double psnr = lowestPsnr(decoded);
  std::printf("[ PSNR ] %s%s: lowest %.2f dB over %d pictures\n", codec.toString().toUtf8().constData(),
              svc ? " (3 spatial layers)" : "", psnr, int(decoded.size()));
  EXPECT_GT(psnr, 30.0);
}

INSTANTIATE_TEST_SUITE_P(Codecs, StreamRoundTripTest,
                         ::testing::Values(std::make_pair(VideoCodecType(VideoCodecType::VP9), false),
                                           std::make_pair(VideoCodecType(VideoCodecType::VP9), true),
                                           std::make_pair(VideoCodecType(VideoCodecType::FFMPEG_H264), false),
                                           std::make_pair(VideoCodecType(VideoCodecType::FFMPEG_HEVC), false),
                                           std::make_pair(VideoCodecType(VideoCodecType::FFMPEG_VP9), false)));

class ForcedKeyFrameTest : public ::testing::TestWithParam<VideoCodecType> {};

TEST_P(ForcedKeyFrameTest, AForcedKeyFrameIsAKeyFrame) {
  // Without a fixed distance, the first picture and the forced one at index 3 are the key frames
  // expected among the first five.
  const QList<EncodedVideoFrame> encoded = encodeDirectly(
      VideoFramesEncoderConfig(GetParam(), QSize(320, 240), FrameRate(30, 1), 800,
                               VideoFramesEncoderConfig::NoFixedKeyFrameDistance, false, false),
      10, 3);
  if (encoded.isEmpty()) GTEST_SKIP();
  // Ten pictures go in but five are enough, since FFmpeg's encoder may still hold some back and is
  // not drained here.
  ASSERT_GE(encoded.size(), 5);
  QList<bool> keys;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(encoded.at(i).sequenceNumber(), unsigned(i + 1));
    keys.append(encoded.at(i).isKeyFrame());
  }
  EXPECT_EQ(keys, (QList<bool>{true, false, false, true, false}));
}

INSTANTIATE_TEST_SUITE_P(Codecs, ForcedKeyFrameTest,
                         ::testing::Values(VideoCodecType(VideoCodecType::VP9),
                                           VideoCodecType(VideoCodecType::FFMPEG_H264)));

TEST(StreamQueueTest, TheQueueOfTwentyDropsTheOldestWhileTheWorkerIsBusy) {
  const QSize size(64, 48);
  std::unique_ptr<VideoStreamEncoder> encoder(VideoStreamEncoder::createImpl(nullptr));
  ASSERT_TRUE(encoder->setConfig(VideoStreamEncoderConfig(VideoCodecType::VP9, size, 30, 300, -1, false, false)));
  EXPECT_FALSE(encoder->enqueueFrame(VideoFrame(1, syntheticPicture(size, 0))));  // not started
  ASSERT_TRUE(encoder->start());
  EXPECT_FALSE(encoder->enqueueFrame(VideoFrame(0, syntheticPicture(size, 0))));
  // Number 0 and a null picture are both invalid and are refused even though the encoder now runs.
  EXPECT_FALSE(encoder->enqueueFrame(VideoFrame(1, QImage())));
  // The worker emits on its own thread; holding it inside its first emission keeps it busy.
  QSemaphore entered;
  // The two semaphores work as a handshake: entered tells the test that the worker is inside its
  // first emission, and release lets the worker go on.
  QSemaphore release;
  QList<unsigned> numbers;
  // The direct connection runs the lambda on the worker's thread, which is what makes acquire stop
  // the worker. Through a queued connection it would run on the test's thread and block the very
  // thread that has to release it.
  QObject::connect(
      encoder.get(), &VideoStreamEncoder::frameEncoded, encoder.get(),
      [&](const EncodedVideoFrame& frame) {
        numbers.append(frame.sequenceNumber());
        if (numbers.size() == 1) {
          entered.release();
          release.acquire();
        }
      },
      Qt::DirectConnection);
  ASSERT_TRUE(encoder->enqueueFrame(VideoFrame(1, syntheticPicture(size, 0))));
  // From here on frame 1 has left the queue, so the frames enqueued next have all twenty places to
  // themselves.
  ASSERT_TRUE(entered.tryAcquire(1, kStreamWaitMillis));
  // 25 frames go into 20 places, so 2 to 6 are pushed out. Each call still returns true: dropping
  // an old frame is no refusal of the new one.
  for (unsigned n = 2; n <= 26; ++n) ASSERT_TRUE(encoder->enqueueFrame(VideoFrame(n, syntheticPicture(size, int(n)))));
  release.release();
  // Frame 1, which the worker was holding, and the 20 queued ones make 21.
  ASSERT_TRUE(QTest::qWaitFor([&] { return numbers.size() >= 21; }, kStreamWaitMillis));
  encoder->stop();
  QList<unsigned> expected{1};
  for (unsigned n = 7; n <= 26; ++n) expected.append(n);
  EXPECT_EQ(numbers, expected);

  // The decoder's queue keeps the 20 newest as well.
  const QList<EncodedVideoFrame> stream = encodeDirectly(
      VideoFramesEncoderConfig(VideoCodecType::VP9, size, FrameRate(30, 1), 300, 30, false, false), 26);
  // All 26 frames are needed, so the stream was made directly on this thread; the stream encoder's
  // own queue could have dropped some.
  ASSERT_EQ(stream.size(), 26);
  std::unique_ptr<VideoStreamDecoder> decoder(VideoStreamDecoder::createImpl(nullptr));
  QList<unsigned> decodedNumbers;
  QSemaphore decoderEntered;
  QSemaphore decoderRelease;
  // The same handshake as above, now on the decoder's worker and its first picture.
  QObject::connect(
      decoder.get(), &VideoStreamDecoder::frameDecoded, decoder.get(),
      [&](const VideoFrame& frame) {
        decodedNumbers.append(frame.sequenceNumber());
        if (decodedNumbers.size() == 1) {
          decoderEntered.release();
          decoderRelease.acquire();
        }
      },
      Qt::DirectConnection);
  decoder->start();
  decoder->enqueueEncodedData(stream.first());
  ASSERT_TRUE(decoderEntered.tryAcquire(1, kStreamWaitMillis));
  // Frames 2 to 26 arrive while the decoder is held, so 2 to 6 are lost again and 7 follows 1.
  for (int i = 1; i < 26; ++i) decoder->enqueueEncodedData(stream.at(i));
  decoderRelease.release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return decodedNumbers.size() >= 21; }, kStreamWaitMillis));
  decoder->stop();
  EXPECT_EQ(decodedNumbers.size(), 21);
  EXPECT_EQ(decodedNumbers.first(), 1u);
  EXPECT_EQ(decodedNumbers.at(1), 7u);  // inter frames after a gap still decode (error resilient)
}

TEST(StreamDecoderTest, LowerLayersAreShownAtTheOriginalSizeButALyingSizeIsRefused) {
  const QList<EncodedVideoFrame> encoded = encodeDirectly(
      VideoFramesEncoderConfig(VideoCodecType::VP9, k720p, FrameRate(30, 1), 2500, 30, true, false), 2);
  ASSERT_EQ(encoded.size(), 2);
  const EncodedVideoFrame& first = encoded.first();
  ASSERT_EQ(first.layers().size(), 3);
  // Only the two lower layers are kept, so the largest coded picture left is 640 x 360 while the
  // frame still claims 1280 x 720.
  const QList<EncodedVideoFrameSVCLayer> lower = first.layers().mid(0, 2);
  const QList<EncodedVideoFrame> frames{
      EncodedVideoFrame(VideoCodecType::VP9, 1, k720p, lower, true),
      // A second stream: the key frame again, with sizes no picture of 720p can honestly have.
      EncodedVideoFrame(VideoCodecType::FFMPEG_H264, 2, k720p, {EncodedVideoFrameSVCLayer(k720p, 1, "x")}, true),
      EncodedVideoFrame(VideoCodecType::VP9, 3, QSize(100000, 100000), first.layers(), true),
      EncodedVideoFrame(VideoCodecType::VP9, 4, QSize(8000, 8000), first.layers(), true),
      EncodedVideoFrame(VideoCodecType::VP9, 5, QSize(1920, 1080), first.layers(), true),
  };
  // Five frames go in, but the H.264 one holds no decodable data, so four pictures are expected.
  // From there on positions and sequence numbers part: position 1 is frame 3, and position 3 is
  // frame 5.
  const QList<VideoFrame> decoded = decodeStream(frames, 4);
  ASSERT_EQ(decoded.size(), 4);
  EXPECT_EQ(decoded.at(0).frameImage().size(), k720p);  // 640 x 360 scaled up
  // The floor is lower than the 30 dB of the round trip, because a picture scaled up from half the
  // width and height has lost its fine detail.
  EXPECT_GT(psnrOf(syntheticPicture(k720p, 0), decoded.at(0).frameImage()), 22.0);
  // A refused original size does not cost the picture: it is shown at its coded 1280 x 720. 8000 x
  // 8000 would be about 69 times as many pixels, while the accepted 1920 x 1080 is only 2.25 times
  // as many.
  EXPECT_EQ(decoded.at(1).frameImage().size(), k720p);
  EXPECT_EQ(decoded.at(2).frameImage().size(), k720p);
  EXPECT_EQ(decoded.at(3).frameImage().size(), QSize(1920, 1080));
}

TEST(FFMPEGEncoderTest, ContextSizeGopAndOptionsFollowTheSettings) {
  video_stream_kit_impl::FFMPEGEncoder encoder;
  ASSERT_TRUE(encoder.configure(VideoFramesEncoderConfig(VideoCodecType::FFMPEG_H264, QSize(1366, 768),
                                                         FrameRate(30, 1), 1000, 0, false, false)));
  // The width is rounded up to a multiple of 16: 1366 lies between 85 * 16 = 1360 and 86 * 16 =
  // 1376. The height is 48 * 16 already and stays.
  EXPECT_EQ(encoder.context()->width, 1376);
  EXPECT_EQ(encoder.context()->height, 768);
  // A key frame distance of 0 becomes a group of one picture.
  EXPECT_EQ(encoder.context()->gop_size, 1);
  // The same encoder is configured again without being remade, so the context read below has to be
  // that of the new settings.
  ASSERT_TRUE(encoder.configure(VideoFramesEncoderConfig(VideoCodecType::FFMPEG_H264, QSize(640, 360),
                                                         FrameRate(30, 1), 1000,
                                                         VideoFramesEncoderConfig::NoFixedKeyFrameDistance, false,
                                                         false)));
  // FFmpeg gets a group so long that its end is not reached in practice: 1 << 30 pictures last
  // more than a year at 30 a second.
  EXPECT_EQ(encoder.context()->gop_size, 1 << 30);
  // This FFmpeg build may lack the VP9 encoder, so the option is checked only where configuring
  // succeeds. The last argument, true here and false above, asks for screen content.
  if (encoder.configure(VideoFramesEncoderConfig(VideoCodecType::FFMPEG_VP9, QSize(640, 360), FrameRate(30, 1), 1000,
                                                 30, false, true))) {
    EXPECT_STREQ(encoder.lastOptions().find("tune-content"), "screen");
  }
  EXPECT_FALSE(encoder.configure(VideoFramesEncoderConfig(VideoCodecType::None, QSize(640, 360), FrameRate(30, 1),
                                                          1000, 30, false, false)));
  // A failed configure leaves the encoder invalid, even though earlier calls on the same object
  // succeeded.
  EXPECT_FALSE(encoder.isValid());
}
