/*
 * Exercises the C-style layer over libopus: creation and refusals, encoder settings, silence
 * suppression, loss concealment and in-band error correction. The fixture gives each of its tests
 * a new mono encoder and decoder, and encodeFrame turns generated tones into packets that the
 * tests measure, inspect or decode. Both instances keep state between calls, so the order of calls
 * within a test matters: a decoder's concealment length, for example, follows the packet it
 * decoded last. Lengths are in samples at 48000 Hz, so 10 ms is 480.
 */
#include <gtest/gtest.h>

#include <opus/opus.h>

#include <algorithm>
#include <vector>

#include "CodingTestSignals.h"
#include "media/voice_engine/impl/avp_audio_coding/codecs/opus/OpusInterface.h"

namespace {

class OpusEncoderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(WebRtcOpus_EncoderCreate(&encoder, 1, 0), 0);
    ASSERT_EQ(WebRtcOpus_DecoderCreate(&decoder, 1), 0);
  }
  // GoogleTest runs this even after a failed assertion in SetUp. Freeing a null instance returns
  // -1, so a failed creation shows up here as a second failure and not as a crash.
  void TearDown() override {
    EXPECT_EQ(WebRtcOpus_EncoderFree(encoder), 0);
    EXPECT_EQ(WebRtcOpus_DecoderFree(decoder), 0);
  }

  // One 10 ms packet of a tone (or silence for amplitude 0).
  std::vector<uint8_t> encodeFrame(double amplitude, int frameIndex) {
    // The last argument grows by 480 per frame, so consecutive indexes ask for consecutive
    // stretches of the tone; index 3 starts at sample 1440.
    const std::vector<qint16> samples = coding_test::tone(1000, amplitude, 480, frameIndex * 480);
    std::vector<uint8_t> packet(1500);
    const int bytes = WebRtcOpus_Encode(encoder, samples.data(), 480, packet.size(), packet.data());
    // A negative result is an error code and would turn into a huge size if cast directly. Errors
    // and packets that need not be sent both come back empty, so callers cannot tell them apart.
    packet.resize(bytes < 0 ? 0 : size_t(bytes));
    return packet;
  }

  WebRtcOpusEncInst* encoder = nullptr;
  WebRtcOpusDecInst* decoder = nullptr;
};

}  // namespace

TEST(OpusInterfaceTest, MissingInstancesAndBadArgumentsAreRefused) {
  EXPECT_EQ(WebRtcOpus_EncoderCreate(nullptr, 1, 0), -1);
  WebRtcOpusEncInst* encoder = nullptr;
  EXPECT_EQ(WebRtcOpus_EncoderCreate(&encoder, 1, 2), -1) << "unknown application";
  EXPECT_EQ(WebRtcOpus_EncoderCreate(&encoder, 3, 0), -1) << "libopus refuses three channels";
  // A refused creation leaves the caller's pointer null, so there is nothing to free.
  EXPECT_EQ(encoder, nullptr);
  EXPECT_EQ(WebRtcOpus_EncoderFree(nullptr), -1);
  EXPECT_EQ(WebRtcOpus_SetBitRate(nullptr, 48000), -1);
  EXPECT_EQ(WebRtcOpus_EnableDtx(nullptr), -1);
  EXPECT_EQ(WebRtcOpus_SetForceChannels(nullptr, 1), -1);
  EXPECT_EQ(WebRtcOpus_GetBandwidth(nullptr), -1);

  EXPECT_EQ(WebRtcOpus_DecoderCreate(nullptr, 1), -1);
  WebRtcOpusDecInst* decoder = nullptr;
  EXPECT_EQ(WebRtcOpus_DecoderCreate(&decoder, 0), -1);
  EXPECT_EQ(decoder, nullptr);
  EXPECT_EQ(WebRtcOpus_DecoderFree(nullptr), -1);
}

