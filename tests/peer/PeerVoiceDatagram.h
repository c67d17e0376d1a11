#pragma once
// The voice datagram forms, for both ends: the client's datagram carries the hash of its session
// id and the encrypted block; the server's is the encrypted block alone. The block is the AES-256
// CTR cipher text (random IV in front) of an argument list of the session id and one envelope.
#include <QByteArray>

class PeerVoiceDatagram {
 public:
  PeerVoiceDatagram() = delete;

  // Empty when the key is not 32 bytes (logged by the cipher).
  static QByteArray clientDatagram(const QByteArray& userSessionId, const QByteArray& udpCryptKey,
                                   const QByteArray& envelope);
  static QByteArray serverDatagram(const QByteArray& userSessionId, const QByteArray& udpCryptKey,
                                   const QByteArray& envelope);

  // The two items of a client datagram, undeciphered. False when it is not two byte arrays or the
  // hash is not 16 bytes long.
  static bool splitClientDatagram(const QByteArray& datagram, QByteArray* userSessionIdHash,
                                  QByteArray* encryptedBlock);
  // Deciphers a block and splits the plain text into session id and envelope. False when the
  // plain text is not two byte arrays (which is what a wrong key gives, almost surely).
  static bool openEncryptedBlock(const QByteArray& encryptedBlock, const QByteArray& udpCryptKey,
                                 QByteArray* userSessionId, QByteArray* envelope);
};
