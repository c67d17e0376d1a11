#include "protocol/AttachmentsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "protocol/impl/AttachmentSerializer.h"

#include <QDebug>

using protocol_impl::AttachmentSerializer;

AttachmentsResponse::AttachmentsResponse() : Response(NetworkMessageType::AttachmentsResponse) {}

AttachmentsResponse::AttachmentsResponse(int requestId, const AttachmentSet& attachments)
    : Response(NetworkMessageType::AttachmentsResponse, requestId, ResponseError()), m_attachments(attachments) {}

ArgList AttachmentsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(AttachmentSerializer::toByteArray(m_attachments));
  return args;
}

AttachmentsResponse AttachmentsResponse::fromArgs(const ArgList& args) {
  int requestId = 0;
  QByteArray setBytes;
  AttachmentSet attachments;
  if (!args.getInt32(0, &requestId) || !args.getByteArray(1, &setBytes) ||
      !AttachmentSerializer::fromByteArray(setBytes, &attachments)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AttachmentsResponse();
  }
  return AttachmentsResponse(requestId, attachments);
}

QString AttachmentsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("AttachmentsResponse"), Response::toString());
  helper.append(QStringLiteral("m_attachments.size()"), m_attachments.size());
  return helper.toString();
}
