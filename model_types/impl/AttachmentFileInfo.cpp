#include "model_types/AttachmentFileInfo.h"

AttachmentFileInfo::AttachmentFileInfo(qint64 attachmentId, bool isFileExistOnServer,
                                       qint64 uploadedPartSize, const QByteArray& uploadedPartChecksum)
    : m_isNull(false),
      m_attachmentId(attachmentId),
      m_isFileExistOnServer(isFileExistOnServer),
      m_uploadedPartSize(uploadedPartSize),
      m_uploadedPartChecksum(uploadedPartChecksum) {}

QString AttachmentFileInfo::toString() const {
  QString text = QStringLiteral("AttachmentFileInfo[");
  if (m_isNull)
    return text + QLatin1String("Null]");
  text += QLatin1String("m_attachmentId=") + QString::number(m_attachmentId);
  text += QLatin1String(", m_isFileExistOnServer=") +
          (m_isFileExistOnServer ? QLatin1String("true") : QLatin1String("false"));
  text += QLatin1String(", m_uploadedPartSize=") + QString::number(m_uploadedPartSize);
  text += QLatin1String(", m_uploadedPartChecksum=") + QString::fromLatin1(m_uploadedPartChecksum.toHex());
  return text + QLatin1Char(']');
}

bool AttachmentFileInfo::operator==(const AttachmentFileInfo& other) const {
  return m_isNull == other.m_isNull && m_attachmentId == other.m_attachmentId &&
         m_isFileExistOnServer == other.m_isFileExistOnServer &&
         m_uploadedPartSize == other.m_uploadedPartSize &&
         m_uploadedPartChecksum == other.m_uploadedPartChecksum;
}
