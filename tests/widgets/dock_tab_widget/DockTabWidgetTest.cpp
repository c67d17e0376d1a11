/*
 * Drives a tab widget whose pages can leave it for windows of their own and return, through direct
 * calls, by closing the panel and by dragging a tab with simulated mouse events. An undocked page
 * becomes the child of a panel, so the tests find the panel through the page's parent. The order
 * number stored on a page at its first insertion decides where it docks again. Panels are deleted
 * with a delay, so tests flush deferred deletions before they check that one is gone.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "support/LogCapture.h"
#include "widgets/dock_tab_widget/DockTabBar.h"
#include "widgets/dock_tab_widget/DockTabWidget.h"
#include "widgets/dock_tab_widget/impl/DockTabWidgetUtil.h"
#include "widgets/dock_tab_widget/impl/DockablePanel.h"

namespace dock_tab_widget_test {

using dock_tab_widget_impl::DockablePanel;
using dock_tab_widget_impl::Util;

// The page has no parent until a tab widget takes it. The object name identifies it in order(),
// and the window title differs from the tab text so that the two can't be mistaken for each other.
QWidget* makePage(const QString& name) {
  auto* page = new QWidget;
  page->setObjectName(name);
  page->setWindowTitle(name + " title");
  return page;
}

// Gives null for a docked page, because its parent is then no DockablePanel. The page itself must
// not be null.
DockablePanel* panelOf(QWidget* page) { return qobject_cast<DockablePanel*>(page->parentWidget()); }

// Qt holds back deletions asked for with deleteLater() until control returns to an event loop. No
// loop runs in these tests, so the event type is asked for by name.
void deleteLaterNow() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class DockTabWidgetTest : public testing::Test {
 protected:
  DockTabWidgetTest() {
    m_tabs.setGeometry(100, 80, 500, 300);
    for (const char* name : {"A", "B", "C"}) {
      QWidget* page = makePage(name);
      m_tabs.addTab(page, QString(name) + " tab");
      m_pages << page;
    }
    m_tabs.show();
  }
  ~DockTabWidgetTest() override {
    // An undocked page sits in a window that does not go away with m_tabs, so its panel is deleted
    // here and takes the page along. Pages destroyed by a test read as null and are passed over;
    // docked ones are left to m_tabs.
    for (QWidget* page : m_pages) {
      if (page && DockablePanel::isDockablePanel(page->parentWidget())) delete page->parentWidget();
    }
    // Panels closed during the test may still be waiting for their deletion, which must not run
    // into the next test.
    deleteLaterNow();
  }

  QStringList order() const {
    QStringList names;
    for (int i = 0; i < m_tabs.count(); ++i) names << m_tabs.widget(i)->objectName();
    return names;
  }
  QWidget* page(int i) const { return m_pages.at(i); }

  // The floating picture reads the cursor, as the platform moves it with the mouse.
  void mouseOnBar(QTest::MouseAction action, const QPoint& position) {
    DockTabBar* bar = m_tabs.dockTabBar();
    // Comes before the event because the bar may read the cursor while it handles it.
    QCursor::setPos(bar->mapToGlobal(position));
    QTest::mouseEvent(action, bar, Qt::LeftButton, {}, position);
  }

  DockTabWidget m_tabs;
  // Guarded pointers, since a test may destroy a page and the destructor still walks the list.
  QList<QPointer<QWidget>> m_pages;
};

TEST_F(DockTabWidgetTest, PagesRememberWhereTheyWereFirstInserted) {
  EXPECT_EQ(Util::orderNumber(page(0)), 0);
  EXPECT_EQ(Util::orderNumber(page(1)), 1);
  EXPECT_EQ(Util::orderNumber(page(2)), 2);
  QWidget* d = makePage("D");
  m_tabs.insertTab(0, d, "D tab");
  // Numbers are not unique and insertion renumbers nobody: D gets 0 while A keeps 0 and B keeps 1,
  // although both have moved right.
  EXPECT_EQ(Util::orderNumber(d), 0);
  EXPECT_EQ(Util::orderNumber(page(0)), 0);
  EXPECT_EQ(Util::orderNumber(page(1)), 1);

  // On its way back it goes before the first page with a strictly larger number.
  m_tabs.undockTab(d);
  panelOf(d)->close();
  // D has 0. A's 0 is not strictly larger but B's 1 is, so D lands between them and not at the
  // front where it was inserted.
  EXPECT_EQ(order(), (QStringList{"A", "D", "B", "C"}));
  EXPECT_EQ(Util::orderNumber(d), 0);
}

TEST_F(DockTabWidgetTest, AnUndockedPageBecomesAPanelWindowAndDocksBackAtItsPlace) {
  // Read while the page is still docked, because the new panel has to take over this size.
  const QSize pageSize = page(1)->size();
  m_tabs.undockTab(page(1));
  EXPECT_EQ(order(), (QStringList{"A", "C"}));
  DockablePanel* panel = panelOf(page(1));
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->isWindow());
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(page(1)->isVisible());
  EXPECT_EQ(panel->windowTitle(), "B title - " + QCoreApplication::applicationName());
  // The panel's client area starts at the top left corner of the tab widget, in global
  // coordinates.
  EXPECT_EQ(panel->geometry(), QRect(m_tabs.mapToGlobal(QPoint(0, 0)), pageSize));
  EXPECT_FALSE(DockTabWidget::isFullScreen(page(1)));

  // Selects another tab first, so that the check of currentWidget() shows that docking back makes
  // the page current.
  m_tabs.setCurrentIndex(0);
  QPointer<DockablePanel> closed = panel;
  EXPECT_TRUE(panel->close());
  EXPECT_EQ(order(), (QStringList{"A", "B", "C"}));
  EXPECT_EQ(m_tabs.currentWidget(), page(1));
  EXPECT_EQ(m_tabs.tabText(1), "B tab");
  // Closing only schedules the deletion of the panel. The page has moved back to the tabs by then
  // and must survive it.
  deleteLaterNow();
  EXPECT_TRUE(closed.isNull());
  EXPECT_FALSE(m_pages.at(1).isNull());
}

TEST_F(DockTabWidgetTest, PagesDockBackInTheirFirstOrderWhateverTheClosingOrder) {
  m_tabs.undockTabAt(0);
  // Indices shift with every removal: once A is gone the tabs are B and C, so index 1 is C.
  m_tabs.undockTabAt(1);
  EXPECT_EQ(order(), QStringList{"B"});
  // C has 2 and finds no larger number, so it goes to the end; A has 0 and goes before B.
  DockTabWidget::dockUndocked(page(2));
  EXPECT_EQ(order(), (QStringList{"B", "C"}));
  DockTabWidget::dockUndocked(page(0));
  EXPECT_EQ(order(), (QStringList{"A", "B", "C"}));
  EXPECT_EQ(m_tabs.currentWidget(), page(0));
  // Docking a docked page does nothing.
  DockTabWidget::dockUndocked(page(0));
  EXPECT_EQ(order(), (QStringList{"A", "B", "C"}));
}

TEST_F(DockTabWidgetTest, FullScreenUndocksOnceAndThenOnlyRaisesThePanel) {
  EXPECT_FALSE(DockTabWidget::isFullScreen(page(2)));
  m_tabs.showFullScreen(page(2));
  DockablePanel* panel = panelOf(page(2));
  ASSERT_TRUE(panel);
  EXPECT_TRUE(DockTabWidget::isFullScreen(page(2)));
  // Leaves full screen but not the panel, so the page is still undocked when full screen is asked
  // for again.
  panel->showNormal();
  EXPECT_FALSE(DockTabWidget::isFullScreen(page(2)));
  m_tabs.showFullScreen(page(2));
  // The same panel is used again; a second one would have taken the page away from it.
  EXPECT_EQ(panelOf(page(2)), panel);
  EXPECT_TRUE(DockTabWidget::isFullScreen(page(2)));
  EXPECT_EQ(order(), (QStringList{"A", "B"}));

  // A widget that is no page of these tabs, like a null one, is ignored: it is neither undocked
  // nor shown.
  QWidget orphan;
  m_tabs.showFullScreen(&orphan);
  m_tabs.showFullScreen(nullptr);
  EXPECT_FALSE(orphan.isVisible());
}

TEST_F(DockTabWidgetTest, APageDestroyedWhileUndockedTakesItsPanel) {
  m_tabs.undockTab(page(1));
  // Taken before the deletion, since the panel can't be reached through the page afterwards.
  QPointer<DockablePanel> panel = panelOf(page(1));
  delete page(1);
  deleteLaterNow();
  EXPECT_TRUE(panel.isNull());
  EXPECT_EQ(order(), (QStringList{"A", "C"}));
}

TEST_F(DockTabWidgetTest, APanelOutlivingItsTabWidgetClosesWithItsPage) {
  auto* tabs = new DockTabWidget;
  QPointer<QWidget> page = makePage("P");
  tabs->addTab(page, "P");
  tabs->undockTabAt(0);
  QPointer<DockablePanel> panel = panelOf(page);
  // Leaves the panel without a place to dock to, so closing it must destroy the page too instead
  // of handing it back.
  delete tabs;
  panel->close();
  deleteLaterNow();
  EXPECT_TRUE(panel.isNull());
  EXPECT_TRUE(page.isNull());
}

TEST_F(DockTabWidgetTest, NextTabWrapsAround) {
  m_tabs.setCurrentIndex(2);
  m_tabs.switchToNextTab();
  EXPECT_EQ(m_tabs.currentIndex(), 0);
  m_tabs.switchToNextTab();
  EXPECT_EQ(m_tabs.currentIndex(), 1);

  DockTabWidget single;
  single.addTab(makePage("S"), "S");
  // With one tab the next one is the tab itself.
  single.switchToNextTab();
  EXPECT_EQ(single.currentIndex(), 0);
  // An index past the end and a null page are both ignored, so the count stays at 3.
  m_tabs.undockTabAt(7);
  m_tabs.undockTab(nullptr);
  EXPECT_EQ(m_tabs.count(), 3);
}

TEST_F(DockTabWidgetTest, ATabDraggedOffTheBarIsUndockedWhereItWasDropped) {
  DockTabBar* bar = m_tabs.dockTabBar();
  ASSERT_TRUE(bar);
  QSignalSpy undockRequests(bar, &DockTabBar::tabUndockRequested);
  const QRect tab = bar->tabRect(1);
  // The picture keeps its offset to the cursor, so each expected position below is the tab's
  // corner plus the distance moved, whatever point was grabbed.
  const QPoint grab = tab.center();
  mouseOnBar(QTest::MousePress, grab);
  QWidget* picture = bar->floatingPicture();
  ASSERT_TRUE(picture);
  // The press only prepares the picture. It appears with the first move, which keeps a plain click
  // from flashing it.
  EXPECT_FALSE(picture->isVisible());
  EXPECT_EQ(picture->pos(), bar->mapToGlobal(tab.topLeft()));
  EXPECT_EQ(picture->size(), tab.size());

  mouseOnBar(QTest::MouseMove, grab + QPoint(10, 40));
  EXPECT_TRUE(picture->isVisible());
  EXPECT_EQ(picture->pos(), bar->mapToGlobal(tab.topLeft() + QPoint(10, 40)));
  mouseOnBar(QTest::MouseMove, grab + QPoint(30, 150));
  const QPoint dropped = bar->mapToGlobal(tab.topLeft() + QPoint(30, 150));
  EXPECT_EQ(picture->pos(), dropped);
  // Read before the release, because the release undocks the page.
  const QSize pageSize = page(1)->size();
  mouseOnBar(QTest::MouseRelease, grab + QPoint(30, 150));

  EXPECT_EQ(bar->floatingPicture(), nullptr);
  ASSERT_EQ(undockRequests.count(), 1);
  EXPECT_EQ(undockRequests.at(0).at(0).toInt(), 1);
  // The signal carries the position of the picture, not of the cursor, and the panel opens at that
  // very point.
  EXPECT_EQ(undockRequests.at(0).at(1).toPoint(), dropped);
  EXPECT_FALSE(undockRequests.at(0).at(2).toBool());
  EXPECT_EQ(order(), (QStringList{"A", "C"}));
  ASSERT_TRUE(panelOf(page(1)));
  EXPECT_EQ(panelOf(page(1))->geometry(), QRect(dropped, pageSize));

  panelOf(page(1))->close();
  EXPECT_EQ(order(), (QStringList{"A", "B", "C"}));
}

TEST_F(DockTabWidgetTest, AClickOrADropOverTheBarUndocksNothing) {
  DockTabBar* bar = m_tabs.dockTabBar();
  QSignalSpy undockRequests(bar, &DockTabBar::tabUndockRequested);
  const QPoint grab = bar->tabRect(0).center();
  mouseOnBar(QTest::MousePress, grab);
  // The release clears the bar's own pointer, so a guarded copy is kept to see the picture hidden
  // at once and deleted later.
  QPointer<QWidget> picture = bar->floatingPicture();
  mouseOnBar(QTest::MouseRelease, grab);
  EXPECT_FALSE(picture->isVisible());
  deleteLaterNow();
  EXPECT_TRUE(picture.isNull());

  // Still overlapping the bar by a few pixels.
  mouseOnBar(QTest::MousePress, grab);
  mouseOnBar(QTest::MouseMove, grab + QPoint(0, bar->height() - 3));
  mouseOnBar(QTest::MouseRelease, grab + QPoint(0, bar->height() - 3));
  EXPECT_EQ(undockRequests.count(), 0);
  EXPECT_EQ(m_tabs.count(), 3);

  // A press off every tab makes no picture.
  bar->setExpanding(false);
  // Tabs that don't expand leave the added 40 pixels empty at the right end; the assertion
  // confirms that no tab lies under the press.
  bar->resize(bar->width() + 40, bar->height());
  ASSERT_EQ(bar->tabAt(QPoint(bar->width() - 2, 2)), -1);
  mouseOnBar(QTest::MousePress, QPoint(bar->width() - 2, 2));
  EXPECT_EQ(bar->floatingPicture(), nullptr);
  mouseOnBar(QTest::MouseRelease, QPoint(bar->width() - 2, 2));
}

TEST_F(DockTabWidgetTest, OrderNumbersOfNoWidgetAreLogged) {
  LogCapture log;
  Util::setOrderNumber(nullptr, 3);
  EXPECT_EQ(Util::orderNumber(nullptr), -1);
  // Setter and getter each log one critical message for a null widget, and the getter answers -1.
  EXPECT_EQ(log.messages(QtCriticalMsg), (QStringList{"widget == nullptr", "widget == nullptr"}));
  QWidget plain;
  EXPECT_EQ(Util::orderNumber(&plain), -1);
  // A text that is no number has to give -1 as well. A plain conversion would yield 0, which is a
  // valid order number.
  plain.setProperty("DockTabWidgetOrderNumber", "not a number");
  EXPECT_EQ(Util::orderNumber(&plain), -1);
}

}  // namespace dock_tab_widget_test
