#include "protocol/SetPushNotificationEncryptionKeyRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

SetPushNotificationEncryptionKeyRequest::SetPushNotificationEncryptionKeyRequest()
    : Request(NetworkMessageType::SetPushNotificationEncryptionKeyRequest) {}

SetPushNotificationEncryptionKeyRequest::SetPushNotificationEncryptionKeyRequest(int requestId,
                                                                                 const QByteArray& encryptionKey)
    : Request(NetworkMessageType::SetPushNotificationEncryptionKeyRequest, requestId), m_encryptionKey(encryptionKey) {}

ArgList SetPushNotificationEncryptionKeyRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(m_encryptionKey);
  return args;
}

SetPushNotificationEncryptionKeyRequest SetPushNotificationEncryptionKeyRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  QByteArray encryptionKey;
  if (!args.getInt32(0, &requestId) || !args.getByteArray(1, &encryptionKey)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetPushNotificationEncryptionKeyRequest();
  }
  return SetPushNotificationEncryptionKeyRequest(requestId, encryptionKey);
}

QString SetPushNotificationEncryptionKeyRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetPushNotificationEncryptionKeyRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_encryptionKey.size()"), m_encryptionKey.size());
  return helper.toString();
}
