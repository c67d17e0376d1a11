#pragma once
// One room in the compact rooms pile, 32 units high and one line: a status mark (the peer's
// presence or the online count), the name, intercom activity, time, unread counter and
// search-hit count.
#include <QWidget>

class ModelEvent;
class ProfileUpdatedEvent;
class RoomDisplayNameLabel;
class ViewContext;

namespace navigation_pane_impl {

class LastTextMessageTimeLabel;
class SearchEntriesCountIndicatorWidget;

class CompactRoomItemWidget : public QWidget {
  Q_OBJECT

 public:
  CompactRoomItemWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent);

  static QWidget* createStatusWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent);

  qint64 roomId() const { return m_roomId; }
  QWidget* statusWidget() const { return m_statusWidget; }
  RoomDisplayNameLabel* nameLabel() const { return m_nameLabel; }
  LastTextMessageTimeLabel* timeLabel() const { return m_timeLabel; }
  SearchEntriesCountIndicatorWidget* searchEntriesCount() const { return m_searchEntriesCount; }
  // Null while no such widget is registered.
  QWidget* unreadCounter() const { return m_unreadCounter; }
  QWidget* intercomSummaryWidget() const { return m_intercomSummary; }

  bool isCurrentRoomHighlightingRequired() const;
  QColor backgroundColor() const;
  void updateSearchEntries();

 public slots:
  void updateState();
  void onModelEvent(const ModelEvent& event);
  void onProfileUpdated(const ProfileUpdatedEvent& event);
  void adjustColors();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void layoutControls();
  void setCurrentRoom();

  qint64 m_roomId;
  ViewContext* m_viewContext;
  QWidget* m_statusWidget = nullptr;
  RoomDisplayNameLabel* m_nameLabel = nullptr;
  QWidget* m_intercomSummary = nullptr;
  LastTextMessageTimeLabel* m_timeLabel = nullptr;
  QWidget* m_unreadCounter = nullptr;
  SearchEntriesCountIndicatorWidget* m_searchEntriesCount = nullptr;
};

}  // namespace navigation_pane_impl
