#pragma once

#include <QByteArray>

#include <memory>

namespace network_util_impl {
class AesCryptImpl;
}

// AES-256 in counter mode for the voice datagrams. A cipher text is a fresh random 16-byte IV
// followed by the plain text XOR the key stream (same length as the plain text); there is no
// padding and no authentication tag, so both ends must agree on exactly this layout.
// An instance is used by one thread at a time; separate instances are independent.
class AesCrypt {
 public:
  AesCrypt();
  ~AesCrypt();
  AesCrypt(const AesCrypt&) = delete;
  AesCrypt& operator=(const AesCrypt&) = delete;

  int keyLength() const;
  int blockSize() const;
  // True when the cipher context took the setting; it stays for the later calls.
  bool setPaddingEnabled(bool enabled);
  // The IV followed by the cipher text; empty on failure (logged).
  QByteArray encrypt(const QByteArray& data, const QByteArray& key);
  // The plain text; empty on failure (logged). A wrong key cannot be told: it gives bytes of the
  // right length that the caller's parser rejects.
  QByteArray decrypt(const QByteArray& data, const QByteArray& key);
  // keyLength() random bytes; empty on failure.
  static QByteArray generateCryptKey();

 private:
  std::unique_ptr<network_util_impl::AesCryptImpl> m_impl;
};
