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

#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A dbus-daemon of its own configuration, stopped with the object. It reads nothing of the
// machine's bus configuration: it listens in a folder of its own and starts on demand only the
// services whose files lie in serviceDir() (none unless a test puts one there), so that a call to
// a desktop service (a portal, a keyring, the accessibility bus) never starts the machine's
// program for it, which would then hold the name for the rest of the run.
class PrivateBusDaemon {
 public:
  PrivateBusDaemon() = default;
  PrivateBusDaemon(const PrivateBusDaemon&) = delete;
  PrivateBusDaemon& operator=(const PrivateBusDaemon&) = delete;
  ~PrivateBusDaemon() { stop(); }

  // False with the reason when no daemon runs.
  bool start(QString* why);
  void stop();

  // As clients connect to it ("unix:path=...,guid=..."); empty while none runs.
  const QString& address() const { return m_address; }
  // The file of the bus's socket.
  QString socketPath() const;
  // The only folder the bus starts services from.
  QString serviceDir() const { return m_dir.filePath(QStringLiteral("services")); }

 private:
  // No spaces or commas in the path: the bus address lists its parts separated by commas.
  QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/quelda-bus-XXXXXX")};
  QProcess m_daemon;
  QString m_address;
};

class PrivateDBus : public ::testing::Environment {
 public:
  static inline QString address;
  static inline QString missingReason;

  void SetUp() override;
  void TearDown() override;

  static bool isRunning() { return !address.isEmpty(); }
  // Under CI a missing bus is a failure: the install script provides dbus-daemon.
  static bool isRequired() { return qEnvironmentVariableIsSet("CI"); }

 private:
  PrivateBusDaemon m_daemon;
};
