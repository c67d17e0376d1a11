/*
 * Wraps the libopus encoder and decoder in small state structs and a C-style interface that
 * reports errors as negative values. Beyond forwarding calls, it tracks discontinuous transmission
 * on both sides and remembers the last decoded length, which sets how much audio is concealed when
 * a packet is missing. Packet inspection (duration, presence of error correction data) reads the
 * bytes without changing the decoder. Sizes are clamped before they reach libopus. Instances come
 * from the create functions, must be released by the matching free functions, and have no locking.
 */
#include "media/voice_engine/impl/avp_audio_coding/codecs/opus/OpusInterface.h"

#include <opus/opus.h>

#include <algorithm>
#include <climits>
#include <new>

struct WebRtcOpusEncInst {
  OpusEncoder* encoder = nullptr;
  size_t channels = 0;
  // Nonzero once a silence packet has been returned; later ones are then suppressed until a larger
  // packet resets it.
  int inDtx = 0;
};

struct WebRtcOpusDecInst {
  OpusDecoder* decoder = nullptr;
  // Samples per channel of the last successful WebRtcOpus_Decode, used as the length of one lost
  // packet.
  int prevDecodedSamples = 0;
  size_t channels = 0;
  int inDtx = 0;
};

namespace {

// Until something is decoded, a lost packet counts as 20 ms, which is 960 samples at 48000 Hz.
constexpr int kDefaultPrevDecodedSamples = 960;
// 48000 / 400 = 120 samples, or 2.5 ms.
constexpr int kConcealmentStepSamples = kWebRtcOpusSamplingRateHz / 400;

// The value is typed opus_int32 because opus_encoder_ctl is variadic and reads exactly that type.
// The result is 0 on success and a negative libopus code on failure.
int16_t encoderControl(WebRtcOpusEncInst* inst, int request, opus_int32 value) {
  if (inst == nullptr) {
    return -1;
  }
  return static_cast<int16_t>(opus_encoder_ctl(inst->encoder, request, value));
}

// Samples per channel that fit both the caller's buffer and the longest Opus packet.
int decodeLimit(const WebRtcOpusDecInst* inst, size_t decodedCapacitySamples) {
  // The capacity counts samples of all channels together: 5760 leaves 5760 for mono but 2880 for
  // stereo. The lower bound of 1 prevents a division by zero.
  const size_t perChannel = decodedCapacitySamples / std::max<size_t>(inst->channels, 1);
  return static_cast<int>(std::min<size_t>(perChannel, kWebRtcOpusMaxDecodeSamplesPerChannel));
}

opus_int32 packetLength(size_t bytes) {
  // Clamping keeps a very large size from turning negative in the 32-bit type.
  return static_cast<opus_int32>(std::min<size_t>(bytes, INT32_MAX));
}

// libopus conceals when given no packet; the result is what it produced, or -1.
int conceal(WebRtcOpusDecInst* inst, int16_t* decoded, int samplesPerChannel) {
  // libopus conceals only whole 2.5 ms steps.
  samplesPerChannel -= samplesPerChannel % kConcealmentStepSamples;
  // Rounding turns 500 into 480, while a request below 120 becomes 0 and is refused here.
  if (samplesPerChannel <= 0) {
    return -1;
  }
  const int result = opus_decode(inst->decoder, nullptr, 0, decoded, samplesPerChannel, 0);
  return result > 0 ? result : -1;
}

// The state kept here also decides the audio type WebRtcOpus_Decode reports when it later gets no
// packet.
void updateDtxState(WebRtcOpusDecInst* inst, size_t encodedBytes, int16_t* audioType) {
  // A packet of 1 or 2 bytes is a header without payload: the sender is in discontinuous transmission.
  if (encodedBytes <= 2) {
    inst->inDtx = 1;
    *audioType = kWebRtcOpusAudioTypeComfortNoise;
  } else {
    inst->inDtx = 0;
    *audioType = kWebRtcOpusAudioTypeSpeech;
  }
}

}  // namespace

