/*
 * Checks the Opus decoder with packets from the real encoder, with packets assembled by hand and
 * with random bytes. Encoder and decoder both carry state from frame to frame, so the order of
 * calls inside a test matters, while each test starts with a newly initialised pair. Decoded audio
 * is expected in 10 ms frames of 480 mono samples, which is 960 bytes. Bad input has to give an
 * empty result, in many cases with a log message that LogCapture looks up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "CodingTestSignals.h"
#include "media/voice_engine/impl/avp_audio_coding/AudioDecoder.h"
#include "media/voice_engine/impl/avp_audio_coding/AudioEncoder.h"
#include "support/LogCapture.h"

using avp_audio_coding::AudioDecoder;
using avp_audio_coding::AudioEncoder;

namespace {

// The stated length is independent of the bytes, so a test can claim a duration that the packet
// does not contain.
AudioFrame opusFrame(const QByteArray& bytes, FrameLength length = kFrameLength10ms) {
  return AudioFrame(bytes, kCodecOpus, kSamplingRate48000, kMono, length, false);
}

class AudioDecoderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(encoder.initialize(AudioEncoderConfig()));
    ASSERT_TRUE(decoder.initialize());
  }

  // The encoder remembers earlier frames, so callers pass rising indices and skip none.
  AudioFrame encodedTone(int frameIndex, double frequency = 1000, double amplitude = 8000) {
    return encoder.encode(coding_test::toneFrame(frequency, amplitude, frameIndex));
  }

  AudioEncoder encoder;
  AudioDecoder decoder;
};

}  // namespace

TEST_F(AudioDecoderFixture, ToneComesBackWithItsFrequencyAndLevel) {
  const struct {
    double frequency;
    double amplitude;
  } tones[] = {{440, 8000}, {1000, 16000}, {3000, 4000}};
  for (const auto& tone : tones) {
    SCOPED_TRACE(tone.frequency);
    // Initialising both again keeps the previous tone's codec state out of this measurement.
    ASSERT_TRUE(encoder.initialize(AudioEncoderConfig()));
    ASSERT_TRUE(decoder.initialize());
    std::vector<double> decoded;
    for (int i = 0; i < 100; ++i) {
      const AudioFrame encoded = encodedTone(i, tone.frequency, tone.amplitude);
      const QVector<DecodedAudioFrame> frames = decoder.decode(&encoded);
      ASSERT_EQ(frames.size(), 1);
      EXPECT_FALSE(frames[0].isEmpty());
      EXPECT_FALSE(frames[0].hasVoice());
      coding_test::append(decoded, frames[0]);
    }
    // The codec's start-up delay is skipped; the rest is a steady tone.
    const size_t from = 20 * 480;
    // Measuring starts at sample 9600, so 200 ms of the 48000 decoded samples are left out.
    const double frequency = coding_test::dominantFrequency(decoded, from, decoded.size());
    // A sine's RMS is its amplitude divided by the square root of two, about 5657 for 8000. The
    // result is 0 dB when the level is kept, and the 1 dB tolerance below allows a factor of
    // roughly 0.89 to 1.12.
    const double levelDb = 20 * std::log10(coding_test::rms(decoded, from, decoded.size()) /
                                           (tone.amplitude / std::sqrt(2.0)));
    EXPECT_NEAR(frequency, tone.frequency, tone.frequency * 0.005);
    EXPECT_NEAR(levelDb, 0.0, 1.0);
    std::printf("[ measured ] %.0f Hz tone at %.0f: decoded %.2f Hz, level %+.2f dB\n", tone.frequency,
                tone.amplitude, frequency, levelDb);
  }
}

TEST_F(AudioDecoderFixture, LongerPacketsDecodeIntoSeveralFramesInOrder) {
  // These packets are thrown away; they only move the encoder past its start-up before the two
  // packets under test are taken.
  for (int i = 0; i < 30; ++i) {
    encodedTone(i);
  }
  const AudioFrame first = encodedTone(30);
  const AudioFrame second = encodedTone(31);
  // Two 10 ms packets of the same configuration joined as an Opus code 1 packet would need equal
  // sizes; a code 3 packet takes any sizes: TOC with code 3, then a count byte with padding and VBR.
  QByteArray joined;
  // The mask keeps the configuration and stereo bits of the TOC byte and replaces the two code
  // bits: 0xF8 would become 0xFB.
  joined.append(char((quint8(first.audioData()[0]) & 0xFC) | 0x03));
  // 0x80 marks variable frame sizes and 2 is the frame count; the padding bit 0x40 stays clear.
  joined.append(char(0x80 | 2));
  const QByteArray firstBody = first.audioData().mid(1);
  // Opus stores a frame length below 252 in a single byte. The last frame gets no length, since it
  // takes the rest of the packet.
  ASSERT_LT(firstBody.size(), 252);
  joined.append(char(firstBody.size()));
  joined.append(firstBody);
  joined.append(second.audioData().mid(1));
  // The joined packet has one TOC byte for both frames, so a differing configuration would make
  // the second body decode wrongly.
  ASSERT_EQ((quint8(first.audioData()[0]) & 0xFC), (quint8(second.audioData()[0]) & 0xFC))
      << "both packets need the same configuration";

  const AudioFrame twentyMs = opusFrame(joined, kFrameLength20ms);
  const QVector<DecodedAudioFrame> frames = decoder.decode(&twentyMs);
  ASSERT_EQ(frames.size(), 2);

  // Decoder state affects the samples, so the separate packets go through a new decoder that
  // starts where the fixture's decoder did. Only then can the output be compared byte for byte.
  AudioDecoder reference;
  ASSERT_TRUE(reference.initialize());
  const QVector<DecodedAudioFrame> one = reference.decode(&first);
  const QVector<DecodedAudioFrame> two = reference.decode(&second);
  ASSERT_EQ(one.size(), 1);
  ASSERT_EQ(two.size(), 1);
  EXPECT_EQ(frames[0].dataAsByteArray(), one[0].dataAsByteArray());
  EXPECT_EQ(frames[1].dataAsByteArray(), two[0].dataAsByteArray());
}

TEST_F(AudioDecoderFixture, LyingHeadersAndCorruptPacketsGiveNoFrames) {
  const AudioFrame good = encodedTone(0);
  // The fixed seed gives the same bytes on each run.
  std::mt19937 random(7);
  QByteArray noise(200, '\0');
  for (char& byte : noise) {
    byte = char(random());
  }
  // A null message leaves the outcome open and checks only the size of frames that come out. The
  // hex packets follow from the TOC byte: 0xe3 is a 2.5 ms configuration with code 3, and a count
  // of 1 gives 120 samples; 0x01 is a 10 ms configuration with code 1, so two frames give 960;
  // 0xe9 is code 1 with three body bytes, which cannot be split into two equal frames.
  const struct {
    AudioFrame frame;
    const char* message;
    const char* what;
  } cases[] = {
      {opusFrame(good.audioData(), kFrameLength20ms), "Decoded samples count mismath:  480  and  960", "20 ms claimed"},
      {opusFrame(good.audioData(), kFrameLength60ms), "Decoded samples count mismath:  480  and  2880", "60 ms claimed"},
      {opusFrame(good.audioData(), kFrameLength30ms), "Unsupported audio frame format", "30 ms is no Opus length"},
      {opusFrame(good.audioData(), FrameLength(1000000)), "Unsupported audio frame format", "absurd length"},
      {opusFrame(good.audioData(), FrameLength(-10)), "Unsupported audio frame format", "negative length"},
      {AudioFrame(good.audioData(), kCodecSpeex, kSamplingRate48000, kMono, kFrameLength10ms),
       "Unsupported audio frame format", "another codec"},
      {AudioFrame(good.audioData(), kCodecOpus, SamplingRate(16000), kMono, kFrameLength10ms),
       "Unsupported audio frame format", "another rate"},
      {AudioFrame(good.audioData(), kCodecOpus, kSamplingRate48000, kStereo, kFrameLength10ms),
       "Unsupported audio frame format", "stereo"},
      {opusFrame(QByteArray::fromHex("03ff")), "Decoded samples count mismath:  0  and  480", "code 3 with 63 frames"},
      {opusFrame(QByteArray::fromHex("e301aabb")), "Decoded samples count mismath:  120  and  480", "one 2.5 ms frame"},
      {opusFrame(QByteArray::fromHex("01")), "Decoded samples count mismath:  960  and  480", "code 1 claims two frames"},
      {opusFrame(QByteArray::fromHex("e9aabbcc")), "Can't decode the frame. Internal OPUS decoder error",
       "two 5 ms frames in an odd body"},
      {opusFrame(good.audioData().left(good.dataSize() - 3) + QByteArray(1, '\x01')), nullptr, "truncated body"},
      {opusFrame(noise), nullptr, "random bytes"},
      {opusFrame(QByteArray(8000, '\xff')), nullptr, "oversized"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    const QVector<DecodedAudioFrame> frames = decoder.decode(&c.frame);
    if (c.message) {
      EXPECT_TRUE(frames.isEmpty());
      EXPECT_TRUE(log.contains(QtCriticalMsg, c.message)) << log.messages().join("\n").toStdString();
    }
    for (const DecodedAudioFrame& frame : frames) {
      // Whatever a packet is, what comes out is whole 10 ms frames.
      EXPECT_EQ(frame.dataSize(), 960);
    }
    // decodeFec runs only if the packet reports redundancy, and then it may give at most six
    // frames, 60 ms.
    EXPECT_FALSE(decoder.hasFrameForwardErrorCorrectionData(&c.frame) && decoder.decodeFec(&c.frame).size() > 6);
  }
  // One decoder has gone through all the cases, so this shows that rejected packets do not leave
  // it unusable.
  EXPECT_EQ(decoder.decode(&good).size(), 1) << "the decoder still works after all that";
}

TEST_F(AudioDecoderFixture, RandomPacketsNeverCrashTheDecoder) {
  std::mt19937 random(11);
  for (int i = 0; i < 3000; ++i) {
    // Sizes run from 0 to 299, so empty packets are covered too.
    QByteArray bytes(int(random() % 300), '\0');
    for (char& byte : bytes) {
      byte = char(random());
    }
    static const FrameLength lengths[] = {kFrameLength10ms, kFrameLength20ms, kFrameLength40ms, kFrameLength60ms};
    const AudioFrame frame = opusFrame(bytes, lengths[random() % 4]);
    LogCapture quiet;
    for (const DecodedAudioFrame& decoded : decoder.decode(&frame)) {
      ASSERT_EQ(decoded.dataSize(), 960);
    }
    if (decoder.hasFrameForwardErrorCorrectionData(&frame)) {
      // Twelve 10 ms frames make 120 ms, the longest duration an Opus packet can have.
      ASSERT_LE(decoder.decodeFec(&frame).size(), 12);
    }
    // Requests run from 0 to 7 lost frames, which includes counts on both sides of the accepted
    // range of 1 to 5.
    ASSERT_LE(decoder.decodePacketLossConcealment(int(random() % 8)).size(), 12);
  }
}

TEST_F(AudioDecoderFixture, ConcealmentGeneratesUpToFiveFrames) {
  const AudioFrame first = encodedTone(0);
  // Concealment extrapolates from earlier audio, so one real frame is decoded first.
  ASSERT_EQ(decoder.decode(&first).size(), 1);
  EXPECT_EQ(decoder.decodePacketLossConcealment(1).size(), 1);
  EXPECT_EQ(decoder.decodePacketLossConcealment(5).size(), 5);
  LogCapture log;
  // Six is refused as a whole, not cut down to five.
  EXPECT_TRUE(decoder.decodePacketLossConcealment(6).isEmpty());
  EXPECT_TRUE(log.contains(QtWarningMsg, "Can't applay PLC. To mutch frames lost:  6"));
  EXPECT_TRUE(decoder.decodePacketLossConcealment(0).isEmpty());
}

TEST_F(AudioDecoderFixture, ForwardErrorCorrectionRestoresTheFrameBefore) {
  AudioFrame withFec;
  // Packets are only inspected here, not decoded. The loop ends at the first one with redundancy,
  // relying on a default AudioFrame being null.
  for (int i = 0; i < 50 && withFec.isNull(); ++i) {
    const AudioFrame frame = encodedTone(i, 440, 12000);
    if (decoder.hasFrameForwardErrorCorrectionData(&frame)) {
      withFec = frame;
    }
  }
  ASSERT_FALSE(withFec.isNull());
  // The redundant data in an Opus packet describes the frame before it, so the restored audio is
  // that of the preceding packet.
  const QVector<DecodedAudioFrame> restored = decoder.decodeFec(&withFec);
  ASSERT_EQ(restored.size(), 1);
  EXPECT_GT(restored[0].estimateSignalLevel(), 0.5);

  LogCapture log;
  // TOC 0xf8 selects a CELT-only mode, which has no in-band error correction. That is an ordinary
  // case, so the empty result must come without any log message.
  const AudioFrame celt = opusFrame(QByteArray::fromHex("f8fffe"));
  EXPECT_FALSE(decoder.hasFrameForwardErrorCorrectionData(&celt));
  EXPECT_TRUE(decoder.decodeFec(&celt).isEmpty());
  EXPECT_EQ(log.count(), 0);
}

TEST(AudioDecoderTest, DecodingBeforeInitialisationWarns) {
  AudioDecoder decoder;
  LogCapture log;
  const AudioFrame frame = opusFrame(QByteArray::fromHex("f8fffe"));
  // All three ways of decoding must give an empty result without an instance; the warning is
  // checked after the first.
  EXPECT_TRUE(decoder.decode(&frame).isEmpty());
  EXPECT_TRUE(log.contains(QtWarningMsg, "Audio decoder was not initialized."));
  EXPECT_TRUE(decoder.decodeFec(&frame).isEmpty());
  EXPECT_TRUE(decoder.decodePacketLossConcealment(1).isEmpty());
  ASSERT_TRUE(decoder.initialize());
  ASSERT_TRUE(decoder.initialize()) << "a second initialisation replaces the instance";
  decoder.freeAllResources();
  EXPECT_FALSE(decoder.isInitialized());
}
