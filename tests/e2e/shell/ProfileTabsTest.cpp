// The profile tabs against real settings: stored order, the current tab, a locked database folder.
#include "ShellTestSupport.h"
#include "app/main_widget/impl/DatabaseFileLocker.h"
#include "app/main_widget/impl/DatabaseKey.h"
#include "view_util/MainWindowUiConfig.h"

namespace shell_test {
namespace {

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

}  // namespace
}  // namespace shell_test
