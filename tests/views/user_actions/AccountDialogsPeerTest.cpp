// The account dialogs against the protocol peer over real TLS: changing a password (one's own,
// with the logout, the stored password and the new login that follow, also when the dialog was
// closed first; another user's as an administrator, without any of that).
#include <gtest/gtest.h>

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include "config/Profile.h"
#include "core/internationalization/Tr.h"
#include "engine/Engine.h"
#include "engine/UserEngine.h"
#include "protocol/ForceUserToChangeItsPasswordResponse.h"
#include "protocol/RenewWebApiAccessTokenRequest.h"
#include "protocol/RenewWebApiAccessTokenResponse.h"
#include "support/LocalFileTrap.h"
#include "support/LogCapture.h"
#include "support/ShownText.h"
#include "view_util/InteractiveConfirmationBox.h"
#include "widgets/mconfirmation_box/MConfirmationBoxBodyWidget.h"
#include "widgets/mtext_field/MTextField.h"
#include "model/Model.h"
#include "network/Network.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/SetUserPasswordRequest.h"
#include "support/Screenshot.h"
#include "tests/views/user_actions/UserActionsTestSupport.h"
#include "view_util/ChangeUserPasswordForm.h"
#include "view_util/LoginConfig.h"
#include "view_util/PasswordField.h"
#include "views/user_actions/UserActions.h"
#include "views/user_actions/impl/ChangeUserName.h"
#include "views/user_actions/impl/ChangeUserPassword.h"
#include "views/user_actions/impl/SecretIssuingActions.h"
#include "views/user_actions/impl/RequestResultBox.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace account_dialogs_test {

using namespace user_actions_test;
using user_actions_impl::ChangeUserPasswordDialog;
using user_actions_impl::RequestResultBox;
using user_actions_impl::ChangeUserNameDialog;
using user_actions_impl::ChangeUserNameForm;
using user_actions_impl::ForceUserToChangeItsPasswordResponseBox;
using user_actions_impl::RenewWebApiAccessTokenForm;
using user_actions_impl::RenewWebApiAccessTokenSuccessBox;
using view_util_test::cellOf;
using view_util_test::clickCell;
using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

// Has no blank, so the form accepts it, and differs from kPassword, so the stored password tells
// whether the change was saved.
const QString kNewPassword = QStringLiteral("Brand-New-Pa55");

// Works for the dialogs as well as for the forms and result boxes inside them, as it searches by
// type below the main window. Null means there is none, which makes it usable as a condition to
// wait for.
template <typename Dialog>
Dialog* lastDialogIn(ViewContextStack* stack) {
  const auto dialogs = findAllOf<Dialog>(stack->mainWindow());
  return dialogs.isEmpty() ? nullptr : dialogs.last();
}

