/*
 * Carries a piece of an attachment's data with its offset, and judges whether that piece fits the
 * file being written. fromArgs() rejects what is malformed in itself, and placementIn() then
 * compares the chunk with the state of the local file. It changes nothing, so the caller must ask
 * before writing and act on the result.
 */
#include "protocol/AttachmentChunkResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

#include <utility>

AttachmentChunkResponse::AttachmentChunkResponse() : Response(NetworkMessageType::AttachmentChunkResponse) {}

AttachmentChunkResponse::AttachmentChunkResponse(int requestId, const ResponseError& error, qint64 attachmentId,
                                                 qint64 offset, QByteArray data)
    : Response(NetworkMessageType::AttachmentChunkResponse, requestId, error),
      m_attachmentId(attachmentId),
      m_offset(offset),
      m_data(std::move(data)) {}

// Chunks must arrive without gap or overlap. With 60 of 100 bytes written, offset 60 and 40 bytes
// of data continue the file, 41 bytes run past its end, and offset 50 or 70 does not continue it.
// An empty chunk at the right offset counts as continuing, so that result does not promise that
// the file grows.
AttachmentChunkResponse::Placement AttachmentChunkResponse::placementIn(qint64 writtenSize, qint64 fileSize) const {
  if (m_offset != writtenSize) {
    qCritical() << "Chunk does not continue the file; attachmentId=" << m_attachmentId << "offset=" << m_offset
                << "writtenSize=" << writtenSize;
    return Placement::DoesNotContinueFile;
  }
  // Compared as what is left of the file, so that no sum of two server numbers can overflow.
  if (writtenSize < 0 || writtenSize > fileSize || m_data.size() > fileSize - writtenSize) {
    qCritical() << "Chunk runs past the end of the file; attachmentId=" << m_attachmentId << "offset=" << m_offset
                << "m_data.size()=" << m_data.size() << "fileSize=" << fileSize;
    return Placement::PastEndOfFile;
  }
  return Placement::ContinuesFile;
}

ArgList AttachmentChunkResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  args.appendInt64(m_attachmentId);
  args.appendInt64(m_offset);
  args.appendByteArray(m_data);
  return args;
}

AttachmentChunkResponse AttachmentChunkResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  const long long attachmentId = reader.nextInt64();
  const long long offset = reader.nextInt64();
  const QByteArray data = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AttachmentChunkResponse();
  }
  // No file position is negative, so the whole response is dropped, including any error it
  // carried.
  if (offset < 0) {
    qCritical() << "Negative chunk offset:" << offset << "attachmentId=" << attachmentId;
    return AttachmentChunkResponse();
  }
  return AttachmentChunkResponse(requestId, ResponseError::fromByteArray(errorBytes), attachmentId, offset, data);
}

QString AttachmentChunkResponse::toString() const {
  ToStringHelper helper(QStringLiteral("AttachmentChunkResponse"), Response::toString());
  helper.append(QStringLiteral("m_attachmentId"), m_attachmentId);
  helper.append(QStringLiteral("m_offset"), m_offset);
  // Only the size, so file content stays out of this text.
  helper.append(QStringLiteral("m_data.size()"), m_data.size());
  return helper.toString();
}
