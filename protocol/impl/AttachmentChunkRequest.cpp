/*
 * Converts the request for a piece of an attachment to an argument list and back. Writing produces
 * four elements, while reading also accepts three, without the length, and then asks for the
 * default length.
 */
#include "protocol/AttachmentChunkRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

namespace {
// The number of elements in a list that includes the length.
constexpr long long kSizeWithLength = 4;
}  // namespace

AttachmentChunkRequest::AttachmentChunkRequest() : Request(NetworkMessageType::AttachmentChunkRequest) {}

AttachmentChunkRequest::AttachmentChunkRequest(int requestId, qint64 attachmentId, qint64 dataChunkOffset,
                                               int dataChunkLength)
    : Request(NetworkMessageType::AttachmentChunkRequest, requestId),
      m_attachmentId(attachmentId),
      m_dataChunkOffset(dataChunkOffset),
      m_dataChunkLength(dataChunkLength) {}

ArgList AttachmentChunkRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_attachmentId);
  args.appendInt64(m_dataChunkOffset);
  args.appendInt32(m_dataChunkLength);
  return args;
}

AttachmentChunkRequest AttachmentChunkRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long attachmentId = 0;
  long long dataChunkOffset = 0;
  // Set before reading, because this value stays in place when the list has no length element.
  int dataChunkLength = DefaultDataChunkLength;
  // The size is tested before element 3 is touched. With three elements the read is skipped and
  // the default stands; with four or more the length must be readable, and a bad one makes the
  // request null instead of falling back to the default.
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &attachmentId) || !args.getInt64(2, &dataChunkOffset) ||
      (args.size() >= kSizeWithLength && !args.getInt32(3, &dataChunkLength))) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AttachmentChunkRequest();
  }
  return AttachmentChunkRequest(requestId, attachmentId, dataChunkOffset, dataChunkLength);
}

QString AttachmentChunkRequest::toString() const {
  ToStringHelper helper(QStringLiteral("AttachmentChunkRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_attachmentId"), m_attachmentId);
  helper.append(QStringLiteral("m_dataChunkOffset"), m_dataChunkOffset);
  helper.append(QStringLiteral("m_dataChunkLength"), m_dataChunkLength);
  return helper.toString();
}
