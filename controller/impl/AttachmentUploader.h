#pragma once
// Moves one attachment's file to the server: has its SHA-1 checksum calculated and stored there,
// then appends the file in chunks at byte offsets, with a chunk length that follows how fast the
// server answers and a window of chunks in flight held by its own anti-congestion queue. The
// server drives the attachment through its states; the uploader reacts to each state the
// attachment engine reports, resumes where the server's copy ends, restarts itself when nothing
// was sent for 10 s, and deletes its upload task once the server declares the file ready.
#include <QHash>
#include <QObject>
#include <QPointer>

class AntiCongestionQueue;
class AppendAttachmentChunkResponse;
class AttachmentFileInfoResponse;
class AttachmentUpdatedEngineEvent;
class AttachmentUploadTask;
class Engine;
class EngineEvent;
class FileHashCalculator;
class GreenTimer;
class Network;
class NetworkMessage;

namespace controller_impl {

class AttachmentUploadFileReader;

constexpr qint64 MinDataChunkLength = 1024;
constexpr qint64 MaxDataChunkLength = 7340032;

class AttachmentUploader : public QObject {
  Q_OBJECT

 public:
  static constexpr int WatchdogIntervalMillis = 10'000;

  AttachmentUploader(const AttachmentUploadTask& task, Engine* engine, Network* network, QObject* parent);
  ~AttachmentUploader() override;

  qint64 attachmentId() const { return m_attachmentId; }
  qint64 chunkLength() const { return m_chunkLength; }
  qint64 readPosition() const;
  bool isWatchdogActive() const;

  // The chunk length of the next pass: scaled once by the queue's factor and kept within
  // MinDataChunkLength and MaxDataChunkLength.
  static qint64 adaptedChunkLength(qint64 chunkLength, double correctionFactor);

 public slots:
  void onTimeout();
  void onFileHashCalculatorProgress(qint64 bytesDone, qint64 bytesTotal);
  void onFileHashCalculatorFinished();
  void onEngineEvent(const EngineEvent& event);
  void onNetworkMessage(const NetworkMessage& message);

 private:
  void startAttachmentUpload();
  void restartFileHashCalculator();
  void sendAppendAttachmentChunkRequestsToServer();
  void handle(const AttachmentUpdatedEngineEvent& event);
  void handle(const AttachmentFileInfoResponse& response);
  void handle(const AppendAttachmentChunkResponse& response);
  void sendAttachmentFileInfoRequest();
  // Whether a chunk sent after the file info request of this id is still without answer.
  bool hasChunksInFlightSentAfter(int fileInfoRequestId);

  qint64 m_attachmentId;
  Engine* m_engine;
  Network* m_network;
  AttachmentUploadFileReader* m_reader;
  qint64 m_chunkLength = MinDataChunkLength;
  GreenTimer* m_watchdog;
  AntiCongestionQueue* m_queue;
  QPointer<FileHashCalculator> m_fileHashCalculator;
  // Chunks and file info requests are numbered in the order they leave, so an answer can tell
  // which chunks the server had received when it wrote it.
  qint64 m_sendSequence = 0;
  // Request id to send number of the chunks sent and not yet answered.
  QHash<int, qint64> m_chunksInFlight;
  struct FileInfoRequestInfo {
    qint64 sendSequence;
    qint64 readPosition;
  };
  QHash<int, FileInfoRequestInfo> m_fileInfoRequests;
};

}  // namespace controller_impl
