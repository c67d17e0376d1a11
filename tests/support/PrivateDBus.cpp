/*
 * Runs a dbus-daemon on a configuration written into a temporary folder and points the process's
 * bus variables at it. start() writes the configuration, launches the daemon and reads its address
 * from standard output; SetUp() then publishes that address. An empty address stands for a bus
 * that is not running, and the reason is handed back as text.
 */
#include "PrivateDBus.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>

#include "SealedEnvironment.h"

namespace {

// Limits each wait separately: for the launch, for the address and for the end of the process.
constexpr int kStartMillis = 5000;

// The bus of a desktop session minus all it would read of the machine: no standard service
// folders, no included system files, no systemd activation.
QByteArray busConfig(const QString& folder, const QString& serviceDir) {
  // The paths go into XML, where a character such as & has to be written as &amp;.
  const QByteArray escapedFolder = folder.toHtmlEscaped().toUtf8();
  const QByteArray escapedServices = serviceDir.toHtmlEscaped().toUtf8();
  return R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=)" +
         escapedFolder + R"(</listen>
  <auth>EXTERNAL</auth>
  <servicedir>)" +
         escapedServices + R"(</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";
}

}  // namespace

bool PrivateBusDaemon::start(QString* why) {
  const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
  if (daemon.isEmpty()) {
    *why = QStringLiteral("dbus-daemon is not installed (Debian package dbus-daemon)");
    return false;
  }
  if (!m_dir.isValid() || !QDir().mkpath(serviceDir())) {
    *why = QStringLiteral("no temporary folder for the bus");
    return false;
  }
  QFile config(m_dir.filePath(QStringLiteral("bus.conf")));
  if (!config.open(QIODevice::WriteOnly) || config.write(busConfig(m_dir.path(), serviceDir())) < 0) {
    *why = QStringLiteral("cannot write the bus configuration");
    return false;
  }
  config.close();
  // Without forking, the daemon stays the direct child of m_daemon, so that kill() reaches it. The
  // 1 is the descriptor for the address: standard output, which is read below.
  m_daemon.start(daemon, {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                          QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
  if (!m_daemon.waitForStarted(kStartMillis)) {
    *why = QStringLiteral("dbus-daemon does not start: ") + m_daemon.errorString();
    return false;
  }
  QByteArray line;
  const QDeadlineTimer deadline(kStartMillis);
  // The line may arrive in pieces. All waits share one deadline: if the first piece takes 2000 ms,
  // the next wait gets at most 3000.
  while (!line.contains('\n') && m_daemon.waitForReadyRead(int(deadline.remainingTime())))
    line += m_daemon.readAllStandardOutput();
  m_address = QString::fromUtf8(line).trimmed();
  if (m_address.isEmpty()) {
    *why = QStringLiteral("dbus-daemon printed no address: ") + QString::fromLocal8Bit(m_daemon.readAllStandardError());
    stop();
    return false;
  }
  return true;
}

void PrivateBusDaemon::stop() {
  m_address.clear();
  // The destructor calls this too, so a daemon that never started or has already ended is left
  // alone.
  if (m_daemon.state() == QProcess::NotRunning) return;
  m_daemon.kill();
  m_daemon.waitForFinished(kStartMillis);
}

QString PrivateBusDaemon::socketPath() const {
  // For "unix:path=/tmp/b/s,guid=12" the section after the first colon is "path=/tmp/b/s,guid=12";
  // its first part without the five characters of "path=" is "/tmp/b/s". With no address the
  // result is empty.
  for (const QString& part : m_address.section(QLatin1Char(':'), 1).split(QLatin1Char(','))) {
    if (part.startsWith(QLatin1String("path="))) return part.mid(5);
  }
  return QString();
}

void PrivateDBus::SetUp() {
  // Nothing reaches the machine's buses, whether or not the private one starts.
  qputenv("DBUS_SYSTEM_BUS_ADDRESS", sealed_environment::kNoSystemBus);
  qputenv("DBUS_SESSION_BUS_ADDRESS", sealed_environment::kNoSessionBus);
  // On failure the sealed addresses set above stay in force and address stays empty, so
  // isRunning() is false.
  if (!m_daemon.start(&missingReason)) return;
  address = m_daemon.address();
  qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
  qputenv("DBUS_SYSTEM_BUS_ADDRESS", address.toUtf8());
}

void PrivateDBus::TearDown() { m_daemon.stop(); }
