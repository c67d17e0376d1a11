/*
 * Carries a presence status as a one-byte number under a request id. fromArgs fetches both
 * arguments by index and converts the number with PresenceStatus::fromInt.
 */
#include "protocol/SetPresenceStatusRequest.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

SetPresenceStatusRequest::SetPresenceStatusRequest() : Request(NetworkMessageType::SetPresenceStatusRequest) {}

SetPresenceStatusRequest::SetPresenceStatusRequest(int requestId, const PresenceStatus& presenceStatus)
    : Request(NetworkMessageType::SetPresenceStatusRequest, requestId), m_presenceStatus(presenceStatus) {}

ArgList SetPresenceStatusRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt8(m_presenceStatus.value());
  return args;
}

SetPresenceStatusRequest SetPresenceStatusRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  signed char statusValue = 0;
  // Index 0 is the id and index 1 the status, as appended in toArgs. A missing or mistyped
  // argument ends here; a readable byte with an unknown status number does not, and its handling
  // is left to PresenceStatus::fromInt.
  if (!args.getInt32(0, &requestId) || !args.getInt8(1, &statusValue)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetPresenceStatusRequest();
  }
  return SetPresenceStatusRequest(requestId, PresenceStatus::fromInt(statusValue));
}

QString SetPresenceStatusRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetPresenceStatusRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_presenceStatus.name()"), m_presenceStatus.name());
  return helper.toString();
}
