#include "app/user_self_registration_wizard/impl/UserSelfRegistrationWizardImpl.h"

#include <QBoxLayout>
#include <QDebug>
#include <QEvent>
#include <QPainter>

#include "app/user_self_registration_wizard/impl/WizardTexts.h"
#include "config/Profile.h"
#include "core/input_validators/HostNameInputValidator.h"
#include "core/input_validators/PortNumberInputValidator.h"
#include "core/internationalization/TrCommon.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "network/ServerCertificatePinStore.h"
#include "network/ServerCertificateTrust.h"
#include "protocol/CheckEmailAddressVerificationCodeRequest.h"
#include "protocol/CheckEmailAddressVerificationCodeResponse.h"
#include "protocol/IsUserNameAvailableRequest.h"
#include "protocol/IsUserNameAvailableResponse.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/SendEmailAddressVerificationCodeRequest.h"
#include "protocol/SendEmailAddressVerificationCodeResponse.h"
#include "protocol/UserSelfRegistrationRequest.h"
#include "protocol/UserSelfRegistrationRequirementsRequest.h"
#include "protocol/UserSelfRegistrationRequirementsResponse.h"
#include "protocol/UserSelfRegistrationResponse.h"
#include "view_util/EmailAddressField.h"
#include "view_util/LoginConfig.h"
#include "view_util/LoginlessRequestOverlay.h"
#include "view_util/NetworkProxyConfig.h"
#include "view_util/PasswordField.h"
#include "view_util/TrustedServerCertificatesConfig.h"
#include "view_util/login_fields/QueldaLoginAdvancedOptionsWidget.h"
#include "view_util/login_fields/QueldaServerHostField.h"
#include "view_util/login_fields/QueldaServerPortField.h"
#include "view_util/login_fields/QueldaUserNameField.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mtext_field/MTextField.h"

UserSelfRegistrationWizard* UserSelfRegistrationWizard::createImpl(Profile* profile, QWidget* parent,
                                                                   ServerCertificateTrustAsker* certificateTrustAsker) {
  return new user_self_registration_wizard_impl::UserSelfRegistrationWizardImpl(profile, parent, certificateTrustAsker);
}

