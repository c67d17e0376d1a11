#include "views/user_to_room_actions/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace user_to_room_actions_impl {

const QString& Msg::pinRoom() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("Raum anheften")},
       {Tr::English, QString::fromUtf8("Pin Room")},
       {Tr::Spanish, QString::fromUtf8("Fijar sala")},
       {Tr::French, QString::fromUtf8("Épingler le salon")},
       {Tr::Hungarian, QString::fromUtf8("Szoba rögzítése")},
       {Tr::Romanian, QString::fromUtf8("Fixează camera")},
       {Tr::Russian, QString::fromUtf8("Закрепить чат")},
       {Tr::Turkish, QString::fromUtf8("Odayı sabitle")},
       {Tr::Ukrainian, QString::fromUtf8("Закріпити чат")},
       {Tr::Chinese, QString::fromUtf8("置顶聊天室")}});
  return tr.text();
}

const QString& Msg::unpinRoom() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("Raum lösen")},
       {Tr::English, QString::fromUtf8("Unpin Room")},
       {Tr::Spanish, QString::fromUtf8("Desfijar sala")},
       {Tr::French, QString::fromUtf8("Désépingler le salon")},
       {Tr::Hungarian, QString::fromUtf8("Szoba rögzítésének feloldása")},
       {Tr::Romanian, QString::fromUtf8("Anulează fixarea camerei")},
       {Tr::Russian, QString::fromUtf8("Открепить чат")},
       {Tr::Turkish, QString::fromUtf8("Odanın sabitlemesini kaldır")},
       {Tr::Ukrainian, QString::fromUtf8("Відкріпити чат")},
       {Tr::Chinese, QString::fromUtf8("取消置顶聊天室")}});
  return tr.text();
}

const QString& Msg::archiveRoom() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("Raum archivieren")},
       {Tr::English, QString::fromUtf8("Archive Room")},
       {Tr::Spanish, QString::fromUtf8("Archivar sala")},
       {Tr::French, QString::fromUtf8("Archiver le salon")},
       {Tr::Hungarian, QString::fromUtf8("Szoba archiválása")},
       {Tr::Romanian, QString::fromUtf8("Arhivează camera")},
       {Tr::Russian, QString::fromUtf8("Архивировать чат")},
       {Tr::Turkish, QString::fromUtf8("Odayı arşivle")},
       {Tr::Ukrainian, QString::fromUtf8("Архівувати чат")},
       {Tr::Chinese, QString::fromUtf8("归档聊天室")}});
  return tr.text();
}

const QString& Msg::unarchiveRoom() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("Raum aus dem Archiv holen")},
       {Tr::English, QString::fromUtf8("Unarchive Room")},
       {Tr::Spanish, QString::fromUtf8("Desarchivar sala")},
       {Tr::French, QString::fromUtf8("Désarchiver le salon")},
       {Tr::Hungarian, QString::fromUtf8("Szoba visszaállítása az archívumból")},
       {Tr::Romanian, QString::fromUtf8("Dezarhivează camera")},
       {Tr::Russian, QString::fromUtf8("Вернуть чат из архива")},
       {Tr::Turkish, QString::fromUtf8("Odayı arşivden çıkar")},
       {Tr::Ukrainian, QString::fromUtf8("Повернути чат з архіву")},
       {Tr::Chinese, QString::fromUtf8("取消归档聊天室")}});
  return tr.text();
}

const QString& Msg::muteNotifications() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("Benachrichtigungen stummschalten")},
       {Tr::English, QString::fromUtf8("Mute Notifications")},
       {Tr::Spanish, QString::fromUtf8("Silenciar notificaciones")},
       {Tr::French, QString::fromUtf8("Désactiver les notifications")},
       {Tr::Hungarian, QString::fromUtf8("Értesítések némítása")},
       {Tr::Romanian, QString::fromUtf8("Dezactivează notificările")},
       {Tr::Russian, QString::fromUtf8("Отключить уведомления")},
       {Tr::Turkish, QString::fromUtf8("Bildirimleri sessize al")},
       {Tr::Ukrainian, QString::fromUtf8("Вимкнути сповіщення")},
       {Tr::Chinese, QString::fromUtf8("静音通知")}});
  return tr.text();
}

