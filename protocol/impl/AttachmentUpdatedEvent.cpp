#include "protocol/AttachmentUpdatedEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "protocol/impl/AttachmentSerializer.h"

#include <QDebug>

using protocol_impl::AttachmentSerializer;

AttachmentUpdatedEvent::AttachmentUpdatedEvent() : NetworkMessage(NetworkMessageType::AttachmentUpdatedEvent, true) {}

AttachmentUpdatedEvent::AttachmentUpdatedEvent(const Attachment& attachment)
    : NetworkMessage(NetworkMessageType::AttachmentUpdatedEvent, false), m_attachment(attachment) {}

ArgList AttachmentUpdatedEvent::toArgs() const {
  ArgList args;
  args.appendByteArray(AttachmentSerializer::toByteArray(m_attachment));
  return args;
}

AttachmentUpdatedEvent AttachmentUpdatedEvent::fromArgs(const ArgList& args) {
  QByteArray record;
  Attachment attachment;
  if (!args.getByteArray(0, &record) || !AttachmentSerializer::fromByteArray(record, &attachment) ||
      attachment.isNull()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AttachmentUpdatedEvent();
  }
  return AttachmentUpdatedEvent(attachment);
}

QString AttachmentUpdatedEvent::toString() const {
  ToStringHelper helper(QStringLiteral("AttachmentUpdatedEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_attachment.toString()"), m_attachment.toString());
  return helper.toString();
}
