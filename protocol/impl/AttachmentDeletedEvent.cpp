#include "protocol/AttachmentDeletedEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

AttachmentDeletedEvent::AttachmentDeletedEvent() : NetworkMessage(NetworkMessageType::AttachmentDeletedEvent, true) {}

AttachmentDeletedEvent::AttachmentDeletedEvent(long long attachmentId)
    : NetworkMessage(NetworkMessageType::AttachmentDeletedEvent, false), m_attachmentId(attachmentId) {}

ArgList AttachmentDeletedEvent::toArgs() const {
  ArgList args;
  args.appendInt64(m_attachmentId);
  return args;
}

AttachmentDeletedEvent AttachmentDeletedEvent::fromArgs(const ArgList& args) {
  long long attachmentId = 0;
  if (!args.getInt64(0, &attachmentId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AttachmentDeletedEvent();
  }
  return AttachmentDeletedEvent(attachmentId);
}

QString AttachmentDeletedEvent::toString() const {
  ToStringHelper helper(QStringLiteral("AttachmentDeletedEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_attachmentId"), m_attachmentId);
  return helper.toString();
}
