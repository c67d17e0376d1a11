// A user whose record carries the server's demand to change the password logs in through the real
// main window: a form that cannot be closed lies over the main widget until the change went
// through; a refusal keeps it, success logs in again with the new password and leaves no dialog.
#include <QLabel>
#include <QMessageBox>

#include "PeerShellFixture.h"
#include "app/main_widget/impl/ForcedPasswordChange.h"
#include "app/user_login_dialog/UserLoginDialog.h"
#include "app/user_login_dialog/impl/Msg.h"
#include "core/internationalization/TrCommon.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "protocol/NetworkMessageType.h"
#include "tests/peer/ProtocolPeer.h"
#include "view_util/ChangeUserPasswordForm.h"
#include "view_util/PasswordField.h"
#include "view_util/ViewContext.h"
#include "widgets/mbutton/MButton.h"

namespace shell_test {
namespace forced_password_change_shell_test {

using main_widget_impl::ForceUserChangePasswordWidget;

const QString kNewPassword = QStringLiteral("alice-N3w-Pa55word-2718");

bool anyLabelSays(const QString& text) {
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->isVisible() && label->text().contains(text))
      return true;
  }
  return false;
}

void typeNewPasswordAndSubmit(ChangeUserPasswordForm* form, const QString& password) {
  form->newPasswordField()->setText(QString());
  QTest::keyClicks(form->newPasswordField()->editor(), password);
  ASSERT_TRUE(form->submitButton()->isEnabled());
  QTest::mouseClick(form->submitButton(), Qt::LeftButton);
}

class ForcedPasswordChangeShellTest : public PeerShellFixture {
 protected:
  void SetUp() override {
    PeerShellFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(startPeer([](ProtocolPeer& peer) {
      peer.setUserForcedToChangePassword(kAliceId, true);
      peer.setServerCertificate(PeerCertificateKind::SelfSigned);
    }));
    // Logged in through the form's click: a profile that logs in by itself would not wait for it.
    saveLogin(QStringLiteral("Work"), QStringLiteral("alice"), kAlicePassword);
  }

  MainWidget* logInThroughTheDialog() {
    openMainWindow();
    if (!clickLoginOnTheForm()) return nullptr;
    QMessageBox* trust = nullptr;
    const auto certificateQuestion = [&] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box && box->isVisible() && buttonOf(box, user_login_dialog_impl::Msg::trustCertificate())) trust = box;
      }
      return trust != nullptr;
    };
    if (!waitUntil(certificateQuestion, 20'000)) return nullptr;
    QTest::mouseClick(buttonOf(trust, user_login_dialog_impl::Msg::trustCertificate()), Qt::LeftButton);
    MainWidget* mainWidget = nullptr;
    waitUntil([&] { return (mainWidget = qobject_cast<MainWidget*>(tab(0))) != nullptr; }, 20'000);
    return mainWidget;
  }
};

TEST_F(ForcedPasswordChangeShellTest, TheFormLiesOverTheMainWidgetARefusalKeepsItAndSuccessLogsInWithTheNewPassword) {
  MainWidget* mainWidget = logInThroughTheDialog();
  ASSERT_NE(mainWidget, nullptr);
  Network* network = mainWidget->viewContext()->network();

  ForceUserChangePasswordWidget* widget = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (widget = findInApp<ForceUserChangePasswordWidget>()) && widget->isVisible(); },
                        20'000));
  EXPECT_EQ(widget->host(), mainWidget);
  EXPECT_EQ(widget->form()->windowTitle(), QStringLiteral("Work - Force Reset Password"));
  EXPECT_FALSE(widget->form()->currentPasswordField()->isVisible()) << "the stored password is sent";
  nextTurns();
  writeScreenshot(window, QStringLiteral("forced-password-change"));

  // More triggers while the form is up leave one form.
  peer->setUserForcedToChangePassword(kAliceId, true);
  peer->announceDataSyncRequired({kAliceId});
  nextTurns(8);
  int forms = 0;
  for (QWidget* candidate : QApplication::allWidgets()) forms += qobject_cast<ForceUserChangePasswordWidget*>(candidate) ? 1 : 0;
  EXPECT_EQ(forms, 1);

  // The peer refuses a new password equal to the current one: the overlay shows its words, the
  // form stays, the user stays logged in.
  typeNewPasswordAndSubmit(widget->form(), kAlicePassword);
  ASSERT_TRUE(waitUntil([&] { return anyLabelSays(QStringLiteral("must differ from the current one")); }, 20'000));
  writeScreenshot(window, QStringLiteral("forced-password-change-refused"));
  EXPECT_EQ(findInApp<ForceUserChangePasswordWidget>(), widget);
  EXPECT_EQ(network->networkState(), NetworkState::LoggedIn);
  for (QWidget* candidate : QApplication::allWidgets()) {
    auto* ok = qobject_cast<MButton*>(candidate);
    if (ok && ok->isVisible() && ok->text() == TrCommon::ok()) QTest::mouseClick(ok, Qt::LeftButton);
  }
  nextTurns();

  typeNewPasswordAndSubmit(widget->form(), kNewPassword);
  ASSERT_TRUE(waitUntil([&] { return peer->accounts().first().password == kNewPassword; }, 20'000));
  ASSERT_TRUE(waitUntil(
      [&] {
        return findInApp<ForceUserChangePasswordWidget>() == nullptr &&
               network->networkState() == NetworkState::LoggedIn;
      },
      20'000));
  nextTurns(8);
  EXPECT_EQ(network->networkState(), NetworkState::LoggedIn);
  EXPECT_EQ(LoginConfig::getFrom(config->findProfile(QStringLiteral("Work"))).password(), kNewPassword);
  UserLoginDialog* dialog = findInApp<UserLoginDialog>();
  EXPECT_TRUE(dialog == nullptr || !dialog->isVisible()) << "no login dialog is left open";
  EXPECT_EQ(findInApp<ForceUserChangePasswordWidget>(), nullptr) << "the lifted demand shows no new form";
  writeScreenshot(window, QStringLiteral("forced-password-change-done"));
}

}  // namespace forced_password_change_shell_test
}  // namespace shell_test
