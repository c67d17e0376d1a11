#pragma once
// The main pane of a room's view: a tab widget whose first tab is the message carousel and whose
// further tabs show the screens that members share in the room, each tab with a button that tears
// it out into a window of its own.
#include <QList>
#include <QWidget>

#include "widgets/dock_tab_widget/DockTabWidget.h"
#include "widgets/mbutton/MButtonStyleLight.h"

class NetworkMessage;
class RemoteScreenPane;
class ScreenSharingFinishedEvent;
class ScreenVideoFrameEvent;
class TextMessageDeletedEvent;
class ViewContext;

namespace room_widget_impl {

class RoomToolBar;
class RoomWidgetActions;
class TextMessengerCarousel;

// The focus given to the tab widget goes to its current page: the messenger's carousel, which
// hands it to the editor of the messenger on screen, or a shared screen brought to the front. The
// tab bar, the tab widget's own choice, is hidden while the room has a single tab.
class RoomTabWidget : public DockTabWidget {
 public:
  explicit RoomTabWidget(QWidget* parent);

  void onNewTabInserted(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placePagesWhileHidden();
  void followCurrentPageWithFocus();
};

// The undock button of one tab: the highlighted-text colour on the current tab.
class RoomTabUndockButtonStyle : public MButtonStyleLightSmall {
  Q_OBJECT

 public:
  RoomTabUndockButtonStyle(DockTabWidget* tabWidget, QWidget* page, QObject* parent);

  QColor textColor(const MButton* button) const override;
  bool isTabSelected() const;

 private:
  DockTabWidget* m_tabWidget;
  QWidget* m_page;
};

class MainTabWidget : public QWidget {
 public:
  MainTabWidget(qint64 roomId, ViewContext* viewContext, RoomWidgetActions* actions, QWidget* parent);
  ~MainTabWidget() override;

  TextMessengerCarousel* textMessengerCarousel() const { return m_carousel; }
  RoomToolBar* toolBar() const { return m_toolBar; }
  RoomTabWidget* tabWidget() const { return m_tabWidget; }
  const QList<RemoteScreenPane*>& remoteScreenPanes() const { return m_remoteScreenPanes; }

  void onBackButtonClick();
  void onCurrentMessengerChanged(int index);
  void onRemoteScreenPaneTimeout(RemoteScreenPane* remoteScreenPane);
  void onNetworkMessage(const NetworkMessage& networkMessage);

 private:
  void handle(const ScreenSharingFinishedEvent& event);
  void handle(const ScreenVideoFrameEvent& event);
  void handle(const TextMessageDeletedEvent& event);
  bool isRoomMember(qint64 userId) const;
  RemoteScreenPane* findRemoteScreenPaneForUser(qint64 userId) const;
  void handleRemoteScreenPaneFirstNetworkMessageIfNotCreated(qint64 userId, const NetworkMessage& message);
  RemoteScreenPane* createRemoteScreenPaneForUser(qint64 userId);
  void dropRemoteScreenPane(RemoteScreenPane* pane);

  qint64 m_roomId;
  ViewContext* m_viewContext;
  QList<RemoteScreenPane*> m_remoteScreenPanes;
  RoomToolBar* m_toolBar;
  RoomTabWidget* m_tabWidget;
  TextMessengerCarousel* m_carousel;
};

}  // namespace room_widget_impl
