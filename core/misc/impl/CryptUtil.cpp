#include "core/misc/CryptUtil.h"

#include <QtEndian>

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
