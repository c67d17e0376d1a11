#pragma once
// Tells the attachment views when to re-read what they show: changed() follows every change of
// the attachment and of its upload and download tasks, but not its creation.
#include <QObject>

class Engine;
class EngineEvent;

class AttachmentPresenter : public QObject {
  Q_OBJECT

 public:
  AttachmentPresenter(qint64 attachmentId, Engine* engine, QObject* parent);

  qint64 attachmentId() const { return m_attachmentId; }

 signals:
  void changed();

 public slots:
  void onEngineEvent(const EngineEvent& event);

 private:
  qint64 m_attachmentId;
};
