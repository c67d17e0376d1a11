/*
 * Computes the biquad coefficients once from rate and cut-off, then filters sample by sample with
 * two state values kept between calls.
 */
#include "media/voice_engine/impl/avp_audio/HighPassFilter.h"

#include <cmath>
#include <numbers>

namespace avp_audio {

HighPassFilter::HighPassFilter(int sampleRateHz, float cutoffHz) {
  const double k = std::tan(std::numbers::pi * cutoffHz / sampleRateHz);
  const double q = 1.0 / std::numbers::sqrt2;
  const double norm = 1.0 / (1.0 + k / q + k * k);
  m_b0 = norm;
  // The b coefficients sum to zero, so a constant input decays to nothing.
  m_b1 = -2.0 * norm;
  m_b2 = norm;
  m_a1 = 2.0 * (k * k - 1.0) * norm;
  m_a2 = (1.0 - k / q + k * k) * norm;
}

void HighPassFilter::process(float* samples, int count) {
  for (int i = 0; i < count; ++i) {
    const double x = samples[i];
    const double y = m_b0 * x + m_s1;
    // Needs the old m_s2, so it must run before the next line.
    m_s1 = m_b1 * x - m_a1 * y + m_s2;
    m_s2 = m_b2 * x - m_a2 * y;
    samples[i] = float(y);
  }
}

void HighPassFilter::reset() {
  m_s1 = 0;
  m_s2 = 0;
}

}  // namespace avp_audio