namespace user_self_registration_wizard_impl {

namespace {

// A text field's text as a port: not a number, or above 65535, gives 0.
quint16 portFromText(const QString& text) {
  bool isNumber = false;
  const uint value = text.trimmed().toUInt(&isNumber);
  return isNumber && value <= 65535 ? static_cast<quint16>(value) : 0;
}

QString boldEscaped(const QString& text) { return QStringLiteral("<b>%1</b>").arg(text.toHtmlEscaped()); }

template <typename T>
const T* responseAs(const Response* response, NetworkMessageType type) {
  return response->type() == type ? static_cast<const T*>(response) : nullptr;
}

}  // namespace

// --- Wizard ---

UserSelfRegistrationWizardImpl::UserSelfRegistrationWizardImpl(Profile* profile, QWidget* parent,
                                                               ServerCertificateTrustAsker* asker)
    : UserSelfRegistrationWizard(parent), m_profile(profile) {
  if (asker) {
    m_certificateTrust = new ServerCertificateTrust(ServerCertificatePinStore::instance(), asker, this);
    connect(m_certificateTrust, &ServerCertificateTrust::certificatePinned, this,
            [this](const ServerCertificateRefusal& refusal) { m_trustedCertificates.append(refusal); });
  }
  const LoginConfig& login = LoginConfig::getFrom(profile);
  m_serverHostPort = HostPort(login.queldaServerHost(), login.queldaServerPort());
  m_userName = login.userName();
  setCurrentPage(new ServerHostPortPage(this));
}

void UserSelfRegistrationWizardImpl::setCurrentPage(WizardPage* page) {
  if (page == m_currentPage) return;
  if (m_currentPage) {
    m_currentPage->hide();
    m_currentPage->deleteLater();
  }
  m_currentPage = page;
  page->setParent(this);
  delete layout();
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->addWidget(page);
  box->activate();
  page->show();
}

ProxySettings UserSelfRegistrationWizardImpl::proxySettings() const {
  const NetworkProxyConfig& proxy = NetworkProxyConfig::getFrom(m_profile);
  if (!proxy.isProxyEnabled()) return ProxySettings();
  return ProxySettings(proxy.proxyServerHost(), proxy.proxyServerPort(), proxy.proxyUserName(),
                       proxy.proxyUserPassword());
}

QSize UserSelfRegistrationWizardImpl::sizeHint() const { return DpiInfo(this).dipToLogical(QSize(200, 200)); }

// --- Parts of a page ---

ButtonBar::ButtonBar(QWidget* parent)
    : QWidget(parent), m_backButton(new MButton(TrCommon::back(), this)), m_nextButton(new MButton(TrCommon::next(), this)) {
  auto* box = new QHBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->addWidget(m_backButton);
  box->addStretch();
  box->addWidget(m_nextButton);
  m_nextButton->setEnabled(false);
}

WizardPage::WizardPage(UserSelfRegistrationWizardImpl* wizard) : QWidget(wizard), m_wizard(wizard) {}

void WizardPage::layOut(const QString& explanation, const QList<QWidget*>& fields, bool withButtonBar) {
  const DpiInfo dpi(this);
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(dpi.dipToLogicalMargins(12, 12));
  box->setSpacing(dpi.dipToLogicalY(8));
  m_label = new QLabel(explanation, this);
  m_label->setWordWrap(true);
  box->addWidget(m_label);
  if (withButtonBar) {
    box->addSpacing(dpi.dipToLogicalY(4));
    for (QWidget* field : fields) box->addWidget(field);
    box->addSpacing(dpi.dipToLogicalY(16));
    m_buttonBar = new ButtonBar(this);
    box->addWidget(m_buttonBar);
  } else {
    // The success page's button stands apart from the text as the button bar does on the others.
    box->addSpacing(dpi.dipToLogicalY(16));
    for (QWidget* field : fields) box->addWidget(field, 0, Qt::AlignCenter);
  }
  box->addStretch();
}

void WizardPage::sendRequest(const Request& request) {
  auto* overlay = new LoginlessRequestOverlay(request, m_wizard->m_serverHostPort, m_wizard->proxySettings(), this,
                                              m_wizard->certificateTrust());
  connect(overlay, &LoginlessRequestOverlay::finished, this,
          [this](const Response* response, const QString&) { onLoginlessRequestSenderFinished(response); });
}

void WizardPage::showError(const QString& text) { new ErrorMessageOverlay(text, this); }

void WizardPage::showRegistrationDisabled() { new NoUserSelfRegistrationEnabledOverlay(this); }

ErrorMessageOverlay::ErrorMessageOverlay(const QString& text, QWidget* parent)
    : QWidget(parent), m_label(new QLabel(text, this)), m_okButton(new MButton(TrCommon::ok(), this)) {
  parent->installEventFilter(this);
  const DpiInfo dpi(this);
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(dpi.dipToLogicalMargins(12, 12));
  box->setSpacing(dpi.dipToLogicalY(8));
  m_label->setWordWrap(true);
  box->addWidget(m_label);
  box->addStretch();
  box->addWidget(m_okButton, 0, Qt::AlignHCenter);
  connect(m_okButton, &MButton::clicked, this, &QObject::deleteLater);
  adjustGeometry();
  show();
  raise();
}

bool ErrorMessageOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Resize) adjustGeometry();
  return QWidget::eventFilter(watched, event);
}

void ErrorMessageOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), MPalette::instance(this)->bg(0));
}

void ErrorMessageOverlay::adjustGeometry() { setGeometry(parentWidget()->rect()); }

QString NoUserSelfRegistrationEnabledOverlay::createText() {
  return WizardTexts::registrationDisabled();
}

// --- 1. Server ---

