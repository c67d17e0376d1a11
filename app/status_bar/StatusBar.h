#pragma once
// The main window's status bar for one profile: the connection state on the left, a small live
// traffic graph on the right that opens a large one when clicked.
#include <QStatusBar>

class ViewContext;

class StatusBar : public QStatusBar {
 public:
  static StatusBar* createImpl(ViewContext* viewContext, QWidget* parent);

 protected:
  using QStatusBar::QStatusBar;
};
