/*
 * Stacks rows of varying height in a scrolling viewport and tells each row when it enters or
 * leaves view. Changes to the rows post a layout request to the viewport, whose events come back
 * through an event filter. layoutForOffset() then measures and places the whole pile around an
 * offset, while scrollItems() handles the rows near the viewport and records one pending shift for
 * those below. Stored tops can therefore lag behind, so they are read through topOf(), and the
 * shift is settled before row indexes change. The scroll bar mirrors m_verticalOffset, and flags
 * stop its signals from starting a nested layout.
 */
#include "widgets/pile_widget/PileWidget.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScroller>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "look/DpiInfo.h"
#include "widgets/common/MScrollBar.h"

namespace {

// The kinetic scroller's last content position, kept on the scroller between scroll events.
const char kPrevYProperty[] = "prevY";

}  // namespace

PileWidget::PileWidget(QWidget* parent)
    : QWidget(parent), m_viewport(new QWidget(this)), m_verticalScrollBar(new MScrollBar(Qt::Vertical, this)) {
  m_viewport->show();
  setFocusProxy(m_viewport);
  // The viewport's paint, resize, wheel, layout and scroll events are all handled in
  // viewportEvent() through this filter.
  m_viewport->installEventFilter(this);
  connect(m_verticalScrollBar, &QScrollBar::valueChanged, this, &PileWidget::onVerticalScrollBarValueChanged);
  connect(m_verticalScrollBar, &QScrollBar::sliderPressed, this, &PileWidget::stopScroller);
  // The gesture makes the viewport receive the ScrollPrepare and Scroll events that
  // viewportEvent() answers.
  QScroller::grabGesture(m_viewport, QScroller::MiddleMouseButtonGesture);
  // An empty pile has nothing to scroll (a fresh scroll bar would offer 0..99).
  adjustScrollBars();
}

PileWidget::~PileWidget() {
  // clear() still uses the viewport and the scroll bar. Both are children, so they live until the
  // QWidget base deletes them.
  clear();
  m_viewport->removeEventFilter(this);
}

void PileWidget::setViewportMargins(const QMargins& margins) {
  if (margins == m_viewportMargins) return;
  m_viewportMargins = margins;
  updateViewPortAndScrollBarsGeometry();
}

int PileWidget::contentWidth() const {
  const QMargins padding = m_viewport->contentsMargins();
  return std::max(m_viewport->width() - padding.left() - padding.right(), 0);
}

// Rows from m_pending.from onwards store a top that lacks m_pending.shift. The test uses m_index,
// so indexes must be current whenever a shift is active.
bool PileWidget::isPending(const PileWidgetItem* item) const {
  return m_pending.active && item->m_index >= m_pending.from;
}

int PileWidget::topOf(const PileWidgetItem* item) const {
  return isPending(item) ? item->m_top + m_pending.shift : item->m_top;
}

// Inverse of topOf(): with a pending shift of 12, a top of 412 is stored as 400 and reads back as
// 412.
void PileWidget::setTop(PileWidgetItem* item, int top) const {
  item->m_top = isPending(item) ? top - m_pending.shift : top;
}

// A row without a widget gets no placement call while it lies below the scrolled rows. Its stored
// rectangle is outdated once the pending generation is newer than its own, and pendingGeometry()
// computes the current one on demand.
bool PileWidget::hasPendingGeometry(const PileWidgetItem* item) const {
  return !item->m_widget && isPending(item) && item->m_geometryGeneration < m_pending.generation;
}

QRect PileWidget::pendingGeometry(const PileWidgetItem* item) const {
  return QRect(m_pending.left, topOf(item) - m_pending.offset, m_pending.width, item->m_height);
}

// The rectangle has to be computed before the top changes: pendingGeometry() adds the shift
// itself, so the reverse order would count it twice.
void PileWidget::settlePending(PileWidgetItem* item) {
  if (hasPendingGeometry(item)) {
    item->m_widgetGeometryInViewport = pendingGeometry(item);
    item->m_hasWidgetGeometry = true;
    item->m_geometryGeneration = m_pending.generation;
  }
  item->m_top += m_pending.shift;
}

// Moves the boundary without changing what topOf() returns for any row. Rows that drop out of the
// range get the shift written into them, and rows that join have it subtracted: with a shift of
// 30, a top of 500 is stored as 470. The boundary itself is assigned last, because settling still
// needs the old range.
void PileWidget::movePendingStart(int from) {
  if (m_pending.active && from > m_pending.from) {
    for (int i = m_pending.from; i < from; ++i) settlePending(m_items.at(i));
  } else if (m_pending.active) {
    for (int i = from; i < m_pending.from; ++i) m_items.at(i)->m_top -= m_pending.shift;
  }
  m_pending.from = from;
}

