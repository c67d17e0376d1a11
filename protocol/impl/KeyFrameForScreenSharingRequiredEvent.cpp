#include "protocol/KeyFrameForScreenSharingRequiredEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

KeyFrameForScreenSharingRequiredEvent::KeyFrameForScreenSharingRequiredEvent()
    : NetworkMessage(NetworkMessageType::KeyFrameForScreenSharingRequiredEvent, true) {}

KeyFrameForScreenSharingRequiredEvent::KeyFrameForScreenSharingRequiredEvent(long long roomId)
    : NetworkMessage(NetworkMessageType::KeyFrameForScreenSharingRequiredEvent, false), m_roomId(roomId) {}

ArgList KeyFrameForScreenSharingRequiredEvent::toArgs() const {
  ArgList args;
  args.appendInt64(m_roomId);
  return args;
}

KeyFrameForScreenSharingRequiredEvent KeyFrameForScreenSharingRequiredEvent::fromArgs(const ArgList& args) {
  long long roomId = 0;
  if (!args.getInt64(0, &roomId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return KeyFrameForScreenSharingRequiredEvent();
  }
  return KeyFrameForScreenSharingRequiredEvent(roomId);
}

QString KeyFrameForScreenSharingRequiredEvent::toString() const {
  ToStringHelper helper(QStringLiteral("KeyFrameForScreenSharingRequiredEvent"));
  helper.append(QStringLiteral("isNull()"), isNull());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  return helper.toString();
}
