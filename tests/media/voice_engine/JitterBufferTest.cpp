/*
 * Feeds Opus packets with chosen sequence numbers and time stamps into the jitter buffer and
 * checks which audio comes out, in which order, and how the fill target adapts. Packets wait
 * undecoded after addFrame; nextFrame hands out 10 ms of audio once the buffer is ready, and an
 * empty frame otherwise. Gaps in the numbers are filled by restoring from the next packet or by
 * concealment. Each decoded packet raises a level signal, which the tests use to record the
 * decoding order. Time comes from a manual clock, so trip times are exact.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "CodingTestSignals.h"
#include "core/time/MonotonicClock.h"
#include "core/time/UtcClock.h"
#include "media/voice_engine/impl/avp_audio_coding/AudioDecoder.h"
#include "media/voice_engine/impl/avp_audio_coding/AudioEncoder.h"
#include "media/voice_engine/impl/avp_jitter_buffer/JitterBuffer.h"
#include "support/LogCapture.h"

using avp_audio_coding::AudioDecoder;
using avp_audio_coding::AudioEncoder;
using avp_jitter_buffer::JitterBuffer;

namespace {

constexpr qint64 kUserId = 7;
constexpr int kChannelId = 3;
constexpr qint64 kTripMillis = 40;

// Real Opus packets of a tone, with and without forward error correction data.
struct Packets {
  QList<QByteArray> withFec;
  QList<QByteArray> withoutFec;
};

// Encoded once and shared by the tests. Packets are sorted by what the probe finds in them, not by
// the encoder setting, because an encoder with error correction enabled need not put the data into
// each packet. If an encoder fails to start, the pools stay short and SetUp reports it.
const Packets& packets() {
  static const Packets pool = [] {
    Packets result;
    AudioDecoder probe;
    for (bool fec : {true, false}) {
      AudioEncoderConfig config;
      config.opusEncoderConfig().setForwardErrorCorrectionEnabled(fec);
      AudioEncoder encoder;
      if (!encoder.initialize(config)) {
        return result;
      }
      for (int i = 0; i < 200; ++i) {
        const AudioFrame frame = encoder.encode(coding_test::toneFrame(440, 12000, i));
        (probe.hasFrameForwardErrorCorrectionData(&frame) ? result.withFec : result.withoutFec)
            .append(frame.audioData());
      }
    }
    return result;
  }();
  return pool;
}

JitterBufferConfig limits(unsigned short minimum, unsigned short maximum) {
  JitterBufferConfig config;
  config.setMinJitterBufferFramesCount(minimum);
  config.setMaxJitterBufferFramesCount(maximum);
  return config;
}

class JitterBufferFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GT(packets().withFec.size(), 10);
    ASSERT_GT(packets().withoutFec.size(), 10);
    // The slot runs directly inside the emit, so lastDecodedSeqNumber still names the packet the
    // report is about. Each report thus gives one entry in decodedOrder.
    QObject::connect(&buffer, &JitterBuffer::farEndMicrophoneSignalLevelEstimated, &buffer,
                     [this](const FarEndMicrophoneInfo& info) {
                       reports.append(info);
                       decodedOrder.append(buffer.lastDecodedSeqNumber());
                     });
  }

  AudioFrame frame(qint64 seqNumber, bool withFec = false, qint64 tripMillis = kTripMillis) {
    const QList<QByteArray>& pool = withFec ? packets().withFec : packets().withoutFec;
    // The remainder is taken before abs, so even the smallest 64-bit number gives a valid index.
    const QByteArray& data = pool[int(std::abs(seqNumber % pool.size()))];
    // The stamp is written in the sender's clock, which is offset ahead of ours, so the buffer
    // works out a trip of tripMillis whatever offset is.
    return AudioFrame(data, kCodecOpus, kSamplingRate48000, kMono, kFrameLength10ms, false,
                      clock.now() + offset - tripMillis, seqNumber);
  }

  // Hands out frames until the buffer has nothing left; returns how many carried audio.
  int drain() {
    int count = 0;
    // The loop ends at the first empty frame. By then the buffer has run dry and is no longer
    // ready, so draining also changes its state.
    for (DecodedAudioFrame next = buffer.nextFrame(); !next.isEmpty(); next = buffer.nextFrame()) {
      EXPECT_EQ(next.dataSize(), 960);
      ++count;
    }
    return count;
  }

  ManualUtcClock clock;
  // The buffer reads this variable at each arrival, so a test may change it later. It has to be
  // declared before buffer, which is constructed with it.
  int offset = 0;
  JitterBuffer buffer{offset, kUserId, kChannelId};
  QList<qint64> decodedOrder;
  QList<FarEndMicrophoneInfo> reports;
};

// A marker and not a sequence number, which is why the lowest number used in the cases is the
// minimum plus 1.
constexpr qint64 kDrain = std::numeric_limits<qint64>::min();
// Bit 62 lies far above the ordinary numbers in the cases, so 4 | kFecFlag can be split back into
// 4 and the flag.
constexpr qint64 kFecFlag = qint64(1) << 62;
constexpr qint64 kBig = qint64(1) << 40;
constexpr qint64 kInt32Max = std::numeric_limits<qint32>::max();

}  // namespace

TEST_F(JitterBufferFixture, ArrivalCases) {
  // Each step adds the frame with that sequence number (| kFecFlag: a packet that carries forward
  // error correction data) or, for kDrain, hands out everything. Frames handed out = decoded +
  // restored or concealed.
  const struct {
    const char* what;
    QList<qint64> steps;
    // A packet may still slot in between waiting ones, as 6 does in {5, 7, 6}, but not in front of
    // the first: in {5, 4, 6} the 4 is dropped as late.
    QList<qint64> decoded;
    // Five missing packets are the most that are concealed: {1, 7} gives 2 decoded + 5 concealed =
    // 7, while {1, 8} gives only the 2 decoded. A carrier restores just the packet before it, so
    // {1, 10 | kFecFlag} gives 3.
    int handedOut;
    // Text that must appear in the log, or nullptr when no particular message is required.
    const char* log;
  } cases[] = {
      {"in order", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, 5, nullptr},
      {"reordered while waiting", {5, 7, 6}, {5, 6, 7}, 3, nullptr},
      {"duplicated while waiting", {5, 6, 6, 7}, {5, 6, 7}, 3, "Audio frame was duplicated."},
      {"late behind a waiting frame", {5, 4, 6}, {5, 6}, 2, "Audio frame has come to late."},
      {"duplicate of the frame just decoded", {1, 2, kDrain, 2, 3}, {1, 2, 3}, 3, "Audio frame was duplicated."},
      {"older than the last decoded", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, kDrain, 4},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 12, "Audio frame has come to late."},
      {"one lost, restored from the next frame", {1, 2, 4 | kFecFlag}, {1, 2, 4}, 4, nullptr},
      {"one lost, concealed", {1, 2, 4}, {1, 2, 4}, 4, nullptr},
      {"three lost, concealed", {1, 5}, {1, 5}, 5, nullptr},
      {"five lost, all concealed", {1, 7}, {1, 7}, 7, nullptr},
      {"six lost, concealment refused", {1, 8}, {1, 8}, 2, "To mutch frames lost"},
      {"eight lost, concealment refused", {1, 10}, {1, 10}, 2, "To mutch frames lost"},
      {"a hundred lost, concealment refused", {1, 102}, {1, 102}, 2, "To mutch frames lost"},
      {"eight lost, restoring covers one", {1, 10 | kFecFlag}, {1, 10}, 3, nullptr},
      {"lost across a drain", {1, kDrain, 3}, {1, 3}, 3, nullptr},
      {"far ahead resynchronises", {1, 1001}, {1, 1001}, 2, "jumped ahead"},
      {"far behind after decoding: sender restarted", {5000, 5001, kDrain, 1, 2}, {5000, 5001, 1, 2}, 4,
       "jumped back"},
      {"far behind while waiting: waiting frames play first", {5000, 5001, 1, 2}, {5000, 5001, 1, 2}, 4,
       "jumped back"},
      {"first frame never recovers", {100}, {100}, 1, nullptr},
      {"64-bit numbers keep their order", {kBig, kBig + 1, kBig + 3}, {kBig, kBig + 1, kBig + 3}, 4, nullptr},
      {"no wrap at the 32-bit boundary", {kInt32Max, kInt32Max + 1, kInt32Max + 2},
       {kInt32Max, kInt32Max + 1, kInt32Max + 2}, 3, nullptr},
      {"extremes", {std::numeric_limits<qint64>::max(), kDrain, std::numeric_limits<qint64>::min() + 1, 0},
       {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min() + 1, 0}, 3, "jumped back"},
      {"zero is a sequence number like any other", {0, 1, kDrain, 0}, {0, 1}, 2, "Audio frame has come to late."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new buffer for each case, because the last decoded number decides what counts as late,
    // duplicated or lost.
    JitterBuffer fresh(offset, kUserId, kChannelId);
    decodedOrder.clear();
    QObject::connect(&fresh, &JitterBuffer::farEndMicrophoneSignalLevelEstimated, &fresh,
                     [&](const FarEndMicrophoneInfo&) { decodedOrder.append(fresh.lastDecodedSeqNumber()); });
    // With a minimum of 0 a single waiting packet makes the buffer ready, so the cases need no
    // filling up.
    ASSERT_TRUE(fresh.initialize(limits(0, 100)));
    LogCapture log;
    int handedOut = 0;
    for (qint64 step : c.steps) {
      if (step == kDrain) {
        for (DecodedAudioFrame next = fresh.nextFrame(); !next.isEmpty(); next = fresh.nextFrame()) {
          ++handedOut;
        }
        continue;
      }
      // The largest number and the negative ones other than the minimum plus 1 have bit 62 set by
      // themselves, so they are excluded before the bit is read as a flag.
      const bool withFec = step != std::numeric_limits<qint64>::max() && (step & kFecFlag) != 0 && step > 0;
      const qint64 seqNumber = withFec ? step & ~kFecFlag : step;
      const QList<QByteArray>& pool = withFec ? packets().withFec : packets().withoutFec;
      fresh.addFrame(AudioFrame(pool[0], kCodecOpus, kSamplingRate48000, kMono, kFrameLength10ms, false,
                                clock.now() - kTripMillis, seqNumber));
    }
    for (DecodedAudioFrame next = fresh.nextFrame(); !next.isEmpty(); next = fresh.nextFrame()) {
      ++handedOut;
    }
    EXPECT_EQ(decodedOrder, c.decoded);
    EXPECT_EQ(handedOut, c.handedOut);
    if (c.log) {
      EXPECT_TRUE(log.contains(c.log)) << log.messages().join("\n").toStdString();
    }
    EXPECT_FALSE(log.contains(QtCriticalMsg, "")) << log.messages().join("\n").toStdString();
    const bool concealmentRefused = c.log != nullptr && QString(c.log).contains("To mutch frames lost");
    // Checked in both directions: the refusal has to be logged in the refused cases and must stay
    // out of the others, including the one where restoring covers part of the gap.
    EXPECT_EQ(log.contains("Can't applay PLC"), concealmentRefused);
  }
}

TEST_F(JitterBufferFixture, RestoredFrameComesBeforeTheFrameThatCarriedIt) {
  ASSERT_TRUE(buffer.initialize(limits(0, 100)));
  buffer.addFrame(frame(1));
  buffer.addFrame(frame(2));
  const AudioFrame carrier = frame(4, true);
  buffer.addFrame(carrier);
  ASSERT_EQ(drain(), 4);

  // The third frame handed out is what a decoder restores from the carrier, the fourth its own audio.
  AudioDecoder reference;
  ASSERT_TRUE(reference.initialize());
  const AudioFrame first = frame(1);
  const AudioFrame second = frame(2);
  reference.decode(&first);
  reference.decode(&second);
  // A decoder carries state from call to call, so the reference follows the buffer's order:
  // packets 1 and 2, then the restored 3, then the carrier's own audio. Decoding the carrier first
  // would change both results.
  const QVector<DecodedAudioFrame> restored = reference.decodeFec(&carrier);
  const QVector<DecodedAudioFrame> own = reference.decode(&carrier);
  ASSERT_EQ(restored.size(), 1);
  ASSERT_EQ(own.size(), 1);

  // drain only counts frames, so a second buffer gets the same packets and its output is kept for
  // a byte-by-byte comparison.
  JitterBuffer again(offset, kUserId, kChannelId);
  ASSERT_TRUE(again.initialize(limits(0, 100)));
  again.addFrame(first);
  again.addFrame(second);
  again.addFrame(carrier);
  QList<QByteArray> out;
  for (DecodedAudioFrame next = again.nextFrame(); !next.isEmpty(); next = again.nextFrame()) {
    out.append(next.dataAsByteArray());
  }
  ASSERT_EQ(out.size(), 4);
  EXPECT_EQ(out[2], restored[0].dataAsByteArray());
  EXPECT_EQ(out[3], own[0].dataAsByteArray());
}

TEST_F(JitterBufferFixture, ReportsTheLevelOfEveryDecodedFrameButNotOfRestoredOnes) {
  ASSERT_TRUE(buffer.initialize(limits(0, 100)));
  // Packets 4 and 5 are missing, so six frames come out but only four reports are raised.
  for (qint64 seq : {1, 2, 3, 6}) {
    buffer.addFrame(frame(seq));
  }
  EXPECT_EQ(drain(), 6);
  ASSERT_EQ(reports.size(), 4);
  for (const FarEndMicrophoneInfo& info : reports) {
    EXPECT_FALSE(info.isNull());
    EXPECT_EQ(info.userId(), kUserId);
    EXPECT_EQ(info.chanelId(), kChannelId);
    EXPECT_EQ(info.localTimeStampUtcInMillis(), MonotonicClock::nowMillis());
    EXPECT_FALSE(info.hasVoice());
  }
  EXPECT_GT(reports.last().signalLevel(), 0.5) << "a loud tone";
}

TEST_F(JitterBufferFixture, RefusesToWorkUntilInitialised) {
  LogCapture log;
  buffer.addFrame(frame(1));
  EXPECT_TRUE(buffer.nextFrame().isEmpty());
  // One message from addFrame and one from nextFrame; neither call touches the queue before
  // initialization.
  EXPECT_EQ(log.messages(QtCriticalMsg),
            QStringList({"Jitter buffer is not initialized.", "Jitter buffer is not initialized."}));

  log.clear();
  // The minimum must be strictly below the maximum, so equal limits are refused too, and the
  // buffer stays uninitialized.
  EXPECT_FALSE(buffer.initialize(limits(10, 10)));
  EXPECT_TRUE(log.contains(QtWarningMsg,
                           "Can't initialize jitter buffer. Min and max buffer sizes are incorrect:  10 10"));
  buffer.addFrame(frame(1));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Jitter buffer is not initialized."));
  EXPECT_FALSE(buffer.initialize(limits(20, 10)));
  EXPECT_EQ(buffer.bufferedFramesCount(), 0);
}

TEST_F(JitterBufferFixture, HeadersTheDecoderCannotHonourAreRefused) {
  ASSERT_TRUE(buffer.initialize(limits(0, 100)));
  const QByteArray data = packets().withoutFec[0];
  // Each header departs from the supported format in one field: codec, sampling rate, channels,
  // then two frame lengths. The last length is the largest 32-bit value, which must be refused
  // before anything is computed from it.
  const AudioFrame refused[] = {
      AudioFrame(data, kCodecG722, kSamplingRate48000, kMono, kFrameLength10ms, false, 0, 1),
      AudioFrame(data, kCodecOpus, SamplingRate(8000), kMono, kFrameLength10ms, false, 0, 2),
      AudioFrame(data, kCodecOpus, kSamplingRate48000, kStereo, kFrameLength10ms, false, 0, 3),
      AudioFrame(data, kCodecOpus, kSamplingRate48000, kMono, kFrameLength30ms, false, 0, 4),
      AudioFrame(data, kCodecOpus, kSamplingRate48000, kMono, FrameLength(0x7fffffff), false, 0, 5),
  };
  LogCapture log;
  for (const AudioFrame& bad : refused) {
    buffer.addFrame(bad);
  }
  EXPECT_EQ(buffer.bufferedFramesCount(), 0);
  EXPECT_EQ(log.messages(QtWarningMsg).size(), 5);
  EXPECT_TRUE(log.contains(QtWarningMsg, "Audio frame format is not supported:"));
}

TEST_F(JitterBufferFixture, CorruptPacketsConsumeTheirNumberAndYieldNothing) {
  ASSERT_TRUE(buffer.initialize(limits(0, 100)));
  // The fixed seed makes the same garbage on each run, so a failure can be repeated.
  std::mt19937 random(5);
  LogCapture quiet;
  for (qint64 seq = 1; seq <= 300; ++seq) {
    if (seq % 3 == 0) {
      // From 0 to 399 random bytes, so empty packets can occur as well.
      QByteArray garbage(int(random() % 400), '\0');
      for (char& byte : garbage) {
        byte = char(random());
      }
      static const FrameLength lengths[] = {kFrameLength10ms, kFrameLength20ms, kFrameLength40ms, kFrameLength60ms};
      buffer.addFrame(AudioFrame(garbage, kCodecOpus, kSamplingRate48000, kMono, lengths[random() % 4],
                                 random() % 2 == 0, qint64((quint64(random()) << 32) | random()), seq));
    } else {
      buffer.addFrame(frame(seq, seq % 2 == 0));
    }
    if (seq % 7 == 0) {
      for (int i = 0; i < 5; ++i) {
        const DecodedAudioFrame out = buffer.nextFrame();
        // Even an empty answer has the full 960 bytes, so a caller may play it without checking
        // its size.
        ASSERT_EQ(out.dataSize(), 960);
      }
    }
  }
  // A packet that decodes to nothing leaves the buffer not ready until the next arrival; decode
  // the rest directly.
  for (int i = 0; i < 300; ++i) {
    // decodeFrame works whether or not the buffer is ready. At most 300 packets were added, so 300
    // calls are enough to reach the last one.
    buffer.decodeFrame();
  }
  EXPECT_EQ(buffer.lastDecodedSeqNumber(), 300);
  // The longest length used is 60 ms, six frames of 10 ms, which bounds the total at 1800.
  EXPECT_LE(buffer.bufferedFramesCount(), 300 * 6);
}

TEST_F(JitterBufferFixture, BecomesReadyAboveTheMinimumAndFallsBackWhenDry) {
  ASSERT_TRUE(buffer.initialize(limits(10, 100)));
  // Until there is an estimate, the target is the middle of the limits: (10 + 100) / 2 = 55.
  EXPECT_EQ(buffer.optimalBufferLength(), 55);
  for (qint64 seq = 1; seq <= 10; ++seq) {
    buffer.addFrame(frame(seq));
    // Ready means more than the minimum: ten waiting packets are not enough, the eleventh is.
    EXPECT_TRUE(buffer.nextFrame().isEmpty()) << "not ready with " << seq << " frames";
  }
  EXPECT_FALSE(buffer.isReady());
  EXPECT_EQ(buffer.bufferedFramesCount(), 10);
  buffer.addFrame(frame(11));
  EXPECT_TRUE(buffer.isReady());
  EXPECT_EQ(buffer.optimalBufferLength(), 55) << "the estimate only runs while ready";

  EXPECT_EQ(drain(), 11);
  EXPECT_FALSE(buffer.isReady());
  LogCapture log;
  buffer.addFrame(frame(12));
  EXPECT_TRUE(buffer.nextFrame().isEmpty()) << "refills up to the minimum first";

  // A ready buffer that runs dry says so once and stops handing out audio.
  JitterBuffer other(offset, kUserId, kChannelId);
  ASSERT_TRUE(other.initialize(limits(0, 100)));
  other.addFrame(frame(1));
  EXPECT_FALSE(other.nextFrame().isEmpty());
  log.clear();
  EXPECT_TRUE(other.nextFrame().isEmpty());
  EXPECT_TRUE(log.contains(QtWarningMsg, "There are no frames for decoding."));
  EXPECT_FALSE(other.isReady());
}

TEST_F(JitterBufferFixture, JitterFollowsTripTimeChangesWithinTenSeconds) {
  ASSERT_TRUE(buffer.initialize(limits(0, 100)));
  buffer.addFrame(frame(1, false, 50));
  EXPECT_FLOAT_EQ(buffer.jitter(), 0.0f) << "nothing to compare the first trip with";
  buffer.addFrame(frame(2, false, 70));
  // Each step moves the jitter by 1/16 of its distance to the change in trip time: from 50 to 70
  // ms the change is 20, and 0 + (20 - 0) / 16 = 1.25.
  EXPECT_FLOAT_EQ(buffer.jitter(), 1.25f);
  buffer.addFrame(frame(3, false, 10001));
  EXPECT_FLOAT_EQ(buffer.jitter(), 1.25f) << "out of range: ignored, but remembered";
  buffer.addFrame(frame(4, false, 50));
  // The ignored trip of 10001 ms is still the one compared against: 10001 - 50 = 9951, which lifts
  // the jitter to about 623.
  EXPECT_FLOAT_EQ(buffer.jitter(), 1.25f + (9951.0f - 1.25f) * 0.0625f);
  const float afterJump = buffer.jitter();
  buffer.addFrame(frame(5, false, -20));
  EXPECT_FLOAT_EQ(buffer.jitter(), afterJump) << "negative trip time";
  buffer.addFrame(frame(6, false, 0));
  // Likewise the change is taken from the ignored -20 to 0, which is 20.
  EXPECT_FLOAT_EQ(buffer.jitter(), afterJump + (20.0f - afterJump) * 0.0625f);

  // The estimate sets the target fill while ready: 3 × jitter frames, within the limits.
  EXPECT_EQ(buffer.optimalBufferLength(), 100);

  // The sender's clock runs 1000 ms ahead of ours; the offset read at arrival accounts for it.
  offset = 1000;
  const float before = buffer.jitter();
  buffer.addFrame(AudioFrame(packets().withoutFec[0], kCodecOpus, kSamplingRate48000, kMono, kFrameLength10ms,
                             false, clock.now() + 1000, 7));
  EXPECT_FLOAT_EQ(buffer.jitter(), before + (0.0f - before) * 0.0625f) << "trip time 0 again, not -1000";

  // Garbage time stamps neither overflow nor poison the target beyond its limits.
  qint64 seq = 50;
  // Subtracting extreme stamps could overflow 64 bits, so the target is checked after each of
  // them.
  for (qint64 stamp : {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), qint64(0)}) {
    buffer.addFrame(AudioFrame(packets().withoutFec[0], kCodecOpus, kSamplingRate48000, kMono, kFrameLength10ms,
                               false, stamp, seq++));
    EXPECT_GE(buffer.optimalBufferLength(), 0);
    EXPECT_LE(buffer.optimalBufferLength(), 100);
  }
}

TEST_F(JitterBufferFixture, TargetFillIsThreeTimesTheJitterWithinTheLimits) {
  ASSERT_TRUE(buffer.initialize(limits(0, 100)));
  buffer.addFrame(frame(1, false, 100));
  // Alternating trip times of 100 and 180 ms settle the jitter near 80 ms.
  for (qint64 seq = 2; seq < 200; ++seq) {
    buffer.addFrame(frame(seq, false, seq % 2 == 0 ? 180 : 100));
    // Taking one frame for each arrival keeps the buffer from filling up to 100 and being purged
    // midway.
    buffer.nextFrame();
  }
  EXPECT_NEAR(buffer.jitter(), 80.0f, 1.0f);
  EXPECT_EQ(buffer.optimalBufferLength(), 100) << "240 frames lowered to the maximum";

  JitterBuffer calm(offset, kUserId, kChannelId);
  ASSERT_TRUE(calm.initialize(limits(2, 100)));
  for (qint64 seq = 1; seq < 200; ++seq) {
    // Trips of 40 and 44 ms differ by 4, so the jitter settles near 4 and the target near 12,
    // inside the limits.
    calm.addFrame(frame(seq, false, seq % 2 == 0 ? 44 : 40));
    calm.nextFrame();
  }
  EXPECT_EQ(calm.optimalBufferLength(), int(calm.jitter() * 3.0));
  EXPECT_GE(calm.optimalBufferLength(), 2);
  EXPECT_LT(calm.optimalBufferLength(), 100);
}

TEST_F(JitterBufferFixture, ReachingTheMaximumDecodesEverythingAndDropsEverySecondOfThree) {
  ASSERT_TRUE(buffer.initialize(limits(10, 20)));
  LogCapture log;
  for (qint64 seq = 1; seq <= 19; ++seq) {
    buffer.addFrame(frame(seq));
  }
  EXPECT_FALSE(log.contains("Jitter buffer is full. Purge buffer"));
  buffer.addFrame(frame(20));
  EXPECT_TRUE(log.contains(QtWarningMsg, "Jitter buffer is full. Purge buffer"));
  EXPECT_EQ(reports.size(), 20) << "every waiting frame was decoded";
  // Of each three decoded frames the second goes: 2, 5, 8, 11, 14, 17 and 20, which leaves 20 - 7
  // = 13.
  EXPECT_EQ(buffer.bufferedFramesCount(), 13);
  EXPECT_EQ(drain(), 13);
}

TEST_F(JitterBufferFixture, CompressionDropsOnlyVoicePairsWhenGentle) {
  ASSERT_TRUE(buffer.initialize(limits(0, 100)));
  for (qint64 seq = 1; seq <= 9; ++seq) {
    buffer.addFrame(frame(seq));
  }
  buffer.compressBufferGently();
  for (int i = 0; i < 9; ++i) {
    // Decoding directly, without nextFrame, leaves the nine decoded frames in the buffer for the
    // compression to work on.
    buffer.decodeFrame();
  }
  // Gentle compression is tied to an interval, so the clock has to pass it before the second call
  // can count as a real attempt.
  clock.advance(JitterBuffer::kCompressIntervalMillis);
  buffer.compressBufferGently();
  EXPECT_EQ(buffer.bufferedFramesCount(), 9) << "decoded frames carry no voice flag";
  // Rough compression needs no voice flag and no further clock step: frames 2, 5 and 8 are
  // dropped.
  buffer.compressBufferRough();
  EXPECT_EQ(buffer.bufferedFramesCount(), 6);
  EXPECT_EQ(drain(), 6);
}

TEST_F(JitterBufferFixture, InitialiseAgainEmptiesTheBufferButKeepsTheSequence) {
  ASSERT_TRUE(buffer.initialize(limits(0, 100)));
  buffer.addFrame(frame(1));
  buffer.addFrame(frame(2));
  EXPECT_FALSE(buffer.nextFrame().isEmpty());
  ASSERT_TRUE(buffer.initialize(limits(0, 100)));
  EXPECT_TRUE(buffer.isEmpty());
  EXPECT_FALSE(buffer.isReady());
  // Keeping the number is what makes the discarded packet 2 count as lost when 3 arrives.
  EXPECT_EQ(buffer.lastDecodedSeqNumber(), 1);
  buffer.addFrame(frame(3));
  // Frame 2 was discarded and is concealed by the new decoder, which counts 20 ms per lost packet
  // until it has decoded one.
  EXPECT_EQ(drain(), 3);
}
