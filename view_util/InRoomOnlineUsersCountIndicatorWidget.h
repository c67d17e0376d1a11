#pragma once
// The green count tag of the members of one room who are online; empty while nobody is. The
// widget is exactly as wide as the tag it shows.
#include "view_util/AbstractIndicatorWidget.h"

class InRoomOnlineUsersWatcher;
class Model;

class InRoomOnlineUsersCountIndicatorWidget : public AbstractIndicatorWidget {
 public:
  InRoomOnlineUsersCountIndicatorWidget(qint64 roomId, Model* model, QWidget* parent = nullptr);

 protected:
  QImage drawImage() override;

 private:
  // Shared by every indicator of the room; a child of the model.
  InRoomOnlineUsersWatcher* m_watcher;
};
