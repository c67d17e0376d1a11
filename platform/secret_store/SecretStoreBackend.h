#pragma once
// Where a secret store keeps its secrets: the system's secret service, or a stand-in. Every call
// answers exactly once through its callback, at once or later, on the thread that made the call.
// A store makes its calls from one thread of its own, one call at a time.
#include <QString>

#include <functional>

enum class SecretStoreStatus {
  Ok,
  // A read of a key without an entry. Removing a key without an entry is Ok.
  NotFound,
  // No secret service answers on this machine: nothing can be kept.
  NoSecretService,
  // The service answered with an error (locked, refused, broken).
  Failed,
};

QString secretStoreStatusName(SecretStoreStatus status);

class SecretStoreBackend {
 public:
  using ReadCallback = std::function<void(SecretStoreStatus status, const QString& secret)>;
  using Callback = std::function<void(SecretStoreStatus status)>;
  using KeptCallback = std::function<void(bool isKeptForGood)>;

  virtual ~SecretStoreBackend() = default;

  virtual void read(const QString& service, const QString& key, ReadCallback done) = 0;
  virtual void write(const QString& service, const QString& key, const QString& secret, Callback done) = 0;
  virtual void remove(const QString& service, const QString& key, Callback done) = 0;
  // Asked after a read found the key's secret: false when the service keeps it only in memory
  // until the service ends (GNOME Keyring's session collection, where there is no login keyring),
  // so that it will be gone at a later start. A service that cannot tell answers true.
  virtual void isKeptForGood(const QString& service, const QString& key, KeptCallback done);
};
