/*
 * Checks AesCrypt against published vectors, against OpenSSL used directly, and against itself in
 * round trips. The layout throughout is a 16-byte IV followed by AES-256-CTR output of the same
 * length as the plain text. Failures come back as an empty result, so the tests capture the log to
 * tell an error from a rightly empty answer. The last two tests cover the wording of OpenSSL
 * errors and the reported library version.
 */
#include "network_util/AesCrypt.h"
#include "network_util/OpenSslUtil.h"
#include "network_util/impl/AesCryptImpl.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

namespace {

// NIST SP 800-38A, F.5.5 CTR-AES256.Encrypt.
const QByteArray kNistKey = QByteArray::fromHex(
    "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
// Stands in front of the cipher text in the tests, where decrypt expects the IV.
const QByteArray kNistInitialCounter = QByteArray::fromHex("f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff");
const QByteArray kNistPlainText = QByteArray::fromHex(
    "6bc1bee22e409f96e93d7e117393172a"
    "ae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52ef"
    "f69f2445df4f9b17ad2b417be66c3710");
const QByteArray kNistCipherText = QByteArray::fromHex(
    "601ec313775789a5b7a7f504bbf3d228"
    "f443e3ca4d62b59aca84e990cacaf5c5"
    "2b0930daa23de94ce87017ba2d84988d"
    "dfc9c58db67aada613c2dd08457941a6");

// Makes repeatable bytes 3, 10, 17 and so on, wrapping at 256, so that neighbouring blocks differ
// and a misplaced block would be noticed.
QByteArray pattern(int size) {
  QByteArray bytes(size, Qt::Uninitialized);
  for (int i = 0; i < size; ++i) {
    bytes[i] = char(i * 7 + 3);
  }
  return bytes;
}

}  // namespace

TEST(AesCryptTest, CipherParameters) {
  AesCrypt crypt;
  EXPECT_EQ(crypt.keyLength(), 32);
  // CTR mode works as a stream cipher, for which OpenSSL reports a block size of 1, not the 16 of
  // AES itself.
  EXPECT_EQ(crypt.blockSize(), 1);
}

TEST(AesCryptTest, DecryptsNistCtrAes256Vector) {
  AesCrypt crypt;
  LogCapture log;
  EXPECT_EQ(crypt.decrypt(kNistInitialCounter + kNistCipherText, kNistKey), kNistPlainText);
  // A part of the stream that does not end on a block boundary.
  EXPECT_EQ(crypt.decrypt(kNistInitialCounter + kNistCipherText.left(37), kNistKey),
            kNistPlainText.left(37));
  EXPECT_EQ(log.count(), 0);
}

TEST(AesCryptTest, EncryptionIsTheNistKeyStreamBehindItsOwnIv) {
  // The IV of an encryption is random, so check the cipher text against a decryption of the
  // NIST plain text under that IV made by OpenSSL directly.
  AesCrypt crypt;
  const QByteArray cipherText = crypt.encrypt(kNistPlainText, kNistKey);
  ASSERT_EQ(cipherText.size(), kNistPlainText.size() + 16);

  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  // OpenSSL reads exactly 16 bytes from the IV pointer, so the start of the cipher text can be
  // passed as it is.
  ASSERT_EQ(EVP_DecryptInit_ex(ctx, EVP_aes_256_ctr(), nullptr,
                               reinterpret_cast<const unsigned char*>(kNistKey.constData()),
                               reinterpret_cast<const unsigned char*>(cipherText.constData())),
            1);
  QByteArray plain(kNistPlainText.size(), '\0');
  int length = 0;
  // Skips the IV. CTR holds no bytes back for a final block, so this one call yields all 64 bytes
  // and no final call is needed.
  ASSERT_EQ(EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &length,
                              reinterpret_cast<const unsigned char*>(cipherText.constData()) + 16,
                              int(cipherText.size()) - 16),
            1);
  EVP_CIPHER_CTX_free(ctx);
  EXPECT_EQ(length, kNistPlainText.size());
  EXPECT_EQ(plain, kNistPlainText);
}

TEST(AesCryptTest, RoundTripsAndFreshIvForEverySize) {
  AesCrypt crypt;
  const QByteArray key = AesCrypt::generateCryptKey();
  LogCapture log;
  // Sizes just below, at and above the 16-byte block, the smallest one, and one of many blocks
  // that ends in the middle of one.
  for (int size : {1, 15, 16, 17, 1400}) {
    SCOPED_TRACE(size);
    const QByteArray plain = pattern(size);
    const QByteArray first = crypt.encrypt(plain, key);
    const QByteArray second = crypt.encrypt(plain, key);
    EXPECT_EQ(first.size(), size + 16);
    EXPECT_NE(first, second);
    // In CTR mode the same key and IV give the same key stream, so each encryption needs a new IV.
    // Comparing the first 16 bytes checks the IV itself.
    EXPECT_NE(first.left(16), second.left(16));
    EXPECT_EQ(crypt.decrypt(first, key), plain);
    EXPECT_EQ(crypt.decrypt(second, key), plain);
  }
  EXPECT_EQ(log.count(), 0);
}

