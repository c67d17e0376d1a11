/*
 * Prints and compares round-trip times kept per user id.
 */
#include "model_types/PingTimes.h"

#include "core/prime/ToStringHelper.h"
#include "model_types/RecordText.h"

QString PingTimes::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  for (auto it = m_roundTripTimesByUserId.cbegin(); it != m_roundTripTimesByUserId.cend(); ++it)
    helper.append(QString::number(it.key()), it.value());
  return helper.toString();
}

// The size check comes first because the loop tests only one iterator for its end; with fewer
// entries in other, the second iterator would run past its own.
bool PingTimes::operator==(const PingTimes& other) const {
  if (m_roundTripTimesByUserId.size() != other.m_roundTripTimesByUserId.size())
    return false;
  auto a = m_roundTripTimesByUserId.cbegin();
  auto b = other.m_roundTripTimesByUserId.cbegin();
  for (; a != m_roundTripTimesByUserId.cend(); ++a, ++b) {
    if (a.key() != b.key() || a.value() != b.value())
      return false;
  }
  return true;
}
