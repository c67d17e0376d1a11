/*
 * Holds the wording of the room actions in ten languages and hands out each text by reference. An
 * accessor builds its own translation table on the first call, and every call then asks that table
 * for text(), so the accessors share no state and can be called in any order. Most texts are ready
 * for use, but roomPropertiesTitle(), clearChatHistoryQuestion() and deleteRoomQuestion() are
 * templates whose %1 the caller has to fill. The two questions also contain HTML line breaks and
 * need a rich text display.
 */
#include "views/room_actions/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace room_actions_impl {

// Reaches the user in two places through CreatePublicRoomWidget::titleText(): as the text of the
// action and as the start of the form's window title, where the English one reads "Create Group
// Chat - " and then the application's display name. A change of wording alters both.
const QString& Msg::createGroupChat() {
  // static keeps the table alive after the return, so a reference handed out by text() cannot
  // point into a destroyed local. The language fields are designated initializers, which C++ wants
  // in the order of their declaration: a new language goes where its field is declared, not simply
  // at the end.
  static const Tr tr({.de = "Gruppenchat erstellen",
                      .en = "Create Group Chat",
                      .es = "Crear chat de grupo",
                      .fr = "Créer une conversation de groupe",
                      .hu = "Csoportos csevegés létrehozása",
                      .ro = "Creează chat de grup",
                      .ru = "Создать групповой чат",
                      .tr = "Grup sohbeti oluştur",
                      .uk = "Створити груповий чат",
                      .zh = "创建群聊"});
  // text() is asked on each call and its result is not stored here, so the choice of language
  // rests with Tr alone.
  return tr.text();
}

// The label of the name field in the create form. It is a bare noun phrase without a colon;
// clonedRoomName() follows the same pattern.
const QString& Msg::groupChatName() {
  static const Tr tr({.de = "Name des Gruppenchats",
                      .en = "Group Chat Name",
                      .es = "Nombre del chat de grupo",
                      .fr = "Nom de la conversation de groupe",
                      .hu = "A csoportos csevegés neve",
                      .ro = "Numele chatului de grup",
                      .ru = "Название группового чата",
                      .tr = "Grup sohbeti adı",
                      .uk = "Назва групового чату",
                      .zh = "群聊名称"});
  return tr.text();
}

// The info text of the name field in the create form. Unlike the labels around it, it is a full
// sentence and ends with a full stop in every language.
const QString& Msg::groupChatPurpose() {
  static const Tr tr(
      {.de = "Ein Gruppenchat dient meist Besprechungen, Diskussionen und Entscheidungen.",
       .en = "A group chat is usually intended for meetings, discussions and decision-making.",
       .es = "Un chat de grupo suele servir para reuniones, discusiones y toma de decisiones.",
       .fr = "Une conversation de groupe sert en général aux réunions, aux discussions et aux décisions.",
       .hu = "A csoportos csevegés általában értekezletekre, beszélgetésekre és döntéshozatalra szolgál.",
       .ro = "Un chat de grup este de obicei destinat întâlnirilor, discuțiilor și luării deciziilor.",
       .ru = "Групповой чат обычно предназначен для встреч, обсуждений и принятия решений.",
       .tr = "Grup sohbeti genellikle toplantılar, tartışmalar ve karar alma içindir.",
       .uk = "Груповий чат зазвичай призначений для зустрічей, обговорень і ухвалення рішень.",
       .zh = "群聊通常用于会议、讨论和决策。"});
  return tr.text();
}

// The button of the create form. The verb can stand alone because the window title names the
// object, so both should keep the same verb: "Gruppenchat erstellen" above, "Erstellen" on the
// button.
const QString& Msg::create() {
  static const Tr tr({.de = "Erstellen",
                      .en = "Create",
                      .es = "Crear",
                      .fr = "Créer",
                      .hu = "Létrehozás",
                      .ro = "Creează",
                      .ru = "Создать",
                      .tr = "Oluştur",
                      .uk = "Створити",
                      .zh = "创建"});
  return tr.text();
}