// Afterwards m_top is the real top of every row. Code that inserts, removes or reorders rows calls
// this first, since the pending range is bound to an index. The range stays active during the
// loop, as settlePending() depends on it.
void PileWidget::settleAllPending() {
  if (!m_pending.active) return;
  for (int i = m_pending.from; i < itemCount(); ++i) settlePending(m_items.at(i));
  m_pending.active = false;
  m_pending.shift = 0;
}

// The index stored in the item is checked against the list, so a null item, a removed one (index
// -1) or one belonging to another pile gives -1 without a search.
int PileWidget::itemIndex(const PileWidgetItem* item) const {
  if (!item || item->m_index < 0 || item->m_index >= itemCount()) return -1;
  return m_items.at(item->m_index) == item ? item->m_index : -1;
}

// Binary search for the first row whose bottom lies below the offset; the result is itemCount()
// when there is none. Rows without height count as one pixel, so a row at top 40 and height 0 is
// found for offset 40. The rows must be stacked in order for this to work.
int PileWidget::itemIndexForOffset(int offset) const {
  const auto anchor = std::partition_point(m_items.cbegin(), m_items.cend(), [this, offset](const PileWidgetItem* item) {
    return topOf(item) + std::max(item->m_height, 1) <= offset;
  });
  return int(anchor - m_items.cbegin());
}

void PileWidget::renumberFrom(int index) { renumber(index, itemCount()); }

void PileWidget::renumber(int start, int end) {
  start = std::max(start, 0);
  end = std::min(end, itemCount());
  for (int i = start; i < end; ++i) m_items.at(i)->m_index = i;
  m_indexAssignmentCount += std::max(end - start, 0);
}

void PileWidget::appendItem(PileWidgetItem* item) { insertItem(itemCount(), item); }

// An index out of range appends. The new row has height 0 until it is measured, so the rows after
// it keep valid positions and m_positionsStale need not be set.
void PileWidget::insertItem(int index, PileWidgetItem* item) {
  if (!item) return;
  if (index < 0 || index > itemCount()) index = itemCount();
  settleAllPending();
  m_items.insert(index, item);
  renumberFrom(index);
  initNewItemsPosition(index, index + 1);
  requestItemsLayout();
}

void PileWidget::appendItems(const QList<PileWidgetItem*>& items) { insertItems(itemCount(), items); }

void PileWidget::insertItems(int index, const QList<PileWidgetItem*>& items) {
  QList<PileWidgetItem*> added = items;
  // A null among several would be a dangling row; it is dropped like a single null item.
  added.removeAll(nullptr);
  if (added.isEmpty()) return;
  if (added.size() == 1) {
    insertItem(index, added.first());
    return;
  }
  if (index < 0 || index >= itemCount()) index = itemCount();
  settleAllPending();
  // The gap is opened once for all new rows and then filled, so the rows behind it move a single
  // time. The null slots must be filled before renumberFrom() dereferences them.
  m_items.insert(index, added.size(), nullptr);
  std::copy(added.cbegin(), added.cend(), m_items.begin() + index);
  renumberFrom(index);
  initNewItemsPosition(index, index + int(added.size()));
  requestItemsLayout();
}

// Puts the new rows at the bottom edge of the row before them, or at the top padding when they
// come first, all at the same top and with height 0.
int PileWidget::initNewItemsPosition(int start, int end) const {
  start = std::clamp(start, 0, itemCount());
  end = std::clamp(end, start, itemCount());
  int top = m_viewport->contentsMargins().top();
  if (start > 0) {
    const PileWidgetItem* before = m_items.at(start - 1);
    top = topOf(before) + before->m_height;
  }
  for (int i = start; i < end; ++i) {
    setTop(m_items.at(i), top);
    m_items.at(i)->m_height = 0;
  }
  return top;
}

void PileWidget::requestItemsLayout() {
  // Pending layout requests of one receiver are merged, so a burst of insertions lays out once.
  m_itemsLayoutRequested = true;
  // Two flags with different lifetimes: m_itemsLayoutRequested is consumed when the event arrives,
  // whereas this one is cleared by whichever layout runs first and answers isLayoutOutdated().
  m_requestedSinceLayout = true;
  QCoreApplication::postEvent(m_viewport, new QEvent(QEvent::LayoutRequest));
}

