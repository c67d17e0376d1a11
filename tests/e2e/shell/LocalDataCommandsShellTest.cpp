// The commands that throw a profile's local data away, on a main widget logged in to the protocol
// peer through the login dialog: the cache in memory empties and fills again from the database;
// "Close & Clear Local Storage" asks, closes the tab and deletes the profile's database folder.
#include <QDirIterator>
#include <QMessageBox>

#include "ShellTestSupport.h"
#include "app/impl/ShellActions.h"
#include "view_util/login_fields/QueldaServerHostField.h"
#include "view_util/login_fields/QueldaServerPortField.h"
#include "view_util/login_fields/QueldaUserNameField.h"
#include "look/Glyphs.h"
#include "app/user_login_dialog/impl/Msg.h"
#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "model/Model.h"
#include "model_types/Room.h"
#include "network/ServerCertificatePinStore.h"
#include "tests/peer/ProtocolPeer.h"
#include "view_util/AppContext.h"
#include "view_util/GlobalActions.h"
#include "view_util/PasswordField.h"
#include "view_util/ViewContext.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mconfirmation_box/MConfirmationBox.h"
#include "widgets/mconfirmation_box/MConfirmationBoxBodyWidget.h"
#include "widgets/maction/MAction.h"

#include <QLabel>

namespace shell_test {
namespace {

// Both tests wait for this room during login: once the room engine finds it, the peer's data has
// arrived.
constexpr qint64 kLocalDataRoomId = 2101;

// Files below the cache root, the root itself left out.
QStringList cachedFiles() {
  // Stays empty when the cache root does not exist. Folders are not listed either, so an empty
  // folder left behind does not count as cached data.
  QStringList files;
  // Without QDir::Hidden the iterator would pass over dot files, and a leftover of that kind would
  // go unnoticed.
  QDirIterator it(MainWidget::cacheFolderPath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) files.append(it.next());
  return files;
}

class LocalDataCommandsShellTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kAlicePassword, kAliceId);
    peer->addRoom(PeerRoom{kLocalDataRoomId, QStringLiteral("Local"), true, {kAliceId}});
    peer->setServerCertificate(PeerCertificateKind::SelfSigned);
    answerPingTimesRequests(*peer);
    ASSERT_TRUE(peer->start());
    config->getOrCreateProfile(QStringLiteral("Work"));
  }

  // The order matters: the base fixture is torn down while the peer still exists, and the pin is
  // removed before the peer goes because its address is the key. The pin store is shared through
  // instance(), so a pin left there could suppress the certificate question that logIn() waits
  // for.
  void TearDown() override {
    ShellFixture::TearDown();
    ServerCertificatePinStore::instance()->removePin(peer->serverAddress());
    peer.reset();
  }

  // Needs a server whose certificate is not pinned yet, since it waits for the trust question.
  // gtest's ASSERT macros work only in functions returning void, so failures are recorded with
  // EXPECT and reported as null, which each caller must check.
  MainWidget* logIn() {
    openMainWindow();
    UserLoginForm* form = findInApp<UserLoginForm>();
    EXPECT_NE(form, nullptr);
    if (!form) return nullptr;
    form->hostField()->setText(peer->serverAddress().host());
    form->portField()->setText(QString::number(peer->serverAddress().port()));
    form->userNameField()->setText(QStringLiteral("alice"));
    form->passwordField()->setText(kAlicePassword);
    QTest::mouseClick(form->loginButton(), Qt::LeftButton);
    QMessageBox* box = nullptr;
    EXPECT_TRUE(waitUntil([&] { return (box = findInApp<QMessageBox>()) != nullptr; }));
    if (!box) return nullptr;
    QTest::mouseClick(buttonOf(box, user_login_dialog_impl::Msg::trustCertificate()), Qt::LeftButton);
    MainWidget* mainWidget = nullptr;
    // Until the login is through, tab 0 holds another kind of widget and the cast gives null, so
    // the wait ends when the main widget has taken its place.
    EXPECT_TRUE(waitUntil([&] { return (mainWidget = qobject_cast<MainWidget*>(tab(0))) != nullptr; }, 20'000));
    // The main widget can be there before its rooms are, hence a second wait. The null check is
    // needed because a failed EXPECT above does not leave the function.
    EXPECT_TRUE(waitUntil(
        [&] {
          return mainWidget &&
                 !mainWidget->viewContext()->model()->engine()->roomEngine()->findRoomByRoomId(kLocalDataRoomId).isNull();
        },
        20'000));
    return mainWidget;
  }

  std::unique_ptr<ProtocolPeer> peer;
};

TEST_F(LocalDataCommandsShellTest, ClearingTheCacheInMemoryKeepsTheDataOfTheDatabase) {
  MainWidget* mainWidget = logIn();
  ASSERT_NE(mainWidget, nullptr);
  window->appContext()->globalActions()->clearCacheInRamAction()->trigger();
  // No wait comes between the trigger and this lookup, so the room has to be available again
  // immediately.
  EXPECT_FALSE(mainWidget->viewContext()->model()->engine()->roomEngine()->findRoomByRoomId(kLocalDataRoomId).isNull())
      << "read again from the database";
}

TEST_F(LocalDataCommandsShellTest, CloseAndClearAsksThenClosesTheTabAndDeletesTheDatabaseFolder) {
  MainWidget* mainWidget = logIn();
  ASSERT_NE(mainWidget, nullptr);
  // Without files at this point, the check for an empty cache at the end would prove nothing.
  ASSERT_FALSE(cachedFiles().isEmpty());
  Profile* profile = config->findProfile(QStringLiteral("Work"));
  // A second profile that never logs in: its tab must survive, which shows that only the tab of
  // "Work" is closed.
  config->getOrCreateProfile(QStringLiteral("Other"));
  nextTurns();

  auto* action = new app_impl::CloseAndCleanupLocalStorageAction(mainWidget, mainWidget);
  EXPECT_EQ(action->text(), QStringLiteral("Close & Clear Local Storage"));
  EXPECT_EQ(MAction::svgIcon(action), Glyphs::clearDisk());
  action->trigger();
  nextTurns();
  // The trigger returns while the question is still open, so the box can be looked up and answered
  // from here.
  auto* box = findInApp<MConfirmationBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->body()->label()->text(),
            QStringLiteral("Profile <b>Work</b> will be closed, and all local data for this profile will be removed.<br>"
                           "The profile and its configuration will remain intact.<br>Your data on the server will stay "
                           "safe, and when you reopen this profile, your rooms and messages will be restored from the "
                           "server.<br><br>Are you sure?"));
  box->yesAction()->trigger();
  nextTurns();
  EXPECT_FALSE(profile->isActive());
  EXPECT_EQ(tabTexts(), QStringList{"Other"});
  // The files may disappear later than the tab, so this polls; on failure the message lists what
  // is left.
  EXPECT_TRUE(waitUntil([] { return cachedFiles().isEmpty(); }, 10'000)) << cachedFiles().join(", ").toStdString();
  ASSERT_NE(config->findProfile(QStringLiteral("Work")), nullptr) << "the profile stays";
}

}  // namespace
}  // namespace shell_test
