/*
 * Carries one idle flag under a request id. Unlike a sequential reader, fromArgs addresses the
 * arguments by index, so the indexes 0 and 1 have to follow the append order in toArgs.
 */
#include "protocol/SetIdleStateRequest.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

SetIdleStateRequest::SetIdleStateRequest() : Request(NetworkMessageType::SetIdleStateRequest) {}

SetIdleStateRequest::SetIdleStateRequest(int requestId, bool isIdleState)
    : Request(NetworkMessageType::SetIdleStateRequest, requestId), m_isIdleState(isIdleState) {}

ArgList SetIdleStateRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendBool(m_isIdleState);
  return args;
}

SetIdleStateRequest SetIdleStateRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  bool isIdleState = false;
  // The second lookup runs only if the first succeeded. The starting values 0 and false never
  // reach a request as stand-alone defaults, since either failure leaves through this branch.
  if (!args.getInt32(0, &requestId) || !args.getBool(1, &isIdleState)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetIdleStateRequest();
  }
  return SetIdleStateRequest(requestId, isIdleState);
}

QString SetIdleStateRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetIdleStateRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_isIdleState"), m_isIdleState);
  return helper.toString();
}
