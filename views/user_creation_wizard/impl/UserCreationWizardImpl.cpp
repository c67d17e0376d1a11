#include "views/user_creation_wizard/impl/UserCreationWizardImpl.h"

#include <QAction>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "app/login_fields/QueldaUserNameField.h"
#include "config/Profile.h"
#include "core/internationalization/Tr.h"
#include "core/internationalization/TrCommon.h"
#include "core/prime/StringUtil.h"
#include "engine/QueldaUserNameInputValidator.h"
#include "look/DpiInfo.h"
#include "model/Model.h"
#include "model_types/UserProperties.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/CreateUserRequest.h"
#include "protocol/CreateUserResponse.h"
#include "view_util/LoginConfig.h"
#include "view_util/PasswordField.h"
#include "view_util/ViewContext.h"
#include "views/user_actions/UserActions.h"
#include "views/user_creation_wizard/impl/LoginLinkWidgets.h"
#include "widgets/form_layout/FormLayout.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"

namespace user_creation_wizard_impl {

Tr wizardTr(const char* english, const char* german, const char* russian) {
  return Tr({{Tr::English, QString::fromUtf8(english)},
             {Tr::German, QString::fromUtf8(german)},
             {Tr::Russian, QString::fromUtf8(russian)}});
}

QLabel* newPlainLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

// --- Wizard ---

UserCreationWizardImpl::UserCreationWizardImpl(ViewContext* viewContext, QWidget* parent)
    : UserCreationWizard(parent), m_viewContext(viewContext) {
  setCurrentPage(new CreateUserFormPage(this));
}

void UserCreationWizardImpl::popup(ViewContext* viewContext) {
  auto* wizard = new UserCreationWizardImpl(viewContext, nullptr);
  QWidget* host = viewContext->hostWidgetForPopupIn();
  const ToolWidgetKey key(StringUtil::fullClassNameFromFullMethodName(QString::fromUtf8(Q_FUNC_INFO)),
                          viewContext->profile()->profileName());
  ToolWidget::popup(wizard, host, key);
}

void UserCreationWizardImpl::setCurrentPage(WizardPage* page) {
  if (m_currentScrollArea) {
    m_currentScrollArea->hide();
    m_currentScrollArea->deleteLater();
  }
  if (!page) return;
  setWindowTitle(page->title());
  m_currentScrollArea = new MScrollArea(page, this);
  delete layout();
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->addWidget(m_currentScrollArea);
  m_currentScrollArea->updateGeometry();
}

WizardPage* UserCreationWizardImpl::currentPage() const {
  return m_currentScrollArea ? dynamic_cast<WizardPage*>(m_currentScrollArea->widget()) : nullptr;
}

void UserCreationWizardImpl::openAddUserToExistingChats() {
  setCurrentPage(new AddUserToExistingChatsFormPage(this));
}

WizardPage::WizardPage(UserCreationWizardImpl* wizard) : QWidget(wizard), m_wizard(wizard) {}

void layOutClosingPage(WizardPage* page, const QString& text) {
  auto* ok = new MButton(TrCommon::ok(), page);
  auto* layout = new FormLayout(page);
  layout->addWidget(newPlainLabel(text, page));
  layout->addButtonBar(ok);
  layout->addStretch();
  ok->setFocusLater();
  UserCreationWizardImpl* wizard = page->wizard();
  QObject::connect(ok, &MButton::clicked, page, [wizard] { wizard->deleteLater(); });
}

// --- Form ---

CreateUserFormPage::CreateUserFormPage(UserCreationWizardImpl* wizard) : WizardPage(wizard) {
  static const Tr force = wizardTr("Force User to change password after first login",
                                   "Benutzer zwingen, das Passwort nach der ersten Anmeldung zu ändern",
                                   "Потребовать сменить пароль после первого входа");
  static const Tr create = wizardTr("Create User", "Benutzer erstellen", "Создать пользователя");
  m_userNameField = new QueldaUserNameField(this);
  m_userNameField->setInputValidator(new QueldaUserNameInputValidator(wizard->viewContext()->model()->engine(), nullptr));
  m_passwordField = new PasswordField(PasswordInputValidator::NewPassword, this);
  m_forceChangeCheckBox = new MCheckBox(force.text(), this);
  m_forceChangeCheckBox->setWordWrapEnabled(true);
  m_createUserButton = new MButton(create.text(), this);
  static const Tr import = wizardTr("Import", "Importieren", "Импорт");
  auto* importButton = new MButton(import.text(), this);
  importButton->setStyle(MButtonStyleLink::global());
  auto* layout = new FormLayout(this);
  layout->addWidget(m_userNameField);
  layout->addWidget(m_passwordField);
  layout->addWidget(m_forceChangeCheckBox);
  layout->addButtonBar({importButton, m_createUserButton});
  layout->addStretch();
  m_userNameField->setText(wizard->userName());
  m_passwordField->setText(wizard->userPassword());
  m_userNameField->setFocusLater();
  QObject::connect(m_userNameField, &MTextField::textChanged, this, [this] { adjustControls(); });
  QObject::connect(m_passwordField, &MTextField::textChanged, this, [this] { adjustControls(); });
  QObject::connect(m_createUserButton, &MButton::clicked, this, [this] { onCreateUserButtonClicked(); });
  QObject::connect(importButton, &MButton::clicked, this, [this] {
    ViewContext* viewContext = this->wizard()->viewContext();
    UserActions::instance(viewContext->model()->myUserId(), viewContext);
    UserActions::importUsersAction(viewContext)->trigger();
  });
  adjustControls();
}

QString CreateUserFormPage::title() const {
  static const Tr tr = wizardTr("Create a new User", "Neuen Benutzer erstellen", "Создать нового пользователя");
  return tr.text();
}

void CreateUserFormPage::adjustControls() {
  m_createUserButton->setEnabled(m_userNameField->isTextValid() && m_passwordField->isTextValid());
}

void CreateUserFormPage::onCreateUserButtonClicked() {
  Network* network = wizard()->viewContext()->network();
  if (network->showLoginDialogIfNeeded()) return;
  setEnabled(false);
  const QString userName = m_userNameField->text().trimmed().toLower();
  const QString password = m_passwordField->text();
  wizard()->setUserName(userName);
  wizard()->setUserPassword(password);
  UserProperties properties;
  properties.setIsUserForcedToChangeItsPassword(m_forceChangeCheckBox->isChecked());
  RequestWatcher* watcher = network->sendUserTriggeredRequest(
      CreateUserRequest(Request::nextRequestId(), userName, password, properties), this);
  watcher->setShowResponseErrorToUser(false);
  QObject::connect(watcher, &RequestWatcher::response, this,
                   [this](const Response& response) { onCreateUserResponseFromServer(response); });
  // Without an answer the page is usable again, so the administrator can retry or close.
  QObject::connect(watcher, &QObject::destroyed, this, [this] { setEnabled(true); });
}

void CreateUserFormPage::onCreateUserResponseFromServer(const Response& response) {
  if (response.error().hasError()) {
    wizard()->setCurrentPage(new CreateUserErrorPage(response.error().errorText(), wizard()));
    return;
  }
  if (const auto* created = dynamic_cast<const CreateUserResponse*>(&response)) {
    wizard()->setUserId(created->createdUser().userId());
  }
  wizard()->setCurrentPage(new CreateUserSuccessPage(wizard()));
}

// --- Error ---

CreateUserErrorPage::CreateUserErrorPage(const QString& errorText, UserCreationWizardImpl* wizard)
    : WizardPage(wizard) {
  static const Tr tr = wizardTr("Cannot create user because of the following error",
                                "Der Benutzer kann wegen des folgenden Fehlers nicht erstellt werden",
                                "Невозможно создать пользователя из-за следующей ошибки");
  layOutClosingPage(this, tr.text() + QStringLiteral(": ") + errorText);
}

QString CreateUserErrorPage::title() const {
  static const Tr tr = wizardTr("Cannot Create User Error", "Fehler beim Erstellen des Benutzers",
                                "Ошибка создания пользователя");
  return tr.text();
}

// --- Success ---

CreateUserSuccessPage::CreateUserSuccessPage(UserCreationWizardImpl* wizard) : WizardPage(wizard) {
  static const Tr created = wizardTr(
      "User \"%1\" has been successfully created and can log in into Quelda using the following login criteria:",
      "Der Benutzer \"%1\" wurde erstellt und kann sich mit folgenden Anmeldedaten bei Quelda anmelden:",
      "Пользователь \"%1\" создан и может войти в Quelda со следующими данными:");
  const LoginConfig& login = LoginConfig::getFrom(wizard->viewContext()->profile());
  const QString host = login.queldaServerHost();
  const quint16 port = login.queldaServerPort();
  const QString criteria = QStringLiteral("Server Host: %1\r\nServer Port: %2\r\nUsername: %3\r\nPassword: %4");
  auto* viewer = new LoginInfoViewer(wizard->viewContext(), this);
  viewer->setLabelText(created.text().arg(wizard->userName()));
  viewer->setLoginInfoText(criteria.arg(host).arg(port).arg(wizard->userName(), wizard->userPassword()),
                           criteria.arg(host).arg(port).arg(wizard->userName(),
                                                            QString(wizard->userPassword().size(), QChar(0x2022))));
  auto* tweaker = new LoginLinkTweaker(wizard->viewContext(), this);
  tweaker->setLoginUrlData(UserLoginSettings(host, port, wizard->userName(), wizard->userPassword()), -1, -1);
  auto* layout = new FormLayout(this);
  layout->setWidthHint(DpiInfo(this).dipToLogicalX(500));
  static const Tr createChats = wizardTr("Create Chats", "Chats erstellen", "Создать чаты");
  m_userProfileButton = new MButton(TrCommon::userProfile(), this);
  m_userProfileButton->setStyle(MButtonStyleLink::global());
  m_createChatsButton = new MButton(createChats.text(), this);
  layout->addWidget(viewer);
  layout->addWidget(tweaker);
  layout->addButtonBar({m_userProfileButton, m_createChatsButton});
  layout->addStretch();
  QObject::connect(m_userProfileButton, &MButton::clicked, this, [this] { onUserProfileButtonClicked(); });
  QObject::connect(m_createChatsButton, &MButton::clicked, this, [this] { onMoreOptionsButtonClicked(); });
}

void CreateUserSuccessPage::onUserProfileButtonClicked() {
  UserActions::instance(wizard()->userId(), wizard()->viewContext())->openUserProfileAction()->activate(QAction::Trigger);
}

void CreateUserSuccessPage::onMoreOptionsButtonClicked() {
  wizard()->setCurrentPage(new CreateChatsWithUserFormPage(wizard()));
}

QString CreateUserSuccessPage::title() const {
  static const Tr tr = wizardTr("User \"%1\" Created Successfully", "Benutzer \"%1\" erfolgreich erstellt",
                                "Пользователь \"%1\" успешно создан");
  return tr.text().arg(wizard()->userName());
}

}  // namespace user_creation_wizard_impl

// --- UserCreationWizard ---

UserCreationWizard::UserCreationWizard(QWidget* parent) : QWidget(parent) {}

void UserCreationWizard::popup(ViewContext* viewContext) {
  user_creation_wizard_impl::UserCreationWizardImpl::popup(viewContext);
}
