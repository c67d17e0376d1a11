// The starts of the client that e2e_damaged_cache_tests makes over one home, one case a start: the
// first login, a start whose database turns out damaged while the profile runs, the start after
// it, a start whose window meets the damage as it is built, and one on the file as it was.
#include <gtest/gtest.h>

#include <QMessageBox>

#include "DamagedCacheWorld.h"
#include "app/CentralTabWidget.h"
#include "app/MainWindow.h"
#include "app/main_widget/impl/DamagedCacheNotice.h"
#include "app/main_widget/impl/MainWidgetImpl.h"
#include "app/user_login_dialog/impl/UserLoginPages.h"
#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserPictureEngine.h"
#include "model/Model.h"
#include "model_types/DiscussionChart.h"
#include "model_types/TextMessage.h"
#include "model_types/UserPicture.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "platform/secret_store/SecretStore.h"
#include "tests/e2e/damaged_cache/ClientWindow.h"
#include "tests/e2e/shell/ShellTestSupport.h"
#include "tests/e2e/shell/ShownNotices.h"
#include "tests/network/NetworkTestSupport.h"
#include "tests/support/LogCapture.h"
#include "view_util/Config.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/ViewContext.h"

namespace damaged_cache_client {
namespace {

using namespace damaged_cache_world;
using main_widget_impl::DamagedCacheNotice;
using main_widget_impl::MainWidgetImpl;
using shell_test::findInApp;
using user_login_dialog_impl::UserLoginForm;

constexpr int kLoginMillis = 30'000;

MainWidgetImpl* waitForMainWidget(MainWindow* window) {
  MainWidgetImpl* mainWidget = nullptr;
  EXPECT_TRUE(waitUntil(
      [&] { return (mainWidget = qobject_cast<MainWidgetImpl*>(window->centralTabWidget()->widget(0))) != nullptr; },
      kLoginMillis));
  return mainWidget;
}

bool isLoggedIn(MainWidget* mainWidget) {
  Network* network = mainWidget->viewContext()->network();
  return waitUntil([&] { return network->networkState() == NetworkState::LoggedIn; }, kLoginMillis);
}

// Bob's messages of General as the profile's engine has them.
int bobsMessagesHeld(MainWidget* mainWidget) {
  TextMessageEngine* engine = mainWidget->viewContext()->model()->engine()->textMessageEngine();
  int count = 0;
  // The chart is kept: a range over what a temporary holds would end with the temporary.
  const auto chart = engine->discussionChartByRoomId(kGeneralRoomId);
  for (qint64 id : chart.topLevelTextMessageIds()) {
    if (engine->findTextMessageByTextMessageId(id).userId() == kBobId) ++count;
  }
  return count;
}

bool holdsBobsMessages(MainWidget* mainWidget) {
  return waitUntil([&] { return bobsMessagesHeld(mainWidget) == kBobsMessages; }, kLoginMillis);
}

// Collects the notices about the local copy, and answers the box that tells of a failure nobody
// handled (modal where it is shown at once) as a user who clicks "Ok".
class Boxes {
 public:
  QMessageBox* notice(const QString& text) const { return m_notices.startingWith(text); }
  qsizetype noticeCount() const { return m_notices.count(); }
  int failureBoxCount() const { return m_failureBoxes; }

 private:
  int m_failureBoxes = 0;
  shell_test::ShownNotices m_notices{QStringLiteral("DamagedCacheNotice"), [this](QMessageBox* box) {
                                       if (box->windowTitle() != QStringLiteral("DataLayerException")) return;
                                       ++m_failureBoxes;
                                       box->done(QMessageBox::Ok);
                                     }};
};

// Through the login form of the window's first start, until bob's messages are held.
void logInAsAlice(MainWidgetImpl** loggedIn) {
  MainWindow* window = waitForMainWindow();
  ASSERT_NE(window, nullptr);
  UserLoginForm* form = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (form = findInApp<UserLoginForm>()) && form->isVisible(); }));
  const HostPort peer(QStringLiteral("127.0.0.1"), qEnvironmentVariable(kPeerPortVariable).toUShort());
  shell_test::logInThroughTheForm(form, peer, QStringLiteral("alice"), kAlicePassword, kLoginMillis);
  if (::testing::Test::HasFatalFailure()) return;
  MainWidgetImpl* mainWidget = waitForMainWidget(window);
  ASSERT_NE(mainWidget, nullptr);
  ASSERT_TRUE(holdsBobsMessages(mainWidget));
  *loggedIn = mainWidget;
}

// What the next start logs in with, on disk before this process ends.
void keepForTheNextStart() {
  ASSERT_TRUE(Config::global()->secretStore()->waitForPendingChanges());
  ApplicationConfig::writeSettingsToDisk();
}

TEST(DamagedCacheClient, LogsInAsAliceAndHoldsBobsMessages) {
  MainWidgetImpl* mainWidget = nullptr;
  ASSERT_NO_FATAL_FAILURE(logInAsAlice(&mainWidget));
  keepForTheNextStart();
}

