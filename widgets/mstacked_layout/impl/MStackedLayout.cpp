/*
 * Stacks items by giving each one its own rectangle inside the same contents area. Items live in
 * m_items in the order they were added, each with a switch. The hints, the height-for-width
 * answers and setGeometry() read them through activeItems(), so an item that is switched off or
 * empty counts nowhere. Changes to the list or to a switch end in invalidate(), which makes Qt ask
 * for hints and placement again.
 */
#include "widgets/mstacked_layout/MStackedLayout.h"

#include <QWidget>
#include <QWidgetItemV2>

namespace {

// Walks nested layouts, since a layout has no visibility of its own. A spacer is neither widget
// nor layout and is passed over.
void setTreeVisible(QLayoutItem* item, bool visible) {
  if (QWidget* widget = item->widget()) widget->setVisible(visible);
  if (QLayout* layout = item->layout()) {
    for (int i = 0; i < layout->count(); ++i) {
      if (QLayoutItem* child = layout->itemAt(i)) setTreeVisible(child, visible);
    }
  }
}

// The minimum is applied last and wins when the limits contradict each other: value 50 with
// minimum 30 and maximum 20 gives 30.
int boundedExtent(int value, int minimum, int maximum) { return qMax(qMin(value, maximum), minimum); }

}  // namespace

MStackedLayout::MStackedLayout(QWidget* parent) : QLayout(parent) {}

// Deletes the items, not the widgets they stand for, which stay with their parent widget.
MStackedLayout::~MStackedLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void MStackedLayout::addWidget(QWidget* widget, Qt::Alignment alignment) {
  // Takes the widget out of any layout it was in and gives it this layout's parent widget, so it
  // has to come before the new item is made.
  addChildWidget(widget);
  addItem(new QWidgetItemV2(widget));
  m_items.last().item->setAlignment(alignment);
}

void MStackedLayout::addLayout(QLayout* layout) {
  addChildLayout(layout);
  addItem(layout);
}

void MStackedLayout::addItem(QLayoutItem* item) {
  m_items.append(ItemData{item, true});
  invalidate();
}

void MStackedLayout::setItemEnabledAt(int index, bool enabled) {
  // An unchanged state returns early, so that enabling an enabled item does not show widgets that
  // were hidden one by one.
  if (index < 0 || index >= m_items.size() || m_items.at(index).enabled == enabled) return;
  m_items[index].enabled = enabled;
  setTreeVisible(m_items.at(index).item, enabled);
  invalidate();
}

// indexOf() gives -1 for an unknown item, which the range check in setItemEnabledAt() turns into
// no action.
void MStackedLayout::setItemEnabled(QLayoutItem* item, bool enabled) { setItemEnabledAt(indexOf(item), enabled); }

void MStackedLayout::setWidgetEnabled(QWidget* widget, bool enabled) { setItemEnabledAt(indexOf(widget), enabled); }

bool MStackedLayout::isItemEnabledAt(int index) const {
  return index >= 0 && index < m_items.size() && m_items.at(index).enabled;
}

void MStackedLayout::invalidate() { QLayout::invalidate(); }

Qt::Orientations MStackedLayout::expandingDirections() const { return Qt::Horizontal | Qt::Vertical; }

// The null past the end is required: Qt's own walks over a layout, such as indexOf(), stop at it.
QLayoutItem* MStackedLayout::itemAt(int index) const {
  return index >= 0 && index < m_items.size() ? m_items.at(index).item : nullptr;
}

// The caller owns the returned item. Its widgets keep the visibility they had, so those of a
// disabled item stay hidden.
QLayoutItem* MStackedLayout::takeAt(int index) {
  if (index < 0 || index >= m_items.size()) return nullptr;
  QLayoutItem* item = m_items.takeAt(index).item;
  invalidate();
  return item;
}

int MStackedLayout::count() const { return int(m_items.size()); }

bool MStackedLayout::isEmpty() const { return activeItems().isEmpty(); }

QList<QLayoutItem*> MStackedLayout::activeItems() const {
  QList<QLayoutItem*> items;
  for (const ItemData& data : m_items) {
    if (data.enabled && !data.item->isEmpty()) items.append(data.item);
  }
  return items;
}

