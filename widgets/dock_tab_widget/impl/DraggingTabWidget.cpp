#include "widgets/dock_tab_widget/impl/DraggingTabWidget.h"

#include <QCursor>
#include <QPainter>

namespace dock_tab_widget_impl {

DraggingTabWidget::DraggingTabWidget(int tabIndex, const QPixmap& picture)
    : QWidget(nullptr, Qt::ToolTip), m_tabIndex(tabIndex), m_picture(picture), m_lastCursorPos(QCursor::pos()) {
  // Sized as the picture is drawn, so that the outline meets its edges at any pixel ratio.
  setFixedSize(picture.deviceIndependentSize().toSize());
}

DraggingTabWidget::~DraggingTabWidget() = default;

void DraggingTabWidget::onMouseMoved() {
  if (isHidden()) show();
  const QPoint cursor = QCursor::pos();
  move(pos() + cursor - m_lastCursorPos);
  m_lastCursorPos = cursor;
}

void DraggingTabWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, m_picture);
  painter.drawRect(0, 0, width() - 1, height() - 1);
}

}  // namespace dock_tab_widget_impl
