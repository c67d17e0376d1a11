/*
 * Builds and opens the voice datagrams of both directions. The inner part is the same for both:
 * the session id and the envelope as a pair, encrypted with the session's UDP key. A client's
 * datagram wraps that block in a second, plain pair with a hash of the session id, by which the
 * receiver can choose the key before it decrypts anything.
 */
#include "tests/peer/PeerVoiceDatagram.h"

#include "core/serialization/ArgList.h"
#include "network_util/AesCrypt.h"
#include "protocol/NetworkMessage.h"

namespace {

constexpr qsizetype kSessionIdHashSize = 16;

QByteArray pairOf(const QByteArray& first, const QByteArray& second) {
  ArgList args;
  args.appendByteArray(first);
  args.appendByteArray(second);
  return args.data();
}

// Succeeds only for exactly two arguments; on failure the outputs may be partly written.
bool readPair(const QByteArray& bytes, QByteArray* first, QByteArray* second) {
  ArgList args;
  return ArgList::fromByteArray(bytes, &args) && args.size() == 2 && args.getByteArray(0, first) &&
         args.getByteArray(1, second);
}

QByteArray encryptedBlock(const QByteArray& userSessionId, const QByteArray& udpCryptKey, const QByteArray& envelope) {
  AesCrypt cipher;
  // Encryption and decryption must both have padding off, or one cannot read the other's blocks.
  cipher.setPaddingEnabled(false);
  return cipher.encrypt(pairOf(userSessionId, envelope), udpCryptKey);
}

}  // namespace

QByteArray PeerVoiceDatagram::clientDatagram(const QByteArray& userSessionId, const QByteArray& udpCryptKey,
                                             const QByteArray& envelope) {
  const QByteArray block = encryptedBlock(userSessionId, udpCryptKey, envelope);
  // A failed encryption gives an empty datagram, not a hash paired with nothing.
  return block.isEmpty() ? QByteArray() : pairOf(NetworkMessage::userSessionIdHash(userSessionId), block);
}

QByteArray PeerVoiceDatagram::serverDatagram(const QByteArray& userSessionId, const QByteArray& udpCryptKey,
                                             const QByteArray& envelope) {
  return encryptedBlock(userSessionId, udpCryptKey, envelope);
}

bool PeerVoiceDatagram::splitClientDatagram(const QByteArray& datagram, QByteArray* userSessionIdHash,
                                            QByteArray* encryptedBlock) {
  // Local copies keep the caller's outputs untouched when the datagram is refused.
  QByteArray hash;
  QByteArray block;
  if (!readPair(datagram, &hash, &block) || hash.size() != kSessionIdHashSize) {
    return false;
  }
  *userSessionIdHash = hash;
  *encryptedBlock = block;
  return true;
}

bool PeerVoiceDatagram::openEncryptedBlock(const QByteArray& encryptedBlock, const QByteArray& udpCryptKey,
                                           QByteArray* userSessionId, QByteArray* envelope) {
  AesCrypt cipher;
  cipher.setPaddingEnabled(false);
  const QByteArray plainText = cipher.decrypt(encryptedBlock, udpCryptKey);
  return !plainText.isEmpty() && readPair(plainText, userSessionId, envelope);
}
