#pragma once
// Where an audio output pulls the frames it plays. Both calls come from the platform's audio
// thread while the owner's thread runs, so an implementation must be safe for that.
#include <QByteArray>

class AudioFrameSource {
 public:
  virtual ~AudioFrameSource() = default;

  // Interleaved 16-bit signed PCM in the format the output was opened with; empty when there is none.
  virtual QByteArray nextAudioFrame() = 0;
  // True when nextAudioFrame() would return a frame now.
  virtual bool hasNextAudioFrame() = 0;
};
