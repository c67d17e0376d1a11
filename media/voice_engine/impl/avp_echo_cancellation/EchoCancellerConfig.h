#pragma once
// Settings of the library's echo canceller. Extended filter and delay-agnostic mode let it find
// echo paths of any delay the sound devices add by itself, without a delay hint.
namespace avp_echo_cancellation {

struct EchoCancellerConfig {
  enum SuppressionLevel : int { Low = 0, Moderate = 1, High = 2 };

  bool extendedFilter = true;
  bool delayAgnostic = true;
  SuppressionLevel suppressionLevel = Moderate;
  // Reported to the library with every capture frame; 0 is "no hint".
  int streamDelayMs = 0;
};

}  // namespace avp_echo_cancellation