QSize MStackedLayout::sizeHint() const {
  QSize hint(0, 0);
  for (QLayoutItem* item : activeItems()) hint = hint.expandedTo(item->sizeHint());
  return hint;
}

bool MStackedLayout::hasHeightForWidth() const {
  for (QLayoutItem* item : activeItems()) {
    if (item->hasHeightForWidth()) return true;
  }
  return false;
}

// Starts at -1, Qt's value for no height-for-width, and returns it when no active item gives a
// height. The width passed on is without margins: 100 with margins of 5 on both sides asks the
// items about 90.
int MStackedLayout::largestHeightForWidth(int width, bool minimum) const {
  const QMargins margins = contentsMargins();
  const int innerWidth = width - margins.left() - margins.right();
  int height = -1;
  for (QLayoutItem* item : activeItems()) {
    height = qMax(height, minimum ? item->minimumHeightForWidth(innerWidth) : item->heightForWidth(innerWidth));
  }
  return height;
}

int MStackedLayout::heightForWidth(int width) const { return largestHeightForWidth(width, false); }

int MStackedLayout::minimumHeightForWidth(int width) const { return largestHeightForWidth(width, true); }

void MStackedLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  QMargins margins = contentsMargins();
  const QWidget* parent = parentWidget();
  const bool rightToLeft = parent && parent->layoutDirection() == Qt::RightToLeft;
  // Left and right margins change places in a right-to-left parent, as the alignments do further
  // down.
  if (rightToLeft) margins = QMargins(margins.right(), margins.top(), margins.left(), margins.bottom());
  const QRect contents = rect.marginsRemoved(margins);
  const int availableWidth = contents.width();
  const int availableHeight = contents.height();

  for (QLayoutItem* item : activeItems()) {
    const QSize minimum = item->minimumSize();
    const QSize maximum = item->maximumSize();
    const QSize hint = item->sizeHint();
    const Qt::Alignment alignment = item->alignment();

    int width = boundedExtent(hint.width(), minimum.width(), maximum.width());
    // Too wide a hint shrinks to the room there is, but not below the minimum. The item then
    // sticks out: minimum 120 in 100 gives x = -20 for AlignRight and -10 for AlignHCenter,
    // counted from the left edge.
    if (width > availableWidth) width = qMax(availableWidth, minimum.width());
    int x = contents.left();
    if (alignment & Qt::AlignLeft) {
      x = contents.left();
    } else if (alignment & Qt::AlignRight) {
      x = contents.left() + availableWidth - width;
    } else if (alignment & Qt::AlignHCenter) {
      x = contents.left() + (availableWidth - width) / 2;
    } else {
      width = boundedExtent(availableWidth, minimum.width(), maximum.width());
    }
    // Mirrors x within the contents unless the alignment is absolute: width 30 at x = 0 in 100
    // moves to 70. An unaligned item narrowed by its maximum therefore sits at the right.
    if (rightToLeft && !(alignment & Qt::AlignAbsolute)) {
      x = contents.left() + (contents.left() + availableWidth - (x + width));
    }

    // The height comes after the width because a height-for-width item needs its final width to
    // answer.
    int minimumHeight = minimum.height();
    int preferredHeight = 0;
    if (item->hasHeightForWidth()) {
      minimumHeight = qMax(item->minimumHeightForWidth(width), minimum.height());
      preferredHeight = boundedExtent(item->heightForWidth(width), minimumHeight, maximum.height());
    } else {
      preferredHeight = boundedExtent(hint.height(), minimumHeight, maximum.height());
    }
    int height = preferredHeight <= availableHeight ? preferredHeight : qMax(availableHeight, minimumHeight);
    int y = contents.top();
    if (alignment & Qt::AlignTop) {
      y = contents.top();
    } else if (alignment & Qt::AlignBottom) {
      y = contents.top() + availableHeight - height;
    } else if (alignment & Qt::AlignVCenter) {
      y = contents.top() + (availableHeight - height) / 2;
    } else {
      height = boundedExtent(availableHeight, minimumHeight, maximum.height());
    }

    item->setGeometry(QRect(x, y, width, height));
  }
}
