#pragma once
// The wizard window and its pages: the new user's form, then an error page or a success page with
// the login criteria and the login link, then the chats with the new user. The wizard keeps the new
// user's name, password and id for every page; a page moves on with setCurrentPage().
#include <QPointer>
#include <QWidget>

#include "core/internationalization/Tr.h"
#include "views/user_creation_wizard/UserCreationWizard.h"
#include "widgets/mtext_field/MTextField.h"

class EngineEvent;
class MButton;
class MCheckBox;
class MScrollArea;
class PasswordField;
class QLabel;
class QueldaUserNameField;
class Response;
class SelectRoomsWidget;

namespace user_creation_wizard_impl {

// Server texts, user and room names show as they are, never as markup.
QLabel* newPlainLabel(const QString& text, QWidget* parent);

class WizardPage;

class UserCreationWizardImpl : public UserCreationWizard {
 public:
  UserCreationWizardImpl(ViewContext* viewContext, QWidget* parent);

  static void popup(ViewContext* viewContext);

  // Replaces the current page (deleted later, so a page may replace itself from its own slot).
  void setCurrentPage(WizardPage* page);
  WizardPage* currentPage() const;
  // The step after the chats with the new user: adding the user to group chats that exist.
  void openAddUserToExistingChats();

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

// Lays out a page that ends the wizard: the text, and "Ok", which closes the wizard.
void layOutClosingPage(WizardPage* page, const QString& text);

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

  MButton* userProfileButton() const { return m_userProfileButton; }
  MButton* createChatsButton() const { return m_createChatsButton; }

 private:
  void onUserProfileButtonClicked();
  void onMoreOptionsButtonClicked();

  MButton* m_userProfileButton;
  MButton* m_createChatsButton;
};

// The name of a group chat to be made: any text of at least one character, blanks included.
class RoomNameTextField : public MTextField {
 public:
  explicit RoomNameTextField(QWidget* parent);
};

class CreateChatsWithUserFormPage : public WizardPage {
 public:
  explicit CreateChatsWithUserFormPage(UserCreationWizardImpl* wizard);
  QString title() const override;

  MCheckBox* privateChatCheckBox() const { return m_privateChatCheckBox; }
  MCheckBox* groupChatCheckBox() const { return m_groupChatCheckBox; }
  RoomNameTextField* roomNameField() const { return m_roomNameField; }
  MButton* skipButton() const { return m_skipButton; }
  MButton* createButton() const { return m_createButton; }

 private:
  void adjustControls();
  void onSkipThisStepButtonClicked();
  void onCreateChatsButtonClicked();
  void sendCreatePrivateRoomRequestToServer();
  void sendCreatePublicRoomRequestToServer();
  void onCreatePrivateRoomResponseFromServer(const Response& response);
  void onCreatePublicRoomResponseFromServer(const Response& response);
  void onAddUserToPublicRoomResponseFromServer(const Response& response);
  void send(const class Request& request, void (CreateChatsWithUserFormPage::*handler)(const Response&));
  void openErrorPage(const Response& response);

  long long m_privateRoomId = -1;
  long long m_publicRoomId = -1;
  MCheckBox* m_privateChatCheckBox;
  MCheckBox* m_groupChatCheckBox;
  RoomNameTextField* m_roomNameField;
  MButton* m_skipButton;
  MButton* m_createButton;
};

class CreateChatsWithUserSuccessPage : public WizardPage {
 public:
  CreateChatsWithUserSuccessPage(long long privateRoomId, long long publicRoomId, UserCreationWizardImpl* wizard);
  QString title() const override;
};

class CreateChatsWithUserErrorPage : public WizardPage {
 public:
  CreateChatsWithUserErrorPage(const QString& errorText, UserCreationWizardImpl* wizard);
  QString title() const override;
};

class AddUserToExistingChatsFormPage : public WizardPage {
 public:
  explicit AddUserToExistingChatsFormPage(UserCreationWizardImpl* wizard);
  QString title() const override;

  SelectRoomsWidget* selectRoomsWidget() const { return m_selectRoomsWidget; }
  MButton* skipButton() const { return m_skipButton; }
  MButton* addButton() const { return m_addButton; }

 private:
  void updateSelectRoomsWidget();
  void onEngineEvent(const EngineEvent& event);
  void adjustControls();
  void onSkipThisStepButtonClicked();
  void onAddUserToSelectedChatsButtonClicked();
  void onAddUserToPublicRoomsResponse(const Response& response);

  SelectRoomsWidget* m_selectRoomsWidget;
  MButton* m_skipButton;
  MButton* m_addButton;
};

class AddUserToExistingChatsSuccessPage : public WizardPage {
 public:
  AddUserToExistingChatsSuccessPage(const QList<long long>& roomIds, UserCreationWizardImpl* wizard);
  QString title() const override;
};

class AddUserToExistingChatsErrorPage : public WizardPage {
 public:
  AddUserToExistingChatsErrorPage(const QString& errorText, UserCreationWizardImpl* wizard);
  QString title() const override;
};

}  // namespace user_creation_wizard_impl
