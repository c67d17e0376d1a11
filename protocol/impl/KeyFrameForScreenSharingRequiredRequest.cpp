#include "protocol/KeyFrameForScreenSharingRequiredRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

KeyFrameForScreenSharingRequiredRequest::KeyFrameForScreenSharingRequiredRequest()
    : Request(NetworkMessageType::KeyFrameForScreenSharingRequiredRequest) {}

KeyFrameForScreenSharingRequiredRequest::KeyFrameForScreenSharingRequiredRequest(int requestId, long long roomId,
                                                                                 long long screenPublisherUserId)
    : Request(NetworkMessageType::KeyFrameForScreenSharingRequiredRequest, requestId),
      m_roomId(roomId),
      m_screenPublisherUserId(screenPublisherUserId) {}

ArgList KeyFrameForScreenSharingRequiredRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendInt64(m_screenPublisherUserId);
  return args;
}

KeyFrameForScreenSharingRequiredRequest KeyFrameForScreenSharingRequiredRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long roomId = 0;
  long long screenPublisherUserId = 0;
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &roomId) || !args.getInt64(2, &screenPublisherUserId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return KeyFrameForScreenSharingRequiredRequest();
  }
  return KeyFrameForScreenSharingRequiredRequest(requestId, roomId, screenPublisherUserId);
}

QString KeyFrameForScreenSharingRequiredRequest::toString() const {
  ToStringHelper helper(QStringLiteral("KeyFrameForScreenSharingRequiredRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_screenPublisherUserId"), m_screenPublisherUserId);
  return helper.toString();
}
