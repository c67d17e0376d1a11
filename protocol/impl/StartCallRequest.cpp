/*
 * Carries the data that opens a call: request id, call id as raw bytes, room id and callee user
 * id, in that order. fromArgs fetches them by index 0 to 3 and builds the request when the four
 * reads succeed; otherwise it logs the list and returns the default-constructed request.
 */
#include "protocol/StartCallRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

StartCallRequest::StartCallRequest() : Request(NetworkMessageType::StartCallRequest) {}

StartCallRequest::StartCallRequest(int requestId, const QByteArray& callId, long long roomId, long long calleeUserId)
    : Request(NetworkMessageType::StartCallRequest, requestId),
      m_callId(callId),
      m_roomId(roomId),
      m_calleeUserId(calleeUserId) {}

ArgList StartCallRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(m_callId);
  // Room and callee are both Int64, so swapping them would still parse and give the wrong pair;
  // the order has to stay equal to indices 2 and 3 in fromArgs.
  args.appendInt64(m_roomId);
  args.appendInt64(m_calleeUserId);
  return args;
}

StartCallRequest StartCallRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  QByteArray callId;
  long long roomId = 0;
  long long calleeUserId = 0;
  if (!args.getInt32(0, &requestId) || !args.getByteArray(1, &callId) || !args.getInt64(2, &roomId) ||
      !args.getInt64(3, &calleeUserId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return StartCallRequest();
  }
  return StartCallRequest(requestId, callId, roomId, calleeUserId);
}

QString StartCallRequest::toString() const {
  ToStringHelper helper(QStringLiteral("StartCallRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  // Raw bytes may not be printable, so the id is shown in hex, two characters per byte: the bytes
  // 0A FF print as 0aff.
  helper.append(QStringLiteral("m_callId"), QString::fromLatin1(m_callId.toHex()));
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_calleeUserId"), m_calleeUserId);
  return helper.toString();
}
