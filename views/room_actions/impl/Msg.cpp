#include "views/room_actions/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace room_actions_impl {

const QString& Msg::createGroupChat() {
  static const Tr tr({.de = "Gruppenchat erstellen",
                      .en = "Create Group Chat",
                      .es = "Crear chat de grupo",
                      .fr = "Créer une discussion de groupe",
                      .hu = "Csoportos csevegés létrehozása",
                      .ro = "Creează chat de grup",
                      .ru = "Создать групповой чат",
                      .tr = "Grup sohbeti oluştur",
                      .uk = "Створити груповий чат",
                      .zh = "创建群聊"});
  return tr.text();
}

const QString& Msg::groupChatName() {
  static const Tr tr({.de = "Name des Gruppenchats",
                      .en = "Group Chat Name",
                      .es = "Nombre del chat de grupo",
                      .fr = "Nom de la discussion de groupe",
                      .hu = "A csoportos csevegés neve",
                      .ro = "Numele chatului de grup",
                      .ru = "Название группового чата",
                      .tr = "Grup sohbeti adı",
                      .uk = "Назва групового чату",
                      .zh = "群聊名称"});
  return tr.text();
}

const QString& Msg::groupChatPurpose() {
  static const Tr tr(
      {.de = "Ein Gruppenchat dient meist Besprechungen, Diskussionen und Entscheidungen.",
       .en = "A group chat is usually intended for meetings, discussions and decision-making.",
       .es = "Un chat de grupo suele servir para reuniones, discusiones y toma de decisiones.",
       .fr = "Une discussion de groupe sert en général aux réunions, aux échanges et aux décisions.",
       .hu = "A csoportos csevegés általában értekezletekre, megbeszélésekre és döntéshozatalra szolgál.",
       .ro = "Un chat de grup este de obicei destinat întâlnirilor, discuțiilor și luării deciziilor.",
       .ru = "Групповой чат обычно предназначен для совещаний, обсуждений и принятия решений.",
       .tr = "Grup sohbeti genellikle toplantılar, tartışmalar ve karar alma içindir.",
       .uk = "Груповий чат зазвичай призначений для нарад, обговорень і ухвалення рішень.",
       .zh = "群聊通常用于会议、讨论和决策。"});
  return tr.text();
}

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

const QString& Msg::sameNameExists() {
  static const Tr tr({.de = "Ein Gruppenchat mit demselben Namen existiert bereits.",
                      .en = "A group chat with the same name already exists.",
                      .es = "Ya existe un chat de grupo con el mismo nombre.",
                      .fr = "Une discussion de groupe du même nom existe déjà.",
                      .hu = "Már létezik csoportos csevegés ugyanezzel a névvel.",
                      .ro = "Există deja un chat de grup cu același nume.",
                      .ru = "Групповой чат с таким названием уже существует.",
                      .tr = "Aynı ada sahip bir grup sohbeti zaten var.",
                      .uk = "Груповий чат із такою назвою вже існує.",
                      .zh = "已存在同名群聊。"});
  return tr.text();
}

const QString& Msg::cloneThisChatRoom() {
  static const Tr tr({.de = "Diesen Chatraum klonen",
                      .en = "Clone this Chat Room",
                      .es = "Clonar esta sala de chat",
                      .fr = "Cloner ce salon de discussion",
                      .hu = "Csevegőszoba klónozása",
                      .ro = "Clonează această cameră de chat",
                      .ru = "Клонировать этот чат",
                      .tr = "Bu sohbet odasını klonla",
                      .uk = "Клонувати цей чат",
                      .zh = "克隆此聊天室"});
  return tr.text();
}

const QString& Msg::clonedRoomName() {
  static const Tr tr({.de = "Name des geklonten Raums",
                      .en = "Cloned Room Name",
                      .es = "Nombre de la sala clonada",
                      .fr = "Nom du salon cloné",
                      .hu = "A klónozott szoba neve",
                      .ro = "Numele camerei clonate",
                      .ru = "Название клонированного чата",
                      .tr = "Klonlanan odanın adı",
                      .uk = "Назва клонованого чату",
                      .zh = "克隆聊天室名称"});
  return tr.text();
}

