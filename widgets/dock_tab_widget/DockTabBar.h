#pragma once
// The tab bar of a DockTabWidget: dragging a tab and dropping it away from the bar asks for the
// tab to be undocked at the drop position. Ordinary clicks and tab moves work as usual.
#include <QPoint>
#include <QTabBar>

namespace dock_tab_widget_impl {
class DraggingTabWidget;
}

class DockTabBar : public QTabBar {
  Q_OBJECT

 public:
  explicit DockTabBar(QWidget* parent = nullptr);
  ~DockTabBar() override;

  // The picture that follows the mouse from a press on a tab until the release; null otherwise.
  QWidget* floatingPicture() const;

 signals:
  void tabUndockRequested(int tabIndex, QPoint moveToPos, bool showFullScreen);
  void newTabInserted(int index);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void tabInserted(int index) override;

 private:
  dock_tab_widget_impl::DraggingTabWidget* m_draggingTabWidget = nullptr;
};
