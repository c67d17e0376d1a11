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

const QString& Msg::cloneThisChatRoom() {
  static const Tr tr({
       {Tr::German, "Diesen Chatraum klonen"},
       {Tr::English, "Clone this Chat Room"},
       {Tr::Spanish, "Clonar esta sala de chat"},
       {Tr::French, "Cloner ce salon de discussion"},
       {Tr::Hungarian, "Csevegőszoba klónozása"},
       {Tr::Romanian, "Clonează această cameră de chat"},
       {Tr::Russian, "Клонировать этот чат"},
       {Tr::Turkish, "Bu sohbet odasını klonla"},
       {Tr::Ukrainian, "Клонувати цей чат"},
       {Tr::Chinese, "克隆此聊天室"}});
  return tr.text();
}

const QString& Msg::clonedRoomName() {
  static const Tr tr({
       {Tr::German, "Name des geklonten Raums"},
       {Tr::English, "Cloned Room Name"},
       {Tr::Spanish, "Nombre de la sala clonada"},
       {Tr::French, "Nom du salon cloné"},
       {Tr::Hungarian, "A klónozott szoba neve"},
       {Tr::Romanian, "Numele camerei clonate"},
       {Tr::Russian, "Название клонированного чата"},
       {Tr::Turkish, "Klonlanan odanın adı"},
       {Tr::Ukrainian, "Назва клонованого чату"},
       {Tr::Chinese, "克隆聊天室名称"}});
  return tr.text();
}

const QString& Msg::cloneInfo() {
  static const Tr tr({
       {Tr::German, "Dieser Gruppenchat wird mit seinen Benutzern geklont. Nachrichten werden nicht geklont."},
       {Tr::English, "This group chat will be cloned along with its users. Messages will not be cloned."},
       {Tr::Spanish, "Este chat de grupo se clonará junto con sus usuarios. Los mensajes no se clonarán."},
       {Tr::French, "Cette discussion de groupe sera clonée avec ses utilisateurs. Les messages ne seront pas clonés."},
       {Tr::Hungarian, "A csoportos csevegés a felhasználóival együtt klónozódik. Az üzenetek nem klónozódnak."},
       {Tr::Romanian, "Acest chat de grup va fi clonat împreună cu utilizatorii săi. Mesajele nu vor fi clonate."},
       {Tr::Russian, "Групповой чат будет клонирован вместе с пользователями. Сообщения не клонируются."},
       {Tr::Turkish, "Bu grup sohbeti kullanıcılarıyla birlikte klonlanacak. Mesajlar klonlanmayacak."},
       {Tr::Ukrainian, "Груповий чат буде клоновано разом із користувачами. Повідомлення не клонуються."},
       {Tr::Chinese, "此群聊将连同其用户一起克隆。消息不会被克隆。"}});
  return tr.text();
}

const QString& Msg::clone() {
  static const Tr tr({
       {Tr::German, "Klonen"},
       {Tr::English, "Clone"},
       {Tr::Spanish, "Clonar"},
       {Tr::French, "Cloner"},
       {Tr::Hungarian, "Klónozás"},
       {Tr::Romanian, "Clonează"},
       {Tr::Russian, "Клонировать"},
       {Tr::Turkish, "Klonla"},
       {Tr::Ukrainian, "Клонувати"},
       {Tr::Chinese, "克隆"}});
  return tr.text();
}

const QString& Msg::renameThisGroupChat() {
  static const Tr tr({
       {Tr::German, "Diesen Gruppenchat umbenennen"},
       {Tr::English, "Rename this Group Chat"},
       {Tr::Spanish, "Renombrar este chat de grupo"},
       {Tr::French, "Renommer cette discussion de groupe"},
       {Tr::Hungarian, "Csoportos csevegés átnevezése"},
       {Tr::Romanian, "Redenumește acest chat de grup"},
       {Tr::Russian, "Переименовать этот групповой чат"},
       {Tr::Turkish, "Bu grup sohbetini yeniden adlandır"},
       {Tr::Ukrainian, "Перейменувати цей груповий чат"},
       {Tr::Chinese, "重命名此群聊"}});
  return tr.text();
}

