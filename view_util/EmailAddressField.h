#pragma once
// The text field of every form that asks for an e-mail address.
#include "widgets/mtext_field/MTextField.h"

class EmailAddressField : public MTextField {
 public:
  explicit EmailAddressField(QWidget* parent = nullptr);
};
