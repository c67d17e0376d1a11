#pragma once
// Secrets kept in memory, for tests. The keyring outlives the back end, so that the store of a
// second start finds what the first one kept, and it can be switched to answer as a machine
// without a secret service does. Every operation may be called from any thread.
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

#include "platform/secret_store/SecretStoreBackend.h"

class VirtualKeyring {
 public:
  void setSecretServiceAvailable(bool available);
  bool isSecretServiceAvailable() const;

  bool contains(const QString& service, const QString& key) const;
  // Empty when there is no entry.
  QString secret(const QString& service, const QString& key) const;
  void setSecret(const QString& service, const QString& key, const QString& secret);
  // The keys with an entry, in ascending order.
  QStringList keys(const QString& service) const;

  // Writes and removals that the back end carried out.
  int writeCount() const;
  int removeCount() const;

 private:
  friend class VirtualSecretStoreBackend;

  mutable QMutex m_mutex;
  QMap<QPair<QString, QString>, QString> m_secrets;
  bool m_isSecretServiceAvailable = true;
  int m_writeCount = 0;
  int m_removeCount = 0;
};

class VirtualSecretStoreBackend : public SecretStoreBackend {
 public:
  explicit VirtualSecretStoreBackend(std::shared_ptr<VirtualKeyring> keyring = std::make_shared<VirtualKeyring>());

  const std::shared_ptr<VirtualKeyring>& keyring() const { return m_keyring; }

  // Answers at once, within the call.
  void read(const QString& service, const QString& key, ReadCallback done) override;
  void write(const QString& service, const QString& key, const QString& secret, Callback done) override;
  void remove(const QString& service, const QString& key, Callback done) override;

 private:
  std::shared_ptr<VirtualKeyring> m_keyring;
};
