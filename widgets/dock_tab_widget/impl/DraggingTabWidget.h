#pragma once
// The picture of a pressed tab, a frameless window above the others that follows the mouse.
#include <QPixmap>
#include <QPoint>
#include <QWidget>

namespace dock_tab_widget_impl {

class DraggingTabWidget : public QWidget {
 public:
  DraggingTabWidget(int tabIndex, const QPixmap& picture);
  ~DraggingTabWidget() override;

  int tabIndex() const { return m_tabIndex; }
  // Shows the picture on the first move and moves it by the cursor's travel since the last one.
  void onMouseMoved();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int m_tabIndex;
  QPixmap m_picture;
  QPoint m_lastCursorPos;
};

}  // namespace dock_tab_widget_impl
