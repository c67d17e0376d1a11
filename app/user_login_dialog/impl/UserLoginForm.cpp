/*
 * Lets the user enter server, port, user name and password, and starts the login with them. The
 * profile's LoginConfig fills the fields, and toLoginConfig() turns the fields back into a
 * LoginConfig, which decides whether the login button is enabled and is saved to the profile on
 * login. Requests arriving through AppContext take the same path as the form's own controls once
 * their profile name matches. The form does not follow the login itself: the surrounding dialog
 * watches the network's state and replaces the form with the progress page.
 */
#include <QBoxLayout>
#include <QTimer>

#include "app/user_login_dialog/impl/Msg.h"
#include "app/user_login_dialog/impl/UserLoginPages.h"
#include "config/Profile.h"
#include "config/ProfileUpdatedEvent.h"
#include "core/internationalization/TrCommon.h"
#include "look/DpiInfo.h"
#include "look/FontUtil.h"
#include "network/Network.h"
#include "view_util/AppContext.h"
#include "view_util/Config.h"
#include "view_util/LoginConfig.h"
#include "view_util/PasswordField.h"
#include "view_util/login_fields/QueldaLoginAdvancedOptionsWidget.h"
#include "view_util/login_fields/QueldaServerHostField.h"
#include "view_util/login_fields/QueldaServerPortField.h"
#include "view_util/login_fields/QueldaUserNameField.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"

