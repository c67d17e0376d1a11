#include "protocol/AttachmentCreatedEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "protocol/impl/AttachmentSerializer.h"

#include <QDebug>

using protocol_impl::AttachmentSerializer;

AttachmentCreatedEvent::AttachmentCreatedEvent() : NetworkMessage(NetworkMessageType::AttachmentCreatedEvent, true) {}

AttachmentCreatedEvent::AttachmentCreatedEvent(const Attachment& attachment)
    : NetworkMessage(NetworkMessageType::AttachmentCreatedEvent, false), m_attachment(attachment) {}

ArgList AttachmentCreatedEvent::toArgs() const {
  ArgList args;
  args.appendByteArray(AttachmentSerializer::toByteArray(m_attachment));
  return args;
}

AttachmentCreatedEvent AttachmentCreatedEvent::fromArgs(const ArgList& args) {
  QByteArray record;
  Attachment attachment;
  if (!args.getByteArray(0, &record) || !AttachmentSerializer::fromByteArray(record, &attachment) ||
      attachment.isNull()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AttachmentCreatedEvent();
  }
  return AttachmentCreatedEvent(attachment);
}

QString AttachmentCreatedEvent::toString() const {
  ToStringHelper helper(QStringLiteral("AttachmentCreatedEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_attachment.toString()"), m_attachment.toString());
  return helper.toString();
}
