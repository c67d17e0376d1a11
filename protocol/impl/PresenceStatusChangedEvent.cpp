#include "protocol/PresenceStatusChangedEvent.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "protocol/impl/NetworkMessageUtil.h"
#include "protocol/impl/PresenceStatusMapText.h"

using protocol_impl::NetworkMessageUtil;

PresenceStatusChangedEvent::PresenceStatusChangedEvent()
    : NetworkMessage(NetworkMessageType::PresenceStatusChangedEvent, true) {}

PresenceStatusChangedEvent::PresenceStatusChangedEvent(const QMap<long long, PresenceStatus>& presenceStatuses)
    : NetworkMessage(NetworkMessageType::PresenceStatusChangedEvent, false), m_presenceStatuses(presenceStatuses) {}

ArgList PresenceStatusChangedEvent::toArgs() const {
  ArgList args;
  args.appendByteArray(NetworkMessageUtil::toByteArray(m_presenceStatuses));
  return args;
}

PresenceStatusChangedEvent PresenceStatusChangedEvent::fromArgs(const ArgList& args) {
  QByteArray mapBytes;
  QMap<long long, PresenceStatus> presenceStatuses;
  if (!args.getByteArray(0, &mapBytes) || !NetworkMessageUtil::fromByteArray(mapBytes, &presenceStatuses)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return PresenceStatusChangedEvent();
  }
  return PresenceStatusChangedEvent(presenceStatuses);
}

QString PresenceStatusChangedEvent::toString() const {
  ToStringHelper helper(QStringLiteral("PresenceStatusChangedEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_presenceStatuses"), protocol_impl::presenceStatusMapText(m_presenceStatuses));
  return helper.toString();
}
