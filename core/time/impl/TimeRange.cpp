/*
 * Holds a pair of UTC millisecond bounds and renders them as "from - to" text through TimeUtil's
 * English date format.
 */
#include "core/time/TimeRange.h"

#include "core/time/TimeUtil.h"

TimeRange::TimeRange(qint64 fromUtcInMillis, qint64 toUtcInMillis)
    : m_isNull(false), m_from(fromUtcInMillis), m_to(toUtcInMillis) {}

QString TimeRange::toString() const {
  static const QString kPattern = QStringLiteral("MMM d, yyyy HH:mm:ss");
  return TimeUtil::formatDateTime(m_from, kPattern) + QStringLiteral(" - ") + TimeUtil::formatDateTime(m_to, kPattern);
}
