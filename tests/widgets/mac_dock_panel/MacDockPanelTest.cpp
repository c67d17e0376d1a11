/*
 * Checks that a dock reopen emits dockIconClicked with true only while a normal window is on
 * screen. One window goes through unshown, shown, minimized and hidden, with handleReopen() called
 * by hand each time.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QSignalSpy>
#include <QWidget>
#include <QWindow>

#include "widgets/mac_dock_panel/MacDockPanel.h"

namespace mac_dock_panel_test {

// Names the visible top-level windows for the failure message, with object name and title.
QStringList visibleWindowTitles() {
  QStringList titles;
  for (const QWindow* window : QGuiApplication::topLevelWindows()) {
    if (window->isVisible()) titles.append(window->objectName() + QLatin1Char(' ') + window->title());
  }
  return titles;
}

TEST(MacDockPanelTest, AReopenReportsWhetherAWindowIsOnScreen) {
  MacDockPanel* panel = MacDockPanel::global();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(MacDockPanel::global(), panel);
  EXPECT_EQ(panel->parent(), nullptr);
  // The panel looks at the whole application, so a window left over from another test would change
  // the answers.
  ASSERT_TRUE(visibleWindowTitles().isEmpty()) << visibleWindowTitles().join(", ").toStdString();

  QSignalSpy spy(panel, &MacDockPanel::dockIconClicked);
  QWidget window;
  window.setWindowTitle(QStringLiteral("main"));
  panel->handleReopen();  // not shown yet
  window.show();
  panel->handleReopen();
  window.showMinimized();
  panel->handleReopen();
  window.showNormal();
  QWidget popup(nullptr, Qt::ToolTip);
  window.hide();
  popup.show();
  panel->handleReopen();  // a tool tip is no window of the user's

  ASSERT_EQ(spy.count(), 4);
  EXPECT_FALSE(spy.at(0).at(0).toBool());
  EXPECT_TRUE(spy.at(1).at(0).toBool());
  EXPECT_FALSE(spy.at(2).at(0).toBool());
  EXPECT_FALSE(spy.at(3).at(0).toBool());
}

}  // namespace mac_dock_panel_test
