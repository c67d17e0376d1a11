/*
 * Measures the items into a cache, answers size questions from it and places the items greedily,
 * row by row. refreshCache() fills the cache when it is first needed, and invalidate() marks it
 * dirty, so whatever changes items, spacings or margins has to go through invalidate().
 * heightForWidth() and setGeometry() each break the rows themselves; a change to the wrapping rule
 * belongs in both, or the reported height no longer matches the placement. Empty items keep their
 * index in the lists but take neither room nor spacing.
 */
#include "widgets/horizontal_flow_layout/HorizontalFlowLayout.h"

#include <QDebug>
#include <QWidget>

#include "look/DpiInfo.h"

namespace {

// The minimum wins when the limits contradict each other: flowBounded(50, 40, 30) gives 40.
// setGeometry() relies on this when a row is narrower than an item's minimum.
int flowBounded(int value, int minimum, int maximum) { return qMax(qMin(value, maximum), minimum); }

QMargins nonNegative(const QMargins& margins) {
  return QMargins(qMax(0, margins.left()), qMax(0, margins.top()), qMax(0, margins.right()), qMax(0, margins.bottom()));
}

}  // namespace

// What was derived from the items at the current spacings and margins. It sits behind a pointer,
// so the const size methods can fill it.
struct HorizontalFlowLayout::Cache {
  static constexpr int MaxRememberedHeights = 3;

  void forget() {
    sizeHint = QSize(0, 0);
    narrowestSize = QSize(0, 0);
    itemSizes.clear();
    rememberedHeightCount = 0;
    dirty = true;
  }

  // Pushes the pair in at the front and drops the oldest: widths 300, 200, 250 and 220 asked in
  // turn leave 220, 250, 200. It does not look for duplicates, because heightForWidth() calls it
  // only after its search found nothing.
  void remember(int width, int height) {
    for (int i = MaxRememberedHeights - 1; i > 0; --i) rememberedHeights[i] = rememberedHeights[i - 1];
    rememberedHeights[0] = QSize(width, height);
    rememberedHeightCount = qMin(rememberedHeightCount + 1, MaxRememberedHeights);
  }

  // Everything in one row.
  QSize sizeHint{-1, -1};
  // One item per row.
  QSize narrowestSize{-1, -1};
  // Parallel to m_items once refreshed, with (0, 0) for an empty item, so one index serves both
  // lists.
  QList<QSize> itemSizes;
  // The number of valid entries at the front of rememberedHeights; forget() resets only this and
  // leaves the old pairs lying there.
  int rememberedHeightCount = 0;
  // (width, height), newest first.
  QSize rememberedHeights[MaxRememberedHeights] = {{-1, -1}, {-1, -1}, {-1, -1}};
  bool dirty = true;
};

HorizontalFlowLayout::HorizontalFlowLayout(QWidget* parent) : QLayout(parent), m_cache(std::make_unique<Cache>()) {
  // These calls can reach invalidate(), which dereferences m_cache, so the cache has to exist
  // already from the initialiser list.
  setContentsMargins(0, 0, 0, 0);
  setSpacing(0);
}

// The layout owns its items, but deleting a widget's item leaves the widget itself alive.
HorizontalFlowLayout::~HorizontalFlowLayout() { qDeleteAll(m_items); }

void HorizontalFlowLayout::setHorizontalSpacingInDip(int spacing) {
  // Clamped before the comparison, so setting -5 on a spacing of 0 counts as no change and does
  // not invalidate.
  spacing = qMax(0, spacing);
  if (spacing == m_horizontalSpacingInDip) return;
  m_horizontalSpacingInDip = spacing;
  invalidate();
}

void HorizontalFlowLayout::setVerticalSpacingInDip(int spacing) {
  spacing = qMax(0, spacing);
  if (spacing == m_verticalSpacingInDip) return;
  m_verticalSpacingInDip = spacing;
  invalidate();
}

void HorizontalFlowLayout::setContentMarginsInDip(const QMargins& margins) {
  const QMargins bounded = nonNegative(margins);
  if (bounded == m_contentMarginsInDip) return;
  m_contentMarginsInDip = bounded;
  invalidate();
}

void HorizontalFlowLayout::setContentMarginsInDip(int left, int top, int right, int bottom) {
  setContentMarginsInDip(QMargins(left, top, right, bottom));
}

void HorizontalFlowLayout::addWidget(QWidget* widget, Qt::Alignment alignment) {
  const int countBefore = count();
  QLayout::addWidget(widget);
  // The base class ends up in addItem(), which appends, so the item just made is the last one.
  if (count() > countBefore) m_items.last()->setAlignment(alignment);
}

