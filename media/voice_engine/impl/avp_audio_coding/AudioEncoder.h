#pragma once
// Turns one processed 10 ms mono capture frame into one Opus packet. Used by one thread only.
#include <QByteArray>
#include <QObject>

#include "media/voice_engine/AudioEncoderConfig.h"
#include "media/voice_engine/AudioFrame.h"
#include "media/voice_engine/DecodedAudioFrame.h"
#include "media/voice_engine/impl/avp_audio_coding/AudioEncoderDiagnosticsInfo.h"

struct WebRtcOpusEncInst;

namespace avp_audio_coding {

class AudioEncoder : public QObject {
  Q_OBJECT

 public:
  AudioEncoder();
  ~AudioEncoder() override;

  // Creates and sets up the Opus encoder; on failure logs the step and holds no encoder.
  bool initialize(const AudioEncoderConfig& config);
  // An empty frame of the type's defaults when encoding fails.
  AudioFrame encode(const DecodedAudioFrame& frame) const;
  void freeAllResources();

  bool isInitialized() const { return m_encoder != nullptr; }

 signals:
  void diagnosticsInfo(const avp_audio_coding::AudioEncoderDiagnosticsInfo& info);
  void error(const QString& message);

 private:
  bool configure(const OpusEncoderConfig& config);

  WebRtcOpusEncInst* m_encoder = nullptr;
  mutable QByteArray m_outputBuffer;
  ChanelsCount m_channelsCount = kMono;
  FrameLength m_frameLength = kFrameLength10ms;
};

}  // namespace avp_audio_coding