// Writes the output pointer only on success, so after -1 the caller's variable is unchanged. The
// caller owns the new instance.
int16_t WebRtcOpus_EncoderCreate(WebRtcOpusEncInst** inst, size_t channels, int32_t application) {
  if (inst == nullptr) {
    return -1;
  }
  int opusApplication = 0;
  switch (application) {
    case 0:
      opusApplication = OPUS_APPLICATION_VOIP;
      break;
    case 1:
      opusApplication = OPUS_APPLICATION_AUDIO;
      break;
    default:
      return -1;
  }
  // The nothrow form turns an allocation failure into -1 instead of an exception.
  auto* state = new (std::nothrow) WebRtcOpusEncInst();
  if (state == nullptr) {
    return -1;
  }
  int error = OPUS_OK;
  state->encoder = opus_encoder_create(kWebRtcOpusSamplingRateHz, static_cast<int>(channels), opusApplication, &error);
  if (error != OPUS_OK || state->encoder == nullptr) {
    if (state->encoder != nullptr) {
      opus_encoder_destroy(state->encoder);
    }
    delete state;
    return -1;
  }
  state->channels = channels;
  state->inDtx = 0;
  *inst = state;
  return 0;
}

int16_t WebRtcOpus_EncoderFree(WebRtcOpusEncInst* inst) {
  if (inst == nullptr) {
    return -1;
  }
  opus_encoder_destroy(inst->encoder);
  delete inst;
  return 0;
}

// Returns the packet size, 0 when there is nothing to send, or -1 on error. The instance must not
// be null.
int WebRtcOpus_Encode(WebRtcOpusEncInst* inst, const int16_t* audioIn, size_t samplesPerChannel,
                      size_t encodedCapacityBytes, uint8_t* encoded) {
  if (samplesPerChannel > static_cast<size_t>(kWebRtcOpusMaxEncodeSamplesPerChannel)) {
    return -1;
  }
  const int result = opus_encode(inst->encoder, audioIn, static_cast<int>(samplesPerChannel), encoded,
                                 packetLength(encodedCapacityBytes));
  if (result <= 0) {
    return -1;
  }
  if (result <= 2) {
    // Only the first silence packet is sent: it tells the decoder that the encoder went quiet.
    if (inst->inDtx) {
      return 0;
    }
    inst->inDtx = 1;
    return result;
  }
  inst->inDtx = 0;
  return result;
}

int16_t WebRtcOpus_Set10msFrame(WebRtcOpusEncInst* inst) {
  return encoderControl(inst, OPUS_SET_EXPERT_FRAME_DURATION_REQUEST, OPUS_FRAMESIZE_10_MS);
}

int16_t WebRtcOpus_Set20msFrame(WebRtcOpusEncInst* inst) {
  return encoderControl(inst, OPUS_SET_EXPERT_FRAME_DURATION_REQUEST, OPUS_FRAMESIZE_20_MS);
}

int16_t WebRtcOpus_SetBitRate(WebRtcOpusEncInst* inst, int32_t rate) {
  return encoderControl(inst, OPUS_SET_BITRATE_REQUEST, rate);
}

int16_t WebRtcOpus_SetPacketLossRate(WebRtcOpusEncInst* inst, int32_t lossRate) {
  return encoderControl(inst, OPUS_SET_PACKET_LOSS_PERC_REQUEST, lossRate);
}

// Picks the narrowest bandwidth whose sampling rate covers the playback rate. The bounds are
// inclusive: 16000 gives wideband, 16001 superwideband, and anything above 24000 fullband.
int16_t WebRtcOpus_SetMaxPlaybackRate(WebRtcOpusEncInst* inst, int32_t frequencyHz) {
  opus_int32 bandwidth = OPUS_BANDWIDTH_FULLBAND;
  if (frequencyHz <= 8000) {
    bandwidth = OPUS_BANDWIDTH_NARROWBAND;
  } else if (frequencyHz <= 12000) {
    bandwidth = OPUS_BANDWIDTH_MEDIUMBAND;
  } else if (frequencyHz <= 16000) {
    bandwidth = OPUS_BANDWIDTH_WIDEBAND;
  } else if (frequencyHz <= 24000) {
    bandwidth = OPUS_BANDWIDTH_SUPERWIDEBAND;
  }
  return encoderControl(inst, OPUS_SET_MAX_BANDWIDTH_REQUEST, bandwidth);
}

