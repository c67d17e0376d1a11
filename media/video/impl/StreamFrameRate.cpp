/*
 * Converts between fractions, decimal rates and key frame distances in frames. A rate without two
 * positive parts counts as 1 fps in these sums.
 */
#include "media/video/impl/StreamFrameRate.h"

#include <QDebug>

#include <cmath>

namespace video_stream_kit_impl {

FrameRate::FrameRate(int num, int den) : m_isNull(false), m_num(num), m_den(den) {
  if (num <= 0 || den <= 0) {
    m_num = 1;
    m_den = 1;
  }
}

double FrameRate::toDouble() const { return m_num > 0 && m_den > 0 ? double(m_num) / double(m_den) : 1.0; }

// The fraction of a frame is cut off: 2.5 s at 15 fps is 37.5, so 37. Short times can give 0.
int FrameRate::keyFrameDistanceFromSeconds(double seconds) const { return int(seconds * toDouble()); }

int FrameRate::keyFrameDistanceFromMilliseconds(double milliseconds) const {
  return int(milliseconds * toDouble() / 1000.0);
}

// Keeps three decimals: 12.5 becomes 12500/1000. Rates below 0.001 fall back to 1/1.
FrameRate FrameRate::fromDouble(double fps) {
  const int n = int(std::floor(fps * 1000.0));
  if (n >= 2) return FrameRate(n, 1000);
  if (n == 1) return FrameRate(1, 1000);
  return FrameRate(1, 1);
}

QString FrameRate::toString() const {
  if (m_isNull) return QStringLiteral("FrameRate[Null]");
  return QStringLiteral("FrameRate[m_num=%1, m_den=%2]").arg(m_num).arg(m_den);
}

QDebug operator<<(QDebug debug, const FrameRate& rate) {
  QDebugStateSaver saver(debug);
  debug.noquote().nospace() << rate.toString();
  return debug;
}

}  // namespace video_stream_kit_impl
