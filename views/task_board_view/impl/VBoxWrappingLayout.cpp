/*
 * Computes and applies the wrapping arrangements. For each permitted column count the private
 * class works out one arrangement from the items' size hints, and keeps them all until
 * invalidate() empties the caches. Size questions and setGeometry() then pick one by the space
 * offered, and placing the items only stretches the columns to the real width. The unfiltered
 * questions run the same calculation on a temporary copy that borrows the items and counts the
 * empty ones too. Nothing is computed before the layout has a parent widget, because the scaling
 * depends on it.
 */
#include "views/task_board_view/impl/VBoxWrappingLayout.h"

#include <QWidget>
#include <QWidgetItemV2>

#include <algorithm>

#include "look/DpiInfo.h"

namespace task_board_view_impl {

namespace {
constexpr int kMaxLayoutSize = 524287;

// A layout that belongs to no widget measures nothing and places nothing.
DpiInfo layoutDpi(const QLayout* layout) { return DpiInfo(layout->parentWidget()); }
}  // namespace

// Answering false gets a hidden widget measured by its real hint and placed like a visible one.
// Items that arrive through addItem() in another way, nested layouts included, keep their own
// answer.
class VBoxWrappingLayoutWidgetItem : public QWidgetItemV2 {
 public:
  using QWidgetItemV2::QWidgetItemV2;
  bool isEmpty() const override { return false; }
};

// The width of 1 matters: itemSizeHint() drops an item with a zero dimension, so a spacing of
// width 0 would vanish. The height is scaled on each call, following the current DPI of the
// owner's widget.
class SpacingItem : public QLayoutItem {
 public:
  SpacingItem(QLayout* owner, int spacingInDip) : m_owner(owner), m_spacing(spacingInDip) {}
  QSize sizeHint() const override { return QSize(1, height()); }
  QSize minimumSize() const override { return sizeHint(); }
  QSize maximumSize() const override { return sizeHint(); }
  Qt::Orientations expandingDirections() const override { return {}; }
  bool isEmpty() const override { return false; }
  void setGeometry(const QRect& rect) override { m_geometry = rect; }
  QRect geometry() const override { return m_geometry; }

 private:
  int height() const {
    QWidget* widget = m_owner->parentWidget();
    return widget ? DpiInfo(widget).dipToLogicalY(m_spacing) : m_spacing;
  }
  QLayout* m_owner;
  QRect m_geometry;
  int m_spacing;
};

// itemRects has an entry for each item met while the column was open, a null one if the item is
// not placed. Read column after column, the entries therefore line up with the indexes of m_items.
// naturalWidth is the widest hint; width is overwritten when the column is stretched.
struct ColumnGeoData {
  int width = 0;
  int height = 0;
  int itemCount = 0;
  int naturalWidth = 0;
  QList<QRect> itemRects;
};

// size includes the margins. appliedRect is the rectangle this arrangement was last applied to,
// null until then.
struct LayoutGeoData {
  QSize size;
  QRect appliedRect;
  QList<ColumnGeoData> columns;
};

class VBoxWrappingLayoutPrivate {
 public:
  explicit VBoxWrappingLayoutPrivate(VBoxWrappingLayout* owner) : m_owner(owner) {}
  // Makes a borrowing copy: it shares the item pointers but must not delete them, hence
  // m_ownsItems is false. The caches are not copied, as they depend on skipEmptyItems.
  VBoxWrappingLayoutPrivate(const VBoxWrappingLayoutPrivate& other, bool skipEmptyItems)
      : m_owner(other.m_owner),
        m_items(other.m_items),
        m_ownsItems(false),
        m_maxColumnCount(other.m_maxColumnCount),
        m_verticalSpacing(other.m_verticalSpacing),
        m_columnSpacing(other.m_columnSpacing),
        m_singleColumn(other.m_singleColumn),
        m_skipEmptyItems(skipEmptyItems) {}
  ~VBoxWrappingLayoutPrivate() {
    if (m_ownsItems) qDeleteAll(m_items);
  }

