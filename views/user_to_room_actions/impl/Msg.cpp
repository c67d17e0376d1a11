/*
 * Supplies the wording for the room membership actions and their confirmation boxes in ten
 * languages. Every method follows one pattern: a function-local static Tr holds the translations,
 * and its text() is returned by const reference, so callers share one string and no other state
 * exists between the methods. No call order is needed, since each table is built the first time
 * its own method runs. Labels and box titles are complete as they stand, while the question texts
 * carry %1 and in most cases %2, which the caller has to fill before showing them.
 */
#include "views/user_to_room_actions/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace user_to_room_actions_impl {

// Names what the click will do, not the state the room is in, so this wording fits a room that is
// not pinned yet and unpinRoom() fits one that is. The archive and mute pairs below work the same
// way; swapping the two halves of a pair would tell the user the opposite of what happens.
const QString& Msg::pinRoom() {
  // Static, so the table is built once, on the first call, and the language guarantees that
  // threads arriving together wait for that one construction. The designated initializers have to
  // follow the order in which the fields are declared, so an entry can't be moved freely, and a
  // new language needs a field in the type Tr takes before it can be named here.
  static const Tr tr({.de = "Raum anheften",
                      .en = "Pin Room",
                      .es = "Fijar sala",
                      .fr = "Épingler le salon",
                      .hu = "Szoba rögzítése",
                      .ro = "Fixează camera",
                      .ru = "Закрепить комнату",
                      .tr = "Odayı sabitle",
                      .uk = "Закріпити кімнату",
                      .zh = "置顶房间"});
  // The result is a reference, which is why tr has to outlive the call: an automatic tr would be
  // destroyed on this return, together with any text it holds. text() runs on every call, whereas
  // the table above is filled only once.
  return tr.text();
}

const QString& Msg::unpinRoom() {
  // The accented, Cyrillic and Chinese literals are written directly rather than as escapes, so
  // the source has to be saved in the encoding the compiler expects. Saving it in another one
  // would still compile in many cases but garble the labels.
  static const Tr tr({.de = "Raum lösen",
                      .en = "Unpin Room",
                      .es = "Desfijar sala",
                      .fr = "Désépingler le salon",
                      .hu = "Szoba rögzítésének feloldása",
                      .ro = "Anulează fixarea camerei",
                      .ru = "Открепить комнату",
                      .tr = "Odanın sabitlemesini kaldır",
                      .uk = "Відкріпити кімнату",
                      .zh = "取消置顶房间"});
  return tr.text();
}

const QString& Msg::archiveRoom() {
  static const Tr tr({.de = "Raum archivieren",
                      .en = "Archive Room",
                      .es = "Archivar sala",
                      .fr = "Archiver le salon",
                      .hu = "Szoba archiválása",
                      .ro = "Arhivează camera",
                      .ru = "Архивировать комнату",
                      .tr = "Odayı arşivle",
                      .uk = "Архівувати кімнату",
                      .zh = "归档房间"});
  return tr.text();
}

// Several languages, German, Hungarian and Russian among them, say "bring back from the archive"
// instead of negating the verb. The entries are matched by meaning, so a change to the English
// text can't be carried over word for word.
const QString& Msg::unarchiveRoom() {
  static const Tr tr({.de = "Raum aus dem Archiv holen",
                      .en = "Unarchive Room",
                      .es = "Desarchivar sala",
                      .fr = "Désarchiver le salon",
                      .hu = "Szoba visszaállítása az archívumból",
                      .ro = "Dezarhivează camera",
                      .ru = "Вернуть комнату из архива",
                      .tr = "Odayı arşivden çıkar",
                      .uk = "Повернути кімнату з архіву",
                      .zh = "取消归档房间"});
  return tr.text();
}

const QString& Msg::muteNotifications() {
  static const Tr tr({.de = "Benachrichtigungen stummschalten",
                      .en = "Mute Notifications",
                      .es = "Silenciar notificaciones",
                      .fr = "Désactiver les notifications",
                      .hu = "Értesítések némítása",
                      .ro = "Dezactivează notificările",
                      .ru = "Отключить уведомления",
                      .tr = "Bildirimleri sessize al",
                      .uk = "Вимкнути сповіщення",
                      .zh = "静音通知"});
  return tr.text();
}

