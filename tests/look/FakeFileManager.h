#pragma once
// A file manager on a test's private session bus: records what it is asked to show.
#include <QObject>
#include <QProcess>
#include <QStringList>

// A dbus-daemon of the test's own with the configuration of data/session-bus.conf.
class PrivateSessionBus {
 public:
  PrivateSessionBus() = default;
  ~PrivateSessionBus();
  PrivateSessionBus(const PrivateSessionBus&) = delete;
  PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

  // Empty when the daemon could not be started; the reason then.
  bool start(QString* error);
  const QString& address() const { return m_address; }

 private:
  QProcess m_daemon;
  QString m_address;
};

class FakeFileManager : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

 public:
  struct Call {
    QString method;
    QStringList uris;
  };

  FakeFileManager() = default;
  ~FakeFileManager() override;

  // Owns the file manager's name on the bus at that address.
  bool registerOn(const QString& busAddress);
  const QList<Call>& calls() const { return m_calls; }

 public slots:
  Q_SCRIPTABLE void ShowItems(const QStringList& uris, const QString& startupId);
  Q_SCRIPTABLE void ShowFolders(const QStringList& uris, const QString& startupId);
  Q_SCRIPTABLE void ShowItemProperties(const QStringList& uris, const QString& startupId);

 private:
  QString m_connectionName;
  QList<Call> m_calls;
};
