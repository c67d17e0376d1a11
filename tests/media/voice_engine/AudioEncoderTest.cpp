/*
 * Checks the encoder's settings, its diagnostics record and the packets it makes from 10 ms mono
 * frames. Settings go in through initialize, and encode then gives either a packet or a null
 * AudioFrame, which stands for a refused input as well as for silence that need not be sent. Log
 * output is part of the expected behaviour, so several tests compare messages, and some require
 * that none appear.
 */
#include <gtest/gtest.h>

#include <QDataStream>
#include <QIODevice>

#include "CodingTestSignals.h"
#include "media/voice_engine/AudioEncoderConfig.h"
#include "media/voice_engine/impl/avp_audio_coding/AudioEncoder.h"
#include "support/LogCapture.h"

using avp_audio_coding::AudioEncoder;
using avp_audio_coding::AudioEncoderDiagnosticsInfo;

TEST(OpusEncoderConfigTest, QualityLevelIsClampedWithAWarning) {
  const struct {
    qint32 level;
    qint32 stored;
    const char* warning;
  } cases[] = {
      {11, 10, "To high quality value:  11 . Quality value was set to highest possible 10."},
      {-1, 0, "To low quality value:  -1 . Quality value was set to lowest possible 0."},
      {0, 0, nullptr},
      {10, 10, nullptr},
      {5, 5, nullptr},
  };
  // A null warning means the level is in range, and then nothing at all may be logged.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    LogCapture log;
    OpusEncoderConfig config;
    config.setQualityLevel(c.level);
    EXPECT_EQ(config.qualityLevel(), c.stored);
    if (c.warning) {
      EXPECT_TRUE(log.contains(QtWarningMsg, c.warning)) << log.messages().join("\n").toStdString();
    } else {
      EXPECT_EQ(log.count(), 0);
    }
  }
}

TEST(OpusEncoderConfigTest, TextFormsAndEquality) {
  AudioEncoderConfig config;
  // This fixes the default settings as well as the text form, so changing a default breaks the
  // test. Switches are printed as 0 or 1.
  EXPECT_EQ(config.opusEncoderConfig().toString(),
            "bitPerSecRate48000maxPlaybackRateHz48000packetLossRate20qualityLevel10"
            "isForwardErrorCorrectionEnabled1isDiscontinuousTransmissionEnabled0isConstantBitrateEnabled0");
  EXPECT_EQ(config.toString(), "Encoder type: OPUSEncoder settings:" + config.opusEncoderConfig().toString());

  AudioEncoderConfig other;
  EXPECT_EQ(config, other);
  // The accessor gives access to the stored settings, not a copy, so this call changes other
  // itself.
  other.opusEncoderConfig().setConstantBitrateEnabled(true);
  EXPECT_NE(config.opusEncoderConfig(), other.opusEncoderConfig());
  EXPECT_NE(config, other);
}

TEST(AudioEncoderDiagnosticsInfoTest, RatioAndStreamForm) {
  AudioEncoderDiagnosticsInfo info(2, 48000, 10);
  EXPECT_EQ(info.compresRatioPercents(), 0);
  // The percentage is the share saved, with the fraction dropped: (960 - 60) / 960 is 93.75 %,
  // giving 93.
  info.setDataSizes(960, 60);
  EXPECT_EQ(info.compresRatioPercents(), 93);
  info.setDataSizes(100, 100);
  EXPECT_EQ(info.compresRatioPercents(), 0);
  // An original size of zero has to give 0 instead of dividing by it.
  info.setDataSizes(0, 10);
  EXPECT_EQ(info.compresRatioPercents(), 0);
  // Brings the ratio back to 93 for the stream check below.
  info.setDataSizes(960, 60);

  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out << info;
  // Big-endian fields: 02 is 2, bb80 is 48000, 0a is 10 and 5d is the ratio 93. The ratio is
  // written but the two data sizes are not, so equality after reading cannot depend on them.
  EXPECT_EQ(bytes, QByteArray::fromHex("02bb800a5d"));
  AudioEncoderDiagnosticsInfo read;
  QDataStream in(bytes);
  in >> read;
  EXPECT_EQ(read, info);
}

TEST(AudioEncoderTest, EncodesTenMillisecondFramesWithTheVoiceFlag) {
  AudioEncoder encoder;
  ASSERT_TRUE(encoder.initialize(AudioEncoderConfig()));
  DecodedAudioFrame frame = coding_test::toneFrame(1000, 8000, 0);
  frame.setVoice(true);
  const AudioFrame encoded = encoder.encode(frame);
  EXPECT_FALSE(encoded.isNull());
  // 960 bytes is the size of the raw input, 480 samples of two bytes.
  EXPECT_LT(encoded.dataSize(), 960);
  EXPECT_EQ(encoded.codec(), kCodecOpus);
  EXPECT_EQ(encoded.samplingRate(), 48000);
  EXPECT_EQ(encoded.channelsCount(), kMono);
  EXPECT_EQ(encoded.frameLength(), 10);
  EXPECT_TRUE(encoded.hasVoice());
  // The voice flag comes from each input frame and must not stick from the one before.
  EXPECT_FALSE(encoder.encode(coding_test::toneFrame(1000, 8000, 1)).hasVoice());
}

