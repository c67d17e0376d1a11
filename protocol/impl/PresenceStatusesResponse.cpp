#include "protocol/PresenceStatusesResponse.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "protocol/impl/NetworkMessageUtil.h"
#include "protocol/impl/PresenceStatusMapText.h"

using protocol_impl::NetworkMessageUtil;

PresenceStatusesResponse::PresenceStatusesResponse() : Response(NetworkMessageType::PresenceStatusesResponse) {}

PresenceStatusesResponse::PresenceStatusesResponse(int requestId,
                                                   const QMap<long long, PresenceStatus>& presenceStatuses)
    : Response(NetworkMessageType::PresenceStatusesResponse, requestId, ResponseError()),
      m_presenceStatuses(presenceStatuses) {}

ArgList PresenceStatusesResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(NetworkMessageUtil::toByteArray(m_presenceStatuses));
  return args;
}

PresenceStatusesResponse PresenceStatusesResponse::fromArgs(const ArgList& args) {
  int requestId = 0;
  QByteArray mapBytes;
  QMap<long long, PresenceStatus> presenceStatuses;
  if (!args.getInt32(0, &requestId) || !args.getByteArray(1, &mapBytes) ||
      !NetworkMessageUtil::fromByteArray(mapBytes, &presenceStatuses)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return PresenceStatusesResponse();
  }
  return PresenceStatusesResponse(requestId, presenceStatuses);
}

QString PresenceStatusesResponse::toString() const {
  ToStringHelper helper(QStringLiteral("PresenceStatusesResponse"), Response::toString());
  helper.append(QStringLiteral("m_presenceStatuses"), protocol_impl::presenceStatusMapText(m_presenceStatuses));
  return helper.toString();
}
