// The test world is sealed off from the desktop it runs on, whatever that desktop has installed:
// the private bus starts none of the machine's desktop services.
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>

#include "support/PrivateDBus.h"

namespace desktop_seal_test {

constexpr int kWaitMs = 10'000;

// What a desktop's packages make startable on a session bus: the portals (xdg-desktop-portal and
// its GTK back end), the keyring (gnome-keyring), the accessibility bus (at-spi2-core) and GNOME's
// settings store (dconf).
const char* const kDesktopServices[] = {
    "org.freedesktop.portal.Desktop",  "org.freedesktop.impl.portal.desktop.gtk",
    "org.freedesktop.portal.Documents", "org.freedesktop.impl.portal.PermissionStore",
    "org.freedesktop.secrets",          "org.gnome.keyring",
    "org.a11y.Bus",                     "ca.desrt.dconf",
};

#define START_BUS_OR_SKIP(daemon)                                      \
  do {                                                                 \
    QString busFailure;                                                \
    if (!(daemon).start(&busFailure)) {                                \
      if (PrivateDBus::isRequired()) FAIL() << busFailure.toStdString(); \
      GTEST_SKIP() << busFailure.toStdString();                        \
    }                                                                  \
  } while (false)

TEST(PrivateBusTest, StartsOnlyTheServicesOfItsOwnFolder) {
  PrivateBusDaemon daemon;
  // A service of the test's own, so that the folder is seen to be read.
  const QString ownService = QStringLiteral("org.quelda.Test.OwnService");
  ASSERT_TRUE(QDir().mkpath(daemon.serviceDir()));
  QFile serviceFile(daemon.serviceDir() + QLatin1Char('/') + ownService + QStringLiteral(".service"));
  ASSERT_TRUE(serviceFile.open(QIODevice::WriteOnly));
  serviceFile.write("[D-BUS Service]\nName=" + ownService.toUtf8() + "\nExec=/bin/false\n");
  serviceFile.close();
  START_BUS_OR_SKIP(daemon);

  const QString connection = QStringLiteral("desktop-seal-probe");
  {
    QDBusConnection bus = QDBusConnection::connectToBus(daemon.address(), connection);
    ASSERT_TRUE(bus.isConnected());
    QStringList activatable = bus.interface()->activatableServiceNames();
    activatable.sort();
    EXPECT_EQ(activatable, (QStringList{QStringLiteral("org.freedesktop.DBus"), ownService}));
    for (const char* service : kDesktopServices) {
      SCOPED_TRACE(service);
      // As a client calls a desktop service: the bus would start the service for the call.
      const QDBusMessage reply = bus.call(
          QDBusMessage::createMethodCall(QString::fromLatin1(service), QStringLiteral("/"),
                                         QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")),
          QDBus::Block, kWaitMs);
      EXPECT_EQ(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"))
          << reply.errorMessage().toStdString();
      EXPECT_FALSE(bus.interface()->isServiceRegistered(QString::fromLatin1(service)));
    }
  }
  QDBusConnection::disconnectFromBus(connection);
}

}  // namespace desktop_seal_test