const QString& Msg::unmuteNotifications() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("Benachrichtigungen einschalten")},
       {Tr::English, QString::fromUtf8("Unmute Notifications")},
       {Tr::Spanish, QString::fromUtf8("Activar notificaciones")},
       {Tr::French, QString::fromUtf8("Réactiver les notifications")},
       {Tr::Hungarian, QString::fromUtf8("Értesítések visszakapcsolása")},
       {Tr::Romanian, QString::fromUtf8("Activează notificările")},
       {Tr::Russian, QString::fromUtf8("Включить уведомления")},
       {Tr::Turkish, QString::fromUtf8("Bildirimlerin sesini aç")},
       {Tr::Ukrainian, QString::fromUtf8("Увімкнути сповіщення")},
       {Tr::Chinese, QString::fromUtf8("取消静音通知")}});
  return tr.text();
}

const QString& Msg::addRemoveUsers() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("Benutzer hinzufügen / entfernen")},
       {Tr::English, QString::fromUtf8("Add / Remove Users")},
       {Tr::Spanish, QString::fromUtf8("Añadir / quitar usuarios")},
       {Tr::French, QString::fromUtf8("Ajouter / retirer des utilisateurs")},
       {Tr::Hungarian, QString::fromUtf8("Felhasználók hozzáadása / eltávolítása")},
       {Tr::Romanian, QString::fromUtf8("Adaugă / elimină utilizatori")},
       {Tr::Russian, QString::fromUtf8("Добавить / удалить пользователей")},
       {Tr::Turkish, QString::fromUtf8("Kullanıcı ekle / çıkar")},
       {Tr::Ukrainian, QString::fromUtf8("Додати / видалити користувачів")},
       {Tr::Chinese, QString::fromUtf8("添加/移除用户")}});
  return tr.text();
}

const QString& Msg::addRemoveParticipants() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("Teilnehmer des Gruppenchats hinzufügen / entfernen")},
       {Tr::English, QString::fromUtf8("Add / Remove Group Chat Participants")},
       {Tr::Spanish, QString::fromUtf8("Añadir / quitar participantes del chat de grupo")},
       {Tr::French, QString::fromUtf8("Ajouter / retirer des participants")},
       {Tr::Hungarian, QString::fromUtf8("Csoportos csevegés résztvevőinek kezelése")},
       {Tr::Romanian, QString::fromUtf8("Adaugă / elimină participanți la chatul de grup")},
       {Tr::Russian, QString::fromUtf8("Добавить / удалить участников группового чата")},
       {Tr::Turkish, QString::fromUtf8("Grup sohbeti katılımcılarını ekle / çıkar")},
       {Tr::Ukrainian, QString::fromUtf8("Додати / видалити учасників групового чату")},
       {Tr::Chinese, QString::fromUtf8("添加/移除群聊参与者")}});
  return tr.text();
}

const QString& Msg::add() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("Hinzufügen")},
       {Tr::English, QString::fromUtf8("Add")},
       {Tr::Spanish, QString::fromUtf8("Añadir")},
       {Tr::French, QString::fromUtf8("Ajouter")},
       {Tr::Hungarian, QString::fromUtf8("Hozzáadás")},
       {Tr::Romanian, QString::fromUtf8("Adaugă")},
       {Tr::Russian, QString::fromUtf8("Добавить")},
       {Tr::Turkish, QString::fromUtf8("Ekle")},
       {Tr::Ukrainian, QString::fromUtf8("Додати")},
       {Tr::Chinese, QString::fromUtf8("添加")}});
  return tr.text();
}

