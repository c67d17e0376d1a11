#include "core/time/Timeout.h"

#include <QDebug>
#include <QRandomGenerator64>

#include <limits>

#include "core/time/MonotonicClock.h"

Timeout::Timeout(qint64 timeoutMillis, float dispersion, QObject* parent) : QObject(parent) {
  setTimeoutMillis(timeoutMillis, dispersion);
}

void Timeout::setTimeoutMillis(qint64 timeoutMillis, float dispersion) {
  if (timeoutMillis < 0) {
    qCritical() << "Invalid timeoutMillis=" << timeoutMillis << "; 0 value will be used instead.";
    timeoutMillis = 0;
  }
  // The negated form also rejects NaN.
  if (!(dispersion >= 0 && dispersion <= 1)) {
    qCritical() << "Invalid dispersion=" << dispersion << "; 0 value will be used instead.";
    dispersion = 0;
  }
  m_timeoutMillis = timeoutMillis;
  m_dispersion = dispersion;
  reset();
}

// Wrapping 32-bit products, as documented; formed unsigned so an out-of-range caller gets a value, not undefined behaviour.
void Timeout::setTimeoutSecs(int secs, float dispersion) { setTimeoutMillis(qint32(quint32(secs) * 1000u), dispersion); }

void Timeout::setTimeoutMin(int minutes, float dispersion) { setTimeoutMillis(qint32(quint32(minutes) * 60000u), dispersion); }

void Timeout::reset() {
  m_dispersionDeltaMillis = 0;
  if (m_dispersion != 0 && m_timeoutMillis != 0) {
    const qint64 r = qint64(QRandomGenerator64::global()->generate());
    // Truncating remainder keeps the sign of r: the deadline moves earlier as often as later.
    const float spread = float(r % m_timeoutMillis) * m_dispersion;
    m_dispersionDeltaMillis = qint64(spread);
  }
  m_startupTimeMillis = MonotonicClock::nowMillis();
}

qint64 Timeout::remainingTimeMillis() const {
  constexpr qint64 kForever = std::numeric_limits<qint64>::max();
  // The largest value is how callers ask for a deadline that never comes; the sums below would overflow on it.
  if (m_timeoutMillis == kForever) return kForever;
  qint64 deadline = 0;
  if (__builtin_add_overflow(m_startupTimeMillis, m_timeoutMillis, &deadline) ||
      __builtin_add_overflow(deadline, m_dispersionDeltaMillis, &deadline)) {
    return kForever;
  }
  qint64 remaining = 0;
  if (__builtin_sub_overflow(deadline, MonotonicClock::nowMillis(), &remaining)) {
    return deadline < 0 ? std::numeric_limits<qint64>::min() : kForever;
  }
  return remaining;
}

bool Timeout::timeIsOut() const { return remainingTimeMillis() <= 0; }

void Timeout::forceTimeout(qint64 millis) {
  m_startupTimeMillis = MonotonicClock::nowMillis() + millis - 1 - m_timeoutMillis - m_dispersionDeltaMillis;
}

QString Timeout::toString() const {
  return QStringLiteral("Timeout[m_timeoutMillis=%1, m_dispersion=%2, m_startupTimeMillis=%3, m_dispersionDeltaMillis=%4]")
      .arg(m_timeoutMillis)
      .arg(QString::number(m_dispersion, 'g', 6))
      .arg(m_startupTimeMillis)
      .arg(m_dispersionDeltaMillis);
}

#include "core/time/moc_Timeout.cpp"
