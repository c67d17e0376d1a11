#include "core/time/RefreshTimer.h"

#include "core/time/GreenTimer.h"
#include "core/time/MonotonicClock.h"

RefreshTimer::RefreshTimer(QObject* parent) : QObject(parent), m_timer(new GreenTimer(this)) {
  m_timer->setSingleShot(true);
  connect(m_timer, &GreenTimer::timeout, this, &RefreshTimer::onTimeout);
}

void RefreshTimer::start() {
  const qint64 elapsed = MonotonicClock::nowMillis() - m_lastRefreshMillis;
  const qint64 limit = m_timer->isActive() ? kLongestWaitMillis : kRefreshDelayMillis;
  m_timer->start(elapsed > limit ? 0 : kRefreshDelayMillis);
}

void RefreshTimer::stop() { m_timer->stop(); }

bool RefreshTimer::isActive() const { return m_timer->isActive(); }

void RefreshTimer::onTimeout() {
  m_lastRefreshMillis = MonotonicClock::nowMillis();
  emit timeout();
}

#include "core/time/moc_RefreshTimer.cpp"
