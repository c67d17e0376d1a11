#include <QTimer>

#include "core/misc/OsUtil.h"
#include "core/misc/ScreenSaverObserver.h"
#include "core/misc/UserInputObserver.h"
#include "core/misc/UserSessionObserver.h"
#include "core/misc/impl/ProcessWide.h"
#include "core/misc/impl/UserSessionObserverLinuxImpl.h"
#include "platform/idle/IdleSource.h"

using core_misc_impl::processWide;

namespace {
UserInputObserver* g_userInputObserver = nullptr;
ScreenSaverObserver* g_screenSaverObserver = nullptr;
UserSessionObserver* g_userSessionObserver = nullptr;
UserSessionObserverImpl* g_userSessionObserverImpl = nullptr;
}  // namespace

UserInputObserver* UserInputObserver::instance() {
  return processWide(g_userInputObserver, [] { return new UserInputObserver; });
}

qint64 UserInputObserver::millisSinceLastUserInputEvent() const { return PlatformIdle::source()->millisSinceLastInput(); }

ScreenSaverObserver::ScreenSaverObserver() : m_isScreenSaverRunning(OsUtil::isScreenSaverRunning()), m_timer(new QTimer(this)) {
  connect(m_timer, &QTimer::timeout, this, &ScreenSaverObserver::checkScreenSaverRunning);
  m_timer->start(kCheckIntervalMillis);
}

ScreenSaverObserver* ScreenSaverObserver::instance() {
  return processWide(g_screenSaverObserver, [] { return new ScreenSaverObserver; });
}

void ScreenSaverObserver::checkScreenSaverRunning() {
  const bool running = OsUtil::isScreenSaverRunning();
  if (running == m_isScreenSaverRunning) return;
  m_isScreenSaverRunning = running;
  if (running) {
    emit screenSaverStarted();
  } else {
    emit screenSaverStopped();
  }
}

UserSessionObserver::UserSessionObserver() {
  UserSessionObserverImpl* impl = UserSessionObserverImpl::instance();
  connect(impl, &UserSessionObserverImpl::sessionLocked, this, &UserSessionObserver::sessionLocked);
  connect(impl, &UserSessionObserverImpl::sessionUnlocked, this, &UserSessionObserver::sessionUnlocked);
}

UserSessionObserver* UserSessionObserver::instance() {
  return processWide(g_userSessionObserver, [] { return new UserSessionObserver; });
}

bool UserSessionObserver::isSessionLocked() const { return UserSessionObserverImpl::instance()->isSessionLocked(); }

UserSessionObserverImpl* UserSessionObserverImpl::instance() {
  return processWide(g_userSessionObserverImpl,
                     []() -> UserSessionObserverImpl* { return new core_misc_impl::UserSessionObserverLinuxImpl; });
}

#include "core/misc/moc_ScreenSaverObserver.cpp"
#include "core/misc/moc_UserInputObserver.cpp"
#include "core/misc/moc_UserSessionObserver.cpp"