const QString& Msg::rename() {
  static const Tr tr({
       {Tr::German, "Umbenennen"},
       {Tr::English, "Rename"},
       {Tr::Spanish, "Renombrar"},
       {Tr::French, "Renommer"},
       {Tr::Hungarian, "Átnevezés"},
       {Tr::Romanian, "Redenumește"},
       {Tr::Russian, "Переименовать"},
       {Tr::Turkish, "Yeniden adlandır"},
       {Tr::Ukrainian, "Перейменувати"},
       {Tr::Chinese, "重命名"}});
  return tr.text();
}

const QString& Msg::autoAddNewUsers() {
  static const Tr tr({
       {Tr::German, "Neue Benutzer automatisch zu diesem Chatraum hinzufügen"},
       {Tr::English, "Add new Users to this Chat Room automatically"},
       {Tr::Spanish, "Añadir automáticamente nuevos usuarios a esta sala de chat"},
       {Tr::French, "Ajouter automatiquement les nouveaux utilisateurs à ce salon"},
       {Tr::Hungarian, "Új felhasználók automatikus hozzáadása a szobához"},
       {Tr::Romanian, "Adaugă automat utilizatorii noi în această cameră de chat"},
       {Tr::Russian, "Автоматически добавлять новых пользователей в этот чат"},
       {Tr::Turkish, "Yeni kullanıcıları bu sohbet odasına otomatik ekle"},
       {Tr::Ukrainian, "Автоматично додавати нових користувачів до цього чату"},
       {Tr::Chinese, "自动将新用户添加到此聊天室"}});
  return tr.text();
}

const QString& Msg::canUsersSelfAdd() {
  static const Tr tr({
       {Tr::German, "Benutzern erlauben, sich selbst zu diesem Chatraum hinzuzufügen"},
       {Tr::English, "Allow Users to add themselves to this Chat Room"},
       {Tr::Spanish, "Permitir que los usuarios se unan a esta sala de chat"},
       {Tr::French, "Permettre aux utilisateurs de rejoindre ce salon d'eux-mêmes"},
       {Tr::Hungarian, "A felhasználók maguk is csatlakozhatnak a szobához"},
       {Tr::Romanian, "Permite utilizatorilor să se adauge singuri în această cameră de chat"},
       {Tr::Russian, "Разрешить пользователям самим добавляться в этот чат"},
       {Tr::Turkish, "Kullanıcıların kendilerini bu sohbet odasına eklemesine izin ver"},
       {Tr::Ukrainian, "Дозволити користувачам самим додаватися до цього чату"},
       {Tr::Chinese, "允许用户自行加入此聊天室"}});
  return tr.text();
}

const QString& Msg::canUsersSelfRemove() {
  static const Tr tr({
       {Tr::German, "Benutzern erlauben, diesen Chatraum zu verlassen"},
       {Tr::English, "Allow Users to leave this Chat Room"},
       {Tr::Spanish, "Permitir que los usuarios abandonen esta sala de chat"},
       {Tr::French, "Permettre aux utilisateurs de quitter ce salon"},
       {Tr::Hungarian, "A felhasználók elhagyhatják a szobát"},
       {Tr::Romanian, "Permite utilizatorilor să părăsească această cameră de chat"},
       {Tr::Russian, "Разрешить пользователям покидать этот чат"},
       {Tr::Turkish, "Kullanıcıların bu sohbet odasından ayrılmasına izin ver"},
       {Tr::Ukrainian, "Дозволити користувачам залишати цей чат"},
       {Tr::Chinese, "允许用户退出此聊天室"}});
  return tr.text();
}

