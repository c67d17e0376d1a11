#pragma once
#include "app/status_bar/StatusBar.h"

namespace status_bar_impl {

class StatusBarWidget;

class StatusBarImpl : public StatusBar {
 public:
  StatusBarImpl(ViewContext* viewContext, QWidget* parent);

  StatusBarWidget* statusBarWidget() const { return m_statusBarWidget; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  StatusBarWidget* m_statusBarWidget;
};

}  // namespace status_bar_impl