int16_t WebRtcOpus_EnableFec(WebRtcOpusEncInst* inst) {
  return encoderControl(inst, OPUS_SET_INBAND_FEC_REQUEST, 1);
}

int16_t WebRtcOpus_DisableFec(WebRtcOpusEncInst* inst) {
  return encoderControl(inst, OPUS_SET_INBAND_FEC_REQUEST, 0);
}

int16_t WebRtcOpus_EnableDtx(WebRtcOpusEncInst* inst) {
  // The voice hint steers libopus towards its speech coding mode, which discontinuous transmission
  // relies on. If it is refused, the DTX setting is left untouched.
  const int16_t result = encoderControl(inst, OPUS_SET_SIGNAL_REQUEST, OPUS_SIGNAL_VOICE);
  if (result != 0) {
    return result;
  }
  return encoderControl(inst, OPUS_SET_DTX_REQUEST, 1);
}

int16_t WebRtcOpus_DisableDtx(WebRtcOpusEncInst* inst) {
  // Undoes the voice hint from WebRtcOpus_EnableDtx, so the encoder judges the signal type itself
  // again.
  const int16_t result = encoderControl(inst, OPUS_SET_SIGNAL_REQUEST, OPUS_AUTO);
  if (result != 0) {
    return result;
  }
  return encoderControl(inst, OPUS_SET_DTX_REQUEST, 0);
}

int16_t WebRtcOpus_EnableCbr(WebRtcOpusEncInst* inst) {
  // libopus has a single switch for variable bitrate, so constant bitrate means turning that off.
  return encoderControl(inst, OPUS_SET_VBR_REQUEST, 0);
}

int16_t WebRtcOpus_DisableCbr(WebRtcOpusEncInst* inst) {
  return encoderControl(inst, OPUS_SET_VBR_REQUEST, 1);
}

int16_t WebRtcOpus_SetComplexity(WebRtcOpusEncInst* inst, int32_t complexity) {
  return encoderControl(inst, OPUS_SET_COMPLEXITY_REQUEST, complexity);
}

// The result is one of the OPUS_BANDWIDTH constants, not a frequency in Hz.
int32_t WebRtcOpus_GetBandwidth(WebRtcOpusEncInst* inst) {
  if (inst == nullptr) {
    return -1;
  }
  opus_int32 bandwidth = 0;
  if (opus_encoder_ctl(inst->encoder, OPUS_GET_BANDWIDTH(&bandwidth)) != OPUS_OK) {
    return -1;
  }
  return bandwidth;
}

int16_t WebRtcOpus_SetBandwidth(WebRtcOpusEncInst* inst, int32_t bandwidth) {
  return encoderControl(inst, OPUS_SET_BANDWIDTH_REQUEST, bandwidth);
}

// 0 returns the choice to libopus, 1 and 2 force mono or stereo, and other counts are refused
// before the narrowing cast.
int16_t WebRtcOpus_SetForceChannels(WebRtcOpusEncInst* inst, size_t numChannels) {
  if (inst == nullptr) {
    return -1;
  }
  switch (numChannels) {
    case 0:
      return encoderControl(inst, OPUS_SET_FORCE_CHANNELS_REQUEST, OPUS_AUTO);
    case 1:
    case 2:
      return encoderControl(inst, OPUS_SET_FORCE_CHANNELS_REQUEST, static_cast<opus_int32>(numChannels));
    default:
      return -1;
  }
}

int16_t WebRtcOpus_DecoderCreate(WebRtcOpusDecInst** inst, size_t channels) {
  if (inst == nullptr) {
    return -1;
  }
  auto* state = new (std::nothrow) WebRtcOpusDecInst();
  if (state == nullptr) {
    return -1;
  }
  int error = OPUS_OK;
  state->decoder = opus_decoder_create(kWebRtcOpusSamplingRateHz, static_cast<int>(channels), &error);
  if (error != OPUS_OK || state->decoder == nullptr) {
    if (state->decoder != nullptr) {
      opus_decoder_destroy(state->decoder);
    }
    delete state;
    return -1;
  }
  state->channels = channels;
  // Gives concealment and duration estimates a usable length before the first packet arrives.
  state->prevDecodedSamples = kDefaultPrevDecodedSamples;
  state->inDtx = 0;
  *inst = state;
  return 0;
}

