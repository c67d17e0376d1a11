#pragma once
// The room list fills the main widget; every opened room is a top-level window of its own, one
// per room. The open windows are remembered in the profile and reopen with the next split layout.
#include <QList>
#include <QObject>
#include <QWidget>

#include "app/ui_scheme_widget/impl/UiSchemeWidgetImpl.h"

class EngineEvent;
class ShowRoomWidgetSpec;

namespace ui_scheme_widget_impl {

class RoomWindow : public QWidget {
 public:
  // Top level, without a parent; deletes itself when closed.
  RoomWindow(qint64 roomId, ViewContext* viewContext);

  qint64 roomId() const { return m_roomId; }
  RoomWidget* roomWidget() const { return m_roomWidget; }

  static QString uiPrefsSubKey(qint64 roomId);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void updateWindowTitle();

  qint64 m_roomId;
  ViewContext* m_viewContext;
  RoomWidget* m_roomWidget;
};

class RoomWindowRegistry : public QObject {
  Q_OBJECT

 public:
  RoomWindowRegistry(ViewContext* viewContext, QObject* parent);
  // Closes the windows; they stay in the profile's list of open windows.
  ~RoomWindowRegistry() override;

  // Never null: a room missing from the local data is logged and gets its window all the same.
  RoomWindow* getOrCreateRoomWindow(qint64 roomId);
  RoomWindow* findRoomWindowByRoomId(qint64 roomId) const;
  // In creation order.
  const QList<RoomWindow*>& roomWindows() const { return m_roomWindows; }

 signals:
  void roomWindowCreated(RoomWindow* window);
  void roomWindowDestroyed(RoomWindow* window);

 public slots:
  void onEngineEvent(const EngineEvent& event);
  void onRoomWindowDestroyed(RoomWindow* window);

 private:
  void onShowRoomWidgetRequested(const ShowRoomWidgetSpec& roomToShow);

  ViewContext* m_viewContext;
  QList<RoomWindow*> m_roomWindows;
};

class SplitUiSchemeWidget : public UiSchemeWidgetImpl {
  Q_OBJECT

 public:
  SplitUiSchemeWidget(ViewContext* viewContext, QWidget* parent);
  ~SplitUiSchemeWidget() override;

  UiSchemeType uiSchemeType() const override { return UiSchemeType::Split; }
  QWidget* findRoomWidget(qint64 roomId) const override;

  RoomWindowRegistry* roomWindowRegistry() const { return m_registry; }
  QWidget* navigationPane() const { return m_navigationPane; }

 public slots:
  // Opens the room's window and scrolls it to the first unread message once it is laid out.
  void onShowUnreadTextMessagesRequested(qint64 roomId);
  void loadOpenRoomWindows();
  void saveOpenRoomWindows();

 private:
  RoomWindowRegistry* m_registry;
  QWidget* m_navigationPane;
};

}  // namespace ui_scheme_widget_impl
