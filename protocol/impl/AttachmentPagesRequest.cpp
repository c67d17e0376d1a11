#include "protocol/AttachmentPagesRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

namespace {
constexpr long long kAttachmentPagesArgCountWithPageSize = 3;
}  // namespace

AttachmentPagesRequest::AttachmentPagesRequest() : Request(NetworkMessageType::AttachmentPagesRequest) {}

AttachmentPagesRequest::AttachmentPagesRequest(int requestId, long long roomId, int attachmentsPerPage)
    : Request(NetworkMessageType::AttachmentPagesRequest, requestId),
      m_roomId(roomId),
      m_attachmentsPerPage(attachmentsPerPage) {}

ArgList AttachmentPagesRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendInt32(m_attachmentsPerPage);
  return args;
}

AttachmentPagesRequest AttachmentPagesRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long roomId = 0;
  int attachmentsPerPage = DefaultAttachmentsPerPage;
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &roomId) ||
      (args.size() == kAttachmentPagesArgCountWithPageSize && !args.getInt32(2, &attachmentsPerPage))) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AttachmentPagesRequest();
  }
  return AttachmentPagesRequest(requestId, roomId, attachmentsPerPage);
}

QString AttachmentPagesRequest::toString() const {
  ToStringHelper helper(QStringLiteral("AttachmentPagesRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_attachmentsPerPage"), m_attachmentsPerPage);
  return helper.toString();
}
