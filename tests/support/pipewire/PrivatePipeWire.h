#pragma once
// A PipeWire daemon of the test's own in a temporary folder: no session manager and no devices
// but those the test asks for. Beside it, on request, pipewire-pulse serves the PulseAudio
// protocol as on a desktop, for clients that talk PulseAudio (Qt Multimedia's audio on Linux).
#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace pipewire_test {

struct PipeWireSetup {
  // Entries of the daemon's context.objects, in its configuration syntax: the devices.
  QByteArray objects;
  // Also run pipewire-pulse, at PrivatePipeWire::pulseServer().
  bool pulseServer = false;
};

class PrivatePipeWire {
 public:
  ~PrivatePipeWire();
  // False with the reason when the daemon cannot run here.
  bool start(QString* why, const PipeWireSetup& setup = {});
  void stop();
  // A new connection to the daemon, as the portal's OpenPipeWireRemote gives one; -1 on failure.
  int connect() const;
  // Where its socket lies (PIPEWIRE_RUNTIME_DIR of its clients).
  QString runtimeDir() const { return m_dir.path(); }
  // The PulseAudio server address (PULSE_SERVER of its clients).
  QString pulseServer() const;
  // Points this process's PipeWire and PulseAudio clients at the daemon; call before any of them
  // (Qt Multimedia, GStreamer) connects, since they connect once.
  void exportToThisProcess() const;

  // Under CI the daemon must run: the install script provides it.
  static bool isRequired() { return qEnvironmentVariableIsSet("CI"); }

 private:
  // Starts the pipewire program with that configuration and waits (bounded) until it listens on
  // the socket.
  bool startProcess(QProcess& process, const QString& program, const QString& configName, const QByteArray& config,
                    const QString& socket, QString* why);

  // No spaces in its path (the application name may have some): PULSE_SERVER is a list of
  // addresses separated by white space.
  QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/quelda-pipewire-XXXXXX")};
  QProcess m_daemon;
  QProcess m_pulse;
};

}  // namespace pipewire_test
