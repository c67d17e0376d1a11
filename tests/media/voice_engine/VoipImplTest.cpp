/*
 * Drives whole voice engines on generated sound, without audio devices. Microphone blocks go in
 * through processNearEndAudio and come out as encoded frames in a signal; those frames are handed
 * to a receiving engine's processFarEndAudioFrame, and nextFrameForRendering pulls the mixed
 * result. Other tests cover the server time offset, statistics, a failed start, and malformed
 * input from either end. Encoded frames may arrive later than the capture call, so the helpers
 * wait for them, while rendering is pulled by the test at its own pace.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSignalSpy>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <numbers>

#include "core/time/UtcClock.h"
#include "media/voice_engine/AudioFrame.h"
#include "media/voice_engine/DecodedAudioFrame.h"
#include "media/voice_engine/VoipConfig.h"
#include "media/voice_engine/VoipStats.h"
#include "media/voice_engine/impl/VoipImpl.h"
#include "media/voice_engine/impl/VoipStatistician.h"
#include "support/LogCapture.h"

#include "ProcessingTestSignals.h"

using avp_voip_impl::VoipImpl;

namespace {

// An upper bound for a wait that ends as soon as the signal arrives, so a passing run does not
// spend it.
constexpr int kVoipWaitMillis = 5000;

// A microphone: a tone of one frequency in 960-byte blocks.
class ToneMicrophone {
 public:
  ToneMicrophone(double frequencyHz, double amplitude) : m_frequencyHz(frequencyHz), m_amplitude(amplitude) {}
  QByteArray nextBlock() {
    // 960 bytes are 480 mono samples of 16 bits, or 10 ms at 48 kHz. The buffer may start
    // uninitialised because the loop writes all 480.
    QByteArray block(960, Qt::Uninitialized);
    auto* samples = reinterpret_cast<qint16*>(block.data());
    // m_sample runs on from block to block, which keeps the phase continuous. Restarting at 0
    // would click at the border whenever a block does not hold whole periods: 1050 Hz has 10.5 of
    // them in 480 samples.
    for (int i = 0; i < 480; ++i, ++m_sample) {
      samples[i] = qint16(std::lround(m_amplitude * std::sin(2 * std::numbers::pi * m_frequencyHz * m_sample / 48000)));
    }
    return block;
  }

 private:
  double m_frequencyHz;
  double m_amplitude;
  qint64 m_sample = 0;
};

// Captures `count` blocks on the engine and returns the encoded frames it sent.
QList<AudioFrame> talk(Voip& engine, ToneMicrophone& microphone, int count) {
  // The spy records signals from its construction on, so it must exist before the first block is
  // captured.
  QSignalSpy sent(&engine, &Voip::nearEndProcessedAudioFrameAvailable);
  for (int i = 0; i < count; ++i) {
    engine.processNearEndAudio(microphone.nextBlock());
  }
  // wait returns false on a timeout, which ends the loop with fewer frames than asked for. Callers
  // that need the exact number have to check the size.
  while (sent.size() < count && sent.wait(kVoipWaitMillis)) {
  }
  QList<AudioFrame> frames;
  for (const auto& arguments : sent) {
    frames.append(arguments.first().value<AudioFrame>());
  }
  return frames;
}

// Power of one frequency in a signal (Goertzel), normalised by length.
double tonePower(const std::vector<float>& signal, double frequencyHz) {
  const double coefficient = 2 * std::cos(2 * std::numbers::pi * frequencyHz / 48000);
  double s1 = 0;
  double s2 = 0;
  for (float x : signal) {
    const double s0 = x + coefficient * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  // The bracket is the squared magnitude at that frequency, and dividing by the squared length
  // makes signals of different lengths comparable. A sine of amplitude A yields about A²/4: 8000
  // of 32767 is 0.244, giving roughly 0.015. An empty signal gives NaN, which fails any EXPECT_GT.
  return (s1 * s1 + s2 * s2 - coefficient * s1 * s2) / double(signal.size() * signal.size());
}

std::vector<float> leftChannel(const QList<DecodedAudioFrame>& frames) {
  std::vector<float> left;
  for (const DecodedAudioFrame& frame : frames) {
    for (int i = 0; i < 480; ++i) {
      // Samples are interleaved as left, right, so the even indexes are the left channel.
      left.push_back(frame.getIntSample(2 * i) / 32767.0f);
    }
  }
  return left;
}

VoipConfig senderConfig() {
  // A steady tone is what noise suppression exists to remove; the tone tests switch it off.
  VoipConfig config;
  config.setNoiseSuppressionEnbled(false);
  return config;
}

}  // namespace

TEST(VoipImplTest, ClientServerTimeDifferencesAreAveragedAtMostOncePerMinute) {
  ManualUtcClock clock;
  VoipImpl engine;
  engine.setClientServerTimeDiff(250);
  EXPECT_EQ(engine.audio().systemTimeOffset(), 250);
  clock.advance(10'000);
  engine.setClientServerTimeDiff(350);
  // Ten seconds after the first offset the new value is not yet applied, but it is remembered for
  // the next average.
  EXPECT_EQ(engine.audio().systemTimeOffset(), 250);
  clock.advance(51'000);
  engine.setClientServerTimeDiff(400);
  // 61 seconds after 250 was applied, the values gathered since then are averaged: (350 + 400) / 2
  // = 375. The 250 itself no longer counts.
  EXPECT_EQ(engine.audio().systemTimeOffset(), 375);
  clock.advance(30'000);
  engine.setClientServerTimeDiff(-3);
  clock.advance(20'000);
  engine.setClientServerTimeDiff(-4);
  // Only 50 seconds have passed since 375 was applied, so -3 and -4 are still waiting.
  EXPECT_EQ(engine.audio().systemTimeOffset(), 375);
  clock.advance(11'000);
  engine.setClientServerTimeDiff(-4);
  // (-3 - 4 - 4) / 3 is -3.67, and the integer result is cut towards zero, hence -3 and not -4.
  EXPECT_EQ(engine.audio().systemTimeOffset(), -3);
}

// The minute between two offsets is time that passed, whatever the wall clock shows meanwhile.
TEST(VoipImplTest, AChangeOfTheWallClockNeitherHastensNorHoldsBackTheNextOffset) {
  ManualUtcClock clock;
  VoipImpl engine;
  engine.setClientServerTimeDiff(250);
  ASSERT_EQ(engine.audio().systemTimeOffset(), 250);
  clock.advance(10'000);
  // set moves the wall clock alone, whereas advance also moves the elapsed time by which the
  // minute is measured.
  clock.set(clock.now() + 86'400'000);
  engine.setClientServerTimeDiff(350);
  EXPECT_EQ(engine.audio().systemTimeOffset(), 250) << "ten seconds later, the clock set a day ahead";
  clock.set(clock.now() - 86'400'000 - 3'600'000);
  clock.advance(51'000);
  engine.setClientServerTimeDiff(400);
  EXPECT_EQ(engine.audio().systemTimeOffset(), 375) << "a minute later, the clock set back an hour";
}

TEST(VoipImplTest, StatisticsFlowBeforeStartAndCountDroppedFarEndFrames) {
  std::unique_ptr<Voip> engine(Voip::createImpl(nullptr));
  EXPECT_TRUE(engine->voipStats().isNull());
  EXPECT_FALSE(engine->hasFrameForRendering());
  QSignalSpy changed(engine.get(), &Voip::voipStatsChanged);
  EXPECT_TRUE(changed.wait(kVoipWaitMillis));
  // Nobody is a member of the call: the frames are dropped, but counted.
  for (int i = 0; i < 3; ++i) {
    engine->processFarEndAudioFrame(9, 1, AudioFrame(QByteArray(20, 'x'), kCodecOpus, kSamplingRate48000, kMono,
                                                     kFrameLength10ms, false, 1, i + 1));
  }
  // Closes the counting period by hand, so the three frames land in its last slot without a wait
  // for the timer.
  static_cast<VoipImpl*>(engine.get())->statistician()->onServiceTimerTimeout();
  EXPECT_FALSE(engine->voipStats().isNull());
  EXPECT_EQ(engine->voipStats().farEndFramesCounts().size(), 100);
  EXPECT_EQ(engine->voipStats().farEndFramesCounts().last(), 3);
}

TEST(VoipImplTest, FailedStartIsLoggedAfterTheStageThatFailed) {
  VoipImpl engine;
  VoipConfig config;
  config.audioEncoderConfig().opusEncoderConfig().setPacketLossRate(1000);
  LogCapture log;
  EXPECT_FALSE(engine.start(config));
  const QStringList messages = log.messages();
  // Searching a QStringList by regular expression needs the whole string to match, hence the .* on
  // both sides.
  const auto stage = messages.indexOf(QRegularExpression(".*Can't initialize audio coding module.*"));
  const auto engineLine = messages.indexOf(QRegularExpression(".*Can't start audio.*"));
  // indexOf gives -1 for a missing message, and -1 would satisfy the order check below, so both
  // finds are asserted first.
  ASSERT_GE(stage, 0);
  ASSERT_GE(engineLine, 0);
  EXPECT_LT(stage, engineLine);
  // The engine keeps the configuration it was given even though the start failed, and the same
  // engine can then be started with another one.
  EXPECT_EQ(engine.config(), config);
  EXPECT_FALSE(engine.hasFrameForRendering());
  EXPECT_TRUE(engine.start(VoipConfig()));
  EXPECT_TRUE(engine.hasFrameForRendering());
  engine.stop();
  EXPECT_FALSE(engine.hasFrameForRendering());
}

// Two engines back to back on generated signals: capture → processing → Opus on the sender;
// frames in → jitter buffer → decoding → mixing on the receiver. The tone arrives with its
// frequency and about its level.
TEST(VoipImplTest, EndToEndToneKeepsFrequencyAndLevel) {
  VoipImpl sender;
  VoipImpl receiver;
  ASSERT_TRUE(sender.start(senderConfig()));
  ASSERT_TRUE(receiver.start(VoipConfig()));
  ToneMicrophone microphone(1000, 8000);
  QSignalSpy levels(&receiver, &Voip::voipStatsChanged);

  QList<DecodedAudioFrame> played;
  for (int burst = 0; burst < 10; ++burst) {
    // Twenty frames, 200 ms, go in per burst and twenty are pulled, so the receiver's buffer level
    // stays about even from burst to burst.
    const QList<AudioFrame> frames = talk(sender, microphone, 20);
    ASSERT_EQ(frames.size(), 20);
    for (const AudioFrame& frame : frames) {
      EXPECT_EQ(frame.codec(), kCodecOpus);
      receiver.processFarEndAudioFrame(1, 1, frame);
    }
    for (int i = 0; i < 20; ++i) {
      ASSERT_TRUE(receiver.hasFrameForRendering());
      played.append(receiver.nextFrameForRendering());
    }
  }
  // The first bursts fill the jitter buffer and let the sender's chain settle.
  const QList<DecodedAudioFrame> settled = played.mid(100);
  for (const DecodedAudioFrame& frame : settled) {
    ASSERT_EQ(frame.channelsCount(), kStereo);
    // Indexes 100 and 101 are the left and right sample of the same instant; a mono talker must
    // sound alike on both sides.
    ASSERT_EQ(frame.getIntSample(100), frame.getIntSample(101));
  }
  const std::vector<float> left = leftChannel(settled);
  // A sine's RMS is its peak divided by √2, so 8000 of 32767 comes to about -15.3 dBFS.
  const double inputRmsDbfs = 20 * std::log10(8000.0 / 32767.0 / std::sqrt(2.0));
  const double outputRmsDbfs = processing_test::rmsDbfs(left, 0, int(left.size()));
  std::printf("end to end: 1 kHz tone at %.1f dBFS arrives at %.1f dBFS\n", inputRmsDbfs, outputRmsDbfs);
  EXPECT_NEAR(outputRmsDbfs, inputRmsDbfs, 3.0);
  const double atTone = tonePower(left, 1000);
  EXPECT_GT(atTone, 100 * tonePower(left, 900));
  EXPECT_GT(atTone, 100 * tonePower(left, 1100));
  int crossings = 0;
  for (size_t i = 1; i < left.size(); ++i) {
    crossings += (left[i - 1] < 0) != (left[i] < 0) ? 1 : 0;
  }
  // A sine crosses zero twice per period: about 2000 crossings in one second make 1000 Hz. The
  // tolerance of 20 Hz allows 40 crossings more or less.
  const double frequency = crossings / 2.0 / (double(left.size()) / 48000);
  EXPECT_NEAR(frequency, 1000, 20);
}

// Two talkers mixed on one receiver; when one of them stops, the other goes on playing.
TEST(VoipImplTest, EndToEndTwoTalkersAreMixedAndOneLeavingDoesNotStallTheOther) {
  VoipImpl first;
  VoipImpl second;
  VoipImpl receiver;
  ASSERT_TRUE(first.start(senderConfig()));
  ASSERT_TRUE(second.start(senderConfig()));
  ASSERT_TRUE(receiver.start(VoipConfig()));
  ToneMicrophone low(600, 6000);
  ToneMicrophone high(1500, 6000);

  QList<DecodedAudioFrame> together;
  QList<DecodedAudioFrame> alone;
  for (int burst = 0; burst < 12; ++burst) {
    // The second talker falls silent after burst 5 without any notice to the receiver; its frames
    // simply stop coming.
    const bool secondTalks = burst < 6;
    const QList<AudioFrame> lowFrames = talk(first, low, 20);
    const QList<AudioFrame> highFrames = secondTalks ? talk(second, high, 20) : QList<AudioFrame>();
    for (int i = 0; i < lowFrames.size(); ++i) {
      receiver.processFarEndAudioFrame(1, 1, lowFrames[i]);
      if (i < highFrames.size()) {
        receiver.processFarEndAudioFrame(2, 1, highFrames[i]);
      }
    }
    for (int i = 0; i < 20; ++i) {
      const DecodedAudioFrame frame = receiver.nextFrameForRendering();
      // Bursts 0 to 2 are left out while the buffers fill, and bursts 6 and 7 while the second
      // talker's last frames play out. That leaves 60 frames with both and 80 with one.
      if (burst >= 3 && burst < 6) {
        together.append(frame);
      } else if (burst >= 8) {
        alone.append(frame);
      }
    }
  }
  const std::vector<float> mixed = leftChannel(together);
  // 1000 Hz lies between the two tones and belongs to neither, so its power serves as the floor
  // for both.
  EXPECT_GT(tonePower(mixed, 600), 100 * tonePower(mixed, 1000));
  EXPECT_GT(tonePower(mixed, 1500), 100 * tonePower(mixed, 1000));
  const std::vector<float> remaining = leftChannel(alone);
  EXPECT_GT(tonePower(remaining, 600), 1000 * tonePower(remaining, 1500));
  // A 600 Hz tone of peak 6000 is about -17.7 dBFS; the limit of -25 leaves some 7 dB for losses
  // on the way.
  EXPECT_GT(processing_test::rmsDbfs(remaining, 0, int(remaining.size())), -25.0);
}

TEST(VoipImplTest, EngineRelaysRecordingStreamAndLevels) {
  VoipImpl engine;
  ASSERT_TRUE(engine.start(VoipConfig()));
  QSignalSpy recording(&engine, &Voip::nextAudioFrameAvailable);
  ToneMicrophone microphone(500, 8000);
  engine.processNearEndAudio(microphone.nextBlock());
  engine.nextFrameForRendering();
  // There is no wait before this check, so the recording signal has to be emitted within the two
  // calls above. Its 1920 bytes are 480 stereo samples of 16 bits.
  ASSERT_EQ(recording.size(), 1);
  EXPECT_EQ(recording.first().first().toByteArray().size(), 1920);
  engine.statistician()->onServiceTimerTimeout();
  EXPECT_GT(engine.voipStats().nearEndMicrophoneSignalLevel(), 0.0);
  // No far-end frame was given to the engine, so what it rendered is silence.
  EXPECT_EQ(engine.voipStats().nearEndSpeakerSignalLevel(), 0.0);
}

// What a peer can put on the wire: garbage payloads, headers that lie about the packet, wild
// sequence numbers and time stamps. The engine keeps rendering well-formed 10 ms frames.
TEST(VoipImplTest, BadFarEndFramesNeverBreakRendering) {
  VoipImpl sender;
  VoipImpl receiver;
  ASSERT_TRUE(sender.start(senderConfig()));
  ASSERT_TRUE(receiver.start(VoipConfig()));
  ToneMicrophone microphone(700, 8000);
  const QList<AudioFrame> good = talk(sender, microphone, 40);
  ASSERT_EQ(good.size(), 40);
  const AudioFrame& sample = good.first();
  const QByteArray payload = sample.audioData();
  // Takes the sequence number before the time stamp, while the AudioFrame constructor takes them
  // the other way round. The casts let values through that the enums do not name, such as a length
  // of 7 or -1 channels.
  const auto variant = [&](const QByteArray& data, Codec codec, int rate, int channels, int length, qint64 seq,
                           qint64 stamp) {
    return AudioFrame(data, codec, static_cast<SamplingRate>(rate), static_cast<ChanelsCount>(channels),
                      static_cast<FrameLength>(length), true, stamp, seq);
  };
  const qint64 now = UtcClock::nowMillis();
  const QList<AudioFrame> bad = {
      variant(QByteArray(3, '\xff'), kCodecOpus, 48000, 1, 10, 100, now),
      variant(QByteArray(4000, '\x7f'), kCodecOpus, 48000, 1, 10, 101, now),
      variant(payload, kCodecOpus, 48000, 1, 60, 102, now),
      variant(payload, kCodecOpus, 48000, 2, 10, 103, now),
      variant(payload, kCodecOpus, 16000, 1, 10, 104, now),
      variant(payload, kCodecG722, 48000, 1, 10, 105, now),
      variant(payload, kCodecOpus, 48000, 1, 7, 106, now),
      variant(payload, kCodecOpus, 48000, 1, -10, 107, now),
      variant(payload, kCodecOpus, -48000, -1, 10, 108, now),
      variant(QByteArray(), kCodecOpus, 48000, 1, 10, 109, now),
      variant(payload, kCodecOpus, 48000, 1, 10, std::numeric_limits<qint64>::max(), now),
      variant(payload, kCodecOpus, 48000, 1, 10, std::numeric_limits<qint64>::min(), now),
      variant(payload, kCodecOpus, 48000, 1, 10, 110, std::numeric_limits<qint64>::min()),
      variant(payload, kCodecOpus, 48000, 1, 10, 111, std::numeric_limits<qint64>::max()),
      variant(payload, kCodecOpus, 48000, 1, 10, -5, now),
  };
  LogCapture log;
  int played = 0;
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < good.size(); ++i) {
      AudioFrame frame = good[i];
      // The same 40 frames are sent three times; adding 1000 per round keeps their numbers moving
      // forward, so a repeat is not taken for a duplicate or a late frame.
      frame.setSeqNumber(frame.seqNumber() + round * 1000);
      receiver.processFarEndAudioFrame(1, 1, frame);
      // There are 15 bad frames and 40 turns in a round, so every one of them reaches both
      // channels in each round. Channel 1 also carries the good frames; channel 2 gets nothing but
      // bad ones.
      receiver.processFarEndAudioFrame(1, 1, bad[(i + round) % bad.size()]);
      receiver.processFarEndAudioFrame(1, 2, bad[(i + 7 * round) % bad.size()]);
      const DecodedAudioFrame rendered = receiver.nextFrameForRendering();
      ASSERT_EQ(rendered.dataSize(), 1920);
      ASSERT_EQ(rendered.channelsCount(), kStereo);
      played += rendered.estimateSignalLevel() > 0.3 ? 1 : 0;
    }
  }
  // Counted over 120 rendered frames: well-formed silence alone would pass the size checks, so
  // some of the good tone must be heard as well.
  EXPECT_GT(played, 20);
}

TEST(VoipImplTest, MicrophoneBlocksOfTheWrongSizeBecomeSilence) {
  VoipImpl engine;
  ASSERT_TRUE(engine.start(VoipConfig()));
  QSignalSpy recording(&engine, &Voip::nextAudioFrameAvailable);
  LogCapture log;
  // The accepted size is 960 bytes, so the list has both neighbours, the double, the empty block
  // and a very large one. The fill byte is not zero, so any of it that leaked through would show
  // in the comparison with silence.
  for (int size : {0, 1, 959, 961, 1920, 100000}) {
    engine.processNearEndAudio(QByteArray(size, '\x40'));
    engine.nextFrameForRendering();
  }
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Audio frame data wrong size"));
  // One recording frame for each of the six blocks: a rejected block is replaced, not skipped,
  // which keeps the recording in step with time.
  ASSERT_EQ(recording.size(), 6);
  for (const auto& arguments : recording) {
    EXPECT_EQ(arguments.first().toByteArray(), QByteArray(1920, '\0'));
  }
}
