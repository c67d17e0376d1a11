// The FFmpeg toolkit's frames: QImage pixels in and out, conversions through libyuv and through
// swscale (whose 32-bit byte order differs from the toolkit's), scaling; and its audio resampler.
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
#include <libavutil/samplefmt.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <memory>
#include <vector>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>

#include "media/video/AVDecoder.h"
#include "media/video/FfmpegToolkit.h"
#include "media/video/impl/ffmpeg_toolkit/LibyuvConversions.h"
#include "media/video/impl/ffmpeg_toolkit/SwscaleLayout.h"

namespace ffmpeg_toolkit_test {

using ffmpeg_toolkit::AVFramePtr;

QImage quarters() {
  QImage image(64, 32, QImage::Format_RGB32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x)
      image.setPixel(x, y, x < 32 ? (y < 16 ? qRgb(220, 30, 30) : qRgb(30, 200, 40)) : (y < 16 ? qRgb(40, 40, 220) : qRgb(230, 230, 230)));
  return image;
}

void expectNear(const QImage& expected, const QImage& actual, const char* path) {
  ASSERT_EQ(actual.size(), expected.size()) << path;
  for (const QPoint p : {QPoint(8, 8), QPoint(50, 8), QPoint(8, 24), QPoint(50, 24)}) {
    const QRgb a = expected.pixel(p);
    const QRgb b = actual.pixel(p);
    EXPECT_NEAR(qRed(a), qRed(b), 12) << path;
    EXPECT_NEAR(qGreen(a), qGreen(b), 12) << path;
    EXPECT_NEAR(qBlue(a), qBlue(b), 12) << path;
  }
}

TEST(FfmpegToolkitTest, ColoursSurviveLibyuvAndSwscaleConversionsInTheToolkitsByteOrder) {
  const QImage image = quarters();
  const AVFramePtr argb(image);
  ASSERT_TRUE(argb);
  EXPECT_EQ(argb->format, AV_PIX_FMT_ARGB);
  expectNear(image, argb.toImage(), "argb");

  const AVFramePtr copy = argb.toFormat(AV_PIX_FMT_ARGB);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy->data[0], argb->data[0]);
  expectNear(image, copy.toImage(), "same format");

  struct Path {
    int first;
    int second;
    const char* name;
  };
  // Listed pairs go through libyuv; BGRA/RGBA to YUV422P and to NV12 are not listed and go
  // through swscale, which must read the toolkit's byte order.
  for (const Path& path : {Path{AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUV420P, "i420"}, Path{AV_PIX_FMT_NV12, AV_PIX_FMT_NV12, "nv12"},
                           Path{AV_PIX_FMT_BGRA, AV_PIX_FMT_YUV422P, "bgra via swscale"},
                           Path{AV_PIX_FMT_RGBA, AV_PIX_FMT_NV12, "rgba via swscale"},
                           Path{AV_PIX_FMT_ABGR, AV_PIX_FMT_YUV444P, "abgr via swscale"},
                           Path{AV_PIX_FMT_RGB24, AV_PIX_FMT_BGR24, "raw to rgb24"}}) {
    const AVFramePtr first = argb.toFormat(path.first);
    ASSERT_TRUE(first) << path.name;
    const AVFramePtr second = first.toFormat(path.second);
    ASSERT_TRUE(second) << path.name;
    expectNear(image, second.toImage(), path.name);
  }

  const AVFramePtr half = argb.scaled(QSize(32, 16));
  ASSERT_TRUE(half);
  EXPECT_EQ(half.toImage().size(), QSize(32, 16));
  EXPECT_NEAR(qRed(half.toImage().pixel(4, 4)), 220, 12);
  EXPECT_FALSE(AVFramePtr().toFormat(AV_PIX_FMT_YUV420P));
  EXPECT_TRUE(AVFramePtr().toImage().isNull());
}

}  // namespace ffmpeg_toolkit_test

