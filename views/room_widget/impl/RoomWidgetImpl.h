#pragma once
// The view of one room as the shell's room layouts show it: the main tab widget (message carousel
// and remote screens) with the room's side bar beside it while the user wants and may see it.
#include <QPointer>

#include "view_util/OpenDiscussionPosition.h"
#include "view_util/shell_plugins/RoomWidget.h"

class EngineEvent;
class QAction;
class SplitterWidget;
class UiCanSeeRoomSidebarPermissionWatcher;
class ViewContext;

namespace room_widget_impl {

class MainTabWidget;
class RoomWidgetImpl;
class ScreenSharerHolder;
class ToggleRoomSidebarAction;

// The room's actions that its tool bar and menus offer.
class RoomWidgetActions : public QObject {
  Q_OBJECT

 public:
  explicit RoomWidgetActions(RoomWidgetImpl* roomWidget);

  // Null while no screen sharing is registered.
  QAction* shareScreenAction() const { return m_shareScreenAction; }
  QAction* scrollToUnreadAction() const { return m_scrollToUnreadAction; }
  ToggleRoomSidebarAction* toggleRoomSidebarAction() const { return m_toggleRoomSidebarAction; }

 public slots:
  void onScrollToUnreadActionTriggered();

 private:
  RoomWidgetImpl* m_roomWidget;
  QAction* m_shareScreenAction = nullptr;
  QAction* m_scrollToUnreadAction;
  ToggleRoomSidebarAction* m_toggleRoomSidebarAction;
};

class RoomWidgetImpl : public RoomWidget {
  Q_OBJECT

 public:
  RoomWidgetImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent);
  ~RoomWidgetImpl() override;

  qint64 roomId() const override { return m_roomId; }
  void onAfterShow(const ShowRoomWidgetSpec& roomToShow) override;

  ViewContext* viewContext() const { return m_viewContext; }
  SplitterWidget* splitter() const { return m_splitter; }
  MainTabWidget* mainTabWidget() const { return m_mainTabWidget; }
  ScreenSharerHolder* screenSharerHolder() const { return m_screenSharerHolder; }
  RoomWidgetActions* actions() const { return m_actions; }
  // Null while no side bar is shown.
  QWidget* roomSidebar() const { return m_roomSidebar; }

 public slots:
  void scrollToFirstUnreadTextMessage() override;
  virtual void scrollToTextMessage(qint64 textMessageId);
  virtual void scrollToTextMessage(qint64 textMessageId, int textPosition, int verticalMargin,
                                   bool isVerticalMarginFixed);
  virtual void scrollToAttachment(qint64 textMessageId, qint64 attachmentId);
  virtual void editTextMessage(qint64 textMessageId);
  void openDiscussion(qint64 discussionTopMessageId, OpenDiscussionPosition position);
  void onBoundaryDraggingFinished();
  void updateRoomSidebarVisibility();
  void onEngineEvent(const EngineEvent& engineEvent);
  void toggleScreenSharing();

 signals:
  // The room starts or stops sharing the user's screen.
  void screenSharingToggled(bool isScreenSharerExists);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  bool isInsideCarousel() const;
  void applySidebarWidth();
  // Records where the user is in the navigation history; isShow tells a show from a hide.
  void writeNavigationHistory(bool isShow, bool isSpontaneous);

  qint64 m_roomId;
  ViewContext* m_viewContext;
  SplitterWidget* m_splitter;
  ScreenSharerHolder* m_screenSharerHolder;
  UiCanSeeRoomSidebarPermissionWatcher* m_sidebarPermissionWatcher;
  RoomWidgetActions* m_actions;
  MainTabWidget* m_mainTabWidget;
  QPointer<QWidget> m_roomSidebar;
};

}  // namespace room_widget_impl
