#pragma once
// The form that changes a password: the current one (which the owner may hide when it is not
// needed), the new one, and Submit, which is enabled only while what it would send is valid. The
// owner reads both passwords on done() and sends the change.
#include <QString>
#include <QWidget>

class MButton;
class PasswordField;

class ChangeUserPasswordForm : public QWidget {
  Q_OBJECT

 public:
  explicit ChangeUserPasswordForm(QWidget* parent = nullptr);

  void setCurrentPasswordRequired(bool required);
  void setCurrentPassword(const QString& password);
  QString currentPassword() const;
  QString newPassword() const;

  PasswordField* currentPasswordField() const { return m_currentPasswordField; }
  PasswordField* newPasswordField() const { return m_newPasswordField; }
  MButton* submitButton() const { return m_submitButton; }

 signals:
  // The user pressed Submit.
  void done();

 private:
  void adjustControls();

  PasswordField* m_currentPasswordField;
  PasswordField* m_newPasswordField;
  MButton* m_submitButton;
};