// German, Spanish and Russian say "switch notifications on" here, with no mention of muting. That
// still reads as the reverse of their muteNotifications() entries, and the two have to be kept a
// recognisable pair when either is reworded.
const QString& Msg::unmuteNotifications() {
  static const Tr tr({.de = "Benachrichtigungen einschalten",
                      .en = "Unmute Notifications",
                      .es = "Activar notificaciones",
                      .fr = "Réactiver les notifications",
                      .hu = "Értesítések visszakapcsolása",
                      .ro = "Activează notificările",
                      .ru = "Включить уведомления",
                      .tr = "Bildirimlerin sesini aç",
                      .uk = "Увімкнути сповіщення",
                      .zh = "取消静音通知"});
  return tr.text();
}

const QString& Msg::addRemoveUsers() {
  static const Tr tr({.de = "Benutzer hinzufügen / entfernen",
                      .en = "Add / Remove Users",
                      .es = "Añadir / quitar usuarios",
                      .fr = "Ajouter / retirer des utilisateurs",
                      .hu = "Felhasználók hozzáadása / eltávolítása",
                      .ro = "Adaugă / elimină utilizatori",
                      .ru = "Добавить / удалить пользователей",
                      .tr = "Kullanıcı ekle / çıkar",
                      .uk = "Додати / видалити користувачів",
                      .zh = "添加/移除用户"});
  return tr.text();
}

// The longer form of addRemoveUsers(), speaking of participants of a group chat instead of users.
// Not all translations are literal: the French one leaves the group chat out and the Hungarian one
// speaks of managing the participants.
const QString& Msg::addRemoveParticipants() {
  static const Tr tr({.de = "Teilnehmer des Gruppenchats hinzufügen / entfernen",
                      .en = "Add / Remove Group Chat Participants",
                      .es = "Añadir / quitar participantes del chat de grupo",
                      .fr = "Ajouter / retirer des participants",
                      .hu = "Csoportos csevegés résztvevőinek kezelése",
                      .ro = "Adaugă / elimină participanți la chatul de grup",
                      .ru = "Добавить / удалить участников группового чата",
                      .tr = "Grup sohbeti katılımcılarını ekle / çıkar",
                      .uk = "Додати / видалити учасників групового чату",
                      .zh = "添加/移除群聊参与者"});
  return tr.text();
}

// A bare verb with no object, so it makes sense only beside something that shows who is meant,
// such as a row for one user. addUserToGroupChat() is the wording that stands on its own.
const QString& Msg::add() {
  static const Tr tr({.de = "Hinzufügen",
                      .en = "Add",
                      .es = "Añadir",
                      .fr = "Ajouter",
                      .hu = "Hozzáadás",
                      .ro = "Adaugă",
                      .ru = "Добавить",
                      .tr = "Ekle",
                      .uk = "Додати",
                      .zh = "添加"});
  return tr.text();
}

// The counterpart of add(), equally short and equally dependent on its surroundings;
// removeUserFromChatRoom() is the self-contained wording.
const QString& Msg::remove() {
  static const Tr tr({.de = "Entfernen",
                      .en = "Remove",
                      .es = "Quitar",
                      .fr = "Retirer",
                      .hu = "Eltávolítás",
                      .ro = "Elimină",
                      .ru = "Удалить",
                      .tr = "Çıkar",
                      .uk = "Видалити",
                      .zh = "移除"});
  return tr.text();
}

const QString& Msg::addUserToGroupChat() {
  static const Tr tr({.de = "Benutzer zum Gruppenchat hinzufügen",
                      .en = "Add User to Group Chat",
                      .es = "Añadir usuario al chat de grupo",
                      .fr = "Ajouter l'utilisateur à la conversation de groupe",
                      .hu = "Felhasználó hozzáadása a csoportos csevegéshez",
                      .ro = "Adaugă utilizatorul în chatul de grup",
                      .ru = "Добавить пользователя в групповой чат",
                      .tr = "Kullanıcıyı grup sohbetine ekle",
                      .uk = "Додати користувача до групового чату",
                      .zh = "将用户添加到群聊"});
  return tr.text();
}