void PileWidget::removeItemAt(int index) {
  if (index < 0 || index >= itemCount()) {
    qCritical("PileWidgetItem index (%d) is out of range.", index);
    return;
  }
  settleAllPending();
  PileWidgetItem* item = m_items.takeAt(index);
  // The list, the indexes and m_tracked are all updated before the item is deleted, so code run by
  // its destructor finds a consistent pile and no pointer to the item remains in m_tracked.
  renumberFrom(index);
  item->m_index = -1;
  untrack(item);
  delete item;
  // The rows behind keep their old tops, leaving a gap that adjustItemsAndOffset() closes at the
  // next layout or scroll.
  m_positionsStale = true;
  requestItemsLayout();
}

void PileWidget::removeItem(const PileWidgetItem* item) {
  const int index = itemIndex(item);
  if (index >= 0) removeItemAt(index);
}

void PileWidget::moveItem(int from, int to) {
  if (from < 0 || from >= itemCount()) {
    qCritical("PileWidgetItem index (%d) is out of range.", from);
    return;
  }
  to = std::clamp(to, 0, itemCount() - 1);
  if (to == from) return;
  settleAllPending();
  m_items.move(from, to);
  // Rows before the smaller of the two indexes keep their number.
  renumberFrom(std::min(from, to));
  m_positionsStale = true;
  requestItemsLayout();
}

// Replaces a range by a list that may mix new items with items already in that range, which
// survive with their widgets and heights. Items of the range that are not in the list are deleted.
// All checks come before the first change, so a rejected call leaves the pile as it was.
void PileWidget::replaceItems(int start, int count, const QList<PileWidgetItem*>& items) {
  start = std::clamp(start, 0, itemCount());
  count = std::clamp(count, 0, itemCount() - start);
  QList<PileWidgetItem*> placed = items;
  placed.removeAll(nullptr);
  if (placed.size() == count && std::equal(placed.cbegin(), placed.cend(), m_items.cbegin() + start)) return;
  // Which items of the range stay, by their place in it, and which of the items are new.
  std::vector<bool> staying(size_t(count), false);
  std::vector<bool> isNew(size_t(placed.size()), false);
  for (qsizetype k = 0; k < placed.size(); ++k) {
    const int index = itemIndex(placed.at(k));
    if (index < 0) {
      isNew[size_t(k)] = true;
      continue;
    }
    // An item already in the pile must come from the replaced range and may be listed once;
    // otherwise it would occupy two rows.
    if (index < start || index >= start + count || staying[size_t(index - start)]) {
      qCritical("PileWidgetItem at index %d cannot be placed again in [%d, %d).", index, start, start + count);
      return;
    }
    staying[size_t(index - start)] = true;
  }
  settleAllPending();
  QList<PileWidgetItem*> leaving;
  for (int i = 0; i < count; ++i) {
    if (!staying[size_t(i)]) leaving.append(m_items.at(start + i));
  }
  const qsizetype placedCount = placed.size();
  // With equal counts the slots are overwritten in place and the rows behind do not move in the
  // list.
  if (placedCount != count) {
    m_items.remove(start, count);
    m_items.insert(start, placedCount, nullptr);
  }
  std::copy(placed.cbegin(), placed.cend(), m_items.begin() + start);
  // Deleting waits until the list holds the new content, so the leaving items can no longer be
  // reached through it.
  for (PileWidgetItem* item : std::as_const(leaving)) {
    item->m_index = -1;
    untrack(item);
    delete item;
  }
  const int top = start > 0 ? topOf(m_items.at(start - 1)) + m_items.at(start - 1)->m_height
                            : m_viewport->contentsMargins().top();
  for (qsizetype k = 0; k < placedCount; ++k) {
    // As an insertion places them: right after the item before the range, unmeasured.
    if (!isNew[size_t(k)]) continue;
    placed.at(k)->m_top = top;
    placed.at(k)->m_height = 0;
  }
  // Equal counts leave later indexes valid: replacing 3 rows at 10 by 3 others renumbers 10 to 12,
  // while replacing them by 5 renumbers to the end.
  renumber(start, placedCount == count ? start + count : itemCount());
  m_positionsStale = true;
  requestItemsLayout();
}

void PileWidget::clear() {
  {
    // Shrinking the scroll range below can change the bar's value; the flag makes
    // onVerticalScrollBarValueChanged() ignore that.
    const QScopedValueRollback<bool> clearing(m_clearing, true);
    // The list is emptied before any item is deleted, so item destructors already see an empty
    // pile.
    const QList<PileWidgetItem*> items = std::exchange(m_items, {});
    // The generation is carried over rather than reset, so the numbers keep increasing for the
    // life of the pile.
    m_pending = PendingPlacement{false, 0, 0, 0, 0, 0, m_pending.generation};
    for (PileWidgetItem* item : m_tracked) item->m_tracked = false;
    m_tracked.clear();
    for (PileWidgetItem* item : items) {
      item->m_index = -1;
      delete item;
    }
    m_positionsStale = false;
    adjustScrollBars();
  }
  setVerticalOffsetValue(0, false);
}

