#include <gtest/gtest.h>

#include <QString>

#include "core/ffmpeg_on_demand/FfmpegOnDemand.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// One case: the libraries can be opened only once per process, so what is seen before the first
// call cannot be seen again after it.
TEST(FfmpegOnDemandTest, LibrariesOpenOnTheFirstCallAndAnswerAsThemselves) {
  // Linking the component does not link the libraries.
  EXPECT_FALSE(FfmpegOnDemand::isLoaded());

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