ServerHostPortPage::ServerHostPortPage(UserSelfRegistrationWizardImpl* wizard)
    : WizardPage(wizard), m_hostField(new QueldaServerHostField(this)), m_portField(new QueldaServerPortField(this)) {
  layOut(WizardTexts::serverPage(),
         {m_hostField, m_portField, new QueldaLoginAdvancedOptionsWidget(wizard->m_profile, this)}, true);
  m_hostField->setText(wizard->m_serverHostPort.host());
  m_portField->setText(QString::number(wizard->m_serverHostPort.port()));
  connect(m_hostField, &MTextField::textChanged, this, [this] { adjustControls(); });
  connect(m_portField, &MTextField::textChanged, this, [this] { adjustControls(); });
  connect(m_buttonBar->backButton(), &MButton::clicked, this, [this] { onBackButtonClicked(); });
  connect(m_buttonBar->nextButton(), &MButton::clicked, this, [this] { onNextButtonClicked(); });
  adjustControls();

  // A server preset by a link or stored in the profile is asked at once.
  const QString host = m_hostField->text().trimmed();
  const QString port = QString::number(portFromText(m_portField->text()));
  if (HostNameInputValidator(nullptr).validate(host).isValid() && PortNumberInputValidator(nullptr).validate(port).isValid())
    onNextButtonClicked();
}

void ServerHostPortPage::adjustControls() {
  m_buttonBar->nextButton()->setEnabled(m_hostField->isTextValid() && m_portField->isTextValid());
}

void ServerHostPortPage::onBackButtonClicked() { m_wizard->deleteLater(); }

void ServerHostPortPage::onNextButtonClicked() {
  m_wizard->m_serverHostPort = HostPort(m_hostField->text().trimmed(), portFromText(m_portField->text()));
  sendRequest(UserSelfRegistrationRequirementsRequest(Request::nextRequestId()));
}

void ServerHostPortPage::onLoginlessRequestSenderFinished(const Response* response) {
  if (!response) return;
  const auto* requirements =
      responseAs<UserSelfRegistrationRequirementsResponse>(response, NetworkMessageType::UserSelfRegistrationRequirementsResponse);
  if (!requirements) {
    qCritical() << "Wrong response type:" << response->type().value();
    return;
  }
  if (requirements->isUserSelfRegistrationEnabled())
    m_wizard->setCurrentPage(new ChooseUserNamePage(m_wizard));
  else
    showRegistrationDisabled();
}

// --- 2. User name ---

ChooseUserNamePage::ChooseUserNamePage(UserSelfRegistrationWizardImpl* wizard)
    : WizardPage(wizard), m_field(new QueldaUserNameField(this)) {
  layOut(WizardTexts::userNamePage(),
         {m_field}, true);
  m_field->setText(wizard->m_userName);
  connect(m_field, &MTextField::textChanged, this, &ChooseUserNamePage::adjustControls);
  connect(m_buttonBar->backButton(), &MButton::clicked, this, &ChooseUserNamePage::onBackButtonClicked);
  connect(m_buttonBar->nextButton(), &MButton::clicked, this, &ChooseUserNamePage::onNextButtonClicked);
  adjustControls();
}

void ChooseUserNamePage::adjustControls() { m_buttonBar->nextButton()->setEnabled(m_field->isTextValid()); }

void ChooseUserNamePage::onBackButtonClicked() {
  m_wizard->m_userName = m_field->text().trimmed().toLower();
  m_wizard->setCurrentPage(new ServerHostPortPage(m_wizard));
}

void ChooseUserNamePage::onNextButtonClicked() {
  m_wizard->m_userName = m_field->text().trimmed().toLower();
  sendIsUserNameAvailableRequest();
}

void ChooseUserNamePage::sendIsUserNameAvailableRequest() {
  sendRequest(IsUserNameAvailableRequest(Request::nextRequestId(), m_wizard->m_userName));
}

void ChooseUserNamePage::sendUserSelfRegistrationRequirementsRequest() {
  sendRequest(UserSelfRegistrationRequirementsRequest(Request::nextRequestId()));
}

void ChooseUserNamePage::onLoginlessRequestSenderFinished(const Response* response) {
  if (!response) return;
  if (const auto* available = responseAs<IsUserNameAvailableResponse>(response, NetworkMessageType::IsUserNameAvailableResponse))
    handle(*available);
  else if (const auto* requirements = responseAs<UserSelfRegistrationRequirementsResponse>(
               response, NetworkMessageType::UserSelfRegistrationRequirementsResponse))
    handle(*requirements);
  else
    qCritical() << "Unexpected response type" << response->type().value();
}

void ChooseUserNamePage::handle(const IsUserNameAvailableResponse& response) {
  if (response.isUserNameAvailable()) {
    m_field->setErrorText(QString());
    sendUserSelfRegistrationRequirementsRequest();
    return;
  }
  m_field->setErrorText(WizardTexts::userNameTaken());
  m_buttonBar->nextButton()->setEnabled(false);
}