// The last row's top already contains the top padding, so only the bottom padding is added.
int PileWidget::itemsTotalHeight() const {
  const QMargins padding = m_viewport->contentsMargins();
  if (m_items.isEmpty()) return padding.top() + padding.bottom();
  const PileWidgetItem* last = m_items.last();
  return padding.bottom() + topOf(last) + last->m_height;
}

int PileWidget::maxVerticalOffset() const { return std::max(itemsTotalHeight() - m_viewport->height(), 0); }

// A running kinetic scroll is stopped first, or its next step would move the pile away from the
// requested offset.
void PileWidget::setVerticalOffset(int offset) {
  stopScroller();
  layoutForOffset(offset);
}

void PileWidget::scrollContentsBy(int dy) {
  stopScroller();
  scrollItems(dy);
}

void PileWidget::relayoutItems() { layoutForOffset(m_verticalOffset); }

void PileWidget::triggerScrollBarAction(QAbstractSlider::SliderAction action) {
  stopScroller();
  if (action != QAbstractSlider::SliderNoAction && action != QAbstractSlider::SliderMove) {
    // The bar changes its value and the pile follows through onVerticalScrollBarValueChanged().
    m_verticalScrollBar->triggerAction(action);
  }
}

void PileWidget::stopScroller() {
  // QScroller::scroller() would create a scroller if there were none, hence the check before it.
  if (!QScroller::hasScroller(m_viewport)) return;
  QScroller* scroller = QScroller::scroller(m_viewport);
  if (scroller->state() == QScroller::Scrolling) scroller->stop();
}

// m_tracked lists the rows that may hold a widget, so that a scroll need not search the whole pile
// for them. Rows whose widget has gone stay listed until pruneTracked() runs.
void PileWidget::track(PileWidgetItem* item) {
  if (item->m_tracked || !item->m_widget) return;
  item->m_tracked = true;
  m_tracked.push_back(item);
}

void PileWidget::untrack(PileWidgetItem* item) {
  if (!item->m_tracked) return;
  item->m_tracked = false;
  m_tracked.erase(std::find(m_tracked.begin(), m_tracked.end(), item));
}

void PileWidget::pruneTracked() {
  const auto end = std::remove_if(m_tracked.begin(), m_tracked.end(), [](PileWidgetItem* item) {
    if (item->m_widget) return false;
    // Clearing the flag lets track() list the row again when it gets a new widget.
    item->m_tracked = false;
    return true;
  });
  m_tracked.erase(end, m_tracked.end());
}

// May be called again for a row that is already in view, so onViewportEnter() has to tolerate
// repetition. Tracking follows the hook because the hook may be what creates the widget.
void PileWidget::enterViewport(PileWidgetItem* item) {
  item->onViewportEnter();
  track(item);
}

void PileWidget::leaveViewport(PileWidgetItem* item) { item->onViewportLeave(); }

// top is a content coordinate and viewportTop the same edge on screen. Storing the current
// generation keeps hasPendingGeometry() from overriding this placement later.
void PileWidget::place(PileWidgetItem* item, int top, int height, int viewportTop, int left, int width) {
  setTop(item, top);
  item->m_height = height;
  item->m_geometryGeneration = m_pending.generation;
  item->setWidgetGeometryInViewport(QRect(left, viewportTop, width, height));
}

// Rows without a widget return their cached height and cannot reveal a change, so checking the
// tracked rows is enough.
bool PileWidget::trackedRowMeasuresDifferently() {
  pruneTracked();
  const int width = contentWidth();
  return std::any_of(m_tracked.cbegin(), m_tracked.cend(), [width](const PileWidgetItem* item) {
    return item->m_index >= 0 && item->heightForWidth(width) != item->m_height;
  });
}

bool PileWidget::isLayoutOutdated() {
  return m_requestedSinceLayout || m_positionsStale || trackedRowMeasuresDifferently();
}