// Compares the whole text, so "Change Username" does not find "Change My Username". Hidden actions
// are found too; a caller that cares about visibility has to let the event loop turn before asking
// for it.
QAction* actionWithText(ViewContextStack* stack, qint64 userId, const QString& text) {
  for (QAction* action : UserActions::instance(userId, stack->viewContext)->userAccountSettingsActions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

// The action as the user's menu has it a turn later, where it is shown; else null, a failure.
QAction* shownActionWithText(ViewContextStack* stack, qint64 userId, const QString& text) {
  // The action is fetched before the turns, as asking for it is what sets it up; its visibility is
  // read only after them.
  QAction* action = actionWithText(stack, userId, text);
  nextTurns();
  const bool isShown = action && action->isVisible();
  EXPECT_TRUE(isShown) << text.toStdString() << (action ? " is hidden" : " is missing");
  return isShown ? action : nullptr;
}

// Triggered as its menu entry does; the last dialog of the kind a turn later.
template <typename Dialog>
Dialog* dialogAfterTriggering(ViewContextStack* stack, QAction* action) {
  action->trigger();
  nextTurns();
  return lastDialogIn<Dialog>(stack);
}

// Each test gets a peer of its own with the seeded company and picks the user to log in as, so
// SetUp makes no client. Dialogs are reached through the actions of the user's menu and answers
// come over the network, hence the mix of nextTurns() for local work and waitUntil() for the
// server's.
class AccountDialogsPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    seedCompany(peer.get());
    ASSERT_TRUE(peer->start());
  }

  void TearDown() override {
    // The client goes first, while the peer it is connected to still exists.
    stack.reset();
    peer.reset();
  }

  // Logs in as the user with the profile's stored login settings, which a re-login reads again.
  void logInWithStoredSettings(const QString& userName) {
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), userName);
    Profile* profile = stack->viewContext->profile();
    LoginConfig login = LoginConfig::getFrom(profile);
    login.setQueldaServerHost(peer->serverAddress().host());
    login.setQueldaServerPort(peer->serverAddress().port());
    login.setUserName(userName);
    login.setPassword(kPassword);
    login.saveTo(profile);
    // The settings are read from the profile at each call, not captured once. A password or
    // username that a dialog has stored is therefore what the next login uses, and a login after a
    // change succeeds only if the storing came first.
    stack->networkNeeds()->loginSettingsSource = [profile] { return LoginConfig::getFrom(profile).userLoginSettings(); };
    ASSERT_TRUE(stack->loginAndSync());
    nextTurns();
  }

  QAction* changePasswordAction(qint64 userId) {
    const QList<QAction*> actions = UserActions::instance(userId, stack->viewContext)->userAccountSettingsActions();
    nextTurns();
    for (QAction* action : actions) {
      // The wording depends on whose password it is, "Change My User Password" or "Change User
      // Password", so only the start and the end are compared.
      if (action->text().startsWith(QStringLiteral("Change")) && action->text().endsWith(QStringLiteral("Password")))
        return action;
    }
    return nullptr;
  }

  // A missing action is reported here and gives null, so the caller has to check the result before
  // using the dialog.
  ChangeUserPasswordDialog* openDialog(qint64 userId) {
    QAction* action = changePasswordAction(userId);
    EXPECT_NE(action, nullptr);
    if (!action) return nullptr;
    return dialogAfterTriggering<ChangeUserPasswordDialog>(stack.get(), action);
  }

  // The dialog swaps its central widget between the form and the result box. The cast gives null
  // for the other one, so a boxOf() that is not null means that the answer has arrived. The dialog
  // itself must still exist.
  static ChangeUserPasswordForm* formOf(ChangeUserPasswordDialog* dialog) {
    return qobject_cast<ChangeUserPasswordForm*>(dialog->centralWidget());
  }
  static RequestResultBox* boxOf(ChangeUserPasswordDialog* dialog) {
    return qobject_cast<RequestResultBox*>(dialog->centralWidget());
  }

  // Declared before the peer and the stack, so it is constructed before them and destroyed after
  // them: the test authority is trusted for as long as there can be a connection.
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
};

TEST_F(AccountDialogsPeerTest, MyOwnPasswordChangeLogsOutStoresItAndLogsInAgain) {
  logInWithStoredSettings(QStringLiteral("bob"));
  EXPECT_EQ(changePasswordAction(kBobId)->text(), QStringLiteral("Change My User Password"));
  // The guarded pointer turns null when the dialog is deleted, which is how the end of the test
  // sees that Ok closed it.
  QPointer<ChangeUserPasswordDialog> dialog = openDialog(kBobId);
  ASSERT_TRUE(dialog);
  ChangeUserPasswordForm* form = formOf(dialog);
  ASSERT_NE(form, nullptr);
  // A window title is plain text, so the name appears with its tags as they were typed; the rich
  // text of the result box needs them escaped.
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Bob <b>Bold</b> - Change User Password"));
  EXPECT_FALSE(form->currentPasswordField()->isHidden());
  // Submit waits for both passwords; a new one with a blank never passes.
  EXPECT_FALSE(form->submitButton()->isEnabled());
  // Both fields are filled now, so it is the blank that keeps the button disabled, not a missing
  // password.
  form->newPasswordField()->setText(QStringLiteral("has blank"));
  form->currentPasswordField()->setText(QStringLiteral("wrong-one"));
  EXPECT_FALSE(form->submitButton()->isEnabled());

  // A wrong current password: the server's word in the dialog, nothing stored, a fresh form on Ok.
  form->newPasswordField()->setText(kNewPassword);
  ASSERT_TRUE(form->submitButton()->isEnabled());
  QTest::mouseClick(form->submitButton(), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return boxOf(dialog) != nullptr; }));
  EXPECT_EQ(boxOf(dialog)->windowTitle(), QStringLiteral("Cannot Change User Password"));
  EXPECT_EQ(boxOf(dialog)->textLabel()->text(),
            QStringLiteral("Cannot change user password for user <b>Bob &lt;b&gt;Bold&lt;/b&gt;</b>.<br/><br/>Error: "
                           "The current password is wrong."));
  // The password must not be stored before the server has accepted it, or the next login would use
  // a wrong one.
  EXPECT_EQ(LoginConfig::getFrom(stack->viewContext->profile()).password(), kPassword);
  QTest::mouseClick(boxOf(dialog)->okButton(), Qt::LeftButton);
  nextTurns();
  // Ok has put a new form in the dialog, so the pointer to the earlier one must not be used any
  // more.
  form = formOf(dialog);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->newPasswordField()->text().isEmpty());

  // Counter and spy start right before the second attempt, so the login at the start of the test
  // is not taken for the one that follows the change.
  const int logoutsBefore = peer->receivedCount(NetworkMessageType::LogoutRequest);
  QSignalSpy loggedIn(peer.get(), &ProtocolPeer::userLoggedIn);
  form->currentPasswordField()->setText(kPassword);
  form->newPasswordField()->setText(kNewPassword);
  QTest::mouseClick(form->submitButton(), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return boxOf(dialog) != nullptr; }));
  EXPECT_EQ(boxOf(dialog)->windowTitle(), QStringLiteral("User Password Changed Successfully"));
  writeScreenshot(dialog->window(), QStringLiteral("user_actions_password_changed"));
  // The new login takes its password from the profile, so the new one has to be there by the time
  // success is shown.
  EXPECT_EQ(LoginConfig::getFrom(stack->viewContext->profile()).password(), kNewPassword);
  // The client alone would not do as a sign, since it is also logged in before the logout. The
  // peer's signal shows that a new login took place.
  ASSERT_TRUE(waitUntil([&] { return !loggedIn.isEmpty() && stack->network()->isLoggedIn(); }));
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::LogoutRequest), logoutsBefore + 1);
  EXPECT_EQ(loggedIn.first().at(1).toLongLong(), kBobId);

  // After a success Ok closes the dialog, while after the refusal above it brought the form back.
  QTest::mouseClick(boxOf(dialog)->okButton(), Qt::LeftButton);
  nextTurns();
  EXPECT_TRUE(dialog.isNull());
}

