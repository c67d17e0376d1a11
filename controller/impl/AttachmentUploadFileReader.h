#pragma once
// Reads an attachment's file chunk by chunk at a position the uploader sets; the file stays open
// from construction to destruction, so each chunk is read when it is sent and the file is never
// held in memory whole.
#include <QFile>
#include <QObject>
#include <QString>

namespace controller_impl {

class AttachmentUploadFileReader : public QObject {
  Q_OBJECT

 public:
  // A file that cannot be opened is logged; the reader then has no chunks.
  AttachmentUploadFileReader(const QString& filePath, QObject* parent);
  ~AttachmentUploadFileReader() override;

  const QString& filePath() const { return m_filePath; }
  qint64 position() const { return m_position; }
  void setPosition(qint64 position) { m_position = position; }

  bool hasMoreChunks() const;
  // At most maxLength bytes from the position, which moves past them; empty on failure (logged).
  QByteArray readNextChunk(qint64 maxLength);

 private:
  QString m_filePath;
  qint64 m_position = 0;
  QFile m_file;
};

}  // namespace controller_impl
