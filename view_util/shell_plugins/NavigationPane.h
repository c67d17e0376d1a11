#pragma once

#include <QWidget>

class ViewContext;

// The room list of a profile. The real pane registers its factory in ShellPlugins; without one,
// createImpl gives an empty pane.
class NavigationPane : public QWidget {
 public:
  using QWidget::QWidget;

  static NavigationPane* createImpl(ViewContext* viewContext, QWidget* parent);
};
