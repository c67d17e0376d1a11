#include "protocol/NudgeEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

NudgeEvent::NudgeEvent() : NetworkMessage(NetworkMessageType::NudgeEvent, true) {}

NudgeEvent::NudgeEvent(long long roomId, long long senderUserId)
    : NetworkMessage(NetworkMessageType::NudgeEvent, false), m_roomId(roomId), m_senderUserId(senderUserId) {}

ArgList NudgeEvent::toArgs() const {
  ArgList args;
  args.appendInt64(m_roomId);
  args.appendInt64(m_senderUserId);
  return args;
}

NudgeEvent NudgeEvent::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const long long roomId = reader.nextInt64();
  const long long senderUserId = reader.nextInt64();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return NudgeEvent();
  }
  return NudgeEvent(roomId, senderUserId);
}

QString NudgeEvent::toString() const {
  ToStringHelper helper(QStringLiteral("NudgeEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_senderUserId"), m_senderUserId);
  return helper.toString();
}
