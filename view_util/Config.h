#pragma once
// The client's configuration: the application configuration with the core sections of the user
// interface registered, seven application-wide and seven per profile. Other components register
// their own sections when they are first created.
//
// Passwords of the login and proxy sections live in the system's secret store (service
// "Quelda Client", keys "<profile>/login" and "<profile>/network-proxy"), never in the settings
// file: they are read once for all profiles when the configuration is made, before any automatic
// login, and held by the sections in memory; a changed password is written to the store, a deleted
// profile's passwords are removed and a renamed profile's move with it. Where the store cannot keep
// them (secretStore()->canKeepSecrets()), passwords live for the session only.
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

  // The service name of the passwords in the secret store.
  static const QString SecretStoreService;

 private:
  SecretStore* m_secretStore = nullptr;
  view_util_impl::ProfilePasswordKeeper* m_passwordKeeper = nullptr;
};
