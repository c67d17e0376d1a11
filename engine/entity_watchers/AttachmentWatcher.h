#pragma once
// Follows one attachment: its updates (a move to another message included) and its deletion.
#include <QObject>
#include <QtGlobal>

class Engine;
class EngineEvent;

class AttachmentWatcher : public QObject {
  Q_OBJECT

 public:
  AttachmentWatcher(qint64 attachmentId, Engine* engine, QObject* parent);

 signals:
  void attachmentUpdated();
  void attachmentDeleted();
  // After either of the two above.
  void attachmentUpdatedOrDeleted();

 private slots:
  void onEngineEvent(const EngineEvent& engineEvent);

 private:
  qint64 m_attachmentId;
};