  QSize itemSizeHint(const QLayoutItem* item) const {
    QSize size;
    if (!item->isEmpty()) {
      size = item->sizeHint();
    } else if (m_skipEmptyItems) {
      return QSize();
    } else {
      // An empty widget item reports a zero size, so the widget itself is asked for its hint.
      QWidget* widget = const_cast<QLayoutItem*>(item)->widget();
      size = widget ? widget->sizeHint() : item->sizeHint();
    }
    // QSize(0, 0) counts as valid in Qt, so sizes without area are turned into the invalid QSize()
    // that callers test for.
    if (size.width() <= 0 || size.height() <= 0) return QSize();
    return size;
  }

  // Gaps count only between measurable items, and margins are left out: heights 100, 50 and 30
  // with a spacing of 10 give 200. A negative cached value means not yet computed.
  int calculateSingleColumnHeight() {
    if (m_singleColumnHeight >= 0) return m_singleColumnHeight;
    const int vs = layoutDpi(m_owner).dipToLogicalY(m_verticalSpacing);
    int height = 0;
    int placed = 0;
    for (const QLayoutItem* item : m_items) {
      const QSize size = itemSizeHint(item);
      if (!size.isValid()) continue;
      height += size.height();
      ++placed;
    }
    if (placed > 1) height += (placed - 1) * vs;
    m_singleColumnHeight = height;
    return height;
  }

  // Fills columns in item order, aiming at an equal share of the single-column height. colsCount
  // is an upper limit: heights 10, 10 and 100 without spacing and three columns give a target of
  // 40, but just two columns, 20 and 100 high.
  void calculateLayoutGeoForColsCount(int colsCount, LayoutGeoData* geo) {
    const DpiInfo dpi = layoutDpi(m_owner);
    const int target = calculateSingleColumnHeight() / colsCount;
    const QMargins margins = dpi.dipToLogical(m_owner->contentsMargins());
    const int vs = dpi.dipToLogicalY(m_verticalSpacing);
    const int cs = dpi.dipToLogicalX(m_columnSpacing);
    int x = margins.left();
    int column = 1;
    int tallest = 0;
    ColumnGeoData current;
    int spacingMarkIndex = -1;  // index in current.itemRects of the last placed spacing item
    int spacingMarkHeight = 0;
    // Takes back a spacing that ended up at the bottom of a column, along with the gap before it:
    // 40 + 4 + 12 = 56 becomes 40 again. Its entry becomes null but stays in the list, to keep the
    // indexes aligned.
    auto withdrawSpacing = [&]() {
      if (spacingMarkIndex < 0) return;
      current.itemRects[spacingMarkIndex] = QRect();
      current.itemCount -= 1;
      current.height -= spacingMarkHeight + vs;
      spacingMarkIndex = -1;
    };
    auto closeColumn = [&](bool last) {
      withdrawSpacing();
      current.width = current.naturalWidth;
      geo->columns.append(current);
      tallest = std::max(tallest, current.height);
      x += current.width + (last ? 0 : cs);
      current = ColumnGeoData();
    };
    for (QLayoutItem* item : m_items) {
      const QSize size = itemSizeHint(item);
      if (!size.isValid()) {
        current.itemRects.append(QRect());
        continue;
      }
      const int h = size.height();
      // Wraps when the item would pass the target by more than half its own height. With four
      // items of 100, no spacing and two columns the target is 200: the second item ends exactly
      // there and stays, the third would overshoot by 100, more than 50, and opens the next
      // column. The last permitted column takes whatever is left.
      if (column < colsCount && current.itemCount > 0 && current.height + vs + h - target > h / 2) {
        closeColumn(false);
        ++column;
      }
      const bool isSpacing = dynamic_cast<SpacingItem*>(item) != nullptr;
      // A spacing at the top of a column separates nothing and is dropped. This test follows the
      // wrap test, so a spacing that causes a wrap disappears as well.
      if (isSpacing && current.itemCount == 0) {
        current.itemRects.append(QRect());
        spacingMarkIndex = -1;
        continue;
      }
      if (current.itemCount > 0) current.height += vs;
      current.itemRects.append(QRect(x, margins.top() + current.height, size.width(), h));
      current.naturalWidth = std::max(current.naturalWidth, size.width());
      current.height += h;
      current.itemCount += 1;
      if (isSpacing) {
        spacingMarkIndex = int(current.itemRects.size()) - 1;
        spacingMarkHeight = h;
      } else {
        spacingMarkIndex = -1;
      }
    }
    withdrawSpacing();
    if (current.itemCount > 0) {
      closeColumn(true);
    }
    if (geo->columns.isEmpty()) {
      geo->size = QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    } else {
      geo->size = QSize(x + margins.right(), margins.top() + tallest + margins.bottom());
    }
  }