// Every pair that libyuv serves, against swscale's conversion of the same picture.
namespace ffmpeg_toolkit_test {

using ffmpeg_toolkit_impl::convertWithLibyuv;
using ffmpeg_toolkit_impl::swscaleLayoutOf;

AVFramePtr swscaled(const AVFrame* source, int format, int flags = SWS_BILINEAR | SWS_ACCURATE_RND) {
  AVFramePtr result(source->width, source->height, format);
  SwsContext* scaler = sws_getContext(source->width, source->height, swscaleLayoutOf(source->format), source->width,
                                      source->height, swscaleLayoutOf(format), flags,
                                      nullptr, nullptr, nullptr);
  if (!result || !scaler) return AVFramePtr();
  const int rows = sws_scale(scaler, source->data, source->linesize, 0, source->height, result->data, result->linesize);
  sws_freeContext(scaler);
  return rows == source->height ? std::move(result) : AVFramePtr();
}

// The largest difference of red, green and blue between two frames, both read as pictures by
// swscale; -1 when they cannot be compared.
int largestChannelDifference(const AVFrame* a, const AVFrame* b) {
  const AVFramePtr first = swscaled(a, AV_PIX_FMT_ARGB);
  const AVFramePtr second = swscaled(b, AV_PIX_FMT_ARGB);
  if (!first || !second) return -1;
  const QImage x = first.toImage();
  const QImage y = second.toImage();
  int largest = 0;
  for (int row = 0; row < x.height(); ++row) {
    for (int column = 0; column < x.width(); ++column) {
      const QRgb p = x.pixel(column, row);
      const QRgb q = y.pixel(column, row);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
    }
  }
  return largest;
}

QImage filledBy(QSize size, const std::function<QRgb(int x, int y)>& colour) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, colour(x, y));
  return image;
}

struct Picture {
  const char* name;
  QImage image;
};

// Colours that change smoothly, since at a sharp edge the libraries part ways by design (libyuv
// repeats a chroma sample, swscale interpolates between two): gradients of every channel, a flat
// colour and a grey ramp. Even sizes only: at an odd size swscale's own last rows and columns of
// half chroma samples are no reference (they even differ from run to run).
QList<Picture> pictures() {
  return {
      {"gradients", filledBy(QSize(48, 24), [](int x, int y) { return qRgb(40 + 2 * x, 200 - 2 * y, 90 + x + 2 * y); })},
      {"wide gradient", filledBy(QSize(130, 6), [](int x, int y) { return qRgb(230 - x, 60 + 4 * y, 30 + x); })},
      {"flat", filledBy(QSize(16, 8), [](int, int) { return qRgb(250, 120, 10); })},
      {"grey ramp", filledBy(QSize(64, 2), [](int x, int) { return qRgb(4 * x, 4 * x, 4 * x); })},
  };
}

bool isRgb(int format) {
  for (int rgb : {AV_PIX_FMT_ARGB, AV_PIX_FMT_RGBA, AV_PIX_FMT_ABGR, AV_PIX_FMT_BGRA, AV_PIX_FMT_RGB24, AV_PIX_FMT_BGR24})
    if (format == rgb) return true;
  return false;
}

