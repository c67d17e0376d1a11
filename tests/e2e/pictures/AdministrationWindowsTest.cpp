// The Administration menu of the client's real main window, wired as the client's own start wires
// it, for alice, an active administrator logged in to the protocol peer with her saved login:
// each entry, chosen with the mouse, opens its own window in a tool widget, a picture of each kept.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "model/Model.h"
#include "model_types/User.h"
#include "network/Network.h"
#include "tests/e2e/shell/ShellTestSupport.h"
#include "tests/peer/ProtocolPeer.h"
#include "tests/support/Screenshot.h"
#include "view_util/ViewContext.h"
#include "views/admin_actions/impl/DirectoryServerOptionsWidget.h"
#include "views/admin_actions/impl/PushNotificationOptionsWidget.h"
#include "views/admin_actions/impl/ServerCrashReportsWidget.h"
#include "views/admin_actions/impl/ServerHealthWidget.h"
#include "views/admin_actions/impl/ServerSslOptionsWidget.h"
#include "views/admin_actions/impl/UserSelfRegistrationOptionsWidget.h"
#include "views/admin_actions/impl/smtp_server_options/SmtpServerOptionsWidget.h"
#include "views/permissions_dialog/impl/PermissionsDialog.h"
#include "views/user_creation_wizard/impl/UserCreationWizardImpl.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace administration_windows_test {
namespace {

using shell_test::findInApp;
using shell_test::nextTurns;

ToolWidget* toolWidgetOf(const QWidget* window) {
  for (QWidget* parent = window ? window->parentWidget() : nullptr; parent; parent = parent->parentWidget()) {
    if (auto* tool = qobject_cast<ToolWidget*>(parent)) return tool;
  }
  return nullptr;
}

// The window of the class, when it is open in a tool widget of the application.
template <typename Window>
Window* openInToolWidget() {
  Window* window = findInApp<Window>();
  return toolWidgetOf(window) ? window : nullptr;
}

class AdministrationWindowsTest : public shell_test::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    peer = std::make_unique<ProtocolPeer>();
    peer->store().addUser(kAliceId, QStringLiteral("alice"), true);
    peer->addAccount(QStringLiteral("alice"), kAlicePassword, kAliceId);
    ASSERT_TRUE(peer->start());
    saveLogin(peer->serverAddress(), QStringLiteral("Work"), QStringLiteral("alice"), kAlicePassword,
              LogsInByItself::Yes);
  }

  void TearDown() override {
    ShellFixture::TearDown();
    peer.reset();
  }

  // The profile logs in by itself with the saved login; then the own user's record is stored.
  bool logIn() {
    openMainWindow();
    mainWidget = mainWidgetOnceLoggedIn();
    nextTurns();
    return mainWidget != nullptr;
  }

  // Opens the bar's Administration menu and clicks the entry of the text; false when it is not shown.
  bool choose(const QString& text) {
    QMenuBar* bar = window->findChild<QMenuBar*>();
    QMenu* administration = nullptr;
    for (QAction* action : bar ? bar->actions() : QList<QAction*>()) {
      if (action->text() == QStringLiteral("Administration")) administration = action->menu();
    }
    if (!administration) return false;
    // The entries follow alice's rights as the engine learns them.
    QAction* entry = nullptr;
    const bool offered = waitUntil([&] {
      for (QAction* action : administration->actions()) {
        if (action->text() == text && action->isVisible() && action->isEnabled()) entry = action;
      }
      return entry != nullptr;
    });
    if (!offered) {
      QStringList shown;
      for (QAction* action : administration->actions()) {
        shown.append(action->text() + (action->isVisible() ? QString() : QStringLiteral(" (hidden)")) +
                     (action->isEnabled() ? QString() : QStringLiteral(" (disabled)")));
      }
      ADD_FAILURE() << "entries: " << shown.join(", ").toStdString();
      return false;
    }
    administration->popup(bar->mapToGlobal(bar->actionGeometry(administration->menuAction()).bottomLeft()));
    if (!waitUntil([&] { return administration->isVisible(); })) return false;
    QTest::mouseClick(administration, Qt::LeftButton, {}, administration->actionGeometry(entry).center());
    nextTurns();
    return true;
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  MainWidget* mainWidget = nullptr;
};

TEST_F(AdministrationWindowsTest, EachEntryOpensItsWindow) {
  ASSERT_TRUE(logIn());
  const auto opens = [&](const char* entry, const char* picture, const auto& openWindow) {
    SCOPED_TRACE(entry);
    ASSERT_TRUE(choose(QString::fromUtf8(entry)));
    QWidget* opened = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (opened = openWindow()) != nullptr; }));
    nextTurns();
    writeScreenshot(toolWidgetOf(opened)->window(), QString::fromUtf8(picture));
    delete toolWidgetOf(opened);
    nextTurns();
  };
  opens("Create New User", "administration-create-user",
        [] { return openInToolWidget<user_creation_wizard_impl::UserCreationWizardImpl>(); });
  opens("Permissions", "administration-permissions",
        [] { return openInToolWidget<permissions_dialog_impl::PermissionsDialog>(); });
  opens("Server Health", "administration-server-health",
        [] { return openInToolWidget<admin_actions_impl::ServerHealthWidget>(); });
  opens("Server Crash Reports", "administration-crash-reports",
        [] { return openInToolWidget<admin_actions_impl::ServerCrashReportsWidget>(); });
  opens("Directory Server", "administration-directory-server",
        [] { return openInToolWidget<admin_actions_impl::DirectoryServerOptionsWidget>(); });
  opens("Server-side SSL Options", "administration-ssl",
        [] { return openInToolWidget<admin_actions_impl::ServerSslOptionsWidget>(); });
  opens("Push Notifications", "administration-push-notifications",
        [] { return openInToolWidget<admin_actions_impl::PushNotificationOptionsWidget>(); });
  opens("SMTP server options", "administration-smtp",
        [] { return openInToolWidget<admin_actions_impl::SmtpServerOptionsWidget>(); });
  opens("User Self-Registration", "administration-self-registration",
        [] { return openInToolWidget<admin_actions_impl::UserSelfRegistrationOptionsWidget>(); });
}

}  // namespace
}  // namespace administration_windows_test
