#pragma once
// The account's user name, checked by UserNameInputValidator. The text is kept as typed: case and
// surrounding blanks are the caller's affair.
#include "widgets/mtext_field/MTextField.h"

class QueldaUserNameField : public MTextField {
 public:
  explicit QueldaUserNameField(QWidget* parent);
};
