#pragma once
// Turns one stored download task into a transfer: asks the server for the attachment's file in
// chunks, paced by an anti-congestion queue of its own, appends the answers to a DownloadedFile,
// reports progress and state as model events, restarts a transfer stalled for 10 s and writes the
// task back as Completed when the verified file is in place. It follows the task: pausing,
// resuming and deleting the task pause, resume and cancel the download. It never deletes itself
// directly: its deletion is always deferred to the next turn of the event loop. GUI thread only.
#include <QObject>
#include <QStringList>

#include "model/AttachmentDownloaderState.h"

class AntiCongestionQueue;
class Attachment;
class AttachmentChunkResponse;
class AttachmentDownloadTaskDeletedEngineEvent;
class AttachmentDownloadTaskUpdatedEngineEvent;
class DataProcessingSpeedMeter;
class DownloadFailure;
class DownloadedFile;
class Engine;
class EngineEvent;
class GreenTimer;
class ModelEvent;
class Network;
class NetworkMessage;

class AttachmentDownloader : public QObject {
  Q_OBJECT

 public:
  static constexpr qint64 MinDataChunkLength = 131072;
  static constexpr qint64 MaxDataChunkLength = 7340032;
  static constexpr qint64 DownloadTimeoutMillis = 10000;

  // Applies the stored task at once, so a new downloader may already be in progress, paused or
  // scheduled for deletion when this returns. The file may be written only inside downloadDirPaths.
  AttachmentDownloader(const Attachment& attachment, const QString& filePathName, const QStringList& downloadDirPaths,
                       Engine* engine, Network* network, QObject* parent);
  ~AttachmentDownloader() override;

  qint64 attachmentId() const;
  AttachmentDownloaderState state() const { return m_state; }
  DataProcessingSpeedMeter* speedMeter() const { return m_speedMeter; }
  bool isOpenFileWhenCompleted() const { return m_openFileWhenCompleted; }
  void setOpenFileWhenCompleted(bool openFileWhenCompleted) { m_openFileWhenCompleted = openFileWhenCompleted; }
  const DownloadedFile* downloadedFile() const { return m_downloadedFile; }
  // Why the download failed, in the Failed state; null before.
  DownloadFailure failure() const;

 signals:
  void aboutToBeDestroyed(AttachmentDownloader* downloader);
  void modelEvent(const ModelEvent& event);

 private slots:
  void onDownloadTimeout();
  void onIncomingNetworkMessage(const NetworkMessage& message);
  void handle(const AttachmentChunkResponse& response);
  void sendAttachmentChunkRequestsToServer();
  void onEngineEvent(const EngineEvent& event);
  void handle(const AttachmentDownloadTaskDeletedEngineEvent& event);
  void handle(const AttachmentDownloadTaskUpdatedEngineEvent& event);

 private:
  void updateDownload();
  void setState(const AttachmentDownloaderState& newState);
  bool appendToFile(qint64 offset, const QByteArray& data);
  void reportProgressToSpeedMeter();

  AttachmentDownloaderState m_state = AttachmentDownloaderState::Initial;
  DownloadedFile* m_downloadedFile = nullptr;
  Engine* m_engine = nullptr;
  Network* m_network = nullptr;
  DataProcessingSpeedMeter* m_speedMeter = nullptr;
  GreenTimer* m_downloadTimer = nullptr;
  bool m_openFileWhenCompleted = false;
  qint64 m_nextChunkOffset = 0;
  qint64 m_dataChunkLength = MinDataChunkLength;
  AntiCongestionQueue* m_antiCongestionQueue = nullptr;
};