void ChooseUserNamePage::handle(const UserSelfRegistrationRequirementsResponse& response) {
  if (!response.isUserSelfRegistrationEnabled())
    showRegistrationDisabled();
  else if (response.isEmailVerificationRequired())
    m_wizard->setCurrentPage(new ChooseEmailAddressPage(m_wizard));
  else
    m_wizard->setCurrentPage(new ChooseUserPasswordPage(m_wizard));
}

// --- 3. E-mail address ---

ChooseEmailAddressPage::ChooseEmailAddressPage(UserSelfRegistrationWizardImpl* wizard)
    : WizardPage(wizard), m_field(new EmailAddressField(this)) {
  layOut(WizardTexts::emailPage(),
         {m_field}, true);
  connect(m_field, &MTextField::textChanged, this, [this] { adjustControls(); });
  m_field->setText(wizard->m_emailAddress);
  connect(m_buttonBar->backButton(), &MButton::clicked, this, [this] { onBackButtonClicked(); });
  connect(m_buttonBar->nextButton(), &MButton::clicked, this, [this] { onNextButtonClicked(); });
  adjustControls();
}

void ChooseEmailAddressPage::adjustControls() { m_buttonBar->nextButton()->setEnabled(m_field->isTextValid()); }

void ChooseEmailAddressPage::onBackButtonClicked() {
  m_wizard->m_emailAddress = m_field->text();
  m_wizard->setCurrentPage(new ChooseUserNamePage(m_wizard));
}

void ChooseEmailAddressPage::onNextButtonClicked() {
  m_wizard->m_emailAddress = m_field->text();
  sendRequest(SendEmailAddressVerificationCodeRequest(Request::nextRequestId(), m_wizard->m_userName,
                                                      m_wizard->m_emailAddress));
}

void ChooseEmailAddressPage::onLoginlessRequestSenderFinished(const Response* response) {
  if (!response) return;
  const auto* sent = responseAs<SendEmailAddressVerificationCodeResponse>(
      response, NetworkMessageType::SendEmailAddressVerificationCodeResponse);
  if (!sent) {
    qCritical() << "Wrong response type:" << response->type().value();
    return;
  }
  if (sent->sendEmailAddressVerificationCodeError() == SendEmailAddressVerificationCodeError::NoError) {
    m_wizard->setCurrentPage(new CheckEmailVerificationCodePage(m_wizard));
    return;
  }
  // The server's own words, shown as they are: never read as markup.
  auto* overlay = new ErrorMessageOverlay(sent->errorString(), this);
  overlay->label()->setTextFormat(Qt::PlainText);
}

// --- 4. Verification code ---

CheckEmailVerificationCodePage::CheckEmailVerificationCodePage(UserSelfRegistrationWizardImpl* wizard)
    : WizardPage(wizard), m_field(new MTextField(this)) {
  m_field->setLabelText(WizardTexts::codeLabel());
  layOut(WizardTexts::codePage(), {m_field}, true);
  connect(m_field, &MTextField::textChanged, this, [this] { adjustControls(); });
  connect(m_buttonBar->backButton(), &MButton::clicked, this, [this] { onBackButtonClicked(); });
  connect(m_buttonBar->nextButton(), &MButton::clicked, this, [this] { onNextButtonClicked(); });
  adjustControls();
}

void CheckEmailVerificationCodePage::adjustControls() {
  m_buttonBar->nextButton()->setEnabled(!m_field->text().trimmed().isEmpty());
}

void CheckEmailVerificationCodePage::onBackButtonClicked() { m_wizard->setCurrentPage(new ChooseEmailAddressPage(m_wizard)); }

void CheckEmailVerificationCodePage::onNextButtonClicked() {
  m_wizard->m_verificationCode = m_field->text().trimmed();
  sendRequest(CheckEmailAddressVerificationCodeRequest(Request::nextRequestId(), m_wizard->m_userName,
                                                       m_wizard->m_emailAddress, m_wizard->m_verificationCode));
}

