#pragma once
#include <QLabel>
#include <QPointer>
#include <QString>

#include "app/user_self_registration_wizard/UserSelfRegistrationWizard.h"
#include "core/misc/HostPort.h"
#include "network/ProxySettings.h"
#include "network/ServerCertificateRefusal.h"

class EmailAddressField;
class IsUserNameAvailableResponse;
class MButton;
class MTextField;
class PasswordField;
class QueldaServerHostField;
class QueldaServerPortField;
class QueldaUserNameField;
class Request;
class Response;
class ServerCertificateTrust;
class UserSelfRegistrationRequirementsResponse;

namespace user_self_registration_wizard_impl {

class WizardPage;

class UserSelfRegistrationWizardImpl : public UserSelfRegistrationWizard {
  Q_OBJECT

 public:
  UserSelfRegistrationWizardImpl(Profile* profile, QWidget* parent, ServerCertificateTrustAsker* asker);

  void setCurrentPage(WizardPage* page);
  WizardPage* currentPage() const { return m_currentPage; }
  ProxySettings proxySettings() const;
  ServerCertificateTrust* certificateTrust() const { return m_certificateTrust; }
  // The certificates the user trusted on the way, pinned at once for the whole computer; the
  // profile records them as its own only with the account, at the last page's button.
  const QList<ServerCertificateRefusal>& trustedCertificates() const { return m_trustedCertificates; }

  QSize sizeHint() const override;

  Profile* m_profile;
  QPointer<WizardPage> m_currentPage;
  HostPort m_serverHostPort;
  QString m_userName;
  QString m_password;
  QString m_emailAddress;
  QString m_verificationCode;

 private:
  ServerCertificateTrust* m_certificateTrust = nullptr;
  QList<ServerCertificateRefusal> m_trustedCertificates;
};

class ButtonBar : public QWidget {
 public:
  explicit ButtonBar(QWidget* parent);
  MButton* backButton() const { return m_backButton; }
  MButton* nextButton() const { return m_nextButton; }

 private:
  MButton* m_backButton;
  MButton* m_nextButton;
};

class WizardPage : public QWidget {
  Q_OBJECT

 public:
  explicit WizardPage(UserSelfRegistrationWizardImpl* wizard);
  UserSelfRegistrationWizardImpl* wizard() const { return m_wizard; }
  QLabel* explanationLabel() const { return m_label; }
  // Null on the success page.
  ButtonBar* buttonBar() const { return m_buttonBar; }

 protected:
  // The label, 4 dip, the fields, 16 dip and the button bar; without the bar (the success page),
  // the label, 16 dip and the fields, each centred in its row.
  void layOut(const QString& explanation, const QList<QWidget*>& fields, bool withButtonBar);
  void sendRequest(const Request& request);
  virtual void onLoginlessRequestSenderFinished(const Response* response) = 0;
  void showError(const QString& text);
  void showRegistrationDisabled();

  UserSelfRegistrationWizardImpl* m_wizard;
  QLabel* m_label = nullptr;
  ButtonBar* m_buttonBar = nullptr;
};

class ErrorMessageOverlay : public QWidget {
 public:
  ErrorMessageOverlay(const QString& text, QWidget* parent);
  QLabel* label() const { return m_label; }
  MButton* okButton() const { return m_okButton; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void adjustGeometry();

  QLabel* m_label;
  MButton* m_okButton;
};

class NoUserSelfRegistrationEnabledOverlay : public ErrorMessageOverlay {
 public:
  explicit NoUserSelfRegistrationEnabledOverlay(QWidget* parent) : ErrorMessageOverlay(createText(), parent) {}
  static QString createText();
};

class ServerHostPortPage : public WizardPage {
 public:
  explicit ServerHostPortPage(UserSelfRegistrationWizardImpl* wizard);
  QueldaServerHostField* hostField() const { return m_hostField; }
  QueldaServerPortField* portField() const { return m_portField; }

 private:
  void adjustControls();
  void onBackButtonClicked();
  void onNextButtonClicked();
  void onLoginlessRequestSenderFinished(const Response* response) override;

  QueldaServerHostField* m_hostField;
  QueldaServerPortField* m_portField;
};

class ChooseUserNamePage : public WizardPage {
  Q_OBJECT

 public:
  explicit ChooseUserNamePage(UserSelfRegistrationWizardImpl* wizard);
  QueldaUserNameField* userNameField() const { return m_field; }

 private slots:
  void adjustControls();
  void onBackButtonClicked();
  void onNextButtonClicked();
  void onLoginlessRequestSenderFinished(const Response* response) override;
  void handle(const IsUserNameAvailableResponse& response);
  void handle(const UserSelfRegistrationRequirementsResponse& response);

 private:
  void sendIsUserNameAvailableRequest();
  void sendUserSelfRegistrationRequirementsRequest();

  QueldaUserNameField* m_field;
};

class ChooseEmailAddressPage : public WizardPage {
 public:
  explicit ChooseEmailAddressPage(UserSelfRegistrationWizardImpl* wizard);
  EmailAddressField* emailField() const { return m_field; }

 private:
  void adjustControls();
  void onBackButtonClicked();
  void onNextButtonClicked();
  void onLoginlessRequestSenderFinished(const Response* response) override;

  EmailAddressField* m_field;
};

class CheckEmailVerificationCodePage : public WizardPage {
 public:
  explicit CheckEmailVerificationCodePage(UserSelfRegistrationWizardImpl* wizard);
  MTextField* codeField() const { return m_field; }

 private:
  void adjustControls();
  void onBackButtonClicked();
  void onNextButtonClicked();
  void onLoginlessRequestSenderFinished(const Response* response) override;

  MTextField* m_field;
};

class ChooseUserPasswordPage : public WizardPage {
 public:
  explicit ChooseUserPasswordPage(UserSelfRegistrationWizardImpl* wizard);
  PasswordField* passwordField() const { return m_field; }

 private:
  void adjustControls();
  void onBackButtonClicked();
  void onNextButtonClicked();
  void onLoginlessRequestSenderFinished(const Response* response) override;

  PasswordField* m_field;
};

class UserCreatedSuccessfullyPage : public WizardPage {
 public:
  explicit UserCreatedSuccessfullyPage(UserSelfRegistrationWizardImpl* wizard);
  MButton* loginButton() const { return m_loginButton; }

 private:
  void onLoginButtonClicked();
  void onLoginlessRequestSenderFinished(const Response*) override {}

  MButton* m_loginButton;
};

}  // namespace user_self_registration_wizard_impl