  // Without a parent widget the list stays empty and the next call tries again. In multi-column
  // mode it also stays empty when there are no items, while single-column mode still gets one
  // arrangement made of the margins.
  void calculateLayouts() {
    if (!m_layouts.isEmpty() || !m_owner->parentWidget()) return;
    const int n = m_singleColumn ? 1 : std::min(m_maxColumnCount, int(m_items.size()));
    for (int cols = 1; cols <= n; ++cols) {
      LayoutGeoData geo;
      calculateLayoutGeoForColsCount(cols, &geo);
      m_layouts.append(geo);
    }
  }

  // Starts at one column and adds columns only while the current arrangement does not fit and the
  // next is no wider than the space. The one-column arrangement is thus returned even if it is too
  // wide. The pointer is valid until the next clearCache().
  LayoutGeoData* layoutForSize(const QSize& size) {
    calculateLayouts();
    if (m_layouts.isEmpty()) return nullptr;
    if (m_singleColumn) return &m_layouts[0];
    int i = 0;
    const int last = int(m_layouts.size()) - 1;
    while (i < last) {
      const QSize& s = m_layouts[i].size;
      if (s.width() <= size.width() && s.height() <= size.height()) break;
      if (m_layouts[i + 1].size.width() > size.width()) break;
      ++i;
    }
    return &m_layouts[i];
  }

  void layoutItemsForRect(const QRect& rect) {
    LayoutGeoData* geo = layoutForSize(rect.size());
    if (!geo || geo->columns.isEmpty()) return;
    // Item heights come from the hints, so a change of height alone moves nothing as long as the
    // same arrangement is chosen. The m_lastApplied test is needed because each arrangement
    // remembers its own rectangle: after a switch to another one and back, the items must be
    // placed again.
    if (geo == m_lastApplied && !geo->appliedRect.isNull() && rect.width() == geo->appliedRect.width() &&
        rect.topLeft() == geo->appliedRect.topLeft()) {
      return;
    }
    geo->appliedRect = rect;
    m_lastApplied = geo;
    const DpiInfo dpi = layoutDpi(m_owner);
    const QMargins margins = dpi.dipToLogical(m_owner->contentsMargins());
    const int cs = dpi.dipToLogicalX(m_columnSpacing);
    const int columnCount = int(geo->columns.size());
    const int fixed = margins.left() + margins.right() + (columnCount - 1) * cs;
    const int natural = std::max(0, geo->size.width() - fixed);
    const int available = std::max(0, rect.width() - fixed);
    int remaining = available;
    int left = rect.left() + margins.left();
    int itemIndex = 0;
    for (int c = 0; c < columnCount; ++c) {
      ColumnGeoData& column = geo->columns[c];
      if (c < columnCount - 1) {
        // Columns share the width in proportion to their natural widths, and the last one takes
        // the rounding remainder: three columns of 100 in an available 400 become 133, 133 and
        // 134.
        column.width = natural > 0 ? column.naturalWidth * available / natural : 0;
        remaining -= column.width;
      } else {
        column.width = remaining;
      }
      for (const QRect& itemRect : column.itemRects) {
        if (!itemRect.isNull() && itemIndex < m_items.size()) {
          m_items[itemIndex]->setGeometry(QRect(left, rect.top() + itemRect.top(), column.width, itemRect.height()));
        }
        // Counts null entries too, otherwise later rectangles would go to the wrong items.
        ++itemIndex;
      }
      left += column.width + cs;
    }
  }

  QSize calculateSizeHint() {
    if (m_sizeHint.width() >= 0 && m_sizeHint.height() >= 0) return m_sizeHint;
    calculateLayouts();
    if (m_layouts.isEmpty()) {
      m_sizeHint = QSize(0, 0);
    } else {
      // In multi-column mode the preferred size is that of the arrangement with the highest
      // permitted column count.
      m_sizeHint = m_singleColumn ? m_layouts.first().size : m_layouts.last().size;
    }
    return m_sizeHint;
  }

