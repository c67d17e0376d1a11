// The profile tabs against real settings: stored order, the current tab, a locked database folder,
// the tab's menu and the "+" button's menu as the mouse opens them.
#include "ShellTestSupport.h"
#include "app/impl/CentralTabWidgetParts.h"
#include "widgets/action_widget/ActionWidget.h"
#include "widgets/mmenu/MMenu.h"
#include "app/main_widget/impl/DatabaseFileLocker.h"
#include "app/main_widget/impl/DatabaseKey.h"
#include "view_util/MainWindowUiConfig.h"

namespace shell_test {
namespace {

// The newest menu shown anywhere in the application.
MMenu* newestShownMenu() {
  MMenu* found = nullptr;
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* menu = qobject_cast<MMenu*>(widget); menu && menu->isVisible()) found = menu;
  }
  return found;
}

QStringList menuRowTexts(const QWidget* menu) {
  QStringList rows;
  for (ActionWidget* cell : menu->findChildren<ActionWidget*>()) rows.append(cell->action()->text());
  return rows;
}

void clickMenuRow(QWidget* menu, const QString& text) {
  for (ActionWidget* cell : menu->findChildren<ActionWidget*>()) {
    if (cell->action()->text() == text) {
      QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
      return;
    }
  }
  ADD_FAILURE() << "no row " << text.toStdString();
}

class ProfileTabsTest : public ShellFixture {
 protected:
  void storeTabOrder(const QStringList& order, const QString& current) {
    MainWindowUiConfig uiConfig = MainWindowUiConfig::getFrom(config.get());
    uiConfig.setProfileTabOrder(order);
    uiConfig.setCurrentProfileTab(current);
    uiConfig.saveTo(config.get());
  }
};

TEST_F(ProfileTabsTest, TabsFollowTheStoredOrderThenTheRestAndTheStoredCurrentTab) {
  for (const char* name : {"A", "B", "C"}) config->getOrCreateProfile(QString::fromLatin1(name));
  storeTabOrder({QStringLiteral("C"), QStringLiteral("Gone"), QStringLiteral("A")}, QStringLiteral("A"));
  openMainWindow();
  EXPECT_EQ(tabTexts(), (QStringList{"C", "A", "B"}));
  EXPECT_EQ(window->centralTabWidget()->currentIndex(), 1);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(WelcomeWidget::isWelcomeWidget(tab(i))) << i;
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Quelda Client"));
}

TEST_F(ProfileTabsTest, MovingATabAndClosingAProfileAreStoredAndTheFirstProfileAlwaysKeepsATab) {
  for (const char* name : {"A", "B"}) config->getOrCreateProfile(QString::fromLatin1(name));
  openMainWindow();
  ASSERT_EQ(tabTexts(), (QStringList{"A", "B"}));
  window->centralTabWidget()->tabBar()->moveTab(1, 0);
  nextTurns();
  EXPECT_EQ(MainWindowUiConfig::getFrom(config.get()).profileTabOrder(), (QStringList{"B", "A"}));

  config->findProfile(QStringLiteral("B"))->setActive(false);
  nextTurns();
  EXPECT_EQ(tabTexts(), (QStringList{"A"}));
  ASSERT_NE(config->findProfile(QStringLiteral("B")), nullptr) << "closing keeps the profile";
  config->findProfile(QStringLiteral("A"))->setActive(false);
  nextTurns();
  EXPECT_EQ(tabTexts().size(), 1) << "with every profile inactive the first one comes back";
}

TEST_F(ProfileTabsTest, AProfileWhoseDatabaseFolderAnotherClientHoldsGetsAWelcomeTab) {
  Profile* profile = config->getOrCreateProfile(QStringLiteral("Work"));
  LoginConfig login = LoginConfig::getFrom(profile);
  login.setUserName(QStringLiteral("alice"));
  login.setQueldaServerHost(QStringLiteral("127.0.0.1"));
  login.setQueldaServerPort(47000);
  login.saveTo(profile);
  nextTurns();
  // The only folder of this identity exists and is locked by a live owner.
  main_widget_impl::DatabaseFileLocker otherClient(main_widget_impl::DatabaseKey::fromProfile(profile), nullptr);
  ASSERT_FALSE(otherClient.obtainDataBaseFilePathName().isEmpty());
  ASSERT_FALSE(MainWidget::isDatabaseDirExistsAndUnlocked(profile));
  openMainWindow();
  ASSERT_EQ(window->centralTabWidget()->count(), 1);
  EXPECT_TRUE(WelcomeWidget::isWelcomeWidget(tab(0)));
  EXPECT_NE(findInApp<UserLoginForm>(), nullptr) << "the welcome tab carries the login form";
}

// What a user does with the mouse: a right click on a tab opens the tab's menu, whose "Close"
// closes that profile; the "+" button at the end of the tabs lists it again, and choosing it there
// brings its tab back as the current one.
TEST_F(ProfileTabsTest, ATabsMenuClosesItsProfileAndThePlusButtonOpensItAgain) {
  for (const char* name : {"A", "B", "C", "D"}) config->getOrCreateProfile(QString::fromLatin1(name));
  config->findProfile(QStringLiteral("D"))->setActive(false);
  nextTurns();
  openMainWindow();
  ASSERT_EQ(tabTexts(), (QStringList{"A", "B", "C"}));
  QTabBar* tabBar = window->centralTabWidget()->tabBar();
  ASSERT_TRUE(tabBar->isVisible());

  // The right button goes through the window, as the platform delivers it.
  const QPoint onTabB = tabBar->mapTo(window.data(), tabBar->tabRect(1).center());
  QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, onTabB);
  nextTurns();
  MMenu* menu = newestShownMenu();
  ASSERT_NE(menu, nullptr) << "the tab's menu";
  EXPECT_EQ(menuRowTexts(menu), (QStringList{"Close", "Application Profiles"}));
  clickMenuRow(menu, QStringLiteral("Close"));
  nextTurns();
  EXPECT_FALSE(config->findProfile(QStringLiteral("B"))->isActive());
  EXPECT_EQ(tabTexts(), (QStringList{"A", "C"}));

  auto* plus = static_cast<app_impl::MainWindowTabBar*>(tabBar)->newTabButton();
  ASSERT_TRUE(plus->isVisible());
  QTest::mouseClick(plus, Qt::LeftButton, {}, plus->rect().center());
  nextTurns();
  menu = newestShownMenu();
  ASSERT_NE(menu, nullptr) << "the \"+\" button's menu";
  EXPECT_EQ(menuRowTexts(menu), (QStringList{"B", "D", "Application Profiles"}));
  clickMenuRow(menu, QStringLiteral("B"));
  nextTurns();
  EXPECT_TRUE(config->findProfile(QStringLiteral("B"))->isActive());
  ASSERT_EQ(tabTexts().size(), 3);
  EXPECT_EQ(window->centralTabWidget()->tabText(window->centralTabWidget()->currentIndex()), QStringLiteral("B"));
}

}  // namespace
}  // namespace shell_test
