#include "protocol/ScreenSharingFinishedEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

ScreenSharingFinishedEvent::ScreenSharingFinishedEvent()
    : NetworkMessage(NetworkMessageType::ScreenSharingFinishedEvent, true) {}

ScreenSharingFinishedEvent::ScreenSharingFinishedEvent(long long roomId, long long screenPublisherUserId)
    : NetworkMessage(NetworkMessageType::ScreenSharingFinishedEvent, false),
      m_roomId(roomId),
      m_screenPublisherUserId(screenPublisherUserId) {}

ArgList ScreenSharingFinishedEvent::toArgs() const {
  ArgList args;
  args.appendInt64(m_roomId);
  args.appendInt64(m_screenPublisherUserId);
  return args;
}

ScreenSharingFinishedEvent ScreenSharingFinishedEvent::fromArgs(const ArgList& args) {
  long long roomId = 0;
  long long screenPublisherUserId = 0;
  if (!args.getInt64(0, &roomId) || !args.getInt64(1, &screenPublisherUserId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return ScreenSharingFinishedEvent();
  }
  return ScreenSharingFinishedEvent(roomId, screenPublisherUserId);
}

QString ScreenSharingFinishedEvent::toString() const {
  ToStringHelper helper(QStringLiteral("ScreenSharingFinishedEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_screenPublisherUserId"), m_screenPublisherUserId);
  return helper.toString();
}