  QSize calculateUnfilteredSizeHint() {
    if (m_unfilteredSizeHint.width() > 0 && m_unfilteredSizeHint.height() > 0) return m_unfilteredSizeHint;
    VBoxWrappingLayoutPrivate copy(*this, false);
    const QSize hint = copy.calculateSizeHint();
    // Only a hint with a real area is kept; anything else is calculated again on the next call.
    if (hint.width() > 0 && hint.height() > 0) m_unfilteredSizeHint = hint;
    return hint;
  }

  int calculateUnfilteredHeightForWidth(int width) {
    if (m_unfilteredSizes.isEmpty()) {
      VBoxWrappingLayoutPrivate copy(*this, false);
      copy.calculateLayouts();
      for (const LayoutGeoData& geo : copy.m_layouts) m_unfilteredSizes.append(geo.size);
      // The placeholder keeps first() and the indexing below valid when there is no arrangement;
      // the height is then 0.
      if (m_unfilteredSizes.isEmpty()) m_unfilteredSizes.append(QSize(0, 0));
    }
    if (m_singleColumn) return m_unfilteredSizes.first().height();
    int i = 0;
    const int last = int(m_unfilteredSizes.size()) - 1;
    while (i < last && m_unfilteredSizes[i + 1].width() <= width) ++i;
    return m_unfilteredSizes[i].height();
  }

  void clearCache() {
    m_sizeHint = QSize(-1, -1);
    m_unfilteredSizeHint = QSize(-1, -1);
    m_unfilteredSizes.clear();
    m_layouts.clear();
    // Points into m_layouts, so it has to be reset whenever that list is cleared.
    m_lastApplied = nullptr;
    m_singleColumnHeight = -1;
  }