// States that a name is taken, without quoting the name, so there is nothing to fill in.
// CreatePublicRoomWidget::adjustControls() does not compare names: its button stays enabled for a
// duplicate, whether or not this sentence is on display.
const QString& Msg::sameNameExists() {
  static const Tr tr({.de = "Ein Gruppenchat mit demselben Namen existiert bereits.",
                      .en = "A group chat with the same name already exists.",
                      .es = "Ya existe un chat de grupo con el mismo nombre.",
                      .fr = "Une conversation de groupe du même nom existe déjà.",
                      .hu = "Már létezik csoportos csevegés ugyanezzel a névvel.",
                      .ro = "Există deja un chat de grup cu același nume.",
                      .ru = "Групповой чат с таким названием уже существует.",
                      .tr = "Aynı ada sahip bir grup sohbeti zaten var.",
                      .uk = "Груповий чат із такою назвою вже існує.",
                      .zh = "已存在同名群聊。"});
  return tr.text();
}

// Speaks of a room, as do the texts on joining, leaving and deleting, while cloneInfo() and
// renameThisGroupChat() speak of a group chat. Each translation keeps the two terms apart as well,
// for example "Raum" and "Gruppenchat", so a new language needs a word for both.
const QString& Msg::cloneThisChatRoom() {
  static const Tr tr({.de = "Diesen Raum klonen",
                      .en = "Clone this Chat Room",
                      .es = "Clonar esta sala",
                      .fr = "Cloner ce salon",
                      .hu = "Szoba klónozása",
                      .ro = "Clonează această cameră",
                      .ru = "Клонировать эту комнату",
                      .tr = "Bu odayı klonla",
                      .uk = "Клонувати цю кімнату",
                      .zh = "克隆此房间"});
  return tr.text();
}

// Asks for the name of the copy, not of the room being copied. The participle carries that
// difference ("geklonten", "cloné"), so a translation must not shorten it to plain "room name".
const QString& Msg::clonedRoomName() {
  static const Tr tr({.de = "Name des geklonten Raums",
                      .en = "Cloned Room Name",
                      .es = "Nombre de la sala clonada",
                      .fr = "Nom du salon cloné",
                      .hu = "A klónozott szoba neve",
                      .ro = "Numele camerei clonate",
                      .ru = "Название клонированной комнаты",
                      .tr = "Klonlanan odanın adı",
                      .uk = "Назва клонованої кімнати",
                      .zh = "克隆房间的名称"});
  return tr.text();
}

// Two statements that belong together: the users come along, the messages do not. Dropping the
// second would let the user expect the old conversation in the copy.
const QString& Msg::cloneInfo() {
  // Where a text is too long for one line, the compiler joins neighbouring literals without adding
  // anything. The space before the closing quote is thus part of the text: "seront " and "pas
  // clonés." give "seront pas clonés.".
  static const Tr tr({.de = "Dieser Gruppenchat wird mit seinen Benutzern geklont. Nachrichten werden nicht geklont.",
                      .en = "This group chat will be cloned along with its users. Messages will not be cloned.",
                      .es = "Este chat de grupo se clonará junto con sus usuarios. Los mensajes no se clonarán.",
                      .fr = "Cette conversation de groupe sera clonée avec ses utilisateurs. Les messages ne seront "
                            "pas clonés.",
                      .hu = "A csoportos csevegés a felhasználóival együtt klónozódik. Az üzenetek nem klónozódnak.",
                      .ro = "Acest chat de grup va fi clonat împreună cu utilizatorii săi. Mesajele nu vor fi "
                            "clonate.",
                      .ru = "Групповой чат будет клонирован вместе с пользователями. Сообщения не клонируются.",
                      .tr = "Bu grup sohbeti kullanıcılarıyla birlikte klonlanacak. Mesajlar klonlanmayacak.",
                      .uk = "Груповий чат буде клоновано разом із користувачами. Повідомлення не клонуються.",
                      .zh = "此群聊将连同其用户一起克隆。消息不会被克隆。"});
  return tr.text();
}