TEST_F(AccountDialogsPeerTest, TheNewPasswordIsStoredAlsoWhenTheDialogClosedBeforeTheAnswer) {
  logInWithStoredSettings(QStringLiteral("bob"));
  QPointer<ChangeUserPasswordDialog> dialog = openDialog(kBobId);
  ASSERT_TRUE(dialog);
  ChangeUserPasswordForm* form = formOf(dialog);
  form->currentPasswordField()->setText(kPassword);
  form->newPasswordField()->setText(kNewPassword);
  // Set up before the click, so that the login after the change cannot be missed.
  QSignalSpy loggedIn(peer.get(), &ProtocolPeer::userLoggedIn);
  QTest::mouseClick(form->submitButton(), Qt::LeftButton);
  // Closed by its tool widget, before the answer is in.
  QWidget* toolWidget = dialog->parentWidget();
  while (toolWidget && !qobject_cast<ToolWidget*>(toolWidget)) toolWidget = toolWidget->parentWidget();
  // The dialog may sit several levels below its tool widget, so the parents are climbed until one
  // is found. Deleting that takes the dialog with it, as closing the pane would.
  ASSERT_NE(toolWidget, nullptr);
  delete toolWidget;
  nextTurns();
  // Proves that the dialog was gone before the wait for the login begins, so storing the password
  // and logging in again cannot depend on it.
  ASSERT_TRUE(dialog.isNull());
  ASSERT_TRUE(waitUntil([&] { return !loggedIn.isEmpty() && stack->network()->isLoggedIn(); }));
  EXPECT_EQ(LoginConfig::getFrom(stack->viewContext->profile()).password(), kNewPassword);
}

TEST_F(AccountDialogsPeerTest, AnAdministratorSetsAnotherUsersPasswordWithoutTheCurrentOneAndStaysLoggedIn) {
  logInWithStoredSettings(QStringLiteral("alice"));
  EXPECT_EQ(changePasswordAction(kBobId)->text(), QStringLiteral("Change User Password"));
  QPointer<ChangeUserPasswordDialog> dialog = openDialog(kBobId);
  ASSERT_TRUE(dialog);
  ChangeUserPasswordForm* form = formOf(dialog);
  // An administrator does not know the other user's password, so the form does not ask for it and
  // a new password is enough to submit.
  EXPECT_TRUE(form->currentPasswordField()->isHidden());
  form->newPasswordField()->setText(kNewPassword);
  const int logoutsBefore = peer->receivedCount(NetworkMessageType::LogoutRequest);
  QTest::mouseClick(form->submitButton(), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return boxOf(dialog) != nullptr; }));
  EXPECT_EQ(boxOf(dialog)->windowTitle(), QStringLiteral("User Password Changed Successfully"));
  // Looks at what the peer received, as the dialog alone does not show that the request names Bob
  // and carries no current password.
  const auto request = peer->lastReceivedAs<SetUserPasswordRequest>(NetworkMessageType::SetUserPasswordRequest);
  EXPECT_TRUE(request->currentPassword().isEmpty());
  EXPECT_EQ(request->userId(), kBobId);
  // Gives a logout time to go out; without the turns, an unchanged count would say little.
  nextTurns();
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::LogoutRequest), logoutsBefore);
  // The profile belongs to alice. Storing Bob's new password there would break her own next login.
  EXPECT_EQ(LoginConfig::getFrom(stack->viewContext->profile()).password(), kPassword);
  EXPECT_TRUE(stack->network()->isLoggedIn());

  // A second trigger raises the open dialog.
  openDialog(kBobId);
  EXPECT_TRUE(waitUntil([&] { return findAllOf<ChangeUserPasswordDialog>(stack->mainWindow()).size() == 1; }));

  // Another user's password is no business of an ordinary user.
  stack.reset();
  stack = loggedInStack(peer.get(), QStringLiteral("gina"));
  nextTurns();
  // The actions exist for gina too and are merely hidden, so visibility is what has to be checked,
  // for each of them.
  for (QAction* action : UserActions::instance(kBobId, stack->viewContext)->userAccountSettingsActions())
    EXPECT_FALSE(action->isVisible()) << action->text().toStdString();
}

