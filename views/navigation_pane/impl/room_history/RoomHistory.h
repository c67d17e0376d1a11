#pragma once
// The recent rooms: the rooms the user moved away from, most recent first, at most ten, kept in
// the profile's settings so that they survive restarts; the watcher that records them, the button
// that opens them as a menu, the menu and its rows. GUI thread only.
#include <QList>
#include <QObject>

#include "view_util/ClickableWidgetBase.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mmenu/MMenu.h"

class EngineEvent;
class MLabel;
class ProfileUpdatedEvent;
class ViewContext;

namespace navigation_pane_impl {

class RoomHistoryWatcher : public QObject {
 public:
  static constexpr int kMaxRoomHistorySize = 10;

  RoomHistoryWatcher(ViewContext* viewContext, QObject* parent);

  // Drops ids of rooms no longer in the local data from the stored list.
  void refresh();

 private:
  void onEngineEvent(const EngineEvent& event);
  void onProfileUpdated(const ProfileUpdatedEvent& event);

  ViewContext* m_viewContext;
};

class ShowRoomHistoryButton : public MButton {
 public:
  ShowRoomHistoryButton(ViewContext* viewContext, QWidget* parent);

  void adjust();

 private:
  void onProfileUpdated(const ProfileUpdatedEvent& event);
  void onClicked();

  ViewContext* m_viewContext;
};

class RoomHistoryWidget : public ClickableWidgetBase {
  Q_OBJECT

 public:
  RoomHistoryWidget(ViewContext* viewContext, qint64 roomId, QWidget* parent);

  qint64 roomId() const { return m_roomId; }
  QWidget* pictureWidget() const { return m_pictureWidget; }
  MLabel* nameLabel() const { return m_nameLabel; }

 signals:
  void clicked(navigation_pane_impl::RoomHistoryWidget* self);

 private:
  QWidget* createRoomPictureWidget();
  void adjustColors();

  ViewContext* m_viewContext;
  qint64 m_roomId;
  QWidget* m_pictureWidget = nullptr;
  MLabel* m_nameLabel = nullptr;
};

class RoomHistoryWidgetList : public MMenu {
 public:
  RoomHistoryWidgetList(ViewContext* viewContext, QWidget* parent);

  const QList<RoomHistoryWidget*>& rows() const { return m_rows; }
  void onRoomHistoryWidgetClicked(RoomHistoryWidget* row);

 private:
  void updateFromConfig();
  void onProfileUpdated(const ProfileUpdatedEvent& event);

  ViewContext* m_viewContext;
  QList<RoomHistoryWidget*> m_rows;
};

// The ids of the stored list without the -1 entries.
QList<qint64> storedRoomHistory(const QList<qint64>& roomHistory);

// The stored list once the room is left: that room first and once, at most ten.
QList<qint64> roomHistoryAfterLeaving(const QList<qint64>& roomHistory, qint64 roomLeftId);

// Makes the room the profile's current one and the room left the first of the recent rooms, in
// one store, as the watcher would have put it: each store writes the settings file through to
// the disk, and the watcher then finds the list already heading with the room left.
void storeCurrentRoom(ViewContext* viewContext, qint64 roomId);

}  // namespace navigation_pane_impl