// The short form beside cloneThisChatRoom(), for a place where the object is already clear. It
// names neither room nor group chat, so it fits either term.
const QString& Msg::clone() {
  static const Tr tr({.de = "Klonen",
                      .en = "Clone",
                      .es = "Clonar",
                      .fr = "Cloner",
                      .hu = "Klónozás",
                      .ro = "Clonează",
                      .ru = "Клонировать",
                      .tr = "Klonla",
                      .uk = "Клонувати",
                      .zh = "克隆"});
  return tr.text();
}

// Names its object, so it can be understood without a title around it. The Hungarian text leaves
// out "this", as it also does in cloneThisChatRoom() and deleteThisRoom(); that is its usual style
// for commands, not a lost word.
const QString& Msg::renameThisGroupChat() {
  static const Tr tr({.de = "Diesen Gruppenchat umbenennen",
                      .en = "Rename this Group Chat",
                      .es = "Renombrar este chat de grupo",
                      .fr = "Renommer cette conversation de groupe",
                      .hu = "Csoportos csevegés átnevezése",
                      .ro = "Redenumește acest chat de grup",
                      .ru = "Переименовать этот групповой чат",
                      .tr = "Bu grup sohbetini yeniden adlandır",
                      .uk = "Перейменувати цей груповий чат",
                      .zh = "重命名此群聊"});
  return tr.text();
}

// A text of its own, since it cannot be cut out of renameThisGroupChat(): German needs a capital
// when the verb stands alone ("umbenennen", "Umbenennen"), and Hungarian changes the ending
// ("átnevezése", "Átnevezés").
const QString& Msg::rename() {
  static const Tr tr({.de = "Umbenennen",
                      .en = "Rename",
                      .es = "Renombrar",
                      .fr = "Renommer",
                      .hu = "Átnevezés",
                      .ro = "Redenumește",
                      .ru = "Переименовать",
                      .tr = "Yeniden adlandır",
                      .uk = "Перейменувати",
                      .zh = "重命名"});
  return tr.text();
}

// Worded as what happens while the setting is on, so it can label a check box without negation. It
// concerns users who are new and are added without doing anything themselves; canUsersSelfAdd()
// covers those who join by their own act.
const QString& Msg::autoAddNewUsers() {
  static const Tr tr({.de = "Neue Benutzer automatisch zu diesem Raum hinzufügen",
                      .en = "Add new Users to this Chat Room automatically",
                      .es = "Añadir automáticamente los nuevos usuarios a esta sala",
                      .fr = "Ajouter automatiquement les nouveaux utilisateurs à ce salon",
                      .hu = "Új felhasználók automatikus hozzáadása a szobához",
                      .ro = "Adaugă automat utilizatorii noi în această cameră",
                      .ru = "Автоматически добавлять новых пользователей в эту комнату",
                      .tr = "Yeni kullanıcıları bu odaya otomatik ekle",
                      .uk = "Автоматично додавати нових користувачів до цієї кімнати",
                      .zh = "自动将新用户添加到此房间"});
  return tr.text();
}

// The name asks a question, but the text grants a permission: on means allowed. A translation must
// keep that direction, or the setting would appear reversed to the user.
const QString& Msg::canUsersSelfAdd() {
  static const Tr tr({.de = "Benutzern erlauben, sich selbst zu diesem Raum hinzuzufügen",
                      .en = "Allow Users to add themselves to this Chat Room",
                      .es = "Permitir que los usuarios se unan a esta sala",
                      .fr = "Permettre aux utilisateurs de rejoindre ce salon d'eux-mêmes",
                      .hu = "A felhasználók maguk is csatlakozhatnak a szobához",
                      .ro = "Permite utilizatorilor să se adauge singuri în această cameră",
                      .ru = "Разрешить пользователям самим добавляться в эту комнату",
                      .tr = "Kullanıcıların kendilerini bu odaya eklemesine izin ver",
                      .uk = "Дозволити користувачам самим додаватися до цієї кімнати",
                      .zh = "允许用户自行加入此房间"});
  return tr.text();
}

