#include <gtest/gtest.h>

#include <limits>

#include "media/voice_engine/AudioFrame.h"

TEST(AudioFrameFormatTest, SampleCountsAndSizesFollowTheFormat) {
  EXPECT_EQ(calcSamplesCount(kMono, kSamplingRate48000, kFrameLength10ms), 480);
  EXPECT_EQ(calcSamplesCount(kStereo, kSamplingRate48000, kFrameLength10ms), 960);
  EXPECT_EQ(calcSamplesCount(kStereo, kSamplingRate48000, kFrameLength30ms), 2880);
  EXPECT_EQ(calcAudioDataSize(480, kSampleSizeInt16), 960);
  EXPECT_EQ(calcAudioDataSize(480, kSampleSizeFloat), 1920);
  EXPECT_EQ(calcAudioDataSize(kSamplingRate48000, kStereo, kFrameLength10ms, kSampleSizeInt16), 1920);
  EXPECT_EQ(AudioFrame::MaxAudioSamplesCount, 2880);
  EXPECT_EQ(AudioFrame::MaxAudioDataSize, 5760);
}

TEST(AudioFrameFormatTest, CodecNames) {
  EXPECT_EQ(codecToString(kCodecOpus), "OPUS");
  EXPECT_EQ(codecToString(kCodecG722), "G722");
  EXPECT_EQ(codecToString(kCodecIlbc), "ILBC");
  EXPECT_EQ(codecToString(kCodecSpeex), "SPEEX");
  EXPECT_EQ(codecToString(Codec(4)), "Undefined");
  EXPECT_EQ(codecToString(Codec(0)), "Undefined");
}

TEST(AudioFrameTest, DefaultFrameIsAnEmptyTwentyMillisecondOpusFrame) {
  AudioFrame frame;
  EXPECT_TRUE(frame.isNull());
  EXPECT_EQ(frame.codec(), kCodecOpus);
  EXPECT_EQ(frame.samplingRate(), 48000);
  EXPECT_EQ(frame.channelsCount(), 1);
  EXPECT_EQ(frame.frameLength(), 20);
  EXPECT_EQ(frame.samplesCount(), 960);
  EXPECT_EQ(frame.samplesPerChannelCount(), 960);
  EXPECT_EQ(frame.timeStamp(), 0);
  EXPECT_EQ(frame.seqNumber(), 0);
  ASSERT_NE(frame.constData(), nullptr);
  EXPECT_EQ(frame.constData()[0], '\0');
  EXPECT_EQ(frame.toString(), "EncodedAudioFrame[Null]");

  frame.setChanelsCount(kStereo);
  EXPECT_EQ(frame.samplesCount(), 1920);
  EXPECT_EQ(frame.samplesPerChannelCount(), 960);
}

TEST(AudioFrameTest, KeepsStampsAndPrintsEveryField) {
  AudioFrame frame(QByteArray(60, 'x'), kCodecOpus, kSamplingRate48000, kMono, kFrameLength10ms, true, 1234, 77);
  EXPECT_FALSE(frame.isNull());
  EXPECT_EQ(frame.dataSize(), 60);
  EXPECT_EQ(frame.samplesCount(), 480);
  EXPECT_EQ(frame.toString(),
            "EncodedAudioFrame[, m_data=60, m_codec=2, m_samplingRate=48000, m_channelsCount=1, m_frameLength=10, "
            "m_hasVoice=1, m_samplesCount=480, m_timeStamp=1234, m_seqNumber=77]");
  frame.setSeqNumber(std::numeric_limits<qint64>::max());
  frame.setTimeStamp(-5);
  frame.setVoice(false);
  EXPECT_EQ(frame.seqNumber(), std::numeric_limits<qint64>::max());
  EXPECT_EQ(frame.timeStamp(), -5);
  EXPECT_FALSE(frame.hasVoice());
}

TEST(AudioFrameTest, NonsensicalHeaderDoesNotOverflowOrDivideByZero) {
  // As a lying network header could describe it.
  AudioFrame frame(QByteArray(3, 'x'), Codec(99), SamplingRate(std::numeric_limits<int>::max()), ChanelsCount(0),
                   FrameLength(std::numeric_limits<int>::max()), false, 0, 0);
  EXPECT_EQ(frame.samplesPerChannelCount(), 0);
  frame.setChanelsCount(ChanelsCount(-3));
  frame.setSamplingRate(SamplingRate(-1));
  EXPECT_FALSE(frame.toString().isEmpty());
}
