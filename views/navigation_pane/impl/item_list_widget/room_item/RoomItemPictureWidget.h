#pragma once
// The picture of a room item: the peer's picture for a private room, the room's picture for a
// public one, with the unread counter, admin, typing, presence and online-count marks over it.
// The marks give way while the room's message search has hits, and the admin mark to an unread
// count whose tag needs its place.
#include <QPointer>
#include <QWidget>

class ModelEvent;
class ViewContext;

namespace navigation_pane_impl {

class RoomItemPictureWidget : public QWidget {
 public:
  RoomItemPictureWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent);

  QWidget* pictureWidget() const { return m_pictureWidget; }
  // Null where the later component that makes it is not there.
  QWidget* unreadCounter() const { return m_unreadCounter; }
  // Null over a public room's picture.
  QWidget* adminRoleIndicator() const { return m_adminRoleIndicator; }

  void onModelEvent(const ModelEvent& event);
  void updateFromSearchEngine();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setupControls();
  void createUserPictureWidget(qint64 userId);
  void createPublicRoomPictureWidget();
  QWidget* createUnreadTextMessagesCountButton(QWidget* parent);
  bool hasSearchHits() const;
  // The width inside the marks' margins, which the top row shares.
  int overlayRowWidth() const;
  void updateAdminRoleIndicatorVisibility();

  qint64 m_roomId;
  ViewContext* m_viewContext;
  QWidget* m_pictureWidget = nullptr;
  QPointer<QWidget> m_unreadCounter;
  QPointer<QWidget> m_adminRoleIndicator;
};

}  // namespace navigation_pane_impl