TEST(FfmpegToolkitTest, EveryLibyuvPairGivesSwscalesColoursAndIsWhatToFormatUses) {
  const int I420 = AV_PIX_FMT_YUV420P, I422 = AV_PIX_FMT_YUV422P, I444 = AV_PIX_FMT_YUV444P, NV12 = AV_PIX_FMT_NV12,
            NV21 = AV_PIX_FMT_NV21, YUY2 = AV_PIX_FMT_YUYV422, UYVY = AV_PIX_FMT_UYVY422, ARGB = AV_PIX_FMT_ARGB,
            RGBA = AV_PIX_FMT_RGBA, ABGR = AV_PIX_FMT_ABGR, BGRA = AV_PIX_FMT_BGRA, RGB24 = AV_PIX_FMT_RGB24,
            BGR24 = AV_PIX_FMT_BGR24;
  const std::map<int, QList<int>> pairs = {
      {I420, {I422, I444, NV12, NV21, YUY2, UYVY, ARGB, RGBA, ABGR, BGRA, RGB24, BGR24}},
      {I422, {I420, I444, NV21, YUY2, UYVY, ARGB, RGBA, ABGR, BGRA}},
      {I444, {I420, NV12, NV21, ARGB, ABGR}},
      {NV12, {I420, ARGB, ABGR, RGB24, BGR24}},
      {NV21, {I420, NV12, ARGB, ABGR, RGB24, BGR24}},
      {YUY2, {I420, I422, NV12, ARGB}},
      {UYVY, {I420, I422, NV12, ARGB}},
      {ARGB, {I420, I422, I444, NV12, NV21, YUY2, UYVY, RGBA, ABGR, BGRA, RGB24, BGR24}},
      {ABGR, {I420, NV12, NV21, ARGB, RGB24, BGR24}},
      {BGRA, {I420, ARGB}},
      {RGBA, {I420, ARGB}},
      {RGB24, {I420, ARGB, RGBA, BGR24}},
      {BGR24, {I420, ARGB, RGB24}},
  };
  int pairCount = 0;
  for (const auto& [from, targets] : pairs) pairCount += int(targets.size());
  ASSERT_EQ(pairCount, 74);

  for (const Picture& picture : pictures()) {
    const AVFramePtr argb(picture.image);
    for (const auto& [from, targets] : pairs) {
      const AVFramePtr source = from == ARGB ? argb.toFormat(ARGB) : swscaled(argb.get(), from);
      ASSERT_TRUE(source) << picture.name << " " << from;
      for (const int to : targets) {
        SCOPED_TRACE(testing::Message() << picture.name << ": " << from << " to " << to);
        AVFramePtr byLibyuv(source->width, source->height, to);
        ASSERT_TRUE(byLibyuv);
        if (convertWithLibyuv(source.get(), byLibyuv.get()) != 0) {
          ADD_FAILURE() << "not converted by libyuv";
          continue;
        }
        const AVFramePtr bySwscale = swscaled(source.get(), to);
        ASSERT_TRUE(bySwscale);
        // Moving bytes between the RGB layouts loses nothing; YUV rounds and samples differently in
        // each library (and in libyuv's routines for each processor).
        const int tolerance = isRgb(from) && isRgb(to) ? 0 : 8;
        EXPECT_LE(largestChannelDifference(byLibyuv.get(), bySwscale.get()), tolerance);
        const AVFramePtr converted = source.toFormat(to);
        ASSERT_TRUE(converted);
        EXPECT_EQ(largestChannelDifference(converted.get(), byLibyuv.get()), 0);
      }
    }
  }
}

TEST(FfmpegToolkitTest, PairsLibyuvDoesNotServeAreLeftToSwscale) {
  const AVFramePtr argb(quarters());
  const AVFramePtr bgra = argb.toFormat(AV_PIX_FMT_BGRA);
  for (const int to : {AV_PIX_FMT_YUV422P, AV_PIX_FMT_NV12, AV_PIX_FMT_YUV444P}) {
    AVFramePtr target(bgra->width, bgra->height, to);
    EXPECT_EQ(convertWithLibyuv(bgra.get(), target.get()), -1) << to;
    const AVFramePtr converted = bgra.toFormat(to);
    ASSERT_TRUE(converted) << to;
    // As the toolkit asks swscale: with no flags.
    EXPECT_EQ(largestChannelDifference(converted.get(), swscaled(bgra.get(), to, 0).get()), 0) << to;
  }
}

}  // namespace ffmpeg_toolkit_test

// The audio resampler on a tone: what it was made for read back from the resampler itself, and
// interleaved samples converted in rate, channels and sample format.
namespace ffmpeg_toolkit_test {

using ffmpeg_toolkit::AVResampler;

// Interleaved 16-bit samples of a sine on every channel.
QByteArray tone(double frequency, int sampleRate, int channels, int frames, double amplitude) {
  QByteArray bytes(qsizetype(frames) * channels * 2, Qt::Uninitialized);
  auto* samples = reinterpret_cast<qint16*>(bytes.data());
  for (int frame = 0; frame < frames; ++frame) {
    const double value = amplitude * std::sin(2 * M_PI * frequency * frame / sampleRate);
    for (int channel = 0; channel < channels; ++channel) samples[frame * channels + channel] = qint16(value * 32767);
  }
  return bytes;
}

// The first channel of interleaved samples as numbers in [-1, 1].
std::vector<double> firstChannel(const QByteArray& bytes, int format, int channels) {
  std::vector<double> values;
  if (format == AV_SAMPLE_FMT_FLT) {
    const auto* samples = reinterpret_cast<const float*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size() / qsizetype(sizeof(float)); i += channels) values.push_back(samples[i]);
  } else {
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size() / 2; i += channels) values.push_back(samples[i] / 32767.0);
  }
  return values;
}

