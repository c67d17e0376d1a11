#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QString>

#include "core/ffmpeg_on_demand/FfmpegOnDemand.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace {

#define SONAME(library, major) "lib" library ".so." AV_STRINGIFY(major)
const char* const kUtilities = SONAME("avutil", LIBAVUTIL_VERSION_MAJOR);
const char* const kScaling = SONAME("swscale", LIBSWSCALE_VERSION_MAJOR);
const char* const kResampling = SONAME("swresample", LIBSWRESAMPLE_VERSION_MAJOR);
const char* const kCodecs = SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR);

bool isOpen(const char* soname) {
  void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

// One case: the libraries can be opened only once per process, so what is seen before the first
// call cannot be seen again after it.
TEST(FfmpegOnDemandTest, LibrariesOpenOnTheFirstCallAndAnswerAsThemselves) {
  // Linking the component does not link the libraries.
  EXPECT_FALSE(FfmpegOnDemand::isLoaded());
  for (const char* soname : {kUtilities, kScaling, kResampling, kCodecs}) EXPECT_FALSE(isOpen(soname)) << soname;

  // libavutil answers on its own, before any library that needs it is open.
  EXPECT_STREQ(av_get_pix_fmt_name(AV_PIX_FMT_YUV420P), "yuv420p");
  EXPECT_EQ(av_get_bytes_per_sample(AV_SAMPLE_FMT_S16), 2);
  const AVRational product = av_mul_q(AVRational{2, 3}, AVRational{3, 4});
  EXPECT_EQ(product.num, 1);
  EXPECT_EQ(product.den, 2);
  AVFrame* frame = av_frame_alloc();
  ASSERT_NE(frame, nullptr);
  av_frame_free(&frame);
  EXPECT_EQ(frame, nullptr);
  EXPECT_TRUE(isOpen(kUtilities));
  EXPECT_FALSE(isOpen(kCodecs));
  EXPECT_FALSE(isOpen(kScaling));

  const AVCodec* decoder = avcodec_find_decoder(AV_CODEC_ID_PCM_S16LE);
  ASSERT_NE(decoder, nullptr);
  EXPECT_STREQ(decoder->name, "pcm_s16le");
  EXPECT_TRUE(av_codec_is_decoder(decoder));
  EXPECT_FALSE(av_codec_is_encoder(decoder));
  EXPECT_STREQ(avcodec_get_name(AV_CODEC_ID_OPUS), "opus");
  // libavformat is still closed: each library opens on the first call of its own.
  EXPECT_FALSE(FfmpegOnDemand::isLoaded());

  // A container round trip through libavformat: a muxer found by name writes a stream header.
  AVFormatContext* output = nullptr;
  ASSERT_GE(avformat_alloc_output_context2(&output, nullptr, "wav", nullptr), 0);
  ASSERT_NE(output, nullptr);
  EXPECT_STREQ(output->oformat->name, "wav");
  AVStream* stream = avformat_new_stream(output, nullptr);
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(output->nb_streams, 1u);
  avformat_free_context(output);
  // libswscale is needed by neither of them, and is still closed.
  EXPECT_FALSE(isOpen(kScaling));
  EXPECT_FALSE(FfmpegOnDemand::isLoaded());

  // The scaler and the resampler, each through a context they make and free.
  EXPECT_GT(sws_isSupportedInput(AV_PIX_FMT_YUV420P), 0);
  SwsContext* scaler =
      sws_getContext(64, 48, AV_PIX_FMT_YUV420P, 32, 24, AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr);
  ASSERT_NE(scaler, nullptr);
  sws_freeContext(scaler);
  EXPECT_TRUE(isOpen(kScaling));
  AVChannelLayout stereo;
  av_channel_layout_default(&stereo, 2);
  SwrContext* resampler = nullptr;
  ASSERT_EQ(swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_S16, 48000, &stereo, AV_SAMPLE_FMT_FLT, 44100, 0,
                                nullptr),
            0);
  ASSERT_EQ(swr_init(resampler), 0);
  EXPECT_TRUE(swr_is_initialized(resampler));
  swr_free(&resampler);
  av_channel_layout_uninit(&stereo);
  EXPECT_TRUE(FfmpegOnDemand::isLoaded());

  void* opaque = nullptr;
  int muxers = 0;
  while (av_muxer_iterate(&opaque)) ++muxers;
  EXPECT_GT(muxers, 10);
  // Opening them again changes nothing.
  FfmpegOnDemand::load();
  EXPECT_TRUE(FfmpegOnDemand::isLoaded());
}

}  // namespace
