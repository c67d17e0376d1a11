#include "protocol/InitConnectionRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "protocol/impl/SecretText.h"

#include <QDebug>

InitConnectionRequest::InitConnectionRequest() : Request(NetworkMessageType::InitConnectionRequest) {}

InitConnectionRequest::InitConnectionRequest(int requestId, const QByteArray& userSessionId)
    : Request(NetworkMessageType::InitConnectionRequest, requestId), m_userSessionId(userSessionId) {}

ArgList InitConnectionRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(m_userSessionId);
  return args;
}

InitConnectionRequest InitConnectionRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  QByteArray userSessionId;
  if (!args.getInt32(0, &requestId) || !args.getByteArray(1, &userSessionId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return InitConnectionRequest();
  }
  return InitConnectionRequest(requestId, userSessionId);
}

QString InitConnectionRequest::toString() const {
  ToStringHelper helper(QStringLiteral("InitConnectionRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_userSessionId"), protocol_impl::SecretText::maskedBytes(m_userSessionId));
  return helper.toString();
}