TEST(AudioEncoderTest, FramesOfAnotherFormatGiveTheEmptyDefaultFrame) {
  AudioEncoder encoder;
  ASSERT_TRUE(encoder.initialize(AudioEncoderConfig()));
  // Each entry departs from the accepted format in one respect: channels, length or sample type.
  // The sample counts fit the stated formats, for example 480 x 2 channels = 960, so a bad count
  // is not the reason for refusal.
  const DecodedAudioFrame wrongFrames[] = {
      DecodedAudioFrame(QList<qint16>(960, 100), kSamplingRate48000, kStereo, kFrameLength10ms),
      DecodedAudioFrame(QList<qint16>(960, 100), kSamplingRate48000, kMono, kFrameLength20ms),
      DecodedAudioFrame(QList<float>(480, 0.1f), kSamplingRate48000, kMono, kFrameLength10ms),
  };
  for (const DecodedAudioFrame& frame : wrongFrames) {
    SCOPED_TRACE(frame.toString().toStdString());
    LogCapture log;
    const AudioFrame encoded = encoder.encode(frame);
    EXPECT_TRUE(encoded.isNull());
    EXPECT_EQ(encoded.frameLength(), 20) << "the type's default, not the 10 ms of encoded frames";
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Can't encode audio frame. Error occured."));
  }
  AudioEncoder uninitialized;
  EXPECT_TRUE(uninitialized.encode(coding_test::toneFrame(1000, 8000, 0)).isNull());
}

TEST(AudioEncoderTest, DiscontinuousTransmissionDropsRepeatedSilence) {
  AudioEncoderConfig config;
  config.opusEncoderConfig().setDiscontinuousTransmissionEnabled(true);
  AudioEncoder encoder;
  ASSERT_TRUE(encoder.initialize(config));
  // 100 ms of tone gives the encoder real signal before the silence starts.
  for (int i = 0; i < 10; ++i) {
    encoder.encode(coding_test::toneFrame(500, 8000, i));
  }
  // libopus refreshes the comfort noise with a real packet every 400 ms of silence; each refresh
  // ends the quiet state, so the next silence header is sent once more.
  int headerOnly = 0;
  int nothing = 0;
  // Any value above 2 works here; it lets the first silence header pass the check in the loop.
  int previousSize = 100;
  for (int i = 0; i < 100; ++i) {
    const AudioFrame encoded = encoder.encode(DecodedAudioFrame(QList<qint16>(480, 0), kSamplingRate48000, kMono,
                                                                kFrameLength10ms));
    EXPECT_EQ(encoded.frameLength(), 10);
    // One or two bytes are a bare silence header. The packet before it must be larger than 2
    // bytes, so a header directly after another header or after an unsent frame fails.
    if (encoded.dataSize() > 0 && encoded.dataSize() <= 2) {
      ++headerOnly;
      EXPECT_GT(previousSize, 2) << "a silence header repeated without a refresh between, at " << i;
    }
    // A null frame means that nothing is to be sent for these 10 ms.
    nothing += encoded.isNull() ? 1 : 0;
    previousSize = encoded.dataSize();
  }
  EXPECT_GE(headerOnly, 1);
  EXPECT_GT(nothing, 75) << "most of the silence is not sent at all";
}

TEST(AudioEncoderTest, RejectedSettingsNameTheirStepAndLeaveNoEncoder) {
  const struct {
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*spoil)(OpusEncoderConfig&);
    const char* message;
  } cases[] = {
      {[](OpusEncoderConfig& c) { c.setBitPerSecRate(-5); }, "Error occured while setting bitrate."},
      {[](OpusEncoderConfig& c) { c.setPacketLossRate(101); }, "Error occured while setting packet loss rate."},
      {[](OpusEncoderConfig& c) { c.setPacketLossRate(-1); }, "Error occured while setting packet loss rate."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    AudioEncoderConfig config;
    c.spoil(config.opusEncoderConfig());
    AudioEncoder encoder;
    // Starting from a working encoder shows that a failed initialize also discards the earlier
    // instance.
    ASSERT_TRUE(encoder.initialize(AudioEncoderConfig()));
    LogCapture log;
    EXPECT_FALSE(encoder.initialize(config));
    EXPECT_FALSE(encoder.isInitialized());
    // Comparing the whole list requires exactly one critical message, the one naming the failed
    // step.
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{c.message});
    EXPECT_TRUE(encoder.encode(coding_test::toneFrame(1000, 8000, 0)).isNull());
  }
}

TEST(AudioEncoderTest, EverySwitchCombinationInitialises) {
  // Each of the three bits drives one switch, so 0 to 7 covers all combinations. With bits = 5,
  // error correction and constant bitrate are on, discontinuous transmission is off and the
  // playback rate is 38000 Hz.
  for (int bits = 0; bits < 8; ++bits) {
    AudioEncoderConfig config;
    config.opusEncoderConfig().setForwardErrorCorrectionEnabled(bits & 1);
    config.opusEncoderConfig().setDiscontinuousTransmissionEnabled(bits & 2);
    config.opusEncoderConfig().setConstantBitrateEnabled(bits & 4);
    // The rates run from 8000 to 50000 Hz, so the last one lies above the 48000 Hz sampling rate
    // and must still be accepted.
    config.opusEncoderConfig().setMaxPlaybackRateHz(8000 + bits * 6000);
    AudioEncoder encoder;
    EXPECT_TRUE(encoder.initialize(config)) << bits;
    EXPECT_FALSE(encoder.encode(coding_test::toneFrame(1000, 8000, 0)).isNull());
  }
}
