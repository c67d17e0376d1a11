#pragma once
// The kit's virtualised vertical list: an ordered pile of PileWidgetItems of varying height,
// scrolled by a vertical offset, in which only the items that intersect the viewport own a real
// widget, so that a pile can hold many thousands of rows at the cost of a few widgets.
//
// Content coordinates start at 0 at the top of the content; the viewport's contents margins are
// paddings around the items. The pile keeps what the user looks at still while items above it
// change height, are inserted or removed, and while the viewport changes width; an offset at or
// beyond the end keeps the pile stuck to its last item. Broken preconditions are logged and do
// nothing.
#include <QAbstractSlider>
#include <QList>
#include <QMargins>
#include <QWidget>

#include <vector>

#include "widgets/pile_widget/PileWidgetItem.h"

class MScrollBar;
class QPaintEvent;
class QResizeEvent;
class QWheelEvent;

class PileWidget : public QWidget {
  Q_OBJECT

 public:
  explicit PileWidget(QWidget* parent = nullptr);
  ~PileWidget() override;

  QWidget* viewport() const { return m_viewport; }
  MScrollBar* verticalScrollBar() const { return m_verticalScrollBar; }
  // Between the pile's edges and the viewport.
  const QMargins& viewportMargins() const { return m_viewportMargins; }
  void setViewportMargins(const QMargins& margins);

  const QList<PileWidgetItem*>& items() const { return m_items; }
  int itemCount() const { return int(m_items.size()); }
  // The index must be valid.
  PileWidgetItem* itemAt(int index) const { return m_items.at(index); }
  // -1 when the item is not in the pile.
  int itemIndex(const PileWidgetItem* item) const;
  // The first item reaching below the offset (heights counted as at least 1); the item count
  // when none does.
  int itemIndexForOffset(int offset) const;

  // The pile takes the items over. A null item is ignored; an index outside [0, count] appends.
  // New items wait with height 0 for the next layout, which is requested (and merged).
  void appendItem(PileWidgetItem* item);
  void insertItem(int index, PileWidgetItem* item);
  void appendItems(const QList<PileWidgetItem*>& items);
  void insertItems(int index, const QList<PileWidgetItem*>& items);
  // Gives the items [start, end) the top right after the item before them and height 0; returns it.
  int initNewItemsPosition(int start, int end) const;

  // Deletes the item and its widget.
  void removeItemAt(int index);
  // Does nothing for an item that is not in the pile.
  void removeItem(const PileWidgetItem* item);
  // The target is clamped into the pile.
  void moveItem(int from, int to);
  // Puts the items in place of the count items from start, in one pass over the pile however many
  // of them move: an item of that range that is among them keeps its widget and height, the
  // others of the range are deleted, and items new to the pile wait with height 0 for the next
  // layout, which is requested. The range is clamped into the pile; a null item is dropped. An
  // item of the pile outside the range, or one given twice, breaks the precondition.
  void replaceItems(int start, int count, const QList<PileWidgetItem*>& items);
  void clear();

  int verticalOffset() const { return m_verticalOffset; }
  int maxVerticalOffset() const;
  // The bottom padding included.
  int itemsTotalHeight() const;
  // How many times an item was given its index since the pile was made, for the tests of what a
  // change of the pile costs.
  qint64 indexAssignmentCount() const { return m_indexAssignmentCount; }
  void setVerticalOffset(int offset);
  // Positive moves the content up, towards later items.
  void scrollContentsBy(int dy);
  void relayoutItems();
  void triggerScrollBarAction(QAbstractSlider::SliderAction action);

 public slots:
  void requestItemsLayout();
  void stopScroller();

 signals:
  void verticalOffsetChanged(int verticalOffset);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Every event of the viewport; true when handled.
  virtual bool viewportEvent(QEvent* event);
  virtual void viewportResizeEvent(QResizeEvent* event);
  virtual void viewportWheelEvent(QWheelEvent* event);
  // Lays out for the current offset. Called for the pile's own requests (requestItemsLayout(),
  // insertions, removals, moves) and for those Qt posts when a row's widget now measures
  // differently; Qt's requests for merely showing or hiding row widgets are dropped, since they
  // come with every scroll step and would lay out every item each time.
  virtual void viewportLayoutRequestEvent(QEvent* event);
  virtual void viewportPaintEvent(QPaintEvent* event);
  // Whether a layout at the current offset could change anything since the last one: the pile
  // asked for a layout since it began (insertions, removals, moves, requestItemsLayout()), or a
  // row's widget now measures differently. A subclass may skip a request that nothing outdated.
  bool isLayoutOutdated();

  // Measures and places every item and decides which ones get widgets; an offset at or beyond the
  // end shows the end.
  void layoutForOffset(int offset);
  // Moves by at most about one and a half pages, touching only the items on screen and those
  // entering it.
  void scrollItems(int dy);
  // Restacks the items after removals and moves, keeping the first item below the offset still.
  void adjustItemsAndOffset();
  void adjustScrollBars();
  void setVerticalOffsetValue(int value, bool forceSignal);
  void updateViewPortAndScrollBarsGeometry();
  void onViewportContextRectChanged();

 private slots:
  void onVerticalScrollBarValueChanged(int value);

 private:
  friend class PileWidgetItem;

  // The rows past the visible ones move together on every scroll step. Instead of visiting each
  // of them, the pile keeps one pending shift for the items from an index on, and the placement
  // they would all have been given; items read through it and take it over when it moves.
  struct PendingPlacement {
    bool active = false;
    int from = 0;
    int shift = 0;
    int left = 0;
    int width = 0;
    int offset = 0;
    quint64 generation = 0;
  };

  int contentWidth() const;
  int topOf(const PileWidgetItem* item) const;
  void setTop(PileWidgetItem* item, int top) const;
  bool isPending(const PileWidgetItem* item) const;
  bool hasPendingGeometry(const PileWidgetItem* item) const;
  QRect pendingGeometry(const PileWidgetItem* item) const;
  void settlePending(PileWidgetItem* item);
  void movePendingStart(int from);
  void settleAllPending();
  void renumberFrom(int index);
  // Gives the items of [start, end) their indexes.
  void renumber(int start, int end);
  void enterViewport(PileWidgetItem* item);
  void leaveViewport(PileWidgetItem* item);
  void track(PileWidgetItem* item);
  void untrack(PileWidgetItem* item);
  void pruneTracked();
  void place(PileWidgetItem* item, int top, int height, int viewportTop, int left, int width);
  bool trackedRowMeasuresDifferently();

  QWidget* m_viewport = nullptr;
  QMargins m_viewportMargins;
  MScrollBar* m_verticalScrollBar = nullptr;
  QList<PileWidgetItem*> m_items;
  int m_verticalOffset = 0;
  bool m_clearing = false;
  bool m_layingOut = false;
  bool m_positionsStale = false;
  // Set from requestItemsLayout() until the request arrives.
  bool m_itemsLayoutRequested = false;
  // Set from requestItemsLayout() until a layout of every item begins.
  bool m_requestedSinceLayout = false;
  PendingPlacement m_pending;
  // The items that may hold a widget.
  std::vector<PileWidgetItem*> m_tracked;
  qint64 m_indexAssignmentCount = 0;
};
