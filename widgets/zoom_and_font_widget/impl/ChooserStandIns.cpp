/*
 * Places a chooser window over its host and lays out widgets in a grid whose column count follows
 * its width. The grid owns the widgets but tracks them with guarded pointers, so one deleted
 * elsewhere is skipped in the layout. Each resize counts the fitting columns again, and the layout
 * is rebuilt when that number changes.
 */
#include "widgets/zoom_and_font_widget/impl/ChooserStandIns.h"

#include <QGridLayout>
#include <QResizeEvent>

#include <algorithm>

#include "look/DpiInfo.h"

namespace zoom_and_font_widget_impl {

void showChooserOverWindowOf(QWidget* chooser, QWidget* host) {
  chooser->setWindowFlag(Qt::Tool);
  chooser->setAttribute(Qt::WA_DeleteOnClose);
  const QRect window = host->window()->geometry();
  // The host window limits the size, but never below 400 x 300: a hint of 800 x 600 over a 300 x
  // 200 window gives 400 x 300.
  const QSize size = chooser->sizeHint().boundedTo(window.size().expandedTo(QSize(400, 300)));
  chooser->resize(size);
  chooser->move(window.center() - QPoint(size.width() / 2, size.height() / 2));
  chooser->show();
}

WidgetGrid::WidgetGrid(const QList<QWidget*>& widgets, int maxColumns) : m_maxColumns(std::max(1, maxColumns)) {
  for (QWidget* widget : widgets) {
    widget->setParent(this);
    m_widgets.append(widget);
  }
  relayout();
}

WidgetGrid::~WidgetGrid() = default;

int WidgetGrid::spacing() const { return DpiInfo(this).dipToLogicalX(8); }

QSize WidgetGrid::sizeHint() const {
  int widest = 0;
  for (const QPointer<QWidget>& widget : m_widgets) {
    if (widget) widest = std::max(widest, widget->sizeHint().width());
  }
  if (widest == 0) return QWidget::sizeHint();
  // Five columns of 160 with gaps of 8 ask for 5 * 160 + 4 * 8 = 832.
  return QSize(m_maxColumns * widest + (m_maxColumns - 1) * spacing(), QWidget::sizeHint().height());
}

void WidgetGrid::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  relayout();
}

int WidgetGrid::fittingColumns() const {
  int fitting = 0;
  int rowWidth = 0;
  for (const QPointer<QWidget>& widget : m_widgets) {
    if (!widget || fitting == m_maxColumns) break;
    rowWidth += (fitting > 0 ? spacing() : 0) + widget->sizeHint().width();
    if (width() < rowWidth) break;
    ++fitting;
  }
  // At least one column, even when the first widget is too wide, because relayout() divides by
  // this number.
  return std::clamp(fitting, 1, m_maxColumns);
}

void WidgetGrid::relayout() {
  const int columns = fittingColumns();
  if (columns == m_columns && layout()) return;
  m_columns = columns;
  // A widget holds one layout at a time, so the old one must go first. Deleting it leaves the
  // widgets alive.
  delete layout();
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(spacing());
  int index = 0;
  for (const QPointer<QWidget>& widget : m_widgets) {
    if (!widget) continue;
    grid->addWidget(widget, index / columns, index % columns);
    // setParent() hid the widget, so it must be shown explicitly.
    widget->show();
    ++index;
  }
}

}  // namespace zoom_and_font_widget_impl