const QString& Msg::roomPropertiesTitle() {
  static const Tr tr({
       {Tr::German, "Chatraum \"%1\" Eigenschaften & Aktionen"},
       {Tr::English, "Chat Room \"%1\" Properties & Actions"},
       {Tr::Spanish, "Sala de chat \"%1\": propiedades y acciones"},
       {Tr::French, "Salon \"%1\" : propriétés et actions"},
       {Tr::Hungarian, "\"%1\" csevegőszoba tulajdonságai és műveletei"},
       {Tr::Romanian, "Camera de chat \"%1\": proprietăți și acțiuni"},
       {Tr::Russian, "Чат \"%1\": свойства и действия"},
       {Tr::Turkish, "\"%1\" sohbet odası: özellikler ve eylemler"},
       {Tr::Ukrainian, "Чат \"%1\": властивості та дії"},
       {Tr::Chinese, "聊天室“%1”的属性和操作"}});
  return tr.text();
}

const QString& Msg::clearChatHistoryConfirmation() {
  static const Tr tr({
       {Tr::German, "Chatverlauf löschen bestätigen"},
       {Tr::English, "Clear Chat History Confirmation"},
       {Tr::Spanish, "Confirmar borrado del historial"},
       {Tr::French, "Confirmation de l'effacement de l'historique"},
       {Tr::Hungarian, "Csevegési előzmények törlésének megerősítése"},
       {Tr::Romanian, "Confirmare ștergere istoric chat"},
       {Tr::Russian, "Подтверждение очистки истории"},
       {Tr::Turkish, "Sohbet geçmişini temizleme onayı"},
       {Tr::Ukrainian, "Підтвердження очищення історії"},
       {Tr::Chinese, "清除聊天记录确认"}});
  return tr.text();
}

const QString& Msg::clearChatHistoryQuestion() {
  static const Tr tr({
       {Tr::German, "Beim Löschen des Chatverlaufs werden alle Nachrichten und Anhänge im Raum %1 für alle Benutzer endgültig gelöscht.<br/><br/>Sind Sie sicher?"},
       {Tr::English, "Clearing chat history means that all messages and attachments will be permanently deleted for all users in the %1 room.<br/><br/>Are you sure?"},
       {Tr::Spanish, "Al borrar el historial, todos los mensajes y adjuntos de la sala %1 se eliminarán definitivamente para todos los usuarios.<br/><br/>¿Está seguro?"},
       {Tr::French, "Effacer l'historique supprime définitivement tous les messages et pièces jointes du salon %1 pour tous les utilisateurs.<br/><br/>Êtes-vous sûr ?"},
       {Tr::Hungarian, "Az előzmények törlésével a(z) %1 szoba összes üzenete és melléklete véglegesen törlődik minden felhasználó számára.<br/><br/>Biztos benne?"},
       {Tr::Romanian, "Ștergerea istoricului înseamnă că toate mesajele și atașamentele din camera %1 vor fi șterse definitiv pentru toți utilizatorii.<br/><br/>Sunteți sigur?"},
       {Tr::Russian, "Очистка истории навсегда удалит все сообщения и вложения в чате %1 для всех пользователей.<br/><br/>Вы уверены?"},
       {Tr::Turkish, "Sohbet geçmişini temizlemek, %1 odasındaki tüm mesajların ve eklerin tüm kullanıcılar için kalıcı olarak silinmesi demektir.<br/><br/>Emin misiniz?"},
       {Tr::Ukrainian, "Очищення історії назавжди видалить усі повідомлення та вкладення в чаті %1 для всіх користувачів.<br/><br/>Ви впевнені?"},
       {Tr::Chinese, "清除聊天记录将为所有用户永久删除 %1 聊天室中的所有消息和附件。<br/><br/>您确定吗？"}});
  return tr.text();
}

const QString& Msg::deleteAllMessages() {
  static const Tr tr({
       {Tr::German, "Alle Nachrichten löschen"},
       {Tr::English, "Delete all messages"},
       {Tr::Spanish, "Eliminar todos los mensajes"},
       {Tr::French, "Supprimer tous les messages"},
       {Tr::Hungarian, "Összes üzenet törlése"},
       {Tr::Romanian, "Șterge toate mesajele"},
       {Tr::Russian, "Удалить все сообщения"},
       {Tr::Turkish, "Tüm mesajları sil"},
       {Tr::Ukrainian, "Видалити всі повідомлення"},
       {Tr::Chinese, "删除所有消息"}});
  return tr.text();
}