void HorizontalFlowLayout::invalidate() {
  // Emptied before the base class asks for a new layout pass, so that the pass measures afresh.
  m_cache->forget();
  QLayout::invalidate();
}

QRect HorizontalFlowLayout::geometry() const { return QLayout::geometry(); }

void HorizontalFlowLayout::addItem(QLayoutItem* item) {
  m_items.append(item);
  invalidate();
}

QSize HorizontalFlowLayout::minimumSize() const { return QSize(0, 0); }

QLayoutItem* HorizontalFlowLayout::itemAt(int index) const {
  return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

// Ownership of the item passes to the caller. Null for an index out of range is what ends the
// usual loop over takeAt(0).
QLayoutItem* HorizontalFlowLayout::takeAt(int index) {
  if (index < 0 || index >= m_items.size()) return nullptr;
  QLayoutItem* item = m_items.takeAt(index);
  invalidate();
  return item;
}

int HorizontalFlowLayout::count() const { return int(m_items.size()); }

QSize HorizontalFlowLayout::sizeHint() const {
  refreshCache();
  return m_cache->sizeHint;
}

bool HorizontalFlowLayout::hasHeightForWidth() const { return true; }

DpiInfo HorizontalFlowLayout::dpiInfo() const {
  if (const QWidget* widget = parentWidget()) return DpiInfo(widget);
  qCritical() << "parentWidget == nullptr";
  return DpiInfo();
}

QMargins HorizontalFlowLayout::contentMargins() const { return dpiInfo().dipToLogical(m_contentMarginsInDip); }

int HorizontalFlowLayout::horizontalSpacing() const { return dpiInfo().dipToLogicalX(m_horizontalSpacingInDip); }

int HorizontalFlowLayout::verticalSpacing() const { return dpiInfo().dipToLogicalY(m_verticalSpacingInDip); }

// Measures each item at its preferred size within its limits and derives the two extreme sizes.
// Items of 50 x 20 and 80 x 30 with spacings of 10 and 5 and no margins give a sizeHint of 140 x
// 30 and a narrowestSize of 80 x 55.
void HorizontalFlowLayout::refreshCache() const {
  Cache& cache = *m_cache;
  if (!cache.dirty) return;
  const QMargins margins = contentMargins();
  int largestWidth = 0;
  int largestHeight = 0;
  int sumOfWidths = 0;
  int sumOfHeights = 0;
  int counted = 0;
  cache.itemSizes.clear();
  for (QLayoutItem* item : m_items) {
    if (item->isEmpty()) {
      cache.itemSizes.append(QSize(0, 0));
      continue;
    }
    const QSize minimum = item->minimumSize();
    const QSize maximum = item->maximumSize();
    const QSize hint = item->sizeHint();
    const int width = flowBounded(hint.width(), minimum.width(), maximum.width());
    const int height = flowBounded(item->hasHeightForWidth() ? item->heightForWidth(hint.width()) : hint.height(),
                                   minimum.height(), maximum.height());
    cache.itemSizes.append(QSize(width, height));
    largestWidth = qMax(largestWidth, width);
    largestHeight = qMax(largestHeight, height);
    sumOfWidths += width;
    sumOfHeights += height;
    ++counted;
  }
  // Spacing lies only between items; without this test a layout with nothing to show would
  // subtract one spacing.
  if (counted > 1) {
    sumOfWidths += (counted - 1) * horizontalSpacing();
    sumOfHeights += (counted - 1) * verticalSpacing();
  }
  const int marginWidth = margins.left() + margins.right();
  const int marginHeight = margins.top() + margins.bottom();
  cache.sizeHint = QSize(sumOfWidths + marginWidth, largestHeight + marginHeight);
  cache.narrowestSize = QSize(largestWidth + marginWidth, sumOfHeights + marginHeight);
  cache.dirty = false;
}

int HorizontalFlowLayout::heightForWidth(int width) const {
  refreshCache();
  Cache& cache = *m_cache;
  // From this width on nothing wraps, so the height of the single row is the answer.
  if (width >= cache.sizeHint.width()) return cache.sizeHint.height();
  if (width <= cache.narrowestSize.width()) return cache.narrowestSize.height();
  for (int i = 0; i < cache.rememberedHeightCount; ++i) {
    if (cache.rememberedHeights[i].width() == width) return cache.rememberedHeights[i].height();
  }

  const QMargins margins = contentMargins();
  const int availableWidth = width - margins.left() - margins.right();
  const int spacing = horizontalSpacing();
  int rows = 0;
  int sumOfRowHeights = 0;
  int rowWidth = 0;
  int rowHeight = 0;
  // Simulates the wrapping without touching the items. Sizes 50 x 20, 80 x 30 and 60 x 25 with
  // spacings of 10 and 5, no margins and a width of 150: the first two take 140, the third would
  // need 210 and opens a second row, so the height is 30 + 25 + 5 = 60.
  for (int i = 0; i < cache.itemSizes.size(); ++i) {
    if (m_items.at(i)->isEmpty()) continue;
    const QSize& size = cache.itemSizes.at(i);
    if (rows > 0 && rowWidth + spacing + size.width() <= availableWidth) {
      rowWidth += spacing + size.width();
      rowHeight = qMax(rowHeight, size.height());
      continue;
    }
    // Closes the previous row; for the very first item rowHeight is still 0 and nothing is added.
    sumOfRowHeights += rowHeight;
    ++rows;
    rowWidth = size.width();
    rowHeight = size.height();
  }
  // The last row has no successor to close it in the loop.
  sumOfRowHeights += rowHeight;
  int height = margins.top() + margins.bottom() + sumOfRowHeights;
  if (rows > 1) height += (rows - 1) * verticalSpacing();
  cache.remember(width, height);
  return height;
}

int HorizontalFlowLayout::minimumHeightForWidth(int width) const { return heightForWidth(width); }

// Works in two passes per row: the first collects the rectangles and finds the row's height, the
// second aligns them vertically, which needs the height of the complete row.
void HorizontalFlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  refreshCache();
  if (m_items.isEmpty()) return;
  const QList<QSize>& sizes = m_cache->itemSizes;
  const QMargins margins = contentMargins();
  const int horizontal = horizontalSpacing();
  const int vertical = verticalSpacing();
  // Margins wider than the rectangle leave a width of 0, so rightLimit never lies before left.
  const int availableWidth = qMax(0, rect.width() - margins.left() - margins.right());
  const int left = rect.left() + margins.left();
  const int rightLimit = left + availableWidth;

  int rowTop = rect.top() + margins.top();
  QList<QRect> rowRects;
  int index = 0;
  while (index < m_items.size()) {
    const int rowStart = index;
    int x = left;
    int rowHeight = 0;
    bool placedOne = false;
    rowRects.clear();
    for (; index < m_items.size(); ++index) {
      QLayoutItem* item = m_items.at(index);
      if (item->isEmpty()) {
        // A placeholder keeps rowRects in step with the items, which the second pass finds by
        // rowStart + i.
        rowRects.append(QRect(x, rowTop, 0, 0));
        continue;
      }
      QSize size = sizes.at(index);
      if (!placedOne) {
        // The first item of a row is always placed, shrunk to what is left of the row if need be.
        const QSize minimum = item->minimumSize();
        const QSize maximum = item->maximumSize();
        // With 120 left, an item 200 wide shrinks to 120 if its minimum is 80; with a minimum of
        // 150 it stays at 150 and sticks out of the row.
        const int width = flowBounded(size.width(), minimum.width(), qMin(rightLimit - x, maximum.width()));
        if (width != size.width() && item->hasHeightForWidth()) {
          // The cached height belongs to the cached width, so a changed width needs a new height.
          size.setHeight(flowBounded(item->heightForWidth(width), minimum.height(), maximum.height()));
        }
        size.setWidth(width);
        placedOne = true;
      } else if (x + size.width() > rightLimit) {
        // The index stays on this item, which then opens the next row. Every row places at least
        // one item or runs to the end of the list, so the outer loop ends.
        break;
      }
      rowRects.append(QRect(QPoint(x, rowTop), size));
      // x already includes the spacing to the next item, and an item that ends exactly at
      // rightLimit still fits.
      x += size.width() + horizontal;
      rowHeight = qMax(rowHeight, size.height());
    }

    for (int i = 0; i < rowRects.size(); ++i) {
      QLayoutItem* item = m_items.at(rowStart + i);
      QRect& itemRect = rowRects[i];
      if (!item->isEmpty()) {
        const Qt::Alignment alignment = item->alignment() & Qt::AlignVertical_Mask;
        if (alignment & Qt::AlignBottom) {
          itemRect.moveTop(rowTop + rowHeight - itemRect.height());
        } else if (alignment & Qt::AlignVCenter) {
          // An item 20 high in a row 30 high moves down by 5 here, and by 10 when aligned to the
          // bottom.
          itemRect.moveTop(rowTop + (rowHeight - itemRect.height()) / 2);
        } else if (!(alignment & (Qt::AlignTop | Qt::AlignBaseline))) {
          itemRect.setHeight(rowHeight);
        }
      }
      item->setGeometry(itemRect);
    }
    rowTop += rowHeight + vertical;
  }
}
