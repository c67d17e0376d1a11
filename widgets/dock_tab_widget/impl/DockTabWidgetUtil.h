#pragma once
// The order number a page carries: the index at which it was first inserted as a tab.
class QWidget;

namespace dock_tab_widget_impl {

class Util {
 public:
  Util() = delete;

  static void setOrderNumber(QWidget* widget, int orderNumber);
  // -1 when the page has none.
  static int orderNumber(const QWidget* widget);
};

}  // namespace dock_tab_widget_impl
