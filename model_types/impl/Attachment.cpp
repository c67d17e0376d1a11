#include "model_types/Attachment.h"

#include "core/prime/ToStringHelper.h"
#include "model_types/RecordText.h"

Attachment::Attachment(qint64 attachmentId, qint64 textMessageId, qint64 roomId,
                       AttachmentState attachmentState, const QString& fileName, qint64 fileSize,
                       const QByteArray& fileChecksum, const AttachmentProperties& properties,
                       qint64 createdUtcMillis, qint64 lastModifiedUtcMillis)
    : m_isNull(false),
      m_attachmentId(attachmentId),
      m_textMessageId(textMessageId),
      m_roomId(roomId),
      m_attachmentState(attachmentState),
      m_fileName(fileName),
      m_fileSize(fileSize),
      m_fileChecksum(fileChecksum),
      m_properties(properties),
      m_createdUtcMillis(createdUtcMillis),
      m_lastModifiedUtcMillis(lastModifiedUtcMillis) {}

bool Attachment::isEqualByDatabaseKeys(const Attachment& a, const Attachment& b) {
  return a.m_attachmentId == b.m_attachmentId && a.m_textMessageId == b.m_textMessageId &&
         a.m_roomId == b.m_roomId;
}

QString Attachment::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append("m_isNull", m_isNull);
  helper.append("m_attachmentId", m_attachmentId);
  helper.append("m_textMessageId", m_textMessageId);
  helper.append("m_roomId", m_roomId);
  helper.append("m_attachmentState.name()", m_attachmentState.name());
  helper.append("m_fileName", m_fileName);
  helper.append("m_fileSize", m_fileSize);
  helper.append("QString(m_fileChecksum.toHex())", QString::fromLatin1(m_fileChecksum.toHex()));
  helper.append("m_properties.toString()", m_properties.toString());
  helper.append("m_createdUtcMillis", m_createdUtcMillis);
  helper.append("m_lastModifiedUtcMillis", m_lastModifiedUtcMillis);
  return helper.toString();
}

bool Attachment::operator==(const Attachment& other) const {
  return m_isNull == other.m_isNull && m_attachmentId == other.m_attachmentId &&
         m_textMessageId == other.m_textMessageId && m_roomId == other.m_roomId &&
         m_attachmentState == other.m_attachmentState && m_fileName == other.m_fileName &&
         m_fileSize == other.m_fileSize && m_fileChecksum == other.m_fileChecksum &&
         m_properties == other.m_properties && m_createdUtcMillis == other.m_createdUtcMillis &&
         m_lastModifiedUtcMillis == other.m_lastModifiedUtcMillis;
}
