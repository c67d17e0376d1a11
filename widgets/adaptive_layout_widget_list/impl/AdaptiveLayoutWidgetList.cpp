/*
 * Keeps an ordered list of child widgets and derives the grid from it. Every change of the list
 * goes through changed(), which rebuilds the layout and reports the new size hint; a resize only
 * rebuilds. The column count is found by measuring a temporary row.
 */
#include "widgets/adaptive_layout_widget_list/AdaptiveLayoutWidgetList.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include <utility>

#include "look/DpiInfo.h"

namespace {

constexpr int kAdaptiveListSpacingInDip = 8;

}  // namespace

AdaptiveLayoutWidgetList::AdaptiveLayoutWidgetList(int maxColumns, QWidget* parent)
    : QWidget(parent), m_maxColumns(qMax(1, maxColumns)) {}

AdaptiveLayoutWidgetList::~AdaptiveLayoutWidgetList() = default;

int AdaptiveLayoutWidgetList::columnCount() const {
  // Without widgets there is no layout, and the cast of null gives null.
  const auto* grid = qobject_cast<QGridLayout*>(layout());
  return grid ? grid->columnCount() : 0;
}

void AdaptiveLayoutWidgetList::addWidgets(const QList<QWidget*>& widgets) {
  for (QWidget* widget : widgets) {
    // Checked against the growing list, so a widget named twice in the argument is also added
    // once.
    if (widget && !m_widgets.contains(widget)) m_widgets.append(widget);
  }
  changed();
}

void AdaptiveLayoutWidgetList::updateWidgets(const QList<QWidget*>& widgets) {
  for (QWidget* widget : std::as_const(m_widgets)) {
    // Deferred deletion allows a call from a signal handler of the very widget being dropped.
    if (!widgets.contains(widget)) widget->deleteLater();
  }
  m_widgets = widgets;
  changed();
}

void AdaptiveLayoutWidgetList::clear() {
  // The member is emptied before the widgets die, so it never holds dangling pointers while their
  // destructors run.
  const QList<QWidget*> widgets = std::exchange(m_widgets, {});
  qDeleteAll(widgets);
  changed();
}

void AdaptiveLayoutWidgetList::changed() {
  relayout();
  updateGeometry();
}

void AdaptiveLayoutWidgetList::relayout() {
  delete layout();
  if (m_widgets.isEmpty()) return;
  const int spacing = DpiInfo(this).dipToLogicalX(kAdaptiveListSpacingInDip);

  int fitting = 0;
  {
    // A real layout on this widget, so that its size hint includes the spacing and the widgets'
    // own limits. It must be deleted before the grid can be installed.
    auto* trial = new QHBoxLayout(this);
    trial->setContentsMargins(0, 0, 0, 0);
    trial->setSpacing(spacing);
    for (QWidget* widget : std::as_const(m_widgets)) {
      trial->addWidget(widget);
      // Layouts leave hidden widgets out of their size hint, so an unshown one would measure as
      // nothing.
      widget->show();
      // With widgets 100 wide and a spacing of 8 the row measures 100, 208, 316: a width of 320
      // fits three, 310 only two.
      if (width() < trial->sizeHint().width()) break;
      ++fitting;
    }
    delete trial;
  }
  // One column remains even when the first widget is wider than the list.
  const int columns = qBound(1, fitting, m_maxColumns);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(spacing);
  // Fills row by row: with three columns, index 4 goes to row 1, column 1.
  for (int i = 0; i < m_widgets.size(); ++i) grid->addWidget(m_widgets.at(i), i / columns, i % columns);
}

QSize AdaptiveLayoutWidgetList::sizeHint() const {
  const QSize base = QWidget::sizeHint();
  if (m_widgets.isEmpty()) return base;
  int widest = 0;
  for (const QWidget* widget : m_widgets) widest = qMax(widest, widget->sizeHint().width());
  const int spacing = DpiInfo(this).dipToLogicalX(kAdaptiveListSpacingInDip);
  // Three columns at most and a widest widget of 100 give 3 * 100 + 2 * 8 = 316. The height is
  // that of the current grid.
  return QSize(m_maxColumns * widest + (m_maxColumns - 1) * spacing, base.height());
}

void AdaptiveLayoutWidgetList::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  relayout();
}
