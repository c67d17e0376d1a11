#include "core/misc/CryptUtil.h"

#include <QtEndian>

#include <openssl/evp.h>
#include <openssl/sha.h>

QByteArray CryptUtil::sha1Hash(long long value) {
  const qint64 littleEndian = qToLittleEndian(qint64(value));
  return sha1Hash(QByteArray(reinterpret_cast<const char*>(&littleEndian), sizeof(littleEndian)));
}

// The same digest as QCryptographicHash's, at OpenSSL's speed (its processor's SHA instructions):
// a company's chart of users and rooms is megabytes, hashed on the window's thread at every pass.
QByteArray CryptUtil::sha1Hash(const QByteArray& data) {
  QByteArray digest(SHA_DIGEST_LENGTH, Qt::Uninitialized);
  SHA1(reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size()),
       reinterpret_cast<unsigned char*>(digest.data()));
  return digest;
}

struct Sha1Digest::State {
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  ~State() { EVP_MD_CTX_free(context); }
};

Sha1Digest::Sha1Digest() : m_state(std::make_unique<State>()) {
  EVP_DigestInit_ex(m_state->context, EVP_sha1(), nullptr);
}

Sha1Digest::~Sha1Digest() = default;

void Sha1Digest::add(const QByteArray& bytes) {
  EVP_DigestUpdate(m_state->context, bytes.constData(), size_t(bytes.size()));
}

QByteArray Sha1Digest::result() {
  QByteArray digest(SHA_DIGEST_LENGTH, Qt::Uninitialized);
  EVP_DigestFinal_ex(m_state->context, reinterpret_cast<unsigned char*>(digest.data()), nullptr);
  return digest;
}
