#pragma once
// One user's decorated picture (caption, presence, intercom and ping marks, camera frames as they
// arrive), drawn for this widget alone by its own feeder and scaled into the contents rectangle.
// Base of the in-room user tile and of the picture during a call. GUI thread only.
#include <QWidget>

#include "views/user_picture_kit/UserPictureOptions.h"

class UserPictureFeeder;
class ViewContext;

class UserPictureWidget : public QWidget {
  Q_OBJECT

 public:
  // roomId -1 shows the user outside any room.
  UserPictureWidget(qint64 userId, qint64 roomId, ViewContext* viewContext, QWidget* parent);

  qint64 userId() const { return m_userId; }
  qint64 roomId() const { return m_roomId; }
  ViewContext* viewContext() const { return m_viewContext; }
  UserPictureFeeder* userPictureFeeder() const { return m_feeder; }

  UserPictureOptions userPictureOptions() const;
  void setUserPictureOptions(const UserPictureOptions& options);
  // true draws a circle; false leaves the options as they are.
  void setRoundAvatar(bool round);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  qint64 m_userId;
  qint64 m_roomId;
  ViewContext* m_viewContext;
  UserPictureFeeder* m_feeder;
};
