/*
 * Converts the request to append a piece of data to an attachment to four elements and back:
 * request id, attachment id, offset of the chunk and its bytes. The length is not sent separately,
 * as the byte array brings its own size.
 */
#include "protocol/AppendAttachmentChunkRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

AppendAttachmentChunkRequest::AppendAttachmentChunkRequest()
    : Request(NetworkMessageType::AppendAttachmentChunkRequest) {}

AppendAttachmentChunkRequest::AppendAttachmentChunkRequest(int requestId, qint64 attachmentId, qint64 chunkOffset,
                                                           const QByteArray& chunkData)
    : Request(NetworkMessageType::AppendAttachmentChunkRequest, requestId),
      m_attachmentId(attachmentId),
      m_chunkOffset(chunkOffset),
      m_chunkData(chunkData) {}

ArgList AppendAttachmentChunkRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_attachmentId);
  args.appendInt64(m_chunkOffset);
  args.appendByteArray(m_chunkData);
  return args;
}

AppendAttachmentChunkRequest AppendAttachmentChunkRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long attachmentId = 0;
  long long chunkOffset = 0;
  QByteArray chunkData;
  // The positions 0 to 3 mirror the order of the appends in toArgs(). Elements 1 and 2 are both
  // Int64, so exchanging them on one side only would pass this test and mix up attachment and
  // offset. The first failed read stops the chain.
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &attachmentId) || !args.getInt64(2, &chunkOffset) ||
      !args.getByteArray(3, &chunkData)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AppendAttachmentChunkRequest();
  }
  return AppendAttachmentChunkRequest(requestId, attachmentId, chunkOffset, chunkData);
}

QString AppendAttachmentChunkRequest::toString() const {
  ToStringHelper helper(QStringLiteral("AppendAttachmentChunkRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_attachmentId"), m_attachmentId);
  helper.append(QStringLiteral("m_chunkOffset"), m_chunkOffset);
  // Only the size is printed, which keeps the text short however large the chunk is.
  helper.append(QStringLiteral("m_chunkData.size()"), m_chunkData.size());
  return helper.toString();
}
