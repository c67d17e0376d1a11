#pragma once
// The wizard window and its pages: the new user's form, then an error page or a success page with
// the login criteria and the login link. The wizard keeps the new user's name, password and id for
// every page; a page moves on with setCurrentPage().
#include <QPointer>
#include <QWidget>

#include "views/user_creation_wizard/UserCreationWizard.h"

class MButton;
class MCheckBox;
class MScrollArea;
class PasswordField;
class QueldaUserNameField;
class Response;

namespace user_creation_wizard_impl {

class WizardPage;

class UserCreationWizardImpl : public UserCreationWizard {
 public:
  UserCreationWizardImpl(ViewContext* viewContext, QWidget* parent);

  static void popup(ViewContext* viewContext);

  // Replaces the current page (deleted later, so a page may replace itself from its own slot).
  void setCurrentPage(WizardPage* page);
  WizardPage* currentPage() const;

  ViewContext* viewContext() const { return m_viewContext; }
  const QString& userName() const { return m_userName; }
  void setUserName(const QString& userName) { m_userName = userName; }
  const QString& userPassword() const { return m_userPassword; }
  void setUserPassword(const QString& password) { m_userPassword = password; }
  long long userId() const { return m_userId; }
  void setUserId(long long userId) { m_userId = userId; }

 private:
  ViewContext* m_viewContext;
  QPointer<MScrollArea> m_currentScrollArea;
  QString m_userName;
  QString m_userPassword;
  long long m_userId = -1;
};

class WizardPage : public QWidget {
 public:
  explicit WizardPage(UserCreationWizardImpl* wizard);
  virtual QString title() const = 0;
  UserCreationWizardImpl* wizard() const { return m_wizard; }

 private:
  UserCreationWizardImpl* m_wizard;
};

class CreateUserFormPage : public WizardPage {
 public:
  explicit CreateUserFormPage(UserCreationWizardImpl* wizard);
  QString title() const override;

  QueldaUserNameField* userNameField() const { return m_userNameField; }
  PasswordField* passwordField() const { return m_passwordField; }
  MCheckBox* forceChangeCheckBox() const { return m_forceChangeCheckBox; }
  MButton* createUserButton() const { return m_createUserButton; }

 private:
  void adjustControls();
  void onCreateUserButtonClicked();
  void onCreateUserResponseFromServer(const Response& response);

  QueldaUserNameField* m_userNameField;
  PasswordField* m_passwordField;
  MCheckBox* m_forceChangeCheckBox;
  MButton* m_createUserButton;
};

class CreateUserErrorPage : public WizardPage {
 public:
  CreateUserErrorPage(const QString& errorText, UserCreationWizardImpl* wizard);
  QString title() const override;
};

class CreateUserSuccessPage : public WizardPage {
 public:
  explicit CreateUserSuccessPage(UserCreationWizardImpl* wizard);
  QString title() const override;
};

}  // namespace user_creation_wizard_impl