int16_t WebRtcOpus_DecoderFree(WebRtcOpusDecInst* inst) {
  if (inst == nullptr) {
    return -1;
  }
  opus_decoder_destroy(inst->decoder);
  delete inst;
  return 0;
}

size_t WebRtcOpus_DecoderChannels(const WebRtcOpusDecInst* inst) {
  return inst->channels;
}

// Clears the signal history and the DTX flag but keeps the remembered packet length. The result is
// 0 on success.
int WebRtcOpus_DecoderInit(WebRtcOpusDecInst* inst) {
  const int error = opus_decoder_ctl(inst->decoder, OPUS_RESET_STATE);
  inst->inDtx = 0;
  return error;
}

int WebRtcOpus_Decode(WebRtcOpusDecInst* inst, const uint8_t* encoded, size_t encodedBytes, int16_t* decoded,
                      size_t decodedCapacitySamples, int16_t* audioType) {
  int result = -1;
  // No packet means a loss: the last known audio type is reported and one packet's worth of sound
  // is concealed, limited by the buffer.
  if (encodedBytes == 0 || encoded == nullptr) {
    *audioType = inst->inDtx ? kWebRtcOpusAudioTypeComfortNoise : kWebRtcOpusAudioTypeSpeech;
    result = conceal(inst, decoded, std::min(inst->prevDecodedSamples, decodeLimit(inst, decodedCapacitySamples)));
  } else {
    const int decodedSamples = opus_decode(inst->decoder, encoded, packetLength(encodedBytes), decoded,
                                           decodeLimit(inst, decodedCapacitySamples), 0);
    // Returning here leaves the remembered length, the DTX flag and the audio type as they were.
    if (decodedSamples <= 0) {
      return -1;
    }
    updateDtxState(inst, encodedBytes, audioType);
    result = decodedSamples;
  }
  if (result > 0) {
    // After a 40 ms packet this holds 1920, so a following call without a packet conceals 1920
    // samples.
    inst->prevDecodedSamples = result;
  }
  return result;
}

int WebRtcOpus_DecodePlc(WebRtcOpusDecInst* inst, int16_t* decoded, size_t decodedCapacitySamples,
                         int numberOfLostFrames) {
  if (numberOfLostFrames <= 0) {
    return -1;
  }
  // The 64-bit product cannot overflow before it is capped. The remembered length is not updated
  // here, so three concealed packets are not later taken for one long packet.
  const int64_t wanted = static_cast<int64_t>(numberOfLostFrames) * inst->prevDecodedSamples;
  const int samples = static_cast<int>(std::min<int64_t>(wanted, decodeLimit(inst, decodedCapacitySamples)));
  return conceal(inst, decoded, samples);
}

int WebRtcOpus_DecodeFec(WebRtcOpusDecInst* inst, const uint8_t* encoded, size_t encodedBytes, int16_t* decoded,
                         size_t decodedCapacitySamples, int16_t* audioType) {
  // 0 means the packet has no redundancy, which callers can tell apart from the -1 of a real
  // failure.
  if (WebRtcOpus_PacketHasFec(encoded, encodedBytes) != 1) {
    return 0;
  }
  // Covers one Opus frame, not the whole packet: a packet of two 20 ms frames gives 960. With the
  // error correction flag, libopus expects the length of the missing audio here.
  const int frameSize = opus_packet_get_samples_per_frame(encoded, kWebRtcOpusSamplingRateHz);
  if (frameSize <= 0 || frameSize > decodeLimit(inst, decodedCapacitySamples)) {
    return -1;
  }
  const int result = opus_decode(inst->decoder, encoded, packetLength(encodedBytes), decoded, frameSize, 1);
  if (result <= 0) {
    return -1;
  }
  updateDtxState(inst, encodedBytes, audioType);
  return result;
}

