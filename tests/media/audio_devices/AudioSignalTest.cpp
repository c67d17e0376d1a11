/*
 * Feeds hand-made sample buffers to the static gain and level functions and to the stateful
 * convertor, and compares the results with values worked out by hand. The gain and level checks
 * are tables in which one call handles one whole buffer. The convertor checks follow its queue
 * protocol: convert() puts bytes in, hasNextConvertedAudioFrame() tells whether a frame is ready,
 * and nextConvertedAudioFrame() takes it out. The number of frames taken therefore matters as much
 * as their content.
 */
#include <gtest/gtest.h>

#include <limits>

#include "VirtualAudioFixture.h"
#include "media/audio_devices/impl/AudioConvertor.h"
#include "media/audio_devices/impl/AudioSignalGainer.h"
#include "media/audio_devices/impl/AudioSignalLevelEstimator.h"
#include "support/LogCapture.h"

namespace {

using audio_devices_impl::AudioConvertor;
using audio_devices_impl::AudioSignalGainer;
using audio_devices_impl::AudioSignalLevelEstimator;

// The byte array makes its own copy of the samples, so a temporary list may be passed in. Four is
// the size of a float, the layout that floatSamples() reads back.
QByteArray floatBytes(const QList<float>& samples) {
  return QByteArray(reinterpret_cast<const char*>(samples.constData()), samples.size() * 4);
}

TEST(AudioSignalGainerTest, ScalesTruncatesAndClamps) {
  const struct {
    QList<qint16> in;
    double gain;
    QList<qint16> out;
  } cases[] = {
      {QList<qint16>(480, 20000), 2.0, QList<qint16>(480, 32767)},
      {QList<qint16>(480, 20000), -2.0, QList<qint16>(480, -32768)},
      {{3, -3}, 0.5, {1, -1}},
      {{-32768, 32767, 0, 1234}, 1.0, {-32768, 32767, 0, 1234}},
      {{-32768, 32767}, -1.0, {32767, -32767}},
      {{1000, -1000}, 0.0, {0, 0}},
      {{1000, -1000}, std::numeric_limits<double>::quiet_NaN(), {0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(int16Samples(AudioSignalGainer::gain(int16Bytes(c.in), c.gain)), c.out) << c.gain;
  }
}

// The output keeps the input's length even when it isn't a whole number of samples. Of three bytes
// the first two are the sample 1000, which becomes 2000, and the third has no partner, so it is
// zeroed instead of passing 0x55 on.
TEST(AudioSignalGainerTest, AnOddTrailingByteComesBackAsZero) {
  QByteArray in = int16Bytes({1000});
  in.append('\x55');
  const QByteArray out = AudioSignalGainer::gain(in, 2.0);
  ASSERT_EQ(out.size(), 3);
  EXPECT_EQ(int16Samples(out.left(2)), QList<qint16>{2000});
  EXPECT_EQ(out[2], '\0');
}

// The level follows the largest positive sample. Negative samples don't count, however large they
// are, which is why a frame of nothing but -32768 has level 0.0.
TEST(AudioSignalLevelEstimatorTest, LevelsOfKnownSignals) {
  auto frameWithPeak = [](qint16 peak) {
    QList<qint16> samples(480, 0);
    samples[100] = peak;
    // A negative sample twice as large sits beside the peak, so measuring by absolute value would
    // fail the case: a peak of 3277 comes with -6554. The limit of 32767 keeps the doubled value
    // inside 16 bits for the larger peaks.
    samples[200] = qint16(-qMin(32767, int(peak) * 2));
    return int16Bytes(samples);
  };
  const struct {
    const char* name;
    QByteArray frame;
    int sampleSize;
    double level;
  } cases[] = {
      {"silence", QByteArray(960, '\0'), 2, 0.0},
      {"full scale", frameWithPeak(32767), 2, 1.0},
      {"only negative", int16Bytes(QList<qint16>(480, -32768)), 2, 0.0},
      {"peak 0.1", frameWithPeak(3277), 2, 0.519},
      {"peak 0.5", frameWithPeak(16384), 2, 0.852},
      {"float silence", QByteArray(1920, '\0'), 4, 0.0},
      {"float peak 0.1", floatBytes({0.0f, 0.1f, -0.9f}), 4, 0.519},
      {"float peak 0.5", floatBytes({0.5f, -1.0f}), 4, 0.852},
      {"float above full scale", floatBytes({3.0f}), 4, 1.0},
      {"float only negative", floatBytes({-0.5f, -1.0f}), 4, 0.0},
      {"float NaN", floatBytes({std::numeric_limits<float>::quiet_NaN(), 0.5f}), 4, 0.852},
  };
  for (const auto& c : cases) {
    // The expected levels are written to three decimals, hence the tolerance. The 16-bit and float
    // rows share the values 0.519 and 0.852 because equal relative peaks must give equal levels in
    // both sample types.
    EXPECT_NEAR(AudioSignalLevelEstimator::estimate(c.frame, 48000, c.sampleSize), c.level, 0.001) << c.name;
  }
}

TEST(AudioSignalLevelEstimatorTest, UnknownSampleSizeIsLoggedAndGivesZero) {
  LogCapture log;
  // The bytes are non-zero and 960 divides evenly by 3, so the zero result comes from refusing the
  // sample size and not from silence or a ragged length.
  EXPECT_EQ(AudioSignalLevelEstimator::estimate(QByteArray(960, '\x7f'), 48000, 3), 0.0);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected frame sample type: 3"));
}

TEST(AudioConvertorTest, StereoVoiceFramesBecomeMonoFloatFramesOneForOne) {
  AudioConvertor convertor(kFrameLength10ms, kSamplingRate48000, kStereo, kSampleSizeInt16, kSamplingRate48000,
                           kMono, kSampleSizeFloat);
  // One output frame is 480 samples of one channel at 4 bytes each, 1920 bytes.
  EXPECT_EQ(convertor.outputFrameBytes(), 1920);
  EXPECT_TRUE(convertor.nextConvertedAudioFrame().isEmpty()) << "nothing before the first conversion";
  QList<qint16> stereo;
  // The ramp runs from -9600 to 479 * 40 - 9600 = 9560 with both channels equal. A mix that added
  // the channels instead of averaging them would come out at twice the level.
  for (int i = 0; i < 480; ++i) stereo << qint16(i * 40 - 9600) << qint16(i * 40 - 9600);
  convertor.convert(int16Bytes(stereo));
  ASSERT_TRUE(convertor.hasNextConvertedAudioFrame());
  const QList<float> mono = floatSamples(convertor.nextConvertedAudioFrame());
  // One frame in gives one frame out, since the rate is the same on both sides and no resampling
  // delay holds samples back.
  EXPECT_FALSE(convertor.hasNextConvertedAudioFrame());
  ASSERT_EQ(mono.size(), 480);
  // The mix averages the channels: equal channels pass at their own level, without clipping.
  for (int i = 0; i < 480; ++i) EXPECT_NEAR(mono[i], stereo[2 * i] / 32768.0, 1e-6) << i;
  // Two full-scale channels are the worst case for the mix: their average stays at 32767 / 32768,
  // but their sum would be close to 2.0.
  QList<qint16> loud;
  for (int i = 0; i < 480; ++i) loud << 32767 << 32767;
  convertor.convert(int16Bytes(loud));
  for (float v : floatSamples(convertor.nextConvertedAudioFrame())) ASSERT_LE(v, 1.0f);
}

TEST(AudioConvertorTest, SampleTypeChangesAtTheSameLayoutAreExact) {
  QList<qint16> samples;
  // Steps of 137 spread the 480 samples over nearly the whole 16-bit range, from -32768 up to
  // 32718, before the last one wraps round to -32681.
  for (int i = 0; i < 480; ++i) samples << qint16((i * 137) % 65536 - 32768);
  AudioConvertor toFloat(kFrameLength10ms, kSamplingRate48000, kMono, kSampleSizeInt16, kSamplingRate48000, kMono,
                         kSampleSizeFloat);
  toFloat.convert(int16Bytes(samples));
  const QByteArray floats = toFloat.nextConvertedAudioFrame();
  const QList<float> values = floatSamples(floats);
  ASSERT_EQ(values.size(), 480);
  // No tolerance is needed: a 16-bit value fits a float's 24-bit significand, and dividing by
  // 32768, a power of two, changes just the exponent.
  for (int i = 0; i < 480; ++i) EXPECT_EQ(values[i], samples[i] / 32768.0f) << i;

  // The float bytes made above go back through the opposite conversion and must give the first
  // samples again, so the two directions use the same scale.
  AudioConvertor back(kFrameLength10ms, kSamplingRate48000, kMono, kSampleSizeFloat, kSamplingRate48000, kMono,
                      kSampleSizeInt16);
  back.convert(floats);
  EXPECT_EQ(int16Samples(back.nextConvertedAudioFrame()), samples);

  AudioConvertor same(kFrameLength10ms, kSamplingRate48000, kStereo, kSampleSizeInt16, kSamplingRate48000, kStereo,
                      kSampleSizeInt16);
  // The 960 values are read as 480 stereo pairs of neighbouring samples. Left and right differ in
  // every pair, so swapped or mixed channels would show.
  QList<qint16> stereo = samples + samples;
  same.convert(int16Bytes(stereo));
  EXPECT_EQ(int16Samples(same.nextConvertedAudioFrame()), stereo);
}

TEST(AudioConvertorTest, ResamplingKeepsPaceAndPitch) {
  AudioConvertor convertor(kFrameLength10ms, SamplingRate(44100), kStereo, kSampleSizeInt16, kSamplingRate48000,
                           kMono, kSampleSizeInt16);
  const auto signal = tone(1000, 0.5, 44100);
  QList<qint16> output;
  qint64 frame = 0;
  // Each pass feeds 10 ms, 441 pairs at 44100 Hz, which correspond to 480 samples at 48000 Hz. The
  // resampler holds some samples back, so a pass may yield no frame and the frames are drained in
  // a loop.
  for (int chunk = 0; chunk < 100; ++chunk) {
    QList<qint16> in;
    for (int i = 0; i < 441; ++i, ++frame) {
      const qint16 v = qint16(std::lround(signal(frame, 0) * 32767));
      in << v << v;
    }
    convertor.convert(int16Bytes(in));
    while (convertor.hasNextConvertedAudioFrame()) output += int16Samples(convertor.nextConvertedAudioFrame());
  }
  // A second of input gives a second of output, less the resampler's delay.
  EXPECT_GE(output.size(), 98 * 480);
  EXPECT_LE(output.size(), 100 * 480);
  // The first 960 samples, 20 ms of mono output, are left out so that the resampler's start
  // doesn't disturb the count of zero crossings.
  EXPECT_NEAR(frequencyOf(output.mid(960), 1, 0, 48000), 1000.0, 10.0);
  const int before = int(output.size());
  // Flushing may release samples the resampler still holds. The check accepts that nothing more
  // comes, as long as nothing is lost.
  convertor.flush();
  while (convertor.hasNextConvertedAudioFrame()) output += int16Samples(convertor.nextConvertedAudioFrame());
  EXPECT_GE(output.size(), before);
}

TEST(AudioConvertorTest, AnImpossibleFormatIsLoggedAndYieldsNothing) {
  LogCapture log;
  AudioConvertor convertor(kFrameLength10ms, kSamplingRate48000, kMono, SampleSize(3), kSamplingRate48000, kMono,
                           kSampleSizeFloat);
  convertor.convert(QByteArray(1440, '\x01'));
  // A second conversion and a flush follow the failed one, because a caller may go on feeding
  // frames. None of these calls may leave a frame behind.
  convertor.convert(QByteArray(1440, '\x01'));
  convertor.flush();
  EXPECT_FALSE(convertor.hasNextConvertedAudioFrame());
  EXPECT_TRUE(convertor.nextConvertedAudioFrame().isEmpty());
  // Either step of setting up the resampler may be the one that rejects the format, so both
  // messages are accepted.
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Failed to allocate SwrContext, error: ") ||
              log.contains(QtCriticalMsg, "Failed to initialize SwrContext, error: "));
}

TEST(AudioConvertorTest, EqualityComparesTheParametersOnly) {
  AudioConvertor a(kFrameLength10ms, kSamplingRate48000, kStereo, kSampleSizeInt16, kSamplingRate48000, kMono,
                   kSampleSizeFloat);
  AudioConvertor b(kFrameLength10ms, kSamplingRate48000, kStereo, kSampleSizeInt16, kSamplingRate48000, kMono,
                   kSampleSizeFloat);
  // One convertor has now processed a 10 ms frame and the other has not, yet they must stay equal.
  // The other two differ from the first in a single parameter each: the frame length, and the
  // output channels.
  b.convert(QByteArray(1920, '\x01'));
  EXPECT_TRUE(a == b);
  AudioConvertor c(kFrameLength20ms, kSamplingRate48000, kStereo, kSampleSizeInt16, kSamplingRate48000, kMono,
                   kSampleSizeFloat);
  AudioConvertor d(kFrameLength10ms, kSamplingRate48000, kStereo, kSampleSizeInt16, kSamplingRate48000, kStereo,
                   kSampleSizeFloat);
  EXPECT_TRUE(a != c);
  EXPECT_TRUE(a != d);
}

}  // namespace
