#include "core/misc/impl/UserSessionObserverLinuxImpl.h"

#include <unistd.h>

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDebug>

namespace core_misc_impl {

namespace {

const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kLogindManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kLogindSession = QStringLiteral("org.freedesktop.login1.Session");
const QString kLockedHint = QStringLiteral("LockedHint");
const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");

}  // namespace

UserSessionObserverLinuxImpl::UserSessionObserverLinuxImpl()
    : UserSessionObserverLinuxImpl(QDBusConnection::systemBus(), QDBusConnection::sessionBus()) {}

UserSessionObserverLinuxImpl::UserSessionObserverLinuxImpl(const QDBusConnection& systemBus,
                                                           const QDBusConnection& sessionBus)
    : m_systemBus(systemBus), m_sessionBus(sessionBus) {
  if (!watchLogind()) watchScreenSaver();
  qDebug() << "Session lock state from" << (m_source == Source::Logind        ? "logind"
                                            : m_source == Source::ScreenSaver ? "the screen saver"
                                                                              : "nowhere")
           << "; locked:" << m_isLocked;
}

QString UserSessionObserverLinuxImpl::logindSessionPath() const {
  // "auto" is the caller's own session, or else the user's display session: a client started
  // outside any session (by the user's service manager) still finds the desktop it shows on.
  QDBusMessage call = QDBusMessage::createMethodCall(kLogindService, kLogindPath, kLogindManager,
                                                     QStringLiteral("GetSession"));
  call << QStringLiteral("auto");
  QDBusReply<QDBusObjectPath> reply = m_systemBus.call(call, QDBus::Block, CallTimeoutMillis);
  if (reply.isValid()) return reply.value().path();
  // Older logind knows only the session of a process.
  call = QDBusMessage::createMethodCall(kLogindService, kLogindPath, kLogindManager, QStringLiteral("GetSessionByPID"));
  call << quint32(::getpid());
  reply = m_systemBus.call(call, QDBus::Block, CallTimeoutMillis);
  return reply.isValid() ? reply.value().path() : QString();
}

bool UserSessionObserverLinuxImpl::readLockedHint(bool* locked) const {
  QDBusMessage call = QDBusMessage::createMethodCall(kLogindService, m_sessionPath, kPropertiesInterface,
                                                     QStringLiteral("Get"));
  call << kLogindSession << kLockedHint;
  const QDBusReply<QDBusVariant> reply = m_systemBus.call(call, QDBus::Block, CallTimeoutMillis);
  if (!reply.isValid() || reply.value().variant().typeId() != QMetaType::Bool) return false;
  *locked = reply.value().variant().toBool();
  return true;
}

bool UserSessionObserverLinuxImpl::watchLogind() {
  if (!m_systemBus.isConnected()) return false;
  m_sessionPath = logindSessionPath();
  if (m_sessionPath.isEmpty()) return false;
  // Subscribed before the first read, so that no change falls between the two.
  const bool subscribed = m_systemBus.connect(
      kLogindService, m_sessionPath, kPropertiesInterface, QStringLiteral("PropertiesChanged"), this,
      SLOT(onLogindPropertiesChanged(QString, QVariantMap, QStringList)));
  bool locked = false;
  if (!subscribed || !readLockedHint(&locked)) {
    m_systemBus.disconnect(kLogindService, m_sessionPath, kPropertiesInterface, QStringLiteral("PropertiesChanged"),
                           this, SLOT(onLogindPropertiesChanged(QString, QVariantMap, QStringList)));
    m_sessionPath.clear();
    return false;
  }
  m_source = Source::Logind;
  m_isLocked = locked;
  return true;
}

void UserSessionObserverLinuxImpl::watchScreenSaver() {
  if (!m_sessionBus.isConnected()) return;
  // Followed by name: a screen saver that starts later is heard as well.
  m_sessionBus.connect(kScreenSaverService, kScreenSaverPath, kScreenSaverService, QStringLiteral("ActiveChanged"),
                       this, SLOT(onScreenSaverActiveChanged(bool)));
  const QDBusMessage call = QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath, kScreenSaverService,
                                                           QStringLiteral("GetActive"));
  const QDBusReply<bool> reply = m_sessionBus.call(call, QDBus::Block, CallTimeoutMillis);
  if (!reply.isValid()) return;
  m_source = Source::ScreenSaver;
  m_isLocked = reply.value();
}

void UserSessionObserverLinuxImpl::onLogindPropertiesChanged(const QString& interfaceName, const QVariantMap& changed,
                                                            const QStringList& invalidated) {
  if (interfaceName != kLogindSession) return;
  const auto hint = changed.constFind(kLockedHint);
  if (hint != changed.constEnd()) {
    setLocked(hint->toBool());
    return;
  }
  bool locked = false;
  if (invalidated.contains(kLockedHint) && readLockedHint(&locked)) setLocked(locked);
}

void UserSessionObserverLinuxImpl::onScreenSaverActiveChanged(bool active) {
  // Once logind answers, it alone decides.
  if (m_source == Source::Logind) return;
  setLocked(active);
}

void UserSessionObserverLinuxImpl::setLocked(bool locked) {
  if (locked == m_isLocked) return;
  m_isLocked = locked;
  qDebug() << "User session" << (locked ? "locked" : "unlocked");
  if (locked) {
    emit sessionLocked();
  } else {
    emit sessionUnlocked();
  }
}

}  // namespace core_misc_impl

#include "core/misc/impl/moc_UserSessionObserverLinuxImpl.cpp"
