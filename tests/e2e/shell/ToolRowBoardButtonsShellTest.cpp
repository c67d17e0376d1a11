// The meetings and task board buttons of the navigation pane's tool row in the real main window,
// started again and again over one home against the protocol peer over TLS: a first login through
// the dialog shows them once synchronised, and so does every start that logs in by itself with
// the saved password, over the intact database, over a new one in place of a deleted file, and
// over a new one in place of a damaged file that was set aside. Over a new database my user's id
// is unknown until the login tells it, and the buttons' permissions must learn it then.
#include <functional>

#include "ShellTestSupport.h"
#include "app/main_widget/impl/MainWidgetImpl.h"
#include "controller/Controller.h"
#include "controller/SyncProgressInfo.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "model/Model.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "network/ServerCertificatePinStore.h"
#include "platform/secret_store/SecretStore.h"
#include "tests/peer/ProtocolPeer.h"
#include "tests/support/DatabaseDamage.h"
#include "view_util/ViewContext.h"
#include "view_util/shell_plugins/ShellPlugins.h"
#include "views/meetings_view/MeetingsView.h"
#include "views/navigation_pane/NavigationPaneRegistration.h"
#include "views/navigation_pane/impl/NavigationPaneToolBar.h"
#include "views/task_board_view/TaskBoardView.h"
#include "widgets/mbutton/MButton.h"

namespace shell_test {
namespace tool_row_board_buttons {

using main_widget_impl::MainWidgetImpl;
using navigation_pane_impl::NavigationPaneToolBar;

constexpr qint64 kBobId = 502;
constexpr qint64 kGeneralRoomId = 2001;
constexpr int kLoginMillis = 20'000;

bool removeDatabase(const QString& path) {
  for (const char* suffix : {"-wal", "-shm"}) QFile::remove(path + QLatin1String(suffix));
  return QFile::remove(path) && !QFileInfo::exists(path);
}

class ToolRowBoardButtonsShellTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    navigation_pane::registerNavigationPane();
    ShellPlugins::instance().meetingsView = &MeetingsView::createImpl;
    ShellPlugins::instance().taskBoardView = &TaskBoardView::createImpl;
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kAlicePassword, kAliceId);
    peer->addAccount(QStringLiteral("bob"), QStringLiteral("bob-Pa55word-4410"), kBobId);
    peer->addRoom(PeerRoom{kGeneralRoomId, QStringLiteral("General"), true, {kAliceId, kBobId}});
    peer->setServerCertificate(PeerCertificateKind::SelfSigned);
    answerPingTimesRequests(*peer);
    ASSERT_TRUE(peer->start());
    bobsMessageId = peer->postTextMessage(kBobId, kGeneralRoomId, QStringLiteral("Stand-up at ten")).textMessageId();
    config->getOrCreateProfile(QStringLiteral("Work"));
  }

  void TearDown() override {
    ShellFixture::TearDown();
    ShellPlugins::instance().navigationPane = nullptr;
    ShellPlugins::instance().meetingsView = nullptr;
    ShellPlugins::instance().taskBoardView = nullptr;
    ServerCertificatePinStore::instance()->removePin(peer->serverAddress());
    peer.reset();
  }

  MainWidgetImpl* waitForMainWidget() {
    MainWidgetImpl* mainWidget = nullptr;
    EXPECT_TRUE(
        waitUntil([&] { return (mainWidget = qobject_cast<MainWidgetImpl*>(tab(0))) != nullptr; }, kLoginMillis));
    return mainWidget;
  }

  // Logged in, bob's message stored and no cycle running any more: all the first synchronisation
  // brings is there.
  bool isSynchronised(MainWidget* mainWidget) const {
    ViewContext* viewContext = mainWidget->viewContext();
    TextMessageEngine* messages = viewContext->model()->engine()->textMessageEngine();
    return waitUntil(
        [&] {
          return viewContext->network()->networkState() == NetworkState::LoggedIn &&
                 !messages->findTextMessageByTextMessageId(bobsMessageId).isNull() &&
                 !viewContext->controller()->syncProgressInfo().isInProgress();
        },
        kLoginMillis);
  }

  // The tool row has no meta-object of its own, so findChild would take any widget for it.
  static NavigationPaneToolBar* toolRowOf(MainWidget* mainWidget) {
    NavigationPaneToolBar* toolRow = nullptr;
    EXPECT_TRUE(waitUntil(
        [&] {
          for (QWidget* child : mainWidget->findChildren<QWidget*>()) {
            if ((toolRow = dynamic_cast<NavigationPaneToolBar*>(child))) return true;
          }
          return false;
        },
        kLoginMillis));
    return toolRow;
  }

  void closeWindow() {
    delete window.data();
    nextTurns();
  }

  std::unique_ptr<ProtocolPeer> peer;
  qint64 bobsMessageId = 0;
};

TEST_F(ToolRowBoardButtonsShellTest, EveryStartShowsTheBoardButtonsOnceSynchronised) {
  QString databasePath;
  const struct {
    const char* label;
    // Done to the closed database before the start; null: the first login, through the dialog.
    std::function<bool(const QString&)> beforeTheStart;
  } starts[] = {
      {"first login through the dialog", nullptr},
      {"intact database", [](const QString&) { return true; }},
      {"new database in place of a deleted one", &removeDatabase},
      {"new database in place of a damaged one", &database_damage::overwriteHeader},
  };
  for (const auto& start : starts) {
    SCOPED_TRACE(start.label);
    if (start.beforeTheStart) {
      ASSERT_TRUE(start.beforeTheStart(databasePath));
    }
    openMainWindow();
    if (!start.beforeTheStart) {
      logInThroughTheForm(findInApp<UserLoginForm>(), peer->serverAddress(), QStringLiteral("alice"), kAlicePassword);
      ASSERT_FALSE(HasFatalFailure());
    }
    MainWidgetImpl* mainWidget = waitForMainWidget();
    ASSERT_NE(mainWidget, nullptr);
    databasePath = mainWidget->databaseFilePathName();
    ASSERT_TRUE(isSynchronised(mainWidget));
    EXPECT_EQ(findInApp<UserLoginForm>(), nullptr) << "logged in with the saved password";
    NavigationPaneToolBar* toolRow = toolRowOf(mainWidget);
    ASSERT_NE(toolRow, nullptr);
    nextTurns();
    writeScreenshot(window.data(), QStringLiteral("tool-row-") + QString::fromLatin1(start.label).replace(' ', '-'));
    EXPECT_TRUE(toolRow->meetingsButton()->isVisible());
    EXPECT_TRUE(toolRow->taskBoardButton()->isVisible());
    EXPECT_TRUE(toolRow->taskBoardButton()->isEnabled());
    ASSERT_TRUE(config->secretStore()->waitForPendingChanges());
    closeWindow();
  }
}

}  // namespace tool_row_board_buttons
}  // namespace shell_test