// Full layout: finds the anchor row at the offset, enters rows downwards until the viewport is
// filled, then upwards if space is left, and finally measures and places every row. Its cost grows
// with the size of the pile, unlike that of scrollItems().
void PileWidget::layoutForOffset(int offset) {
  const QScopedValueRollback<bool> layingOut(m_layingOut, true);
  // What is asked for while this layout runs still waits for the next one.
  m_requestedSinceLayout = false;
  // The requested offset is stored before the layout; the signal compares against the old one.
  const int offsetBefore = m_verticalOffset;
  // Every item is measured and placed anew, and subclasses may read any item's place meanwhile.
  settleAllPending();
  const int viewportHeight = m_viewport->height();
  bool toEnd = false;
  if (offset <= 0) {
    offset = 0;
  } else if (offset >= itemsTotalHeight() - viewportHeight) {
    // The total height stands for "the end of the content", whatever it grows to below.
    offset = itemsTotalHeight();
    toEnd = true;
  }
  // Stored now because adjustItemsAndOffset() works on the member and may move it; the offset is
  // read back from there afterwards.
  m_verticalOffset = offset;
  if (m_positionsStale) {
    adjustItemsAndOffset();
    m_positionsStale = false;
  }
  if (m_items.isEmpty()) {
    adjustScrollBars();
    setVerticalOffsetValue(0, offsetBefore != 0);
    return;
  }

  const QMargins padding = m_viewport->contentsMargins();
  const int width = contentWidth();
  const int count = itemCount();
  int o = m_verticalOffset;
  // While the last rows have no height yet (a pile filled and not laid out, or rows appended since
  // the last layout), the end of the content is their top: the layout that asks for the end starts
  // from the last row, or it would lay out the first of them and need another layout to get there.
  const bool endUnmeasured = m_items.last()->m_height == 0;
  const int anchorIndex = toEnd && endUnmeasured ? count : itemIndexForOffset(o);
  int remaining = viewportHeight;
  if (anchorIndex < count) {
    PileWidgetItem* anchor = m_items.at(anchorIndex);
    enterViewport(anchor);
    const int height = anchor->heightForWidth(width);
    // The anchor's bottom edge keeps its place on screen when its height changes.
    const int anchorTop = topOf(anchor);
    // For an anchor at top 100 with height 50 and offset 130, 20 pixels are visible. If it now
    // measures 80, the offset becomes 160 and the same 20 pixels remain. If it shrinks to 10, the
    // offset stops at its top, 100.
    if (anchorTop < o) o = std::max(anchorTop, o + height - anchor->m_height);
    // What is left of the viewport below the anchor's bottom edge.
    remaining = viewportHeight - (anchorTop + height - o);
  }

  int end = std::min(anchorIndex + 1, count);
  while (end < count && remaining > 0) {
    PileWidgetItem* item = m_items.at(end);
    // Entering comes before measuring, since a row without a widget only reports its cached
    // height.
    enterViewport(item);
    remaining -= item->heightForWidth(width);
    ++end;
  }

  int start = anchorIndex;
  if (remaining > 0) {
    // The items end above the viewport's bottom: show more of what lies above.
    remaining -= padding.bottom();
    // When starting past the last row, this takes the offset back from the end of the content to
    // the last row's bottom edge.
    if (anchorIndex == count) o -= std::min(padding.bottom(), remaining);
    if (anchorIndex < count && remaining > 0) remaining -= std::max(o - topOf(m_items.at(anchorIndex)), 0);
  }
  if (remaining > 0) {
    while (start > 0 && remaining > 0) {
      PileWidgetItem* item = m_items.at(start - 1);
      enterViewport(item);
      const int height = item->heightForWidth(width);
      // Growth pushes the offset down and the part being revealed pulls it up. A row going from 40
      // to 60 with 45 pixels left to fill moves the offset by 20 - 45 = -25.
      o = o + (height - item->m_height) - std::min(remaining, height);
      remaining -= height;
      --start;
    }
    if (remaining > 0) o -= std::min(padding.top(), remaining);
  }

  int finalOffset = std::max(o, 0);
  int y = padding.top();
  for (int i = 0; i < count; ++i) {
    PileWidgetItem* item = m_items.at(i);
    // Leaving comes before measuring too: a row that drops its widget here is placed with its
    // cached height.
    if (i < start || i >= end) leaveViewport(item);
    const int height = item->heightForWidth(width);
    // Height changes above the visible items move the offset, so that the visible ones stay.
    if (i < start) finalOffset += height - item->m_height;
    place(item, y, height, y - finalOffset, padding.left(), width);
    if (i >= start && i < end && item->m_widget) item->m_widget->show();
    // Rows out of view are offered as well, since a subclass may keep its widget after leaving.
    track(item);
    y += height;
  }

  adjustScrollBars();
  // m_verticalOffset was overwritten early in this method, so the change is judged against the
  // offset saved at the start.
  setVerticalOffsetValue(finalOffset, finalOffset != offsetBefore);
}

