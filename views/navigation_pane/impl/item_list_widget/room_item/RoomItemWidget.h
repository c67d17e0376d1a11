#pragma once
// One room in the rooms pile, 64 units high: its picture, name, time and text of the latest
// message, search-hit count and intercom activity. The current room is filled with the accent
// colour, a room with intercom traffic tinted; a click shows the room, a right click pops up its
// menu.
#include <QWidget>

class ModelEvent;
class ProfileUpdatedEvent;
class RoomDisplayNameLabel;
class RoomIntercomSummaryWatcher;
class ViewContext;

namespace navigation_pane_impl {

class LastTextMessageTextLabel;
class LastTextMessageTimeLabel;
class RoomItemPictureWidget;
class SearchEntriesCountIndicatorWidget;

class RoomItemWidget : public QWidget {
  Q_OBJECT

 public:
  RoomItemWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent);

  qint64 roomId() const { return m_roomId; }
  RoomItemPictureWidget* pictureWidget() const { return m_picture; }
  RoomDisplayNameLabel* nameLabel() const { return m_nameLabel; }
  LastTextMessageTimeLabel* timeLabel() const { return m_timeLabel; }
  LastTextMessageTextLabel* textLabel() const { return m_textLabel; }
  SearchEntriesCountIndicatorWidget* searchEntriesCount() const { return m_searchEntriesCount; }
  // Null while no intercom widget is registered.
  QWidget* intercomSummaryWidget() const { return m_intercomSummary; }

  bool isCurrentRoomHighlightingRequired() const;
  // The fill colour of paintEvent.
  QColor backgroundColor() const;

 public slots:
  void updateState();
  void onModelEvent(const ModelEvent& event);
  void onProfileUpdated(const ProfileUpdatedEvent& event);
  void adjustColors();
  void updateSearchEntries();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void layoutControls();
  void setCurrentRoom();

  qint64 m_roomId;
  ViewContext* m_viewContext;
  RoomIntercomSummaryWatcher* m_intercomWatcher;
  RoomItemPictureWidget* m_picture = nullptr;
  RoomDisplayNameLabel* m_nameLabel = nullptr;
  LastTextMessageTimeLabel* m_timeLabel = nullptr;
  LastTextMessageTextLabel* m_textLabel = nullptr;
  SearchEntriesCountIndicatorWidget* m_searchEntriesCount = nullptr;
  QWidget* m_intercomSummary = nullptr;
  bool m_isInert = false;
};

}  // namespace navigation_pane_impl
