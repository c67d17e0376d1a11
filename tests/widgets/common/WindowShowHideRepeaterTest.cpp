/*
 * Checks that a master window and its slaves are hidden and shown together, and that the window
 * used last is active again afterwards. There is one repeater for a master, and its windows()
 * list, ordered from the least to the most recently activated, is what the tests compare. Slaves
 * come back through the event loop, so events must be processed between showing the master and
 * looking at them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHideEvent>
#include <QWidget>

#include "support/LogCapture.h"
#include "widgets/common/WindowShowHideRepeater.h"

namespace {

// The events are processed at once so that each activation is noted before the next; the order of
// windows() depends on it.
void activate(QWidget* window) {
  QApplication::setActiveWindow(window);
  QApplication::processEvents();
}

TEST(WindowShowHideRepeaterTest, OneRepeaterPerMaster) {
  QWidget master;
  WindowShowHideRepeater* repeater = WindowShowHideRepeater::instance(&master);
  EXPECT_EQ(WindowShowHideRepeater::instance(&master), repeater);
  EXPECT_EQ(repeater->parent(), &master);
  EXPECT_EQ(repeater->windows(), QList<QWidget*>{&master});

  QWidget slave;
  repeater->addSlaveWindow(&slave);
  LogCapture log;
  repeater->addSlaveWindow(&slave);
  // The master is in the list from the start, so adding it is refused with the same message as a
  // repeated slave.
  repeater->addSlaveWindow(&master);
  EXPECT_EQ(log.messages(QtCriticalMsg),
            (QStringList{"This slaveWindow already added", "This slaveWindow already added"}));
  EXPECT_EQ(repeater->windows(), (QList<QWidget*>{&master, &slave}));
}

TEST(WindowShowHideRepeaterTest, SlavesFollowTheMasterAndTheLastUsedEndsActive) {
  QWidget master;
  QWidget first;
  QWidget second;
  WindowShowHideRepeater* repeater = WindowShowHideRepeater::instance(&master);
  repeater->addSlaveWindow(&first);
  repeater->addSlaveWindow(&second);
  for (QWidget* window : {&master, &first, &second}) window->show();
  QApplication::processEvents();
  activate(&second);
  activate(&master);
  activate(&first);
  EXPECT_EQ(repeater->windows(), (QList<QWidget*>{&second, &master, &first}));

  master.hide();
  EXPECT_FALSE(first.isVisible());
  EXPECT_FALSE(second.isVisible());

  master.show();
  EXPECT_FALSE(first.isVisible());  // shown from the event loop
  QApplication::processEvents();
  // Showing the slaves in the first pass can post further events, which the second pass delivers.
  QApplication::processEvents();
  EXPECT_TRUE(first.isVisible());
  EXPECT_TRUE(second.isVisible());
  EXPECT_EQ(QApplication::activeWindow(), &first);
  EXPECT_EQ(repeater->windows(), (QList<QWidget*>{&second, &master, &first}));
}

TEST(WindowShowHideRepeaterTest, AMinimisedMasterLeavesTheSlavesVisible) {
  QWidget master;
  QWidget slave;
  WindowShowHideRepeater::instance(&master)->addSlaveWindow(&slave);
  master.show();
  slave.show();
  // The state is set before the hide event is sent, so that the master is already minimised when
  // the event arrives.
  master.setWindowState(Qt::WindowMinimized);
  // What the window system sends when it minimises the window.
  QHideEvent hide;
  QApplication::sendEvent(&master, &hide);
  EXPECT_TRUE(slave.isVisible());
}

TEST(WindowShowHideRepeaterTest, ADestroyedSlaveLeavesTheList) {
  QWidget master;
  WindowShowHideRepeater* repeater = WindowShowHideRepeater::instance(&master);
  auto* slave = new QWidget;
  repeater->addSlaveWindow(slave);
  delete slave;
  EXPECT_EQ(repeater->windows(), QList<QWidget*>{&master});
  // Showing and hiding the master goes through the group again, where a pointer left from the
  // deleted slave would be used.
  master.show();
  master.hide();
}

}  // namespace
