#pragma once
// A polled deadline, on the monotonic clock. The deadline may be spread randomly around the
// nominal time-out, so that many clients started together do not all retry in the same instant.
#include <QObject>

class Timeout : public QObject {
  Q_OBJECT

 public:
  explicit Timeout(qint64 timeoutMillis = 0, float dispersion = 0, QObject* parent = nullptr);

  // A negative time-out or a dispersion outside [0, 1] is logged and replaced by 0. Starts the time-out.
  // The largest qint64 never runs out, whatever the dispersion.
  void setTimeoutMillis(qint64 timeoutMillis, float dispersion);
  // secs × 1000 and minutes × 60000 are formed in 32-bit arithmetic: keep secs ≤ 2147483, minutes ≤ 35791.
  void setTimeoutSecs(int secs, float dispersion);
  void setTimeoutMin(int minutes, float dispersion);

  qint64 timeoutMillis() const { return m_timeoutMillis; }
  float dispersion() const { return m_dispersion; }

  // Starts again: a new random shift, and now as the start time.
  void reset();
  qint64 remainingTimeMillis() const;
  bool timeIsOut() const;
  // Makes remainingTimeMillis() equal millis - 1 now; the random shift stays.
  void forceTimeout(qint64 millis);

  QString toString() const;

 private:
  qint64 m_timeoutMillis = 0;
  float m_dispersion = 0;
  qint64 m_startupTimeMillis = 0;
  qint64 m_dispersionDeltaMillis = 0;
};
