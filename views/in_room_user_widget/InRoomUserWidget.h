#pragma once
// The picture tile of one user in one room: the decorated picture with name, intercom, ping and
// status marks, with the typing indicator and the talking band over its lower part. It keeps its
// own cover (camera, online, offline) and announces each change of it.
#include "views/in_room_user_widget/InRoomUserWidgetCover.h"
#include "views/user_picture_kit/UserPictureWidget.h"

class Model;

class InRoomUserWidget : public UserPictureWidget {
  Q_OBJECT

 public:
  static InRoomUserWidget* createImpl(qint64 userId, qint64 roomId, ViewContext* viewContext, QWidget* parent);

  virtual InRoomUserWidgetCover cover() const = 0;

  // The cover the user's presence and camera give in the room now (the in-room pane sizes its
  // places by the same rule without creating tiles).
  static InRoomUserWidgetCover determineCover(qint64 userId, qint64 roomId, Model* model);

 signals:
  void coverChanged();

 protected:
  InRoomUserWidget(qint64 userId, qint64 roomId, ViewContext* viewContext, QWidget* parent)
      : UserPictureWidget(userId, roomId, viewContext, parent) {}
};
