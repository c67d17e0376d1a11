#pragma once
// The client's configuration: the application configuration with the core sections of the user
// interface registered, seven application-wide and seven per profile. Other components register
// their own sections when they are first created.
//
// Passwords of the login and proxy sections live in the system's secret store (service
// "Quelda Client", keys "<profile>/login" and "<profile>/network-proxy") and are held by the
// sections in memory. They are asked for once for all profiles when the configuration is made,
// without waiting: a locked keyring may ask the user to unlock it first, and the window must not
// wait for that. Until the store has answered (arePasswordsLoaded(), passwordsLoaded()) the
// sections hold no password from it, so an automatic login waits for the answer. A changed password
// is written to the store, a deleted profile's passwords are removed and a renamed profile's move
// with it. The settings file, made readable by its owner only, keeps each password too, scrambled,
// until a later start reads it back from the store (a keyring may keep it in memory only), and
// keeps them all where no secret service is.
#include <memory>

#include "config/ApplicationConfig.h"

class SecretStore;
class SecretStoreBackend;

namespace view_util_impl {
class ProfilePasswordKeeper;
}

class Config : public ApplicationConfig {
  Q_OBJECT

 public:
  // Over the system's secret service.
  explicit Config(QObject* parent);
  Config(QObject* parent, std::unique_ptr<SecretStoreBackend> secretStoreBackend);
  ~Config() override;

  // The one instance, made at the first call with the application object as its parent; the
  // application's organisation and application names must be set before.
  static Config* global();

  SecretStore* secretStore() const { return m_secretStore; }
  // True once the secret store has answered at start and the sections hold what it gave.
  bool arePasswordsLoaded() const;

  // The service name of the passwords in the secret store.
  static const QString SecretStoreService;

 signals:
  // Once, when arePasswordsLoaded() becomes true.
  void passwordsLoaded();

 private:
  SecretStore* m_secretStore = nullptr;
  view_util_impl::ProfilePasswordKeeper* m_passwordKeeper = nullptr;
};