TEST_F(AccountDialogsPeerTest, RenamingMyOwnAccountLogsInAgainUnderTheNewNameASecondLater) {
  logInWithStoredSettings(QStringLiteral("alice"));
  nextTurns();
  QAction* rename = shownActionWithText(stack.get(), kAdminAlice, QStringLiteral("Change My Username"));
  ASSERT_NE(rename, nullptr);
  auto* form = dialogAfterTriggering<ChangeUserNameForm>(stack.get(), rename);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->currentNameField()->text(), QStringLiteral("alice"));
  EXPECT_EQ(form->newNameField()->text(), QStringLiteral("alice"));
  // The new name starts out as the current one, and an unchanged name is nothing to save.
  EXPECT_FALSE(form->saveButton()->isEnabled());
  // Taken, blank inside or outside ASCII: no Save.
  for (const QString& bad : {QStringLiteral("bob"), QStringLiteral("al ice"), QStringLiteral(" alice2"),
                             QString::fromUtf8("alicé"), QString()}) {
    // Each name replaces the one before it, and the button is checked right away because the form
    // validates as the text changes. The last one is empty, which must not be saved either.
    form->newNameField()->setText(bad);
    EXPECT_FALSE(form->saveButton()->isEnabled()) << bad.toStdString();
  }
  form->newNameField()->setText(QStringLiteral("alicia"));
  ASSERT_TRUE(form->saveButton()->isEnabled());
  QSignalSpy loggedIn(peer.get(), &ProtocolPeer::userLoggedIn);
  QTest::mouseClick(form->saveButton(), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return lastDialogIn<RequestResultBox>(stack.get()) != nullptr; }));
  EXPECT_EQ(lastDialogIn<RequestResultBox>(stack.get())->windowTitle(), QStringLiteral("Username Changed Successfully"));
  // As with the password, the new name has to be in the profile before the next login reads it
  // from there.
  EXPECT_EQ(LoginConfig::getFrom(stack->viewContext->profile()).userName(), QStringLiteral("alicia"));
  // The logout comes first. Only after it does the client's state say anything about the login
  // that follows.
  ASSERT_TRUE(waitUntil([&] { return !stack->network()->isLoggedIn(); }));

  // The new login waits a second, on a timer of the network's; the test does not wait for it.
  auto* relogin = stack->network()->findChild<QTimer*>(QLatin1String(ChangeUserNameForm::ReloginTimerName));
  // The timer is found by its name as a child of the network object, not of the form, so it does
  // not depend on the dialog staying open.
  ASSERT_NE(relogin, nullptr);
  EXPECT_EQ(relogin->interval(), 1000);
  EXPECT_TRUE(relogin->isActive());
  // Shows that the client did not log in again at once, before the timer is cut short.
  EXPECT_TRUE(loggedIn.isEmpty());
  // Starting it again replaces the interval of 1000 ms by 0, so it fires as soon as the event loop
  // turns.
  relogin->start(0);
  ASSERT_TRUE(waitUntil([&] { return !loggedIn.isEmpty() && stack->network()->isLoggedIn(); }));
  EXPECT_EQ(loggedIn.first().at(1).toLongLong(), kAdminAlice);
  // The login came from the same user id, and the peer's own data carries the new name, so the
  // account was renamed and not replaced.
  EXPECT_EQ(peer->store().user(kAdminAlice).userName(), QStringLiteral("alicia"));
}

