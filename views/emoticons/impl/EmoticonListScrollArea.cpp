/*
 * Stacks the grids of all categories as children of one content widget and shows the current one.
 * Every grid is kept sized to the viewport's width, and the content widget copies the size of the
 * current grid, which sets the scroll range. The first grid added becomes current by itself; later
 * ones stay hidden until setCurrentIndex() picks them.
 */
#include "views/emoticons/impl/EmoticonListScrollArea.h"

#include <QDebug>
#include <QResizeEvent>
#include <QScrollBar>

#include "views/emoticons/impl/EmoticonListWidget.h"
#include "widgets/common/MScrollBar.h"

namespace emoticons_impl {

EmoticonListScrollArea::EmoticonListScrollArea(QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
  // The content widget has no layout and the area does not resize it, so each change of grid or
  // width must set its size by hand.
  setWidget(new QWidget());
}

void EmoticonListScrollArea::addEmoticonsListWidget(EmoticonListWidget* grid) {
  // Reparenting also hands the grid over to the content widget, which deletes it along with
  // itself.
  if (grid->parent() != widget()) grid->setParent(widget());
  const int width = viewport()->width();
  grid->resize(width, grid->heightForWidth(width));
  grid->hide();
  m_grids.append(grid);
  if (m_grids.size() == 1) setCurrentIndex(0);
}

EmoticonListWidget* EmoticonListScrollArea::widgetAt(int index) const { return m_grids.value(index, nullptr); }

int EmoticonListScrollArea::emoticonsSize() const { return m_grids.isEmpty() ? 24 : m_grids.first()->emoticonSize(); }

int EmoticonListScrollArea::spacing() const { return m_grids.isEmpty() ? 5 : m_grids.first()->spacing(); }

void EmoticonListScrollArea::setCurrentIndex(int index) {
  if (index == m_currentIndex) return;
  if (EmoticonListWidget* current = widgetAt(m_currentIndex)) current->hide();
  if (index >= 0 && index < m_grids.size()) {
    m_currentIndex = index;
    EmoticonListWidget* grid = m_grids.at(index);
    grid->show();
    widget()->resize(grid->size());
    // Grids share one scroll bar, so a new grid would otherwise open at the old one's position.
    verticalScrollBar()->setValue(0);
    return;
  }
  if (index != -1) qWarning() << "Invalid index for emoticons list widget:" << index;
  widget()->resize(0, 0);
  m_currentIndex = -1;
}

void EmoticonListScrollArea::updateGridSizes(int width) {
  for (EmoticonListWidget* grid : m_grids) grid->resize(width, grid->heightForWidth(width));
  if (EmoticonListWidget* current = widgetAt(m_currentIndex)) widget()->resize(current->size());
}

void EmoticonListScrollArea::resizeEvent(QResizeEvent* event) {
  // The grids follow the area's width; the content takes the current grid's size, which also
  // updates the scroll bar.
  if (m_grids.isEmpty()) return;
  // A scroll area's resize event carries the viewport's size, so this width already leaves out a
  // visible scroll bar.
  updateGridSizes(event->size().width());
}

}  // namespace emoticons_impl

#include "views/emoticons/impl/moc_EmoticonListScrollArea.cpp"
