#include "protocol/AttachmentsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ByteArrayReader.h"
#include "core/serialization/ByteArrayWriter.h"

#include <QDebug>

namespace {
constexpr qsizetype kAttachmentIdSize = 8;
}  // namespace

AttachmentsRequest::AttachmentsRequest() : Request(NetworkMessageType::AttachmentsRequest) {}

AttachmentsRequest::AttachmentsRequest(int requestId, const FlatSet<long long>& attachmentIds)
    : Request(NetworkMessageType::AttachmentsRequest, requestId), m_attachmentIds(attachmentIds) {}

ArgList AttachmentsRequest::toArgs() const {
  ByteArrayWriter ids;
  ids.reserve(m_attachmentIds.size() * kAttachmentIdSize);
  for (const long long id : m_attachmentIds) {
    ids.writeInt64(id);
  }
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(ids);
  return args;
}

AttachmentsRequest AttachmentsRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  QByteArray idBytes;
  if (!args.getInt32(0, &requestId) || !args.getByteArray(1, &idBytes)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AttachmentsRequest();
  }
  QList<long long> ids;
  ids.reserve(idBytes.size() / kAttachmentIdSize);
  ByteArrayReader idReader(&idBytes);
  while (idReader.bytesLeft() >= kAttachmentIdSize) {
    ids.append(idReader.readInt64());
  }
  return AttachmentsRequest(requestId, FlatSet<long long>(ids));
}

QString AttachmentsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("AttachmentsRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_attachmentIds.size()"), m_attachmentIds.size());
  return helper.toString();
}
