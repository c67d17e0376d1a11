#include "protocol/AttachmentFileInfoResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

AttachmentFileInfoResponse::AttachmentFileInfoResponse() : Response(NetworkMessageType::AttachmentFileInfoResponse) {}

AttachmentFileInfoResponse::AttachmentFileInfoResponse(int requestId, long long attachmentId, bool isFileExistOnServer,
                                                       long long uploadedPartSize)
    : Response(NetworkMessageType::AttachmentFileInfoResponse, requestId, ResponseError()),
      m_attachmentId(attachmentId),
      m_isFileExistOnServer(isFileExistOnServer),
      m_uploadedPartSize(uploadedPartSize) {}

long long AttachmentFileInfoResponse::resumeOffset(long long fileSize) const {
  if (!m_isFileExistOnServer) {
    return 0;
  }
  if (m_uploadedPartSize < 0 || m_uploadedPartSize > fileSize) {
    // Resuming there would seek outside the file or skip bytes the server never had.
    qCritical() << "Uploaded part size outside the file; attachmentId=" << m_attachmentId
                << "uploadedPartSize=" << m_uploadedPartSize << "fileSize=" << fileSize;
    return 0;
  }
  return m_uploadedPartSize;
}

ArgList AttachmentFileInfoResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_attachmentId);
  args.appendBool(m_isFileExistOnServer);
  args.appendInt64(m_uploadedPartSize);
  return args;
}

AttachmentFileInfoResponse AttachmentFileInfoResponse::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long attachmentId = 0;
  bool isFileExistOnServer = false;
  long long uploadedPartSize = 0;
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &attachmentId) || !args.getBool(2, &isFileExistOnServer) ||
      !args.getInt64(3, &uploadedPartSize)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AttachmentFileInfoResponse();
  }
  return AttachmentFileInfoResponse(requestId, attachmentId, isFileExistOnServer, uploadedPartSize);
}

QString AttachmentFileInfoResponse::toString() const {
  ToStringHelper helper(QStringLiteral("AttachmentFileInfoResponse"), Response::toString());
  helper.append(QStringLiteral("m_attachmentId"), m_attachmentId);
  helper.append(QStringLiteral("m_isFileExistOnServer"), m_isFileExistOnServer);
  helper.append(QStringLiteral("m_uploadedPartSize"), m_uploadedPartSize);
  return helper.toString();
}
