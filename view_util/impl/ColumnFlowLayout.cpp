#include "view_util/ColumnFlowLayout.h"

#include <QWidget>

#include <cmath>

#include "look/DpiInfo.h"

ColumnFlowLayout::ColumnFlowLayout(QWidget* parent) : QLayout(parent) {}

ColumnFlowLayout::~ColumnFlowLayout() { qDeleteAll(m_items); }

void ColumnFlowLayout::setMaxColumnCount(int count) {
  const int stored = count < 0 ? -1 : qMax(count, 1);
  if (stored == m_maxColumnCount)
    return;
  m_maxColumnCount = stored;
  invalidate();
}

void ColumnFlowLayout::setPreferredAspectRatio(QSize ratio) {
  const QSize stored(qMax(ratio.width(), 1), qMax(ratio.height(), 1));
  if (stored == m_preferredAspectRatio)
    return;
  m_preferredAspectRatio = stored;
  invalidate();
}

void ColumnFlowLayout::setHorizontalSpacingInDip(int spacing) {
  if (spacing == m_horizontalSpacingInDip)
    return;
  m_horizontalSpacingInDip = spacing;
  invalidate();
}

void ColumnFlowLayout::setVerticalSpacingInDip(int spacing) {
  if (spacing == m_verticalSpacingInDip)
    return;
  m_verticalSpacingInDip = spacing;
  invalidate();
}

void ColumnFlowLayout::addWidget(QWidget* widget, Qt::Alignment alignment) {
  const int before = count();
  QLayout::addWidget(widget);
  if (count() == before + 1)
    m_items.last()->setAlignment(alignment);
}

void ColumnFlowLayout::invalidate() {
  m_cache.isDirty = true;
  m_cache.itemSizes.clear();
  m_cache.hfwData.clear();
  m_cache.visibleCount = 0;
  m_cache.maxItemWidth = 0;
  m_cache.sumOfHeights = 0;
  m_cache.sizeHint = QSize(0, 0);
  QLayout::invalidate();
}

QRect ColumnFlowLayout::geometry() const { return QLayout::geometry(); }

void ColumnFlowLayout::addItem(QLayoutItem* item) {
  m_items.append(item);
  invalidate();
}

QSize ColumnFlowLayout::minimumSize() const {
  updateCache();
  return QSize(m_cache.maxItemWidth, m_cache.sumOfHeights / qMax(int(m_items.size()), 1));
}

