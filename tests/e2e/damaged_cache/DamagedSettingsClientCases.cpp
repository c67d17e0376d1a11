// The starts of the client that e2e_damaged_cache_tests makes over a home whose settings file could
// not be read, or whose settings cannot be written, one case a start.
#include <gtest/gtest.h>

#include <QMessageBox>

#include "app/CentralTabWidget.h"
#include "app/MainWindow.h"
#include "app/impl/SettingsNotice.h"
#include "app/main_widget/WelcomeWidget.h"
#include "app/user_login_dialog/impl/UserLoginPages.h"
#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "tests/e2e/damaged_cache/ClientWindow.h"
#include "tests/e2e/shell/ShellTestSupport.h"
#include "tests/e2e/shell/ShownNotices.h"
#include "tests/network/NetworkTestSupport.h"
#include "view_util/LoginConfig.h"

namespace damaged_settings_client {
namespace {

using app_impl::SettingsNotice;
using damaged_cache_world::waitForMainWindow;
using shell_test::findInApp;
using user_login_dialog_impl::UserLoginForm;

// What a user changes in the login form of the first profile, stored as the form stores it.
void changeTheServerOfTheFirstProfile(const QString& host) {
  Profile* profile = ApplicationConfig::global()->profiles().value(0);
  ASSERT_NE(profile, nullptr);
  LoginConfig login = LoginConfig::getFrom(profile);
  login.setQueldaServerHost(host);
  login.saveTo(profile);
  shell_test::nextTurns();
  ApplicationConfig::writeSettingsToDisk();
}

TEST(DamagedSettingsClient, WhatCouldNotBeReadIsSetAsideAndToldOnce) {
  shell_test::ShownNotices notices(QStringLiteral("SettingsNotice"));
  MainWindow* window = waitForMainWindow();
  ASSERT_NE(window, nullptr);
  const QString setAside = ApplicationConfig::setAsideSettingsFilePath();
  ASSERT_FALSE(setAside.isEmpty());
  QMessageBox* notice = nullptr;
  ASSERT_TRUE(waitUntil(
      [&] { return (notice = notices.withText(SettingsNotice::setAsideText(ApplicationConfig::settingsFilePath(), setAside))); }));
  EXPECT_EQ(notice->parentWidget(), window);
  EXPECT_EQ(notice->windowModality(), Qt::NonModal);
  EXPECT_EQ(notice->textFormat(), Qt::PlainText);
  // The settings start from their defaults: the first start's profile and its login form.
  EXPECT_TRUE(WelcomeWidget::isWelcomeWidget(window->centralTabWidget()->widget(0)));
  UserLoginForm* form = nullptr;
  EXPECT_TRUE(waitUntil([&] { return (form = findInApp<UserLoginForm>()) && form->isVisible(); }));
  changeTheServerOfTheFirstProfile(QStringLiteral("chat.example.com"));
  shell_test::nextTurns();
  EXPECT_EQ(notices.count(), 1) << "told once";
  EXPECT_FALSE(ApplicationConfig::hasSettingsWriteFailed()) << "the new file takes the place";
}

// Whatever the start found unfit to open among the files the settings read, the window came up: it
// is told once, in one box, each file by its name and where it went, and, when the settings had to
// be kept in memory, that they are not saved.
TEST(DamagedSettingsClient, WhatWasUnfitToOpenIsToldOnceInOneBox) {
  shell_test::ShownNotices notices(QStringLiteral("SettingsNotice"));
  MainWindow* window = waitForMainWindow();
  ASSERT_NE(window, nullptr);
  const QList<UnfitSettingsFile> unfit = ApplicationConfig::unfitSettingsFiles();
  ASSERT_FALSE(unfit.isEmpty());
  ASSERT_TRUE(waitUntil([&] { return notices.count() > 0; }));
  QMessageBox* notice = notices.shown().constFirst();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->parentWidget(), window);
  for (const UnfitSettingsFile& file : unfit)
    EXPECT_TRUE(notice->text().contains(SettingsNotice::unfitFileText(file))) << file.path.toStdString();
  const QString notWritten = SettingsNotice::notWrittenText(ApplicationConfig::settingsFilePath());
  EXPECT_EQ(notice->text().contains(notWritten), ApplicationConfig::hasSettingsWriteFailed());
  changeTheServerOfTheFirstProfile(QStringLiteral("chat.example.com"));
  shell_test::nextTurns();
  EXPECT_EQ(notices.count(), 1) << "told once";
}

TEST(DamagedSettingsClient, WhatCannotBeWrittenIsToldOnce) {
  shell_test::ShownNotices notices(QStringLiteral("SettingsNotice"));
  MainWindow* window = waitForMainWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(ApplicationConfig::setAsideSettingsFilePath(), QString()) << "a place that refuses writes is no damage";
  changeTheServerOfTheFirstProfile(QStringLiteral("first.example.com"));
  QMessageBox* notice = nullptr;
  ASSERT_TRUE(waitUntil(
      [&] { return (notice = notices.withText(SettingsNotice::notWrittenText(ApplicationConfig::settingsFilePath()))); }));
  EXPECT_EQ(notice->parentWidget(), window);
  EXPECT_EQ(notice->windowModality(), Qt::NonModal);
  EXPECT_TRUE(ApplicationConfig::hasSettingsWriteFailed());
  changeTheServerOfTheFirstProfile(QStringLiteral("second.example.com"));
  shell_test::nextTurns();
  EXPECT_EQ(notices.count(), 1) << "told once";
  EXPECT_EQ(LoginConfig::getFrom(ApplicationConfig::global()->profiles().value(0)).queldaServerHost(),
            QStringLiteral("second.example.com"))
      << "kept in memory for the run";
}

}  // namespace
}  // namespace damaged_settings_client
