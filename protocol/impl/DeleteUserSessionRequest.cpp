#include "protocol/DeleteUserSessionRequest.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

DeleteUserSessionRequest::DeleteUserSessionRequest() : Request(NetworkMessageType::DeleteUserSessionRequest) {}

DeleteUserSessionRequest::DeleteUserSessionRequest(int requestId, const QByteArray& userSessionIdHash)
    : Request(NetworkMessageType::DeleteUserSessionRequest, requestId), m_userSessionIdHash(userSessionIdHash) {}

ArgList DeleteUserSessionRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(m_userSessionIdHash);
  return args;
}

DeleteUserSessionRequest DeleteUserSessionRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray userSessionIdHash = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return DeleteUserSessionRequest();
  }
  return DeleteUserSessionRequest(requestId, userSessionIdHash);
}

QString DeleteUserSessionRequest::toString() const {
  ToStringHelper helper(QStringLiteral("DeleteUserSessionRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("userSessionIdHash"), QString::fromLatin1(m_userSessionIdHash.toHex()));
  return helper.toString();
}
