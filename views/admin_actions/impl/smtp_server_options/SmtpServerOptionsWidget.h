#pragma once
// The server's SMTP settings: the administrator's action, the window with its form, the check
// box that allows unencrypted connections, and the labelled fields of the form.
#include "model_types/SmtpServerOptions.h"
#include "view_util/InteractiveAction.h"
#include "views/admin_actions/impl/AdminOptionsWindow.h"
#include "widgets/mtext_field/MTextField.h"

#include <QWidget>

class MCheckBox;
class MCheckBoxesGroup;
class PasswordField;
class ViewContext;

namespace admin_actions_impl {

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

extern template class AdminOptionsWindow<SmtpServerOptions, SmtpServerOptionsForm>;

class SmtpServerOptionsWidget : public AdminOptionsWindow<SmtpServerOptions, SmtpServerOptionsForm> {
 public:
  SmtpServerOptionsWidget(ViewContext* viewContext, QWidget* parent);

  static void popup(ViewContext* viewContext);
};

}  // namespace admin_actions_impl