QLayoutItem* ColumnFlowLayout::itemAt(int index) const {
  return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* ColumnFlowLayout::takeAt(int index) {
  if (index < 0 || index >= m_items.size())
    return nullptr;
  QLayoutItem* item = m_items.takeAt(index);
  invalidate();
  return item;
}

int ColumnFlowLayout::count() const { return int(m_items.size()); }

QSize ColumnFlowLayout::sizeHint() const {
  updateCache();
  return m_cache.sizeHint;
}

bool ColumnFlowLayout::hasHeightForWidth() const { return true; }

int ColumnFlowLayout::heightForWidth(int width) const {
  updateCache();
  return getHfwDataForWidth(width).height;
}

int ColumnFlowLayout::minimumHeightForWidth(int width) const { return heightForWidth(width); }

DpiInfo ColumnFlowLayout::dpiInfo() const {
  const QWidget* widget = parentWidget();
  return widget ? DpiInfo(widget) : DpiInfo();
}

QMargins ColumnFlowLayout::margins() const { return dpiInfo().dipToLogical(contentsMargins()); }

int ColumnFlowLayout::hSpacing() const { return dpiInfo().dipToLogicalX(m_horizontalSpacingInDip); }

int ColumnFlowLayout::vSpacing() const { return dpiInfo().dipToLogicalY(m_verticalSpacingInDip); }

QRect ColumnFlowLayout::getAlignedItemsRect(QRect rect, QSize size) const {
  const bool isHorizontallyAligned = (alignment() & Qt::AlignHorizontal_Mask) && size.width() < rect.width();
  const bool isVerticallyAligned = (alignment() & Qt::AlignVertical_Mask) && size.height() < rect.height();
  return QRect(rect.topLeft(), QSize(isHorizontallyAligned ? qMax(size.width(), 0) : rect.width(),
                                     isVerticallyAligned ? size.height() : rect.height()));
}

int ColumnFlowLayout::neededWidth(int columnCount) const {
  const QMargins m = margins();
  return m.left() + m.right() + columnCount * m_cache.maxItemWidth + (columnCount - 1) * hSpacing();
}

void ColumnFlowLayout::updateCache() const {
  if (!m_cache.isDirty)
    return;
  m_cache.isDirty = false;
  const QMargins m = margins();
  if (m_items.isEmpty()) {
    m_cache.sizeHint = QSize(m.left() + m.right(), m.top() + m.bottom());
    return;
  }
  for (const QLayoutItem* item : m_items) {
    QSize size(0, 0);
    if (!item->isEmpty()) {
      ++m_cache.visibleCount;
      const QSize hint = item->sizeHint();
      const QSize minimum = item->minimumSize();
      const QSize maximum = item->maximumSize();
      size.setWidth(qMax(qMin(hint.width(), maximum.width()), minimum.width()));
      size.setHeight(qMax(qMin(hint.height(), maximum.height()), minimum.height()));
      if (item->hasHeightForWidth())
        size.setHeight(item->heightForWidth(size.width()));
    }
    m_cache.itemSizes.append(size);
    m_cache.sumOfHeights += size.height();
    m_cache.maxItemWidth = qMax(m_cache.maxItemWidth, size.width());
  }
  m_cache.hfwData.append(HfwData{0, neededWidth(2), 1, neededWidth(1),
                                 m.top() + m.bottom() + m_cache.sumOfHeights +
                                     vSpacing() * qMax(m_cache.visibleCount - 1, 0)});
  const HfwData preferred = getHfwDataForWidth(preferredWidth());
  m_cache.sizeHint = QSize(preferred.width, preferred.height);
}

int ColumnFlowLayout::preferredWidth() const {
  const int itemWidth = m_cache.maxItemWidth;
  if (itemWidth == 0)
    return 0;
  const HfwData& oneColumn = m_cache.hfwData.first();
  // The side of a block of the same area with the preferred ratio. 64-bit: a tall list of wide
  // items passes 2^31 here.
  const qint64 area = qint64(oneColumn.width) * oneColumn.height * m_preferredAspectRatio.width() /
                      m_preferredAspectRatio.height();
  const int blockWidth = qMax(int(std::lround(std::sqrt(double(area)))), oneColumn.width);
  const QMargins m = margins();
  const int spacing = hSpacing();
  const int contentWidth = qMax(blockWidth - m.left() - m.right(), itemWidth);
  const int columnCount = (contentWidth + spacing + itemWidth + spacing - 1) / (itemWidth + spacing);
  return neededWidth(columnCount);
}

ColumnFlowLayout::HfwData ColumnFlowLayout::getHfwDataForWidth(int width) const {
  // Inside updateCache() the flag is already clear and this does nothing.
  updateCache();
  if (m_cache.sumOfHeights == 0)
    return HfwData{0, 0, 1, 0, 0};
  const int w = qMax(width, 0);
  for (const HfwData& data : m_cache.hfwData) {
    if (data.minWidth <= w && w < data.widthLimit)
      return data;
  }
  const QMargins m = margins();
  const int spacing = hSpacing();
  // Items of no width but some height would divide by zero.
  const int columnPitch = qMax(m_cache.maxItemWidth + spacing, 1);
  const int rawColumnCount = qMax((qMax(w - m.left() - m.right(), 0) + spacing) / columnPitch, 1);
  const int columnCount = m_maxColumnCount > 0 ? qMin(rawColumnCount, m_maxColumnCount) : rawColumnCount;
  const int minWidth = neededWidth(rawColumnCount);
  const int widthLimit = neededWidth(rawColumnCount + 1);
  for (HfwData& data : m_cache.hfwData) {
    if (data.columnCount == columnCount) {
      data.minWidth = qMin(data.minWidth, minWidth);
      data.widthLimit = qMax(data.widthLimit, widthLimit);
      return data;
    }
  }

  const int targetHeight = m_cache.sumOfHeights / columnCount;
  const int itemCount = int(m_items.size());
  const int vertical = vSpacing();
  int index = 0;
  int column = 0;
  int tallest = 0;
  while (index < itemCount) {
    ++column;
    int heights = 0;
    int visible = 0;
    const auto take = [&] {
      heights += m_cache.itemSizes.at(index).height();
      if (!m_items.at(index)->isEmpty())
        ++visible;
      ++index;
    };
    if (column == columnCount) {
      while (index < itemCount)
        take();
    } else if (targetHeight > 0) {
      do {
        take();
      } while (index < itemCount && heights < targetHeight);
    }
    tallest = qMax(tallest, heights + vertical * qMax(visible - 1, 0));
  }
  const HfwData data{minWidth, widthLimit, column, m.left() + m.right() + column * m_cache.maxItemWidth +
                                                       (column - 1) * spacing,
                     m.top() + m.bottom() + tallest};
  m_cache.hfwData.append(data);
  return data;
}

void ColumnFlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  updateCache();
  if (m_items.isEmpty())
    return;
  const HfwData data = getHfwDataForWidth(rect.width());
  const int columnCount = data.columnCount;
  const int targetHeight = m_cache.sumOfHeights / columnCount;
  const QMargins m = margins();
  const int spacing = hSpacing();
  const int vertical = vSpacing();

  // With a horizontal alignment of its own the block keeps its width at the left margin;
  // otherwise the columns stretch to fill the rectangle.
  int contentWidth = rect.width() - m.left() - m.right();
  if (alignment() & Qt::AlignHorizontal_Mask)
    contentWidth = qMin(contentWidth, data.width - m.left() - m.right());
  contentWidth = qMax(contentWidth, 0);
  const int spareWidth = qMax(0, m.left() + m.right() + contentWidth - data.width);

  const int itemCount = int(m_items.size());
  int index = 0;
  int columnLeft = rect.left() + m.left();
  for (int column = 1; column <= columnCount; ++column) {
    const int columnWidth =
        m_cache.maxItemWidth + spareWidth / columnCount + (column <= spareWidth % columnCount ? 1 : 0);
    const bool isLast = column == columnCount;
    if (isLast || targetHeight > 0) {
      QPoint point(columnLeft, rect.top() + m.top());
      int heights = 0;
      while (index < itemCount) {
        QLayoutItem* item = m_items.at(index);
        const QSize size = m_cache.itemSizes.at(index);
        ++index;
        if (item->isEmpty()) {
          item->setGeometry(QRect(point, QSize(0, 0)));
        } else {
          QRect itemRect(point, size);
          const Qt::Alignment itemAlignment = item->alignment();
          if (!(itemAlignment & Qt::AlignHorizontal_Mask))
            itemRect.setWidth(columnWidth);
          else if (itemAlignment & Qt::AlignRight)
            itemRect.moveLeft(columnLeft + columnWidth - size.width());
          else if (itemAlignment & Qt::AlignHCenter)
            itemRect.moveLeft(columnLeft + (columnWidth - size.width()) / 2);
          item->setGeometry(itemRect);
          heights += size.height();
          point.ry() += size.height() + vertical;
        }
        if (!isLast && heights >= targetHeight)
          break;
      }
    }
    columnLeft += columnWidth + spacing;
  }
}
