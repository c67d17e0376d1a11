/*
 * Runs a private dbus-daemon and a fake file manager on it for the tests. start() launches the
 * daemon and reads the address it prints; registerOn() takes that address, exports the scriptable
 * slots and claims the file manager's service name. Calls that arrive over the bus are then
 * appended to m_calls in order of arrival, while the event loop of the owning thread runs.
 */
#include "FakeFileManager.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

PrivateSessionBus::~PrivateSessionBus() {
  if (m_daemon.state() != QProcess::NotRunning) {
    m_daemon.kill();
    m_daemon.waitForFinished(5000);
  }
}

bool PrivateSessionBus::start(QString* error) {
  m_daemon.setProgram(QStringLiteral("dbus-daemon"));
  m_daemon.setArguments({QStringLiteral("--config-file=" QUELDA_LOOK_TEST_DATA "/session-bus.conf"),
                         QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
  m_daemon.start(QIODevice::ReadOnly);
  if (!m_daemon.waitForStarted(10000)) {
    *error = QStringLiteral("dbus-daemon does not start (package dbus-daemon): ") + m_daemon.errorString();
    return false;
  }
  // Output may arrive in pieces, so this waits for a whole line. The ten seconds apply to each
  // wait, not to the loop.
  while (!m_daemon.canReadLine()) {
    if (!m_daemon.waitForReadyRead(10000)) {
      *error = QStringLiteral("dbus-daemon printed no address: ") + QString::fromUtf8(m_daemon.readAllStandardError());
      return false;
    }
  }
  m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
  return !m_address.isEmpty();
}

FakeFileManager::~FakeFileManager() {
  if (!m_connectionName.isEmpty()) QDBusConnection::disconnectFromBus(m_connectionName);
}

bool FakeFileManager::registerOn(const QString& busAddress) {
  // Qt keeps connections by name in the whole process and returns an existing one for a known
  // name, so the destructor must disconnect before another instance connects to a new bus.
  m_connectionName = QStringLiteral("look-tests-fake-file-manager");
  QDBusConnection bus = QDBusConnection::connectToBus(busAddress, m_connectionName);
  return bus.isConnected() && bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), this,
                                                 QDBusConnection::ExportScriptableSlots) &&
         bus.registerService(QStringLiteral("org.freedesktop.FileManager1"));
}

void FakeFileManager::ShowItems(const QStringList& uris, const QString&) {
  m_calls.append({QStringLiteral("ShowItems"), uris});
}

void FakeFileManager::ShowFolders(const QStringList& uris, const QString&) {
  m_calls.append({QStringLiteral("ShowFolders"), uris});
}

void FakeFileManager::ShowItemProperties(const QStringList& uris, const QString&) {
  m_calls.append({QStringLiteral("ShowItemProperties"), uris});
}

#include "tests/look/moc_FakeFileManager.cpp"
