#pragma once
// The round-trip times of a connection's pings, oldest first, and what they tell of its quality.
// Owned by one connection and used on its thread only.
#include <QList>
#include <QString>
#include <QtGlobal>

#include "model_types/PingScore.h"

class PingStats {
 public:
  // How many times appending keeps.
  static constexpr qsizetype MaxRoundTripTimeCount = 64;

  PingStats() = default;
  // Keeps the list whole, however long; the next append trims it.
  explicit PingStats(const QList<qint16>& roundTripTimesInMillis)
      : m_roundTripTimesInMillis(roundTripTimesInMillis) {}

  const QList<qint16>& roundTripTimesInMillis() const { return m_roundTripTimesInMillis; }

  // Appends the newest time and drops the oldest ones beyond MaxRoundTripTimeCount.
  void appendRoundTripTimeInMillis(qint16 roundTripTimeInMillis);
  // The newest n times, oldest first; none for n <= 0.
  QList<qint16> tail(qint64 n) const;
  void clear() { m_roundTripTimesInMillis.clear(); }

  // The mean time, truncated toward zero; 0 without times.
  qint16 latencyInMillis() const;
  // The mean absolute change between consecutive times, truncated; 0 for fewer than two times.
  qint16 jitterInMillis() const;
  PingScore pingScore() const { return PingScore(latencyInMillis(), jitterInMillis()); }

  QString toString() const;

 private:
  QList<qint16> m_roundTripTimesInMillis;
};
