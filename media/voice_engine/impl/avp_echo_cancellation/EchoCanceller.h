#pragma once
// The echo canceller of the capture chain, with its on/off switch. It learns each played 10 ms
// frame (render side) and removes its echo from the microphone signal (capture side).
#include <QObject>

#include "media/voice_engine/impl/avp_echo_cancellation/EchoCancellerConfig.h"

namespace webrtc {
class AudioProcessing;
}

namespace avp_echo_cancellation {

class EchoCanceller : public QObject {
  Q_OBJECT
 public:
  // The front end works at one rate and channel layout for capture and render; a request for
  // any other is logged and served at the front end's.
  EchoCanceller(webrtc::AudioProcessing* processing, const EchoCancellerConfig& config, int samplingRateHz,
                int renderChannels, int captureChannels);

  // While on: hands one played 10 ms mono frame (480 values on the -1..1 scale) to the canceller.
  void analyzeRender(const float* samples);
  // While on: readies the canceller for the next capture frame. Without a delay report per
  // frame the library skips the whole capture chain.
  void analyzeCapture();

  void enable();
  void disable();
  bool isEnabled() const { return m_enabled; }

  void setAudioBufferDelay(int delayMs);
  // The library keeps adapting while the output is unused only if told so.
  void setCaptureOutputUsage(bool used);
  bool activeProcessing() const { return true; }

 private:
  webrtc::AudioProcessing* m_processing;
  EchoCancellerConfig m_config;
  bool m_enabled = false;
  float m_renderOutput[480] = {};
};

}  // namespace avp_echo_cancellation