TEST_F(AccountDialogsPeerTest, RenamingAnotherUserShowsTheServersAnswerAndKeepsTheConnection) {
  logInWithStoredSettings(QStringLiteral("alice"));
  QAction* rename = actionWithText(stack.get(), kBobId, QStringLiteral("Change Username"));
  nextTurns();
  ASSERT_NE(rename, nullptr);
  rename->trigger();
  // Triggered a second time before the event loop has turned, as by a quick double click; there
  // must still be one dialog.
  rename->trigger();
  nextTurns();
  EXPECT_EQ(findAllOf<ChangeUserNameDialog>(stack->mainWindow()).size(), 1);
  auto* form = lastDialogIn<ChangeUserNameForm>(stack.get());
  ASSERT_NE(form, nullptr);
  form->newNameField()->setText(QStringLiteral("robert"));
  // The server renames Carol to "robert" first: the form's check did not know, the server refuses.
  peer->store().putUser(companyUser(kCarolId, QStringLiteral("robert"), QStringLiteral("Carol"), UserStatus::Suspended, false));
  QTest::mouseClick(form->saveButton(), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return lastDialogIn<RequestResultBox>(stack.get()) != nullptr; }));
  RequestResultBox* box = lastDialogIn<RequestResultBox>(stack.get());
  EXPECT_EQ(box->windowTitle(), QStringLiteral("Cannot Change Username"));
  // The name is escaped because this label holds rich text with tags of its own, such as the bold
  // around the user's name.
  EXPECT_EQ(box->textLabel()->text(), QStringLiteral("Cannot change username for user <b>Bob &lt;b&gt;Bold&lt;/b&gt;</b>."
                                                     "<br/><br/>Error: The username is already taken."));
  // Ok: a fresh form with the stored name.
  QTest::mouseClick(box->okButton(), Qt::LeftButton);
  nextTurns();
  form = lastDialogIn<ChangeUserNameForm>(stack.get());
  ASSERT_NE(form, nullptr);
  // The form starts from the name the user still has, not from the refused "robert".
  EXPECT_EQ(form->newNameField()->text(), QStringLiteral("bob"));
  form->newNameField()->setText(QStringLiteral("bobby"));
  const int logouts = peer->receivedCount(NetworkMessageType::LogoutRequest);
  QTest::mouseClick(form->saveButton(), Qt::LeftButton);
  // Waits for the new name to reach alice's own user data, which proves the change went through.
  // By then a logout caused by it would be counted.
  ASSERT_TRUE(waitUntil([&] {
    return stack->engine()->userEngine()->findUserByUserId(kBobId).userName() == QStringLiteral("bobby");
  }));
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::LogoutRequest), logouts);
  EXPECT_TRUE(stack->network()->isLoggedIn());
}

// The server's refusal is text from outside: the result boxes of renaming, setting and resetting
// a password show it as written, and showing them opens none of the files its markup names.
TEST_F(AccountDialogsPeerTest, TheServersRefusalIsShownAsWrittenAndOpensNothing) {
  LocalFileTrap trap;
  ASSERT_TRUE(trap.isValid());
  // Two kinds of markup that would make a rich text load a file: an image that names the fifo and
  // a table background that names the plain file. The trap can tell whether either was opened.
  const QString refusal =
      QStringLiteral("No <b>way</b><img src=\"%1\"><table background=\"%2\"><tr><td>!</td></tr></table>")
          .arg(trap.fifoPath(), trap.filePath());
  logInWithStoredSettings(QStringLiteral("alice"));
  // Shared by the three result boxes. Grabbing the box renders it, so that a file named in the
  // markup would be loaded at this point and not after the check.
  const auto expectShownAsWritten = [&](RequestResultBox* box) {
    ASSERT_NE(box, nullptr);
    box->grab();
    EXPECT_EQ(trap.check(), QStringList());
    // The text is compared as a reader sees it in the label's format. Only the end is compared,
    // since a sentence of the box's own comes before the error.
    EXPECT_TRUE(shownText(box->textLabel()->text(), box->textLabel()->textFormat())
                    .endsWith(QStringLiteral("Error: ") + refusal))
        << box->textLabel()->text().toStdString();
  };

  // Renaming.
  QAction* rename = actionWithText(stack.get(), kBobId, QStringLiteral("Change Username"));
  nextTurns();
  ASSERT_NE(rename, nullptr);
  auto* renameForm = dialogAfterTriggering<ChangeUserNameForm>(stack.get(), rename);
  ASSERT_NE(renameForm, nullptr);
  renameForm->newNameField()->setText(QStringLiteral("robert"));
  // The refusal has to be in place before the click that sends the request, and it holds for one
  // request of this type.
  peer->refuseNextRequest(NetworkMessageType::SetUserNameRequest, refusal);
  QTest::mouseClick(renameForm->saveButton(), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return lastDialogIn<RequestResultBox>(stack.get()) != nullptr; }));
  expectShownAsWritten(lastDialogIn<RequestResultBox>(stack.get()));

  // Setting another user's password.
  QPointer<ChangeUserPasswordDialog> dialog = openDialog(kBobId);
  ASSERT_TRUE(dialog);
  formOf(dialog)->newPasswordField()->setText(kNewPassword);
  peer->refuseNextRequest(NetworkMessageType::SetUserPasswordRequest, refusal);
  QTest::mouseClick(formOf(dialog)->submitButton(), Qt::LeftButton);
  // Asks this dialog for its box. A search through the main window would already find the one left
  // from renaming.
  ASSERT_TRUE(waitUntil([&] { return boxOf(dialog) != nullptr; }));
  expectShownAsWritten(boxOf(dialog));

  // Resetting it.
  QAction* reset = actionWithText(stack.get(), kBobId, QStringLiteral("Reset User Password"));
  nextTurns();
  ASSERT_NE(reset, nullptr);
  // Boxes from the steps before are still open, so a box being there proves nothing. Their number
  // is taken before the confirmation, and the wait is for one more.
  const int boxesBefore = int(findAllOf<RequestResultBox>(stack->mainWindow()).size());
  auto* confirmation = dialogAfterTriggering<InteractiveConfirmationBox>(stack.get(), reset);
  ASSERT_NE(confirmation, nullptr);
  peer->refuseNextRequest(NetworkMessageType::ForceUserToChangeItsPasswordRequest, refusal);
  clickCell(cellOf(confirmation, confirmation->yesAction()));
  ASSERT_TRUE(waitUntil([&] { return findAllOf<RequestResultBox>(stack->mainWindow()).size() > boxesBefore; }));
  expectShownAsWritten(lastDialogIn<RequestResultBox>(stack.get()));
}