double frequencyOf(const std::vector<double>& values, int sampleRate) {
  int crossings = 0;
  for (size_t i = 1; i < values.size(); ++i) crossings += (values[i - 1] < 0) != (values[i] < 0) ? 1 : 0;
  return crossings / 2.0 / (double(values.size()) / sampleRate);
}

TEST(AVResamplerTest, TheGettersReadWhatTheResamplerWasMadeFor) {
  EXPECT_EQ(AVResampler::createFromParameters(2, 48000, AV_SAMPLE_FMT_S16, 2, 48000, AV_SAMPLE_FMT_S16), nullptr);
  const std::unique_ptr<AVResampler> resampler(
      AVResampler::createFromParameters(2, 48000, AV_SAMPLE_FMT_S16, 1, 44100, AV_SAMPLE_FMT_FLT));
  ASSERT_NE(resampler, nullptr);
  EXPECT_TRUE(resampler->isOpen());
  EXPECT_EQ(resampler->inputChannelCount(), 2);
  EXPECT_EQ(resampler->inputSampleRate(), 48000);
  EXPECT_EQ(resampler->inputSampleFormat(), AV_SAMPLE_FMT_S16);
  EXPECT_EQ(resampler->outputChannelCount(), 1);
  EXPECT_EQ(resampler->outputSampleRate(), 44100);
  EXPECT_EQ(resampler->outputSampleFormat(), AV_SAMPLE_FMT_FLT);
}

TEST(AVResamplerTest, InterleavedSamplesKeepTheirToneInTheNewRateChannelsAndFormat) {
  struct Case {
    int inChannels, inRate, outChannels, outRate, outFormat;
  };
  for (const Case& c : {Case{2, 48000, 1, 44100, AV_SAMPLE_FMT_FLT}, Case{1, 16000, 1, 48000, AV_SAMPLE_FMT_S16},
                        Case{2, 44100, 2, 48000, AV_SAMPLE_FMT_FLT}}) {
    SCOPED_TRACE(testing::Message() << c.inChannels << "x" << c.inRate << " to " << c.outChannels << "x" << c.outRate);
    const std::unique_ptr<AVResampler> resampler(AVResampler::createFromParameters(
        c.inChannels, c.inRate, AV_SAMPLE_FMT_S16, c.outChannels, c.outRate, c.outFormat));
    ASSERT_NE(resampler, nullptr);
    const int outBytes = c.outFormat == AV_SAMPLE_FMT_FLT ? 4 : 2;
    // Half a second in two calls: the second goes on where the first stopped.
    QByteArray output;
    const QByteArray input = tone(440, c.inRate, c.inChannels, c.inRate / 2, 0.5);
    for (const QByteArray& half : {input.left(input.size() / 2), input.mid(input.size() / 2)}) {
      const QByteArray converted = resampler->resample(half);
      ASSERT_FALSE(converted.isEmpty());
      EXPECT_EQ(converted.size() % (c.outChannels * outBytes), 0);
      output += converted;
    }
    // What the filter holds back is a few milliseconds at most.
    const int frames = int(output.size() / (c.outChannels * outBytes));
    EXPECT_LE(frames, c.outRate / 2);
    EXPECT_GE(frames, c.outRate / 2 - c.outRate / 100);
    const std::vector<double> values = firstChannel(output, c.outFormat, c.outChannels);
    EXPECT_NEAR(frequencyOf(values, c.outRate), 440, 10);
    // Two channels of one tone mixed into one add up at -3 dB each.
    const double level = c.inChannels > c.outChannels ? 0.5 * M_SQRT2 : 0.5;
    EXPECT_NEAR(*std::max_element(values.begin(), values.end()), level, 0.03);
  }
}

}  // namespace ffmpeg_toolkit_test
