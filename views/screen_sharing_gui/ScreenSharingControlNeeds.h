#pragma once
// What the screen sharing control asks of its host: the users who may watch, and granting or
// withdrawing remote control.
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

struct ScreenViewerUser {
  ScreenViewerUser(qint64 userId = -1, const QString& displayName = QString(), const QImage& picture = QImage())
      : userId(userId), displayName(displayName), picture(picture) {}

  qint64 userId;
  QString displayName;
  QImage picture;
};

class ScreenSharingControlNeeds : public QObject {
  Q_OBJECT

 public:
  explicit ScreenSharingControlNeeds(QObject* parent) : QObject(parent) {}

  // userId -1 for an unknown user.
  virtual ScreenViewerUser screenViewerUser(qint64 userId) const = 0;
  // The room's users other than the sharer.
  virtual QList<ScreenViewerUser> screenViewerUsers() const = 0;
  // False when the viewer is not a known user.
  virtual bool setRemoteControlEnabledForScreenViewerUser(qint64 userId, bool enabled) = 0;

 signals:
  void screenViewerUserChanged(qint64 screenViewerUserId);
};
