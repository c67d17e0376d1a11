#pragma once
// The one webrtc-audio-processing front end that the capture chain's modules share.
//
// The library on this platform only offers the all-in-one webrtc::AudioProcessing: its echo
// canceller, noise suppressor, voice detector and gain controller cannot be run one by one on a
// buffer. Each module therefore switches and configures its component of one shared front end,
// and the audio processor runs the whole chain with one ProcessStream call per 10 ms frame.
#include <memory>

namespace webrtc {
class AudioProcessing;
}

namespace avp_audio {

struct AudioProcessingDeleter {
  void operator()(webrtc::AudioProcessing* processing) const;
};
using AudioProcessingPtr = std::unique_ptr<webrtc::AudioProcessing, AudioProcessingDeleter>;

// A front end for 48000 Hz mono capture and 48000 Hz mono render, every component off, the
// library's own high-pass filter unused and its experimental analog gain control disabled (it
// would otherwise take over the digital gain stage). Null, after a critical log line, when the
// library refuses the stream format.
AudioProcessingPtr createAudioProcessing();

// Samples per 10 ms channel at the processing rate.
constexpr int kProcessingSampleRateHz = 48000;
constexpr int kProcessingFrameSamples = 480;

}  // namespace avp_audio
