#include "core/input_validators/HostNameInputValidator.h"
#include "core/input_validators/PortNumberInputValidator.h"
#include "core/input_validators/UserNameInputValidator.h"
#include "view_util/login_fields/QueldaServerHostField.h"
#include "view_util/login_fields/QueldaServerPortField.h"
#include "view_util/login_fields/QueldaUserNameField.h"
#include "view_util/login_fields/impl/Msg.h"

// The validator comes before the label: handing it over makes its requirements the info text,
// which the port and user-name fields then replace with their own explanation.

QueldaServerHostField::QueldaServerHostField(QWidget* parent) : MTextField(parent) {
  setInputValidator(new HostNameInputValidator());
  setLabelText(login_fields_impl::Msg::serverHost());
}

QueldaServerPortField::QueldaServerPortField(QWidget* parent) : MTextField(parent) {
  setInputValidator(new PortNumberInputValidator());
  setLabelText(login_fields_impl::Msg::serverPort());
  setInfoText(login_fields_impl::Msg::serverPortInfo());
}

QueldaUserNameField::QueldaUserNameField(QWidget* parent) : MTextField(parent) {
  setInputValidator(new UserNameInputValidator());
  setLabelText(login_fields_impl::Msg::userName());
  setInfoText(login_fields_impl::Msg::userNameInfo());
}
