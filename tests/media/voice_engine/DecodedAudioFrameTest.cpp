/*
 * Checks how a block of decoded audio keeps its byte size tied to its format, whichever way it is
 * filled. Frames are built from a format alone, from bytes, from a sample list or from a pointer,
 * then read back as bytes, as integers, per channel and as a signal level. Two states are kept
 * apart throughout: an empty frame, which was never given content or was cleared, and a silent
 * one, which was given content that could be all zeros. LogCapture is created before the call
 * whose messages a test wants to see.
 */
#include <gtest/gtest.h>

#include "media/voice_engine/DecodedAudioFrame.h"
#include "support/LogCapture.h"

namespace {

// The default start of 1 keeps zero out of the ramp, so a sample that reads 0 cannot be mistaken
// for copied content.
QList<qint16> ramp(int count, int start = 1) {
  QList<qint16> samples(count);
  for (int i = 0; i < count; ++i) {
    samples[i] = qint16(start + i);
  }
  return samples;
}

}  // namespace

TEST(DecodedAudioFrameTest, FormatOnlyFrameIsEmptySilence) {
  DecodedAudioFrame frame;
  EXPECT_TRUE(frame.isEmpty());
  EXPECT_FALSE(frame.hasVoice());
  // 10 ms at 48000 Hz is 480 samples, and 2 bytes each make 960.
  EXPECT_EQ(frame.dataSize(), 960);
  EXPECT_EQ(frame.samplesCountPerChannel(), 480);
  EXPECT_EQ(frame.samplesCount(), 480);
  EXPECT_EQ(frame.samlesCount(), 480);
  EXPECT_EQ(frame.estimateSignalLevel(), 0.0);
  EXPECT_EQ(DecodedAudioFrame::OneChanelFrameSamplesCount, 480);
  EXPECT_EQ(DecodedAudioFrame::OneChanelFrameAudioDataSize, 960);
  EXPECT_EQ(DecodedAudioFrame::TwoChanelFrameSamplesCount, 960);
  EXPECT_EQ(DecodedAudioFrame::TwoChanelFrameAudioDataSize, 1920);

  DecodedAudioFrame stereoFloat(kSamplingRate48000, kStereo, kSampleSizeFloat, kFrameLength10ms);
  // 480 samples * 2 channels * 4 bytes = 3840; samlesCount covers both channels, hence 960.
  EXPECT_EQ(stereoFloat.dataSize(), 3840);
  EXPECT_EQ(stereoFloat.samlesCount(), 960);
  EXPECT_EQ(stereoFloat.toString(),
            "DecodedAudioFrame[, m_isEmpty=1, m_channelsCount=2, m_frameLength=10, m_samplingRate=48000, "
            "m_sampleSize=4, m_data=3840, m_hasVoice=0]");
}

TEST(DecodedAudioFrameTest, WrongSizedContentBecomesSilenceThatIsNotEmpty) {
  // One byte short, one byte long, nothing at all, and the size a stereo frame would have.
  const struct {
    int bytes;
  } cases[] = {{959}, {961}, {0}, {1920}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    LogCapture log;
    // The 0x7f fill would show up in the comparison with zeros below if part of the wrong-sized
    // content were kept.
    DecodedAudioFrame frame(QByteArray(c.bytes, '\x7f'), kSamplingRate48000, kMono, kSampleSizeInt16,
                            kFrameLength10ms);
    EXPECT_EQ(frame.dataSize(), 960);
    EXPECT_FALSE(frame.isEmpty());
    EXPECT_EQ(frame.dataAsByteArray(), QByteArray(960, '\0'));
    EXPECT_EQ(log.count(), 1);
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Audio frame data wrong size: "));
    EXPECT_TRUE(log.contains(QString::number(c.bytes) + " 960"));
  }
  LogCapture log;
  DecodedAudioFrame fromList(ramp(479), kSamplingRate48000, kMono, kFrameLength10ms);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "479 960"));
  // A null pointer with a correct sample count still yields a full-sized block of zeros.
  DecodedAudioFrame fromNull(static_cast<const qint16*>(nullptr), 480, kSamplingRate48000, kMono, kFrameLength10ms);
  EXPECT_EQ(fromNull.dataSize(), 960);
  EXPECT_EQ(fromNull.getIntSample(0), 0);
}

TEST(DecodedAudioFrameTest, ContentConstructorsCopyTheSamples) {
  const QList<qint16> samples = ramp(480);
  DecodedAudioFrame fromList(samples, kSamplingRate48000, kMono, kFrameLength10ms);
  DecodedAudioFrame fromPointer(samples.constData(), 480, kSamplingRate48000, kMono, kFrameLength10ms);
  DecodedAudioFrame fromBytes(QByteArray(reinterpret_cast<const char*>(samples.constData()), 960), kSamplingRate48000,
                              kMono, kSampleSizeInt16, kFrameLength10ms);
  // The three constructors must agree: the ramp starts at 1, so index 479 holds 480, and the
  // indexes just outside, 480 and -1, read as 0.
  for (const DecodedAudioFrame* frame : {&fromList, &fromPointer, &fromBytes}) {
    EXPECT_FALSE(frame->isEmpty());
    EXPECT_EQ(frame->dataAsVector(), samples);
    EXPECT_EQ(frame->getIntSample(479), 480);
    EXPECT_EQ(frame->getIntSample(480), 0);
    EXPECT_EQ(frame->getIntSample(-1), 0);
  }
  DecodedAudioFrame copy = fromList;
  copy.data()[0] = 999;
  EXPECT_EQ(fromList.getIntSample(0), 1) << "a write detaches the shared bytes";
  EXPECT_EQ(copy.getIntSample(0), 999);
}