const QString& Msg::cloneInfo() {
  static const Tr tr({.de = "Dieser Gruppenchat wird mit seinen Benutzern geklont. Nachrichten werden nicht geklont.",
                      .en = "This group chat will be cloned along with its users. Messages will not be cloned.",
                      .es = "Este chat de grupo se clonará junto con sus usuarios. Los mensajes no se clonarán.",
                      .fr = "Cette discussion de groupe sera clonée avec ses utilisateurs. Les messages ne seront "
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

const QString& Msg::renameThisGroupChat() {
  static const Tr tr({.de = "Diesen Gruppenchat umbenennen",
                      .en = "Rename this Group Chat",
                      .es = "Renombrar este chat de grupo",
                      .fr = "Renommer cette discussion de groupe",
                      .hu = "Csoportos csevegés átnevezése",
                      .ro = "Redenumește acest chat de grup",
                      .ru = "Переименовать этот групповой чат",
                      .tr = "Bu grup sohbetini yeniden adlandır",
                      .uk = "Перейменувати цей груповий чат",
                      .zh = "重命名此群聊"});
  return tr.text();
}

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

const QString& Msg::autoAddNewUsers() {
  static const Tr tr({.de = "Neue Benutzer automatisch zu diesem Chatraum hinzufügen",
                      .en = "Add new Users to this Chat Room automatically",
                      .es = "Añadir automáticamente nuevos usuarios a esta sala de chat",
                      .fr = "Ajouter automatiquement les nouveaux utilisateurs à ce salon",
                      .hu = "Új felhasználók automatikus hozzáadása a szobához",
                      .ro = "Adaugă automat utilizatorii noi în această cameră de chat",
                      .ru = "Автоматически добавлять новых пользователей в этот чат",
                      .tr = "Yeni kullanıcıları bu sohbet odasına otomatik ekle",
                      .uk = "Автоматично додавати нових користувачів до цього чату",
                      .zh = "自动将新用户添加到此聊天室"});
  return tr.text();
}

const QString& Msg::canUsersSelfAdd() {
  static const Tr tr({.de = "Benutzern erlauben, sich selbst zu diesem Chatraum hinzuzufügen",
                      .en = "Allow Users to add themselves to this Chat Room",
                      .es = "Permitir que los usuarios se unan a esta sala de chat",
                      .fr = "Permettre aux utilisateurs de rejoindre ce salon d'eux-mêmes",
                      .hu = "A felhasználók maguk is csatlakozhatnak a szobához",
                      .ro = "Permite utilizatorilor să se adauge singuri în această cameră de chat",
                      .ru = "Разрешить пользователям самим добавляться в этот чат",
                      .tr = "Kullanıcıların kendilerini bu sohbet odasına eklemesine izin ver",
                      .uk = "Дозволити користувачам самим додаватися до цього чату",
                      .zh = "允许用户自行加入此聊天室"});
  return tr.text();
}

const QString& Msg::canUsersSelfRemove() {
  static const Tr tr({.de = "Benutzern erlauben, diesen Chatraum zu verlassen",
                      .en = "Allow Users to leave this Chat Room",
                      .es = "Permitir que los usuarios abandonen esta sala de chat",
                      .fr = "Permettre aux utilisateurs de quitter ce salon",
                      .hu = "A felhasználók elhagyhatják a szobát",
                      .ro = "Permite utilizatorilor să părăsească această cameră de chat",
                      .ru = "Разрешить пользователям покидать этот чат",
                      .tr = "Kullanıcıların bu sohbet odasından ayrılmasına izin ver",
                      .uk = "Дозволити користувачам залишати цей чат",
                      .zh = "允许用户退出此聊天室"});
  return tr.text();
}

const QString& Msg::roomPropertiesTitle() {
  static const Tr tr({.de = "Chatraum \"%1\" Eigenschaften & Aktionen",
                      .en = "Chat Room \"%1\" Properties & Actions",
                      .es = "Sala de chat \"%1\": propiedades y acciones",
                      .fr = "Salon \"%1\" : propriétés et actions",
                      .hu = "\"%1\" csevegőszoba tulajdonságai és műveletei",
                      .ro = "Camera de chat \"%1\": proprietăți și acțiuni",
                      .ru = "Чат \"%1\": свойства и действия",
                      .tr = "\"%1\" sohbet odası: özellikler ve eylemler",
                      .uk = "Чат \"%1\": властивості та дії",
                      .zh = "聊天室“%1”的属性和操作"});
  return tr.text();
}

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

const QString& Msg::clearChatHistoryQuestion() {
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
                      .ru = "Очистка истории навсегда удалит все сообщения и вложения в чате %1 для всех "
                            "пользователей.<br/><br/>Вы уверены?",
                      .tr = "Sohbet geçmişini temizlemek, %1 odasındaki tüm mesajların ve eklerin tüm kullanıcılar "
                            "için kalıcı olarak silinmesi demektir.<br/><br/>Emin misiniz?",
                      .uk = "Очищення історії назавжди видалить усі повідомлення та вкладення в чаті %1 для всіх "
                            "користувачів.<br/><br/>Ви впевнені?",
                      .zh = "清除聊天记录将为所有用户永久删除 %1 聊天室中的所有消息和附件。<br/><br/>您确定吗？"});
  return tr.text();
}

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

const QString& Msg::deleteRoomConfirmation() {
  static const Tr tr({.de = "Löschen des Raums bestätigen",
                      .en = "Delete Room Confirmation",
                      .es = "Confirmar eliminación de la sala",
                      .fr = "Confirmation de la suppression du salon",
                      .hu = "Szoba törlésének megerősítése",
                      .ro = "Confirmare ștergere cameră",
                      .ru = "Подтверждение удаления чата",
                      .tr = "Oda silme onayı",
                      .uk = "Підтвердження видалення чату",
                      .zh = "删除聊天室确认"});
  return tr.text();
}

const QString& Msg::deleteRoomQuestion() {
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
                      .ru = "Чат <b>%1</b> будет удалён навсегда. Все сообщения и вложения в нём будут "
                            "потеряны.<br/><br/>Вы уверены?",
                      .tr = "<b>%1</b> odası kalıcı olarak silinecek. Bu odadaki tüm mesajlar ve ekler "
                            "kaybolacak.<br/><br/>Emin misiniz?",
                      .uk = "Чат <b>%1</b> буде видалено назавжди. Усі повідомлення та вкладення в ньому буде "
                            "втрачено.<br/><br/>Ви впевнені?",
                      .zh = "聊天室 <b>%1</b> 将被永久删除。其中的所有消息和附件都将丢失。<br/><br/>您确定吗？"});
  return tr.text();
}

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

