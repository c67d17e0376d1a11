#include "platform/secret_store/KeychainSecretStoreBackend.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDebug>
#include <QMap>
#include <QObject>

#include <qt6keychain/keychain.h>

namespace {

// The Secret Service API (GNOME Keyring, KeePassXC and others) and KWallet, which QtKeychain
// speaks on this platform.
const QStringList kSecretServiceNames = {QStringLiteral("org.freedesktop.secrets"), QStringLiteral("org.kde.kwalletd6"),
                                         QStringLiteral("org.kde.kwalletd5")};

// QtKeychain reports a missing service as one error among others, so the bus is asked first: a
// service that is neither running nor startable on demand is not there.
bool isSecretServiceReachable() {
  const QDBusConnection bus = QDBusConnection::sessionBus();
  const QDBusConnectionInterface* busInterface = bus.isConnected() ? bus.interface() : nullptr;
  if (!busInterface) {
    return false;
  }
  const QStringList activatable = busInterface->activatableServiceNames();
  for (const QString& name : kSecretServiceNames) {
    if (busInterface->isServiceRegistered(name) || activatable.contains(name)) {
      return true;
    }
  }
  return false;
}

const QString kSecretServiceName = QStringLiteral("org.freedesktop.secrets");
const QString kSecretServicePath = QStringLiteral("/org/freedesktop/secrets");
const QString kSecretServiceInterface = QStringLiteral("org.freedesktop.Secret.Service");
constexpr int kSecretServiceCallTimeoutMs = 5000;

QDBusMessage callSecretService(const QDBusConnection& bus, const QString& method, const QVariantList& arguments) {
  QDBusMessage call =
      QDBusMessage::createMethodCall(kSecretServiceName, kSecretServicePath, kSecretServiceInterface, method);
  call.setArguments(arguments);
  return bus.call(call, QDBus::Block, kSecretServiceCallTimeoutMs);
}

// Whether the Secret Service holds the key's items only in the collection its "session" alias
// names, which lasts until the service ends. False where it cannot tell: the service is not running
// (KWallet keeps its secrets on the disk), has no session collection, or holds no such item.
bool isInTheSessionCollection(const QString& service, const QString& key) {
  const QDBusConnection bus = QDBusConnection::sessionBus();
  const QDBusConnectionInterface* busInterface = bus.isConnected() ? bus.interface() : nullptr;
  // Never started on demand for the question: the read before would have started it.
  if (!busInterface || !busInterface->isServiceRegistered(kSecretServiceName)) return false;
  const QDBusMessage alias = callSecretService(bus, QStringLiteral("ReadAlias"), {QStringLiteral("session")});
  if (alias.type() != QDBusMessage::ReplyMessage || alias.arguments().isEmpty()) return false;
  const QString sessionCollection = qvariant_cast<QDBusObjectPath>(alias.arguments().at(0)).path();
  if (sessionCollection.isEmpty() || sessionCollection == QLatin1String("/")) return false;

  static const bool isRegistered = [] {
    qDBusRegisterMetaType<QMap<QString, QString>>();
    return true;
  }();
  Q_UNUSED(isRegistered);
  // The attributes QtKeychain gives the items it keeps through libsecret.
  const QMap<QString, QString> attributes{{QStringLiteral("server"), service}, {QStringLiteral("user"), key}};
  const QDBusMessage found = callSecretService(bus, QStringLiteral("SearchItems"), {QVariant::fromValue(attributes)});
  if (found.type() != QDBusMessage::ReplyMessage || found.arguments().size() != 2) return false;
  QList<QDBusObjectPath> items;
  for (const QVariant& list : found.arguments()) {
    items += qdbus_cast<QList<QDBusObjectPath>>(list.value<QDBusArgument>());
  }
  if (items.isEmpty()) return false;
  const QString sessionItems = sessionCollection + QLatin1Char('/');
  for (const QDBusObjectPath& item : std::as_const(items)) {
    if (!item.path().startsWith(sessionItems)) return false;
  }
  return true;
}

SecretStoreStatus keychainJobStatus(const QKeychain::Job& job) {
  switch (job.error()) {
    case QKeychain::NoError:
      return SecretStoreStatus::Ok;
    case QKeychain::EntryNotFound:
      return SecretStoreStatus::NotFound;
    case QKeychain::NoBackendAvailable:
      qWarning() << "No secret service:" << job.errorString() << "key:" << job.key();
      return SecretStoreStatus::NoSecretService;
    default:
      qWarning() << "Secret service error" << int(job.error()) << job.errorString() << "key:" << job.key();
      return SecretStoreStatus::Failed;
  }
}

template <class JobType>
JobType* newKeychainJob(const QString& service, const QString& key) {
  auto* job = new JobType(service);
  job->setAutoDelete(true);
  // Never a plain settings file in place of the secret service.
  job->setInsecureFallback(false);
  job->setKey(key);
  return job;
}

}  // namespace

KeychainSecretStoreBackend::KeychainSecretStoreBackend() = default;

KeychainSecretStoreBackend::~KeychainSecretStoreBackend() = default;

QObject* KeychainSecretStoreBackend::jobContext() {
  if (!m_jobContext) {
    m_jobContext = std::make_unique<QObject>();
  }
  return m_jobContext.get();
}

void KeychainSecretStoreBackend::read(const QString& service, const QString& key, ReadCallback done) {
  if (!isSecretServiceReachable()) {
    done(SecretStoreStatus::NoSecretService, QString());
    return;
  }
  auto* job = newKeychainJob<QKeychain::ReadPasswordJob>(service, key);
  QObject::connect(job, &QKeychain::Job::finished, jobContext(), [done](QKeychain::Job* finished) {
    const SecretStoreStatus status = keychainJobStatus(*finished);
    done(status, status == SecretStoreStatus::Ok ? static_cast<QKeychain::ReadPasswordJob*>(finished)->textData()
                                                 : QString());
  });
  job->start();
}

void KeychainSecretStoreBackend::write(const QString& service, const QString& key, const QString& secret,
                                       Callback done) {
  if (!isSecretServiceReachable()) {
    done(SecretStoreStatus::NoSecretService);
    return;
  }
  auto* job = newKeychainJob<QKeychain::WritePasswordJob>(service, key);
  job->setTextData(secret);
  QObject::connect(job, &QKeychain::Job::finished, jobContext(),
                   [done](QKeychain::Job* finished) { done(keychainJobStatus(*finished)); });
  job->start();
}

void KeychainSecretStoreBackend::isKeptForGood(const QString& service, const QString& key, KeptCallback done) {
  done(!isInTheSessionCollection(service, key));
}

void KeychainSecretStoreBackend::remove(const QString& service, const QString& key, Callback done) {
  if (!isSecretServiceReachable()) {
    done(SecretStoreStatus::NoSecretService);
    return;
  }
  auto* job = newKeychainJob<QKeychain::DeletePasswordJob>(service, key);
  QObject::connect(job, &QKeychain::Job::finished, jobContext(), [done](QKeychain::Job* finished) {
    const SecretStoreStatus status = keychainJobStatus(*finished);
    done(status == SecretStoreStatus::NotFound ? SecretStoreStatus::Ok : status);
  });
  job->start();
}