// Moves the content by dy, positive towards the end, entering each row that is passed on the way.
// Rows above the range keep their tops, and rows below it get the pending shift.
void PileWidget::scrollItems(int dy) {
  const QScopedValueRollback<bool> layingOut(m_layingOut, true);
  if (m_positionsStale) {
    adjustItemsAndOffset();
    m_positionsStale = false;
    // Restacking used known heights; this layout measures the rows before the step is applied to
    // them.
    layoutForOffset(m_verticalOffset);
  }
  if (m_items.isEmpty()) {
    adjustScrollBars();
    setVerticalOffsetValue(0, false);
    return;
  }
  if (dy == 0 || (dy < 0 && m_verticalOffset == 0) || (dy > 0 && m_verticalOffset == maxVerticalOffset())) return;

  const QMargins padding = m_viewport->contentsMargins();
  const int width = contentWidth();
  const int viewportHeight = m_viewport->height();
  const int count = itemCount();
  const int o = m_verticalOffset;
  const int anchorIndex = itemIndexForOffset(o);
  int end = count;
  if (anchorIndex + 1 < count) {
    end = anchorIndex + 1;
    while (end < count && topOf(m_items.at(end)) < o + viewportHeight) ++end;
  }
  int totalHeight = itemsTotalHeight();

  int start = anchorIndex;
  if (dy > 0) {
    int needed = dy;
    if (end > 0) {
      const PileWidgetItem* last = m_items.at(end - 1);
      // The part of the last row hidden below the viewport is used up first. For dy 60 with 25
      // pixels hidden, 35 are still needed, and one further row of 40 covers them.
      needed -= std::max(topOf(last) + last->m_height - (o + viewportHeight), 0);
    }
    while (end < count && needed > 0) {
      PileWidgetItem* item = m_items.at(end);
      enterViewport(item);
      const int height = item->heightForWidth(width);
      totalHeight += height - item->m_height;
      needed -= height;
      ++end;
    }
  } else {
    int needed = -dy;
    // The mirror case: the part of the anchor hidden above the offset is used up first.
    if (anchorIndex < count) needed -= std::max(o - topOf(m_items.at(anchorIndex)), 0);
    while (start > 0 && needed > 0) {
      PileWidgetItem* item = m_items.at(start - 1);
      enterViewport(item);
      const int height = item->heightForWidth(width);
      // Items growing above the visible ones push the offset so that these stay where they are.
      m_verticalOffset += height - item->m_height;
      totalHeight += height - item->m_height;
      needed -= height;
      --start;
    }
  }

  // The limit uses totalHeight, which includes the rows just measured; maxVerticalOffset() still
  // works with their old heights.
  const int newOffset = std::max(std::min(m_verticalOffset + dy, totalHeight - viewportHeight), 0);
  m_verticalOffset = newOffset;

  int y = start < count ? topOf(m_items.at(start)) : padding.top();
  // Must precede the placement loop and the change of the shift, so that the rows placed here are
  // outside the pending range and the others keep their tops until then.
  movePendingStart(end);
  for (int i = start; i < end; ++i) {
    PileWidgetItem* item = m_items.at(i);
    const int height = item->heightForWidth(width);
    const int viewportTop = y - newOffset;
    // A row of height 40 at -40 has its last pixel at -1 and is outside; at -39 one pixel row is
    // still visible.
    const bool outside = viewportTop + height - 1 < 0 || viewportTop >= viewportHeight;
    if (outside) {
      leaveViewport(item);
    } else {
      enterViewport(item);
    }
    place(item, y, height, viewportTop, padding.left(), width);
    if (!outside && item->m_widget) item->m_widget->show();
    y += height;
  }
  if (end < count) {
    // The items past the visible ones follow them unmeasured: one pending shift and placement
    // for all, and the calls only for those still holding a widget.
    m_pending.shift += y - topOf(m_items.at(end));
    m_pending.active = true;
    m_pending.left = padding.left();
    m_pending.width = width;
    m_pending.offset = newOffset;
    // Outdates the stored rectangles of the rows below in one step.
    ++m_pending.generation;
    pruneTracked();
    std::vector<PileWidgetItem*> below;
    for (PileWidgetItem* item : m_tracked) {
      if (item->m_index >= end) below.push_back(item);
    }
    // m_tracked is in order of tracking; sorting makes the calls run from top to bottom.
    std::sort(below.begin(), below.end(),
              [](const PileWidgetItem* a, const PileWidgetItem* b) { return a->m_index < b->m_index; });
    for (PileWidgetItem* item : below) {
      leaveViewport(item);
      const int top = topOf(item);
      place(item, top, item->m_height, top - newOffset, padding.left(), width);
    }
  }

  adjustScrollBars();
  // The signal is forced because m_verticalOffset already holds the new value and a comparison
  // would see no change.
  setVerticalOffsetValue(newOffset, true);
}

