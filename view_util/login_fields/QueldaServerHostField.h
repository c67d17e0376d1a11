#pragma once
// The server's host name or address literal, checked by HostNameInputValidator. Starts empty.
#include "widgets/mtext_field/MTextField.h"

class QueldaServerHostField : public MTextField {
 public:
  explicit QueldaServerHostField(QWidget* parent);
};
