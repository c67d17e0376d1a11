#include "protocol/AttachmentSummaryChecksumsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

namespace {
constexpr long long kAttachmentSummaryArgCountWithPageSize = 2;
}  // namespace

AttachmentSummaryChecksumsRequest::AttachmentSummaryChecksumsRequest()
    : Request(NetworkMessageType::AttachmentSummaryChecksumsRequest) {}

AttachmentSummaryChecksumsRequest::AttachmentSummaryChecksumsRequest(int requestId, int attachmentsPerPage)
    : Request(NetworkMessageType::AttachmentSummaryChecksumsRequest, requestId),
      m_attachmentsPerPage(attachmentsPerPage) {}

ArgList AttachmentSummaryChecksumsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt32(m_attachmentsPerPage);
  return args;
}

AttachmentSummaryChecksumsRequest AttachmentSummaryChecksumsRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  int attachmentsPerPage = DefaultAttachmentsPerPage;
  if (!args.getInt32(0, &requestId) || (args.size() == kAttachmentSummaryArgCountWithPageSize && !args.getInt32(1, &attachmentsPerPage))) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AttachmentSummaryChecksumsRequest();
  }
  return AttachmentSummaryChecksumsRequest(requestId, attachmentsPerPage);
}

QString AttachmentSummaryChecksumsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("AttachmentSummaryChecksumsRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_attachmentsPerPage"), m_attachmentsPerPage);
  return helper.toString();
}
