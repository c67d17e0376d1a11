// The media kit's FFmpeg codec context and codec threads with real encoders: settings, packet
// conversion, the software fallback when no hardware device can be made, and the threads.
#include <gtest/gtest.h>

#include <QTest>
#include <QThread>

#include <functional>

#include "SyntheticPictures.h"
#include "media/video/AvVideoCodec.h"
#include "media/video/AvVideoDecodeThread.h"
#include "media/video/AvVideoEncodeThread.h"
#include "media/video/FfmpegToolkit.h"
#include "media/video/impl/FFMPEGDecoder.h"
#include "media/video/impl/av_media_kit/VideoCodecContext.h"
#include "support/LogCapture.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace av_codec_threads_test {

using av_media_kit::CodecType;
using av_media_kit::VideoEncoderConfig;
using av_media_kit::VideoFrame;
using av_media_kit::VideoFrameFormat;
using av_media_kit::VideoPacket;
using av_media_kit_core_impl::VideoCodecContext;

constexpr int kWaitMillis = 30'000;

TEST(VideoEncoderConfigTest, BitRatesAndClamps) {
  using Motion = VideoEncoderConfig::ContentMotionHint;
  EXPECT_EQ(VideoEncoderConfig::averageBitRateHint(CodecType::H264, 30, QSize(1280, 720), Motion::Medium), 354);
  EXPECT_EQ(VideoEncoderConfig::averageBitRateHint(CodecType::VP9, 15, QSize(640, 480), Motion::Medium), 50);
  EXPECT_EQ(VideoEncoderConfig(30, QSize(1280, 720), VideoFrameFormat::Invalid, 0, 0, 0).averageBitRate(), 472);
  EXPECT_EQ(VideoEncoderConfig(30, QSize(1280, 720)).averageBitRate(), 625);
  const VideoEncoderConfig tiny(0, QSize(0, 0), VideoFrameFormat::Invalid, 0, -1, -1);
  EXPECT_EQ(tiny.framesPerSecond(), 1);
  EXPECT_EQ(tiny.frameSize(), QSize(1, 1));
  EXPECT_EQ(tiny.averageBitRate(), 0);
  EXPECT_EQ(tiny.gopSize(), 0);
  EXPECT_TRUE(VideoEncoderConfig().isNull());
}

TEST(VideoCodecContextTest, EncoderSettingsUnknownTypesAndTheSoftwareFallback) {
  EXPECT_FALSE(VideoCodecContext(CodecType::Undefined, VideoEncoderConfig()).isOpen());
  EXPECT_FALSE(VideoCodecContext(CodecType(5), VideoEncoderConfig()).isOpen());

  const VideoCodecContext encoder(CodecType::H264, VideoEncoderConfig(30, QSize(1280, 720)));
  ASSERT_TRUE(encoder.isOpen());
  EXPECT_EQ(encoder.get()->time_base.num, 1);
  EXPECT_EQ(encoder.get()->time_base.den, 30);
  EXPECT_EQ(encoder.get()->bit_rate, 5120000);
  EXPECT_EQ(encoder.get()->rc_max_rate, 5120000);
  EXPECT_EQ(encoder.get()->rc_min_rate, 2560000);
  EXPECT_EQ(encoder.get()->rc_buffer_size, 2560000);

  // Hardware-capable decoders come first; with no device to be made (no GPU here) the decoder
  // that opens is FFmpeg's own, in software.
  const QList<const AVCodec*> decoders = VideoCodecContext::availableCodecs(AV_CODEC_ID_H264, false);
  ASSERT_FALSE(decoders.isEmpty());
  const VideoCodecContext decoder(CodecType::H264, VideoEncoderConfig());
  ASSERT_TRUE(decoder.isOpen());
  const ffmpeg_toolkit::AVHWDeviceContextPtr device(decoders.first());
  if (device.hasDevice()) GTEST_SKIP() << "This machine has a hardware video device";
  EXPECT_EQ(decoder.get()->hw_device_ctx, nullptr);
  EXPECT_STREQ(decoder.get()->codec->name, "h264");
  EXPECT_EQ(device.pixelFormat(), -1);
}

