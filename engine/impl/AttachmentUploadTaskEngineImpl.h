/*
 * Declares the storage-backed engine for upload tasks, which are looked up, replaced and deleted
 * by attachment id. The writing methods are slots, so signals can be connected straight to them,
 * and successful writes are reported through engineEvent.
 */
#pragma once
#include "engine/AttachmentUploadTaskEngine.h"

class Engine;
class EngineEvent;
class Storage;

namespace engine_impl {

// Pending uploads of local files, one per attachment, kept so that they survive a restart.
class AttachmentUploadTaskEngineImpl : public AttachmentUploadTaskEngine {
  Q_OBJECT

 public:
  AttachmentUploadTaskEngineImpl(Storage* storage, Engine* engine);

 public slots:
  void createAttachmentUploadTask(const AttachmentUploadTask& task) override;
  void updateAttachmentUploadTask(const AttachmentUploadTask& task) override;
  void deleteAttachmentUploadTaskByAttachmentId(qint64 attachmentId) override;
  void deleteAttachmentUploadTasksByAttachmentIds(const FlatSet<qint64>& attachmentIds) override;

 public:
  AttachmentUploadTask findAttachmentUploadTaskByAttachmentId(qint64 attachmentId) const override;
  QList<AttachmentUploadTask> attachmentUploadTasks() const override;

 signals:
  void engineEvent(const EngineEvent& event);

 private:
  // Shared with the other entity engines and parented to EngineImpl, so not deleted here.
  Storage* m_storage;
  Engine* m_engine;
};

}  // namespace engine_impl
