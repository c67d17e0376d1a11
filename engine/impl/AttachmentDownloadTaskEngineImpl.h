#pragma once
#include "engine/AttachmentDownloadTaskEngine.h"

class Engine;
class QTimer;
class EngineEvent;
class Storage;

namespace engine_impl {

// Downloads of attachments into local files, one per attachment, kept so that they survive a
// restart. Completed downloads whose file no longer matches the attachment are dropped hourly.
class AttachmentDownloadTaskEngineImpl : public AttachmentDownloadTaskEngine {
  Q_OBJECT

 public:
  AttachmentDownloadTaskEngineImpl(Storage* storage, Engine* engine);

 public slots:
  void createAttachmentDownloadTask(const AttachmentDownloadTask& task) override;
  void updateAttachmentDownloadTask(const AttachmentDownloadTask& task) override;
  void deleteAttachmentDownloadTaskByAttachmentId(qint64 attachmentId) override;
  void deleteAttachmentDownloadTasksByAttachmentIds(const FlatSet<qint64>& attachmentIds) override;
  void deleteDanglingAttachmentDownloadTasks() override;

 public:
  AttachmentDownloadTask findAttachmentDownloadTaskByAttachmentId(qint64 attachmentId) const override;
  QList<AttachmentDownloadTask> attachmentDownloadTasks() const override;

 static constexpr int kDanglingCleanupIntervalMillis = 60 * 60 * 1000;

  // The timer of the hourly cleanup, for those who need to see or drive it.
  QTimer* danglingCleanupTimer() const { return m_danglingCleanupTimer; }

 signals:
  void engineEvent(const EngineEvent& event);

 private:
  Storage* m_storage;
  bool isDangling(const AttachmentDownloadTask& task) const;

  Engine* m_engine;
  QTimer* m_danglingCleanupTimer;
};

}  // namespace engine_impl
