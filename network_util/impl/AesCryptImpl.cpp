/*
 * Encrypts and decrypts byte arrays with AES-256 in counter mode through one OpenSSL context that
 * is reused for every call. The constructor binds the cipher to the context; cipherData then gives
 * it the key, IV and direction each time, so no key stream carries over from one message to the
 * next. Failures are logged and reach the caller as an empty result, since the output is assigned
 * only after the last step has succeeded.
 */
#include "network_util/impl/AesCryptImpl.h"

#include "network_util/OpenSslUtil.h"

#include <QDebug>

#include <openssl/err.h>
#include <openssl/rand.h>

#include <climits>

namespace network_util_impl {

namespace {
// Room for the final step of any OpenSSL cipher (its largest block length).
constexpr int kMaxBlockLength = EVP_MAX_BLOCK_LENGTH;
}  // namespace

AesCryptImpl::AesCryptImpl() {
  OpenSslUtil::loadDefaultProvider();
  m_ctx = EVP_CIPHER_CTX_new();
  // A missing context does not throw: the later calls test m_ctx and give up.
  if (m_ctx == nullptr) {
    printError("Failed to create cipher context.");
    return;
  }
  // Sets only the cipher; the direction given here is replaced by each call of cipherData.
  if (EVP_CipherInit_ex(m_ctx, cipher(), nullptr, nullptr, nullptr, Decrypt) != 1) {
    printError("Failed to init cipher context.");
  }
}

AesCryptImpl::~AesCryptImpl() {
  if (m_ctx != nullptr) {
    EVP_CIPHER_CTX_free(m_ctx);
  }
}

const EVP_CIPHER* AesCryptImpl::cipher() {
  return EVP_aes_256_ctr();
}

int AesCryptImpl::keyLength() {
  return EVP_CIPHER_key_length(cipher());
}

int AesCryptImpl::blockSize() {
  // Counter mode works as a stream cipher, so this is 1 and not the 16 bytes of an AES block.
  return EVP_CIPHER_block_size(cipher());
}

int AesCryptImpl::ivLength() const {
  return EVP_CIPHER_iv_length(cipher());
}

bool AesCryptImpl::setPaddingEnabled(bool enabled) {
  if (m_ctx == nullptr) {
    qCritical() << "m_ctx == nullptr";
    return false;
  }
  if (EVP_CIPHER_CTX_set_padding(m_ctx, enabled ? 1 : 0) == 0) {
    printError("Failed to set padding mode.");
    return false;
  }
  return true;
}

QByteArray AesCryptImpl::encrypt(const QByteArray& data, const QByteArray& key) {
  QByteArray result;
  cipherData(data, key, &result, Encrypt);
  return result;
}

QByteArray AesCryptImpl::decrypt(const QByteArray& data, const QByteArray& key) {
  QByteArray result;
  cipherData(data, key, &result, Decrypt);
  return result;
}

QByteArray AesCryptImpl::generateCryptKey() {
  QByteArray key(keyLength(), Qt::Uninitialized);
  if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), int(key.size())) != 1) {
    printError("Failed to generate crypt key.");
    return QByteArray();
  }
  return key;
}

bool AesCryptImpl::generateIV(unsigned char* iv) {
  if (RAND_bytes(iv, ivLength()) != 1) {
    printError("Failed to generate IV");
    return false;
  }
  return true;
}

void AesCryptImpl::cipherData(const QByteArray& input, const QByteArray& key, QByteArray* output,
                              int mode) {
  if (m_ctx == nullptr) {
    qCritical() << "m_ctx == nullptr";
    return;
  }
  if (key.size() != keyLength()) {
    qCritical() << "Invalid crypt key size.";
    return;
  }
  const int ivLen = ivLength();
  // When decrypting, the input begins with the IV, so fewer than 16 bytes cannot be valid; exactly
  // 16 give an empty plain text.
  if (input.isEmpty() || (mode == Decrypt && input.size() < ivLen)) {
    qCritical() << "Insufficient input data";
    return;
  }
  // OpenSSL's update call takes an int length; the work buffer adds the IV and a final block.
  if (input.size() > qsizetype(INT_MAX) - ivLen - kMaxBlockLength) {
    qCritical() << "Input data too large:" << input.size();
    return;
  }

  QByteArray buffer(input.size() + ivLen + kMaxBlockLength, Qt::Uninitialized);
  auto* bufferBytes = reinterpret_cast<unsigned char*>(buffer.data());
  const auto* inputBytes = reinterpret_cast<const unsigned char*>(input.constData());
  const unsigned char* iv = nullptr;
  const unsigned char* cipherInput = nullptr;
  int cipherInputLength = 0;
  unsigned char* cipherOutput = nullptr;
  int prefixLength = 0;
  // Encrypting writes a random IV at the start of the buffer and the cipher text behind it;
  // decrypting reads the IV from the start of the input and fills the buffer from its beginning.
  if (mode == Encrypt) {
    if (!generateIV(bufferBytes)) {
      return;
    }
    iv = bufferBytes;
    cipherInput = inputBytes;
    cipherInputLength = int(input.size());
    cipherOutput = bufferBytes + ivLen;
    prefixLength = ivLen;
  } else {
    iv = inputBytes;
    cipherInput = inputBytes + ivLen;
    cipherInputLength = int(input.size()) - ivLen;
    cipherOutput = bufferBytes;
  }

  const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.constData());
  // The null cipher keeps the one set in the constructor, along with the padding setting.
  if (EVP_CipherInit_ex(m_ctx, nullptr, nullptr, keyBytes, iv, mode) != 1) {
    printError("Failed to init context with key and IV.");
    return;
  }
  int outLen = 0;
  if (EVP_CipherUpdate(m_ctx, cipherOutput, &outLen, cipherInput, cipherInputLength) != 1) {
    printError("Failed to process data.");
    return;
  }
  int finalLen = 0;
  if (EVP_CipherFinal_ex(m_ctx, cipherOutput + outLen, &finalLen) != 1) {
    printError("Failed to pad data.");
    return;
  }
  // Cuts off the spare room: 100 bytes of plain text get a 148-byte buffer (100 + 16 + 32) and end
  // as 116, while decrypting those 116 gives back 100.
  buffer.truncate(prefixLength + outLen + finalLen);
  *output = std::move(buffer);
}

void AesCryptImpl::printError(const char* text) {
  // Peeking leaves the error in OpenSSL's queue; a code without a known reason gives null, printed
  // as an empty text.
  const unsigned long code = ERR_peek_last_error();
  const char* reason = ERR_reason_error_string(code);
  qCritical().noquote() << QString::asprintf("%s: %s (0x%08lx)", text, reason ? reason : "", code);
}

}  // namespace network_util_impl
