#pragma once
// The masked password field of every form, with a button that shows the typed text and masks it
// again. Mode 0 checks a password that exists (any 1 to 128 characters); mode 1 checks one being
// chosen (printable ASCII without blanks) and explains the rules in the field's info text.
#include "core/input_validators/PasswordInputValidator.h"
#include "widgets/mtext_field/MTextField.h"

class MButton;

class PasswordField : public MTextField {
 public:
  explicit PasswordField(QWidget* parent = nullptr);
  PasswordField(PasswordInputValidator::ValidationMode validationMode, QWidget* parent = nullptr);

  MButton* showPasswordButton() const { return m_showPasswordButton; }

  // Plain text when the field masks it (or echoes nothing), masked again otherwise; the button
  // always offers the other state.
  void onShowPasswordButtonClicked();

 private:
  MButton* m_showPasswordButton;
};