// A title for the confirmation, without placeholders; the user and the chat are named in
// addUserQuestion().
const QString& Msg::addUserConfirmation() {
  static const Tr tr({.de = "Hinzufügen zum Gruppenchat bestätigen",
                      .en = "Add User to Group Chat Confirmation",
                      .es = "Confirmar adición al chat de grupo",
                      .fr = "Confirmation de l'ajout à la conversation de groupe",
                      .hu = "Hozzáadás megerősítése",
                      .ro = "Confirmare adăugare în chatul de grup",
                      .ru = "Подтверждение добавления в групповой чат",
                      .tr = "Grup sohbetine ekleme onayı",
                      .uk = "Підтвердження додавання до групового чату",
                      .zh = "添加用户到群聊确认"});
  return tr.text();
}

// %1 is the user and %2 the group chat. With QString::arg, "Ann" and "Tea" give "Ann will be added
// to the group chat Tea". arg() returns a new string, so the shared template keeps its markers for
// the next call.
const QString& Msg::addUserQuestion() {
  // The markers are numbered by role and not by position, so a translation may put the chat before
  // the user if its grammar wants that. Each entry has to keep both numbers: where one is missing,
  // that value can't appear in that language.
  static const Tr tr({.de = "%1 wird zum Gruppenchat %2 hinzugefügt",
                      .en = "%1 will be added to the group chat %2",
                      .es = "%1 se añadirá al chat de grupo %2",
                      .fr = "%1 sera ajouté à la conversation de groupe %2",
                      .hu = "%1 bekerül a(z) %2 csoportos csevegésbe",
                      .ro = "%1 va fi adăugat în chatul de grup %2",
                      .ru = "%1 будет добавлен в групповой чат %2",
                      .tr = "%1, %2 grup sohbetine eklenecek",
                      .uk = "%1 буде додано до групового чату %2",
                      .zh = "%1 将被添加到群聊 %2"});
  return tr.text();
}

const QString& Msg::makeModerator() {
  static const Tr tr({.de = "Zum Raummoderator machen",
                      .en = "Make a room moderator",
                      .es = "Hacer moderador de la sala",
                      .fr = "Nommer modérateur du salon",
                      .hu = "Szobamoderátorrá tétel",
                      .ro = "Fă moderator al camerei",
                      .ru = "Назначить модератором комнаты",
                      .tr = "Oda moderatörü yap",
                      .uk = "Призначити модератором кімнати",
                      .zh = "设为房间版主"});
  return tr.text();
}

const QString& Msg::disableModerator() {
  // Quotation marks inside the literals are escaped, as a bare one would end the string. The
  // Chinese entry uses its own curly quotes, which need no escape.
  static const Tr tr({.de = "Rolle \"Raummoderator\" entziehen",
                      .en = "Disable \"Room Moderator\" Role",
                      .es = "Quitar el rol \"Moderador de la sala\"",
                      .fr = "Retirer le rôle \"Modérateur du salon\"",
                      .hu = "\"Szobamoderátor\" szerep visszavonása",
                      .ro = "Retrage rolul \"Moderator al camerei\"",
                      .ru = "Снять роль \"Модератор комнаты\"",
                      .tr = "\"Oda Moderatörü\" rolünü kaldır",
                      .uk = "Зняти роль \"Модератор кімнати\"",
                      .zh = "取消“房间版主”角色"});
  return tr.text();
}

const QString& Msg::disableModeratorConfirmation() {
  static const Tr tr({.de = "Entzug der Rolle \"Moderator\" bestätigen",
                      .en = "Disable \"Moderator\" Role Confirmation",
                      .es = "Confirmar retirada del rol \"Moderador\"",
                      .fr = "Confirmation du retrait du rôle \"Modérateur\"",
                      .hu = "\"Moderátor\" szerep visszavonásának megerősítése",
                      .ro = "Confirmare retragere rol \"Moderator\"",
                      .ru = "Подтверждение снятия роли \"Модератор\"",
                      .tr = "\"Moderatör\" rolünü kaldırma onayı",
                      .uk = "Підтвердження зняття ролі \"Модератор\"",
                      .zh = "取消“版主”角色确认"});
  return tr.text();
}