namespace user_login_dialog_impl {

UserLoginForm::UserLoginForm(Profile* profile, Network* network, AppContext* appContext, QWidget* parent)
    : QWidget(parent),
      m_profile(profile),
      m_network(network),
      m_appContext(appContext),
      m_titleLabel(new MLabel(Msg::welcomeToQuelda(), this)),
      m_noticeLabel(new MLabel(QString(), this)),
      m_hostField(new QueldaServerHostField(this)),
      m_portField(new QueldaServerPortField(this)),
      m_userNameField(new QueldaUserNameField(this)),
      m_passwordField(new PasswordField(this)),
      m_advancedOptions(new QueldaLoginAdvancedOptionsWidget(profile, this)),
      m_loginButton(new MButton(TrCommon::login(), this)),
      m_selfRegistrationLabel(new MLabel(Msg::registerAccount(), this)) {
  FontUtil::stepFontSize(3, m_titleLabel);
  m_noticeLabel->setWordWrapEnabled(true);
  // A changed certificate's notice puts each fingerprint on a line of its own.
  m_noticeLabel->setMultilineTextEnabled(true);
  // The notice wraps within the width the fields give the form instead of widening it.
  m_noticeLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  m_noticeLabel->hide();
  m_selfRegistrationLabel->setClickable(true);
  m_selfRegistrationLabel->setTextElidingEnabled(true);
  connect(m_selfRegistrationLabel, &MLabel::clicked, this, &UserLoginForm::userSelfRegistrationRequested);
  setWindowTitle(m_profile->profileName() + QStringLiteral(" - ") + TrCommon::loginToServer());

  const QList<MTextField*> fields{m_hostField, m_portField, m_userNameField, m_passwordField};
  for (MTextField* field : fields) {
    connect(field, &MTextField::returnPressed, m_loginButton, &MButton::click);
    connect(field, &MTextField::textChanged, this, &UserLoginForm::adjustControls);
  }
  connect(m_loginButton, &MButton::clicked, this, &UserLoginForm::onLoginButtonClicked);
  // Keeps the fields in step with login settings changed elsewhere while the form is open.
  connect(m_profile, &Profile::profileUpdated, this, &UserLoginForm::onProfileUpdated);
  // The saved password may come later from a keyring the user unlocks meanwhile: it fills the
  // field unless the user has typed one.
  if (auto* config = qobject_cast<Config*>(ApplicationConfig::global()); config && !config->arePasswordsLoaded()) {
    // With the form as context object, the connection ends with the form, so passwords loaded
    // later cannot reach deleted fields.
    connect(config, &Config::passwordsLoaded, this, [this] {
      if (m_passwordField->text().isEmpty()) m_passwordField->setText(LoginConfig::getFrom(m_profile).password());
    });
  }
  // Without an AppContext the form still works through its own button and label; only outside
  // requests are not heard.
  if (m_appContext) {
    connect(m_appContext, &AppContext::loginRequested, this, &UserLoginForm::onLoginRequested, Qt::QueuedConnection);
    connect(m_appContext, &AppContext::selfRegistrationRequested, this, &UserLoginForm::onSelfRegistrationRequested,
            Qt::QueuedConnection);
  }

  loadFromConfig();
  // Called explicitly so that the button's state is right even if loading an empty configuration
  // changed no field's text.
  adjustControls();
  // Deferred to the event loop, because at this point the form is not yet laid out or placed in
  // its dialog. Complete settings put the focus on the login button, incomplete ones on the host
  // field, the first to fill in.
  QTimer::singleShot(0, this, [this] {
    if (toLoginConfig().isValidForLogin()) {
      m_loginButton->setFocus(Qt::OtherFocusReason);
    } else {
      m_hostField->setFocus(Qt::OtherFocusReason);
    }
  });
  layoutControls();
}

QSize UserLoginForm::sizeHint() const {
  QSize size = QWidget::sizeHint();
  size.setWidth(qMax(size.width(), DpiInfo(this).dipToLogicalX(240)));
  return size;
}

// An empty text hides the label, so the layout reserves no row for it.
void UserLoginForm::setNotice(const QString& text) {
  m_noticeLabel->setText(text);
  m_noticeLabel->setVisible(!text.isEmpty());
}

quint16 UserLoginForm::portFromText(const QString& text) {
  bool ok = false;
  const uint port = text.trimmed().toUInt(&ok, 10);
  // The range check comes before the narrowing cast: "70000" parses as a number, but cast to
  // quint16 it would silently become port 4464. Here it gives 0, as do "" and "abc".
  return ok && port <= 65535 ? quint16(port) : quint16(0);
}

LoginConfig UserLoginForm::toLoginConfig() const {
  // Starts from the stored settings so that those without a field here survive the save. The host
  // is trimmed, while user name and password are taken exactly as typed, since blanks may belong
  // to them.
  LoginConfig config = LoginConfig::getFrom(m_profile);
  config.setQueldaServerHost(m_hostField->text().trimmed());
  config.setQueldaServerPort(portFromText(m_portField->text()));
  config.setUserName(m_userNameField->text());
  config.setPassword(m_passwordField->text());
  return config;
}

void UserLoginForm::loadFromConfig() {
  const LoginConfig config = LoginConfig::getFrom(m_profile);
  m_hostField->setText(config.queldaServerHost());
  // Port 0 stands for "not set" and is shown as an empty field, which portFromText() reads back as
  // 0.
  m_portField->setText(config.queldaServerPort() == 0 ? QString() : QString::number(config.queldaServerPort()));
  m_userNameField->setText(config.userName());
  m_passwordField->setText(config.password());
}

void UserLoginForm::adjustControls() { m_loginButton->setEnabled(toLoginConfig().isValidForLogin()); }

void UserLoginForm::layoutControls() {
  const DpiInfo dpi(this);
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(dpi.dipToLogicalY(10));
  layout->setContentsMargins(dpi.dipToLogicalMargins(12));
  layout->addWidget(m_titleLabel, 0, Qt::AlignHCenter);
  layout->addWidget(m_noticeLabel);
  for (QWidget* widget : QList<QWidget*>{m_hostField, m_portField, m_userNameField, m_passwordField, m_advancedOptions})
    layout->addWidget(widget);
  auto* buttons = new QVBoxLayout;
  buttons->setContentsMargins(dpi.dipToLogicalMargins(0, 10, 0, 6));
  buttons->setSpacing(dpi.dipToLogicalY(8));
  buttons->setAlignment(Qt::AlignCenter);
  buttons->addWidget(m_loginButton, 0, Qt::AlignHCenter);
  buttons->addWidget(m_selfRegistrationLabel, 0, Qt::AlignHCenter);
  layout->addLayout(buttons);
}

void UserLoginForm::onProfileUpdated(const ProfileUpdatedEvent& event) {
  // Only a change in the login settings reloads the fields; any other profile update leaves what
  // the user is typing untouched.
  if (LoginConfig::getFrom(event.oldConfigSections()) != LoginConfig::getFrom(event.newConfigSections()))
    loadFromConfig();
}

void UserLoginForm::onLoginRequested(const QString& profileName) {
  // The signal names a profile, and forms of other profiles may receive it too, so each one
  // answers only to its own.
  if (profileName == m_profile->profileName()) onLoginButtonClicked();
}

void UserLoginForm::onSelfRegistrationRequested(const QString& profileName) {
  if (profileName == m_profile->profileName()) emit userSelfRegistrationRequested();
}

void UserLoginForm::onLoginButtonClicked() {
  // Saved before the login is started, so that the profile already holds what the user typed.
  toLoginConfig().saveTo(m_profile);
  m_network->logout();
  // The login runs from the event loop, after logout() has returned. It captures the network and
  // not the form, because the dialog may have deleted the form by then; with the network as
  // context, the call is dropped if the network itself is gone.
  Network* network = m_network;
  QTimer::singleShot(0, network, [network] { network->login(); });
}

}  // namespace user_login_dialog_impl

#include "app/user_login_dialog/impl/moc_UserLoginPages.cpp"
