#include <QLabel>

#include "config/Profile.h"
#include "core/input_validators/AbstractInputValidator.h"
#include "core/internationalization/TrCommon.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/RoomEngine.h"
#include "model/Model.h"
#include "model_types/RoomSet.h"
#include "look/DpiInfo.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/AddUserToPublicRoomRequest.h"
#include "protocol/AddUserToPublicRoomsRequest.h"
#include "protocol/AddUserToPublicRoomsResponse.h"
#include "protocol/CreatePrivateRoomRequest.h"
#include "protocol/CreatePrivateRoomResponse.h"
#include "protocol/CreatePublicRoomRequest.h"
#include "protocol/CreatePublicRoomResponse.h"
#include "view_util/LoginConfig.h"
#include "view_util/ViewContext.h"
#include "views/select_rooms_widget/SelectRoomsWidget.h"
#include "views/user_creation_wizard/impl/LoginLinkWidgets.h"
#include "views/user_creation_wizard/impl/UserCreationWizardImpl.h"
#include "widgets/form_layout/FormLayout.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/mcheck_box/MCheckBox.h"

namespace user_creation_wizard_impl {

namespace {

class RoomNameInputValidator : public AbstractInputValidator {
 public:
  explicit RoomNameInputValidator(QObject* parent) : AbstractInputValidator(1, 2147483647, parent) {}
};

const Tr& chatsCreatedTitle() {
  static const Tr tr({.de = "Chat(s) mit dem Benutzer \"%1\" erfolgreich erstellt",
                      .en = "Chat(s) with the \"%1\" User Created Successfully",
                      .es = "Chats con el usuario \"%1\" creados correctamente",
                      .fr = "Conversations avec l'utilisateur \"%1\" créées",
                      .hu = "A(z) \"%1\" felhasználóval folytatott csevegések létrejöttek",
                      .ro = "Chaturile cu utilizatorul \"%1\" au fost create",
                      .ru = "Чат(ы) с пользователем \"%1\" успешно созданы",
                      .tr = "\"%1\" kullanıcısıyla sohbetler oluşturuldu",
                      .uk = "Чат(и) з користувачем \"%1\" успішно створено",
                      .zh = "已成功创建与用户“%1”的聊天"});
  return tr;
}

const Tr& chatsErrorTitle() {
  static const Tr tr({.de = "Fehler beim Erstellen der Chat(s)",
                      .en = "Cannot Create Chat(s) with User Error",
                      .es = "Error al crear chats con el usuario",
                      .fr = "Erreur lors de la création des conversations avec l'utilisateur",
                      .hu = "Hiba a felhasználóval való csevegések létrehozásakor",
                      .ro = "Eroare la crearea chaturilor cu utilizatorul",
                      .ru = "Ошибка создания чата(ов) с пользователем",
                      .tr = "Kullanıcıyla sohbet oluşturma hatası",
                      .uk = "Помилка створення чату(ів) з користувачем",
                      .zh = "无法与用户创建聊天"});
  return tr;
}

}  // namespace

// --- Room name field ---

RoomNameTextField::RoomNameTextField(QWidget* parent) : MTextField(parent) {
  static const Tr label({.de = "Name des Gruppenchats",
                         .en = "Group Chat Name",
                         .es = "Nombre del chat de grupo",
                         .fr = "Nom de la conversation de groupe",
                         .hu = "A csoportos csevegés neve",
                         .ro = "Numele chatului de grup",
                         .ru = "Название группового чата",
                         .tr = "Grup sohbeti adı",
                         .uk = "Назва групового чату",
                         .zh = "群聊名称"});
  static const Tr info({.de = "Ein Gruppenchat dient meist Besprechungen, Diskussionen und Entscheidungen.",
                        .en = "A group chat is usually intended for meetings, discussions and decision-making.",
                        .es = "Un chat de grupo suele servir para reuniones, discusiones y toma de decisiones.",
                        .fr = "Une conversation de groupe sert en général aux réunions, aux discussions et aux "
                              "décisions.",
                        .hu = "A csoportos csevegés általában értekezletekre, beszélgetésekre és döntéshozatalra "
                              "szolgál.",
                        .ro = "Un chat de grup este de obicei destinat întâlnirilor, discuțiilor și luării "
                              "deciziilor.",
                        .ru = "Групповой чат обычно предназначен для встреч, обсуждений и принятия решений.",
                        .tr = "Grup sohbeti genellikle toplantılar, tartışmalar ve karar alma içindir.",
                        .uk = "Груповий чат зазвичай призначений для зустрічей, обговорень і ухвалення рішень.",
                        .zh = "群聊通常用于会议、讨论和决策。"});
  // The info text comes after the validator, so it replaces the requirements the validator shows.
  setInputValidator(new RoomNameInputValidator(this));
  setLabelText(label.text());
  setInfoText(info.text());
}

// --- Form ---

CreateChatsWithUserFormPage::CreateChatsWithUserFormPage(UserCreationWizardImpl* wizard) : WizardPage(wizard) {
  static const Tr privateChat({.de = "Einen privaten Chat mit dem Benutzer \"%1\" erstellen",
                               .en = "Create a private chat with the user \"%1\"",
                               .es = "Crear un chat privado con el usuario \"%1\"",
                               .fr = "Créer une conversation privée avec l'utilisateur \"%1\"",
                               .hu = "Privát csevegés létrehozása a(z) \"%1\" felhasználóval",
                               .ro = "Creează un chat privat cu utilizatorul \"%1\"",
                               .ru = "Создать личный чат с пользователем \"%1\"",
                               .tr = "\"%1\" kullanıcısıyla özel sohbet oluştur",
                               .uk = "Створити особистий чат із користувачем \"%1\"",
                               .zh = "与用户“%1”创建私聊"});
  static const Tr groupChat({.de = "Gruppenchat mit dem Benutzer \"%1\" erstellen",
                             .en = "Create group chat with the user \"%1\"",
                             .es = "Crear un chat de grupo con el usuario \"%1\"",
                             .fr = "Créer une conversation de groupe avec l'utilisateur \"%1\"",
                             .hu = "Csoportos csevegés létrehozása a(z) \"%1\" felhasználóval",
                             .ro = "Creează un chat de grup cu utilizatorul \"%1\"",
                             .ru = "Создать групповой чат с пользователем \"%1\"",
                             .tr = "\"%1\" kullanıcısıyla grup sohbeti oluştur",
                             .uk = "Створити груповий чат із користувачем \"%1\"",
                             .zh = "与用户“%1”创建群聊"});
  static const Tr meeting({.de = "Besprechung mit \"%1\"",
                           .en = "Meeting with \"%1\"",
                           .es = "Reunión con \"%1\"",
                           .fr = "Réunion avec \"%1\"",
                           .hu = "Értekezlet: \"%1\"",
                           .ro = "Întâlnire cu \"%1\"",
                           .ru = "Встреча с \"%1\"",
                           .tr = "\"%1\" ile toplantı",
                           .uk = "Зустріч із \"%1\"",
                           .zh = "与“%1”的会议"});
  static const Tr skip({.de = "Diesen Schritt überspringen",
                        .en = "Skip this Step",
                        .es = "Omitir este paso",
                        .fr = "Ignorer cette étape",
                        .hu = "Lépés kihagyása",
                        .ro = "Sari peste acest pas",
                        .ru = "Пропустить этот шаг",
                        .tr = "Bu adımı atla",
                        .uk = "Пропустити цей крок",
                        .zh = "跳过此步骤"});
  static const Tr create({.de = "Chat(s) erstellen",
                          .en = "Create Chat(s)",
                          .es = "Crear chats",
                          .fr = "Créer les conversations",
                          .hu = "Csevegések létrehozása",
                          .ro = "Creează chaturile",
                          .ru = "Создать чат(ы)",
                          .tr = "Sohbetleri oluştur",
                          .uk = "Створити чат(и)",
                          .zh = "创建聊天"});
  const QString userName = wizard->userName();
  m_privateChatCheckBox = new MCheckBox(privateChat.text().arg(userName), this);
  m_privateChatCheckBox->setChecked(true);
  m_groupChatCheckBox = new MCheckBox(groupChat.text().arg(userName), this);
  m_roomNameField = new RoomNameTextField(this);
  m_roomNameField->setText(meeting.text().arg(userName));
  m_skipButton = new MButton(skip.text(), this);
  m_skipButton->setStyle(MButtonStyleLink::global());
  m_createButton = new MButton(create.text(), this);
  auto* layout = new FormLayout(this);
  layout->addWidget(m_privateChatCheckBox);
  layout->addWidget(m_groupChatCheckBox);
  layout->addWidget(m_roomNameField);
  layout->addButtonBar(m_skipButton, m_createButton);
  layout->addStretch();
  QObject::connect(m_privateChatCheckBox, &MCheckBox::toggled, this, [this] { adjustControls(); });
  QObject::connect(m_groupChatCheckBox, &MCheckBox::toggled, this, [this] { adjustControls(); });
  QObject::connect(m_roomNameField, &MTextField::textChanged, this, [this] { adjustControls(); });
  QObject::connect(m_skipButton, &MButton::clicked, this, [this] { onSkipThisStepButtonClicked(); });
  QObject::connect(m_createButton, &MButton::clicked, this, [this] { onCreateChatsButtonClicked(); });
  adjustControls();
}

QString CreateChatsWithUserFormPage::title() const {
  static const Tr tr({.de = "Chats mit dem Benutzer erstellen",
                      .en = "Create chats with the user",
                      .es = "Crear chats con el usuario",
                      .fr = "Créer des conversations avec l'utilisateur",
                      .hu = "Csevegések létrehozása a felhasználóval",
                      .ro = "Creează chaturi cu utilizatorul",
                      .ru = "Создать чаты с пользователем",
                      .tr = "Kullanıcıyla sohbet oluştur",
                      .uk = "Створити чати з користувачем",
                      .zh = "与用户创建聊天"});
  return tr.text();
}

void CreateChatsWithUserFormPage::adjustControls() {
  m_roomNameField->setEnabled(m_groupChatCheckBox->isChecked());
  m_createButton->setEnabled(m_privateChatCheckBox->isChecked() ||
                             (m_groupChatCheckBox->isChecked() && m_roomNameField->isTextValid()));
}

void CreateChatsWithUserFormPage::onSkipThisStepButtonClicked() { wizard()->openAddUserToExistingChats(); }

void CreateChatsWithUserFormPage::onCreateChatsButtonClicked() {
  setEnabled(false);
  if (m_privateChatCheckBox->isChecked()) {
    sendCreatePrivateRoomRequestToServer();
  } else if (m_groupChatCheckBox->isChecked()) {
    sendCreatePublicRoomRequestToServer();
  } else {
    wizard()->openAddUserToExistingChats();
  }
}

void CreateChatsWithUserFormPage::send(const Request& request,
                                       void (CreateChatsWithUserFormPage::*handler)(const Response&)) {
  RequestWatcher* watcher = wizard()->viewContext()->network()->sendUserTriggeredRequest(request, this);
  watcher->setShowResponseErrorToUser(false);
  QObject::connect(watcher, &RequestWatcher::response, this,
                   [this, handler](const Response& response) { (this->*handler)(response); });
}

void CreateChatsWithUserFormPage::sendCreatePrivateRoomRequestToServer() {
  send(CreatePrivateRoomRequest(Request::nextRequestId(), wizard()->userId()),
       &CreateChatsWithUserFormPage::onCreatePrivateRoomResponseFromServer);
}

void CreateChatsWithUserFormPage::sendCreatePublicRoomRequestToServer() {
  send(CreatePublicRoomRequest(Request::nextRequestId(), m_roomNameField->text()),
       &CreateChatsWithUserFormPage::onCreatePublicRoomResponseFromServer);
}

void CreateChatsWithUserFormPage::openErrorPage(const Response& response) {
  wizard()->setCurrentPage(new CreateChatsWithUserErrorPage(response.error().errorText(), wizard()));
}

void CreateChatsWithUserFormPage::onCreatePrivateRoomResponseFromServer(const Response& response) {
  const auto* created = dynamic_cast<const CreatePrivateRoomResponse*>(&response);
  if (response.error().hasError() || !created) {
    openErrorPage(response);
    return;
  }
  m_privateRoomId = created->createdRoomId();
  if (m_groupChatCheckBox->isChecked()) {
    sendCreatePublicRoomRequestToServer();
  } else {
    wizard()->setCurrentPage(new CreateChatsWithUserSuccessPage(m_privateRoomId, m_publicRoomId, wizard()));
  }
}

void CreateChatsWithUserFormPage::onCreatePublicRoomResponseFromServer(const Response& response) {
  const auto* created = dynamic_cast<const CreatePublicRoomResponse*>(&response);
  if (response.error().hasError() || !created) {
    openErrorPage(response);
    return;
  }
  m_publicRoomId = created->createdRoomId();
  send(AddUserToPublicRoomRequest(Request::nextRequestId(), wizard()->userId(), m_publicRoomId),
       &CreateChatsWithUserFormPage::onAddUserToPublicRoomResponseFromServer);
}

void CreateChatsWithUserFormPage::onAddUserToPublicRoomResponseFromServer(const Response& response) {
  if (response.error().hasError()) {
    openErrorPage(response);
    return;
  }
  wizard()->setCurrentPage(new CreateChatsWithUserSuccessPage(m_privateRoomId, m_publicRoomId, wizard()));
}

// --- Success ---

CreateChatsWithUserSuccessPage::CreateChatsWithUserSuccessPage(long long privateRoomId, long long publicRoomId,
                                                               UserCreationWizardImpl* wizard)
    : WizardPage(wizard) {
  auto* layout = new FormLayout(this);
  layout->setWidthHint(DpiInfo(this).dipToLogicalX(500));
  if (privateRoomId != -1 || publicRoomId != -1) {
    const LoginConfig& login = LoginConfig::getFrom(wizard->viewContext()->profile());
    auto* tweaker = new LoginLinkTweaker(wizard->viewContext(), this);
    tweaker->setLoginUrlData(UserLoginSettings(login.queldaServerHost(), login.queldaServerPort(),
                                               wizard->userName(), wizard->userPassword()),
                             privateRoomId, publicRoomId);
    layout->addWidget(tweaker);
  }
  auto* next = new MButton(TrCommon::next(), this);
  layout->addButtonBar(next);
  layout->addStretch();
  QObject::connect(next, &MButton::clicked, this, [wizard] { wizard->openAddUserToExistingChats(); });
}

QString CreateChatsWithUserSuccessPage::title() const { return chatsCreatedTitle().text().arg(wizard()->userName()); }

// --- Error ---

CreateChatsWithUserErrorPage::CreateChatsWithUserErrorPage(const QString& errorText, UserCreationWizardImpl* wizard)
    : WizardPage(wizard) {
  static const Tr tr({.de = "Die Chat(s) können wegen des folgenden Fehlers nicht erstellt werden",
                      .en = "Cannot create chat(s) with user because of the following error",
                      .es = "No se pueden crear chats con el usuario por el siguiente error",
                      .fr = "Impossible de créer les conversations avec l'utilisateur en raison de l'erreur suivante",
                      .hu = "A felhasználóval nem hozhatók létre csevegések a következő hiba miatt",
                      .ro = "Nu se pot crea chaturi cu utilizatorul din cauza următoarei erori",
                      .ru = "Невозможно создать чат(ы) с пользователем из-за следующей ошибки",
                      .tr = "Aşağıdaki hata nedeniyle kullanıcıyla sohbet oluşturulamıyor",
                      .uk = "Неможливо створити чат(и) з користувачем через таку помилку",
                      .zh = "由于以下错误，无法与用户创建聊天"});
  layOutClosingPage(this, tr.text() + QStringLiteral(": ") + errorText);
}

QString CreateChatsWithUserErrorPage::title() const { return chatsErrorTitle().text(); }

// --- Adding the user to group chats that exist ---

AddUserToExistingChatsFormPage::AddUserToExistingChatsFormPage(UserCreationWizardImpl* wizard) : WizardPage(wizard) {
  static const Tr skip({.de = "Diesen Schritt überspringen",
                        .en = "Skip this Step",
                        .es = "Omitir este paso",
                        .fr = "Ignorer cette étape",
                        .hu = "Lépés kihagyása",
                        .ro = "Sari peste acest pas",
                        .ru = "Пропустить этот шаг",
                        .tr = "Bu adımı atla",
                        .uk = "Пропустити цей крок",
                        .zh = "跳过此步骤"});
  static const Tr add({.de = "Benutzer zu den gewählten Chats hinzufügen",
                       .en = "Add User to Selected Chat(s)",
                       .es = "Añadir el usuario a los chats elegidos",
                       .fr = "Ajouter l'utilisateur aux conversations choisies",
                       .hu = "Felhasználó hozzáadása a kijelölt csevegésekhez",
                       .ro = "Adaugă utilizatorul în chaturile selectate",
                       .ru = "Добавить пользователя в выбранные чаты",
                       .tr = "Kullanıcıyı seçili sohbetlere ekle",
                       .uk = "Додати користувача до вибраних чатів",
                       .zh = "将用户添加到所选聊天"});
  m_selectRoomsWidget = SelectRoomsWidget::createImpl(wizard->viewContext(), this);
  m_skipButton = new MButton(skip.text(), this);
  m_skipButton->setStyle(MButtonStyleLink::global());
  m_addButton = new MButton(add.text(), this);
  m_selectRoomsWidget->setRoomTypes(FlatSet<RoomType>{RoomType::Public});
  updateSelectRoomsWidget();
  QObject::connect(wizard->viewContext()->model()->engine(), &Engine::engineEvent, this,
                   [this](const EngineEvent& event) { onEngineEvent(event); });
  QObject::connect(m_selectRoomsWidget, &SelectRoomsWidget::selectedRoomIdsChanged, this, [this] { adjustControls(); });
  QObject::connect(m_skipButton, &MButton::clicked, this, [this] { onSkipThisStepButtonClicked(); });
  QObject::connect(m_addButton, &MButton::clicked, this, [this] { onAddUserToSelectedChatsButtonClicked(); });
  auto* layout = new FormLayout(this);
  layout->addWidget(m_selectRoomsWidget);
  layout->addButtonBar(m_skipButton, m_addButton);
  layout->addStretch();
  adjustControls();
}

QString AddUserToExistingChatsFormPage::title() const {
  static const Tr tr({.de = "Den Benutzer %1 zu Gruppenchats hinzufügen",
                      .en = "Add the user %1 to Group Chats",
                      .es = "Añadir al usuario %1 a chats de grupo",
                      .fr = "Ajouter l'utilisateur %1 à des conversations de groupe",
                      .hu = "%1 felhasználó hozzáadása csoportos csevegésekhez",
                      .ro = "Adaugă utilizatorul %1 în chaturi de grup",
                      .ru = "Добавить пользователя %1 в групповые чаты",
                      .tr = "%1 kullanıcısını grup sohbetlerine ekle",
                      .uk = "Додати користувача %1 до групових чатів",
                      .zh = "将用户 %1 添加到群聊"});
  return tr.text().arg(wizard()->userName());
}

void AddUserToExistingChatsFormPage::updateSelectRoomsWidget() {
  RoomEngine* rooms = wizard()->viewContext()->model()->engine()->roomEngine();
  m_selectRoomsWidget->setRoomsExcludedFromSelection(
      rooms->roomsByUserIdAndRoomType(wizard()->userId(), RoomType::Public).roomIds());
}

void AddUserToExistingChatsFormPage::onEngineEvent(const EngineEvent& event) {
  qint64 userId = -1;
  if (event.type() == EngineEventType::UserToRoomRelationCreated) {
    userId = static_cast<const UserToRoomRelationCreatedEngineEvent&>(event).userId();
  } else if (event.type() == EngineEventType::UserToRoomRelationDeleted) {
    userId = static_cast<const UserToRoomRelationDeletedEngineEvent&>(event).userId();
  }
  if (userId != -1 && userId == wizard()->userId()) updateSelectRoomsWidget();
}

void AddUserToExistingChatsFormPage::adjustControls() {
  m_addButton->setEnabled(!m_selectRoomsWidget->selectedRoomIds().isEmpty());
}

void AddUserToExistingChatsFormPage::onSkipThisStepButtonClicked() { wizard()->deleteLater(); }

void AddUserToExistingChatsFormPage::onAddUserToSelectedChatsButtonClicked() {
  setEnabled(false);
  RequestWatcher* watcher = wizard()->viewContext()->network()->sendUserTriggeredRequest(
      AddUserToPublicRoomsRequest(Request::nextRequestId(), wizard()->userId(), m_selectRoomsWidget->selectedRoomIds()),
      this);
  watcher->setShowResponseErrorToUser(false);
  QObject::connect(watcher, &RequestWatcher::response, this,
                   [this](const Response& response) { onAddUserToPublicRoomsResponse(response); });
}

void AddUserToExistingChatsFormPage::onAddUserToPublicRoomsResponse(const Response& response) {
  const auto* added = dynamic_cast<const AddUserToPublicRoomsResponse*>(&response);
  if (response.error().hasError() || !added) {
    wizard()->setCurrentPage(new AddUserToExistingChatsErrorPage(response.error().errorText(), wizard()));
    return;
  }
  wizard()->setCurrentPage(new AddUserToExistingChatsSuccessPage(added->userAddedToRoomIds(), wizard()));
}

AddUserToExistingChatsSuccessPage::AddUserToExistingChatsSuccessPage(const QList<long long>& roomIds,
                                                                     UserCreationWizardImpl* wizard)
    : WizardPage(wizard) {
  static const Tr tr({.de = "Der Benutzer \"%1\" wurde zu folgenden bestehenden Chats hinzugefügt: %2",
                      .en = "User \"%1\" successfully added to the following existing Chats: %2",
                      .es = "El usuario \"%1\" se añadió a los siguientes chats existentes: %2",
                      .fr = "L'utilisateur \"%1\" a été ajouté aux conversations existantes suivantes : %2",
                      .hu = "A(z) \"%1\" felhasználó bekerült a következő meglévő csevegésekbe: %2",
                      .ro = "Utilizatorul \"%1\" a fost adăugat în următoarele chaturi existente: %2",
                      .ru = "Пользователь \"%1\" добавлен в следующие существующие чаты: %2",
                      .tr = "\"%1\" kullanıcısı şu mevcut sohbetlere eklendi: %2",
                      .uk = "Користувача \"%1\" додано до таких наявних чатів: %2",
                      .zh = "已将用户“%1”添加到以下现有聊天：%2"});
  QStringList names;
  for (const long long roomId : roomIds) names.append(wizard->viewContext()->model()->roomDisplayName(roomId));
  // Both in one pass: a "%2" in the user name, or a "%1" in a room's name, stays as typed.
  const QString text = tr.text().arg(wizard->userName(), names.join(QStringLiteral(", ")));
  layOutClosingPage(this, text);
}

QString AddUserToExistingChatsSuccessPage::title() const {
  return chatsCreatedTitle().text().arg(wizard()->userName());
}

AddUserToExistingChatsErrorPage::AddUserToExistingChatsErrorPage(const QString& errorText,
                                                                 UserCreationWizardImpl* wizard)
    : WizardPage(wizard) {
  static const Tr tr({.de = "Der Benutzer kann wegen des folgenden Fehlers nicht zu bestehenden Chats hinzugefügt "
                            "werden",
                      .en = "Cannot add user to existing chat(s) because of the following error",
                      .es = "No se puede añadir el usuario a los chats existentes por el siguiente error",
                      .fr = "Impossible d'ajouter l'utilisateur aux conversations existantes en raison de l'erreur "
                            "suivante",
                      .hu = "A felhasználó nem adható hozzá a meglévő csevegésekhez a következő hiba miatt",
                      .ro = "Utilizatorul nu poate fi adăugat în chaturile existente din cauza următoarei erori",
                      .ru = "Невозможно добавить пользователя в существующие чаты из-за следующей ошибки",
                      .tr = "Aşağıdaki hata nedeniyle kullanıcı mevcut sohbetlere eklenemiyor",
                      .uk = "Неможливо додати користувача до наявних чатів через таку помилку",
                      .zh = "由于以下错误，无法将用户添加到现有聊天"});
  layOutClosingPage(this, tr.text() + QStringLiteral(": ") + errorText);
}

QString AddUserToExistingChatsErrorPage::title() const { return chatsErrorTitle().text(); }

}  // namespace user_creation_wizard_impl
