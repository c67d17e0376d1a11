#include "protocol/CreateAttachmentResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "protocol/impl/AttachmentSerializer.h"

#include <QDebug>

using protocol_impl::AttachmentSerializer;

CreateAttachmentResponse::CreateAttachmentResponse() : Response(NetworkMessageType::CreateAttachmentResponse) {}

CreateAttachmentResponse::CreateAttachmentResponse(int requestId, const Attachment& attachment)
    : Response(NetworkMessageType::CreateAttachmentResponse, requestId, ResponseError()), m_attachment(attachment) {}

ArgList CreateAttachmentResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(QByteArray());
  args.appendByteArray(AttachmentSerializer::toByteArray(m_attachment));
  return args;
}

CreateAttachmentResponse CreateAttachmentResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  // Always empty from the server; read like every error element, then dropped.
  ResponseError::fromByteArray(reader.nextByteArray());
  const QByteArray record = reader.nextByteArray();
  Attachment attachment;
  if (reader.hasError() || !AttachmentSerializer::fromByteArray(record, &attachment)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return CreateAttachmentResponse();
  }
  return CreateAttachmentResponse(requestId, attachment);
}

QString CreateAttachmentResponse::toString() const {
  ToStringHelper helper(QStringLiteral("CreateAttachmentResponse"), Response::toString());
  helper.append(QStringLiteral("m_attachment.toString()"), m_attachment.toString());
  return helper.toString();
}