  VBoxWrappingLayout* m_owner;
  QList<QLayoutItem*> m_items;
  bool m_ownsItems = true;
  int m_maxColumnCount = 4;
  int m_verticalSpacing = 0;
  int m_columnSpacing = 0;
  bool m_singleColumn = true;
  bool m_skipEmptyItems = true;
  QSize m_sizeHint = QSize(-1, -1);
  QSize m_unfilteredSizeHint = QSize(-1, -1);
  QList<QSize> m_unfilteredSizes;
  QList<LayoutGeoData> m_layouts;
  LayoutGeoData* m_lastApplied = nullptr;
  int m_singleColumnHeight = -1;
};

VBoxWrappingLayout::VBoxWrappingLayout(QWidget* parent)
    : QLayout(parent), d(std::make_unique<VBoxWrappingLayoutPrivate>(this)) {}

VBoxWrappingLayout::VBoxWrappingLayout(bool singleColumn, int verticalSpacingInDip, int columnSpacingInDip,
                                       QWidget* parent)
    : QLayout(parent), d(std::make_unique<VBoxWrappingLayoutPrivate>(this)) {
  d->m_singleColumn = singleColumn;
  d->m_verticalSpacing = verticalSpacingInDip;
  d->m_columnSpacing = columnSpacingInDip;
}

VBoxWrappingLayout::~VBoxWrappingLayout() = default;

bool VBoxWrappingLayout::isSingleColumn() const { return d->m_singleColumn; }

void VBoxWrappingLayout::setSingleColumn(bool singleColumn) {
  if (d->m_singleColumn == singleColumn) return;
  d->m_singleColumn = singleColumn;
  d->m_sizeHint = QSize(-1, -1);
  invalidate();
}

int VBoxWrappingLayout::verticalSpacingInDip() const { return d->m_verticalSpacing; }

void VBoxWrappingLayout::setVerticalSpacingInDip(int spacing) {
  // Clamped before the comparison, so passing a negative value when the spacing is already 0
  // causes no new layout pass.
  spacing = std::max(0, spacing);
  if (d->m_verticalSpacing == spacing) return;
  d->m_verticalSpacing = spacing;
  invalidate();
}

int VBoxWrappingLayout::columnSpacingInDip() const { return d->m_columnSpacing; }

void VBoxWrappingLayout::setColumnSpacingInDip(int spacing) {
  spacing = std::max(0, spacing);
  if (d->m_columnSpacing == spacing) return;
  d->m_columnSpacing = spacing;
  invalidate();
}

int VBoxWrappingLayout::maxColumnCount() const { return d->m_maxColumnCount; }

void VBoxWrappingLayout::setMaxColumnCount(int count) {
  // With a limit of 0, multi-column mode would have no arrangement at all and would report an
  // empty size.
  count = std::max(1, count);
  if (d->m_maxColumnCount == count) return;
  d->m_maxColumnCount = count;
  invalidate();
}

void VBoxWrappingLayout::addWidget(QWidget* widget) {
  // Makes the widget a child of the layout's parent widget; the layout itself owns just the item
  // that wraps it.
  addChildWidget(widget);
  addItem(new VBoxWrappingLayoutWidgetItem(widget));
}

void VBoxWrappingLayout::addSpacing(int spacingInDip) {
  d->m_items.append(new SpacingItem(this, spacingInDip));
  invalidate();
}

void VBoxWrappingLayout::addLayout(QLayout* layout) {
  // adoptLayout() refuses a layout that already has a parent, and such a layout is not added.
  if (adoptLayout(layout)) addItem(layout);
}

void VBoxWrappingLayout::invalidate() {
  d->clearCache();
  // The base class also forgets the stored rectangle, so a following setGeometry() with the same
  // rectangle is not skipped as unchanged.
  QLayout::invalidate();
}

void VBoxWrappingLayout::addItem(QLayoutItem* item) {
  d->m_items.append(item);
  invalidate();
}

QSize VBoxWrappingLayout::minimumSize() const {
  d->calculateLayouts();
  if (d->m_layouts.isEmpty()) return QSize(0, 0);
  // Combines the narrowest width with the height at the most columns, which one arrangement need
  // not offer together: 100x400 for one column and 210x200 for two give 100x200.
  return QSize(d->m_layouts.first().size.width(), d->m_layouts.last().size.height());
}

QSize VBoxWrappingLayout::maximumSize() const { return QSize(kMaxLayoutSize, kMaxLayoutSize); }

void VBoxWrappingLayout::setGeometry(const QRect& rect) {
  if (rect == geometry()) return;
  QLayout::setGeometry(rect);
  d->layoutItemsForRect(rect);
}

QLayoutItem* VBoxWrappingLayout::itemAt(int index) const {
  return index >= 0 && index < d->m_items.size() ? d->m_items.at(index) : nullptr;
}

// The item passes to the caller, who has to delete it; the destructor no longer sees it.
QLayoutItem* VBoxWrappingLayout::takeAt(int index) {
  if (index < 0 || index >= d->m_items.size()) return nullptr;
  QLayoutItem* item = d->m_items.takeAt(index);
  invalidate();
  return item;
}

int VBoxWrappingLayout::count() const { return int(d->m_items.size()); }

bool VBoxWrappingLayout::hasHeightForWidth() const { return true; }

int VBoxWrappingLayout::heightForWidth(int width) const {
  // No arrangement fits a height of -1, so the search goes on to the most columns the width
  // allows: with widths 100, 210 and 320, a width of 250 gives the height of the two-column
  // arrangement.
  const LayoutGeoData* geo = d->layoutForSize(QSize(width, -1));
  return geo ? geo->size.height() : 0;
}

int VBoxWrappingLayout::minimumHeightForWidth(int width) const { return heightForWidth(width); }

QSize VBoxWrappingLayout::sizeHint() const { return d->calculateSizeHint(); }

QList<QSize> VBoxWrappingLayout::heightHintsForWidths() const {
  d->calculateLayouts();
  QList<QSize> sizes;
  for (const LayoutGeoData& geo : d->m_layouts) sizes.append(geo.size);
  return sizes;
}

QSize VBoxWrappingLayout::unfilteredSizeHint() const { return d->calculateUnfilteredSizeHint(); }

int VBoxWrappingLayout::unfilteredHeightForWidth(int width) const {
  return d->calculateUnfilteredHeightForWidth(width);
}

}  // namespace task_board_view_impl
