#pragma once
#include <QByteArray>

class CryptUtil {
 public:
  CryptUtil() = delete;

  // SHA-1 of the eight bytes of the number, least significant first.
  static QByteArray sha1Hash(long long value);
  static QByteArray sha1Hash(const QByteArray& data);
};
