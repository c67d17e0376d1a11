#pragma once
// The picture of a room item: the peer's picture for a private room, the room's picture for a
// public one, with the unread counter, admin, typing, presence and online-count marks over it.
// The marks give way while the room's message search has hits.
#include <QWidget>

class ModelEvent;
class ViewContext;

namespace navigation_pane_impl {

class RoomItemPictureWidget : public QWidget {
 public:
  RoomItemPictureWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent);

  QWidget* pictureWidget() const { return m_pictureWidget; }

  void onModelEvent(const ModelEvent& event);
  void updateFromSearchEngine();

 private:
  void setupControls();
  void createUserPictureWidget(qint64 userId);
  void createPublicRoomPictureWidget();
  QWidget* createUnreadTextMessagesCountButton(QWidget* parent);

  qint64 m_roomId;
  ViewContext* m_viewContext;
  QWidget* m_pictureWidget = nullptr;
};

}  // namespace navigation_pane_impl