TEST_F(AccountDialogsPeerTest, APasswordResetShowsATemporaryLoginLinkOnceAndLogsNoSecret) {
  // Begins before the login, so the log of the whole test is searched for the password at the end.
  LogCapture log;
  logInWithStoredSettings(QStringLiteral("alice"));
  QString temporaryPassword;
  // Takes the temporary password from the response as it arrives. The network object is also the
  // context of the connection, so the lambda is not called once that is gone.
  QObject::connect(stack->network(), &Network::networkMessage, stack->network(), [&](const NetworkMessage& message) {
    if (const auto* reset = dynamic_cast<const ForceUserToChangeItsPasswordResponse*>(&message))
      temporaryPassword = reset->newTemporaryPassword();
  });
  QAction* own = actionWithText(stack.get(), kAdminAlice, QStringLiteral("Reset User Password"));
  nextTurns();
  ASSERT_NE(own, nullptr);
  // The action does exist for the own account and is hidden, which is why it is fetched without
  // the visibility check of the helper.
  EXPECT_FALSE(own->isVisible()) << "never for my own account";
  QAction* reset = shownActionWithText(stack.get(), kBobId, QStringLiteral("Reset User Password"));
  ASSERT_NE(reset, nullptr);
  auto* confirmation = dialogAfterTriggering<InteractiveConfirmationBox>(stack.get(), reset);
  ASSERT_NE(confirmation, nullptr);
  EXPECT_EQ(confirmation->body()->label()->text(),
            QStringLiteral("The user password for Bob <b>Bold</b> will be reset.\r\n\r\nAre you sure?"));
  clickCell(cellOf(confirmation, confirmation->yesAction()));
  ASSERT_TRUE(waitUntil([&] { return lastDialogIn<ForceUserToChangeItsPasswordResponseBox>(stack.get()) != nullptr; }));
  auto* box = lastDialogIn<ForceUserToChangeItsPasswordResponseBox>(stack.get());
  // Takes the password from the peer's account as well, so the link is compared with what the
  // server would accept and not just with what the client was told.
  for (const PeerAccount& account : peer->accounts()) {
    if (account.userId == kBobId) temporaryPassword = account.password;
  }
  // Shows that a password was found at all. An empty one would be contained in whatever text, and
  // the check of the link below would pass for nothing.
  ASSERT_TRUE(temporaryPassword.startsWith(QStringLiteral("Tmp-")));
  EXPECT_EQ(box->windowTitle(), QStringLiteral("Bob <b>Bold</b> (bob) - User password successfully reset"));
  const QUrl link(box->linkField()->text());
  const QUrlQuery query(link.query());
  // Decoded, because host, port, name and password may be percent-encoded in the link and would
  // then not be found as plain text.
  const QString queryText = query.toString(QUrl::FullyDecoded);
  EXPECT_TRUE(queryText.contains(peer->serverAddress().host())) << queryText.toStdString();
  EXPECT_TRUE(queryText.contains(QString::number(peer->serverAddress().port())));
  EXPECT_TRUE(queryText.contains(QStringLiteral("bob")));
  EXPECT_TRUE(queryText.contains(temporaryPassword));
  // The link can be longer than the field, and with the cursor at the start its beginning is what
  // shows.
  EXPECT_EQ(box->linkField()->cursorPosition(), 0);
  QTest::mouseClick(box->copyButton(), Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), box->linkField()->text());
  // Bob must change it; the peer took the temporary one for his account.
  ASSERT_TRUE(waitUntil([&] {
    return stack->engine()->userEngine()->findUserByUserId(kBobId).properties().isUserForcedToChangeItsPassword();
  }));
  writeScreenshot(box->window(), QStringLiteral("user_actions_password_reset_link"));
  for (const QString& line : log.messages()) EXPECT_FALSE(line.contains(temporaryPassword)) << line.toStdString();
}