const QString& Msg::remove() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("Entfernen")},
       {Tr::English, QString::fromUtf8("Remove")},
       {Tr::Spanish, QString::fromUtf8("Quitar")},
       {Tr::French, QString::fromUtf8("Retirer")},
       {Tr::Hungarian, QString::fromUtf8("Eltávolítás")},
       {Tr::Romanian, QString::fromUtf8("Elimină")},
       {Tr::Russian, QString::fromUtf8("Удалить")},
       {Tr::Turkish, QString::fromUtf8("Çıkar")},
       {Tr::Ukrainian, QString::fromUtf8("Видалити")},
       {Tr::Chinese, QString::fromUtf8("移除")}});
  return tr.text();
}

const QString& Msg::addUserToGroupChat() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("Benutzer zum Gruppenchat hinzufügen")},
       {Tr::English, QString::fromUtf8("Add User to Group Chat")},
       {Tr::Spanish, QString::fromUtf8("Añadir usuario al chat de grupo")},
       {Tr::French, QString::fromUtf8("Ajouter l'utilisateur à la discussion de groupe")},
       {Tr::Hungarian, QString::fromUtf8("Felhasználó hozzáadása a csoportos csevegéshez")},
       {Tr::Romanian, QString::fromUtf8("Adaugă utilizatorul în chatul de grup")},
       {Tr::Russian, QString::fromUtf8("Добавить пользователя в групповой чат")},
       {Tr::Turkish, QString::fromUtf8("Kullanıcıyı grup sohbetine ekle")},
       {Tr::Ukrainian, QString::fromUtf8("Додати користувача до групового чату")},
       {Tr::Chinese, QString::fromUtf8("将用户添加到群聊")}});
  return tr.text();
}

const QString& Msg::addUserConfirmation() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("Hinzufügen zum Gruppenchat bestätigen")},
       {Tr::English, QString::fromUtf8("Add User to Group Chat Confirmation")},
       {Tr::Spanish, QString::fromUtf8("Confirmar adición al chat de grupo")},
       {Tr::French, QString::fromUtf8("Confirmation de l'ajout à la discussion de groupe")},
       {Tr::Hungarian, QString::fromUtf8("Hozzáadás megerősítése")},
       {Tr::Romanian, QString::fromUtf8("Confirmare adăugare în chatul de grup")},
       {Tr::Russian, QString::fromUtf8("Подтверждение добавления в групповой чат")},
       {Tr::Turkish, QString::fromUtf8("Grup sohbetine ekleme onayı")},
       {Tr::Ukrainian, QString::fromUtf8("Підтвердження додавання до групового чату")},
       {Tr::Chinese, QString::fromUtf8("添加用户到群聊确认")}});
  return tr.text();
}

const QString& Msg::addUserQuestion() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("%1 wird zum Gruppenchat %2 hinzugefügt")},
       {Tr::English, QString::fromUtf8("%1 will be added to the group chat %2")},
       {Tr::Spanish, QString::fromUtf8("%1 se añadirá al chat de grupo %2")},
       {Tr::French, QString::fromUtf8("%1 sera ajouté à la discussion de groupe %2")},
       {Tr::Hungarian, QString::fromUtf8("%1 bekerül a(z) %2 csoportos csevegésbe")},
       {Tr::Romanian, QString::fromUtf8("%1 va fi adăugat în chatul de grup %2")},
       {Tr::Russian, QString::fromUtf8("%1 будет добавлен в групповой чат %2")},
       {Tr::Turkish, QString::fromUtf8("%1, %2 grup sohbetine eklenecek")},
       {Tr::Ukrainian, QString::fromUtf8("%1 буде додано до групового чату %2")},
       {Tr::Chinese, QString::fromUtf8("%1 将被添加到群聊 %2")}});
  return tr.text();
}

