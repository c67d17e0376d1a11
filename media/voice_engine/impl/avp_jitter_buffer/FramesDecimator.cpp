#include "media/voice_engine/impl/avp_jitter_buffer/FramesDecimator.h"

namespace avp_jitter_buffer {

void FramesDecimator::decimateAndCombine(DecodedAudioFrame& kept, const DecodedAudioFrame& dropped) const {
  Q_UNUSED(kept);
  Q_UNUSED(dropped);
}

}  // namespace avp_jitter_buffer
