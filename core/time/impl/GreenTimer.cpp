#include "core/time/GreenTimer.h"

#include "core/time/GreenTimerContext.h"
#include "core/time/MonotonicClock.h"

GreenTimer::GreenTimer(QObject* parent) : QObject(parent) {}

// The context drops the entry through its watch on destroyed().
GreenTimer::~GreenTimer() = default;

void GreenTimer::setInterval(qint64 millis) { m_interval = millis; }

void GreenTimer::setSingleShot(bool singleShot) { m_singleShot = singleShot; }

void GreenTimer::start() { GreenTimerContext::instanceForCurrentThread()->scheduleKick(this, m_interval); }

void GreenTimer::start(qint64 millis) {
  m_interval = millis;
  start();
}

void GreenTimer::stop() { GreenTimerContext::instanceForCurrentThread()->cancelKick(this); }

bool GreenTimer::isActive() const { return GreenTimerContext::instanceForCurrentThread()->contains(this); }

qint64 GreenTimer::remainingTime() const {
  const qint64 shot = GreenTimerContext::instanceForCurrentThread()->shotUtcInMillis(this);
  return shot < 0 ? -1 : shot - MonotonicClock::nowMillis();
}

void GreenTimer::onKickByMasterTimer() {
  // Rescheduling first lets a handler stop a repeating timer or replace its next cycle.
  if (!m_singleShot) {
    GreenTimerContext::instanceForCurrentThread()->scheduleKick(this, m_interval);
  }
  emit timeout();
}

bool GreenTimer::event(QEvent* event) { return QObject::event(event); }

#include "core/time/moc_GreenTimer.cpp"
