#pragma once
// The "Proxy Settings" page: whether a profile connects through a SOCKS5 proxy, and the proxy's
// address and credentials. Changes wait for Apply.
#include "options_widget/OptionsPage.h"

class MCheckBox;
class MTextField;
class PasswordField;

namespace options_dialog_impl {

class NetworkProxyOptionsPage : public OptionsPage {
  Q_OBJECT

 public:
  explicit NetworkProxyOptionsPage(OptionsWidget* optionsWidget);
  ~NetworkProxyOptionsPage() override;

  void adjustControls() override;
  void load() override;
  void save() override;

  MCheckBox* proxySwitch() const { return m_proxySwitch; }
  MTextField* hostField() const { return m_hostField; }
  MTextField* portField() const { return m_portField; }
  MTextField* userNameField() const { return m_userNameField; }
  PasswordField* passwordField() const { return m_passwordField; }

 private:
  void createControls();
  void layoutControls();
  void connectControls();

  MCheckBox* m_proxySwitch = nullptr;
  MTextField* m_hostField = nullptr;
  MTextField* m_portField = nullptr;
  MTextField* m_userNameField = nullptr;
  PasswordField* m_passwordField = nullptr;
};

}  // namespace options_dialog_impl
