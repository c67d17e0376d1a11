#include "protocol/CreateAttachmentRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

CreateAttachmentRequest::CreateAttachmentRequest() : Request(NetworkMessageType::CreateAttachmentRequest) {}

CreateAttachmentRequest::CreateAttachmentRequest(int requestId, long long roomId, long long textMessageId,
                                                 const QString& fileName, long long fileSize)
    : Request(NetworkMessageType::CreateAttachmentRequest, requestId),
      m_roomId(roomId),
      m_textMessageId(textMessageId),
      m_fileName(fileName),
      m_fileSize(fileSize) {}

ArgList CreateAttachmentRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendInt64(m_textMessageId);
  args.appendString(m_fileName);
  args.appendInt64(m_fileSize);
  return args;
}

CreateAttachmentRequest CreateAttachmentRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long roomId = 0;
  long long textMessageId = 0;
  QString fileName;
  long long fileSize = 0;
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &roomId) || !args.getInt64(2, &textMessageId) ||
      !args.getString(3, &fileName) || !args.getInt64(4, &fileSize)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return CreateAttachmentRequest();
  }
  return CreateAttachmentRequest(requestId, roomId, textMessageId, fileName, fileSize);
}

QString CreateAttachmentRequest::toString() const {
  ToStringHelper helper(QStringLiteral("CreateAttachmentRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_textMessageId"), m_textMessageId);
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_fileName"), m_fileName);
  helper.append(QStringLiteral("m_fileSize"), m_fileSize);
  return helper.toString();
}
