#pragma once
// The system's secret service through QtKeychain: the Secret Service API (GNOME Keyring, KeePassXC)
// or KWallet, whichever the desktop offers. Never falls back to a plain file. A session bus on
// which neither service is registered nor can be started answers NoSecretService. Whether a secret
// lasts is asked of the Secret Service itself: an item in the collection of its "session" alias
// lives in memory only.
#include <memory>

#include "platform/secret_store/SecretStoreBackend.h"

class QObject;

class KeychainSecretStoreBackend : public SecretStoreBackend {
 public:
  KeychainSecretStoreBackend();
  ~KeychainSecretStoreBackend() override;

  void read(const QString& service, const QString& key, ReadCallback done) override;
  void write(const QString& service, const QString& key, const QString& secret, Callback done) override;
  void remove(const QString& service, const QString& key, Callback done) override;
  void isKeptForGood(const QString& service, const QString& key, KeptCallback done) override;

 private:
  QObject* jobContext();

  // Made on the calling thread at the first call; a job that ends after the back end is gone
  // answers no one.
  std::unique_ptr<QObject> m_jobContext;
};