// The counterpart of canUsersSelfAdd(), worded so that neither text refers to the other and each
// combination of the two settings reads correctly. The texts say "leave" rather than "remove
// themselves".
const QString& Msg::canUsersSelfRemove() {
  static const Tr tr({.de = "Benutzern erlauben, diesen Raum zu verlassen",
                      .en = "Allow Users to leave this Chat Room",
                      .es = "Permitir que los usuarios abandonen esta sala",
                      .fr = "Permettre aux utilisateurs de quitter ce salon",
                      .hu = "A felhasználók elhagyhatják a szobát",
                      .ro = "Permite utilizatorilor să părăsească această cameră",
                      .ru = "Разрешить пользователям покидать эту комнату",
                      .tr = "Kullanıcıların bu odadan ayrılmasına izin ver",
                      .uk = "Дозволити користувачам залишати цю кімнату",
                      .zh = "允许用户退出此房间"});
  return tr.text();
}

// %1 takes the room's name: with "Lab" the English title becomes Chat Room "Lab" Properties &
// Actions. QString::arg() returns a new string, so filling it in leaves the shared template as it
// was. The marker may stand anywhere; in Turkish it comes first.
const QString& Msg::roomPropertiesTitle() {
  // The straight quotes around %1 are escaped because they would end the literal; the curly ones
  // in Chinese need no backslash. Only the English text has an "&", which a window title shows as
  // it is, whereas Qt button and menu texts take a single "&" as the mark of a shortcut key.
  static const Tr tr({.de = "Raum \"%1\": Eigenschaften und Aktionen",
                      .en = "Chat Room \"%1\" Properties & Actions",
                      .es = "Sala \"%1\": propiedades y acciones",
                      .fr = "Salon \"%1\" : propriétés et actions",
                      .hu = "A(z) \"%1\" szoba tulajdonságai és műveletei",
                      .ro = "Camera \"%1\": proprietăți și acțiuni",
                      .ru = "Комната \"%1\": свойства и действия",
                      .tr = "\"%1\" odası: özellikler ve eylemler",
                      .uk = "Кімната \"%1\": властивості та дії",
                      .zh = "房间“%1”的属性和操作"});
  return tr.text();
}

// A noun phrase that announces a confirmation, in contrast to clearChatHistory(), which is the
// command itself. The two should keep the same words for the history, so that the user recognises
// the command just chosen.
const QString& Msg::clearChatHistoryConfirmation() {
  static const Tr tr({.de = "Chatverlauf löschen bestätigen",
                      .en = "Clear Chat History Confirmation",
                      .es = "Confirmar borrado del historial",
                      .fr = "Confirmation de l'effacement de l'historique",
                      .hu = "Csevegési előzmények törlésének megerősítése",
                      .ro = "Confirmare ștergere istoric chat",
                      .ru = "Подтверждение очистки истории",
                      .tr = "Sohbet geçmişini temizleme onayı",
                      .uk = "Підтвердження очищення історії",
                      .zh = "清除聊天记录确认"});
  return tr.text();
}