// %1 is the user and %2 the room. The <b> tags make this rich text, so the filled-in values become
// part of the markup, and it has to be shown by something that renders HTML; as plain text the
// tags themselves would be visible.
const QString& Msg::enableModeratorQuestion() {
  static const Tr tr({.de = "Benutzer <b>%1</b> wird Moderator des Raums <b>%2</b>.",
                      .en = "User <b>%1</b> will become a moderator for the room <b>%2</b>.",
                      .es = "El usuario <b>%1</b> será moderador de la sala <b>%2</b>.",
                      .fr = "L'utilisateur <b>%1</b> deviendra modérateur du salon <b>%2</b>.",
                      .hu = "<b>%1</b> a(z) <b>%2</b> szoba moderátora lesz.",
                      .ro = "Utilizatorul <b>%1</b> va deveni moderator al camerei <b>%2</b>.",
                      .ru = "Пользователь <b>%1</b> станет модератором комнаты <b>%2</b>.",
                      .tr = "<b>%1</b> kullanıcısı <b>%2</b> odasının moderatörü olacak.",
                      .uk = "Користувач <b>%1</b> стане модератором кімнати <b>%2</b>.",
                      .zh = "用户 <b>%1</b> 将成为房间 <b>%2</b> 的版主。"});
  return tr.text();
}

// Takes the user as %1 and the room as %2, like enableModeratorQuestion(), but is plain text: the
// room is set off by quotes instead of bold.
const QString& Msg::disableModeratorQuestion() {
  // The double \r\n leaves an empty line before the closing question. That works only while the
  // text is shown as plain text; adding a tag such as <b> could turn it into rich text, where line
  // breaks collapse into a space and <br> would be needed.
  static const Tr tr({.de = "%1 kann den Raum \"%2\" nicht mehr moderieren.\r\n\r\nSind Sie sicher?",
                      .en = "%1 will be unable to moderate the room \"%2\".\r\n\r\nAre you sure?",
                      .es = "%1 ya no podrá moderar la sala \"%2\".\r\n\r\n¿Está seguro?",
                      .fr = "%1 ne pourra plus modérer le salon \"%2\".\r\n\r\nÊtes-vous sûr ?",
                      .hu = "%1 nem moderálhatja tovább a(z) \"%2\" szobát.\r\n\r\nBiztos benne?",
                      .ro = "%1 nu va mai putea modera camera \"%2\".\r\n\r\nSunteți sigur?",
                      .ru = "%1 больше не сможет модерировать комнату \"%2\".\r\n\r\nВы уверены?",
                      .tr = "%1 artık \"%2\" odasını yönetemeyecek.\r\n\r\nEmin misiniz?",
                      .uk = "%1 більше не зможе модерувати кімнату \"%2\".\r\n\r\nВи впевнені?",
                      .zh = "%1 将无法再管理房间“%2”。\r\n\r\n您确定吗？"});
  return tr.text();
}

// Speaks to the user who is leaving, while removeUserFromChatRoom() speaks about somebody else.
// The two describe the same end of a membership from different sides.
const QString& Msg::leaveThisChatRoom() {
  static const Tr tr({.de = "Diesen Raum verlassen",
                      .en = "Leave this Chat Room",
                      .es = "Abandonar esta sala",
                      .fr = "Quitter ce salon",
                      .hu = "Kilépés a szobából",
                      .ro = "Părăsește această cameră",
                      .ru = "Покинуть эту комнату",
                      .tr = "Bu odadan ayrıl",
                      .uk = "Залишити цю кімнату",
                      .zh = "退出此房间"});
  return tr.text();
}

const QString& Msg::removeUserFromChatRoom() {
  static const Tr tr({.de = "Benutzer aus dem Raum entfernen",
                      .en = "Remove User from Chat Room",
                      .es = "Quitar al usuario de la sala",
                      .fr = "Retirer l'utilisateur du salon",
                      .hu = "Felhasználó eltávolítása a szobából",
                      .ro = "Elimină utilizatorul din cameră",
                      .ru = "Удалить пользователя из комнаты",
                      .tr = "Kullanıcıyı odadan çıkar",
                      .uk = "Видалити користувача з кімнати",
                      .zh = "将用户移出房间"});
  return tr.text();
}

