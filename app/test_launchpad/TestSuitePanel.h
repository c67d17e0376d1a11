#pragma once
// The developer test panel of a profile: start a synchronisation cycle, or delete random users,
// rooms or runs of text messages from the local data only (the server is not told).
#include <QWidget>

class ViewContext;

class TestSuitePanel : public QWidget {
 public:
  // In a tool widget over the context's host; one per profile.
  static void popup(ViewContext* viewContext);

 protected:
  using QWidget::QWidget;
};
