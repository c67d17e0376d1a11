#pragma once
// Keeps one AttachmentDownloader per stored download task that is not completed: one for every
// task created while the model lives, and at start-up one for every unfinished task, so downloads
// continue across restarts from their partial files. Forwards every event of its downloaders as
// its own, and remembers why a download failed. GUI thread only.
#include <QHash>
#include <QList>
#include <QObject>

#include "model/DownloadFailure.h"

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
  // Why the attachment's last download failed, kept until a new download of it begins: the
  // failed downloader goes at once, and the attachment still says why. Null when it did not fail.
  DownloadFailure downloadFailure(qint64 attachmentId) const;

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
  QHash<qint64, DownloadFailure> m_failures;
};
