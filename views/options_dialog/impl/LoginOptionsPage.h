#pragma once
// The "Login" page: the server's host and port, the user name, the password and automatic login
// of a profile. Changes wait for Apply.
#include "options_widget/OptionsPage.h"

class LoginConfig;
class MCheckBox;
class PasswordField;
class QueldaServerHostField;
class QueldaServerPortField;
class QueldaUserNameField;

namespace options_dialog_impl {

class LoginOptionsPage : public OptionsPage {
  Q_OBJECT

 public:
  explicit LoginOptionsPage(OptionsWidget* optionsWidget);
  ~LoginOptionsPage() override;

  void load() override;
  void save() override;

  // The stored section with what the controls hold.
  LoginConfig toLoginConfig() const;

  QueldaServerHostField* hostField() const { return m_hostField; }
  QueldaServerPortField* portField() const { return m_portField; }
  QueldaUserNameField* userNameField() const { return m_userNameField; }
  PasswordField* passwordField() const { return m_passwordField; }
  MCheckBox* autoLoginCheckBox() const { return m_autoLoginCheckBox; }

 private:
  QueldaServerHostField* m_hostField;
  QueldaServerPortField* m_portField;
  QueldaUserNameField* m_userNameField;
  PasswordField* m_passwordField;
  MCheckBox* m_autoLoginCheckBox;
};

}  // namespace options_dialog_impl
