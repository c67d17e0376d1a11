#pragma once
// Fill limits of a jitter buffer, in 10 ms frames: above the minimum it starts handing out audio,
// at the maximum it is purged.
#include <QString>

class JitterBufferConfig {
 public:
  static constexpr unsigned short kDefaultMinFramesCount = 10;
  static constexpr unsigned short kDefaultMaxFramesCount = 100;

  unsigned short minJitterBufferFramesCount() const { return m_minFramesCount; }
  void setMinJitterBufferFramesCount(unsigned short count) { m_minFramesCount = count; }
  unsigned short maxJitterBufferFramesCount() const { return m_maxFramesCount; }
  void setMaxJitterBufferFramesCount(unsigned short count) { m_maxFramesCount = count; }

  // Two lines with the limits in milliseconds.
  QString toString() const;

  bool operator==(const JitterBufferConfig& other) const = default;

 private:
  unsigned short m_minFramesCount = kDefaultMinFramesCount;
  unsigned short m_maxFramesCount = kDefaultMaxFramesCount;
};
