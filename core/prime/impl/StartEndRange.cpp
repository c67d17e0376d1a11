/*
 * Computes the overlap of two ranges and the debug text.
 */
#include "core/prime/StartEndRange.h"

#include <algorithm>

StartEndRange StartEndRange::intersected(const StartEndRange& other) const {
  const int start = std::max(m_startIndex, other.m_startIndex);
  const int end = std::min(m_endIndex, other.m_endIndex);
  // 2..6 and 4..9 give 4..6; 2..4 and 4..9 only touch and give null.
  if (start < end)
    return StartEndRange(start, end);
  return StartEndRange();
}

QString StartEndRange::toString() const {
  return QStringLiteral("StartEndRange[m_startIndex=%1, m_endIndex=%2]").arg(m_startIndex).arg(m_endIndex);
}
