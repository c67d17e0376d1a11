#pragma once
// What the client knows of a user while it runs and never stores: presence, the latest camera
// snapshot and video frame, the intercom summary and ping scores. Every change is a model event.
#include <QImage>
#include <QList>
#include <QObject>

#include "model_types/PingScore.h"
#include "model_types/PresenceStatus.h"
#include "model_types/UserIntercomSummary.h"

class GreenTimer;
class ModelEvent;
class UserPool;

class CUser : public QObject {
  Q_OBJECT

 public:
  static constexpr qint64 kVideoFrameLifetimeMillis = 1000;

  CUser(qint64 userId, UserPool* pool);

  qint64 userId() const { return m_userId; }
  UserPool* pool() const { return m_pool; }
  const PresenceStatus& presenceStatus() const { return m_presenceStatus; }
  const UserIntercomSummary& userIntercomSummary() const { return m_userIntercomSummary; }
  const QImage& cameraSnapshot() const { return m_cameraSnapshot; }
  const QImage& videoFrame() const { return m_videoFrame; }
  const QList<PingScore>& pingScores() const { return m_pingScores; }

  // Going Undefined or Offline also drops the camera snapshot.
  void setPresenceStatus(const PresenceStatus& status);
  // (Re)starts the snapshot's lifetime; a null image drops the snapshot. Equal pictures are not
  // compared: each call with a picture announces a change.
  void setCameraSnapshot(const QImage& image);
  // Every frame is announced; the frame goes one second after the last one.
  void setVideoFrame(const QImage& image);
  void setUserIntercomSummary(const UserIntercomSummary& summary);
  void setPingScores(const QList<PingScore>& scores);

 signals:
  void modelEvent(const ModelEvent& event);

 private slots:
  void onCameraSnapshotTimeout();
  void onVideoFrameTimeout();

 private:
  GreenTimer* lifetimeTimer(GreenTimer*& timer, void (CUser::*onTimeout)());

  qint64 m_userId;
  UserPool* m_pool;
  PresenceStatus m_presenceStatus = PresenceStatus::Undefined;
  UserIntercomSummary m_userIntercomSummary;
  QImage m_cameraSnapshot;
  GreenTimer* m_cameraSnapshotTimer = nullptr;
  QImage m_videoFrame;
  GreenTimer* m_videoFrameTimer = nullptr;
  QList<PingScore> m_pingScores;
};
