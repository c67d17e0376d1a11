#pragma once
#include "views/room_sidebar/RoomSidebar.h"

class InRoomUserWidget;

namespace room_sidebar_impl {

class RoomSidebarImpl : public RoomSidebar {
 public:
  RoomSidebarImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent);

  // The other member of a private room; -1 unless exactly one remains besides my user.
  qint64 peerUserId() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  qint64 m_roomId;
  ViewContext* m_viewContext;
};

// The side bar page's own bar in the carousel layout: back, the room's name, the intercom button.
class RoomSideBarToolBar : public QWidget {
 public:
  RoomSideBarToolBar(qint64 roomId, ViewContext* viewContext, QWidget* parent);
};

class UserInfoPane : public QWidget {
 public:
  UserInfoPane(qint64 userId, qint64 roomId, ViewContext* viewContext, QWidget* parent);
};

// The user's tile, a square as wide as the widget (16 to 256 dip), above the job title, e-mail
// addresses and phone numbers.
class UserSummaryWidget : public QWidget {
 public:
  UserSummaryWidget(qint64 userId, qint64 roomId, ViewContext* viewContext, QWidget* parent);

  InRoomUserWidget* tile() const { return m_tile; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  InRoomUserWidget* m_tile;
};

class UserActionsWidget : public QWidget {
 public:
  UserActionsWidget(qint64 userId, qint64 roomId, ViewContext* viewContext, QWidget* parent);
};

}  // namespace room_sidebar_impl
