#pragma once
// One-shot: reads the metadata of a file being uploaded as an attachment, sends a thumbnail of its
// picture to the server when it has one, then deletes itself. The attachment's deletion while the
// file is being read cancels the thumbnail.
#include <QObject>
#include <QString>

class Engine;
class EngineEvent;
class MediaFileMetadata;
class MediaFileMetadataParser;
class Network;

namespace controller_impl {

class AttachmentFileMetadataParser : public QObject {
  Q_OBJECT

 public:
  AttachmentFileMetadataParser(const QString& filePath, qint64 attachmentId, Network* network, Engine* engine,
                               QObject* parent);

  void start();

  qint64 attachmentId() const { return m_attachmentId; }

 public slots:
  void onMetadataReady(const MediaFileMetadata& metadata);
  void onEngineEvent(const EngineEvent& event);

 private:
  QString m_filePath;
  // -1 once the attachment is gone.
  qint64 m_attachmentId;
  Network* m_network;
  MediaFileMetadataParser* m_mediaFileMetadataParser;
};

}  // namespace controller_impl