// The size is judged against the format passed in the same call, not against the frame's present
// one, so a matching call may change channels and sample type. A refused call leaves the old
// samples in place.
TEST(DecodedAudioFrameTest, SetDataReplacesOnlyMatchingSizes) {
  DecodedAudioFrame frame(ramp(480), kSamplingRate48000, kMono, kFrameLength10ms);
  frame.setVoice(true);
  {
    LogCapture log;
    EXPECT_FALSE(frame.setData(ramp(479, 100), kSamplingRate48000, kMono, kFrameLength10ms));
    EXPECT_TRUE(log.contains(QtWarningMsg, "New audio data size mismath:  960  and  958"));
    EXPECT_EQ(frame.dataAsVector(), ramp(480));
  }
  // 480 samples * 2 channels * 2 bytes = 1920 bytes, exactly what 960 integers occupy.
  EXPECT_TRUE(frame.setData(ramp(960, 5), kSamplingRate48000, kStereo, kFrameLength10ms));
  EXPECT_EQ(frame.channelsCount(), kStereo);
  EXPECT_EQ(frame.dataSize(), 1920);
  EXPECT_TRUE(frame.hasVoice()) << "the voice flag stays";
  EXPECT_FALSE(frame.isEmpty());

  // One channel of 4-byte floats also needs 1920 bytes, so only the sample size tells this content
  // from the stereo integers before it.
  EXPECT_TRUE(frame.setData(QList<float>(480, 0.25f), kSamplingRate48000, kMono, kFrameLength10ms));
  EXPECT_EQ(frame.sampleSize(), kSampleSizeFloat);
  EXPECT_FLOAT_EQ(frame.dataAsConstFloat()[10], 0.25f);
  EXPECT_EQ(frame.dataAsVector(), QList<qint16>(480, 0)) << "float samples are not handed out as integers";
  EXPECT_EQ(frame.getIntSample(0), 0);

  // Clearing drops the content and the voice flag but keeps the float format, so 1920 zero bytes
  // remain.
  frame.clear();
  EXPECT_TRUE(frame.isEmpty());
  EXPECT_FALSE(frame.hasVoice());
  EXPECT_EQ(frame.dataAsByteArray(), QByteArray(1920, '\0'));
}

TEST(DecodedAudioFrameTest, ChannelsAreSplitFromInterleavedSamples) {
  QList<qint16> interleaved;
  for (int i = 0; i < 480; ++i) {
    // Left holds i and right holds -i, so a sample taken from the wrong channel shows by its sign.
    interleaved << qint16(i) << qint16(-i);
  }
  DecodedAudioFrame stereo(interleaved, kSamplingRate48000, kStereo, kFrameLength10ms);
  const QList<qint16> right = stereo.dataAsVectorPerChannel(1);
  ASSERT_EQ(right.size(), 480);
  EXPECT_EQ(right[0], 0);
  EXPECT_EQ(right[1], -1);
  EXPECT_EQ(right[479], -479);
  EXPECT_EQ(stereo.dataAsVectorPerChannel(0)[479], 479);
  // Channel 2 does not exist in a stereo frame; reading simply starts at index 2 and steps by 2.
  // Position 0 is the left sample of the second pair, 1, and position 479 would be index 960, one
  // past the end.
  const QList<qint16> shifted = stereo.dataAsVectorPerChannel(2);
  EXPECT_EQ(shifted[0], 1);
  EXPECT_EQ(shifted[479], 0) << "positions past the data stay 0";

  DecodedAudioFrame floats(QList<float>(960, 0.5f), kSamplingRate48000, kStereo, kFrameLength10ms);
  EXPECT_TRUE(floats.dataAsVectorPerChannel(1).isEmpty());
}

TEST(DecodedAudioFrameTest, SignalLevelFollowsThePositivePeak) {
  const struct {
    qint16 peak;
    double level;
  } cases[] = {{0, 0.0}, {32767, 1.0}, {3277, 0.519}, {16384, 0.852}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.peak);
    QList<qint16> samples(480, 0);
    samples[100] = c.peak;
    // The largest negative sample is present in each case and must not raise the level, even when
    // the positive peak is 0.
    samples[200] = qint16(-32768);
    EXPECT_NEAR(DecodedAudioFrame(samples, kSamplingRate48000, kMono, kFrameLength10ms).estimateSignalLevel(),
                c.level, 0.001);
  }
  EXPECT_EQ(DecodedAudioFrame(QList<qint16>(480, -2000), kSamplingRate48000, kMono, kFrameLength10ms)
                .estimateSignalLevel(),
            0.0);
  // Floats above full scale are limited to level 1.
  EXPECT_NEAR(DecodedAudioFrame(QList<float>(480, 2.0f), kSamplingRate48000, kMono, kFrameLength10ms)
                  .estimateSignalLevel(),
              1.0, 1e-12);

  LogCapture log;
  // A sample size that is neither integer nor float gives level 0 and a critical message instead
  // of a reading of the bytes.
  DecodedAudioFrame odd(kSamplingRate48000, kMono, SampleSize(3), kFrameLength10ms);
  EXPECT_EQ(odd.estimateSignalLevel(), 0.0);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unhandled SampleSize: 3"));
}
