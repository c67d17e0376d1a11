/*
 * Checks a context menu that opens one turn of the event loop after popup() is called and deletes
 * itself once closed or triggered. The tests hold it in a QPointer, wait for aboutToShow, and then
 * deliver the deferred deletion by hand to see the pointer become null.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QCursor>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "widgets/context_menu_base/ContextMenuBase.h"

namespace context_menu_base_test {

constexpr int kWaitMs = 5000;

// The caller gets a raw pointer without a parent; the menu is freed by being closed.
ContextMenuBase* makeMenu() {
  auto* menu = new ContextMenuBase;
  menu->addAction(QStringLiteral("Open"));
  menu->addAction(QStringLiteral("Quit"));
  return menu;
}

void deleteLaterNow() {
  // Deferred deletions are asked for by type, because plain event processing may leave them for an
  // outer event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ContextMenuBaseTest, OpensOnTheNextTurnAtTheCursorOfTheCallAndDeletesItselfWhenClosed) {
  QPointer<ContextMenuBase> menu = makeMenu();
  EXPECT_TRUE(menu->testAttribute(Qt::WA_DeleteOnClose));
  QSignalSpy shown(menu.data(), &QMenu::aboutToShow);
  QCursor::setPos(120, 90);
  // As from a tray activation: the handler returns before the menu opens.
  QMetaObject::invokeMethod(menu.data(), qOverload<>(&ContextMenuBase::popup));
  EXPECT_FALSE(menu->isVisible());
  // The cursor moves between the call and the opening, so a position read too late would give
  // (400, 300).
  QCursor::setPos(400, 300);
  ASSERT_TRUE(shown.wait(kWaitMs));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.data()));
  EXPECT_EQ(menu->pos(), QPoint(120, 90));

  menu->close();
  deleteLaterNow();
  EXPECT_TRUE(menu.isNull());
}

TEST(ContextMenuBaseTest, ATriggeredActionClosesAndDeletesTheMenu) {
  QPointer<ContextMenuBase> menu = makeMenu();
  QSignalSpy shown(menu.data(), &QMenu::aboutToShow);
  QSignalSpy triggered(menu.data(), &QMenu::triggered);
  menu->popup(QPoint(50, 60));
  EXPECT_FALSE(menu->isVisible());
  ASSERT_TRUE(shown.wait(kWaitMs));
  EXPECT_EQ(menu->pos(), QPoint(50, 60));

  QAction* quit = menu->actions().at(1);
  QTest::mouseClick(menu.data(), Qt::LeftButton, {}, menu->actionGeometry(quit).center());
  ASSERT_EQ(triggered.count(), 1);
  EXPECT_EQ(triggered.at(0).at(0).value<QAction*>(), quit);
  deleteLaterNow();
  EXPECT_TRUE(menu.isNull());
}

}  // namespace context_menu_base_test
