#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;
class QSharedMemory;

namespace single_instance_app_guard_impl {

// Decides the role at construction: whoever creates the one-byte shared-memory segment is the
// primary and listens on a local server of the same name; the others connect to it. Both ends check
// that the peer runs under the same user, since a message can carry a password.
class SingleApplicationInstanceGuardImpl : public QObject {
  Q_OBJECT

 public:
  explicit SingleApplicationInstanceGuardImpl(QObject* parent);
  SingleApplicationInstanceGuardImpl(const QString& applicationId, QObject* parent);
  // allowedPeerUserId: the user id a peer process must run under (the own one in the others).
  SingleApplicationInstanceGuardImpl(const QString& applicationId, qint64 allowedPeerUserId, QObject* parent);

  // True also when listening failed.
  bool isPrimary() const { return m_server != nullptr; }
  void sendMessage(const QByteArray& message);

  // Computed once per process from the application object's names and the user id.
  static QString uniqueApplicationId();
  // The hex SHA-1 of the concatenated UTF-8 texts: a plain name, fit for a shared-memory key and a
  // local server name.
  static QString applicationIdFor(const QString& applicationName, const QString& organizationName,
                                  const QString& organizationDomain, const QString& userIdentifier);
  // The user id as decimal text, so that users of one machine never share a guard.
  static QString uniqueSystemUserIdentifier();
  // The user id of the process at the other end of a connected local socket, or -1.
  static qint64 peerUserId(qintptr socketDescriptor);
  static qint64 ownUserId();
  static void quitApplication();

 signals:
  void messageFromSecondary(const QByteArray& message);

 private slots:
  void onServerNewConnection();
  void onSocketReadyRead();

 private:
  void startPrimary(const QString& applicationId);
  void startSecondary(const QString& applicationId);

  QSharedMemory* m_sharedMemory = nullptr;
  QLocalServer* m_server = nullptr;
  QLocalSocket* m_socket = nullptr;
  qint64 m_allowedPeerUserId = -1;
};

}  // namespace single_instance_app_guard_impl