const QString& Msg::leaveConfirmation() {
  static const Tr tr({.de = "Verlassen des Raums bestätigen",
                      .en = "Leave this Chat Room Confirmation",
                      .es = "Confirmar la salida de la sala",
                      .fr = "Confirmation de la sortie du salon",
                      .hu = "Szoba elhagyásának megerősítése",
                      .ro = "Confirmare părăsire cameră",
                      .ru = "Подтверждение выхода из комнаты",
                      .tr = "Odadan ayrılma onayı",
                      .uk = "Підтвердження виходу з кімнати",
                      .zh = "退出房间确认"});
  return tr.text();
}

// Here %1 is the room, because the person leaving is simply "you". In removeUserQuestion() the
// room is %2, so the argument lists of the two aren't interchangeable: a user name passed first
// here would appear as the room.
const QString& Msg::leaveQuestion() {
  // Long entries are split into adjacent literals, which the compiler joins without adding
  // anything. The space before the closing quote is therefore part of the sentence: "but you " and
  // "may not" would otherwise become "but youmay not".
  static const Tr tr({.de = "Sie verlassen den Raum <b>%1</b>. Ihre Nachrichten bleiben erhalten, aber Sie können "
                            "eventuell nicht zurückkehren.",
                      .en = "You are going to leave Chat Room <b>%1</b>. Your messages will remain intact, but you "
                            "may not be able to come back.",
                      .es = "Va a abandonar la sala <b>%1</b>. Sus mensajes se conservarán, pero es posible que no "
                            "pueda volver.",
                      .fr = "Vous allez quitter le salon <b>%1</b>. Vos messages resteront intacts, mais vous ne "
                            "pourrez peut-être pas revenir.",
                      .hu = "Kilép a(z) <b>%1</b> szobából. Üzenetei megmaradnak, de lehet, hogy nem tud "
                            "visszatérni.",
                      .ro = "Veți părăsi camera <b>%1</b>. Mesajele dvs. rămân intacte, dar este posibil să nu vă "
                            "mai puteți întoarce.",
                      .ru = "Вы покидаете комнату <b>%1</b>. Ваши сообщения сохранятся, но вернуться может быть "
                            "нельзя.",
                      .tr = "<b>%1</b> odasından ayrılmak üzeresiniz. Mesajlarınız korunacak, ancak geri "
                            "dönemeyebilirsiniz.",
                      .uk = "Ви залишаєте кімнату <b>%1</b>. Ваші повідомлення збережуться, але повернутися може "
                            "бути неможливо.",
                      .zh = "您将退出房间 <b>%1</b>。您的消息将保留，但您可能无法再回来。"});
  return tr.text();
}

// %1 is the user and %2 the room, both in bold, so this is rich text as well. Unlike
// leaveQuestion(), it says nothing about messages being kept or about coming back.
const QString& Msg::removeUserQuestion() {
  static const Tr tr({.de = "Benutzer <b>%1</b> wird aus dem Raum <b>%2</b> entfernt.",
                      .en = "User <b>%1</b> will be removed from the Chat Room <b>%2</b>.",
                      .es = "El usuario <b>%1</b> será quitado de la sala <b>%2</b>.",
                      .fr = "L'utilisateur <b>%1</b> sera retiré du salon <b>%2</b>.",
                      .hu = "<b>%1</b> eltávolításra kerül a(z) <b>%2</b> szobából.",
                      .ro = "Utilizatorul <b>%1</b> va fi eliminat din camera <b>%2</b>.",
                      .ru = "Пользователь <b>%1</b> будет удалён из комнаты <b>%2</b>.",
                      .tr = "<b>%1</b> kullanıcısı <b>%2</b> odasından çıkarılacak.",
                      .uk = "Користувача <b>%1</b> буде видалено з кімнати <b>%2</b>.",
                      .zh = "用户 <b>%1</b> 将被移出房间 <b>%2</b>。"});
  return tr.text();
}

}  // namespace user_to_room_actions_impl