// Explains the consequence first and asks second, with two <br/> making an empty line between
// them. The room is marked by %1 alone, with no quotes or bold type around it as in
// roomPropertiesTitle() and deleteRoomQuestion(), so any emphasis has to come with the inserted
// value.
const QString& Msg::clearChatHistoryQuestion() {
  // %1 occurs once in each language, but in different places and pieces. The pieces are one string
  // before arg() sees them, so a line break in the source may fall anywhere except inside the
  // marker.
  static const Tr tr({.de = "Beim Löschen des Chatverlaufs werden alle Nachrichten und Anhänge im Raum %1 für alle "
                            "Benutzer endgültig gelöscht.<br/><br/>Sind Sie sicher?",
                      .en = "Clearing chat history means that all messages and attachments will be permanently "
                            "deleted for all users in the %1 room.<br/><br/>Are you sure?",
                      .es = "Al borrar el historial, todos los mensajes y adjuntos de la sala %1 se eliminarán "
                            "definitivamente para todos los usuarios.<br/><br/>¿Está seguro?",
                      .fr = "Effacer l'historique supprime définitivement tous les messages et pièces jointes du "
                            "salon %1 pour tous les utilisateurs.<br/><br/>Êtes-vous sûr ?",
                      .hu = "Az előzmények törlésével a(z) %1 szoba összes üzenete és melléklete véglegesen "
                            "törlődik minden felhasználó számára.<br/><br/>Biztos benne?",
                      .ro = "Ștergerea istoricului înseamnă că toate mesajele și atașamentele din camera %1 vor fi "
                            "șterse definitiv pentru toți utilizatorii.<br/><br/>Sunteți sigur?",
                      .ru = "Очистка истории навсегда удалит все сообщения и вложения в комнате %1 для всех "
                            "пользователей.<br/><br/>Вы уверены?",
                      .tr = "Sohbet geçmişini temizlemek, %1 odasındaki tüm mesajların ve eklerin tüm kullanıcılar "
                            "için kalıcı olarak silinmesi demektir.<br/><br/>Emin misiniz?",
                      .uk = "Очищення історії назавжди видалить усі повідомлення та вкладення в кімнаті %1 для всіх "
                            "користувачів.<br/><br/>Ви впевнені?",
                      .zh = "清除聊天记录将为所有用户永久删除 房间 %1 中的所有消息和附件。<br/><br/>您确定吗？"});
  return tr.text();
}

// The choice without a limit, for which ClearChatHistoryOptionsWidget::olderThanInDays() gives 0.
// The text stands by itself and needs no number, unlike the alternative in
// deleteMessagesOlderThan().
const QString& Msg::deleteAllMessages() {
  static const Tr tr({.de = "Alle Nachrichten löschen",
                      .en = "Delete all messages",
                      .es = "Eliminar todos los mensajes",
                      .fr = "Supprimer tous les messages",
                      .hu = "Összes üzenet törlése",
                      .ro = "Șterge toate mesajele",
                      .ru = "Удалить все сообщения",
                      .tr = "Tüm mesajları sil",
                      .uk = "Видалити всі повідомлення",
                      .zh = "删除所有消息"});
  return tr.text();
}

// An unfinished sentence that leads up to a number, with days() after it: "Delete messages older
// than", 30, "days". Neither part has a space at its edge, so the gap has to come from the layout
// or from whoever joins them.
const QString& Msg::deleteMessagesOlderThan() {
  static const Tr tr({.de = "Nachrichten löschen, die älter sind als",
                      .en = "Delete messages older than",
                      .es = "Eliminar mensajes de más de",
                      .fr = "Supprimer les messages de plus de",
                      .hu = "Üzenetek törlése, amelyek régebbiek, mint",
                      .ro = "Șterge mesajele mai vechi de",
                      .ru = "Удалить сообщения старше",
                      .tr = "Şundan eski mesajları sil",
                      .uk = "Видалити повідомлення, старші за",
                      .zh = "删除早于以下天数的消息"});
  return tr.text();
}