const QString& Msg::deleteMessagesOlderThan() {
  static const Tr tr({
       {Tr::German, "Nachrichten löschen, die älter sind als"},
       {Tr::English, "Delete messages older than"},
       {Tr::Spanish, "Eliminar mensajes de más de"},
       {Tr::French, "Supprimer les messages de plus de"},
       {Tr::Hungarian, "Üzenetek törlése, amelyek régebbiek, mint"},
       {Tr::Romanian, "Șterge mesajele mai vechi de"},
       {Tr::Russian, "Удалить сообщения старше"},
       {Tr::Turkish, "Şundan eski mesajları sil"},
       {Tr::Ukrainian, "Видалити повідомлення, старші за"},
       {Tr::Chinese, "删除早于以下天数的消息"}});
  return tr.text();
}

const QString& Msg::days() {
  static const Tr tr({
       {Tr::German, "Tage"},
       {Tr::English, "days"},
       {Tr::Spanish, "días"},
       {Tr::French, "jours"},
       {Tr::Hungarian, "nap"},
       {Tr::Romanian, "zile"},
       {Tr::Russian, "дней"},
       {Tr::Turkish, "günden eski mesajları sil"},
       {Tr::Ukrainian, "днів"},
       {Tr::Chinese, "天"}});
  return tr.text();
}

const QString& Msg::deleteRoomConfirmation() {
  static const Tr tr({
       {Tr::German, "Löschen des Raums bestätigen"},
       {Tr::English, "Delete Room Confirmation"},
       {Tr::Spanish, "Confirmar eliminación de la sala"},
       {Tr::French, "Confirmation de la suppression du salon"},
       {Tr::Hungarian, "Szoba törlésének megerősítése"},
       {Tr::Romanian, "Confirmare ștergere cameră"},
       {Tr::Russian, "Подтверждение удаления чата"},
       {Tr::Turkish, "Oda silme onayı"},
       {Tr::Ukrainian, "Підтвердження видалення чату"},
       {Tr::Chinese, "删除聊天室确认"}});
  return tr.text();
}

const QString& Msg::deleteRoomQuestion() {
  static const Tr tr({
       {Tr::German, "Der Raum <b>%1</b> wird endgültig gelöscht. Alle Nachrichten und Anhänge in diesem Raum gehen verloren.<br/><br/>Sind Sie sicher?"},
       {Tr::English, "The room <b>%1</b> will be deleted permanently. All messages and attachments in this room will be lost.<br/><br/>Are you sure?"},
       {Tr::Spanish, "La sala <b>%1</b> se eliminará definitivamente. Se perderán todos sus mensajes y adjuntos.<br/><br/>¿Está seguro?"},
       {Tr::French, "Le salon <b>%1</b> sera supprimé définitivement. Tous ses messages et pièces jointes seront perdus.<br/><br/>Êtes-vous sûr ?"},
       {Tr::Hungarian, "A(z) <b>%1</b> szoba véglegesen törlődik. A szoba összes üzenete és melléklete elvész.<br/><br/>Biztos benne?"},
       {Tr::Romanian, "Camera <b>%1</b> va fi ștearsă definitiv. Toate mesajele și atașamentele din ea se vor pierde.<br/><br/>Sunteți sigur?"},
       {Tr::Russian, "Чат <b>%1</b> будет удалён навсегда. Все сообщения и вложения в нём будут потеряны.<br/><br/>Вы уверены?"},
       {Tr::Turkish, "<b>%1</b> odası kalıcı olarak silinecek. Bu odadaki tüm mesajlar ve ekler kaybolacak.<br/><br/>Emin misiniz?"},
       {Tr::Ukrainian, "Чат <b>%1</b> буде видалено назавжди. Усі повідомлення та вкладення в ньому буде втрачено.<br/><br/>Ви впевнені?"},
       {Tr::Chinese, "聊天室 <b>%1</b> 将被永久删除。其中的所有消息和附件都将丢失。<br/><br/>您确定吗？"}});
  return tr.text();
}

