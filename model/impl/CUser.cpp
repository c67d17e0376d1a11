/*
 * Holds the runtime state of one user and emits model events as it changes. Presence, intercom
 * summary and ping scores ignore a value equal to the current one. The camera snapshot and the
 * video frame age out instead: each new picture restarts a single-shot timer that clears it.
 */
#include "model/CUser.h"

#include "core/time/GreenTimer.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/UserPool.h"

CUser::CUser(qint64 userId, UserPool* pool)
    : QObject(pool), m_userId(userId), m_pool(pool), m_userIntercomSummary(userId, {}, {}, {}, {}) {}

// Made when first started: a room of thousands makes a runtime user for each member at once, and
// few of them ever send a picture.
GreenTimer* CUser::lifetimeTimer(GreenTimer*& timer, void (CUser::*onTimeout)()) {
  // The pointer comes by reference, so the new timer lands in the caller's member and is reused.
  // The handler is connected only on creation, so a timer must be passed with the same handler
  // each time.
  if (!timer) {
    timer = new GreenTimer(this);
    timer->setSingleShot(true);
    connect(timer, &GreenTimer::timeout, this, onTimeout);
  }
  return timer;
}

void CUser::setPresenceStatus(const PresenceStatus& status) {
  if (status == m_presenceStatus)
    return;
  const PresenceStatus old = m_presenceStatus;
  // Stored before anyone is told, so listeners read the new status. When the pool gathers the
  // change, no event is emitted from here.
  m_presenceStatus = status;
  if (!m_pool->gatherPresenceChange(m_userId, status, old))
    emit modelEvent(PresenceStatusChangedModelEvent(m_userId, status, old));
  if (!status.isOnline())
    setCameraSnapshot(QImage());
}

void CUser::setCameraSnapshot(const QImage& image) {
  // Clearing an absent snapshot does nothing, so a user who goes offline without one causes no
  // timer and no event.
  if (m_cameraSnapshot.isNull() && image.isNull())
    return;
  lifetimeTimer(m_cameraSnapshotTimer, &CUser::onCameraSnapshotTimeout)
      ->start(m_pool->model()->modelConfig().cameraSnapshotLifetimeMillis());
  m_cameraSnapshot = image;
  emit modelEvent(CameraSnapshotChangedModelEvent(m_userId));
}

void CUser::onCameraSnapshotTimeout() {
  m_cameraSnapshot = QImage();
  emit modelEvent(CameraSnapshotChangedModelEvent(m_userId));
}

void CUser::setVideoFrame(const QImage& image) {
  lifetimeTimer(m_videoFrameTimer, &CUser::onVideoFrameTimeout)->start(kVideoFrameLifetimeMillis);
  m_videoFrame = image;
  emit modelEvent(VideoFrameChangedModelEvent(m_userId));
}

void CUser::onVideoFrameTimeout() {
  m_videoFrame = QImage();
  emit modelEvent(VideoFrameChangedModelEvent(m_userId));
}

void CUser::setUserIntercomSummary(const UserIntercomSummary& summary) {
  if (summary == m_userIntercomSummary)
    return;
  // Built before the assignment, while the member still holds the old summary.
  const UserIntercomSummaryChangedModelEvent event(m_userId, summary, m_userIntercomSummary);
  m_userIntercomSummary = summary;
  emit modelEvent(event);
}

void CUser::setPingScores(const QList<PingScore>& scores) {
  if (scores == m_pingScores)
    return;
  m_pingScores = scores;
  emit modelEvent(PingScoresChangedModelEvent(m_userId));
}

#include "model/moc_CUser.cpp"
