/*
 * Declares the panel's working class, with one slot for each button.
 */
#pragma once
#include "app/test_launchpad/TestSuitePanel.h"

namespace test_launchpad_impl {

class TestSuitePanelImpl : public TestSuitePanel {
  Q_OBJECT

 public:
  TestSuitePanelImpl(ViewContext* viewContext, QWidget* parent);

  static void popup(ViewContext* viewContext);

 public slots:
  void startSynchronization();
  void locallyDeleteRandomUser();
  void locallyDeleteRandomRoom();
  void locallyDeleteRandomTextMessages();

 private:
  // Not owned; used on each click, so it must outlive the panel.
  ViewContext* m_viewContext;
};

}  // namespace test_launchpad_impl