const QString& Msg::makeModerator() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("Zum Raummoderator machen")},
       {Tr::English, QString::fromUtf8("Make a room moderator")},
       {Tr::Spanish, QString::fromUtf8("Hacer moderador de la sala")},
       {Tr::French, QString::fromUtf8("Nommer modérateur du salon")},
       {Tr::Hungarian, QString::fromUtf8("Szobamoderátorrá tétel")},
       {Tr::Romanian, QString::fromUtf8("Fă moderator al camerei")},
       {Tr::Russian, QString::fromUtf8("Назначить модератором чата")},
       {Tr::Turkish, QString::fromUtf8("Oda moderatörü yap")},
       {Tr::Ukrainian, QString::fromUtf8("Призначити модератором чату")},
       {Tr::Chinese, QString::fromUtf8("设为聊天室管理员")}});
  return tr.text();
}

const QString& Msg::disableModerator() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("Rolle \"Raummoderator\" entziehen")},
       {Tr::English, QString::fromUtf8("Disable \"Room Moderator\" Role")},
       {Tr::Spanish, QString::fromUtf8("Quitar el rol \"Moderador de la sala\"")},
       {Tr::French, QString::fromUtf8("Retirer le rôle \"Modérateur du salon\"")},
       {Tr::Hungarian, QString::fromUtf8("\"Szobamoderátor\" szerep visszavonása")},
       {Tr::Romanian, QString::fromUtf8("Retrage rolul \"Moderator al camerei\"")},
       {Tr::Russian, QString::fromUtf8("Снять роль \"Модератор чата\"")},
       {Tr::Turkish, QString::fromUtf8("\"Oda Moderatörü\" rolünü kaldır")},
       {Tr::Ukrainian, QString::fromUtf8("Зняти роль \"Модератор чату\"")},
       {Tr::Chinese, QString::fromUtf8("取消“聊天室管理员”角色")}});
  return tr.text();
}

const QString& Msg::disableModeratorConfirmation() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("Entzug der Rolle \"Moderator\" bestätigen")},
       {Tr::English, QString::fromUtf8("Disable \"Moderator\" Role Confirmation")},
       {Tr::Spanish, QString::fromUtf8("Confirmar retirada del rol \"Moderador\"")},
       {Tr::French, QString::fromUtf8("Confirmation du retrait du rôle \"Modérateur\"")},
       {Tr::Hungarian, QString::fromUtf8("\"Moderátor\" szerep visszavonásának megerősítése")},
       {Tr::Romanian, QString::fromUtf8("Confirmare retragere rol \"Moderator\"")},
       {Tr::Russian, QString::fromUtf8("Подтверждение снятия роли \"Модератор\"")},
       {Tr::Turkish, QString::fromUtf8("\"Moderatör\" rolünü kaldırma onayı")},
       {Tr::Ukrainian, QString::fromUtf8("Підтвердження зняття ролі \"Модератор\"")},
       {Tr::Chinese, QString::fromUtf8("取消“管理员”角色确认")}});
  return tr.text();
}

const QString& Msg::enableModeratorQuestion() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("Benutzer <b>%1</b> wird Moderator des Raums <b>%2</b>.")},
       {Tr::English, QString::fromUtf8("User <b>%1</b> will become a moderator for the room <b>%2</b>.")},
       {Tr::Spanish, QString::fromUtf8("El usuario <b>%1</b> será moderador de la sala <b>%2</b>.")},
       {Tr::French, QString::fromUtf8("L'utilisateur <b>%1</b> deviendra modérateur du salon <b>%2</b>.")},
       {Tr::Hungarian, QString::fromUtf8("<b>%1</b> a(z) <b>%2</b> szoba moderátora lesz.")},
       {Tr::Romanian, QString::fromUtf8("Utilizatorul <b>%1</b> va deveni moderator al camerei <b>%2</b>.")},
       {Tr::Russian, QString::fromUtf8("Пользователь <b>%1</b> станет модератором чата <b>%2</b>.")},
       {Tr::Turkish, QString::fromUtf8("<b>%1</b> kullanıcısı <b>%2</b> odasının moderatörü olacak.")},
       {Tr::Ukrainian, QString::fromUtf8("Користувач <b>%1</b> стане модератором чату <b>%2</b>.")},
       {Tr::Chinese, QString::fromUtf8("用户 <b>%1</b> 将成为聊天室 <b>%2</b> 的管理员。")}});
  return tr.text();
}