const QString& Msg::sendFiles() {
  static const Tr tr({
       {Tr::German, "Dateien senden"},
       {Tr::English, "Send Files"},
       {Tr::Spanish, "Enviar archivos"},
       {Tr::French, "Envoyer des fichiers"},
       {Tr::Hungarian, "Fájlok küldése"},
       {Tr::Romanian, "Trimite fișiere"},
       {Tr::Russian, "Отправить файлы"},
       {Tr::Turkish, "Dosya gönder"},
       {Tr::Ukrainian, "Надіслати файли"},
       {Tr::Chinese, "发送文件"}});
  return tr.text();
}

const QString& Msg::showUnread() {
  static const Tr tr({
       {Tr::German, "Ungelesene zeigen"},
       {Tr::English, "Show Unread"},
       {Tr::Spanish, "Mostrar no leídos"},
       {Tr::French, "Afficher les non lus"},
       {Tr::Hungarian, "Olvasatlanok mutatása"},
       {Tr::Romanian, "Arată necitite"},
       {Tr::Russian, "Показать непрочитанные"},
       {Tr::Turkish, "Okunmamışları göster"},
       {Tr::Ukrainian, "Показати непрочитані"},
       {Tr::Chinese, "显示未读"}});
  return tr.text();
}

const QString& Msg::deleteThisRoom() {
  static const Tr tr({
       {Tr::German, "Diesen Raum löschen"},
       {Tr::English, "Delete this Room"},
       {Tr::Spanish, "Eliminar esta sala"},
       {Tr::French, "Supprimer ce salon"},
       {Tr::Hungarian, "Szoba törlése"},
       {Tr::Romanian, "Șterge această cameră"},
       {Tr::Russian, "Удалить этот чат"},
       {Tr::Turkish, "Bu odayı sil"},
       {Tr::Ukrainian, "Видалити цей чат"},
       {Tr::Chinese, "删除此聊天室"}});
  return tr.text();
}

const QString& Msg::clearChatHistory() {
  static const Tr tr({
       {Tr::German, "Chatverlauf löschen"},
       {Tr::English, "Clear Chat History"},
       {Tr::Spanish, "Borrar historial del chat"},
       {Tr::French, "Effacer l'historique"},
       {Tr::Hungarian, "Csevegési előzmények törlése"},
       {Tr::Romanian, "Șterge istoricul chatului"},
       {Tr::Russian, "Очистить историю чата"},
       {Tr::Turkish, "Sohbet geçmişini temizle"},
       {Tr::Ukrainian, "Очистити історію чату"},
       {Tr::Chinese, "清除聊天记录"}});
  return tr.text();
}

const QString& Msg::copyRoomLink() {
  static const Tr tr({
       {Tr::German, "Raumlink kopieren"},
       {Tr::English, "Copy Room Link"},
       {Tr::Spanish, "Copiar enlace de la sala"},
       {Tr::French, "Copier le lien du salon"},
       {Tr::Hungarian, "Szobahivatkozás másolása"},
       {Tr::Romanian, "Copiază linkul camerei"},
       {Tr::Russian, "Копировать ссылку на чат"},
       {Tr::Turkish, "Oda bağlantısını kopyala"},
       {Tr::Ukrainian, "Копіювати посилання на чат"},
       {Tr::Chinese, "复制聊天室链接"}});
  return tr.text();
}

const QString& Msg::chatRoomOptions() {
  static const Tr tr({
       {Tr::German, "Chatraum-Optionen"},
       {Tr::English, "Chat Room Options"},
       {Tr::Spanish, "Opciones de la sala de chat"},
       {Tr::French, "Options du salon"},
       {Tr::Hungarian, "Csevegőszoba beállításai"},
       {Tr::Romanian, "Opțiuni cameră de chat"},
       {Tr::Russian, "Параметры чата"},
       {Tr::Turkish, "Sohbet odası seçenekleri"},
       {Tr::Ukrainian, "Параметри чату"},
       {Tr::Chinese, "聊天室选项"}});
  return tr.text();
}

}  // namespace room_actions_impl
