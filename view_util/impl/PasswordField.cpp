#include "view_util/PasswordField.h"

#include "look/Glyphs.h"
#include "view_util/impl/PasswordFieldTexts.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"

PasswordField::PasswordField(QWidget* parent) : PasswordField(PasswordInputValidator::ExistingPassword, parent) {}

PasswordField::PasswordField(PasswordInputValidator::ValidationMode validationMode, QWidget* parent)
    : MTextField(parent), m_showPasswordButton(new MButton(Glyphs::passwordShow(), this)) {
  m_showPasswordButton->setStyle(MButtonStyleBuddy::global());
  setLabelText(view_util_impl::PasswordFieldTexts::password());
  auto* validator = new PasswordInputValidator(validationMode);
  setInputValidator(validator);
  if (validationMode == PasswordInputValidator::NewPassword) {
    setInfoText(validator->requirements());
  }
  setTrailingWidget(m_showPasswordButton);
  QObject::connect(m_showPasswordButton, &MButton::clicked, this, [this] { onShowPasswordButtonClicked(); });
  setEchoMode(QLineEdit::Password);
}

void PasswordField::onShowPasswordButtonClicked() {
  if (echoMode() != QLineEdit::Normal) {
    setEchoMode(QLineEdit::Normal);
    m_showPasswordButton->setIcon(Glyphs::passwordHide());
    m_showPasswordButton->setToolTip(view_util_impl::PasswordFieldTexts::hidePassword());
  } else {
    setEchoMode(QLineEdit::Password);
    m_showPasswordButton->setIcon(Glyphs::passwordShow());
    m_showPasswordButton->setToolTip(view_util_impl::PasswordFieldTexts::showPassword());
  }
}
