#pragma once
// The quality of one connection: its mean latency and jitter, and a score from 1 (bad) to 5 (good).
#include <QString>
#include <QtGlobal>

class PingScore {
 public:
  PingScore() = default;
  PingScore(qint16 latencyInMillis, qint16 jitterInMillis)
      : m_latencyInMillis(latencyInMillis), m_jitterInMillis(jitterInMillis) {}

  qint16 latencyInMillis() const { return m_latencyInMillis; }
  qint16 jitterInMillis() const { return m_jitterInMillis; }

  // The mean of the latency score (steps of 100 ms) and the jitter score (steps of 10 ms),
  // rounded down.
  int connectionQualityScore() const;
  // 5 below one step, 4 below two steps, ... 1 from four steps on.
  static int calculateScore(int value, int step);

  QString toString() const;

  bool operator==(const PingScore& other) const {
    return m_latencyInMillis == other.m_latencyInMillis && m_jitterInMillis == other.m_jitterInMillis;
  }
  bool operator!=(const PingScore& other) const { return !(*this == other); }

 private:
  qint16 m_latencyInMillis = 0;
  qint16 m_jitterInMillis = 0;
};
