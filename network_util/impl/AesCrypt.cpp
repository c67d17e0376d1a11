/*
 * Passes each call on to AesCryptImpl, which keeps OpenSSL's headers out of the public header;
 * only padding, encrypt and decrypt need the instance and its context.
 */
#include "network_util/AesCrypt.h"

#include "network_util/impl/AesCryptImpl.h"

AesCrypt::AesCrypt() : m_impl(std::make_unique<network_util_impl::AesCryptImpl>()) {}

// Defined here, where AesCryptImpl is a complete type, as the unique_ptr needs to delete it.
AesCrypt::~AesCrypt() = default;

int AesCrypt::keyLength() const {
  return network_util_impl::AesCryptImpl::keyLength();
}

int AesCrypt::blockSize() const {
  return network_util_impl::AesCryptImpl::blockSize();
}

bool AesCrypt::setPaddingEnabled(bool enabled) {
  return m_impl->setPaddingEnabled(enabled);
}

QByteArray AesCrypt::encrypt(const QByteArray& data, const QByteArray& key) {
  return m_impl->encrypt(data, key);
}

QByteArray AesCrypt::decrypt(const QByteArray& data, const QByteArray& key) {
  return m_impl->decrypt(data, key);
}

QByteArray AesCrypt::generateCryptKey() {
  return network_util_impl::AesCryptImpl::generateCryptKey();
}
