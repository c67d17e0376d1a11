#include "core/single_instance_app_guard/impl/SingleApplicationInstanceGuardImpl.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSharedMemory>
#include <QStandardPaths>

namespace single_instance_app_guard_impl {

namespace {

constexpr int kTimeoutMs = 30000;
const QByteArray kMessageEnd("\r\n");

// A line ends with LF, after the CR that sendMessage writes; a line of another sender may end with
// LF alone, and loses only that.
QByteArray messageOfLine(QByteArray line) {
  if (line.endsWith('\n')) line.chop(1);
  if (line.endsWith('\r')) line.chop(1);
  return line;
}

}  // namespace

SingleApplicationInstanceGuardImpl::SingleApplicationInstanceGuardImpl(QObject* parent)
    : SingleApplicationInstanceGuardImpl(uniqueApplicationId(), parent) {}

SingleApplicationInstanceGuardImpl::SingleApplicationInstanceGuardImpl(const QString& applicationId, QObject* parent)
    : SingleApplicationInstanceGuardImpl(applicationId, ownUserId(), parent) {}

SingleApplicationInstanceGuardImpl::SingleApplicationInstanceGuardImpl(const QString& applicationId,
                                                                       qint64 allowedPeerUserId, QObject* parent)
    : QObject(parent), m_allowedPeerUserId(allowedPeerUserId) {
  const QString key = sharedMemoryNativeKey(applicationId);
  if (key.isEmpty()) {
    qCritical() << "No runtime folder of this user's own; the application runs without a single-instance guard";
    m_server = new QLocalServer(this);
    return;
  }
  // A fresh object for each try: a failed one keeps the key it made from its key file, which
  // releasing a stale segment removes.
  const auto create = [this, &key] {
    delete m_sharedMemory;
    m_sharedMemory = new QSharedMemory(this);
    m_sharedMemory->setNativeKey(key);
    return m_sharedMemory->create(1, QSharedMemory::ReadWrite);
  };
  bool isCreated = create();
  if (!isCreated && m_sharedMemory->error() == QSharedMemory::AlreadyExists) {
    // A segment under this key may be one that nobody holds: left by a primary that crashed, or
    // by another whose key file had the number that the file made just now was given (the key is
    // made from it). Attaching and detaching releases it, since the last one to detach removes
    // it; a live primary stays attached, and the second try fails again.
    {
      QSharedMemory stale;
      stale.setNativeKey(key);
      stale.attach(QSharedMemory::ReadWrite);
    }
    isCreated = create();
  }
  if (isCreated) {
    startPrimary(serverPath(applicationId));
  } else {
    startSecondary(serverPath(applicationId));
  }
}

void SingleApplicationInstanceGuardImpl::startPrimary(const QString& serverPath) {
  QLocalServer::removeServer(serverPath);
  m_server = new QLocalServer(this);
  m_server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!m_server->listen(serverPath)) {
    qCritical() << "Failed to start QLocalServer:" << m_server->errorString();
    quitApplication();
  }
  connect(m_server, &QLocalServer::newConnection, this, &SingleApplicationInstanceGuardImpl::onServerNewConnection);
}

void SingleApplicationInstanceGuardImpl::startSecondary(const QString& serverPath) {
  m_socket = new QLocalSocket(this);
  m_socket->connectToServer(serverPath, QIODevice::WriteOnly);
  if (!m_socket->waitForConnected(kTimeoutMs)) {
    qCritical() << "Failed to connect to QLocalServer:" << m_socket->errorString();
    quitApplication();
    return;
  }
  // Whoever listens under this name gets the URL commands, passwords included.
  const qint64 serverUserId = peerUserId(m_socket->socketDescriptor());
  if (serverUserId != m_allowedPeerUserId) {
    qCritical() << "Refused QLocalServer of another user:" << serverUserId;
    m_socket->abort();
    quitApplication();
  }
}

