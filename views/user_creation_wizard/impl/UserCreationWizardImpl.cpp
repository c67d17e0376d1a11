#include "views/user_creation_wizard/impl/UserCreationWizardImpl.h"

#include <QAction>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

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
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "view_util/login_fields/QueldaUserNameField.h"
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
  ToolWidgetPopup(viewContext, QStringLiteral("static void user_creation_wizard_impl::UserCreationWizardImpl"))
      .popUp(wizard);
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
  static const Tr force({.de = "Benutzer zwingen, das Passwort nach der ersten Anmeldung zu ändern",
                         .en = "Force User to change password after first login",
                         .es = "Obligar al usuario a cambiar la contraseña tras el primer inicio de sesión",
                         .fr = "Obliger l'utilisateur à changer son mot de passe après la première connexion",
                         .hu = "A felhasználónak az első bejelentkezés után jelszót kell változtatnia",
                         .ro = "Obligă utilizatorul să schimbe parola după prima autentificare",
                         .ru = "Потребовать сменить пароль после первого входа",
                         .tr = "Kullanıcıyı ilk girişten sonra parolasını değiştirmeye zorla",
                         .uk = "Вимагати змінити пароль після першого входу",
                         .zh = "强制用户首次登录后更改密码"});
  static const Tr create({.de = "Benutzer erstellen",
                          .en = "Create User",
                          .es = "Crear usuario",
                          .fr = "Créer l'utilisateur",
                          .hu = "Felhasználó létrehozása",
                          .ro = "Creează utilizatorul",
                          .ru = "Создать пользователя",
                          .tr = "Kullanıcı Oluştur",
                          .uk = "Створити користувача",
                          .zh = "创建用户"});
  m_userNameField = new QueldaUserNameField(this);
  m_userNameField->setInputValidator(new QueldaUserNameInputValidator(wizard->viewContext()->model()->engine(), nullptr));
  m_passwordField = new PasswordField(PasswordInputValidator::NewPassword, this);
  m_forceChangeCheckBox = new MCheckBox(force.text(), this);
  m_forceChangeCheckBox->setWordWrapEnabled(true);
  m_createUserButton = new MButton(create.text(), this);
  static const Tr import({.de = "Importieren",
                          .en = "Import",
                          .es = "Importar",
                          .fr = "Importer",
                          .hu = "Importálás",
                          .ro = "Importă",
                          .ru = "Импорт",
                          .tr = "İçe aktar",
                          .uk = "Імпорт",
                          .zh = "导入"});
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
  static const Tr tr({.de = "Neuen Benutzer erstellen",
                      .en = "Create a new User",
                      .es = "Crear un usuario nuevo",
                      .fr = "Créer un nouvel utilisateur",
                      .hu = "Új felhasználó létrehozása",
                      .ro = "Creează un utilizator nou",
                      .ru = "Создать нового пользователя",
                      .tr = "Yeni kullanıcı oluştur",
                      .uk = "Створити нового користувача",
                      .zh = "创建新用户"});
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
  static const Tr tr({.de = "Der Benutzer kann wegen des folgenden Fehlers nicht erstellt werden",
                      .en = "Cannot create user because of the following error",
                      .es = "No se puede crear el usuario por el siguiente error",
                      .fr = "Impossible de créer l'utilisateur en raison de l'erreur suivante",
                      .hu = "A felhasználó nem hozható létre a következő hiba miatt",
                      .ro = "Utilizatorul nu poate fi creat din cauza următoarei erori",
                      .ru = "Невозможно создать пользователя из-за следующей ошибки",
                      .tr = "Aşağıdaki hata nedeniyle kullanıcı oluşturulamıyor",
                      .uk = "Неможливо створити користувача через таку помилку",
                      .zh = "由于以下错误，无法创建用户"});
  layOutClosingPage(this, tr.text() + QStringLiteral(": ") + errorText);
}

QString CreateUserErrorPage::title() const {
  static const Tr tr({.de = "Fehler beim Erstellen des Benutzers",
                      .en = "Cannot Create User Error",
                      .es = "Error al crear el usuario",
                      .fr = "Erreur lors de la création de l'utilisateur",
                      .hu = "Hiba a felhasználó létrehozásakor",
                      .ro = "Eroare la crearea utilizatorului",
                      .ru = "Ошибка создания пользователя",
                      .tr = "Kullanıcı oluşturma hatası",
                      .uk = "Помилка створення користувача",
                      .zh = "创建用户出错"});
  return tr.text();
}

// --- Success ---

