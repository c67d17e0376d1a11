#pragma once
// Follows the download task of one attachment.
#include <QObject>
#include <QtGlobal>

class Engine;
class EngineEvent;

class AttachmentDownloadTaskWatcher : public QObject {
  Q_OBJECT

 public:
  AttachmentDownloadTaskWatcher(qint64 attachmentId, Engine* engine, QObject* parent);

 signals:
  void attachmentDownloadTaskUpdated();
  void attachmentDownloadTaskDeleted();
  // After either of the two above.
  void attachmentDownloadTaskUpdatedOrDeleted();

 private slots:
  void onEngineEvent(const EngineEvent& engineEvent);

 private:
  qint64 m_attachmentId;
};