void SingleApplicationInstanceGuardImpl::sendMessage(const QByteArray& message) {
  if (!m_socket || m_socket->state() != QLocalSocket::ConnectedState) {
    return;
  }
  // Each line is one message: a line feed inside would hand the message over as two. The
  // message itself stays out of the log, since a link may carry a password.
  if (message.contains('\n')) {
    qCritical() << "Message not sent to QLocalServer, it holds a line feed";
    return;
  }
  m_socket->write(message + kMessageEnd);
  while (m_socket->bytesToWrite() > 0) {
    if (!m_socket->waitForBytesWritten(kTimeoutMs)) {
      qCritical() << "Failed to send message to QLocalServer:" << m_socket->errorString();
      quitApplication();
      break;
    }
  }
}

void SingleApplicationInstanceGuardImpl::onServerNewConnection() {
  QLocalSocket* socket = m_server->nextPendingConnection();
  if (!socket) {
    return;
  }
  // Checked before anything is read: another user must not inject commands.
  const qint64 clientUserId = peerUserId(socket->socketDescriptor());
  if (clientUserId != m_allowedPeerUserId) {
    qWarning() << "Refused QLocalSocket of another user:" << clientUserId;
    socket->abort();
    socket->deleteLater();
    return;
  }
  connect(socket, &QLocalSocket::readyRead, this, &SingleApplicationInstanceGuardImpl::onSocketReadyRead);
  connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
}

void SingleApplicationInstanceGuardImpl::onSocketReadyRead() {
  auto* socket = qobject_cast<QLocalSocket*>(sender());
  if (!socket) {
    return;
  }
  while (socket->canReadLine()) emit messageFromSecondary(messageOfLine(socket->readLine()));
}

QString SingleApplicationInstanceGuardImpl::uniqueApplicationId() {
  static const QString id = applicationIdFor(QCoreApplication::applicationName(), QCoreApplication::organizationName(),
                                             QCoreApplication::organizationDomain(), uniqueSystemUserIdentifier());
  return id;
}

QString SingleApplicationInstanceGuardImpl::applicationIdFor(const QString& applicationName,
                                                            const QString& organizationName,
                                                            const QString& organizationDomain,
                                                            const QString& userIdentifier) {
  const QByteArray bytes =
      applicationName.toUtf8() + organizationName.toUtf8() + organizationDomain.toUtf8() + userIdentifier.toUtf8();
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

QString SingleApplicationInstanceGuardImpl::uniqueSystemUserIdentifier() {
  return QString::number(ownUserId());
}

QString SingleApplicationInstanceGuardImpl::privateRuntimeFolder() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) {
    return QString();
  }
  // Checked again here: whoever can write into the folder can take the channel.
  struct stat status {};
  if (::lstat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode) ||
      status.st_uid != ::getuid() || (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    qCritical() << "The runtime folder" << folder << "is not this user's own";
    return QString();
  }
  return folder;
}

QString SingleApplicationInstanceGuardImpl::serverPath(const QString& applicationId) {
  const QString folder = privateRuntimeFolder();
  return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + applicationId;
}

QString SingleApplicationInstanceGuardImpl::sharedMemoryNativeKey(const QString& applicationId) {
  const QString folder = privateRuntimeFolder();
  return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + applicationId + QStringLiteral(".key");
}

qint64 SingleApplicationInstanceGuardImpl::ownUserId() {
  return qint64(::getuid());
}

qint64 SingleApplicationInstanceGuardImpl::peerUserId(qintptr socketDescriptor) {
  struct ucred credentials {};
  socklen_t length = sizeof(credentials);
  if (socketDescriptor < 0 ||
      ::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
      length != sizeof(credentials)) {
    return -1;
  }
  return qint64(credentials.uid);
}

void SingleApplicationInstanceGuardImpl::quitApplication() {
  if (QCoreApplication* app = QCoreApplication::instance()) {
    QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
  }
}

}  // namespace single_instance_app_guard_impl

#include "core/single_instance_app_guard/impl/moc_SingleApplicationInstanceGuardImpl.cpp"
