#pragma once
// A file attached to a text message of a room, with the state of its upload and checksum pipeline.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "model_types/AttachmentProperties.h"
#include "model_types/AttachmentState.h"

class Attachment {
 public:
  // The null attachment. Its state is UploadFromClientToServerInProgress, not Initial.
  Attachment() = default;
  Attachment(qint64 attachmentId, qint64 textMessageId, qint64 roomId, AttachmentState attachmentState,
             const QString& fileName, qint64 fileSize, const QByteArray& fileChecksum,
             const AttachmentProperties& properties, qint64 createdUtcMillis, qint64 lastModifiedUtcMillis);

  bool isNull() const { return m_isNull; }
  qint64 attachmentId() const { return m_attachmentId; }
  qint64 textMessageId() const { return m_textMessageId; }
  qint64 roomId() const { return m_roomId; }
  AttachmentState attachmentState() const { return m_attachmentState; }
  const QString& fileName() const { return m_fileName; }
  qint64 fileSize() const { return m_fileSize; }
  // Raw bytes of the whole file's checksum.
  const QByteArray& fileChecksum() const { return m_fileChecksum; }
  const AttachmentProperties& properties() const { return m_properties; }
  qint64 createdUtcMillis() const { return m_createdUtcMillis; }
  qint64 lastModifiedUtcMillis() const { return m_lastModifiedUtcMillis; }

  void setLastModifiedUtcMillis(qint64 value) { m_lastModifiedUtcMillis = value; }

  // The same attachment, text message and room ids; nothing else counts. An update whose keys
  // agree can be applied in place; otherwise the stored record is replaced.
  static bool isEqualByDatabaseKeys(const Attachment& a, const Attachment& b);

  QString toString() const;

  bool operator==(const Attachment& other) const;
  bool operator!=(const Attachment& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  qint64 m_attachmentId = 0;
  qint64 m_textMessageId = 0;
  qint64 m_roomId = 0;
  AttachmentState m_attachmentState = AttachmentState::UploadFromClientToServerInProgress;
  QString m_fileName;
  qint64 m_fileSize = 0;
  QByteArray m_fileChecksum;
  AttachmentProperties m_properties;
  qint64 m_createdUtcMillis = 0;
  qint64 m_lastModifiedUtcMillis = 0;
};
