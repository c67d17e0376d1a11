#pragma once
// A tab widget whose pages can be torn out into windows of their own (dockable panels) by
// dragging a tab off the bar or by code, and are docked back when their window closes: at the
// place among the tabs they had when first inserted.
#include <QPoint>
#include <QTabWidget>

class DockTabBar;

class DockTabWidget : public QTabWidget {
 public:
  explicit DockTabWidget(QWidget* parent = nullptr);
  ~DockTabWidget() override;

  DockTabBar* dockTabBar() const;

  // The next tab, wrapping from the last to the first.
  void switchToNextTab();
  // To this widget's own top left on the screen.
  void undockTabAt(int index);
  void undockTab(QWidget* page);
  // An undocked page's window goes full screen; a docked page is undocked full screen.
  using QTabWidget::showFullScreen;
  void showFullScreen(QWidget* page);
  using QTabWidget::isFullScreen;
  static bool isFullScreen(QWidget* page);
  // Closes the page's window, which docks it back.
  static void dockUndocked(QWidget* page);

  void onTabUndockRequested(int tabIndex, const QPoint& moveToPos, bool showFullScreen);
  void onTabInserted(int index);
};
