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
//
// The server's socket and the file that keys the segment lie in the user's runtime folder
// (XDG_RUNTIME_DIR, owner-only), not in the shared temporary folder, where another local user
// could create them first and keep this user's client from starting or from reaching its primary.
// Without such a folder the instance is a primary without a channel: it starts, and so does every
// other instance.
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
  // The hex SHA-1 of the concatenated UTF-8 texts: a plain name, fit for the file names of the
  // server's socket and of the segment's key.
  static QString applicationIdFor(const QString& applicationName, const QString& organizationName,
                                  const QString& organizationDomain, const QString& userIdentifier);
  // The user id as decimal text, so that users of one machine never share a guard.
  static QString uniqueSystemUserIdentifier();
  // The user's runtime folder, or empty when there is none that only this user can reach.
  static QString privateRuntimeFolder();
  // Where the primary listens under an id: a socket path in the runtime folder (empty without one).
  static QString serverPath(const QString& applicationId);
  // The native key of the segment under an id: a file path in the runtime folder (empty without one).
  static QString sharedMemoryNativeKey(const QString& applicationId);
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
  void startPrimary(const QString& serverPath);
  void startSecondary(const QString& serverPath);

  QSharedMemory* m_sharedMemory = nullptr;
  QLocalServer* m_server = nullptr;
  QLocalSocket* m_socket = nullptr;
  qint64 m_allowedPeerUserId = -1;
};

}  // namespace single_instance_app_guard_impl
