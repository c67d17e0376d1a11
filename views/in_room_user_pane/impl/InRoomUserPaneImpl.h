#pragma once
#include <QLayout>
#include <QList>
#include <QPointer>
#include <QScrollArea>

#include "core/prime/FlatSet.h"
#include "views/in_room_user_pane/InRoomUserPane.h"
#include "views/in_room_user_widget/InRoomUserWidget.h"

class EngineEvent;
class ModelEvent;
class UserPool;
class UserToRoomRelationCreatedEngineEvent;
class UserToRoomRelationDeletedEngineEvent;

namespace in_room_user_pane_impl {

class InRoomUsersWidgetNew;

// One member's place in the grid; the tile widget exists only while the place is in view.
class InRoomUsersWidgetLayoutItem : public QLayoutItem {
 public:
  InRoomUsersWidgetLayoutItem(qint64 userId, qint64 roomId, ViewContext* viewContext, QWidget* tileParent);
  ~InRoomUsersWidgetLayoutItem() override;

  qint64 userId() const { return m_userId; }
  InRoomUserWidgetCover cover() const { return m_cover; }
  InRoomUserWidget* tile() const { return m_tile; }

  // True when the cover changed.
  bool refreshCover();
  // Whether the item's place in the order may be wrong: new, or its cover changed since the layout
  // last sorted.
  bool needsPlace() const { return m_needsPlace; }
  void setNeedsPlace(bool needsPlace) { m_needsPlace = needsPlace; }
  void createWidget();
  void deleteWidget();

  QSize sizeHint() const override { return QSize(-1, -1); }
  QSize minimumSize() const override { return QSize(-1, -1); }
  QSize maximumSize() const override { return QSize(-1, -1); }
  Qt::Orientations expandingDirections() const override { return {}; }
  bool isEmpty() const override { return false; }
  bool hasHeightForWidth() const override { return false; }
  int heightForWidth(int) const override { return -1; }
  QWidget* widget() const override;
  QRect geometry() const override { return m_geometry; }
  void setGeometry(const QRect& rect) override;

 private:
  qint64 m_userId;
  qint64 m_roomId;
  ViewContext* m_viewContext;
  QWidget* m_tileParent;
  QPointer<InRoomUserWidget> m_tile;
  QRect m_geometry{0, 0, 48, 48};
  InRoomUserWidgetCover m_cover = InRoomUserWidgetCover::SquareMedium;
  bool m_needsPlace = true;
};

// A cell span: columns by rows.
struct CoverSpan {
  int columns = 1;
  int rows = 1;
};

struct PanelGridParams {
  int width = 0;
  int totalCellCount = 0;
  int columnCount = 1;
  int cellSize = 0;
  CoverSpan landscapeSpan;
  CoverSpan squareLargeSpan;
  CoverSpan squareMediumSpan;

  const CoverSpan& spanOf(InRoomUserWidgetCover cover) const;
};

// A free part of the grid, in cells.
struct AreaToCover {
  int row = 0;
  int column = 0;
  int rowCount = 0;
  int columnCount = 0;
};

// Orders the items: larger cover first, then my own tile, online members, lower user ids.
class ItemsSortComparator {
 public:
  // Each comparison counts one in comparisons, when given.
  ItemsSortComparator(qint64 myUserId, UserPool* userPool, qint64* comparisons = nullptr)
      : m_myUserId(myUserId), m_userPool(userPool), m_comparisons(comparisons) {}
  bool operator()(const InRoomUsersWidgetLayoutItem* a, const InRoomUsersWidgetLayoutItem* b) const;

 private:
  bool isOnline(qint64 userId) const;

  qint64 m_myUserId;
  UserPool* m_userPool;
  qint64* m_comparisons;
};

// Packs the members' tiles into the viewport's width and creates the tiles that overlap the
// viewport. The grid is computed afresh on every size hint and geometry pass; only a change of the
// viewport's width invalidates the layout.
class InRoomUsersWidgetLayout : public QLayout {
 public:
  InRoomUsersWidgetLayout(qint64 roomId, ViewContext* viewContext, QWidget* parent);
  ~InRoomUsersWidgetLayout() override;