TEST_F(OpusEncoderFixture, SettingsReachLibopus) {
  EXPECT_EQ(WebRtcOpus_Set10msFrame(encoder), 0);
  EXPECT_EQ(WebRtcOpus_Set20msFrame(encoder), 0);
  EXPECT_EQ(WebRtcOpus_SetBitRate(encoder, 32000), 0);
  // libopus rejects bitrates of zero or less, apart from its special constants -1000 (automatic)
  // and -1 (maximum).
  EXPECT_NE(WebRtcOpus_SetBitRate(encoder, -5), 0);
  EXPECT_EQ(WebRtcOpus_SetPacketLossRate(encoder, 20), 0);
  EXPECT_NE(WebRtcOpus_SetPacketLossRate(encoder, 101), 0);
  EXPECT_EQ(WebRtcOpus_SetComplexity(encoder, 10), 0);
  // Complexity runs from 0 to 10 in libopus, so 11 is the first value refused.
  EXPECT_NE(WebRtcOpus_SetComplexity(encoder, 11), 0);
  EXPECT_EQ(WebRtcOpus_EnableFec(encoder), 0);
  EXPECT_EQ(WebRtcOpus_DisableFec(encoder), 0);
  EXPECT_EQ(WebRtcOpus_EnableCbr(encoder), 0);
  EXPECT_EQ(WebRtcOpus_DisableCbr(encoder), 0);
  EXPECT_EQ(WebRtcOpus_EnableDtx(encoder), 0);
  EXPECT_EQ(WebRtcOpus_DisableDtx(encoder), 0);
  EXPECT_EQ(WebRtcOpus_SetBandwidth(encoder, OPUS_BANDWIDTH_FULLBAND), 0);
  // libopus itself takes no forced channel count of 0, so the layer has to translate this value;
  // passing it straight on would fail here.
  EXPECT_EQ(WebRtcOpus_SetForceChannels(encoder, 0), 0);
  EXPECT_EQ(WebRtcOpus_SetForceChannels(encoder, 1), 0);
  EXPECT_EQ(WebRtcOpus_SetForceChannels(encoder, 3), -1);
}

TEST_F(OpusEncoderFixture, MaxPlaybackRateSelectsTheBandAtOrAboveIt) {
  // A band carries audio up to half the playback rate: narrowband reaches 4 kHz and suits 8000 Hz.
  // One hertz more, 8001, already needs mediumband, and 24001 goes past superwideband to fullband.
  const struct {
    int32_t rateHz;
    opus_int32 band;
  } cases[] = {{8000, OPUS_BANDWIDTH_NARROWBAND},     {8001, OPUS_BANDWIDTH_MEDIUMBAND},
               {12000, OPUS_BANDWIDTH_MEDIUMBAND},    {16000, OPUS_BANDWIDTH_WIDEBAND},
               {24000, OPUS_BANDWIDTH_SUPERWIDEBAND}, {24001, OPUS_BANDWIDTH_FULLBAND}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rateHz);
    ASSERT_EQ(WebRtcOpus_SetMaxPlaybackRate(encoder, c.rateHz), 0);
    // The layer keeps no copy of the band; ask libopus. The instance is a standard-layout struct
    // whose first member is the libopus encoder.
    opus_int32 band = 0;
    // This relies on the encoder pointer staying the first member; a member placed ahead of it
    // would make the test read the wrong address.
    OpusEncoder* raw = *reinterpret_cast<OpusEncoder**>(encoder);
    ASSERT_EQ(opus_encoder_ctl(raw, OPUS_GET_MAX_BANDWIDTH(&band)), OPUS_OK);
    EXPECT_EQ(band, c.band);
  }
}

// At 48 samples per millisecond, 60 ms is 2880 samples. That length must still encode, and 2881 is
// the first to be refused.
TEST_F(OpusEncoderFixture, EncodingMoreThanSixtyMillisecondsIsRefused) {
  std::vector<qint16> samples(2881 * 2, 0);
  std::vector<uint8_t> packet(4000);
  EXPECT_EQ(WebRtcOpus_Encode(encoder, samples.data(), 2881, packet.size(), packet.data()), -1);
  EXPECT_GT(WebRtcOpus_Encode(encoder, samples.data(), 2880, packet.size(), packet.data()), 0);
  EXPECT_EQ(WebRtcOpus_Encode(encoder, samples.data(), 480, 0, packet.data()), -1) << "no room for the packet";
}

