#pragma once
// Turns received Opus packets into 10 ms frames of 48000 Hz mono 16-bit PCM, restores a lost frame
// from the next packet's forward error correction data, and generates loss concealment.
#include <QVector>

#include <vector>

#include "media/voice_engine/AudioFrame.h"
#include "media/voice_engine/DecodedAudioFrame.h"

struct WebRtcOpusDecInst;

namespace avp_audio_coding {

class AudioDecoder {
 public:
  // The largest amount one Opus call can produce: 120 ms of one channel at 48000 Hz. Every output
  // buffer has this capacity, whatever a packet claims about itself.
  static constexpr int kMaxDecodedSamplesCount = 5760;
  // Concealment is never asked for more lost packets than this.
  static constexpr int kMaxConcealedFramesCount = 5;

  AudioDecoder();
  ~AudioDecoder();
  AudioDecoder(const AudioDecoder&) = delete;
  AudioDecoder& operator=(const AudioDecoder&) = delete;

  bool initialize();
  void freeAllResources();
  bool isInitialized() const { return m_decoder != nullptr; }

  // The header must say Opus, 48000 Hz, mono and 10, 20, 40 or 60 ms, and the packet must hold
  // exactly that much audio.
  QVector<DecodedAudioFrame> decode(const AudioFrame* frame) const;
  QVector<DecodedAudioFrame> decodeFec(const AudioFrame* frame) const;
  QVector<DecodedAudioFrame> decodePacketLossConcealment(int lostFramesCount) const;
  bool hasFrameForwardErrorCorrectionData(const AudioFrame* frame) const;

  // Whether a received frame's header describes a packet this decoder can take.
  static bool isSupportedFormat(const AudioFrame& frame);

 private:
  static QVector<DecodedAudioFrame> cutIntoFrames(const qint16* samples, int samplesCount);

  WebRtcOpusDecInst* m_decoder = nullptr;
  // Per decoder rather than per process, so decoders on different threads never share them.
  mutable std::vector<qint16> m_decodedBuffer;
  mutable std::vector<qint16> m_correctedDataBuffer;
  mutable std::vector<qint16> m_generatedDataBuffer;
};

}  // namespace avp_audio_coding
