#pragma once

#include "protocol/Request.h"

#include <QByteArray>

// Hands the server a key for the encryption of push notifications. This client never sends it.
// The key is a secret: the debug text shows its length only.
class SetPushNotificationEncryptionKeyRequest : public Request {
 public:
  SetPushNotificationEncryptionKeyRequest();
  SetPushNotificationEncryptionKeyRequest(int requestId, const QByteArray& encryptionKey);

  const QByteArray& encryptionKey() const { return m_encryptionKey; }

  ArgList toArgs() const override;
  static SetPushNotificationEncryptionKeyRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QByteArray m_encryptionKey;
};