TEST(AesCryptTest, RejectsKeysOfWrongSize) {
  AesCrypt crypt;
  const QByteArray plain = pattern(20);
  // Made with a good key, so that the key size is the only thing wrong in the decryption below.
  const QByteArray cipherText = crypt.encrypt(plain, kNistKey);
  for (int size : {0, 31, 33}) {
    SCOPED_TRACE(size);
    const QByteArray key(size, 'k');
    LogCapture log;
    EXPECT_TRUE(crypt.encrypt(plain, key).isEmpty());
    EXPECT_TRUE(crypt.decrypt(cipherText, key).isEmpty());
    // One line comes from encrypt and one from decrypt.
    EXPECT_EQ(log.messages(QtCriticalMsg).count("Invalid crypt key size."), 2);
  }
}

TEST(AesCryptTest, InsufficientInput) {
  AesCrypt crypt;
  {
    LogCapture log;
    EXPECT_TRUE(crypt.encrypt(QByteArray(), kNistKey).isEmpty());
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Insufficient input data"));
  }
  for (int size = 1; size <= 15; ++size) {
    SCOPED_TRACE(size);
    LogCapture log;
    EXPECT_TRUE(crypt.decrypt(QByteArray(size, 'x'), kNistKey).isEmpty());
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Insufficient input data"));
  }
  // An IV alone is a valid cipher text of an empty plain text.
  LogCapture log;
  // The result looks the same as a failure, so only the silent log shows that 16 bytes were
  // accepted.
  EXPECT_TRUE(crypt.decrypt(kNistInitialCounter, kNistKey).isEmpty());
  EXPECT_EQ(log.count(), 0);
}

TEST(AesCryptTest, WrongKeyGivesGarbageOfTheSameLengthWithoutLog) {
  AesCrypt crypt;
  const QByteArray plain = pattern(100);
  const QByteArray cipherText = crypt.encrypt(plain, kNistKey);
  QByteArray otherKey = kNistKey;
  // Flips a single bit of the key. CTR output carries no check value, so decrypt cannot notice
  // this and returns 100 wrong bytes.
  otherKey[0] = char(otherKey[0] ^ 1);
  LogCapture log;
  const QByteArray decrypted = crypt.decrypt(cipherText, otherKey);
  EXPECT_EQ(decrypted.size(), plain.size());
  EXPECT_NE(decrypted, plain);
  EXPECT_EQ(log.count(), 0);
}

// A stream cipher has nothing to pad: with the switch on or off, 33 bytes become 49, which is the
// IV plus the data.
TEST(AesCryptTest, PaddingSwitchDoesNotChangeTheLayout) {
  AesCrypt crypt;
  for (bool enabled : {false, true}) {
    SCOPED_TRACE(enabled);
    EXPECT_TRUE(crypt.setPaddingEnabled(enabled));
    for (int size : {1, 16, 33}) {
      const QByteArray cipherText = crypt.encrypt(pattern(size), kNistKey);
      EXPECT_EQ(cipherText.size(), size + 16);
      EXPECT_EQ(crypt.decrypt(cipherText, kNistKey), pattern(size));
    }
  }
}

TEST(AesCryptTest, GeneratedKeysAreRandom) {
  const QByteArray first = AesCrypt::generateCryptKey();
  const QByteArray second = AesCrypt::generateCryptKey();
  EXPECT_EQ(first.size(), 32);
  EXPECT_EQ(second.size(), 32);
  EXPECT_NE(first, second);
}

TEST(AesCryptTest, OpenSslFailureLineNamesTheReasonAndCode) {
  // Empties the thread's error queue, so that the error raised next is the only one printError can
  // find.
  ERR_clear_error();
  ERR_raise(ERR_LIB_EVP, EVP_R_INVALID_KEY_LENGTH);
  // Peeking leaves the error in the queue for printError. The code is read back, not written out,
  // because it packs library and reason together.
  const unsigned long code = ERR_peek_last_error();
  LogCapture log;
  network_util_impl::AesCryptImpl::printError("Failed to process data.");
  ERR_clear_error();
  ASSERT_EQ(log.count(), 1);
  EXPECT_EQ(log.entries().first().type, QtCriticalMsg);
  EXPECT_EQ(log.entries().first().message,
            QString::asprintf("Failed to process data.: invalid key length (0x%08lx)", code));
}

TEST(OpenSslUtilTest, VersionComesFromTheRunningLibrary) {
  const QString version = OpenSslUtil::versionString();
  // OpenSSL_version asks the library loaded at run time, whereas the version macros would give the
  // headers used at build time.
  EXPECT_EQ(version, QString::fromUtf8(OpenSSL_version(OPENSSL_VERSION)));
  EXPECT_TRUE(version.startsWith("OpenSSL 3.")) << qPrintable(version);
}
