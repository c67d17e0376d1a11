#include "protocol/AttachmentIdToLastModifiedResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "protocol/impl/NetworkMessageUtil.h"

#include <QDebug>

using protocol_impl::NetworkMessageUtil;

AttachmentIdToLastModifiedResponse::AttachmentIdToLastModifiedResponse()
    : Response(NetworkMessageType::AttachmentIdToLastModifiedResponse) {}

AttachmentIdToLastModifiedResponse::AttachmentIdToLastModifiedResponse(
    int requestId, long long roomId, const EntityIdRange& requestedAttachmentIdRange,
    const EntityIdToLastModifiedMap& attachmentIdToLastModifiedMap)
    : Response(NetworkMessageType::AttachmentIdToLastModifiedResponse, requestId, ResponseError()),
      m_roomId(roomId),
      m_requestedAttachmentIdRange(requestedAttachmentIdRange),
      m_attachmentIdToLastModifiedMap(attachmentIdToLastModifiedMap) {}

ArgList AttachmentIdToLastModifiedResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendInt64(m_requestedAttachmentIdRange.minEntityId());
  args.appendInt64(m_requestedAttachmentIdRange.maxEntityId());
  args.appendByteArray(
      NetworkMessageUtil::toByteArray(static_cast<const QMap<long long, long long>&>(m_attachmentIdToLastModifiedMap)));
  return args;
}

AttachmentIdToLastModifiedResponse AttachmentIdToLastModifiedResponse::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long roomId = 0;
  long long firstAttachmentId = 0;
  long long lastAttachmentId = 0;
  QByteArray mapBytes;
  QMap<long long, long long> attachmentIdToLastModifiedMap;
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &roomId) || !args.getInt64(2, &firstAttachmentId) ||
      !args.getInt64(3, &lastAttachmentId) || !args.getByteArray(4, &mapBytes) ||
      !NetworkMessageUtil::fromByteArray(mapBytes, &attachmentIdToLastModifiedMap)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AttachmentIdToLastModifiedResponse();
  }
  return AttachmentIdToLastModifiedResponse(requestId, roomId, EntityIdRange(firstAttachmentId, lastAttachmentId),
                                            EntityIdToLastModifiedMap(attachmentIdToLastModifiedMap));
}

QString AttachmentIdToLastModifiedResponse::toString() const {
  ToStringHelper helper(QStringLiteral("AttachmentIdToLastModifiedResponse"), Response::toString());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_requestedAttachmentIdRange.toString()"), m_requestedAttachmentIdRange.toString());
  helper.append(QStringLiteral("m_attachmentIdToLastModifiedMap.toString()"),
                m_attachmentIdToLastModifiedMap.toString());
  return helper.toString();
}