const QString& Msg::deleteThisRoom() {
  static const Tr tr({.de = "Diesen Raum löschen",
                      .en = "Delete this Room",
                      .es = "Eliminar esta sala",
                      .fr = "Supprimer ce salon",
                      .hu = "Szoba törlése",
                      .ro = "Șterge această cameră",
                      .ru = "Удалить этот чат",
                      .tr = "Bu odayı sil",
                      .uk = "Видалити цей чат",
                      .zh = "删除此聊天室"});
  return tr.text();
}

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

const QString& Msg::copyRoomLink() {
  static const Tr tr({.de = "Raumlink kopieren",
                      .en = "Copy Room Link",
                      .es = "Copiar enlace de la sala",
                      .fr = "Copier le lien du salon",
                      .hu = "Szobahivatkozás másolása",
                      .ro = "Copiază linkul camerei",
                      .ru = "Копировать ссылку на чат",
                      .tr = "Oda bağlantısını kopyala",
                      .uk = "Копіювати посилання на чат",
                      .zh = "复制聊天室链接"});
  return tr.text();
}

const QString& Msg::chatRoomOptions() {
  static const Tr tr({.de = "Chatraum-Optionen",
                      .en = "Chat Room Options",
                      .es = "Opciones de la sala de chat",
                      .fr = "Options du salon",
                      .hu = "Csevegőszoba beállításai",
                      .ro = "Opțiuni cameră de chat",
                      .ru = "Параметры чата",
                      .tr = "Sohbet odası seçenekleri",
                      .uk = "Параметри чату",
                      .zh = "聊天室选项"});
  return tr.text();
}

}  // namespace room_actions_impl
