#pragma once
// Follows the upload task of one attachment.
#include <QObject>
#include <QtGlobal>

class Engine;
class EngineEvent;

class AttachmentUploadTaskWatcher : public QObject {
  Q_OBJECT

 public:
  AttachmentUploadTaskWatcher(qint64 attachmentId, Engine* engine, QObject* parent);

 signals:
  void attachmentUploadTaskUpdated();
  void attachmentUploadTaskDeleted();
  // After either of the two above.
  void attachmentUploadTaskUpdatedOrDeleted();

 private slots:
  void onEngineEvent(const EngineEvent& engineEvent);

 private:
  qint64 m_attachmentId;
};
