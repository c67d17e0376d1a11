/*
 * Takes its fixed measures from the parent's DpiInfo at construction and afterwards overrides only
 * the widths that the box layout computes; the heights stay the box layout's own.
 */
#include "widgets/form_layout/FormLayout.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QWidget>

#include "look/DpiInfo.h"

namespace {

DpiInfo formDpiInfo(const QWidget* parent) {
  if (parent) return DpiInfo(parent);
  qCritical() << "parentWidget == nullptr";
  return DpiInfo();
}

}  // namespace

FormLayout::FormLayout(QWidget* parent) : QVBoxLayout(parent), m_minimumWidth(formDpiInfo(parent).dipToLogicalX(240)) {
  const DpiInfo dpiInfo = formDpiInfo(parent);
  setContentsMargins(dpiInfo.dipToLogical(QMargins(18, 18, 18, 18)));
  setSpacing(dpiInfo.dipToLogicalY(14));
}

FormLayout::~FormLayout() = default;

void FormLayout::setWidthHint(int width) { m_widthHint = width; }

void FormLayout::addButtonBar(const QList<QWidget*>& widgets) {
  auto* bar = new QHBoxLayout;
  if (const QWidget* parent = parentWidget())
    bar->setContentsMargins(DpiInfo(parent).dipToLogical(QMargins(0, 12, 0, 0)));
  for (QWidget* widget : widgets) bar->addWidget(widget, 0);
  // addLayout() takes ownership of the bar and puts its widgets under this layout's parent widget.
  addLayout(bar, 0);
}

void FormLayout::addButtonBar(QWidget* first, QWidget* second, QWidget* third, QWidget* fourth, QWidget* fifth) {
  QList<QWidget*> widgets;
  for (QWidget* widget : {first, second, third, fourth, fifth}) {
    if (widget) widgets.append(widget);
  }
  // With nothing but nulls no row appears, whereas the list overload adds its bar even for an
  // empty list.
  if (!widgets.isEmpty()) addButtonBar(widgets);
}

QSize FormLayout::minimumSize() const {
  QSize size = QVBoxLayout::minimumSize();
  if (parentWidget()) size.setWidth(m_minimumWidth);
  return size;
}

QSize FormLayout::sizeHint() const {
  QSize size = QVBoxLayout::sizeHint();
  // -1 is the only value that means "unset"; a hint of 0 would be reported as a width of 0.
  if (m_widthHint != -1) size.setWidth(m_widthHint);
  return size;
}
