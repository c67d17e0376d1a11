#include "core/misc/CryptUtil.h"

#include <QCryptographicHash>
#include <QtEndian>

QByteArray CryptUtil::sha1Hash(long long value) {
  const qint64 littleEndian = qToLittleEndian(qint64(value));
  return sha1Hash(QByteArray(reinterpret_cast<const char*>(&littleEndian), sizeof(littleEndian)));
}

QByteArray CryptUtil::sha1Hash(const QByteArray& data) {
  return QCryptographicHash::hash(data, QCryptographicHash::Sha1);
}
