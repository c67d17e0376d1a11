/*
 * Stacks the rows of one menu section in a column without gaps and paints the lines between them.
 * The rows do not draw these lines; paintEvent() derives them from the current geometry and
 * visibility of the rows.
 */
#include "widgets/mmenu/impl/MMenuSection.h"

#include <QAction>
#include <QDebug>
#include <QPainter>
#include <QVBoxLayout>

#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "widgets/action_widget/ActionWidget.h"

namespace mmenu_impl {

MMenuSection::MMenuSection(QWidget* parent) : PopupBoxSection(parent) {
  setMinimumWidth(DpiInfo(this).dipToLogicalX(140));
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
}

void MMenuSection::addWidget(QWidget* widget) { insertWidget(-1, widget); }

void MMenuSection::insertWidget(int index, QWidget* widget) {
  auto* box = qobject_cast<QVBoxLayout*>(layout());
  if (!box) {
    qCritical() << "QVBoxLayout expected";
    return;
  }
  widget->setParent(this);
  // A widget already in the column is moved, not entered twice. The index counts without it: the
  // first of three rows, inserted at 2, becomes the last. A negative index appends.
  box->removeWidget(widget);
  box->insertWidget(index, widget);
}

QColor MMenuSection::lineColor(bool dark) { return dark ? QColor(255, 255, 255, 32) : QColor(0, 0, 0, 24); }

void MMenuSection::paintEvent(QPaintEvent* event) {
  // The base class paints first, so that the lines lie on top of its drawing.
  PopupBoxSection::paintEvent(event);
  QLayout* box = layout();
  if (!box) return;
  QPainter painter(this);
  const QColor color = lineColor(MPalette::instance(this)->isDark());
  const double onePixel = 1.0 / devicePixelRatioF();
  for (int i = 0; i < box->count(); ++i) {
    QWidget* row = box->itemAt(i)->widget();
    // Hidden rows, and layout items without a widget, get no line.
    if (!row || !row->isVisibleTo(this)) continue;
    const auto* actionRow = qobject_cast<const ActionWidget*>(row);
    // A separator is filled over its whole area, so its row height is the thickness of the line.
    if (actionRow && actionRow->action() && actionRow->action()->isSeparator()) {
      painter.fillRect(row->geometry(), color);
    } else {
      // Every row, the first one too, has a hairline at its top.
      painter.fillRect(QRectF(row->x(), row->y(), row->width(), onePixel), color);
    }
  }
}

}  // namespace mmenu_impl

#include "widgets/mmenu/impl/moc_MMenuSection.cpp"