  void setViewportRect(const QRect& rect);
  const QRect& viewportRect() const { return m_viewportRect; }
  int indexOfItemByUserId(qint64 userId) const { return m_indexByUserId.value(userId, -1); }
  InRoomUsersWidgetLayoutItem* itemAtIndex(int index) const { return m_items.value(index); }
  // The grid for the viewport as it is now (also what setGeometry uses).
  PanelGridParams preparePanelGridParams() const;
  int preparedWidth() const { return m_preparedWidth; }
  int preparedHeight() const { return m_preparedHeight; }
  // How often the items were sorted, each a pass over the whole grid.
  int sortCount() const { return m_sortCount; }
  // How many pairs of items the sorts compared, for the tests of what a sort costs.
  qint64 comparisonCount() const { return m_comparisonCount; }

  void setGeometry(const QRect& rect) override;
  void invalidate() override;
  QSize sizeHint() const override;
  void addItem(QLayoutItem* item) override;
  // Members arriving together: their runtime users made and announced at once, one invalidation.
  void addMembers(const QList<qint64>& userIds);
  // Members leaving together: their items go in one pass over the grid, not one pass each.
  void removeMembers(const FlatSet<qint64>& userIds);
  int count() const override { return int(m_items.size()); }
  QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
  QLayoutItem* takeAt(int index) override;

 private:
  void appendItem(InRoomUsersWidgetLayoutItem* item);
  void onModelEvent(const ModelEvent& event);
  void onCoverMayHaveChanged(qint64 userId);
  void sortItems();
  void prepareGeometriesForWidth();
  void applyGeometriesAndViewportRect();

  qint64 m_roomId;
  ViewContext* m_viewContext;
  QList<InRoomUsersWidgetLayoutItem*> m_items;
  QHash<qint64, int> m_indexByUserId;
  QRect m_viewportRect;
  bool m_isSorted = false;
  // Set when the places of items that need none may be wrong too: then all are sorted again.
  bool m_needsFullSort = true;
  qint64 m_sortedForMyUserId = -1;
  int m_sortCount = 0;
  qint64 m_comparisonCount = 0;
  bool m_isApplying = false;
  int m_preparedWidth = -1;
  int m_preparedHeight = -1;
  QList<QRect> m_geometries;
};

class InRoomUsersWidgetNew : public QWidget {
  Q_OBJECT

 public:
  InRoomUsersWidgetNew(qint64 roomId, ViewContext* viewContext, QWidget* parent);

  void setViewportRect(const QRect& rect);
  // Null when the room was not found.
  InRoomUsersWidgetLayout* usersLayout() const { return m_layout; }

 public slots:
  void init();
  void onEngineEvent(const EngineEvent& event);
  void handle(const UserToRoomRelationCreatedEngineEvent& event);
  void handle(const UserToRoomRelationDeletedEngineEvent& event);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void addJoiningMembers();
  void removeLeavingMembers();

  qint64 m_roomId;
  ViewContext* m_viewContext;
  InRoomUsersWidgetLayout* m_layout = nullptr;
  // Members who joined in this turn, added together at the next turn: thousands joining at once
  // cost one batch of runtime users and one pass of the layout, not one each.
  FlatSet<qint64> m_joiningUserIds;
  // Members who left in this turn, taken out together at the next turn.
  FlatSet<qint64> m_leavingUserIds;
};

class InRoomUsersScrollAreaNew : public QScrollArea {
  Q_OBJECT

 public:
  InRoomUsersScrollAreaNew(qint64 roomId, ViewContext* viewContext, QWidget* parent);

  InRoomUsersWidgetNew* usersWidget() const { return m_usersWidget; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private slots:
  void onViewportChanged();

 private:
  InRoomUsersWidgetNew* m_usersWidget;
};

class InRoomUserPaneImpl : public InRoomUserPane {
 public:
  InRoomUserPaneImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent);

  InRoomUsersScrollAreaNew* scrollArea() const { return m_scrollArea; }

 private:
  InRoomUsersScrollAreaNew* m_scrollArea;
};

}  // namespace in_room_user_pane_impl
