/*
 * Holds one row's place, its last measured height and its optional widget. The pile sets the
 * position and calls the enter and leave hooks; the item answers with a height and keeps the last
 * one after its widget is gone, so scrolled-off rows keep their space.
 */
#include "widgets/pile_widget/PileWidgetItem.h"

#include <algorithm>

#include "widgets/pile_widget/PileWidget.h"

PileWidgetItem::PileWidgetItem(PileWidget* pileWidget) : m_pileWidget(pileWidget) {}

PileWidgetItem::~PileWidgetItem() { delete m_widget.data(); }

int PileWidgetItem::itemIndex() const { return m_pileWidget ? m_pileWidget->itemIndex(this) : -1; }

QRect PileWidgetItem::itemGeometry() const {
  if (!m_pileWidget) return QRect(0, m_top, 0, m_height);
  return QRect(m_pileWidget->viewport()->contentsMargins().left(), m_pileWidget->topOf(this),
               m_pileWidget->contentWidth(), m_height);
}

// The pile's pending placement takes precedence over the stored rectangle, which may be older.
QRect PileWidgetItem::widgetGeometryInViewport() const {
  if (m_pileWidget && m_pileWidget->hasPendingGeometry(this)) return m_pileWidget->pendingGeometry(this);
  // Piles make thousands of items at once: the content width (which asks the window for its safe
  // area) is read when the rectangle is, not for each item made.
  if (!m_hasWidgetGeometry && m_pileWidget) return QRect(0, 0, m_pileWidget->viewport()->contentsRect().width(), 0);
  return m_widgetGeometryInViewport;
}

bool PileWidgetItem::isInViewport() const {
  if (!m_pileWidget) return false;
  const QWidget* viewport = m_pileWidget->viewport();
  const QRect inViewport(viewport->contentsMargins().left(), m_pileWidget->topOf(this) - m_pileWidget->verticalOffset(),
                         m_pileWidget->contentWidth(), std::max(m_height, 1));
  return inViewport.intersects(viewport->rect());
}

int PileWidgetItem::heightForWidth(int width) const {
  if (!m_widget) return m_cachedHeight;
  int height = m_widget->hasHeightForWidth() ? m_widget->heightForWidth(width) : -1;
  if (height == -1) height = m_widget->sizeHint().height();
  height = std::max(height, 0);
  height = std::min(height, m_widget->maximumHeight());
  // The minimum is applied last and wins: a hint of 20 with a minimum of 30 gives 30.
  height = std::max(height, m_widget->minimumHeight());
  m_cachedHeight = height;
  return height;
}

void PileWidgetItem::onViewportEnter() {}

// Also called for rows that were already out of view; deleting a null widget does nothing.
void PileWidgetItem::onViewportLeave() { delete m_widget.data(); }

void PileWidgetItem::setWidgetGeometryInViewport(const QRect& rect) {
  m_widgetGeometryInViewport = rect;
  m_hasWidgetGeometry = true;
  if (m_pileWidget) m_geometryGeneration = m_pileWidget->m_pending.generation;
  if (m_widget) m_widget->setGeometry(rect);
}