// Video is coded by the processor: every way the client opens an FFmpeg codec leaves hardware
// devices alone, so that neither FFmpeg nor a device library reports a graphics card the machine
// lacks (here none is there to find).
TEST(VideoHardwareTest, CodecsOpenWithoutTryingAHardwareDevice) {
  const auto inSoftware = [](const VideoCodecContext& context) {
    return context.isOpen() && !context.get()->hw_device_ctx && !context.get()->hw_frames_ctx;
  };
  struct Case {
    const char* name;
    std::function<bool()> opensInSoftware;
  };
  const Case cases[] = {
      {"media kit H.264 decoder", [&] { return inSoftware(VideoCodecContext(CodecType::H264, VideoEncoderConfig())); }},
      {"media kit HEVC decoder", [&] { return inSoftware(VideoCodecContext(CodecType::H265, VideoEncoderConfig())); }},
      {"media kit H.264 encoder",
       [&] { return inSoftware(VideoCodecContext(CodecType::H264, VideoEncoderConfig(30, QSize(640, 480)))); }},
      {"stream kit H.264 decoder",
       [] {
         const video_stream_kit_impl::FFMPEGDecoder decoder(VideoCodecType::FFMPEG_H264);
         return decoder.isValid() && !decoder.hasHardwareDevice();
       }},
      {"the media player's device for an H.264 file",
       [] { return !ffmpeg_toolkit::AVHWDeviceContextPtr(avcodec_find_decoder(AV_CODEC_ID_H264)).hasDevice(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    EXPECT_TRUE(c.opensInSoftware());
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList());
    EXPECT_EQ(log.messages(QtWarningMsg), QStringList());
  }
}

TEST(AvPacketTest, PacketsConvertBothWaysAndBrokenSideDataGivesNoPacket) {
  const av_media_kit::VideoPacketExtraDataList extra{
      av_media_kit::VideoPacketExtraData::fromFFmpegSideData(AV_PKT_DATA_NEW_EXTRADATA, "sps"),
      av_media_kit::VideoPacketExtraData::fromFFmpegSideData(AV_PKT_DATA_SKIP_SAMPLES, QByteArray(10, 'z'))};
  const VideoPacket packet(QByteArray("payload"), 2, true, 3, 40, 39, QSize(1, 30), extra);
  const auto converted = av_media_kit_core_impl::AVPacketPtr::createFrom(packet);
  ASSERT_TRUE(converted);
  const VideoPacket back = converted.toVideoPacket();
  EXPECT_EQ(back.data(), packet.data());
  EXPECT_EQ(back.streamIndex(), 2);
  EXPECT_TRUE(back.isKeyFrame());
  EXPECT_EQ(back.duration(), 3);
  EXPECT_EQ(back.presentationTimestamp(), 40);
  EXPECT_EQ(back.decompressionTimestamp(), 39);
  EXPECT_EQ(back.timeBase(), QSize(1, 30));
  EXPECT_EQ(back.extraData(), extra);

  const VideoPacket broken(QByteArray("x"), 0, false, 1, 0, 0, QSize(1, 30),
                           {av_media_kit::VideoPacketExtraData(av_media_kit::VideoPacketExtraData::Type::FFMPEGExtraData,
                                                               "not an argument list")});
  EXPECT_FALSE(av_media_kit_core_impl::AVPacketPtr::createFrom(broken));

  // The stream kit's packet byte form reads back equal; a mistyped payload gives no data.
  ffmpeg_toolkit::AVPacketPtr toolkitPacket = ffmpeg_toolkit::AVPacketPtr::fromArgs(converted ? [&] {
    ffmpeg_toolkit::AVPacketPtr p;
    av_packet_ref(p.get(), converted.get());
    return p.toArgs();
  }() : ArgList());
  ASSERT_TRUE(toolkitPacket);
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(toolkitPacket->data), toolkitPacket->size), QByteArray("payload"));
  EXPECT_EQ(toolkitPacket->side_data_elems, 2);
  EXPECT_EQ(toolkitPacket.toArgs().size(), 13);
  ArgList mistyped;
  mistyped.appendInt64(1);
  mistyped.appendInt64(1);
  mistyped.appendInt32(5);
  EXPECT_EQ(ffmpeg_toolkit::AVPacketPtr::fromArgs(mistyped)->data, nullptr);
}

