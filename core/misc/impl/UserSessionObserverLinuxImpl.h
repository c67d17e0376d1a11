#pragma once
#include <QDBusConnection>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "core/misc/UserSessionObserver.h"

namespace core_misc_impl {

// The lock state of the user's desktop session. logind's LockedHint of this session on the system
// bus, followed through the session's property changes; where logind does not answer, the
// desktop's screen saver on the session bus (active counts as locked), followed through its
// ActiveChanged signal, also when it appears later. With neither the session counts as unlocked.
class UserSessionObserverLinuxImpl : public UserSessionObserverImpl {
  Q_OBJECT

 public:
  enum class Source { None, Logind, ScreenSaver };

  // Asks at most this long for each answer when it starts; a bus that hangs must not hold up the
  // idle check for long.
  static constexpr int CallTimeoutMillis = 2000;

  // On the process's system and session buses.
  UserSessionObserverLinuxImpl();
  UserSessionObserverLinuxImpl(const QDBusConnection& systemBus, const QDBusConnection& sessionBus);

  bool isSessionLocked() const override { return m_isLocked; }
  // Which service the state came from when the observer started.
  Source source() const { return m_source; }

 private slots:
  void onLogindPropertiesChanged(const QString& interfaceName, const QVariantMap& changed,
                                 const QStringList& invalidated);
  void onScreenSaverActiveChanged(bool active);

 private:
  bool watchLogind();
  bool readLockedHint(bool* locked) const;
  QString logindSessionPath() const;
  void watchScreenSaver();
  void setLocked(bool locked);

  QDBusConnection m_systemBus;
  QDBusConnection m_sessionBus;
  QString m_sessionPath;
  Source m_source = Source::None;
  bool m_isLocked = false;
};

}  // namespace core_misc_impl
