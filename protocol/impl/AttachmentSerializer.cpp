#include "protocol/impl/AttachmentSerializer.h"

#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentSet.h"
#include "protocol/impl/RecordListForm.h"

#include <QDebug>

namespace protocol_impl {

QByteArray AttachmentSerializer::toByteArray(const Attachment& attachment) {
  if (attachment.isNull()) {
    return QByteArray();
  }
  ArgList args;
  args.appendInt64(attachment.attachmentId());
  args.appendInt64(attachment.textMessageId());
  args.appendInt64(attachment.roomId());
  args.appendInt8(attachment.attachmentState().value());
  args.appendString(attachment.fileName());
  args.appendInt64(attachment.fileSize());
  args.appendByteArray(attachment.fileChecksum());
  args.appendByteArray(attachment.properties().toByteArray());
  args.appendInt64(attachment.createdUtcMillis());
  args.appendInt64(attachment.lastModifiedUtcMillis());
  return args.data();
}

QByteArray AttachmentSerializer::toByteArray(const AttachmentSet& attachments) {
  return recordListToByteArray(attachments.attachments(),
                               [](const Attachment& attachment) { return toByteArray(attachment); });
}

bool AttachmentSerializer::fromByteArray(const QByteArray& bytes, Attachment* attachment) {
  if (bytes.isEmpty()) {
    *attachment = Attachment();
    return true;
  }
  ArgReader reader(bytes);
  const qint64 attachmentId = reader.nextInt64();
  const qint64 textMessageId = reader.nextInt64();
  const qint64 roomId = reader.nextInt64();
  const signed char stateValue = reader.nextInt8();
  const QString fileName = reader.nextString();
  const qint64 fileSize = reader.nextInt64();
  const QByteArray fileChecksum = reader.nextByteArray();
  const QByteArray propertiesBytes = reader.nextByteArray();
  const qint64 createdUtcMillis = reader.nextInt64();
  const qint64 lastModifiedUtcMillis = reader.nextInt64();
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return false;
  }
  *attachment = Attachment(attachmentId, textMessageId, roomId, AttachmentState::fromInt(stateValue), fileName,
                           fileSize, fileChecksum, AttachmentProperties::fromByteArray(propertiesBytes),
                           createdUtcMillis, lastModifiedUtcMillis);
  return true;
}

bool AttachmentSerializer::fromByteArray(const QByteArray& bytes, AttachmentSet* attachments) {
  QList<Attachment> list;
  if (!recordListFromByteArray<Attachment>(bytes, &list, [](const QByteArray& recordBytes, Attachment* attachment) {
        return fromByteArray(recordBytes, attachment);
      })) {
    return false;
  }
  *attachments = AttachmentSet(list);
  return true;
}

}  // namespace protocol_impl
