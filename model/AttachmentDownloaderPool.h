#pragma once
// Keeps one AttachmentDownloader per stored download task that is not completed: one for every
// task created while the model lives, and at start-up one for every unfinished task, so downloads
// continue across restarts from their partial files. Forwards every event of its downloaders as
// its own. GUI thread only.
#include <QList>
#include <QObject>

class AttachmentDownloadTask;
class AttachmentDownloader;
class EngineEvent;
class Model;
class ModelEvent;

class AttachmentDownloaderPool : public QObject {
  Q_OBJECT

 public:
  explicit AttachmentDownloaderPool(Model* model);
  ~AttachmentDownloaderPool() override;

  // Null when the attachment has no downloader.
  AttachmentDownloader* findAttachmentDownloaderByAttachmentId(qint64 attachmentId) const;
  const QList<AttachmentDownloader*>& attachmentDownloaders() const { return m_attachmentDownloaders; }

 signals:
  void modelEvent(const ModelEvent& event);

 private slots:
  void onEngineEvent(const EngineEvent& event);
  void onAttachmentDownloaderAboutToBeDestroyed(AttachmentDownloader* downloader);

 private:
  void reviveDownloads();
  void ensureAttachmentDownloader(const AttachmentDownloadTask& task);

  Model* m_model;
  QList<AttachmentDownloader*> m_attachmentDownloaders;  // in creation order
};
