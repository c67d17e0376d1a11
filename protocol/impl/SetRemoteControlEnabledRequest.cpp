#include "protocol/SetRemoteControlEnabledRequest.h"

#include "protocol/impl/RemoteControlText.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetRemoteControlEnabledRequest::SetRemoteControlEnabledRequest()
    : Request(NetworkMessageType::SetRemoteControlEnabledRequest) {}

SetRemoteControlEnabledRequest::SetRemoteControlEnabledRequest(int requestId, long long roomId,
                                                               const FlatSet<long long>& enabledUserIds)
    : Request(NetworkMessageType::SetRemoteControlEnabledRequest, requestId),
      m_roomId(roomId),
      m_enabledUserIds(enabledUserIds) {}

ArgList SetRemoteControlEnabledRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendInt64List(m_enabledUserIds);
  return args;
}

SetRemoteControlEnabledRequest SetRemoteControlEnabledRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long roomId = reader.nextInt64();
  const FlatSet<long long> enabledUserIds(reader.nextInt64List());
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetRemoteControlEnabledRequest();
  }
  return SetRemoteControlEnabledRequest(requestId, roomId, enabledUserIds);
}

QString SetRemoteControlEnabledRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetRemoteControlEnabledRequest"));
  helper.append(QStringLiteral("isNull()"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_enabledUserIds"), protocol_impl::RemoteControlText::userIds(m_enabledUserIds));
  return helper.toString();
}
