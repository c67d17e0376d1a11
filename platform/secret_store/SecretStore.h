#pragma once
// The secrets of one service (an application), kept by key in the system's secret service. Changes
// are queued and carried out one after the other, in call order, on the stores' own thread, so
// the caller never waits for the service (which may ask the user to unlock it). A read either
// answers later through a callback (the program's start must not wait for a keyring that asks the
// user to unlock it) or waits, for a bounded time. The store remembers how the service last
// answered, so that a page can tell the user when passwords cannot be kept.
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

#include "platform/secret_store/SecretStoreBackend.h"

namespace platform_secret_store_impl {
class SecretStoreWorker;
}

class SecretStore : public QObject {
  Q_OBJECT

 public:
  SecretStore(const QString& service, std::unique_ptr<SecretStoreBackend> backend, QObject* parent = nullptr);
  // Carries out the changes still queued (for a bounded time) while the application object exists;
  // without it nothing more can run on the store's thread.
  ~SecretStore() override;

  // QtKeychain on this platform.
  static std::unique_ptr<SecretStoreBackend> createPlatformBackend();

  const QString& service() const { return m_service; }

  // Reads every key after the changes queued before, and returns at once. done is called once, on
  // the thread of this store, unless context is gone by then, with the secrets found (keys without
  // an entry, or that could not be read, are missing), the worst answer of the service (Ok when
  // every key was read or had no entry, else NoSecretService or Failed) and the keys among those
  // found whose secrets the service keeps only until it ends.
  using ReadDone = std::function<void(const QHash<QString, QString>& secrets, SecretStoreStatus status,
                                      const QSet<QString>& keptForTheSessionOnly)>;
  void readLater(const QStringList& keys, QObject* context, ReadDone done);
  // Waits until every key has been read, after the changes queued before; keys without an entry,
  // or that could not be read in time, are missing from the result.
  QHash<QString, QString> read(const QStringList& keys, int timeoutMs = kDefaultReadTimeoutMs);
  void write(const QString& key, const QString& secret);
  void remove(const QString& key);
  // The secret of oldKey moves to newKey; when oldKey has none, newKey is left without one too.
  void move(const QString& oldKey, const QString& newKey);
  // Waits until every change queued so far has been carried out; false when time ran out.
  bool waitForPendingChanges(int timeoutMs = kDefaultWaitTimeoutMs);
  // Writes, removals and moves not yet carried out (reads do not count).
  bool hasPendingChanges() const { return m_pendingChanges->load() > 0; }

  // How the service answered the last request; Ok before the first one.
  SecretStoreStatus lastStatus() const { return m_lastStatus.load(); }
  // False while the service is missing or failing: secrets given now live only in memory.
  bool canKeepSecrets() const;

  static constexpr int kDefaultReadTimeoutMs = 120000;
  static constexpr int kDefaultWaitTimeoutMs = 10000;

 signals:
  // Announced on the store's owner thread when canKeepSecrets() changes.
  void canKeepSecretsChanged(bool canKeepSecrets);

 private:
  void onStatus(SecretStoreStatus status);
  // Queues a write, removal or move, counted until the back end has answered it.
  void postChange(std::function<void(SecretStoreBackend& backend, const std::function<void()>& finished)> change);

  QString m_service;
  platform_secret_store_impl::SecretStoreWorker* m_worker = nullptr;
  std::shared_ptr<std::atomic<int>> m_pendingChanges = std::make_shared<std::atomic<int>>(0);
  std::atomic<SecretStoreStatus> m_lastStatus{SecretStoreStatus::Ok};
};