// Restacks the rows from their known heights without measuring. With rows of 50 and the first one
// removed, the row at 100 moves to 50; an offset of 120 becomes 70, and the row's top stays at -20
// on screen.
void PileWidget::adjustItemsAndOffset() {
  settleAllPending();
  int y = m_viewport->contentsMargins().top();
  int o = m_verticalOffset;
  bool anchorFound = false;
  for (PileWidgetItem* item : std::as_const(m_items)) {
    if (!anchorFound && item->m_top + item->m_height > o) {
      // The first item reaching below the offset keeps its place on screen.
      o += y - item->m_top;
      anchorFound = true;
    }
    item->m_top = y;
    y += item->m_height;
  }
  // The range comes before the value, which the bar would otherwise clamp to its old range.
  adjustScrollBars();
  setVerticalOffsetValue(o, false);
}

void PileWidget::adjustScrollBars() {
  const int viewportHeight = m_viewport->height();
  m_verticalScrollBar->setRange(0, maxVerticalOffset());
  m_verticalScrollBar->setSingleStep(std::max(viewportHeight / 5, 1));
  m_verticalScrollBar->setPageStep(viewportHeight);
}

// Clamps the offset and copies it to the bar with the bar's signals blocked, so the pile does not
// react to its own update.
void PileWidget::setVerticalOffsetValue(int value, bool forceSignal) {
  value = std::clamp(value, 0, maxVerticalOffset());
  const int before = m_verticalOffset;
  m_verticalOffset = value;
  {
    const QSignalBlocker blocker(m_verticalScrollBar);
    m_verticalScrollBar->setValue(value);
  }
  if (forceSignal || value != before) emit verticalOffsetChanged(value);
}

void PileWidget::onVerticalScrollBarValueChanged(int value) {
  if (m_layingOut || m_clearing) return;
  const int dy = value - m_verticalOffset;
  // Up to one and a half pages, 600 pixels for a page of 400, the pile scrolls row by row. A
  // longer jump goes through a full layout, which does not enter the rows skipped on the way.
  if (std::abs(dy) > m_verticalScrollBar->pageStep() * 3 / 2) {
    layoutForOffset(value);
  } else {
    scrollItems(dy);
  }
}

void PileWidget::updateViewPortAndScrollBarsGeometry() {
  const QRect bounds = rect();
  QRect viewportRect = bounds.marginsRemoved(m_viewportMargins);
  // Margins that add up to more than the widget's size are ignored on that axis, so the viewport
  // never gets a negative size.
  if (m_viewportMargins.left() + m_viewportMargins.right() > bounds.width()) {
    viewportRect.setLeft(bounds.left());
    viewportRect.setWidth(bounds.width());
  }
  if (m_viewportMargins.top() + m_viewportMargins.bottom() > bounds.height()) {
    viewportRect.setTop(bounds.top());
    viewportRect.setHeight(bounds.height());
  }
  m_viewport->setGeometry(viewportRect);
  const int barWidth = DpiInfo(this).dipToLogicalX(8);
  // QRect::right() is the last pixel inside, hence the + 1: a bar of 8 in a width of 200 starts at
  // 192. It may lie over the viewport, so it is raised.
  m_verticalScrollBar->setGeometry(bounds.right() + 1 - barWidth, viewportRect.top(), barWidth, viewportRect.height());
  m_verticalScrollBar->raise();
}

// Follows a change of the viewport's paddings. When the top padding goes from 10 to 30, rows and
// offset both move by 20 and nothing jumps on screen; at offset 0 the offset stays and the new
// padding shows.
void PileWidget::onViewportContextRectChanged() {
  settleAllPending();
  const int shift = m_items.isEmpty() ? 0 : m_viewport->contentsMargins().top() - topOf(m_items.first());
  for (PileWidgetItem* item : std::as_const(m_items)) item->m_top += shift;
  {
    // No layout flag is set here, so the bar's signals are blocked instead; a clamped value would
    // otherwise start a scroll.
    const QSignalBlocker blocker(m_verticalScrollBar);
    adjustScrollBars();
  }
  if (m_verticalOffset > 0) setVerticalOffsetValue(m_verticalOffset + shift, false);
  requestItemsLayout();
}

bool PileWidget::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Resize:
      updateViewPortAndScrollBarsGeometry();
      return true;
    case QEvent::LayoutRequest:
    case QEvent::LayoutDirectionChange:
    case QEvent::ApplicationLayoutDirectionChange:
    case QEvent::StyleChange:
      updateViewPortAndScrollBarsGeometry();
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

bool PileWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_viewport) return viewportEvent(event);
  return QWidget::eventFilter(watched, event);
}

