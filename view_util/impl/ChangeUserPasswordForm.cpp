/*
 * Asks for the current and the new password and lets the user submit them once both are
 * acceptable. Each edit of either field runs adjustControls(), which switches the button. The form
 * changes no password itself: it emits done, and the owner reads the two texts.
 */
#include "view_util/ChangeUserPasswordForm.h"

#include "view_util/PasswordField.h"
#include "view_util/impl/PasswordFieldTexts.h"
#include "widgets/form_layout/FormLayout.h"
#include "widgets/mbutton/MButton.h"

ChangeUserPasswordForm::ChangeUserPasswordForm(QWidget* parent)
    : QWidget(parent),
      m_currentPasswordField(new PasswordField(PasswordInputValidator::ExistingPassword, this)),
      m_newPasswordField(new PasswordField(PasswordInputValidator::NewPassword, this)),
      m_submitButton(new MButton(view_util_impl::PasswordFieldTexts::submit(), this)) {
  m_currentPasswordField->setLabelText(view_util_impl::PasswordFieldTexts::currentPassword());
  m_newPasswordField->setLabelText(view_util_impl::PasswordFieldTexts::newPassword());
  connect(m_currentPasswordField, &MTextField::textChanged, this, &ChangeUserPasswordForm::adjustControls);
  connect(m_newPasswordField, &MTextField::textChanged, this, &ChangeUserPasswordForm::adjustControls);
  // The button is enabled only while the input is accepted, so a click on it needs no further
  // check here.
  connect(m_submitButton, &MButton::clicked, this, &ChangeUserPasswordForm::done);

  auto* layout = new FormLayout(this);
  layout->addWidget(m_currentPasswordField);
  layout->addWidget(m_newPasswordField);
  layout->addButtonBar(m_submitButton);
  layout->addStretch(1);
  // No text has changed yet, so the button needs its first state set by hand.
  adjustControls();
}

void ChangeUserPasswordForm::adjustControls() {
  // Whether the owner hid the field, not whether it is on screen now: before the form is shown
  // every field is invisible, and an empty current password must still hold Submit back.
  const bool isCurrentPasswordAccepted = m_currentPasswordField->isHidden() || m_currentPasswordField->isTextValid();
  m_submitButton->setEnabled(isCurrentPasswordAccepted && m_newPasswordField->isTextValid());
}

// A hidden current password no longer counts. Hiding changes no text and so sends no signal, which
// is why the button is updated here.
void ChangeUserPasswordForm::setCurrentPasswordRequired(bool required) {
  m_currentPasswordField->setVisible(required);
  adjustControls();
}

void ChangeUserPasswordForm::setCurrentPassword(const QString& password) { m_currentPasswordField->setText(password); }

QString ChangeUserPasswordForm::currentPassword() const { return m_currentPasswordField->text(); }

QString ChangeUserPasswordForm::newPassword() const { return m_newPasswordField->text(); }

#include "view_util/moc_ChangeUserPasswordForm.cpp"