namespace {

// One line each, filled one by one, so that a "%" in the name or the password stays as typed.
QString loginCriteriaText(const QString& host, quint16 port, const QString& userName, const QString& password) {
  static const Tr hostLine({.de = "Server-Host: %1",
                            .en = "Server Host: %1",
                            .es = "Host del servidor: %1",
                            .fr = "Hôte du serveur : %1",
                            .hu = "Kiszolgáló gazdagépe: %1",
                            .ro = "Gazda serverului: %1",
                            .ru = "Хост сервера: %1",
                            .tr = "Sunucu ana bilgisayarı: %1",
                            .uk = "Хост сервера: %1",
                            .zh = "服务器主机：%1"});
  static const Tr portLine({.de = "Server-Port: %2",
                            .en = "Server Port: %2",
                            .es = "Puerto del servidor: %2",
                            .fr = "Port du serveur : %2",
                            .hu = "Kiszolgáló portja: %2",
                            .ro = "Portul serverului: %2",
                            .ru = "Порт сервера: %2",
                            .tr = "Sunucu bağlantı noktası: %2",
                            .uk = "Порт сервера: %2",
                            .zh = "服务器端口：%2"});
  static const Tr userNameLine({.de = "Benutzername: %3",
                                .en = "Username: %3",
                                .es = "Nombre de usuario: %3",
                                .fr = "Nom d'utilisateur : %3",
                                .hu = "Felhasználónév: %3",
                                .ro = "Nume utilizator: %3",
                                .ru = "Имя пользователя: %3",
                                .tr = "Kullanıcı adı: %3",
                                .uk = "Ім'я користувача: %3",
                                .zh = "用户名：%3"});
  static const Tr passwordLine({.de = "Passwort: %4",
                                .en = "Password: %4",
                                .es = "Contraseña: %4",
                                .fr = "Mot de passe : %4",
                                .hu = "Jelszó: %4",
                                .ro = "Parolă: %4",
                                .ru = "Пароль: %4",
                                .tr = "Parola: %4",
                                .uk = "Пароль: %4",
                                .zh = "密码：%4"});
  return QStringList{hostLine.text().arg(host), portLine.text().arg(port), userNameLine.text().arg(userName),
                     passwordLine.text().arg(password)}
      .join(QStringLiteral("\r\n"));
}

}  // namespace


CreateUserSuccessPage::CreateUserSuccessPage(UserCreationWizardImpl* wizard) : WizardPage(wizard) {
  static const Tr created({.de = "Der Benutzer \"%1\" wurde erstellt und kann sich mit folgenden Anmeldedaten bei "
                                 "Quelda anmelden:",
                           .en = "User \"%1\" has been successfully created and can log in into Quelda using the "
                                 "following login criteria:",
                           .es = "El usuario \"%1\" se ha creado y puede iniciar sesión en Quelda con los "
                                 "siguientes datos:",
                           .fr = "L'utilisateur \"%1\" a été créé et peut se connecter à Quelda avec les "
                                 "identifiants suivants :",
                           .hu = "A(z) \"%1\" felhasználó létrejött, és a következő adatokkal jelentkezhet be a "
                                 "Quelda rendszerbe:",
                           .ro = "Utilizatorul \"%1\" a fost creat și se poate autentifica în Quelda cu următoarele "
                                 "date:",
                           .ru = "Пользователь \"%1\" создан и может войти в Quelda со следующими данными:",
                           .tr = "\"%1\" kullanıcısı oluşturuldu ve şu giriş bilgileriyle Quelda'ya giriş yapabilir:",
                           .uk = "Користувача \"%1\" створено, і він може увійти в Quelda з такими даними:",
                           .zh = "用户“%1”已创建，可以使用以下登录信息登录 Quelda："});
  const LoginConfig& login = LoginConfig::getFrom(wizard->viewContext()->profile());
  const QString host = login.queldaServerHost();
  const quint16 port = login.queldaServerPort();
  auto* viewer = new LoginInfoViewer(wizard->viewContext(), this);
  viewer->setLabelText(created.text().arg(wizard->userName()));
  viewer->setLoginInfoText(
      loginCriteriaText(host, port, wizard->userName(), wizard->userPassword()),
      loginCriteriaText(host, port, wizard->userName(), QString(wizard->userPassword().size(), QChar(0x2022))));
  auto* tweaker = new LoginLinkTweaker(wizard->viewContext(), this);
  tweaker->setLoginUrlData(UserLoginSettings(host, port, wizard->userName(), wizard->userPassword()), -1, -1);
  auto* layout = new FormLayout(this);
  layout->setWidthHint(DpiInfo(this).dipToLogicalX(500));
  static const Tr createChats({.de = "Chats erstellen",
                               .en = "Create Chats",
                               .es = "Crear chats",
                               .fr = "Créer des conversations",
                               .hu = "Csevegések létrehozása",
                               .ro = "Creează chaturi",
                               .ru = "Создать чаты",
                               .tr = "Sohbet Oluştur",
                               .uk = "Створити чати",
                               .zh = "创建聊天"});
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
  static const Tr tr({.de = "Benutzer \"%1\" erfolgreich erstellt",
                      .en = "User \"%1\" Created Successfully",
                      .es = "Usuario \"%1\" creado correctamente",
                      .fr = "Utilisateur \"%1\" créé",
                      .hu = "A(z) \"%1\" felhasználó létrejött",
                      .ro = "Utilizatorul \"%1\" a fost creat",
                      .ru = "Пользователь \"%1\" успешно создан",
                      .tr = "\"%1\" kullanıcısı oluşturuldu",
                      .uk = "Користувача \"%1\" успішно створено",
                      .zh = "已成功创建用户“%1”"});
  return tr.text().arg(wizard()->userName());
}

}  // namespace user_creation_wizard_impl

// --- UserCreationWizard ---

UserCreationWizard::UserCreationWizard(QWidget* parent) : QWidget(parent) {}

void UserCreationWizard::popup(ViewContext* viewContext) {
  user_creation_wizard_impl::UserCreationWizardImpl::popup(viewContext);
}
