#include "platform/secret_store/VirtualSecretStoreBackend.h"

#include <QMutexLocker>

void VirtualKeyring::setSecretServiceAvailable(bool available) {
  QMutexLocker locker(&m_mutex);
  m_isSecretServiceAvailable = available;
}

bool VirtualKeyring::isSecretServiceAvailable() const {
  QMutexLocker locker(&m_mutex);
  return m_isSecretServiceAvailable;
}

bool VirtualKeyring::contains(const QString& service, const QString& key) const {
  QMutexLocker locker(&m_mutex);
  return m_secrets.contains({service, key});
}

QString VirtualKeyring::secret(const QString& service, const QString& key) const {
  QMutexLocker locker(&m_mutex);
  return m_secrets.value({service, key});
}

void VirtualKeyring::setSecret(const QString& service, const QString& key, const QString& secret) {
  QMutexLocker locker(&m_mutex);
  m_secrets.insert({service, key}, secret);
}

QStringList VirtualKeyring::keys(const QString& service) const {
  QMutexLocker locker(&m_mutex);
  QStringList result;
  for (auto it = m_secrets.cbegin(); it != m_secrets.cend(); ++it) {
    if (it.key().first == service) {
      result.append(it.key().second);
    }
  }
  return result;
}

int VirtualKeyring::writeCount() const {
  QMutexLocker locker(&m_mutex);
  return m_writeCount;
}

int VirtualKeyring::removeCount() const {
  QMutexLocker locker(&m_mutex);
  return m_removeCount;
}

VirtualSecretStoreBackend::VirtualSecretStoreBackend(std::shared_ptr<VirtualKeyring> keyring)
    : m_keyring(std::move(keyring)) {}

void VirtualSecretStoreBackend::read(const QString& service, const QString& key, ReadCallback done) {
  SecretStoreStatus status = SecretStoreStatus::NotFound;
  QString secret;
  {
    QMutexLocker locker(&m_keyring->m_mutex);
    if (!m_keyring->m_isSecretServiceAvailable) {
      status = SecretStoreStatus::NoSecretService;
    } else if (const auto it = m_keyring->m_secrets.constFind({service, key}); it != m_keyring->m_secrets.cend()) {
      status = SecretStoreStatus::Ok;
      secret = *it;
    }
  }
  done(status, secret);
}

void VirtualSecretStoreBackend::write(const QString& service, const QString& key, const QString& secret,
                                      Callback done) {
  SecretStoreStatus status = SecretStoreStatus::NoSecretService;
  {
    QMutexLocker locker(&m_keyring->m_mutex);
    if (m_keyring->m_isSecretServiceAvailable) {
      m_keyring->m_secrets.insert({service, key}, secret);
      ++m_keyring->m_writeCount;
      status = SecretStoreStatus::Ok;
    }
  }
  done(status);
}

void VirtualSecretStoreBackend::remove(const QString& service, const QString& key, Callback done) {
  SecretStoreStatus status = SecretStoreStatus::NoSecretService;
  {
    QMutexLocker locker(&m_keyring->m_mutex);
    if (m_keyring->m_isSecretServiceAvailable) {
      if (m_keyring->m_secrets.remove({service, key}) > 0) {
        ++m_keyring->m_removeCount;
      }
      status = SecretStoreStatus::Ok;
    }
  }
  done(status);
}
