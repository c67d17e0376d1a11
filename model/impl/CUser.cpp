#include "model/CUser.h"

#include "core/time/GreenTimer.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/UserPool.h"

CUser::CUser(qint64 userId, UserPool* pool)
    : QObject(pool),
      m_userId(userId),
      m_pool(pool),
      m_userIntercomSummary(userId, {}, {}, {}, {}),
      m_cameraSnapshotTimer(new GreenTimer(this)),
      m_videoFrameTimer(new GreenTimer(this)) {
  m_cameraSnapshotTimer->setSingleShot(true);
  m_videoFrameTimer->setSingleShot(true);
  connect(m_cameraSnapshotTimer, &GreenTimer::timeout, this, &CUser::onCameraSnapshotTimeout);
  connect(m_videoFrameTimer, &GreenTimer::timeout, this, &CUser::onVideoFrameTimeout);
}

void CUser::setPresenceStatus(const PresenceStatus& status) {
  if (status == m_presenceStatus)
    return;
  const PresenceStatus old = m_presenceStatus;
  m_presenceStatus = status;
  emit modelEvent(PresenceStatusChangedModelEvent(m_userId, status, old));
  if (!status.isOnline())
    setCameraSnapshot(QImage());
}

void CUser::setCameraSnapshot(const QImage& image) {
  if (m_cameraSnapshot.isNull() && image.isNull())
    return;
  m_cameraSnapshotTimer->start(m_pool->model()->modelConfig().cameraSnapshotLifetimeMillis());
  m_cameraSnapshot = image;
  emit modelEvent(CameraSnapshotChangedModelEvent(m_userId));
}

void CUser::onCameraSnapshotTimeout() {
  m_cameraSnapshot = QImage();
  emit modelEvent(CameraSnapshotChangedModelEvent(m_userId));
}

void CUser::setVideoFrame(const QImage& image) {
  m_videoFrameTimer->start(kVideoFrameLifetimeMillis);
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
