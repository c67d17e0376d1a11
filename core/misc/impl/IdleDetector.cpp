#include "core/misc/IdleDetector.h"

#include <QDebug>
#include <QTimer>

#include "core/misc/ScreenSaverObserver.h"
#include "core/misc/UserInputObserver.h"
#include "core/misc/UserSessionObserver.h"

IdleDetector::IdleDetector(QObject* parent) : QObject(parent), m_checkTimer(new QTimer(this)) {
  connect(m_checkTimer, &QTimer::timeout, this, &IdleDetector::service);
  m_checkTimer->start(kCheckIntervalMillis);
}

void IdleDetector::setIdleWhenInactive(bool on) { m_idleWhenInactive = on; }

void IdleDetector::setInactiveIntervalSec(int seconds) { m_inactiveIntervalSec = seconds; }

void IdleDetector::setIdleWhenScreensaverIsActive(bool on) { m_idleWhenScreenSaverIsActive = on; }

void IdleDetector::setIdleWhenSystemIsLocked(bool on) { m_idleWhenSystemIsLocked = on; }

bool IdleDetector::isIdle() const { return m_idleReason != NotIdle; }

IdleDetector::IdleReason IdleDetector::idleReason() const {
  // The observers are made only when their rule is on.
  if (m_idleWhenInactive &&
      UserInputObserver::instance()->millisSinceLastUserInputEvent() > qint64(m_inactiveIntervalSec) * 1000) {
    return Inactivity;
  }
  if (m_idleWhenScreenSaverIsActive && ScreenSaverObserver::instance()->isScreenSaverRunning()) {
    return ScreenSaver;
  }
  if (m_idleWhenSystemIsLocked && UserSessionObserver::instance()->isSessionLocked()) {
    return SystemLocked;
  }
  return NotIdle;
}

QString IdleDetector::idleReasonAsString() const { return idleReasonName(m_idleReason); }

QString IdleDetector::idleReasonName(IdleReason reason) {
  switch (reason) {
    case NotIdle:
      return QStringLiteral("NotIdle");
    case Inactivity:
      return QStringLiteral("Inactivity");
    case ScreenSaver:
      return QStringLiteral("ScreenSaver");
    case SystemLocked:
      return QStringLiteral("SystemLocked");
  }
  return QString();
}

void IdleDetector::service() {
  const IdleReason reason = idleReason();
  if (reason == m_idleReason) return;
  m_idleReason = reason;
  emit idleStateChanged(reason != NotIdle);
  qDebug() << "IdleDetector state changed to: " << idleReasonAsString();
}

#include "core/misc/moc_IdleDetector.cpp"
