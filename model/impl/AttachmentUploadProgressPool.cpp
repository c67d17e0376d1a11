/*
 * Tracks the upload progress of attachments, with one speed meter for each, made on the first
 * progress report. Reports feed the meter, and the meter's own updates come back here to be sent
 * on as model events. A meter goes away once its attachment is gone or its state no longer calls
 * for showing progress.
 */
#include "model/AttachmentUploadProgressPool.h"

#include "core/misc/DataProcessingSpeedMeter.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "model/ModelEvents.h"
#include "model_types/Attachment.h"

AttachmentUploadProgressPool::AttachmentUploadProgressPool(Engine* engine, QObject* parent)
    : QObject(parent), m_engine(engine) {}

AttachmentUploadProgressPool::~AttachmentUploadProgressPool() {
  qDeleteAll(m_speedMeters);
}

void AttachmentUploadProgressPool::updateAttachmentProgress(qint64 attachmentId, qint64 bytesDone) {
  const Attachment attachment = m_engine->attachmentEngine()->findAttachmentByAttachmentId(attachmentId);
  if (attachment.isNull()) {
    deleteSpeedMeterIfAny(attachmentId);
    return;
  }
  DataProcessingSpeedMeter* speedMeter = m_speedMeters.value(attachmentId);
  if (!speedMeter) {
    // Made without a parent, so the map owns it: it is freed by deleteSpeedMeterIfAny() or by the
    // destructor.
    speedMeter = new DataProcessingSpeedMeter();
    m_speedMeters.insert(attachmentId, speedMeter);
    connect(speedMeter, &DataProcessingSpeedMeter::updated, this, &AttachmentUploadProgressPool::onSpeedMeterUpdated,
            Qt::DirectConnection);
  }
  speedMeter->onProgress(bytesDone, attachment.fileSize());
}

// Null when no progress has been reported or the meter is already dropped. The pool keeps
// ownership, so the pointer must not be held for long.
DataProcessingSpeedMeter* AttachmentUploadProgressPool::attachmentUploadSpeedMeter(qint64 attachmentId) const {
  return m_speedMeters.value(attachmentId);
}

DataProcessingProgressInfo AttachmentUploadProgressPool::attachmentUploadProgressInfo(qint64 attachmentId) const {
  const DataProcessingSpeedMeter* speedMeter = m_speedMeters.value(attachmentId);
  return speedMeter ? speedMeter->info() : DataProcessingProgressInfo();
}

void AttachmentUploadProgressPool::deleteSpeedMeterIfAny(qint64 attachmentId) {
  DataProcessingSpeedMeter* speedMeter = m_speedMeters.take(attachmentId);
  if (!speedMeter)
    return;
  // Its ticks must not reach us any more, even before the deferred deletion.
  disconnect(speedMeter, nullptr, this, nullptr);
  // Deferred because this can run inside the meter's own updated signal, where deleting the sender
  // at once would pull it from under its running method.
  speedMeter->deleteLater();
}

void AttachmentUploadProgressPool::onSpeedMeterUpdated() {
  const auto* speedMeter = qobject_cast<DataProcessingSpeedMeter*>(sender());
  // The signal carries no id, so it is found by a search through the map's values, with 0 for a
  // meter that is not there.
  const qint64 attachmentId = m_speedMeters.key(const_cast<DataProcessingSpeedMeter*>(speedMeter), 0);
  const Attachment attachment = m_engine->attachmentEngine()->findAttachmentByAttachmentId(attachmentId);
  if (!attachment.isNull() && attachment.attachmentState().isShowProgressToUserRequired()) {
    emit modelEvent(AttachmentProgressUpdatedModelEvent(attachmentId));
    return;
  }
  deleteSpeedMeterIfAny(attachmentId);
}

#include "model/moc_AttachmentUploadProgressPool.cpp"