TEST_F(AccountDialogsPeerTest, ARenewedTokenShowsOnceAsLowerCaseHexAndIsLoggedNowhere) {
  LogCapture log;
  logInWithStoredSettings(QStringLiteral("alice"));
  QAction* action = shownActionWithText(stack.get(), kBobId, QStringLiteral("Web API Access Token"));
  ASSERT_NE(action, nullptr);
  auto* form = dialogAfterTriggering<RenewWebApiAccessTokenForm>(stack.get(), action);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Bob <b>Bold</b> (bob) - Renew Web-API Access Token"));
  // The title above has the name as it is, while the explanation is rich text and needs it
  // escaped.
  EXPECT_TRUE(RenewWebApiAccessTokenForm::explanationText(peer->store().user(kBobId))
                  .contains(QStringLiteral("<b>Bob &lt;b&gt;Bold&lt;/b&gt; (bob)</b>")));
  // One request at a time: each renewal makes the token before it useless.
  QTest::mouseClick(form->renewButton(), Qt::LeftButton);
  // Checked with no turn of the event loop in between, so the button is disabled by the click
  // itself and not by the answer.
  EXPECT_FALSE(form->renewButton()->isEnabled());
  ASSERT_TRUE(waitUntil([&] { return lastDialogIn<RenewWebApiAccessTokenSuccessBox>(stack.get()) != nullptr; }));
  auto* box = lastDialogIn<RenewWebApiAccessTokenSuccessBox>(stack.get());
  const QString hex = box->tokenField()->text();
  const QByteArray token = peer->store().webApiAccessToken(kBobId);
  // The length rules out an empty or cut token: 24 bytes make 48 hex digits in the field.
  ASSERT_EQ(token.size(), 24);
  EXPECT_EQ(hex, QString::fromLatin1(token.toHex()));
  // States the lower case by itself, so it would hold even if the way the expected text is made
  // changed.
  EXPECT_EQ(hex, hex.toLower());
  QStringList boxTexts;
  for (const QLabel* label : box->findChildren<QLabel*>()) boxTexts.append(label->text());
  EXPECT_TRUE(boxTexts.contains("Note: Treat the Web API Access Token like your password and keep it secret."))
      << boxTexts.join('|').toStdString();
  QTest::mouseClick(box->copyButton(), Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), hex);
  for (const QString& line : log.messages()) {
    EXPECT_FALSE(line.contains(hex)) << line.toStdString();
  }

  // Closed and opened again: the explanation, not the old token.
  QWidget* toolWidget = box->parentWidget();
  while (toolWidget && !qobject_cast<ToolWidget*>(toolWidget)) toolWidget = toolWidget->parentWidget();
  delete toolWidget;
  nextTurns();
  // The same action is triggered again and has to build a new form. The check after it makes sure
  // that no box with the old token is left in the main window.
  EXPECT_NE(dialogAfterTriggering<RenewWebApiAccessTokenForm>(stack.get(), action), nullptr);
  EXPECT_EQ(lastDialogIn<RenewWebApiAccessTokenSuccessBox>(stack.get()), nullptr);

  // An ordinary user without the permission: no such action for anybody, himself included.
  stack.reset();
  // The old stack was destroyed first, so the searches below see gina's client alone.
  stack = loggedInStack(peer.get(), QStringLiteral("gina"));
  QAction* ginas = actionWithText(stack.get(), kGinaId, QStringLiteral("Web API Access Token"));
  nextTurns();
  // The action must exist and be hidden; a missing one would mean that its text was not found, and
  // the visibility check would prove nothing.
  ASSERT_NE(ginas, nullptr);
  EXPECT_FALSE(ginas->isVisible());
}

