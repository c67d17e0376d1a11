#include "protocol/EndCallRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

EndCallRequest::EndCallRequest() : Request(NetworkMessageType::EndCallRequest) {}

EndCallRequest::EndCallRequest(int requestId, const QByteArray& callId)
    : Request(NetworkMessageType::EndCallRequest, requestId), m_callId(callId) {}

ArgList EndCallRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(m_callId);
  return args;
}

EndCallRequest EndCallRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  QByteArray callId;
  if (!args.getInt32(0, &requestId) || !args.getByteArray(1, &callId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return EndCallRequest();
  }
  return EndCallRequest(requestId, callId);
}

QString EndCallRequest::toString() const {
  ToStringHelper helper(QStringLiteral("EndCallRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_callId"), QString::fromLatin1(m_callId.toHex()));
  return helper.toString();
}
