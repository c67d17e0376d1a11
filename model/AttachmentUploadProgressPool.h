#pragma once
// The speed and progress of every attachment upload that is in one of its running stages, fed by
// the upload routine and announced as model events so the views can show speed and time left.
// GUI thread only.
#include <QHash>
#include <QObject>

#include "core/misc/DataProcessingProgressInfo.h"

class DataProcessingSpeedMeter;
class Engine;
class ModelEvent;

class AttachmentUploadProgressPool : public QObject {
  Q_OBJECT

 public:
  AttachmentUploadProgressPool(Engine* engine, QObject* parent);
  ~AttachmentUploadProgressPool() override;

  // bytesDone of the attachment's file size; 0 after a change of the attachment's state, which
  // makes the meter check at once whether the upload still runs.
  void updateAttachmentProgress(qint64 attachmentId, qint64 bytesDone);
  // Null when the attachment has no meter.
  DataProcessingSpeedMeter* attachmentUploadSpeedMeter(qint64 attachmentId) const;
  // The empty snapshot when the attachment has no meter.
  DataProcessingProgressInfo attachmentUploadProgressInfo(qint64 attachmentId) const;
  // The meter goes on the next turn of the event loop: it may be the sender being handled.
  void deleteSpeedMeterIfAny(qint64 attachmentId);

 signals:
  void modelEvent(const ModelEvent& event);

 private slots:
  void onSpeedMeterUpdated();

 private:
  Engine* m_engine;
  QHash<qint64, DataProcessingSpeedMeter*> m_speedMeters;  // owned, without parent
};
