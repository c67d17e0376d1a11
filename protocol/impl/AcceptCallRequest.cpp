/*
 * Converts the acceptance of a call to an argument list and back, with the request id at position
 * 0 and the raw bytes of the call id at position 1. Reading goes by fixed position, so toArgs()
 * and fromArgs() must change together.
 */
#include "protocol/AcceptCallRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

AcceptCallRequest::AcceptCallRequest() : Request(NetworkMessageType::AcceptCallRequest) {}

AcceptCallRequest::AcceptCallRequest(int requestId, const QByteArray& callId)
    : Request(NetworkMessageType::AcceptCallRequest, requestId), m_callId(callId) {}

ArgList AcceptCallRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(m_callId);
  return args;
}

AcceptCallRequest AcceptCallRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  QByteArray callId;
  // One unreadable element discards the whole message: the caller gets the null request, not a
  // half-filled one.
  if (!args.getInt32(0, &requestId) || !args.getByteArray(1, &callId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AcceptCallRequest();
  }
  return AcceptCallRequest(requestId, callId);
}

QString AcceptCallRequest::toString() const {
  ToStringHelper helper(QStringLiteral("AcceptCallRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  // The id is bytes, not text, hence hex: the bytes 0x0A 0xFF print as "0aff".
  helper.append(QStringLiteral("m_callId"), QString::fromLatin1(m_callId.toHex()));
  return helper.toString();
}
