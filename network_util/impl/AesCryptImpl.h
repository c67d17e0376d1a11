#pragma once

#include <QByteArray>

#include <openssl/evp.h>

namespace network_util_impl {

class AesCryptImpl {
 public:
  enum Mode { Decrypt = 0, Encrypt = 1 };

  AesCryptImpl();
  ~AesCryptImpl();
  AesCryptImpl(const AesCryptImpl&) = delete;
  AesCryptImpl& operator=(const AesCryptImpl&) = delete;

  static const EVP_CIPHER* cipher();
  static int keyLength();
  static int blockSize();
  int ivLength() const;

  bool setPaddingEnabled(bool enabled);
  QByteArray encrypt(const QByteArray& data, const QByteArray& key);
  QByteArray decrypt(const QByteArray& data, const QByteArray& key);
  static QByteArray generateCryptKey();

  bool generateIV(unsigned char* iv);
  // The one worker of both directions; replaces *output only on success.
  void cipherData(const QByteArray& input, const QByteArray& key, QByteArray* output, int mode);
  // Logs an OpenSSL failure with the reason of the calling thread's latest queued error.
  static void printError(const char* text);

 private:
  EVP_CIPHER_CTX* m_ctx = nullptr;
};

}  // namespace network_util_impl