int WebRtcOpus_PacketHasFec(const uint8_t* payload, size_t payloadLengthBytes) {
  // CELT-only packets carry no redundancy.
  if (payload == nullptr || payloadLengthBytes == 0 || (payload[0] & 0x80) != 0) {
    return 0;
  }
  // At 48 samples per millisecond, 960 samples become 20.
  int frameDurationMs = opus_packet_get_samples_per_frame(payload, kWebRtcOpusSamplingRateHz) / 48;
  if (frameDurationMs < 10) {
    frameDurationMs = 10;
  }
  // Counts the 20 ms speech frames inside one Opus frame, with 10 ms also counting as one. Each
  // has a voice activity bit ahead of the redundancy flag, so this number locates the flag.
  int redundancyFrames = 0;
  switch (frameDurationMs) {
    case 10:
    case 20:
      redundancyFrames = 1;
      break;
    case 40:
      redundancyFrames = 2;
      break;
    case 60:
      redundancyFrames = 3;
      break;
    default:
      return 0;
  }
  // A packet lasts at most 120 ms and a frame at least 2.5 ms, so 48 entries are enough.
  const unsigned char* frameData[48] = {};
  opus_int16 frameSizes[48] = {};
  const int framesCount = opus_packet_parse(payload, packetLength(payloadLengthBytes), nullptr, frameData,
                                            frameSizes, nullptr);
  // Rejects malformed packets and a first frame of at most one byte, which is too short to carry
  // redundancy. It also makes the byte read below valid.
  if (framesCount <= 0 || frameSizes[0] <= 1 || frameData[0] == nullptr) {
    return 0;
  }
  const int channels = opus_packet_get_nb_channels(payload);
  for (int n = 0; n < channels; ++n) {
    // Each channel has its activity bits followed by one redundancy flag, from the top bit down.
    // For mono at 20 ms the shift is 1 * 2 - 1 = 1, mask 0x40; at 60 ms it is 3, mask 0x10. The
    // second channel at 20 ms uses shift 3.
    if (frameData[0][0] & (0x80 >> ((n + 1) * (redundancyFrames + 1) - 1))) {
      return 1;
    }
  }
  return 0;
}

int WebRtcOpus_DurationEst(const WebRtcOpusDecInst* inst, const uint8_t* payload, size_t payloadLengthBytes) {
  // An absent packet is estimated at the length WebRtcOpus_Decode would try to conceal for it.
  if (payloadLengthBytes == 0 || payload == nullptr) {
    return WebRtcOpus_PlcDuration(inst);
  }
  // Frames × samples per frame, with libopus's own check of the packet's frame count.
  const int samples = opus_packet_get_nb_samples(payload, packetLength(payloadLengthBytes), kWebRtcOpusSamplingRateHz);
  // 120 samples are 2.5 ms, the shortest Opus frame. Negative libopus error codes also fall below
  // it and become 0.
  if (samples < 120 || samples > kWebRtcOpusMaxDecodeSamplesPerChannel) {
    return 0;
  }
  return samples;
}

int WebRtcOpus_PlcDuration(const WebRtcOpusDecInst* inst) {
  return std::min(inst->prevDecodedSamples, kWebRtcOpusMaxDecodeSamplesPerChannel);
}

// Estimates the audio recoverable from the redundancy, which spans one Opus frame, whereas
// WebRtcOpus_DurationEst counts every frame in the packet.
int WebRtcOpus_FecDurationEst(const uint8_t* payload, size_t payloadLengthBytes) {
  if (WebRtcOpus_PacketHasFec(payload, payloadLengthBytes) != 1) {
    return 0;
  }
  const int samples = opus_packet_get_samples_per_frame(payload, kWebRtcOpusSamplingRateHz);
  // 480 samples are 10 ms, the shortest frame of the speech modes that can carry redundancy.
  if (samples < 480 || samples > kWebRtcOpusMaxDecodeSamplesPerChannel) {
    return 0;
  }
  return samples;
}
