#pragma once
// A private message bus for the D-Bus tests of one test program, started before any test touches
// a bus: both the session and the system bus of the process point at it, so that no test ever
// talks to the machine's own services. Register it once per program:
//   const auto* const kPrivateBus = ::testing::AddGlobalTestEnvironment(new PrivateDBus);
// and begin each test that needs it with
//   if (!PrivateDBus::isRunning()) {
//     if (PrivateDBus::isRequired()) FAIL() << PrivateDBus::missingReason.toStdString();
//     GTEST_SKIP() << PrivateDBus::missingReason.toStdString();
//   }
// so that without dbus-daemon it fails under CI and is skipped, with the reason, elsewhere.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QString>

class PrivateDBus : public ::testing::Environment {
 public:
  static inline QString address;
  static inline QString missingReason;

  void SetUp() override {
    // Nothing reaches the machine's buses, whether or not the private one starts.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/quelda-test-no-system-bus");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quelda-test-no-session-bus");
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) {
      missingReason = QStringLiteral("dbus-daemon is not installed (Debian package dbus-daemon)");
      return;
    }
    m_daemon.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(5000)) {
      missingReason = QStringLiteral("dbus-daemon does not start: ") + m_daemon.errorString();
      return;
    }
    QByteArray line;
    while (!line.contains('\n') && m_daemon.waitForReadyRead(5000)) line += m_daemon.readAllStandardOutput();
    address = QString::fromUtf8(line).trimmed();
    if (address.isEmpty()) {
      missingReason = QStringLiteral("dbus-daemon printed no address: ") +
                      QString::fromLocal8Bit(m_daemon.readAllStandardError());
      return;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", address.toUtf8());
  }

  void TearDown() override {
    m_daemon.kill();
    m_daemon.waitForFinished(5000);
  }

  static bool isRunning() { return !address.isEmpty(); }
  // Under CI a missing bus is a failure: the install script provides dbus-daemon.
  static bool isRequired() { return qEnvironmentVariableIsSet("CI"); }

 private:
  QProcess m_daemon;
};
