/*
 * Declares the interface for storing, changing and listing attachment upload tasks, which are
 * found and deleted by attachment id.
 */
#pragma once
#include <QList>
#include <QObject>
#include <QtGlobal>

#include "core/prime/FlatSet.h"

class AttachmentUploadTask;

class AttachmentUploadTaskEngine : public QObject {
 public:
  explicit AttachmentUploadTaskEngine(QObject* parent) : QObject(parent) {}

  virtual void createAttachmentUploadTask(const AttachmentUploadTask& task) = 0;
  virtual void updateAttachmentUploadTask(const AttachmentUploadTask& task) = 0;
  virtual void deleteAttachmentUploadTaskByAttachmentId(qint64 attachmentId) = 0;
  virtual void deleteAttachmentUploadTasksByAttachmentIds(const FlatSet<qint64>& attachmentIds) = 0;
  /* The task comes back by value, so callers must include its full definition and cannot test the
     result for null. */
  virtual AttachmentUploadTask findAttachmentUploadTaskByAttachmentId(qint64 attachmentId) const = 0;
  virtual QList<AttachmentUploadTask> attachmentUploadTasks() const = 0;
};