TEST_F(OpusEncoderFixture, DiscontinuousTransmissionSendsOneSilencePacketThenNothing) {
  ASSERT_EQ(WebRtcOpus_Set10msFrame(encoder), 0);
  ASSERT_EQ(WebRtcOpus_EnableDtx(encoder), 0);
  int frame = 0;
  // 200 ms of tone come first, so that the encoder is in its normal sending state when the silence
  // begins.
  for (; frame < 20; ++frame) {
    EXPECT_GT(encodeFrame(8000, frame).size(), 2u);
  }
  std::vector<size_t> silence;
  for (int i = 0; i < 60; ++i, ++frame) {
    silence.push_back(encodeFrame(0, frame).size());
  }
  // libopus marks a packet that need not be transmitted by a length of two bytes or less. The
  // encoder may go on sending longer packets for a while before it gets there, so the start is
  // searched for.
  const auto firstSilence = std::find_if(silence.begin(), silence.end(), [](size_t n) { return n <= 2; });
  ASSERT_NE(firstSilence, silence.end()) << "the encoder never went quiet";
  EXPECT_GT(*firstSilence, 0u) << "the first silence packet is sent";
  // libopus refreshes the comfort noise now and then with a real packet, which ends the quiet
  // state; a silence header is handed out only right after such a packet.
  for (auto it = firstSilence + 1; it != silence.end(); ++it) {
    // Sizes such as 2, 0, 0, 40, 2 pass, because a real packet precedes the second header; 2, 0, 2
    // fails.
    if (*it > 0 && *it <= 2) {
      EXPECT_GT(*(it - 1), 2u) << "a repeated silence header was handed out";
    }
  }
  EXPECT_GT(std::count(firstSilence, silence.end(), 0u), 30) << "silence is mostly not sent at all";
  EXPECT_GT(encodeFrame(8000, frame++).size(), 2u) << "speech resumes with normal packets";
}

TEST_F(OpusEncoderFixture, DecodingConcealsAndMeasuresPackets) {
  int16_t type = -1;
  // 120 ms at 48000 Hz, the longest duration an Opus packet can hold, is 5760 samples per channel.
  std::vector<int16_t> out(5760);
  // With nothing decoded yet the layer assumes 20 ms, or 960 samples. Further down, a 10 ms packet
  // brings this to 480.
  EXPECT_EQ(WebRtcOpus_PlcDuration(decoder), 960);
  EXPECT_EQ(WebRtcOpus_DurationEst(decoder, nullptr, 0), WebRtcOpus_PlcDuration(decoder));
  EXPECT_EQ(WebRtcOpus_Decode(decoder, nullptr, 0, out.data(), out.size(), &type), 960)
      << "a lost packet right after creation conceals 20 ms";
  EXPECT_EQ(type, 0);

  ASSERT_EQ(WebRtcOpus_Set10msFrame(encoder), 0);
  const std::vector<uint8_t> packet = encodeFrame(8000, 0);
  EXPECT_EQ(WebRtcOpus_DurationEst(decoder, packet.data(), packet.size()), 480);
  EXPECT_EQ(WebRtcOpus_Decode(decoder, packet.data(), packet.size(), out.data(), out.size(), &type), 480);
  EXPECT_EQ(WebRtcOpus_PlcDuration(decoder), 480);
  // Three lost frames of the last packet's length: 3 × 480 = 1440.
  EXPECT_EQ(WebRtcOpus_DecodePlc(decoder, out.data(), out.size(), 3), 1440);
  EXPECT_EQ(WebRtcOpus_DecodePlc(decoder, out.data(), out.size(), 100), 5760) << "at most 120 ms";
  // Concealment works in steps of 2.5 ms, which is 120 samples. Eight steps fit into 1000, giving
  // 960.
  EXPECT_EQ(WebRtcOpus_DecodePlc(decoder, out.data(), 1000, 5), 960) << "never more than the buffer holds";
  EXPECT_EQ(WebRtcOpus_Decode(decoder, packet.data(), packet.size(), out.data(), 100, &type), -1)
      << "a buffer too small for the packet is not written past";
  EXPECT_EQ(WebRtcOpus_DecoderInit(decoder), 0);
}

