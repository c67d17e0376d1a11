#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <cstring>

#include "core/time/UtcClock.h"
#include "media/voice_engine/AudioFrame.h"
#include "media/voice_engine/DecodedAudioFrame.h"
#include "media/voice_engine/VoipConfig.h"
#include "media/voice_engine/impl/avp_audio/Audio.h"
#include "support/LogCapture.h"

#include "ProcessingTestSignals.h"

using avp_audio::Audio;

namespace {

constexpr int kAudioWaitMillis = 5000;

QByteArray pcmOf(const QList<qint16>& samples) {
  return QByteArray(reinterpret_cast<const char*>(samples.constData()), samples.size() * 2);
}

QByteArray tonePcm(int frameIndex, double amplitude = 8000) {
  QList<qint16> samples(480);
  for (int i = 0; i < 480; ++i) {
    const int n = frameIndex * 480 + i;
    samples[i] = qint16(std::lround(amplitude * std::sin(2 * std::numbers::pi * 1000.0 * n / 48000)));
  }
  return pcmOf(samples);
}

qint16 sampleOf(const QByteArray& pcm, int index) {
  qint16 value = 0;
  std::memcpy(&value, pcm.constData() + index * 2, 2);
  return value;
}

// Feeds tone frames until `count` encoded frames came back on this thread.
QList<AudioFrame> encodedFrames(Audio& audio, int count) {
  QSignalSpy spy(&audio, &Audio::nearEndProcessedAudioFrameAvailable);
  for (int i = 0; i < count; ++i) {
    audio.processNearEndFrame(tonePcm(i));
  }
  while (spy.size() < count) {
    if (!spy.wait(kAudioWaitMillis)) {
      break;
    }
  }
  QList<AudioFrame> frames;
  for (const auto& arguments : spy) {
    frames.append(arguments.first().value<AudioFrame>());
  }
  return frames;
}

}  // namespace

TEST(AudioTest, RendersOnlyWhileStarted) {
  Audio audio;
  EXPECT_FALSE(audio.hasFrameForRendering());
  ASSERT_TRUE(audio.start(VoipConfig()));
  EXPECT_TRUE(audio.hasFrameForRendering());
  audio.stop();
  EXPECT_FALSE(audio.hasFrameForRendering());
  ASSERT_TRUE(audio.start(VoipConfig()));
  EXPECT_TRUE(audio.hasFrameForRendering());
}

TEST(AudioTest, WithoutFarEndFramesRendersStereoSilence) {
  Audio audio;
  ASSERT_TRUE(audio.start(VoipConfig()));
  QSignalSpy speakerLevels(&audio, &Audio::nearEndSpeakerSignalLevelEstimated);
  QSignalSpy recording(&audio, &Audio::nextAudioFrameAvailable);
  const DecodedAudioFrame frame = audio.nextFrameForRendering();
  EXPECT_EQ(frame.dataSize(), 1920);
  EXPECT_EQ(frame.channelsCount(), kStereo);
  EXPECT_FALSE(frame.isEmpty());
  EXPECT_EQ(frame.dataAsByteArray(), QByteArray(1920, '\0'));
  ASSERT_EQ(speakerLevels.size(), 1);
  EXPECT_EQ(speakerLevels.first().first().toDouble(), 0.0);
  ASSERT_EQ(recording.size(), 1);
  EXPECT_EQ(recording.first().first().toByteArray(), QByteArray(1920, '\0'));
}

TEST(AudioTest, RecordingBacklogGoesOutInOneBurstAfter300Frames) {
  Audio audio;
  ASSERT_TRUE(audio.start(VoipConfig()));
  QSignalSpy recording(&audio, &Audio::nextAudioFrameAvailable);
  QSignalSpy levels(&audio, &Audio::nearEndMicrophoneSignalLevelEstimated);
  for (int i = 0; i < Audio::kMaxRecordingQueueSize; ++i) {
    audio.processNearEndFrame(tonePcm(i));
  }
  EXPECT_EQ(recording.size(), 0);
  audio.processNearEndFrame(tonePcm(300));
  ASSERT_EQ(recording.size(), 301);
  EXPECT_EQ(levels.size(), 301);
  for (const auto& arguments : recording) {
    const QByteArray stereo = arguments.first().toByteArray();
    ASSERT_EQ(stereo.size(), 1920);
    for (int i = 0; i < 480; ++i) {
      ASSERT_EQ(sampleOf(stereo, 2 * i), sampleOf(stereo, 2 * i + 1));
    }
  }
  // The queue is empty now: the next render records the played silence alone.
  recording.clear();
  audio.nextFrameForRendering();
  ASSERT_EQ(recording.size(), 1);
  EXPECT_EQ(recording.first().first().toByteArray(), QByteArray(1920, '\0'));
}

