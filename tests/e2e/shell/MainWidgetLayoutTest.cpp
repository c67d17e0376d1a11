// A profile that can work opens its main widget at once; its room layout comes 500 ms later and is
// replaced 500 ms after the view mode changes, driven by the manual clock.
#include <QSignalSpy>

#include "ShellTestSupport.h"
#include "app/main_widget/impl/DatabaseFileLocker.h"
#include "app/main_widget/impl/DatabaseKey.h"
#include "app/main_widget/impl/MainWidgetImpl.h"
#include "app/ui_scheme_widget/UiSchemeWidget.h"
#include "core/time/GreenTimerContext.h"
#include "core/time/UtcClock.h"
#include "view_util/AppContext.h"
#include "view_util/GeneralConfig.h"

namespace shell_test {
namespace {

// Each test gets a stored login for the profile "Work" and a database folder matching it, so
// opening the window yields a main widget. Time then moves only through advance(), and changes to
// the stored configuration take effect in the event loop turns that follow each save.
class MainWidgetLayoutTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    Profile* profile = config->getOrCreateProfile(QStringLiteral("Work"));
    // The login is saved before the folder is made because the database key is read from the
    // profile: user, host and port must already be in it, or the folder would belong to another
    // identity.
    LoginConfig login = LoginConfig::getFrom(profile);
    login.setUserName(QStringLiteral("alice"));
    login.setQueldaServerHost(QStringLiteral("127.0.0.1"));
    login.setQueldaServerPort(47000);
    login.saveTo(profile);
    nextTurns();
    // A folder left by an earlier run: the profile gets its main widget without a login.
    main_widget_impl::DatabaseFileLocker(main_widget_impl::DatabaseKey::fromProfile(profile), nullptr)
        .obtainDataBaseFilePathName();
  }

  // Moving the clock fires nothing by itself: the timers of this thread are served by hand
  // afterwards, and the turns then deliver what they posted, deferred deletions of old widgets
  // included.
  void advance(qint64 millis) {
    clock.advance(millis);
    GreenTimerContext::instanceForCurrentThread()->onService();
    nextTurns();
  }

  void setViewMode(ViewMode mode) {
    GeneralConfig general = GeneralConfig::getFrom(config.get());
    general.setViewMode(mode);
    general.saveTo(config.get());
    nextTurns();
  }

  ManualUtcClock clock;
};

TEST_F(MainWidgetLayoutTest, TheLayoutComesHalfASecondAfterTheStartAndFollowsTheViewModeHalfASecondLater) {
  openMainWindow();
  auto* mainWidget = qobject_cast<main_widget_impl::MainWidgetImpl*>(tab(0));
  ASSERT_NE(mainWidget, nullptr);
  QSignalSpy created(window->appContext(), &AppContext::mainWidgetCreated);
  EXPECT_EQ(mainWidget->uiSchemeWidget(), nullptr) << "\"Loading…\" until the timer fires";
  writeScreenshot(window, QStringLiteral("loading"));

  advance(600);
  ASSERT_NE(mainWidget->uiSchemeWidget(), nullptr);
  EXPECT_EQ(mainWidget->uiSchemeWidget()->uiSchemeType(), UiSchemeType::Single);
  EXPECT_EQ(created.count(), 1);
  // A QPointer turns null when its widget is deleted, which is how the replacement is proved
  // further down.
  QPointer<UiSchemeWidget> single = mainWidget->uiSchemeWidget();

  setViewMode(ViewMode::Split);
  // 400 ms falls short of the 500 ms delay; the next 200 ms bring the total to 600 and pass it.
  advance(400);
  EXPECT_EQ(mainWidget->uiSchemeWidget(), single.data()) << "not before 500 ms";
  advance(200);
  ASSERT_NE(mainWidget->uiSchemeWidget(), nullptr);
  EXPECT_EQ(mainWidget->uiSchemeWidget()->uiSchemeType(), UiSchemeType::Split);
  EXPECT_TRUE(single.isNull()) << "the old layout is gone";

  QPointer<UiSchemeWidget> split = mainWidget->uiSchemeWidget();
  setViewMode(ViewMode::Split);
  // 600 ms in one go outlasts the delay, so a rebuild, had one been scheduled, would have happened
  // by now and left the pointer null.
  advance(600);
  EXPECT_EQ(mainWidget->uiSchemeWidget(), split.data()) << "the same mode keeps the layout";
  EXPECT_EQ(created.count(), 1) << "announced once per main widget";
}

}  // namespace
}  // namespace shell_test

namespace shell_test {
namespace {

TEST_F(MainWidgetLayoutTest, ANewPasswordAsksToLogInAgainAndANewPortRebuildsTheTabForTheNewServer) {
  openMainWindow();
  QPointer<MainWidget> mainWidget = qobject_cast<MainWidget*>(tab(0));
  ASSERT_FALSE(mainWidget.isNull());
  Profile* profile = config->findProfile(QStringLiteral("Work"));

  LoginConfig login = LoginConfig::getFrom(profile);
  login.setPassword(QStringLiteral("changed-elsewhere-1"));
  login.saveTo(profile);
  nextTurns();
  EXPECT_EQ(tab(0), mainWidget.data()) << "the same server and user keep the main widget";
  EXPECT_NE(findInApp<UserLoginForm>(), nullptr) << "the login dialog asks for the new password";

  // The same LoginConfig is saved again, so the new password stays and only the port differs from
  // the previous save: 47000 becomes 47001, for which SetUp made no folder.
  login.setQueldaServerPort(47001);
  login.saveTo(profile);
  nextTurns();
  EXPECT_TRUE(mainWidget.isNull()) << "another server: the main widget goes";
  ASSERT_EQ(window->centralTabWidget()->count(), 1);
  EXPECT_TRUE(WelcomeWidget::isWelcomeWidget(tab(0))) << "no database of the new identity yet";
  EXPECT_EQ(window->centralTabWidget()->currentIndex(), 0);
}

}  // namespace
}  // namespace shell_test
