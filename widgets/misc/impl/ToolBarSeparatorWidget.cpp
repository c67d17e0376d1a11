/*
 * Lets the style draw the line and looks up its colour at each paint, so a changed palette shows
 * with the next repaint. The orientation chosen at construction decides the shape.
 */
#include "widgets/misc/ToolBarSeparatorWidget.h"

#include <QPainter>
#include <QStyleOptionFrame>

#include "look/MPalette.h"

namespace {

QFrame::Shape lineShapeOf(Qt::Orientation orientation) {
  return orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine;
}

}  // namespace

ToolBarSeparatorWidget::ToolBarSeparatorWidget(Qt::Orientation orientation, QWidget* parent)
    : ToolBarSeparatorWidget(orientation, QFrame::Plain, parent) {}

ToolBarSeparatorWidget::ToolBarSeparatorWidget(Qt::Orientation orientation, QFrame::Shadow shadow, QWidget* parent)
    : QFrame(parent), m_orientation(orientation) {
  setFrameShape(lineShapeOf(orientation));
  setFrameShadow(shadow);
}

ToolBarSeparatorWidget::~ToolBarSeparatorWidget() = default;

void ToolBarSeparatorWidget::paintEvent(QPaintEvent*) {
  QStyleOptionFrame option;
  initStyleOption(&option);
  // Taken from the orientation again, so a later setFrameShape() does not turn the painted line.
  option.frameShape = lineShapeOf(m_orientation);
  // Changes the option's copy only; setting the widget's own palette while it paints would ask for
  // another repaint.
  option.palette.setBrush(foregroundRole(), QBrush(MPalette::instance(this)->frame(), Qt::SolidPattern));
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, this);
}
