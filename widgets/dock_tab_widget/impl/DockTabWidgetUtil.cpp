/*
 * The number is a dynamic property of the page itself, so it travels with the page into a panel
 * and back.
 */
#include "widgets/dock_tab_widget/impl/DockTabWidgetUtil.h"

#include <QDebug>
#include <QVariant>
#include <QWidget>

namespace dock_tab_widget_impl {

namespace {
const char kOrderNumberProperty[] = "DockTabWidgetOrderNumber";
}

void Util::setOrderNumber(QWidget* widget, int orderNumber) {
  if (!widget) {
    qCritical() << "widget == nullptr";
    return;
  }
  widget->setProperty(kOrderNumberProperty, orderNumber);
}

int Util::orderNumber(const QWidget* widget) {
  if (!widget) {
    qCritical() << "widget == nullptr";
    return -1;
  }
  bool ok = false;
  // An unset property gives an invalid variant and ok becomes false, which tells a missing number
  // from a stored 0.
  const int number = widget->property(kOrderNumberProperty).toInt(&ok);
  return ok ? number : -1;
}

}  // namespace dock_tab_widget_impl
