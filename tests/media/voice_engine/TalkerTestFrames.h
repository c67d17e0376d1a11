#pragma once
// A remote talker for the receive-side tests: a tone encoded by the engine's own Opus encoder
// into 10 ms frames, stamped with running sequence numbers and the current (test) clock.
#include <cmath>
#include <numbers>

#include "core/time/UtcClock.h"
#include "media/voice_engine/AudioEncoderConfig.h"
#include "media/voice_engine/AudioFrame.h"
#include "media/voice_engine/DecodedAudioFrame.h"
#include "media/voice_engine/impl/avp_audio_coding/AudioEncoder.h"

class TestTalker {
 public:
  explicit TestTalker(double frequencyHz = 440.0, double amplitude = 8000.0)
      : m_frequencyHz(frequencyHz), m_amplitude(amplitude) {
    m_encoder.initialize(AudioEncoderConfig());
  }

  DecodedAudioFrame nextPcm() {
    QList<qint16> samples(480);
    for (int i = 0; i < 480; ++i, ++m_sample) {
      samples[i] = qint16(std::lround(m_amplitude * std::sin(2 * std::numbers::pi * m_frequencyHz * m_sample / 48000)));
    }
    return DecodedAudioFrame(samples, kSamplingRate48000, kMono, kFrameLength10ms);
  }

  AudioFrame nextFrame() {
    AudioFrame frame = m_encoder.encode(nextPcm());
    frame.setSeqNumber(++m_seqNumber);
    frame.setTimeStamp(UtcClock::nowMillis());
    return frame;
  }

  qint64 seqNumber() const { return m_seqNumber; }

 private:
  avp_audio_coding::AudioEncoder m_encoder;
  double m_frequencyHz;
  double m_amplitude;
  qint64 m_sample = 0;
  qint64 m_seqNumber = 0;
};
