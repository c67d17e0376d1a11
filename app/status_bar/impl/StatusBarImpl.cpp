#include "app/status_bar/impl/StatusBarImpl.h"

#include <QPainter>
#include <QResizeEvent>

#include "app/status_bar/impl/StatusBarParts.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "look/PainterUtil.h"

StatusBar* StatusBar::createImpl(ViewContext* viewContext, QWidget* parent) {
  return new status_bar_impl::StatusBarImpl(viewContext, parent);
}

namespace status_bar_impl {

StatusBarImpl::StatusBarImpl(ViewContext* viewContext, QWidget* parent)
    : StatusBar(parent), m_statusBarWidget(new StatusBarWidget(viewContext, this)) {
  // The row is placed by hand, so the bar's own layout does not know its height.
  setMinimumHeight(m_statusBarWidget->sizeHint().height());
}

void StatusBarImpl::paintEvent(QPaintEvent*) {
  const MPalette* palette = MPalette::instance(this);
  QPainter painter(this);
  painter.fillRect(rect(), palette->bg(2));
  const QColor edge = palette->isDark() ? QColor(255, 255, 255, 0x15) : QColor(0, 0, 0, 0x15);
  PainterUtil::drawOnePhysicalPixelEdges(edge, Qt::TopEdge, &painter);
}

void StatusBarImpl::resizeEvent(QResizeEvent* event) {
  QStatusBar::resizeEvent(event);
  // The rightmost 16 dip stay free for the window's size grip.
  m_statusBarWidget->setGeometry(0, 0, width() - DpiInfo(this).dipToLogicalX(16), height());
}

}  // namespace status_bar_impl
