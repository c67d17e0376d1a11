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
  static const Tr tr = wizardTr("Chat(s) with the \"%1\" User Created Successfully",
                                "Chat(s) mit dem Benutzer \"%1\" erfolgreich erstellt",
                                "Чат(ы) с пользователем \"%1\" успешно созданы");
  return tr;
}

const Tr& chatsErrorTitle() {
  static const Tr tr = wizardTr("Cannot Create Chat(s) with User Error", "Fehler beim Erstellen der Chat(s)",
                                "Ошибка создания чата(ов) с пользователем");
  return tr;
}

}  // namespace

// --- Room name field ---

RoomNameTextField::RoomNameTextField(QWidget* parent) : MTextField(parent) {
  static const Tr label = wizardTr("Group Chat Name", "Name des Gruppenchats", "Название группового чата");
  static const Tr info = wizardTr(
      "A group chat is usually intended for meetings, discussions and decision-making.",
      "Ein Gruppenchat dient meist Besprechungen, Diskussionen und Entscheidungen.",
      "Групповой чат обычно предназначен для встреч, обсуждений и принятия решений.");
  // The info text comes after the validator, so it replaces the requirements the validator shows.
  setInputValidator(new RoomNameInputValidator(this));
  setLabelText(label.text());
  setInfoText(info.text());
}

// --- Form ---

CreateChatsWithUserFormPage::CreateChatsWithUserFormPage(UserCreationWizardImpl* wizard) : WizardPage(wizard) {
  static const Tr privateChat = wizardTr("Create a private chat with the user \"%1\"",
                                         "Einen privaten Chat mit dem Benutzer \"%1\" erstellen",
                                         "Создать личный чат с пользователем \"%1\"");
  static const Tr groupChat = wizardTr("Create group chat with the user \"%1\"",
                                       "Gruppenchat mit dem Benutzer \"%1\" erstellen",
                                       "Создать групповой чат с пользователем \"%1\"");
  static const Tr meeting = wizardTr("Meeting with \"%1\"", "Besprechung mit \"%1\"", "Встреча с \"%1\"");
  static const Tr skip = wizardTr("Skip this Step", "Diesen Schritt überspringen", "Пропустить этот шаг");
  static const Tr create = wizardTr("Create Chat(s)", "Chat(s) erstellen", "Создать чат(ы)");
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
  static const Tr tr = wizardTr("Create chats with the user", "Chats mit dem Benutzer erstellen",
                                "Создать чаты с пользователем");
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
  static const Tr tr = wizardTr("Cannot create chat(s) with user because of the following error",
                                "Die Chat(s) können wegen des folgenden Fehlers nicht erstellt werden",
                                "Невозможно создать чат(ы) с пользователем из-за следующей ошибки");
  layOutClosingPage(this, tr.text() + QStringLiteral(": ") + errorText);
}

QString CreateChatsWithUserErrorPage::title() const { return chatsErrorTitle().text(); }

// --- Adding the user to group chats that exist ---

AddUserToExistingChatsFormPage::AddUserToExistingChatsFormPage(UserCreationWizardImpl* wizard) : WizardPage(wizard) {
  static const Tr skip = wizardTr("Skip this Step", "Diesen Schritt überspringen", "Пропустить этот шаг");
  static const Tr add = wizardTr("Add User to Selected Chat(s)", "Benutzer zu den gewählten Chats hinzufügen",
                                 "Добавить пользователя в выбранные чаты");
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
  static const Tr tr = wizardTr("Add the user %1 to Group Chats", "Den Benutzer %1 zu Gruppenchats hinzufügen",
                                "Добавить пользователя %1 в групповые чаты");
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
  static const Tr tr = wizardTr("User \"%1\" successfully added to the following existing Chats: %2",
                                "Der Benutzer \"%1\" wurde zu folgenden bestehenden Chats hinzugefügt: %2",
                                "Пользователь \"%1\" добавлен в следующие существующие чаты: %2");
  QStringList names;
  for (const long long roomId : roomIds) names.append(wizard->viewContext()->model()->roomDisplayName(roomId));
  // The user name goes in first, so a "%2" in it stays as typed.
  const QString text = tr.text().arg(wizard->userName()).replace(QStringLiteral("%2"), names.join(QStringLiteral(", ")));
  layOutClosingPage(this, text);
}

QString AddUserToExistingChatsSuccessPage::title() const {
  return chatsCreatedTitle().text().arg(wizard()->userName());
}

AddUserToExistingChatsErrorPage::AddUserToExistingChatsErrorPage(const QString& errorText,
                                                                 UserCreationWizardImpl* wizard)
    : WizardPage(wizard) {
  static const Tr tr = wizardTr("Cannot add user to existing chat(s) because of the following error",
                                "Der Benutzer kann wegen des folgenden Fehlers nicht zu bestehenden Chats hinzugefügt werden",
                                "Невозможно добавить пользователя в существующие чаты из-за следующей ошибки");
  layOutClosingPage(this, tr.text() + QStringLiteral(": ") + errorText);
}

QString AddUserToExistingChatsErrorPage::title() const { return chatsErrorTitle().text(); }

}  // namespace user_creation_wizard_impl
