#pragma once
// Draws one decorated user picture on a pool thread: the picture, camera frame or placeholder cut
// to the widget's size, rounded, given its margin, and marked with the name, intercom, ping and
// status overlays. A newer task of the same feeder cancels the older ones: those waiting never
// start, and one already drawing throws its drawing away.
#include <QAtomicInteger>
#include <QMultiHash>
#include <QRecursiveMutex>
#include <QImage>
#include <QObject>
#include <QRunnable>
#include <QString>

#include "model_types/UserPicture.h"
#include "views/user_picture_kit/impl/user_picture_feeder/DrawUserPictureTaskOptions.h"

namespace user_picture_feeder_impl {

class DrawUserPictureTask : public QObject, public QRunnable {
  Q_OBJECT

 public:
  DrawUserPictureTask(qint64 feederId, const QString& displayName, const UserPicture& userPicture,
                      const DrawUserPictureTaskOptions& options);
  DrawUserPictureTask(qint64 feederId, const QString& displayName, const QImage& sourceImage,
                      const DrawUserPictureTaskOptions& options);
  ~DrawUserPictureTask() override;

  qint64 feederId() const { return m_feederId; }
  void cancel() { m_isCancelled.storeRelease(1); }
  bool isCancelled() const { return m_isCancelled.loadAcquire() != 0; }

  void run() override;
  void runMonitored();

  // Null when nothing can be drawn (no room for the picture inside its margin).
  QImage createImage() const;
  QImage createAvatarImage(const QSize& avatarSize) const;
  void addUserName(QImage* image) const;
  void addIntercomStatus(QImage* image) const;
  void addPingScores(QImage* image) const;
  void addStatusIcons(QImage* image) const;

  // Each looks the strip up and draws and stores it on a miss.
  static QImage getOrCreateIntercomIndicatorsImage(int size, double ratio);
  static QImage getOrCreateUserStatusesImage(int size, double ratio);
  static QImage getOrCreatePresenceStatusesImage(int size, double ratio);
  static QImage getOrCreateUserRolesImage(int size, double ratio);
  QImage getOrCreatePingScoresImage(const QSize& size, double ratio) const;

 signals:
  void done(const QImage& image);

 private:
  // The side of the status, intercom and ping marks in logical pixels.
  int indicatorSide(const QImage& image) const;

  qint64 m_feederId;
  QString m_displayName;
  UserPicture m_userPicture;
  QImage m_sourceImage;
  DrawUserPictureTaskOptions m_options;
  QAtomicInteger<int> m_isCancelled = 0;
};

// The tasks of each feeder that still exist.
class DrawUserPictureTaskRegistry {
 public:
  static DrawUserPictureTaskRegistry* global();

  void onTaskCreated(DrawUserPictureTask* task);
  void cancelTasksByFeederId(qint64 feederId);
  // Emits the task's drawing unless a newer task of its feeder cancelled it, under the same lock
  // as the cancelling: a drawing that is let through is queued before the newer one's.
  void deliverUnlessCancelled(DrawUserPictureTask* task, const QImage& image);
  void onTaskIsAboutToBeDestroyed(DrawUserPictureTask* task);

  int taskCount(qint64 feederId) const;

 private:
  mutable QRecursiveMutex m_mutex;
  QMultiHash<qint64, DrawUserPictureTask*> m_tasks;
};

}  // namespace user_picture_feeder_impl
