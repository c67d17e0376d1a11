#pragma once
// The server's SMTP settings: the administrator's action, the window with its form, the check
// box that allows unencrypted connections, and the labelled fields of the form.
#include "model_types/SmtpServerOptions.h"
#include "view_util/InteractiveAction.h"
#include "widgets/mtext_field/MTextField.h"

#include <QWidget>

class MCheckBox;
class MCheckBoxesGroup;
class MLabel;
class NetworkMessage;
class PasswordField;
class Response;
class ViewContext;

namespace admin_actions_impl {

class OptionsButtonBar;

class SmtpServerOptionsAction : public InteractiveAction {
 public:
  SmtpServerOptionsAction(ViewContext* viewContext, QObject* parent);
  bool isPermissionGranted() const override;
  void onTriggered() override;
};

class SmtpServerHostField : public MTextField {
 public:
  explicit SmtpServerHostField(QWidget* parent);
};

class SmtpServerPortField : public MTextField {
 public:
  explicit SmtpServerPortField(QWidget* parent);
};

class SmtpUserNameField : public MTextField {
 public:
  explicit SmtpUserNameField(QWidget* parent);
};

class SenderEmailAddressField : public MTextField {
 public:
  explicit SenderEmailAddressField(QWidget* parent);
};

class SenderDisplayNameField : public MTextField {
 public:
  explicit SenderDisplayNameField(QWidget* parent);
};

class IsUnencryptedSmtpConnectionAllowedCheckBox : public QWidget {
  Q_OBJECT

 public:
  explicit IsUnencryptedSmtpConnectionAllowedCheckBox(QWidget* parent);

  bool isChecked() const;

 signals:
  void toggled(bool isChecked);

 public slots:
  void setChecked(bool isChecked);

 private:
  MCheckBox* m_checkBox;
};

class SmtpServerOptionsForm : public QWidget {
  Q_OBJECT

 public:
  explicit SmtpServerOptionsForm(QWidget* parent);

  void saveTo(SmtpServerOptions* options) const;
  void loadFrom(const SmtpServerOptions& options);

  MCheckBox* smtpOption() const { return m_smtpOption; }
  MCheckBox* smtpsOption() const { return m_smtpsOption; }
  IsUnencryptedSmtpConnectionAllowedCheckBox* unencryptedCheckBox() const { return m_unencryptedCheckBox; }
  MTextField* hostField() const { return m_hostField; }
  MTextField* portField() const { return m_portField; }
  MTextField* userNameField() const { return m_userNameField; }
  PasswordField* passwordField() const { return m_passwordField; }
  MTextField* senderEmailField() const { return m_senderEmailField; }
  MTextField* senderDisplayNameField() const { return m_senderDisplayNameField; }

 signals:
  void changed();

 private:
  void layoutControls();
  void connectControls();

  MCheckBox* m_smtpOption;
  MCheckBox* m_smtpsOption;
  IsUnencryptedSmtpConnectionAllowedCheckBox* m_unencryptedCheckBox;
  MTextField* m_hostField;
  MTextField* m_portField;
  MTextField* m_userNameField;
  PasswordField* m_passwordField;
  MTextField* m_senderEmailField;
  MTextField* m_senderDisplayNameField;
  MCheckBoxesGroup* m_group;
};

class SmtpServerOptionsWidget : public QWidget {
 public:
  SmtpServerOptionsWidget(ViewContext* viewContext, QWidget* parent);

  static void popup(ViewContext* viewContext);

  const SmtpServerOptions& currentOptions() const { return m_currentOptions; }
  SmtpServerOptionsForm* form() const { return m_form; }
  OptionsButtonBar* buttonBar() const { return m_buttonBar; }
  MLabel* testLink() const { return m_testLink; }

 private:
  void connectControls();
  void loadFromServer();
  void onNetworkMessage(const NetworkMessage& message);
  void saveOnServer();
  void onServerSslOptionsFormChanged();
  void onSmtpServerOptionsResponse(const Response& response);
  void onSetSmtpServerOptionsResponse(const Response& response);
  void showSmtpServerTestingForm();
  void load(const SmtpServerOptions& options);

  ViewContext* m_viewContext;
  SmtpServerOptions m_currentOptions;
  SmtpServerOptionsForm* m_form = nullptr;
  OptionsButtonBar* m_buttonBar = nullptr;
  MLabel* m_testLink = nullptr;
};

}  // namespace admin_actions_impl
