// The password and e-mail fields and the password change form: masking and unmasking, the two
// validation modes, and when the form lets the user submit.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "look/Glyphs.h"
#include "view_util/ChangeUserPasswordForm.h"
#include "view_util/EmailAddressField.h"
#include "view_util/PasswordField.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"

namespace password_fields_test {

TEST(PasswordFieldTest, EachClickTogglesBetweenMaskedAndPlainAndOffersTheOtherState) {
  QWidget host;
  PasswordField field(&host);
  EXPECT_EQ(field.echoMode(), QLineEdit::Password);
  EXPECT_EQ(field.trailingWidget(), field.showPasswordButton());
  EXPECT_EQ(field.showPasswordButton()->fetchSvgIcon(), Glyphs::passwordShow());

  field.showPasswordButton()->click();
  EXPECT_EQ(field.echoMode(), QLineEdit::Normal);
  EXPECT_EQ(field.showPasswordButton()->fetchSvgIcon(), Glyphs::passwordHide());
  EXPECT_EQ(field.showPasswordButton()->toolTip(), QStringLiteral("Hide password"));

  field.showPasswordButton()->click();
  EXPECT_EQ(field.echoMode(), QLineEdit::Password);
  EXPECT_EQ(field.showPasswordButton()->fetchSvgIcon(), Glyphs::passwordShow());
  EXPECT_EQ(field.showPasswordButton()->toolTip(), QStringLiteral("Show password"));
}

TEST(PasswordFieldTest, AFieldThatEchoesNothingShowsPlainTextOnTheFirstClick) {
  QWidget host;
  PasswordField field(&host);
  field.setEchoMode(QLineEdit::NoEcho);
  field.showPasswordButton()->click();
  EXPECT_EQ(field.echoMode(), QLineEdit::Normal);
}

TEST(PasswordFieldTest, TheModesJudgeTheTextsTheirOwnWay) {
  struct Case {
    QString text;
    bool validAsExisting;
    bool validAsNew;
  };
  const QList<Case> cases = {
      {QString(), false, false},
      {QStringLiteral("x"), true, true},
      {QStringLiteral("two words"), true, false},
      {QStringLiteral("Caf\u00e9-Noir-99"), true, false},
      {QStringLiteral("Str0ng!Pass~word"), true, true},
      {QString(128, QLatin1Char('a')), true, true},
      {QString(129, QLatin1Char('a')), false, false},
  };
  QWidget host;
  PasswordField existing(PasswordInputValidator::ExistingPassword, &host);
  PasswordField chosen(PasswordInputValidator::NewPassword, &host);
  EXPECT_EQ(existing.label()->text(), QStringLiteral("Password"));
  ASSERT_NE(chosen.infoWidget(), nullptr);
  for (const Case& c : cases) {
    existing.setText(c.text);
    chosen.setText(c.text);
    EXPECT_EQ(existing.isTextValid(), c.validAsExisting) << c.text.toStdString();
    EXPECT_EQ(chosen.isTextValid(), c.validAsNew) << c.text.toStdString();
  }
}

TEST(EmailAddressFieldTest, AcceptsAnAddressOfAtMost253Characters) {
  QWidget host;
  EmailAddressField field(&host);
  EXPECT_EQ(field.label()->text(), QStringLiteral("E-mail address"));
  const QString domain = QStringLiteral("@example.com");
  field.setText(QString(253 - domain.size(), QLatin1Char('a')) + domain);
  EXPECT_TRUE(field.isTextValid());
  field.setText(QString(254 - domain.size(), QLatin1Char('a')) + domain);
  EXPECT_FALSE(field.isTextValid());
  field.setText(QStringLiteral("no address"));
  EXPECT_FALSE(field.isTextValid());
}

class ChangeUserPasswordFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(400, 400);
    form = new ChangeUserPasswordForm(&window);
    window.show();
  }
  bool isSubmitEnabled() const { return form->submitButton()->isEnabled(); }

  QWidget window;
  ChangeUserPasswordForm* form = nullptr;
};

TEST_F(ChangeUserPasswordFormTest, WithTheCurrentPasswordRequiredBothMustBeValid) {
  EXPECT_EQ(form->currentPasswordField()->label()->text(), QStringLiteral("Current Password"));
  EXPECT_EQ(form->newPasswordField()->label()->text(), QStringLiteral("New Password"));
  EXPECT_FALSE(isSubmitEnabled());
  form->newPasswordField()->setText(QStringLiteral("N3w-Secret"));
  EXPECT_FALSE(isSubmitEnabled()) << "an empty current password blocks Submit";
  form->setCurrentPassword(QStringLiteral("old secret \u00e9"));
  EXPECT_TRUE(isSubmitEnabled()) << "blanks and accents are fine in the current password";
  form->newPasswordField()->setText(QStringLiteral("new secret"));
  EXPECT_FALSE(isSubmitEnabled()) << "a blank is not allowed in a new password";
  form->newPasswordField()->setText(QStringLiteral("Caf\u00e9Noir"));
  EXPECT_FALSE(isSubmitEnabled()) << "an accent is not allowed in a new password";
}

TEST_F(ChangeUserPasswordFormTest, AHiddenCurrentPasswordNeverBlocksSubmit) {
  form->setCurrentPasswordRequired(false);
  EXPECT_FALSE(form->currentPasswordField()->isVisible());
  EXPECT_FALSE(isSubmitEnabled());
  form->newPasswordField()->setText(QStringLiteral("N3w-Secret"));
  EXPECT_TRUE(isSubmitEnabled());
  form->setCurrentPasswordRequired(true);
  EXPECT_FALSE(isSubmitEnabled());
}

TEST(ChangeUserPasswordFormNotShownTest, AnEmptyCurrentPasswordBlocksSubmitBeforeTheFormIsShown) {
  ChangeUserPasswordForm form;
  form.newPasswordField()->setText(QStringLiteral("N3w-Secret"));
  EXPECT_FALSE(form.submitButton()->isEnabled());
}

TEST_F(ChangeUserPasswordFormTest, SubmitHandsBothPasswordsToTheOwner) {
  QSignalSpy done(form, &ChangeUserPasswordForm::done);
  form->setCurrentPassword(QStringLiteral("old"));
  form->newPasswordField()->setText(QStringLiteral("N3w-Secret"));
  QTest::mouseClick(form->submitButton(), Qt::LeftButton);
  EXPECT_EQ(done.count(), 1);
  EXPECT_EQ(form->currentPassword(), QStringLiteral("old"));
  EXPECT_EQ(form->newPassword(), QStringLiteral("N3w-Secret"));
}

}  // namespace password_fields_test
