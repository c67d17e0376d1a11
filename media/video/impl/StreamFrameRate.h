#pragma once
// The stream kit's frame rate: a fraction, or the null rate.
#include <QString>

class QDebug;

namespace video_stream_kit_impl {

class FrameRate {
 public:
  FrameRate() = default;
  // Either part 0 or negative makes both 1.
  FrameRate(int num, int den);

  bool isNull() const { return m_isNull; }
  int num() const { return m_num; }
  int den() const { return m_den; }
  // num / den when both are positive, else 1.
  double toDouble() const;
  int keyFrameDistanceFromSeconds(double seconds) const;
  int keyFrameDistanceFromMilliseconds(double milliseconds) const;
  static FrameRate fromDouble(double fps);

  bool operator==(const FrameRate& other) const = default;
  QString toString() const;

 private:
  bool m_isNull = true;
  int m_num = 0;
  int m_den = 0;
};

QDebug operator<<(QDebug debug, const FrameRate& rate);

}  // namespace video_stream_kit_impl
