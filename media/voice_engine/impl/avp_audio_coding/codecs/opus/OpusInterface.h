#pragma once
// A thin layer over libopus at a fixed 48000 Hz: the encoder settings as libopus requests, the
// discontinuous-transmission rule for encoded packets, and decoding with loss concealment and
// in-band forward error correction. Everything codec-specific in the voice engine goes through it.
//
// Every decoding call takes the capacity of its output buffer in samples (all channels together),
// and libopus is never allowed to write more, whatever the packet claims.
#include <cstddef>
#include <cstdint>

struct WebRtcOpusEncInst;
struct WebRtcOpusDecInst;

constexpr int kWebRtcOpusSamplingRateHz = 48000;
// 60 ms per channel.
constexpr int kWebRtcOpusMaxEncodeSamplesPerChannel = 2880;
// 120 ms per channel: the longest packet Opus has.
constexpr int kWebRtcOpusMaxDecodeSamplesPerChannel = 5760;
constexpr int16_t kWebRtcOpusAudioTypeSpeech = 0;
constexpr int16_t kWebRtcOpusAudioTypeComfortNoise = 2;

// application: 0 VoIP, 1 audio.
int16_t WebRtcOpus_EncoderCreate(WebRtcOpusEncInst** inst, size_t channels, int32_t application);
int16_t WebRtcOpus_EncoderFree(WebRtcOpusEncInst* inst);
// Bytes written; 0 for a silence packet that need not be sent; -1 on failure.
int WebRtcOpus_Encode(WebRtcOpusEncInst* inst, const int16_t* audioIn, size_t samplesPerChannel,
                      size_t encodedCapacityBytes, uint8_t* encoded);
int16_t WebRtcOpus_Set10msFrame(WebRtcOpusEncInst* inst);
int16_t WebRtcOpus_Set20msFrame(WebRtcOpusEncInst* inst);
int16_t WebRtcOpus_SetBitRate(WebRtcOpusEncInst* inst, int32_t rate);
int16_t WebRtcOpus_SetPacketLossRate(WebRtcOpusEncInst* inst, int32_t lossRate);
int16_t WebRtcOpus_SetMaxPlaybackRate(WebRtcOpusEncInst* inst, int32_t frequencyHz);
int16_t WebRtcOpus_EnableFec(WebRtcOpusEncInst* inst);
int16_t WebRtcOpus_DisableFec(WebRtcOpusEncInst* inst);
int16_t WebRtcOpus_EnableDtx(WebRtcOpusEncInst* inst);
int16_t WebRtcOpus_DisableDtx(WebRtcOpusEncInst* inst);
int16_t WebRtcOpus_EnableCbr(WebRtcOpusEncInst* inst);
int16_t WebRtcOpus_DisableCbr(WebRtcOpusEncInst* inst);
int16_t WebRtcOpus_SetComplexity(WebRtcOpusEncInst* inst, int32_t complexity);
int32_t WebRtcOpus_GetBandwidth(WebRtcOpusEncInst* inst);
int16_t WebRtcOpus_SetBandwidth(WebRtcOpusEncInst* inst, int32_t bandwidth);
// 0 lets the encoder choose; 1 or 2 forces that many coded channels.
int16_t WebRtcOpus_SetForceChannels(WebRtcOpusEncInst* inst, size_t numChannels);

int16_t WebRtcOpus_DecoderCreate(WebRtcOpusDecInst** inst, size_t channels);
int16_t WebRtcOpus_DecoderFree(WebRtcOpusDecInst* inst);
size_t WebRtcOpus_DecoderChannels(const WebRtcOpusDecInst* inst);
int WebRtcOpus_DecoderInit(WebRtcOpusDecInst* inst);
// Samples per channel, or -1. A 0-length packet conceals one lost packet.
int WebRtcOpus_Decode(WebRtcOpusDecInst* inst, const uint8_t* encoded, size_t encodedBytes, int16_t* decoded,
                      size_t decodedCapacitySamples, int16_t* audioType);
int WebRtcOpus_DecodePlc(WebRtcOpusDecInst* inst, int16_t* decoded, size_t decodedCapacitySamples,
                         int numberOfLostFrames);
// Samples per channel of the packet lost before this one, 0 when the packet carries no such data, or -1.
int WebRtcOpus_DecodeFec(WebRtcOpusDecInst* inst, const uint8_t* encoded, size_t encodedBytes, int16_t* decoded,
                         size_t decodedCapacitySamples, int16_t* audioType);
int WebRtcOpus_PacketHasFec(const uint8_t* payload, size_t payloadLengthBytes);
int WebRtcOpus_DurationEst(const WebRtcOpusDecInst* inst, const uint8_t* payload, size_t payloadLengthBytes);
int WebRtcOpus_PlcDuration(const WebRtcOpusDecInst* inst);
int WebRtcOpus_FecDurationEst(const uint8_t* payload, size_t payloadLengthBytes);
