#pragma once
// The server's answer about how much of an attachment's file it already holds, so that an
// interrupted upload can continue from there.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

class AttachmentFileInfo {
 public:
  AttachmentFileInfo() = default;
  AttachmentFileInfo(qint64 attachmentId, bool isFileExistOnServer, qint64 uploadedPartSize,
                     const QByteArray& uploadedPartChecksum);

  bool isNull() const { return m_isNull; }
  qint64 attachmentId() const { return m_attachmentId; }
  bool isFileExistOnServer() const { return m_isFileExistOnServer; }
  // Bytes of the file the server already holds.
  qint64 uploadedPartSize() const { return m_uploadedPartSize; }
  // Raw checksum bytes of that part.
  const QByteArray& uploadedPartChecksum() const { return m_uploadedPartChecksum; }

  // "AttachmentFileInfo[m_attachmentId=5, m_isFileExistOnServer=true, ...]" or "AttachmentFileInfo[Null]".
  QString toString() const;

  bool operator==(const AttachmentFileInfo& other) const;
  bool operator!=(const AttachmentFileInfo& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  qint64 m_attachmentId = 0;
  bool m_isFileExistOnServer = false;
  qint64 m_uploadedPartSize = 0;
  QByteArray m_uploadedPartChecksum;
};
