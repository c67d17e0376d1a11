#pragma once
// The pages of the login dialog: the form and the progress of the login, and the row that lists
// why the server could not be reached.
#include <QList>
#include <QWidget>

class AppContext;
class InfoButton;
class LoginConfig;
class LoginResponse;
class MButton;
class MLabel;
class Network;
class NetworkMessage;
class PasswordField;
class ProfileUpdatedEvent;
class ProgressSpinner;
class Profile;
class QLabel;
class QueldaLoginAdvancedOptionsWidget;
class QueldaServerHostField;
class QueldaServerPortField;
class QueldaUserNameField;
class ServerCertificateRefusal;
class TcpConnectionError;

namespace user_login_dialog_impl {

class UserLoginForm : public QWidget {
  Q_OBJECT

 public:
  UserLoginForm(Profile* profile, Network* network, AppContext* appContext, QWidget* parent);

  QSize sizeHint() const override;

  QueldaServerHostField* hostField() const { return m_hostField; }
  QueldaServerPortField* portField() const { return m_portField; }
  QueldaUserNameField* userNameField() const { return m_userNameField; }
  PasswordField* passwordField() const { return m_passwordField; }
  MButton* loginButton() const { return m_loginButton; }
  MLabel* selfRegistrationLabel() const { return m_selfRegistrationLabel; }
  // Hidden while there is no notice.
  MLabel* noticeLabel() const { return m_noticeLabel; }

  // A sentence above the fields that says why the form is shown; none when empty.
  void setNotice(const QString& text);

  // The profile's login settings with what the fields hold.
  LoginConfig toLoginConfig() const;
  // "8080" with blanks around it is 8080; what is not a port number is 0.
  static quint16 portFromText(const QString& text);

 signals:
  void userSelfRegistrationRequested();

 public slots:
  void onProfileUpdated(const ProfileUpdatedEvent& event);
  void onLoginRequested(const QString& profileName);
  void onSelfRegistrationRequested(const QString& profileName);
  void onLoginButtonClicked();

 private:
  void loadFromConfig();
  void adjustControls();
  void layoutControls();

  Profile* m_profile;
  Network* m_network;
  AppContext* m_appContext;
  MLabel* m_titleLabel;
  MLabel* m_noticeLabel;
  QueldaServerHostField* m_hostField;
  QueldaServerPortField* m_portField;
  QueldaUserNameField* m_userNameField;
  PasswordField* m_passwordField;
  QueldaLoginAdvancedOptionsWidget* m_advancedOptions;
  MButton* m_loginButton;
  MLabel* m_selfRegistrationLabel;
};

class TcpConnectionErrorsWidget : public QWidget {
  Q_OBJECT

 public:
  explicit TcpConnectionErrorsWidget(QWidget* parent);

  void setErrors(const QList<TcpConnectionError>& errors);
  void clear();

  MLabel* summaryLabel() const { return m_summaryLabel; }
  InfoButton* detailsButton() const { return m_detailsButton; }

 private:
  MLabel* m_summaryLabel;
  InfoButton* m_detailsButton;
};

class UserLoginProgressWidget : public QWidget {
  Q_OBJECT

 public:
  UserLoginProgressWidget(Profile* profile, Network* network, QWidget* parent);

  ProgressSpinner* spinner() const { return m_spinner; }
  QLabel* stateLabel() const { return m_stateLabel; }
  QLabel* serverLabel() const { return m_serverLabel; }
  TcpConnectionErrorsWidget* errorsWidget() const { return m_errorsWidget; }
  MButton* cancelButton() const { return m_cancelButton; }
  // Shown while the last attempt refused a changed certificate.
  MButton* trustChangedCertificateButton() const { return m_trustChangedCertificateButton; }

 signals:
  void cancel();

 public slots:
  void onNetworkMessage(const NetworkMessage& message);
  void handle(const LoginResponse& response);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void updateControls();
  void setCancelText(const QString& text);
  void onServerCertificateRefused(const ServerCertificateRefusal& refusal);

  Profile* m_profile;
  Network* m_network;
  ProgressSpinner* m_spinner;
  QLabel* m_stateLabel;
  QLabel* m_serverLabel;
  TcpConnectionErrorsWidget* m_errorsWidget;
  MButton* m_trustChangedCertificateButton;
  MButton* m_cancelButton;
};

}  // namespace user_login_dialog_impl