// As the first login, with General left open: the next start shows its history as it builds the
// window.
TEST(DamagedCacheClient, LogsInAsAliceAndLeavesGeneralOpen) {
  MainWidgetImpl* mainWidget = nullptr;
  ASSERT_NO_FATAL_FAILURE(logInAsAlice(&mainWidget));
  Engine* engine = mainWidget->viewContext()->model()->engine();
  ASSERT_TRUE(waitUntil([&] { return engine->attachmentEngine()->attachmentCount() == kAttachedMessages; },
                        kLoginMillis));
  ASSERT_TRUE(waitUntil([&] { return !engine->userPictureEngine()->findUserPictureByUserId(kBobId).isNull(); },
                        kLoginMillis));
  Profile* profile = mainWidget->viewContext()->profile();
  MainWidgetUiConfig layout = MainWidgetUiConfig::getFrom(profile);
  layout.setCurrentRoomId(kGeneralRoomId);
  layout.saveTo(profile);
  keepForTheNextStart();
}

// Started over a file whose history the test damaged in its middle, which neither the opening nor
// the building of the window reads: the statements of the running profile meet it.
TEST(DamagedCacheClient, DamageMetWhileTheProfileRunsIsToldOnce) {
  LogCapture log;
  Boxes boxes;
  MainWindow* window = waitForMainWindow();
  ASSERT_NE(window, nullptr);
  MainWidgetImpl* mainWidget = waitForMainWidget(window);
  ASSERT_NE(mainWidget, nullptr) << "the window has the profile's main widget";
  QMessageBox* notice = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (notice = boxes.notice(DamagedCacheNotice::damageFoundText(kProfileName))); },
                        kLoginMillis));
  EXPECT_EQ(notice->parentWidget(), window);
  EXPECT_EQ(notice->windowModality(), Qt::NonModal);
  EXPECT_TRUE(isLoggedIn(mainWidget)) << "the profile goes on";
  // The first synchronisation reads the pages of the messages bob edited, the damaged ones.
  ASSERT_TRUE(waitUntil([&] { return !log.messages().filter(QStringLiteral("disk image is malformed")).isEmpty(); },
                        kLoginMillis));
  shell_test::nextTurns();
  EXPECT_EQ(boxes.noticeCount(), 1) << "told once";
  EXPECT_TRUE(window->isVisible());
}

TEST(DamagedCacheClient, TheNextStartSetsTheFileAsideAndTheServerFillsANewOne) {
  Boxes boxes;
  MainWindow* window = waitForMainWindow();
  ASSERT_NE(window, nullptr);
  MainWidgetImpl* mainWidget = waitForMainWidget(window);
  ASSERT_NE(mainWidget, nullptr);
  ASSERT_TRUE(waitUntil([&] { return boxes.notice(DamagedCacheNotice::startedAfreshText(kProfileName)) != nullptr; }));
  EXPECT_TRUE(isLoggedIn(mainWidget)) << "with the saved password and the trusted certificate";
  EXPECT_EQ(findInApp<UserLoginForm>(), nullptr);
  EXPECT_TRUE(holdsBobsMessages(mainWidget));
  shell_test::nextTurns();
  EXPECT_EQ(boxes.noticeCount(), 1);
}

// Started over a sound file beside something that is no lock in the lock file's place: the window
// comes on the file as it was, with nothing to tell.
TEST(DamagedCacheClient, StartsOnItsFileAsItWas) {
  Boxes boxes;
  MainWindow* window = waitForMainWindow();
  ASSERT_NE(window, nullptr);
  MainWidgetImpl* mainWidget = waitForMainWidget(window);
  ASSERT_NE(mainWidget, nullptr) << "the profile's tab holds its window, not a login form";
  EXPECT_TRUE(holdsBobsMessages(mainWidget)) << "read from the file before any synchronisation";
  EXPECT_TRUE(isLoggedIn(mainWidget)) << "with the saved password and the trusted certificate";
  EXPECT_TRUE(waitUntil([&] { return !mainWidget->isBeingBuilt(); }));
  shell_test::nextTurns();
  EXPECT_EQ(boxes.noticeCount(), 0);
  EXPECT_EQ(boxes.failureBoxCount(), 0);
}

// Started over a file damaged where the window reads as it is built (the tab's unread count, the
// rooms' list, the history of the room left open, the pictures): the profile's tab is built again
// at once over a new file, which the server fills, and the user is told that once.
TEST(DamagedCacheClient, DamageMetWhileTheWindowIsBuiltSetsTheFileAsideAtOnce) {
  Boxes boxes;
  MainWindow* window = waitForMainWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(waitUntil([&] { return boxes.notice(DamagedCacheNotice::startedAfreshText(kProfileName)) != nullptr; },
                        kLoginMillis));
  CentralTabWidget* tabs = window->centralTabWidget();
  ASSERT_EQ(tabs->count(), 1);
  auto* mainWidget = qobject_cast<MainWidgetImpl*>(tabs->widget(0));
  ASSERT_NE(mainWidget, nullptr) << "the profile's tab holds its window, not a login form";
  EXPECT_TRUE(isLoggedIn(mainWidget)) << "with the saved password and the trusted certificate";
  EXPECT_EQ(findInApp<UserLoginForm>(), nullptr);
  EXPECT_TRUE(holdsBobsMessages(mainWidget));
  EXPECT_TRUE(waitUntil([&] { return mainWidget->uiSchemeWidget() != nullptr; }));
  shell_test::nextTurns();
  EXPECT_EQ(boxes.noticeCount(), 1) << "told once";
  EXPECT_EQ(boxes.failureBoxCount(), 0) << "the damage is told in words only";
  EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace damaged_cache_client
