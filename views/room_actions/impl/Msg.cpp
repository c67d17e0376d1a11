#include "views/room_actions/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace room_actions_impl {

const QString& Msg::createGroupChat() {
  static const Tr tr({{Tr::German, "Gruppenchat erstellen"},
                      {Tr::English, "Create Group Chat"},
                      {Tr::Spanish, "Crear chat de grupo"},
                      {Tr::French, "Créer une discussion de groupe"},
                      {Tr::Hungarian, "Csoportos csevegés létrehozása"},
                      {Tr::Romanian, "Creează chat de grup"},
                      {Tr::Russian, "Создать групповой чат"},
                      {Tr::Turkish, "Grup sohbeti oluştur"},
                      {Tr::Ukrainian, "Створити груповий чат"},
                      {Tr::Chinese, "创建群聊"}});
  return tr.text();
}

const QString& Msg::groupChatName() {
  static const Tr tr({{Tr::German, "Name des Gruppenchats"},
                      {Tr::English, "Group Chat Name"},
                      {Tr::Spanish, "Nombre del chat de grupo"},
                      {Tr::French, "Nom de la discussion de groupe"},
                      {Tr::Hungarian, "A csoportos csevegés neve"},
                      {Tr::Romanian, "Numele chatului de grup"},
                      {Tr::Russian, "Название группового чата"},
                      {Tr::Turkish, "Grup sohbeti adı"},
                      {Tr::Ukrainian, "Назва групового чату"},
                      {Tr::Chinese, "群聊名称"}});
  return tr.text();
}

const QString& Msg::groupChatPurpose() {
  static const Tr tr(
      {{Tr::German, "Ein Gruppenchat dient meist Besprechungen, Diskussionen und Entscheidungen."},
       {Tr::English, "A group chat is usually intended for meetings, discussions and decision-making."},
       {Tr::Spanish, "Un chat de grupo suele servir para reuniones, discusiones y toma de decisiones."},
       {Tr::French, "Une discussion de groupe sert en général aux réunions, aux échanges et aux décisions."},
       {Tr::Hungarian, "A csoportos csevegés általában értekezletekre, megbeszélésekre és döntéshozatalra szolgál."},
       {Tr::Romanian, "Un chat de grup este de obicei destinat întâlnirilor, discuțiilor și luării deciziilor."},
       {Tr::Russian, "Групповой чат обычно предназначен для совещаний, обсуждений и принятия решений."},
       {Tr::Turkish, "Grup sohbeti genellikle toplantılar, tartışmalar ve karar alma içindir."},
       {Tr::Ukrainian, "Груповий чат зазвичай призначений для нарад, обговорень і ухвалення рішень."},
       {Tr::Chinese, "群聊通常用于会议、讨论和决策。"}});
  return tr.text();
}

const QString& Msg::create() {
  static const Tr tr({{Tr::German, "Erstellen"},
                      {Tr::English, "Create"},
                      {Tr::Spanish, "Crear"},
                      {Tr::French, "Créer"},
                      {Tr::Hungarian, "Létrehozás"},
                      {Tr::Romanian, "Creează"},
                      {Tr::Russian, "Создать"},
                      {Tr::Turkish, "Oluştur"},
                      {Tr::Ukrainian, "Створити"},
                      {Tr::Chinese, "创建"}});
  return tr.text();
}

const QString& Msg::sameNameExists() {
  static const Tr tr({{Tr::German, "Ein Gruppenchat mit demselben Namen existiert bereits."},
                      {Tr::English, "A group chat with the same name already exists."},
                      {Tr::Spanish, "Ya existe un chat de grupo con el mismo nombre."},
                      {Tr::French, "Une discussion de groupe du même nom existe déjà."},
                      {Tr::Hungarian, "Már létezik csoportos csevegés ugyanezzel a névvel."},
                      {Tr::Romanian, "Există deja un chat de grup cu același nume."},
                      {Tr::Russian, "Групповой чат с таким названием уже существует."},
                      {Tr::Turkish, "Aynı ada sahip bir grup sohbeti zaten var."},
                      {Tr::Ukrainian, "Груповий чат із такою назвою вже існує."},
                      {Tr::Chinese, "已存在同名群聊。"}});
  return tr.text();
}

}  // namespace room_actions_impl