const QString& Msg::disableModeratorQuestion() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("%1 kann den Raum \"%2\" nicht mehr moderieren.\r\n\r\nSind Sie sicher?")},
       {Tr::English, QString::fromUtf8("%1 will be unable to moderate the room \"%2\".\r\n\r\nAre you sure?")},
       {Tr::Spanish, QString::fromUtf8("%1 ya no podrá moderar la sala \"%2\".\r\n\r\n¿Está seguro?")},
       {Tr::French, QString::fromUtf8("%1 ne pourra plus modérer le salon \"%2\".\r\n\r\nÊtes-vous sûr ?")},
       {Tr::Hungarian, QString::fromUtf8("%1 nem moderálhatja tovább a(z) \"%2\" szobát.\r\n\r\nBiztos benne?")},
       {Tr::Romanian, QString::fromUtf8("%1 nu va mai putea modera camera \"%2\".\r\n\r\nSunteți sigur?")},
       {Tr::Russian, QString::fromUtf8("%1 больше не сможет модерировать чат \"%2\".\r\n\r\nВы уверены?")},
       {Tr::Turkish, QString::fromUtf8("%1 artık \"%2\" odasını yönetemeyecek.\r\n\r\nEmin misiniz?")},
       {Tr::Ukrainian, QString::fromUtf8("%1 більше не зможе модерувати чат \"%2\".\r\n\r\nВи впевнені?")},
       {Tr::Chinese, QString::fromUtf8("%1 将无法再管理聊天室“%2”。\r\n\r\n您确定吗？")}});
  return tr.text();
}

const QString& Msg::leaveThisChatRoom() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("Diesen Chatraum verlassen")},
       {Tr::English, QString::fromUtf8("Leave this Chat Room")},
       {Tr::Spanish, QString::fromUtf8("Abandonar esta sala de chat")},
       {Tr::French, QString::fromUtf8("Quitter ce salon")},
       {Tr::Hungarian, QString::fromUtf8("Kilépés a csevegőszobából")},
       {Tr::Romanian, QString::fromUtf8("Părăsește această cameră de chat")},
       {Tr::Russian, QString::fromUtf8("Покинуть этот чат")},
       {Tr::Turkish, QString::fromUtf8("Bu sohbet odasından ayrıl")},
       {Tr::Ukrainian, QString::fromUtf8("Залишити цей чат")},
       {Tr::Chinese, QString::fromUtf8("退出此聊天室")}});
  return tr.text();
}

const QString& Msg::removeUserFromChatRoom() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("Benutzer aus dem Chatraum entfernen")},
       {Tr::English, QString::fromUtf8("Remove User from Chat Room")},
       {Tr::Spanish, QString::fromUtf8("Quitar usuario de la sala de chat")},
       {Tr::French, QString::fromUtf8("Retirer l'utilisateur du salon")},
       {Tr::Hungarian, QString::fromUtf8("Felhasználó eltávolítása a szobából")},
       {Tr::Romanian, QString::fromUtf8("Elimină utilizatorul din camera de chat")},
       {Tr::Russian, QString::fromUtf8("Удалить пользователя из чата")},
       {Tr::Turkish, QString::fromUtf8("Kullanıcıyı sohbet odasından çıkar")},
       {Tr::Ukrainian, QString::fromUtf8("Видалити користувача з чату")},
       {Tr::Chinese, QString::fromUtf8("将用户移出聊天室")}});
  return tr.text();
}

