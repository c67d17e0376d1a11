/*
 * Runs the encoder on its own thread and checks what happens to frames queued before, during and
 * between runs. Frames go in through encode on the test's thread, come out as a signal from the
 * encoder thread, and are gathered by Collector once the test's event loop runs. A test therefore
 * has to wait with waitForCount before it reads results.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "CodingTestSignals.h"
#include "media/voice_engine/impl/avp_audio_coding/AudioDecoder.h"
#include "media/voice_engine/impl/avp_audio_coding/EncoderThread.h"
#include "support/LogCapture.h"

using avp_audio_coding::AudioDecoder;
using avp_audio_coding::EncoderThread;

namespace {

// Frames whose voice flag carries their queue position, so the order of the results shows.
DecodedAudioFrame numberedFrame(int index) {
  // The amplitude grows by 100 with each index, from 1000 at 0 to 3400 at 24, so the order can
  // also be heard in the decoded level.
  DecodedAudioFrame frame = coding_test::toneFrame(1000, 1000 + 100 * index, index);
  frame.setVoice(index % 2 == 1);
  return frame;
}

// Receives the encoded frames on the test's thread through a queued connection, as the pipeline does.
class Collector {
 public:
  explicit Collector(EncoderThread& thread) {
    // m_context belongs to the thread that builds the collector, so the lambda runs there and
    // frames needs no lock. Nothing arrives until that thread processes events.
    QObject::connect(&thread, &EncoderThread::encodedFrame, &m_context,
                     [this](const AudioFrame& frame) { frames.append(frame); }, Qt::QueuedConnection);
  }
  int count() const { return int(frames.size()); }
  void clear() { frames.clear(); }

  QList<AudioFrame> frames;

 private:
  // Declared after frames and so destroyed before it: the connection is cut while the list it
  // appends to still exists.
  QObject m_context;
};

bool waitForCount(Collector& collector, int count) {
  // qWaitFor processes events while it waits, which is what delivers the queued signals. It gives
  // up after 5 seconds.
  return QTest::qWaitFor([&] { return collector.count() >= count; }, 5000);
}

AudioFrame frameAt(const Collector& collector, int index) {
  return collector.frames.at(index);
}

}  // namespace

TEST(EncoderThreadTest, StopWithoutStartReturnsAtOnce) {
  EncoderThread thread;
  EXPECT_TRUE(thread.stopThread());
  EXPECT_TRUE(thread.stopThread());
}

TEST(EncoderThreadTest, FramesQueuedBeforeATickAreAllEncodedInOrder) {
  EncoderThread thread;
  Collector encoded(thread);
  for (int i = 0; i < 25; ++i) {
    thread.encode(numberedFrame(i));
  }
  EXPECT_EQ(thread.queuedFramesCount(), 25);
  ASSERT_TRUE(thread.startThread(AudioEncoderConfig()));
  ASSERT_TRUE(waitForCount(encoded, 25));

  // Decoding them in emission order reproduces the rising amplitudes: nothing skipped or swapped.
  AudioDecoder decoder;
  ASSERT_TRUE(decoder.initialize());
  double previousLevel = 0;
  for (int i = 0; i < 25; ++i) {
    const AudioFrame frame = frameAt(encoded, i);
    EXPECT_EQ(frame.hasVoice(), i % 2 == 1) << i;
    EXPECT_EQ(frame.frameLength(), 10);
    const QVector<DecodedAudioFrame> decoded = decoder.decode(&frame);
    ASSERT_EQ(decoded.size(), 1);
    // Opus is lossy, so the first six frames are not compared and later ones may fall by up to
    // 0.01.
    if (i > 5) {
      EXPECT_GT(decoded[0].estimateSignalLevel(), previousLevel - 0.01) << i;
    }
    previousLevel = decoded[0].estimateSignalLevel();
  }
  EXPECT_TRUE(thread.stopThread());
  EXPECT_FALSE(thread.isRunning());
}

TEST(EncoderThreadTest, QueueIsBoundedByDroppingTheOldestFrames) {
  EncoderThread thread;
  LogCapture log;
  // The thread is never started, so nothing empties the queue and the last 30 calls each meet a
  // full one.
  for (int i = 0; i < EncoderThread::kMaxQueuedFramesCount + 30; ++i) {
    thread.encode(numberedFrame(i % 2));
  }
  EXPECT_EQ(thread.queuedFramesCount(), EncoderThread::kMaxQueuedFramesCount);
  EXPECT_EQ(log.messages(QtWarningMsg).size(), 1) << "one warning per overflow, not one per frame";
}

TEST(EncoderThreadTest, RestartUsesTheNewSettingsAndClearsTheQueue) {
  EncoderThread thread;
  Collector encoded(thread);
  ASSERT_TRUE(thread.startThread(AudioEncoderConfig()));
  for (int i = 0; i < 50; ++i) {
    thread.encode(numberedFrame(i % 10));
  }
  ASSERT_TRUE(waitForCount(encoded, 50));
  int loudSize = 0;
  // Only the last ten of 50 frames are summed, which leaves the encoder 40 frames to settle. The
  // second run feeds the same frames, so the sizes differ by settings alone.
  for (int i = 40; i < 50; ++i) {
    loudSize += frameAt(encoded, i).dataSize();
  }

  AudioEncoderConfig lowRate;
  lowRate.opusEncoderConfig().setBitPerSecRate(8000);
  lowRate.opusEncoderConfig().setConstantBitrateEnabled(true);
  // Starting again without stopThread is allowed and replaces the settings of the running encoder.
  ASSERT_TRUE(thread.startThread(lowRate));
  EXPECT_EQ(thread.queuedFramesCount(), 0);
  encoded.clear();
  for (int i = 0; i < 50; ++i) {
    thread.encode(numberedFrame(i % 10));
  }
  ASSERT_TRUE(waitForCount(encoded, 50));
  int quietSize = 0;
  for (int i = 40; i < 50; ++i) {
    quietSize += frameAt(encoded, i).dataSize();
  }
  // 8 kbit/s constant is 10 bytes per 10 ms frame.
  EXPECT_EQ(quietSize, 100);
  EXPECT_GT(loudSize, 2 * quietSize);

  thread.enableDiagnostics(true);
  thread.encode(numberedFrame(1));
  ASSERT_TRUE(waitForCount(encoded, 51));
  EXPECT_EQ(frameAt(encoded, 50).dataSize(), 10) << "diagnostics change nothing that is encoded";
}

TEST(EncoderThreadTest, EncoderThatCannotStartFailsTheStartAndEmitsNothing) {
  EncoderThread thread;
  Collector encoded(thread);
  AudioEncoderConfig broken;
  broken.opusEncoderConfig().setBitPerSecRate(-5);
  LogCapture log;
  thread.encode(numberedFrame(0));
  EXPECT_FALSE(thread.startThread(broken));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Can't initialize audio codec."));
  // The failed run must also have ended, not just reported failure, or the second start would meet
  // a live thread.
  EXPECT_TRUE(thread.wait(5000));
  EXPECT_EQ(encoded.count(), 0);
  EXPECT_EQ(thread.queuedFramesCount(), 1) << "the frame waits for a run that can encode it";

  ASSERT_TRUE(thread.startThread(AudioEncoderConfig()));
  ASSERT_TRUE(waitForCount(encoded, 1));
}

TEST(EncoderThreadTest, DestroyingARunningThreadStopsItByAsking) {
  LogCapture log;
  {
    EncoderThread thread;
    ASSERT_TRUE(thread.startThread(AudioEncoderConfig()));
    for (int i = 0; i < 10; ++i) {
      thread.encode(numberedFrame(i));
    }
  }
  EXPECT_TRUE(log.contains(QtDebugMsg, "Audio encoder thread message loop was stopped successfully."));
}
