#include "model_types/PingStats.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "core/prime/ToStringHelper.h"
#include "model_types/RecordText.h"

void PingStats::appendRoundTripTimeInMillis(qint16 roundTripTimeInMillis) {
  m_roundTripTimesInMillis.append(roundTripTimeInMillis);
  const qsizetype excess = m_roundTripTimesInMillis.size() - MaxRoundTripTimeCount;
  if (excess > 0)
    m_roundTripTimesInMillis.remove(0, excess);
}

QList<qint16> PingStats::tail(qint64 n) const {
  if (n <= 0)
    return {};
  if (n >= m_roundTripTimesInMillis.size())
    return m_roundTripTimesInMillis;
  return m_roundTripTimesInMillis.mid(m_roundTripTimesInMillis.size() - n);
}

qint16 PingStats::latencyInMillis() const {
  if (m_roundTripTimesInMillis.isEmpty())
    return 0;
  // 64-bit sum: a long list given to the constructor must not wrap. The mean of 16-bit values
  // always fits 16 bits.
  qint64 sum = 0;
  for (qint16 time : m_roundTripTimesInMillis)
    sum += time;
  return static_cast<qint16>(sum / m_roundTripTimesInMillis.size());
}

qint16 PingStats::jitterInMillis() const {
  const qsizetype count = m_roundTripTimesInMillis.size();
  if (count < 2)
    return 0;
  quint64 sum = 0;
  for (qsizetype i = 1; i < count; ++i)
    sum += quint64(std::abs(int(m_roundTripTimesInMillis.at(i)) - int(m_roundTripTimesInMillis.at(i - 1))));
  // Differences reach 65535; a mean above the 16-bit range saturates instead of turning negative,
  // which would score as the best jitter.
  const quint64 mean = sum / quint64(count - 1);
  return static_cast<qint16>(std::min<quint64>(mean, std::numeric_limits<qint16>::max()));
}

QString PingStats::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append("m_roundTripTimesInMillis", m_roundTripTimesInMillis);
  helper.append("jitterInMillis()", jitterInMillis());
  helper.append("pingScore", pingScore().toString());
  return helper.toString();
}
