/*
 * Reports how appending a chunk went, using an AppendAttachmentChunkError of its own in place of
 * the general ResponseError. The base class is therefore given an empty ResponseError, and the
 * outcome has to be taken from the specific error.
 */
#include "protocol/AppendAttachmentChunkResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

AppendAttachmentChunkResponse::AppendAttachmentChunkResponse()
    : Response(NetworkMessageType::AppendAttachmentChunkResponse) {}

AppendAttachmentChunkResponse::AppendAttachmentChunkResponse(int requestId, qint64 attachmentId,
                                                             const AppendAttachmentChunkError& error)
    : Response(NetworkMessageType::AppendAttachmentChunkResponse, requestId, ResponseError()),
      m_attachmentId(attachmentId),
      m_error(error) {}

ArgList AppendAttachmentChunkResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  // Holds the place where other responses carry their ResponseError, so the attachment id stays
  // the third element.
  args.appendByteArray(QByteArray());
  args.appendInt64(m_attachmentId);
  // The outcome travels as one signed byte, so its numbers must stay within -128 to 127.
  args.appendInt8(static_cast<signed char>(m_error.value()));
  return args;
}

AppendAttachmentChunkResponse AppendAttachmentChunkResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  // Read only to step over the placeholder; without this call the next read would meet the wrong
  // element.
  reader.nextByteArray();
  const long long attachmentId = reader.nextInt64();
  AppendAttachmentChunkError error = AppendAttachmentChunkError::Ok;
  // The outcome is optional: a list that ends after the attachment id reads as Ok.
  if (reader.hasNext()) {
    const signed char errorValue = reader.nextInt8();
    if (!reader.hasError()) {
      error = AppendAttachmentChunkError::fromInt(errorValue);
    }
  }
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AppendAttachmentChunkResponse();
  }
  return AppendAttachmentChunkResponse(requestId, attachmentId, error);
}

QString AppendAttachmentChunkResponse::toString() const {
  ToStringHelper helper(QStringLiteral("AppendAttachmentChunkResponse"), Response::toString());
  helper.append(QStringLiteral("m_attachmentId"), m_attachmentId);
  helper.append(QStringLiteral("m_error.name()"), m_error.name());
  return helper.toString();
}
