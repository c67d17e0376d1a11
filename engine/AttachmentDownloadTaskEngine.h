/*
 * Declares the interface for storing, changing and listing attachment download tasks, which are
 * found and deleted by attachment id.
 */
#pragma once
#include <QList>
#include <QObject>
#include <QtGlobal>

#include "core/prime/FlatSet.h"

class AttachmentDownloadTask;

class AttachmentDownloadTaskEngine : public QObject {
 public:
  explicit AttachmentDownloadTaskEngine(QObject* parent) : QObject(parent) {}

  virtual void createAttachmentDownloadTask(const AttachmentDownloadTask& task) = 0;
  virtual void updateAttachmentDownloadTask(const AttachmentDownloadTask& task) = 0;
  virtual void deleteAttachmentDownloadTaskByAttachmentId(qint64 attachmentId) = 0;
  virtual void deleteAttachmentDownloadTasksByAttachmentIds(const FlatSet<qint64>& attachmentIds) = 0;
  /* Returns an object and not a pointer, so a missing task cannot be reported as null. Callers
     need the task's full definition, which is only declared above. */
  virtual AttachmentDownloadTask findAttachmentDownloadTaskByAttachmentId(qint64 attachmentId) const = 0;
  virtual QList<AttachmentDownloadTask> attachmentDownloadTasks() const = 0;
  virtual void deleteDanglingAttachmentDownloadTasks() = 0;
};
