#include "protocol/AttachmentUploadProgressEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

AttachmentUploadProgressEvent::AttachmentUploadProgressEvent()
    : NetworkMessage(NetworkMessageType::AttachmentUploadProgressEvent, true) {}

AttachmentUploadProgressEvent::AttachmentUploadProgressEvent(qint64 attachmentId, qint64 numberOfBytesDone)
    : NetworkMessage(NetworkMessageType::AttachmentUploadProgressEvent, false),
      m_attachmentId(attachmentId),
      m_numberOfBytesDone(numberOfBytesDone) {}

ArgList AttachmentUploadProgressEvent::toArgs() const {
  ArgList args;
  args.appendInt64(m_attachmentId);
  args.appendInt64(m_numberOfBytesDone);
  return args;
}

AttachmentUploadProgressEvent AttachmentUploadProgressEvent::fromArgs(const ArgList& args) {
  long long attachmentId = 0;
  long long numberOfBytesDone = 0;
  if (!args.getInt64(0, &attachmentId) || !args.getInt64(1, &numberOfBytesDone)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AttachmentUploadProgressEvent();
  }
  return AttachmentUploadProgressEvent(attachmentId, numberOfBytesDone);
}

QString AttachmentUploadProgressEvent::toString() const {
  ToStringHelper helper(QStringLiteral("AttachmentUploadProgressEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_attachmentId"), m_attachmentId);
  helper.append(QStringLiteral("m_numberOfBytesDone"), m_numberOfBytesDone);
  return helper.toString();
}
