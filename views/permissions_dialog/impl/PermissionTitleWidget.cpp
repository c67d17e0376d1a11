#include "views/permissions_dialog/impl/PermissionTitleWidget.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>

#include "core/internationalization/Tr.h"
#include "look/DpiInfo.h"
#include "model_types/GlobalPermissionKey.h"
#include "model_types/RoomPermissionKey.h"
#include "widgets/info_button/InfoButton.h"

namespace permissions_dialog_impl {

namespace {

using GK = GlobalPermissionKey;
using RK = RoomPermissionKey;

Tr titleTr(const char* english, const char* german, const char* russian) {
  return Tr({{Tr::English, QString::fromUtf8(english)},
             {Tr::German, QString::fromUtf8(german)},
             {Tr::Russian, QString::fromUtf8(russian)}});
}

const QHash<int, Tr>& globalTitles() {
  static const QHash<int, Tr> titles{
      {GK::CanCreatePrivateRoom, titleTr("Create private chats", "Private Chats erstellen", "Создавать личные чаты")},
      {GK::CanCreatePublicRoom, titleTr("Create group chats", "Gruppenchats erstellen", "Создавать групповые чаты")},
      {GK::CanSeeOtherUsersPropertiesPersonalDetails,
       titleTr("See other users profiles", "Profile anderer Benutzer sehen", "Видеть профили других пользователей")},
      {GK::CanChangePassword, titleTr("Change own password", "Eigenes Passwort ändern", "Менять свой пароль")},
      {GK::UiCanSeeTaskBoard, titleTr("See task board", "Aufgabentafel sehen", "Видеть доску задач")},
      {GK::UiCanSeeMeetingBoard, titleTr("See meeting board", "Besprechungstafel sehen", "Видеть доску встреч")},
      {GK::CanRenewWebApiAccessToken,
       titleTr("Renew own Web API access token", "Eigenes Web-API-Zugriffstoken erneuern",
               "Обновлять свой токен доступа к Web API")},
  };
  return titles;
}

const QHash<int, Tr>& roomTitles() {
  static const Tr sendText = titleTr("Send text messages", "Textnachrichten senden", "Отправлять текстовые сообщения");
  static const Tr editOwn = titleTr("Edit or delete own text messages", "Eigene Textnachrichten bearbeiten oder löschen",
                                    "Редактировать или удалять свои сообщения");
  static const Tr attachOwn =
      titleTr("Attach or delete files in own text messages", "Dateien in eigenen Textnachrichten anhängen oder löschen",
              "Прикреплять или удалять файлы в своих сообщениях");
  static const Tr sendFiles = titleTr("Send files into the room", "Dateien in den Raum senden", "Отправлять файлы в комнату");
  static const Tr react = titleTr("React with emoji", "Mit Emoji reagieren", "Реагировать эмодзи");
  static const Tr whoRead = titleTr("See who read the message", "Sehen, wer die Nachricht gelesen hat",
                                    "Видеть, кто прочитал сообщение");
  static const QHash<int, Tr> titles{
      {RK::CanSendTextMessagesInMainThread, sendText},
      {RK::CanSendTextMessagesInDiscussion, sendText},
      {RK::CanEditOrDeleteOwnTextMessagesInMainThread, editOwn},
      {RK::CanEditOrDeleteOwnTextMessagesInDiscussion, editOwn},
      {RK::CanAttachOrDeleteFilesInOwnTextMessagesInMainThread, attachOwn},
      {RK::CanAttachOrDeleteFilesInOwnTextMessagesInDiscussion, attachOwn},
      {RK::CanSendFilesIntoRoomInMainThread, sendFiles},
      {RK::CanSendFilesIntoRoomInDiscussion, sendFiles},
      {RK::CanReactToTextMessagesWithEmojiInMainThread, react},
      {RK::CanReactToTextMessagesWithEmojiInDiscussion, react},
      {RK::CanChangePropertiesOfUnrelatedIssues,
       titleTr("Change properties of other users' issues", "Eigenschaften von Aufgaben anderer Benutzer ändern",
               "Менять свойства задач других пользователей")},
      {RK::CanRecordMeetings, titleTr("Record meetings", "Besprechungen aufzeichnen", "Записывать встречи")},
      {RK::CanUseIntercom, titleTr("Use Intercom", "Intercom benutzen", "Пользоваться интеркомом")},
      {RK::CanIntercomListen, titleTr("Listen via Intercom", "Über Intercom zuhören", "Слушать через интерком")},
      {RK::CanIntercomTalk, titleTr("Talk via Intercom", "Über Intercom sprechen", "Говорить через интерком")},
      {RK::CanIntercomWatchVideo,
       titleTr("Watch other Users’ video streams via Intercom", "Videos anderer Benutzer über Intercom ansehen",
               "Смотреть видео других пользователей через интерком")},
      {RK::CanIntercomStreamVideo,
       titleTr("Stream video via Intercom", "Video über Intercom übertragen", "Транслировать видео через интерком")},
      {RK::CanShareScreen, titleTr("Share screen", "Bildschirm teilen", "Показывать экран")},
      {RK::CanSendNudge, titleTr("Send a Nudge", "Einen Stupser senden", "Отправлять толчок")},
      {RK::UiCanSeeWhoReadTextMessageInMainThread, whoRead},
      {RK::UiCanSeeWhoReadTextMessageInDiscussion, whoRead},
      {RK::UiCanSeeRoomSidebar, titleTr("See the room sidebar", "Die Seitenleiste des Raums sehen",
                                        "Видеть боковую панель комнаты")},
      {RK::CanCreateIssues, titleTr("Create issues", "Aufgaben erstellen", "Создавать задачи")},
      {RK::CanCreateMeetings, titleTr("Create meetings", "Besprechungen erstellen", "Создавать встречи")},
  };
  return titles;
}

const QHash<int, Tr>& roomDescriptions() {
  static const Tr sendText = titleTr(
      "A user can send text messages to the room as well as create new issues and meetings, but cannot change the "
      "message text or message type later unless permission is granted.",
      "Ein Benutzer kann Textnachrichten in den Raum senden sowie neue Aufgaben und Besprechungen erstellen, kann "
      "aber Text oder Art der Nachricht später nur mit entsprechender Berechtigung ändern.",
      "Пользователь может отправлять сообщения в комнату, а также создавать задачи и встречи, но не может позже "
      "менять текст или тип сообщения без соответствующего разрешения.");
  static const Tr editOwn = titleTr(
      "A user can delete and edit own existing text messages as well as turn them into meetings or issues.",
      "Ein Benutzer kann eigene Textnachrichten löschen und bearbeiten sowie in Besprechungen oder Aufgaben umwandeln.",
      "Пользователь может удалять и редактировать свои сообщения, а также превращать их во встречи или задачи.");
  static const Tr attachOwn = titleTr(
      "A user can attach files to own existing text messages or delete attached files.",
      "Ein Benutzer kann eigenen Textnachrichten Dateien anhängen oder angehängte Dateien löschen.",
      "Пользователь может прикреплять файлы к своим сообщениям или удалять прикреплённые файлы.");
  static const Tr sendFiles = titleTr(
      "A user can upload files into the room as a part of a new message, but cannot delete them later unless "
      "permission is granted.",
      "Ein Benutzer kann Dateien als Teil einer neuen Nachricht in den Raum hochladen, sie aber später nur mit "
      "entsprechender Berechtigung löschen.",
      "Пользователь может загружать файлы в комнату в составе нового сообщения, но не может позже удалить их без "
      "соответствующего разрешения.");
  static const QHash<int, Tr> descriptions{
      {RK::CanSendTextMessagesInMainThread, sendText},
      {RK::CanSendTextMessagesInDiscussion, sendText},
      {RK::CanEditOrDeleteOwnTextMessagesInMainThread, editOwn},
      {RK::CanEditOrDeleteOwnTextMessagesInDiscussion, editOwn},
      {RK::CanAttachOrDeleteFilesInOwnTextMessagesInMainThread, attachOwn},
      {RK::CanAttachOrDeleteFilesInOwnTextMessagesInDiscussion, attachOwn},
      {RK::CanSendFilesIntoRoomInMainThread, sendFiles},
      {RK::CanSendFilesIntoRoomInDiscussion, sendFiles},
      {RK::CanChangePropertiesOfUnrelatedIssues,
       titleTr("The user can change the priority, type, status and executors not only in their own issues, but also "
               "in the issues of other users.",
               "Der Benutzer kann Priorität, Typ, Status und Ausführende nicht nur in eigenen Aufgaben, sondern auch in "
               "den Aufgaben anderer Benutzer ändern.",
               "Пользователь может менять приоритет, тип, статус и исполнителей не только в своих задачах, но и в "
               "задачах других пользователей.")},
      {RK::CanCreateIssues,
       titleTr("The user can create issues and change existing text messages into issues",
               "Der Benutzer kann Aufgaben erstellen und bestehende Textnachrichten in Aufgaben umwandeln",
               "Пользователь может создавать задачи и превращать существующие сообщения в задачи")},
      {RK::CanCreateMeetings,
       titleTr("The user can create meetings and change existing text messages into meetings",
               "Der Benutzer kann Besprechungen erstellen und bestehende Textnachrichten in Besprechungen umwandeln",
               "Пользователь может создавать встречи и превращать существующие сообщения во встречи")},
  };
  return descriptions;
}

}  // namespace

PermissionTitleWidget::PermissionTitleWidget(const QString& title, const QString& description, QWidget* parent)
    : QWidget(parent) {
  m_infoButton = new InfoButton(description, this);
  QSizePolicy policy = m_infoButton->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  m_infoButton->setSizePolicy(policy);
  m_infoButton->setVisible(!description.isEmpty());
  m_titleLabel = new QLabel(title, this);
  m_titleLabel->setWordWrap(true);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(DpiInfo(this).dipToLogicalMargins(4, 0, 0, 0));
  layout->addWidget(m_infoButton, 0, Qt::AlignTop);
  layout->addWidget(m_titleLabel, 0, Qt::AlignTop);
}

PermissionTitleWidget::PermissionTitleWidget(const GlobalPermissionKey& key, QWidget* parent)
    : PermissionTitleWidget(toTitleText(key), QString(), parent) {}

PermissionTitleWidget::PermissionTitleWidget(const RoomPermissionKey& key, QWidget* parent)
    : PermissionTitleWidget(toTitleText(key), toDescription(key), parent) {}

QString PermissionTitleWidget::toTitleText(const GlobalPermissionKey& key) {
  const auto found = globalTitles().constFind(key.value());
  return found == globalTitles().constEnd() ? key.name() : found->text();
}

QString PermissionTitleWidget::toTitleText(const RoomPermissionKey& key) {
  const auto found = roomTitles().constFind(key.value());
  return found == roomTitles().constEnd() ? key.name() : found->text();
}

QString PermissionTitleWidget::toDescription(const RoomPermissionKey& key) {
  const auto found = roomDescriptions().constFind(key.value());
  return found == roomDescriptions().constEnd() ? QString() : found->text();
}

}  // namespace permissions_dialog_impl
