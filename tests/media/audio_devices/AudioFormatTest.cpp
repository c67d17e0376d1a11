#include <gtest/gtest.h>

#include "media/audio_devices/AudioFormat.h"
#include "support/LogCapture.h"

namespace {

TEST(AudioFormatTest, DefaultFormatIsTheVoiceFormat) {
  const AudioFormat f = AudioFormat::defaultAudioFormat();
  EXPECT_FALSE(f.isNull());
  EXPECT_EQ(f.codec(), "PCM");
  EXPECT_EQ(f.byteOrder(), AudioFormat::LittleEndian);
  EXPECT_EQ(f.sampleType(), AudioFormat::SignedInt);
  EXPECT_EQ(f.sampleRate(), 48000);
  EXPECT_EQ(f.channelCount(), 1);
  EXPECT_EQ(f.sampleSize(), 16);
}

TEST(AudioFormatTest, ConversionsOfTheDefaultFormat) {
  const AudioFormat f = AudioFormat::defaultAudioFormat();
  LogCapture log;
  EXPECT_EQ(f.bytesPerFrame(), 2);
  EXPECT_EQ(f.framesForDuration(10000), 480);
  EXPECT_EQ(f.bytesForDuration(10000), 960);
  EXPECT_EQ(f.bytesForFrames(480), 960);
  EXPECT_EQ(f.framesForBytes(960), 480);
  EXPECT_EQ(f.framesForBytes(-960), -480);
  EXPECT_EQ(f.durationForBytes(961), 10000) << "a partial trailing frame does not count";
  EXPECT_EQ(f.durationForBytes(959), 9979);
  EXPECT_EQ(f.durationForFrames(480), 10000);
  // An hour: the product needs 64 bits.
  EXPECT_EQ(f.framesForDuration(3600LL * 1000000), 172800000);
  EXPECT_EQ(log.count(), 0);
}

TEST(AudioFormatTest, NullFormatAnswersZeroAndOnlyFramesForBytesLogs) {
  const AudioFormat f;
  LogCapture log;
  EXPECT_TRUE(f.isNull());
  EXPECT_EQ(f.sampleRate(), -1);
  EXPECT_EQ(f.bytesPerFrame(), 0);
  EXPECT_EQ(f.bytesForDuration(10000), 0);
  EXPECT_EQ(f.framesForDuration(10000), 0);
  EXPECT_EQ(f.bytesForFrames(480), 0);
  EXPECT_EQ(f.durationForBytes(960), 0);
  EXPECT_EQ(f.durationForFrames(480), 0);
  EXPECT_EQ(log.count(), 0);
  EXPECT_EQ(f.framesForBytes(960), 0);
  EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{"bytesPerFrame == 0"});
}

TEST(AudioFormatTest, BadFormatsAreLoggedAndGiveZero) {
  const AudioFormat fourBit("PCM", AudioFormat::LittleEndian, AudioFormat::SignedInt, 48000, 1, 4);
  const AudioFormat noRate("PCM", AudioFormat::LittleEndian, AudioFormat::SignedInt, 0, 1, 16);
  {
    LogCapture log;
    EXPECT_EQ(fourBit.bytesPerFrame(), 0);
    EXPECT_EQ(fourBit.bytesForDuration(10000), 0);
    EXPECT_EQ(log.count(), 0);
    EXPECT_EQ(fourBit.durationForBytes(100), 0);
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{"bytesPerFrame == 0"});
  }
  {
    LogCapture log;
    EXPECT_EQ(noRate.durationForBytes(0), 0);
    EXPECT_EQ(noRate.durationForBytes(-5), 0);
    EXPECT_EQ(noRate.durationForFrames(0), 0);
    EXPECT_EQ(log.count(), 0) << "nothing to convert, nothing logged";
    EXPECT_EQ(noRate.durationForBytes(100), 0);
    EXPECT_EQ(noRate.durationForFrames(5), 0);
    EXPECT_EQ(log.messages(QtCriticalMsg), (QStringList{"sampleRate == 0", "sampleRate == 0"}));
  }
}

TEST(AudioFormatTest, EqualityComparesEveryFieldWithTheCodecName) {
  const AudioFormat pcm("PCM", AudioFormat::LittleEndian, AudioFormat::SignedInt, 48000, 1, 16);
  EXPECT_EQ(pcm, AudioFormat::defaultAudioFormat());
  EXPECT_NE(pcm, AudioFormat("audio/pcm", AudioFormat::LittleEndian, AudioFormat::SignedInt, 48000, 1, 16));
  EXPECT_NE(pcm, AudioFormat("PCM", AudioFormat::BigEndian, AudioFormat::SignedInt, 48000, 1, 16));
  EXPECT_NE(pcm, AudioFormat("PCM", AudioFormat::LittleEndian, AudioFormat::Float, 48000, 1, 16));
  EXPECT_NE(pcm, AudioFormat("PCM", AudioFormat::LittleEndian, AudioFormat::SignedInt, 44100, 1, 16));
  EXPECT_NE(pcm, AudioFormat("PCM", AudioFormat::LittleEndian, AudioFormat::SignedInt, 48000, 2, 16));
  EXPECT_NE(pcm, AudioFormat("PCM", AudioFormat::LittleEndian, AudioFormat::SignedInt, 48000, 1, 32));
  EXPECT_NE(AudioFormat(), AudioFormat("", AudioFormat::LittleEndian, AudioFormat::Unknown, -1, -1, -1))
      << "the null flag counts";
}

}  // namespace
