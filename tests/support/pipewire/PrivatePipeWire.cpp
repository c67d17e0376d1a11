#include "PrivatePipeWire.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace pipewire_test {

namespace {

constexpr int kStartMillis = 5000;
constexpr int kPollMillis = 10;

// A connection to the Unix socket at that path; -1 when none can be made.
int connectTo(const QString& socket) {
  const QByteArray path = QFile::encodeName(socket);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (size_t(path.size()) >= sizeof(address.sun_path)) return -1;
  std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool canConnect(const QString& socket) {
  const int fd = connectTo(socket);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

QByteArray daemonConfig(const PipeWireSetup& setup) {
  return R"(context.properties = {
    core.daemon = true
    core.name = pipewire-0
}
context.spa-libs = {
    audio.convert.* = audioconvert/libspa-audioconvert
    support.*       = support/libspa-support
    audiotestsrc    = audiotestsrc/libspa-audiotestsrc
}
context.modules = [
    { name = libpipewire-module-protocol-native }
    { name = libpipewire-module-access }
    { name = libpipewire-module-client-node }
    { name = libpipewire-module-adapter }
    { name = libpipewire-module-metadata }
    { name = libpipewire-module-link-factory }
    { name = libpipewire-module-spa-node-factory }
]
context.objects = [
)" + setup.objects + "\n]\n";
}

// What pipewire-pulse runs: a client of the daemon that serves the PulseAudio protocol.
QByteArray pulseConfig(const QString& socket) {
  return R"(context.spa-libs = {
    audio.convert.* = audioconvert/libspa-audioconvert
    support.*       = support/libspa-support
}
context.modules = [
    { name = libpipewire-module-protocol-native }
    { name = libpipewire-module-client-node }
    { name = libpipewire-module-adapter }
    { name = libpipewire-module-metadata }
    { name = libpipewire-module-protocol-pulse args = { server.address = [ "unix:)" +
         QFile::encodeName(socket) + R"(" ] } }
]
)";
}

}  // namespace

PrivatePipeWire::~PrivatePipeWire() { stop(); }

bool PrivatePipeWire::start(QString* why, const PipeWireSetup& setup) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("pipewire"));
  if (program.isEmpty()) {
    *why = QStringLiteral("the pipewire daemon is not installed (Debian package pipewire-bin)");
    return false;
  }
  if (!m_dir.isValid()) {
    *why = QStringLiteral("no temporary folder");
    return false;
  }
  if (!startProcess(m_daemon, program, QStringLiteral("daemon.conf"), daemonConfig(setup),
                    m_dir.filePath(QStringLiteral("pipewire-0")), why)) {
    *why = QStringLiteral("the pipewire daemon: ") + *why;
    return false;
  }
  if (setup.pulseServer &&
      !startProcess(m_pulse, program, QStringLiteral("pulse.conf"), pulseConfig(m_dir.filePath("pulse-native")),
                    m_dir.filePath(QStringLiteral("pulse-native")), why)) {
    *why = QStringLiteral("the PulseAudio server (pipewire-pulse): ") + *why;
    stop();
    return false;
  }
  return true;
}

bool PrivatePipeWire::startProcess(QProcess& process, const QString& program, const QString& configName,
                                   const QByteArray& config, const QString& socket, QString* why) {
  QFile file(m_dir.filePath(configName));
  if (!file.open(QIODevice::WriteOnly) || file.write(config) < 0) {
    *why = QStringLiteral("cannot write the configuration");
    return false;
  }
  file.close();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("PIPEWIRE_RUNTIME_DIR"), m_dir.path());
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
  environment.remove(QStringLiteral("PIPEWIRE_REMOTE"));
  // The PulseAudio server would announce itself on the session bus: not on the machine's.
  environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/quelda-test"));
  environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/quelda-test"));
  environment.insert(QStringLiteral("PIPEWIRE_DEBUG"), QStringLiteral("E"));
  process.setProcessEnvironment(environment);
  // Into a file, never a pipe: a server blocked on a full pipe that nobody reads while a test
  // waits for it would stop answering its clients.
  const QString log = m_dir.filePath(configName + QStringLiteral(".log"));
  process.setStandardOutputFile(log);
  process.setStandardErrorFile(log);
  process.start(program, {QStringLiteral("-c"), file.fileName()});
  if (!process.waitForStarted(kStartMillis)) {
    *why = QStringLiteral("does not start: ") + process.errorString();
    return false;
  }
  // It listens once a connection to its socket succeeds (the file exists a moment before).
  QDeadlineTimer deadline(kStartMillis);
  while (!canConnect(socket)) {
    if (deadline.hasExpired() || process.waitForFinished(kPollMillis)) {
      QFile output(log);
      *why = QStringLiteral("does not listen: ") +
             (output.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(output.readAll()) : QString());
      return false;
    }
  }
  return true;
}

void PrivatePipeWire::stop() {
  // The PulseAudio server first: it is a client of the daemon.
  for (QProcess* process : {&m_pulse, &m_daemon}) {
    if (process->state() == QProcess::NotRunning) continue;
    process->terminate();
    if (!process->waitForFinished(kStartMillis)) {
      process->kill();
      process->waitForFinished(kStartMillis);
    }
  }
}

int PrivatePipeWire::connect() const { return connectTo(m_dir.filePath(QStringLiteral("pipewire-0"))); }

QString PrivatePipeWire::pulseServer() const { return QStringLiteral("unix:") + m_dir.filePath("pulse-native"); }

void PrivatePipeWire::exportToThisProcess() const {
  qputenv("PIPEWIRE_RUNTIME_DIR", QFile::encodeName(m_dir.path()));
  qunsetenv("PIPEWIRE_REMOTE");
  qputenv("PULSE_SERVER", pulseServer().toUtf8());
}

}  // namespace pipewire_test
