#include "protocol/AttachmentPagesResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "protocol/impl/NetworkMessageUtil.h"

#include <QDebug>

using protocol_impl::NetworkMessageUtil;

AttachmentPagesResponse::AttachmentPagesResponse() : Response(NetworkMessageType::AttachmentPagesResponse) {}

AttachmentPagesResponse::AttachmentPagesResponse(int requestId, long long roomId, const EntityPageList& attachmentPages)
    : Response(NetworkMessageType::AttachmentPagesResponse, requestId, ResponseError()),
      m_roomId(roomId),
      m_attachmentPages(attachmentPages) {}

ArgList AttachmentPagesResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendByteArray(NetworkMessageUtil::toByteArray(m_attachmentPages));
  return args;
}

AttachmentPagesResponse AttachmentPagesResponse::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long roomId = 0;
  QByteArray pagesBytes;
  EntityPageList attachmentPages;
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &roomId) || !args.getByteArray(2, &pagesBytes) ||
      !NetworkMessageUtil::fromByteArray(pagesBytes, &attachmentPages)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AttachmentPagesResponse();
  }
  return AttachmentPagesResponse(requestId, roomId, attachmentPages);
}

QString AttachmentPagesResponse::toString() const {
  ToStringHelper helper(QStringLiteral("AttachmentPagesResponse"), Response::toString());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_attachmentPages.toString()"), m_attachmentPages.toString());
  return helper.toString();
}
