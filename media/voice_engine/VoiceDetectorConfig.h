#pragma once
// How readily the capture side's voice detector calls a frame speech.
#include <QString>

class VoiceDetectorConfig {
 public:
  enum Likelihood : int {
    VeryLow = 0,
    Low = 1,
    Moderate = 2,
    High = 3,
  };

  Likelihood likelihood() const { return m_likelihood; }
  void setLikelihood(Likelihood likelihood) { m_likelihood = likelihood; }

  bool operator==(const VoiceDetectorConfig& other) const { return m_likelihood == other.m_likelihood; }
  bool operator!=(const VoiceDetectorConfig& other) const { return !(*this == other); }

  // "Voice Activity Detector Likelihood: " and the likelihood's name ("Undefined" for other values), then "\n".
  QString toString() const;

 private:
  Likelihood m_likelihood = VeryLow;
};
