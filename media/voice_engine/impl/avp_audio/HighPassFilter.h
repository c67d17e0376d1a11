#pragma once
// Second-order Butterworth high-pass filter (a biquad from the bilinear transform) that takes
// rumble and DC off the full-band microphone signal before the rest of the chain sees it.
namespace avp_audio {

class HighPassFilter {
 public:
  HighPassFilter(int sampleRateHz, float cutoffHz);

  // Filters in place; the filter's memory carries over from one call to the next.
  void process(float* samples, int count);
  void reset();

 private:
  double m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
  // Transposed direct form II in double precision: at a cut-off of 1/480 of the rate the poles
  // sit close to the unit circle.
  double m_s1 = 0, m_s2 = 0;
};

}  // namespace avp_audio
