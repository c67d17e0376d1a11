/*
 * Edits the login data of one profile. load() copies the profile's LoginConfig into the fields,
 * and toLoginConfig() builds a LoginConfig from the fields without storing it. save() stores that
 * result in the profile, so the user's edits live only in the controls until then.
 */
#include "views/options_dialog/impl/LoginOptionsPage.h"

#include <QVBoxLayout>

#include "core/internationalization/TrCommon.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "view_util/LoginConfig.h"
#include "view_util/PasswordField.h"
#include "view_util/login_fields/QueldaServerHostField.h"
#include "view_util/login_fields/QueldaServerPortField.h"
#include "view_util/login_fields/QueldaUserNameField.h"
#include "views/options_dialog/impl/Msg.h"
#include "views/options_dialog/impl/PageLayout.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mgroup_box/MGroupBox.h"

namespace options_dialog_impl {

LoginOptionsPage::LoginOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget, nullptr),
      m_hostField(new QueldaServerHostField(this)),
      m_portField(new QueldaServerPortField(this)),
      m_userNameField(new QueldaUserNameField(this)),
      m_passwordField(new PasswordField(this)),
      m_autoLoginCheckBox(new MCheckBox(Msg::automaticLogin(), this)) {
  setIcon(Glyphs::key());
  setTitle(TrCommon::login());
  // Typing a host or password passes through half-finished values, and this policy keeps them out
  // of the profile until the user applies them.
  setAutoSavePolicy(SaveOnApply);

  const int maxGroupWidth = DpiInfo(this).dipToLogicalX(320);
  QVBoxLayout* page = makePageLayout(this);
  // Takes plain QWidget pointers, so text fields and the check box go through the same code. The
  // fields appear in list order.
  const auto addGroup = [&](const QString& title, const QList<QWidget*>& controls) {
    auto* group = new MGroupBox(title, this);
    group->setMaximumWidth(maxGroupWidth);
    QVBoxLayout* layout = makeGroupLayout(group);
    for (QWidget* control : controls) layout->addWidget(control);
    page->addWidget(group);
  };
  addGroup(Msg::queldaServerAddress(), {m_hostField, m_portField});
  addGroup(Msg::userAuthentication(), {m_userNameField, m_passwordField});
  addGroup(Msg::otherOptions(), {m_autoLoginCheckBox});
  page->addStretch();

  watchForChange({m_hostField, m_portField, m_userNameField, m_passwordField, m_autoLoginCheckBox});
  // Called from the constructor, so an override in a derived class would not be reached here.
  adjustControls();
}

LoginOptionsPage::~LoginOptionsPage() = default;

void LoginOptionsPage::load() {
  const LoginConfig& config = LoginConfig::getFrom(profile());
  m_hostField->setText(config.queldaServerHost());
  // The field holds text, so a port of 8080 is shown as "8080" and toLoginConfig() turns it back
  // with portFromText().
  m_portField->setText(QString::number(config.queldaServerPort()));
  m_userNameField->setText(config.userName());
  m_passwordField->setText(config.password());
  m_autoLoginCheckBox->setChecked(config.isAutoLoginEnabled());
}

void LoginOptionsPage::save() {
  // The profile is checked before toLoginConfig() runs, because that method reads the profile as
  // well.
  if (profile()) toLoginConfig().saveTo(profile());
}

// Starts from the stored section and replaces the five values shown on the page, so anything else
// in it is kept. The result is a separate copy, and changing it affects neither the profile nor
// the controls.
LoginConfig LoginOptionsPage::toLoginConfig() const {
  LoginConfig config = LoginConfig::getFrom(profile());
  config.setQueldaServerHost(m_hostField->text());
  config.setQueldaServerPort(portFromText(m_portField->text()));
  config.setUserName(m_userNameField->text());
  config.setPassword(m_passwordField->text());
  config.setAutoLoginEnabled(m_autoLoginCheckBox->isChecked());
  return config;
}

}  // namespace options_dialog_impl

#include "views/options_dialog/impl/moc_LoginOptionsPage.cpp"
