#include "views/options_dialog/impl/NetworkProxyOptionsPage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/input_validators/PortNumberInputValidator.h"
#include "look/DpiInfo.h"
#include "view_util/NetworkProxyConfig.h"
#include "view_util/PasswordField.h"
#include "views/options_dialog/impl/Msg.h"
#include "views/options_dialog/impl/PageLayout.h"
#include "views/options_dialog/impl/Resources.h"
#include "widgets/info_button/InfoButton.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mgroup_box/MGroupBox.h"
#include "widgets/mtext_field/MTextField.h"

namespace options_dialog_impl {

NetworkProxyOptionsPage::NetworkProxyOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget, nullptr) {
  setIcon(Resources::global()->networkProxyIcon);
  setTitle(Msg::proxySettings());
  setAutoSavePolicy(SaveOnApply);
  createControls();
  layoutControls();
  connectControls();
  adjustControls();
}

NetworkProxyOptionsPage::~NetworkProxyOptionsPage() = default;

void NetworkProxyOptionsPage::createControls() {
  m_proxySwitch = new MCheckBox(Msg::useSocks5ProxyServer(), this);
  m_hostField = new MTextField(this);
  m_hostField->setLabelText(Msg::proxyHost());
  m_portField = new MTextField(this);
  m_portField->setLabelText(Msg::proxyPort());
  m_portField->setInputValidator(new PortNumberInputValidator(m_portField));
  m_userNameField = new MTextField(this);
  m_userNameField->setLabelText(Msg::username());
  m_passwordField = new PasswordField(this);
  // A proxy may take any password, the empty one included.
  m_passwordField->setInputValidator(nullptr);
}

void NetworkProxyOptionsPage::layoutControls() {
  QVBoxLayout* page = makePageLayout(this);
  auto* firstRow = new QHBoxLayout();
  firstRow->setContentsMargins(0, 0, 0, 0);
  firstRow->addWidget(m_proxySwitch);
  firstRow->addStretch();
  firstRow->addWidget(new InfoButton(Msg::proxyInfo(), this));
  page->addLayout(firstRow);
  const int maxGroupWidth = DpiInfo(this).dipToLogicalX(320);
  const auto addGroup = [&](const QString& title, QWidget* first, QWidget* second) {
    auto* group = new MGroupBox(title, this);
    group->setMaximumWidth(maxGroupWidth);
    QVBoxLayout* layout = makeGroupLayout(group);
    layout->addWidget(first);
    layout->addWidget(second);
    page->addWidget(group);
  };
  addGroup(Msg::proxyAddress(), m_hostField, m_portField);
  addGroup(Msg::proxyUserAuthentication(), m_userNameField, m_passwordField);
  page->addStretch();
}

void NetworkProxyOptionsPage::connectControls() {
  watchForChange({m_proxySwitch, m_hostField, m_portField, m_userNameField, m_passwordField});
}

void NetworkProxyOptionsPage::adjustControls() {
  const bool enabled = m_proxySwitch->isChecked();
  for (QWidget* field : {static_cast<QWidget*>(m_hostField), static_cast<QWidget*>(m_portField),
                         static_cast<QWidget*>(m_userNameField), static_cast<QWidget*>(m_passwordField)}) {
    field->setEnabled(enabled);
  }
}

void NetworkProxyOptionsPage::load() {
  const NetworkProxyConfig& config = NetworkProxyConfig::getFrom(profile());
  m_proxySwitch->setChecked(config.isProxyEnabled());
  m_hostField->setText(config.proxyServerHost());
  m_portField->setText(QString::number(config.proxyServerPort()));
  m_userNameField->setText(config.proxyUserName());
  m_passwordField->setText(config.proxyUserPassword());
}

void NetworkProxyOptionsPage::save() {
  if (!profile()) return;
  NetworkProxyConfig config;
  config.setProxyEnabled(m_proxySwitch->isChecked());
  config.setProxyServerHost(m_hostField->text().trimmed());
  config.setProxyServerPort(portFromText(m_portField->text()));
  config.setProxyUserName(m_userNameField->text());
  config.setProxyUserPassword(m_passwordField->text());
  config.saveTo(profile());
}

}  // namespace options_dialog_impl

#include "views/options_dialog/impl/moc_NetworkProxyOptionsPage.cpp"