TEST(VideoCodecThreadsTest, EncodeThreadsAreNumberedAndTheirPacketsDecodeIntoRgbFramesWithKeyFlags) {
  const QSize size(320, 240);
  const VideoEncoderConfig config(30, size, VideoFrameFormat::Invalid, 100, 0, 30);
  av_media_kit::VideoEncodeThread first(CodecType::H264, config, nullptr);
  av_media_kit::VideoEncodeThread second(CodecType::H264, VideoEncoderConfig(30, size), nullptr);
  const int number = first.threadName().mid(17).toInt();
  EXPECT_TRUE(first.threadName().startsWith(QStringLiteral("VideoEncodeThread")));
  EXPECT_EQ(second.threadName(), QStringLiteral("VideoEncodeThread%1").arg(number + 1));

  QList<VideoPacket> packets;
  int errors = 0;
  QObject::connect(&first, &av_media_kit::VideoEncodeThread::videoPacketsEncoded, &first,
                   [&](const std::vector<VideoPacket>& batch) { packets.append(QList<VideoPacket>(batch.begin(), batch.end())); });
  QObject::connect(&first, &av_media_kit::VideoEncodeThread::errorOccured, &first, [&] { ++errors; });
  const int count = 5;
  for (int i = 0; i < count; ++i) {
    const VideoFrame frame(av_media_kit::VideoFrameData::createFrom(syntheticPicture(size, i)), i, i == 3);
    first.encode(frame);
  }
  first.encode(VideoFrame());  // flush
  ASSERT_TRUE(QTest::qWaitFor([&] { return packets.size() >= count; }, kWaitMillis));
  EXPECT_EQ(errors, 0);
  ASSERT_EQ(packets.size(), count);
  EXPECT_TRUE(packets.at(0).isKeyFrame());
  EXPECT_TRUE(packets.at(3).isKeyFrame());  // forced
  EXPECT_FALSE(packets.at(1).isKeyFrame());
  EXPECT_EQ(packets.at(0).timeBase(), QSize(1, 30));

  av_media_kit::VideoDecodeThread decoder(CodecType::H264, nullptr);
  QList<VideoFrame> frames;
  QObject::connect(&decoder, &av_media_kit::VideoDecodeThread::videoFramesDecoded, &decoder,
                   [&](const std::vector<VideoFrame>& batch) { frames.append(QList<VideoFrame>(batch.begin(), batch.end())); });
  for (const VideoPacket& packet : packets) decoder.decode(packet);
  decoder.decode(VideoPacket());  // drain
  ASSERT_TRUE(QTest::qWaitFor([&] { return frames.size() >= count; }, kWaitMillis));
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(frames.at(i).videoFrameFormat().pixelFormat(), VideoFrameFormat::RGB32);
    EXPECT_EQ(frames.at(i).videoFramePts(), i);
    EXPECT_EQ(frames.at(i).isKeyVideoFrame(), i == 0 || i == 3) << i;
    EXPECT_GT(psnrOf(syntheticPicture(size, i), frames.at(i).toImage()), 30.0) << i;
  }

  // An encoder that cannot open reports an error on every call.
  av_media_kit::VideoEncodeThread broken(CodecType::Undefined, VideoEncoderConfig(30, size), nullptr);
  int brokenErrors = 0;
  QObject::connect(&broken, &av_media_kit::VideoEncodeThread::errorOccured, &broken, [&] { ++brokenErrors; });
  broken.encode(VideoFrame(av_media_kit::VideoFrameData::createFrom(syntheticPicture(size, 0)), 0, false));
  broken.encode(VideoFrame(av_media_kit::VideoFrameData::createFrom(syntheticPicture(size, 1)), 1, false));
  ASSERT_TRUE(QTest::qWaitFor([&] { return brokenErrors == 2; }, kWaitMillis));
}

}  // namespace av_codec_threads_test