// What follows the number, and not always just the unit. Turkish puts the verb at the end, so its
// entry carries the rest of the sentence: "30 günden eski mesajları sil". For that reason this
// text cannot be reused elsewhere as a plain word for days.
const QString& Msg::days() {
  static const Tr tr({.de = "Tage",
                      .en = "days",
                      .es = "días",
                      .fr = "jours",
                      .hu = "nap",
                      .ro = "zile",
                      .ru = "дней",
                      .tr = "günden eski mesajları sil",
                      .uk = "днів",
                      .zh = "天"});
  return tr.text();
}

// Like clearChatHistoryConfirmation(), a noun phrase that says a decision is due. It does not name
// the room; that is left to deleteRoomQuestion(), the text with the marker for it.
const QString& Msg::deleteRoomConfirmation() {
  static const Tr tr({.de = "Löschen des Raums bestätigen",
                      .en = "Delete Room Confirmation",
                      .es = "Confirmar eliminación de la sala",
                      .fr = "Confirmation de la suppression du salon",
                      .hu = "Szoba törlésének megerősítése",
                      .ro = "Confirmare ștergere cameră",
                      .ru = "Подтверждение удаления комнаты",
                      .tr = "Oda silme onayı",
                      .uk = "Підтвердження видалення кімнати",
                      .zh = "删除房间确认"});
  return tr.text();
}

// The name becomes part of the markup inside <b>, so a "<" or "&" in it has to be HTML-escaped
// before arg(), for example with toHtmlEscaped(). A room called "R&D" goes in as "R&amp;D" and is
// displayed as "R&D".
const QString& Msg::deleteRoomQuestion() {
  // The Hungarian "A(z)" is deliberate: the article is "a" before a consonant and "az" before a
  // vowel, and the name that follows is not known here. "Labor" would take the first and "Iroda"
  // the second.
  static const Tr tr({.de = "Der Raum <b>%1</b> wird endgültig gelöscht. Alle Nachrichten und Anhänge in diesem "
                            "Raum gehen verloren.<br/><br/>Sind Sie sicher?",
                      .en = "The room <b>%1</b> will be deleted permanently. All messages and attachments in this "
                            "room will be lost.<br/><br/>Are you sure?",
                      .es = "La sala <b>%1</b> se eliminará definitivamente. Se perderán todos sus mensajes y "
                            "adjuntos.<br/><br/>¿Está seguro?",
                      .fr = "Le salon <b>%1</b> sera supprimé définitivement. Tous ses messages et pièces jointes "
                            "seront perdus.<br/><br/>Êtes-vous sûr ?",
                      .hu = "A(z) <b>%1</b> szoba véglegesen törlődik. A szoba összes üzenete és melléklete "
                            "elvész.<br/><br/>Biztos benne?",
                      .ro = "Camera <b>%1</b> va fi ștearsă definitiv. Toate mesajele și atașamentele din ea se vor "
                            "pierde.<br/><br/>Sunteți sigur?",
                      .ru = "Комната <b>%1</b> будет удалена навсегда. Все сообщения и вложения в ней будут "
                            "потеряны.<br/><br/>Вы уверены?",
                      .tr = "<b>%1</b> odası kalıcı olarak silinecek. Bu odadaki tüm mesajlar ve ekler "
                            "kaybolacak.<br/><br/>Emin misiniz?",
                      .uk = "Кімнату <b>%1</b> буде видалено назавжди. Усі повідомлення та вкладення в ній буде "
                            "втрачено.<br/><br/>Ви впевнені?",
                      .zh = "房间 <b>%1</b> 将被永久删除。其中的所有消息和附件都将丢失。<br/><br/>您确定吗？"});
  return tr.text();
}

// The plural tells the user that several files can go at once. The Turkish "Dosya" is singular in
// form, which is normal there for an unspecified number, so it needs no plural ending.
const QString& Msg::sendFiles() {
  static const Tr tr({.de = "Dateien senden",
                      .en = "Send Files",
                      .es = "Enviar archivos",
                      .fr = "Envoyer des fichiers",
                      .hu = "Fájlok küldése",
                      .ro = "Trimite fișiere",
                      .ru = "Отправить файлы",
                      .tr = "Dosya gönder",
                      .uk = "Надіслати файли",
                      .zh = "发送文件"});
  return tr.text();
}

