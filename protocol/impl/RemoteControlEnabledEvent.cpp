#include "protocol/RemoteControlEnabledEvent.h"

#include "protocol/impl/RemoteControlText.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

RemoteControlEnabledEvent::RemoteControlEnabledEvent()
    : NetworkMessage(NetworkMessageType::RemoteControlEnabledEvent, true) {}

RemoteControlEnabledEvent::RemoteControlEnabledEvent(long long allowerUserId, long long roomId,
                                                     const FlatSet<long long>& enabledUserIds)
    : NetworkMessage(NetworkMessageType::RemoteControlEnabledEvent, false),
      m_allowerUserId(allowerUserId),
      m_roomId(roomId),
      m_enabledUserIds(enabledUserIds) {}

ArgList RemoteControlEnabledEvent::toArgs() const {
  ArgList args;
  args.appendInt64(m_allowerUserId);
  args.appendInt64(m_roomId);
  args.appendInt64List(m_enabledUserIds);
  return args;
}

RemoteControlEnabledEvent RemoteControlEnabledEvent::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const long long allowerUserId = reader.nextInt64();
  const long long roomId = reader.nextInt64();
  const FlatSet<long long> enabledUserIds(reader.nextInt64List());
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return RemoteControlEnabledEvent();
  }
  return RemoteControlEnabledEvent(allowerUserId, roomId, enabledUserIds);
}

QString RemoteControlEnabledEvent::toString() const {
  ToStringHelper helper(QStringLiteral("RemoteControlEnabledEvent"));
  helper.append(QStringLiteral("isNull()"), isNull());
  helper.append(QStringLiteral("m_allowerUserId"), m_allowerUserId);
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_enabledUserIds"), protocol_impl::RemoteControlText::userIds(m_enabledUserIds));
  return helper.toString();
}