bool PileWidget::viewportEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint:
      viewportPaintEvent(static_cast<QPaintEvent*>(event));
      return true;
    case QEvent::Resize:
      viewportResizeEvent(static_cast<QResizeEvent*>(event));
      return true;
    case QEvent::Wheel:
      viewportWheelEvent(static_cast<QWheelEvent*>(event));
      return true;
    case QEvent::LayoutRequest:
      // Qt posts one too whenever a row widget is shown or hidden, which the pile does on every
      // scroll step. Such a request lays out only when a row's widget now measures differently;
      // the pile's own requests always do.
      if (std::exchange(m_itemsLayoutRequested, false) || m_positionsStale || trackedRowMeasuresDifferently()) {
        viewportLayoutRequestEvent(event);
      }
      return true;
    case QEvent::ContentsRectChange:
      onViewportContextRectChanged();
      return false;
    case QEvent::ScrollPrepare: {
      auto* prepare = static_cast<QScrollPrepareEvent*>(event);
      prepare->setViewportSize(m_viewport->size());
      // The scroller starts from the pile's own offset and is limited to the same range as the
      // scroll bar.
      prepare->setContentPos(QPointF(0, m_verticalOffset));
      prepare->setContentPosRange(QRectF(0, 0, 0, maxVerticalOffset()));
      prepare->accept();
      QScroller::scroller(m_viewport)->setProperty(kPrevYProperty, m_verticalOffset);
      return true;
    }
    case QEvent::Scroll: {
      auto* scroll = static_cast<QScrollEvent*>(event);
      scroll->accept();
      const int y = int(std::lround(scroll->contentPos().y()));
      QScroller* scroller = QScroller::scroller(m_viewport);
      // Steps are taken relative to the scroller's previous position, not to the pile's offset. If
      // rows growing above moved the offset from 200 to 230, a scroller step from 200 to 250 still
      // scrolls by 50, to 280.
      const int previous = scroller->property(kPrevYProperty).toInt();
      scroller->setProperty(kPrevYProperty, y);
      if (std::abs(y - previous) <= m_verticalScrollBar->pageStep() * 3 / 2) {
        scrollItems(y - previous);
      } else {
        layoutForOffset(m_verticalOffset + y - previous);
      }
      return true;
    }
    default:
      return false;
  }
}

void PileWidget::viewportResizeEvent(QResizeEvent* event) {
  // Qt sends a resize of the same size just before the contents-rectangle change when the
  // paddings change; laying out for it would move the rows before they are shifted by the change.
  if (event->size() == event->oldSize()) return;
  stopScroller();
  // A pile at its top stays at the top, and below, one at its end stays at the end, whatever the
  // new heights are.
  if (m_verticalOffset == 0) {
    layoutForOffset(0);
    return;
  }
  if (m_verticalScrollBar->value() == m_verticalScrollBar->maximum()) {
    layoutForOffset(itemsTotalHeight());
    return;
  }
  if (event->size().width() != event->oldSize().width()) {
    const int anchorIndex = itemIndexForOffset(m_verticalOffset);
    PileWidgetItem* anchor = anchorIndex < itemCount() ? m_items.at(anchorIndex) : nullptr;
    const int top = anchor ? topOf(anchor) : 0;
    if (anchor && top < m_verticalOffset && anchor->m_height > 0) {
      // The same fraction of the item stays above the viewport's edge at its new height. The item
      // takes that height at once: the layout would otherwise keep its bottom edge instead.
      enterViewport(anchor);
      const QMargins padding = m_viewport->contentsMargins();
      const int height = anchor->heightForWidth(std::max(event->size().width() - padding.left() - padding.right(), 0));
      // For a row at top 100 with height 200 and offset 150, a quarter is hidden; at height 300
      // the offset becomes 100 + 300 * 50 / 200 = 175. The product is computed in 64 bits so that
      // tall rows do not overflow it.
      const int offset = top + int(qint64(height) * (m_verticalOffset - top) / anchor->m_height);
      anchor->m_height = height;
      layoutForOffset(offset);
      return;
    }
  }
  layoutForOffset(m_verticalOffset);
}

void PileWidget::viewportWheelEvent(QWheelEvent* event) {
  stopScroller();
  // A positive delta moves towards the start: from 300, a delta of -120 leads to 420. The bar
  // clamps the value, and its signal does the scrolling.
  m_verticalScrollBar->setValue(m_verticalScrollBar->value() - event->angleDelta().y());
  event->accept();
}

void PileWidget::viewportLayoutRequestEvent(QEvent*) { layoutForOffset(m_verticalOffset); }

void PileWidget::viewportPaintEvent(QPaintEvent*) {}

#include "widgets/pile_widget/moc_PileWidget.cpp"