// The noun is left out to keep the label short. Adjectives still agree with an unspoken
// "messages", as in Spanish "no leídos" for "mensajes"; used for unread rooms, that ending would
// have to change to go with "salas".
const QString& Msg::showUnread() {
  static const Tr tr({.de = "Ungelesene zeigen",
                      .en = "Show Unread",
                      .es = "Mostrar no leídos",
                      .fr = "Afficher les non lus",
                      .hu = "Olvasatlanok mutatása",
                      .ro = "Arată necitite",
                      .ru = "Показать непрочитанные",
                      .tr = "Okunmamışları göster",
                      .uk = "Показати непрочитані",
                      .zh = "显示未读"});
  return tr.text();
}

// The command only. That the deletion is permanent and takes messages and attachments with it is
// said in deleteRoomQuestion(), so this label should not be the sole thing a user sees before the
// room goes.
const QString& Msg::deleteThisRoom() {
  static const Tr tr({.de = "Diesen Raum löschen",
                      .en = "Delete this Room",
                      .es = "Eliminar esta sala",
                      .fr = "Supprimer ce salon",
                      .hu = "Szoba törlése",
                      .ro = "Șterge această cameră",
                      .ru = "Удалить эту комнату",
                      .tr = "Bu odayı sil",
                      .uk = "Видалити цю кімнату",
                      .zh = "删除此房间"});
  return tr.text();
}

// German, Hungarian and Romanian use the same verb for clearing and for deleting, so the noun
// alone separates this command from deleteThisRoom(): "Chatverlauf löschen" beside "Diesen Raum
// löschen". A shorter label must not drop it.
const QString& Msg::clearChatHistory() {
  static const Tr tr({.de = "Chatverlauf löschen",
                      .en = "Clear Chat History",
                      .es = "Borrar historial del chat",
                      .fr = "Effacer l'historique",
                      .hu = "Csevegési előzmények törlése",
                      .ro = "Șterge istoricul chatului",
                      .ru = "Очистить историю чата",
                      .tr = "Sohbet geçmişini temizle",
                      .uk = "Очистити історію чату",
                      .zh = "清除聊天记录"});
  return tr.text();
}

// Names what is copied, since a bare "Copy" could be taken to mean the messages or the whole room,
// for which cloneThisChatRoom() exists. Russian has the imperfective "Копировать", customary for
// this command, although "Удалить" and others here are perfective.
const QString& Msg::copyRoomLink() {
  static const Tr tr({.de = "Raumlink kopieren",
                      .en = "Copy Room Link",
                      .es = "Copiar enlace de la sala",
                      .fr = "Copier le lien du salon",
                      .hu = "Szobahivatkozás másolása",
                      .ro = "Copiază linkul camerei",
                      .ru = "Копировать ссылку на комнату",
                      .tr = "Oda bağlantısını kopyala",
                      .uk = "Копіювати посилання на кімнату",
                      .zh = "复制房间链接"});
  return tr.text();
}

// A heading without a verb and without %1, so it can be shown as it is. Where the name of the room
// should appear, roomPropertiesTitle() is the text that has a place for it.
const QString& Msg::chatRoomOptions() {
  static const Tr tr({.de = "Raumoptionen",
                      .en = "Chat Room Options",
                      .es = "Opciones de la sala",
                      .fr = "Options du salon",
                      .hu = "Szoba beállításai",
                      .ro = "Opțiunile camerei",
                      .ru = "Параметры комнаты",
                      .tr = "Oda seçenekleri",
                      .uk = "Параметри кімнати",
                      .zh = "房间选项"});
  return tr.text();
}

}  // namespace room_actions_impl