void CheckEmailVerificationCodePage::onLoginlessRequestSenderFinished(const Response* response) {
  if (!response) return;
  const auto* checked = responseAs<CheckEmailAddressVerificationCodeResponse>(
      response, NetworkMessageType::CheckEmailAddressVerificationCodeResponse);
  if (!checked) {
    qCritical() << "Wrong response type:" << response->type().value();
    return;
  }
  if (checked->isVerificationCodeValid())
    m_wizard->setCurrentPage(new ChooseUserPasswordPage(m_wizard));
  else
    showError(WizardTexts::invalidCode());
}

// --- 5. Password ---

ChooseUserPasswordPage::ChooseUserPasswordPage(UserSelfRegistrationWizardImpl* wizard)
    : WizardPage(wizard), m_field(new PasswordField(PasswordInputValidator::ValidationMode(1), this)) {
  layOut(WizardTexts::passwordPage()
             .arg(boldEscaped(wizard->m_userName)),
         {m_field}, true);
  connect(m_field, &MTextField::textChanged, this, [this] { adjustControls(); });
  connect(m_buttonBar->backButton(), &MButton::clicked, this, [this] { onBackButtonClicked(); });
  connect(m_buttonBar->nextButton(), &MButton::clicked, this, [this] { onNextButtonClicked(); });
  adjustControls();
  m_field->setFocusLater();
}

void ChooseUserPasswordPage::adjustControls() { m_buttonBar->nextButton()->setEnabled(m_field->isTextValid()); }

void ChooseUserPasswordPage::onBackButtonClicked() { m_wizard->setCurrentPage(new ChooseUserNamePage(m_wizard)); }

void ChooseUserPasswordPage::onNextButtonClicked() {
  m_wizard->m_password = m_field->text();
  sendRequest(UserSelfRegistrationRequest(Request::nextRequestId(), m_wizard->m_userName, m_wizard->m_password,
                                          m_wizard->m_emailAddress, m_wizard->m_verificationCode));
}

void ChooseUserPasswordPage::onLoginlessRequestSenderFinished(const Response* response) {
  if (!response) return;
  const auto* registered =
      responseAs<UserSelfRegistrationResponse>(response, NetworkMessageType::UserSelfRegistrationResponse);
  if (!registered) {
    qCritical() << "Wrong response type:" << response->type().value();
    return;
  }
  if (registered->userSelfRegistrationError() == UserSelfRegistrationError::NoError)
    m_wizard->setCurrentPage(new UserCreatedSuccessfullyPage(m_wizard));
  else
    showError(registered->userSelfRegistrationError().name());
}

// --- 6. Success ---

UserCreatedSuccessfullyPage::UserCreatedSuccessfullyPage(UserSelfRegistrationWizardImpl* wizard)
    : WizardPage(wizard), m_loginButton(new MButton(WizardTexts::loginToTheServer(), this)) {
  layOut(WizardTexts::successPage()
             .arg(boldEscaped(wizard->m_userName), boldEscaped(wizard->m_serverHostPort.toHostPortString())),
         {m_loginButton}, false);
  connect(m_loginButton, &MButton::clicked, this, [this] { onLoginButtonClicked(); });
}

void UserCreatedSuccessfullyPage::onLoginButtonClicked() {
  Profile* profile = m_wizard->m_profile;
  LoginConfig login = LoginConfig::getFrom(profile);
  login.setQueldaServerHost(m_wizard->m_serverHostPort.host());
  login.setQueldaServerPort(m_wizard->m_serverHostPort.port());
  login.setUserName(m_wizard->m_userName);
  login.setPassword(m_wizard->m_password);
  // What the user trusted here is what a changed certificate of the server is later compared
  // with, as though it had been trusted at the profile's login.
  TrustedServerCertificatesConfig trusted = TrustedServerCertificatesConfig::getFrom(profile);
  for (const ServerCertificateRefusal& refusal : m_wizard->trustedCertificates())
    trusted.setFingerprintFor(refusal.hostPort(), refusal.sha256Fingerprint());
  ConfigSections sections = profile->configSections();
  login.saveTo(&sections);
  trusted.saveTo(&sections);
  profile->setConfigSections(sections);
  m_wizard->deleteLater();
}

}  // namespace user_self_registration_wizard_impl

#include "app/user_self_registration_wizard/impl/moc_UserSelfRegistrationWizardImpl.cpp"
#include "app/user_self_registration_wizard/moc_UserSelfRegistrationWizard.cpp"