// The explanation is a text of the display language like the title and the button around it.
TEST_F(AccountDialogsPeerTest, TheRenewalFormExplainsInTheDisplayLanguage) {
  const Tr::LanguageId language = Tr::displayLanguage();
  // A shared pointer calls its deleter even when it holds null, so this restores the language on
  // leaving the test, also when an ASSERT returns early. The display language is global and would
  // otherwise stay German for later tests.
  const std::shared_ptr<void> languageBack(nullptr, [language](void*) { Tr::setDisplayLanguage(language); });
  // Set before the login and the action, so the action's text, by which it is looked up below, is
  // already German.
  Tr::setDisplayLanguage(Tr::German);
  logInWithStoredSettings(QStringLiteral("alice"));
  QAction* action = shownActionWithText(stack.get(), kBobId, QStringLiteral("Web-API-Zugriffstoken"));
  ASSERT_NE(action, nullptr);
  auto* form = dialogAfterTriggering<RenewWebApiAccessTokenForm>(stack.get(), action);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Bob <b>Bold</b> (bob) - Web-API-Zugriffstoken erneuern"));
  EXPECT_EQ(form->renewButton()->text(), QStringLiteral("Web-API-Zugriffstoken erneuern"));
  const QList<QLabel*> labels = form->findChildren<QLabel*>();
  // One label means that the explanation is the form's entire text apart from title and button, so
  // nothing untranslated can stand beside it.
  ASSERT_EQ(labels.size(), 1);
  // Compares the text as shown, with markup resolved: the name keeps its literal tags, which
  // proves that they were escaped.
  EXPECT_EQ(shownAutoText(labels.first()->text()),
            QStringLiteral("Sie sind dabei, das Web-API-Zugriffstoken für den Benutzer Bob <b>Bold</b> (bob) zu "
                           "erneuern\nUm über die Web-API mit dem Quelda-Server zu kommunizieren, müssen Sie dieses "
                           "Token mit jeder HTTP-Anfrage senden.\nHinweis: Das alte Web-API-Zugriffstoken (falls "
                           "vorhanden) wird ungültig."));
  EXPECT_EQ(labels.first()->text(), RenewWebApiAccessTokenForm::explanationText(peer->store().user(kBobId)));
  writeScreenshot(form->window(), QStringLiteral("user_actions_renew_web_api_token_german"));
}

// The note under a shown token is a sentence in every display language: its text and one full stop.
TEST_F(AccountDialogsPeerTest, TheTokensNoteEndsWithItsFullStopInEveryDisplayLanguage) {
  const Tr::LanguageId language = Tr::displayLanguage();
  const std::shared_ptr<void> languageBack(nullptr, [language](void*) { Tr::setDisplayLanguage(language); });
  logInWithStoredSettings(QStringLiteral("alice"));
  // Made by hand, as only the note matters here: no request goes to the peer, and three bytes do
  // for a token.
  const RenewWebApiAccessTokenResponse response(7, QByteArray::fromHex("00ff10"));
  for (const Tr::LanguageId languageId : Tr::allLanguageIds()) {
    SCOPED_TRACE(Tr::toLanguageCode(languageId).toStdString());
    Tr::setDisplayLanguage(languageId);
    // Built anew in each pass after the language is set, so its texts are made in that language.
    // It has no parent and ends with the pass.
    RenewWebApiAccessTokenSuccessBox box(response, kBobId, stack->viewContext, nullptr);
    QStringList labels;
    // Goes through the layout and not through the children, as its order is the one on screen: of
    // the two labels the last is the note.
    for (int i = 0; i < box.layout()->count(); ++i) {
      if (const auto* label = qobject_cast<QLabel*>(box.layout()->itemAt(i)->widget())) labels.append(label->text());
    }
    ASSERT_EQ(labels.size(), 2);
    const QString note = labels.last();
    EXPECT_TRUE(note.endsWith(QLatin1Char('.'))) << note.toStdString();
    // Without its last character the note must not end in a full stop again, neither the Latin nor
    // the ideographic one. For example "secret.." would leave "secret." and fail, as would a
    // translation that brings its own stop before the added one.
    EXPECT_FALSE(note.chopped(1).endsWith(QLatin1Char('.')) || note.chopped(1).endsWith(QChar(0x3002)))
        << note.toStdString();
    // One language is compared word for word, so that a note consisting of little more than a full
    // stop could not pass everywhere.
    if (languageId == Tr::English) {
      EXPECT_EQ(note, QStringLiteral("Note: Treat the Web API Access Token like your password and keep it secret."));
    }
  }
}

}  // namespace account_dialogs_test
