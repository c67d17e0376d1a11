#pragma once
// The server's port, checked by PortNumberInputValidator. Starts empty: there is no default port,
// and the text is never trimmed, so callers convert it themselves.
#include "widgets/mtext_field/MTextField.h"

class QueldaServerPortField : public MTextField {
 public:
  explicit QueldaServerPortField(QWidget* parent);
};
