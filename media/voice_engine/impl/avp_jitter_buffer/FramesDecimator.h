#pragma once
// The combine step of jitter buffer compression. Dropping the second frame of a pair is all the
// compression does; the kept frame stays as it is.
#include "media/voice_engine/DecodedAudioFrame.h"

namespace avp_jitter_buffer {

class FramesDecimator {
 public:
  void decimateAndCombine(DecodedAudioFrame& kept, const DecodedAudioFrame& dropped) const;
};

}  // namespace avp_jitter_buffer