const QString& Msg::leaveConfirmation() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("Verlassen des Chatraums bestätigen")},
       {Tr::English, QString::fromUtf8("Leave this Chat Room Confirmation")},
       {Tr::Spanish, QString::fromUtf8("Confirmar salida de la sala de chat")},
       {Tr::French, QString::fromUtf8("Confirmation de la sortie du salon")},
       {Tr::Hungarian, QString::fromUtf8("Kilépés megerősítése")},
       {Tr::Romanian, QString::fromUtf8("Confirmare părăsire cameră de chat")},
       {Tr::Russian, QString::fromUtf8("Подтверждение выхода из чата")},
       {Tr::Turkish, QString::fromUtf8("Sohbet odasından ayrılma onayı")},
       {Tr::Ukrainian, QString::fromUtf8("Підтвердження виходу з чату")},
       {Tr::Chinese, QString::fromUtf8("退出聊天室确认")}});
  return tr.text();
}

const QString& Msg::leaveQuestion() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("Sie verlassen den Chatraum <b>%1</b>. Ihre Nachrichten bleiben erhalten, aber Sie können eventuell nicht zurückkehren.")},
       {Tr::English, QString::fromUtf8("You are going to leave Сhat Room <b>%1</b>. Your messages will remain intact, but you may not be able to come back.")},
       {Tr::Spanish, QString::fromUtf8("Va a abandonar la sala de chat <b>%1</b>. Sus mensajes se conservarán, pero es posible que no pueda volver.")},
       {Tr::French, QString::fromUtf8("Vous allez quitter le salon <b>%1</b>. Vos messages resteront intacts, mais vous ne pourrez peut-être pas revenir.")},
       {Tr::Hungarian, QString::fromUtf8("Kilép a(z) <b>%1</b> csevegőszobából. Üzenetei megmaradnak, de lehet, hogy nem tud visszatérni.")},
       {Tr::Romanian, QString::fromUtf8("Veți părăsi camera de chat <b>%1</b>. Mesajele dvs. rămân intacte, dar este posibil să nu vă mai puteți întoarce.")},
       {Tr::Russian, QString::fromUtf8("Вы покидаете чат <b>%1</b>. Ваши сообщения сохранятся, но вернуться может быть нельзя.")},
       {Tr::Turkish, QString::fromUtf8("<b>%1</b> sohbet odasından ayrılmak üzeresiniz. Mesajlarınız korunacak, ancak geri dönemeyebilirsiniz.")},
       {Tr::Ukrainian, QString::fromUtf8("Ви залишаєте чат <b>%1</b>. Ваші повідомлення збережуться, але повернутися може бути неможливо.")},
       {Tr::Chinese, QString::fromUtf8("您将退出聊天室 <b>%1</b>。您的消息将保留，但您可能无法再回来。")}});
  return tr.text();
}

const QString& Msg::removeUserQuestion() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("Benutzer <b>%1</b> wird aus dem Chatraum <b>%2</b> entfernt.")},
       {Tr::English, QString::fromUtf8("User <b>%1</b> will be removed from the Chat Room <b>%2</b>.")},
       {Tr::Spanish, QString::fromUtf8("El usuario <b>%1</b> será quitado de la sala de chat <b>%2</b>.")},
       {Tr::French, QString::fromUtf8("L'utilisateur <b>%1</b> sera retiré du salon <b>%2</b>.")},
       {Tr::Hungarian, QString::fromUtf8("<b>%1</b> eltávolításra kerül a(z) <b>%2</b> csevegőszobából.")},
       {Tr::Romanian, QString::fromUtf8("Utilizatorul <b>%1</b> va fi eliminat din camera de chat <b>%2</b>.")},
       {Tr::Russian, QString::fromUtf8("Пользователь <b>%1</b> будет удалён из чата <b>%2</b>.")},
       {Tr::Turkish, QString::fromUtf8("<b>%1</b> kullanıcısı <b>%2</b> sohbet odasından çıkarılacak.")},
       {Tr::Ukrainian, QString::fromUtf8("Користувача <b>%1</b> буде видалено з чату <b>%2</b>.")},
       {Tr::Chinese, QString::fromUtf8("用户 <b>%1</b> 将被移出聊天室 <b>%2</b>。")}});
  return tr.text();
}

}  // namespace user_to_room_actions_impl