// The first byte of a packet holds the configuration in its top five bits, the stereo flag in 0x04
// and the frame count code in the lowest two. In the SILK data each channel has one voice bit per
// 20 ms, followed by its redundancy bit. For 20 ms mono that is 0x80 then 0x40; for 40 ms the two
// voice bits are 0x80 and 0x40, which moves redundancy to 0x20.
TEST(OpusInterfaceTest, PacketHasFecReadsTheRedundancyFlag) {
  // TOC 0x08: SILK narrowband 20 ms, mono, one frame; its first byte carries the flags.
  const struct {
    std::vector<uint8_t> packet;
    int hasFec;
    const char* what;
  } cases[] = {
      {{}, 0, "empty"},
      {{0x08, 0x40, 0x11, 0x22}, 1, "SILK 20 ms mono with the second-highest bit"},
      {{0x08, 0x80, 0x11, 0x22}, 0, "only the voice-activity bit"},
      {{0x08, 0x40}, 0, "first frame of 1 byte"},
      {{0x88, 0x40, 0x11, 0x22}, 0, "CELT-only"},
      {{0x00, 0x40, 0x11, 0x22}, 1, "SILK 10 ms counts one redundancy frame"},
      {{0x10, 0x20, 0x11, 0x22}, 1, "SILK 40 ms: third bit"},
      {{0x10, 0x40, 0x11, 0x22}, 0, "SILK 40 ms: second bit is a voice flag"},
      {{0x0C, 0x10, 0x11, 0x22}, 1, "stereo 20 ms: side channel flag"},
      {{0x0C, 0x04, 0x11, 0x22}, 0, "stereo 20 ms: no flag at the side channel's voice bit"},
      {{0x0B, 0x40, 0x11}, 0, "code 3 without a frame count byte does not parse"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // data() of an empty vector need not be null, so the empty case passes null explicitly.
    EXPECT_EQ(WebRtcOpus_PacketHasFec(c.packet.empty() ? nullptr : c.packet.data(), c.packet.size()), c.hasFec);
  }
}

TEST_F(OpusEncoderFixture, FecRestoresTheLostPacketFromTheNextOne) {
  ASSERT_EQ(WebRtcOpus_Set10msFrame(encoder), 0);
  ASSERT_EQ(WebRtcOpus_EnableFec(encoder), 0);
  // Enabling error correction is not enough: libopus adds redundancy only when it expects loss.
  ASSERT_EQ(WebRtcOpus_SetPacketLossRate(encoder, 20), 0);
  ASSERT_EQ(WebRtcOpus_SetBitRate(encoder, 32000), 0);
  std::vector<uint8_t> packet;
  int withFec = -1;
  // The loop stops at the first packet with redundancy, before another encode can overwrite it, so
  // packet still holds that one afterwards.
  for (int frame = 0; frame < 50 && withFec < 0; ++frame) {
    packet = encodeFrame(8000, frame);
    if (WebRtcOpus_PacketHasFec(packet.data(), packet.size())) {
      withFec = frame;
    }
  }
  ASSERT_GE(withFec, 0) << "libopus never added redundancy at 20 % expected loss";
  EXPECT_EQ(WebRtcOpus_FecDurationEst(packet.data(), packet.size()), 480);
  std::vector<int16_t> out(5760);
  int16_t type = -1;
  // The decoder has seen no earlier packet; the 480 samples come from the copy of the previous
  // frame carried in this one.
  EXPECT_EQ(WebRtcOpus_DecodeFec(decoder, packet.data(), packet.size(), out.data(), out.size(), &type), 480);
  EXPECT_EQ(type, 0);
  const uint8_t noFec[] = {0x88, 0x01, 0x02};
  // A CELT-only packet has no redundancy, which counts as zero samples and not as an error.
  EXPECT_EQ(WebRtcOpus_DecodeFec(decoder, noFec, sizeof(noFec), out.data(), out.size(), &type), 0);
  EXPECT_EQ(WebRtcOpus_FecDurationEst(noFec, sizeof(noFec)), 0);
}
