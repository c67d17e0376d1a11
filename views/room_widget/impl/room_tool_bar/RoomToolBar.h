#pragma once
// The strip above a room's messages: back button, the room's picture and name, the unread counter,
// the intercom button and the screen sharing and side bar buttons. It breaks into two rows (buttons
// above the name) when narrower than its one-row size, and names the discussion while one is shown.
#include <QWidget>

class MButton;
class QBoxLayout;
class ViewContext;

namespace room_widget_impl {

class RoomNameLabel;
class RoomPictureWidget;
class RoomWidgetActions;

class RoomToolBar : public QWidget {
  Q_OBJECT

 public:
  RoomToolBar(qint64 roomId, ViewContext* viewContext, RoomWidgetActions* actions, QWidget* parent);
  ~RoomToolBar() override;

  void setTunedForDiscussion(bool on);

  MButton* backButton() const { return m_backButton; }
  RoomPictureWidget* roomPicture() const { return m_roomPicture; }
  RoomNameLabel* roomNameLabel() const { return m_roomNameLabel; }
  // Each null while its view is not registered.
  QWidget* unreadCounter() const { return m_unreadCounter; }
  QWidget* intercomButton() const { return m_intercomButton; }
  MButton* shareScreenButton() const { return m_shareScreenButton; }
  MButton* sidebarButton() const { return m_sidebarButton; }
  bool isTwoRows() const { return m_isTwoRows; }

 signals:
  void backButtonClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool isInsideCarousel() const;
  void relayout1();
  void relayout2();
  void addVCentred(QBoxLayout* layout, QWidget* widget);

  qint64 m_roomId;
  ViewContext* m_viewContext;
  MButton* m_backButton;
  RoomPictureWidget* m_roomPicture;
  RoomNameLabel* m_roomNameLabel;
  QWidget* m_unreadCounter = nullptr;
  QWidget* m_intercomButton = nullptr;
  MButton* m_shareScreenButton = nullptr;
  MButton* m_sidebarButton = nullptr;
  bool m_isTwoRows = false;
};

}  // namespace room_widget_impl