TEST(AudioTest, RecordingMixesNearAndFarEndWithSaturation) {
  const struct {
    qint16 nearEnd;
    qint16 farEnd;
    qint16 expected;
  } cases[] = {{30000, 30000, 32767}, {-30000, -30000, -32768}, {1, -2, -1}, {-32768, 32767, -1}, {0, 5, 5}};
  for (const auto& c : cases) {
    const QByteArray mixed =
        Audio::mixForRecording(pcmOf(QList<qint16>(480, c.nearEnd)), pcmOf(QList<qint16>(960, c.farEnd)));
    ASSERT_EQ(mixed.size(), 1920);
    EXPECT_EQ(sampleOf(mixed, 0), c.expected) << c.nearEnd << " " << c.farEnd;
    EXPECT_EQ(sampleOf(mixed, 959), c.expected) << c.nearEnd << " " << c.farEnd;
  }
  // Short input counts as silence past its end.
  const QByteArray shortMix = Audio::mixForRecording(pcmOf({100, 200}), QByteArray());
  EXPECT_EQ(sampleOf(shortMix, 0), 100);
  EXPECT_EQ(sampleOf(shortMix, 1), 100);
  EXPECT_EQ(sampleOf(shortMix, 3), 200);
  EXPECT_EQ(sampleOf(shortMix, 4), 0);
}

// A steady tone is what the noise suppressor takes off first, so it is switched off here.
TEST(AudioTest, RenderRecordsTheQueuedProcessedNearEndFrame) {
  Audio audio;
  VoipConfig config;
  config.setNoiseSuppressionEnbled(false);
  ASSERT_TRUE(audio.start(config));
  QSignalSpy recording(&audio, &Audio::nextAudioFrameAvailable);
  QSignalSpy levels(&audio, &Audio::nearEndMicrophoneSignalLevelEstimated);
  for (int i = 0; i < 20; ++i) {
    audio.processNearEndFrame(tonePcm(i));
  }
  EXPECT_GT(levels.last().first().toDouble(), 0.5);
  for (int i = 0; i < 20; ++i) {
    audio.nextFrameForRendering();
  }
  ASSERT_EQ(recording.size(), 20);
  const QByteArray last = recording.last().first().toByteArray();
  int loud = 0;
  for (int i = 0; i < 960; ++i) {
    loud += std::abs(sampleOf(last, i)) > 2000 ? 1 : 0;
  }
  EXPECT_GT(loud, 300);
}

TEST(AudioTest, EncodedFramesAreStampedWithOffsetAndConsecutiveNumbersAcrossRestarts) {
  qint64 previous = 0;
  for (int engine = 0; engine < 2; ++engine) {
    Audio audio;
    audio.setSystemTimeOffset(-500);
    for (int run = 0; run < 2; ++run) {
      ASSERT_TRUE(audio.start(VoipConfig()));
      const qint64 before = UtcClock::nowMillis();
      const QList<AudioFrame> frames = encodedFrames(audio, 3);
      const qint64 after = UtcClock::nowMillis();
      ASSERT_EQ(frames.size(), 3);
      for (const AudioFrame& frame : frames) {
        if (previous != 0) {
          EXPECT_EQ(frame.seqNumber(), previous + 1);
        }
        previous = frame.seqNumber();
        EXPECT_GE(frame.timeStamp(), before - 500);
        EXPECT_LE(frame.timeStamp(), after - 500);
        EXPECT_EQ(frame.frameLength(), kFrameLength10ms);
        EXPECT_FALSE(frame.isNull());
      }
      audio.stop();
    }
  }
  EXPECT_EQ(Audio::lastSequenceNumber(), previous);
}

// Two engines in one process (two profiles, each in a call) stamp their frames in turns: each
// engine's own run stays gapless, or its listeners would conceal frames that were never lost.
TEST(AudioTest, TwoEnginesAtOnceEachNumberTheirFramesWithoutGaps) {
  Audio first;
  Audio second;
  ASSERT_TRUE(first.start(VoipConfig()));
  ASSERT_TRUE(second.start(VoipConfig()));
  QList<qint64> numbers[2];
  for (int turn = 0; turn < 4; ++turn) {
    for (int engine = 0; engine < 2; ++engine) {
      const QList<AudioFrame> frames = encodedFrames(engine == 0 ? first : second, 2);
      ASSERT_EQ(frames.size(), 2);
      for (const AudioFrame& frame : frames) numbers[engine].append(frame.seqNumber());
    }
  }
  for (const QList<qint64>& run : numbers) {
    for (qsizetype i = 1; i < run.size(); ++i) EXPECT_EQ(run[i], run[i - 1] + 1) << "frame " << i;
  }
  EXPECT_EQ(Audio::lastSequenceNumber(), std::max(numbers[0].last(), numbers[1].last()));
}

TEST(AudioTest, StartFailsWhenTheEncoderCannotBeSetUp) {
  Audio audio;
  VoipConfig config;
  config.audioEncoderConfig().opusEncoderConfig().setPacketLossRate(1000);
  LogCapture log;
  EXPECT_FALSE(audio.start(config));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Can't initialize audio coding module."));
  EXPECT_FALSE(audio.hasFrameForRendering());
}
