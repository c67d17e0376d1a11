/*
 * Asks desktop services on the session bus for the idle time and the screen saver's state. Both
 * ways check first that the service is registered, and limit how long the query itself may wait. A
 * missing service or a failed reply never counts as idleness or as an active screen saver.
 */
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>

#include "platform/idle/impl/SystemIdleSource.h"

namespace platform_idle_impl {

namespace {

// A hung desktop service must not freeze the once-a-second idle check for long.
constexpr int kCallTimeoutMillis = 500;

bool serviceRegistered(const QString& service) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  // interface() is null without a connection, so this check must come before its use.
  if (!bus.isConnected() || !bus.interface()) return false;
  const QDBusReply<bool> reply = bus.interface()->isServiceRegistered(service);
  return reply.isValid() && reply.value();
}

// GNOME's idle monitor: milliseconds since the last input of the session.
class MutterInputClock : public SystemIdleSource::InputClock {
 public:
  static constexpr const char* kService = "org.gnome.Mutter.IdleMonitor";

  qint64 millisSinceLastInput() override {
    QDBusInterface monitor(QString::fromLatin1(kService), QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                           QStringLiteral("org.gnome.Mutter.IdleMonitor"), QDBusConnection::sessionBus());
    // Must precede the call, which would otherwise wait for the much longer D-Bus default.
    monitor.setTimeout(kCallTimeoutMillis);
    const QDBusReply<quint64> reply = monitor.call(QStringLiteral("GetIdletime"));
    // A failed call reads as input just now, so an error can't make the user look idle.
    return reply.isValid() ? qint64(reply.value()) : 0;
  }
  QString name() const override { return QStringLiteral("D-Bus org.gnome.Mutter.IdleMonitor"); }
};

}  // namespace

// The service is looked for only here; if it goes away later, the clock stays in use and answers
// 0.
std::unique_ptr<SystemIdleSource::InputClock> makeDBusInputClock() {
  if (!serviceRegistered(QString::fromLatin1(MutterInputClock::kService))) return nullptr;
  return std::make_unique<MutterInputClock>();
}

bool dbusScreenSaverActive() {
  static const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
  // Checked at each call, so a screen-saver service that starts later is noticed.
  if (!serviceRegistered(kService)) return false;
  QDBusInterface screenSaver(kService, QStringLiteral("/org/freedesktop/ScreenSaver"), kService,
                             QDBusConnection::sessionBus());
  screenSaver.setTimeout(kCallTimeoutMillis);
  const QDBusReply<bool> reply = screenSaver.call(QStringLiteral("GetActive"));
  return reply.isValid() && reply.value();
}

}  // namespace platform_idle_impl
