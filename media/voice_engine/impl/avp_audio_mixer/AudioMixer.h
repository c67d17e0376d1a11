#pragma once
// Sums the current 10 ms frame of every remote channel into the one frame the speakers play:
// a plain sample-wise sum, rounded and saturated to 16 bits, without scaling. Each stored frame
// takes part in exactly one mix, so a source that stops sending falls silent instead of
// repeating its last frame.
#include <QHash>
#include <QObject>

#include <utility>

#include "media/voice_engine/DecodedAudioFrame.h"

namespace avp_audio_mixer {

class AudioMixer : public QObject {
  Q_OBJECT
 public:
  // (user id, channel id)
  using Source = std::pair<long long, int>;

  AudioMixer() = default;

  // The source's contribution to the next mix, replacing any earlier one.
  void addAudioFrame(Source source, const DecodedAudioFrame& frame);
  void removeAudioFramesSource(Source source);
  int sourcesCount() const { return int(m_sources.size()); }

  // One 48000 Hz 10 ms frame; silence marked empty when there are no sources.
  DecodedAudioFrame mix(bool stereo);

  // Rounding half away from zero, saturated to -32768..32767.
  static short FloatS16ToS16(float value);
  static void monoToStereo(DecodedAudioFrame* frame);

 private:
  QHash<Source, DecodedAudioFrame> m_sources;
};

}  // namespace avp_audio_mixer
