/*
 * Shows the title of one permission with an information button beside it, and holds the translated
 * texts for both. Three tables map the numeric value of a key to a Tr: titles of global keys,
 * titles of room keys and descriptions of room keys. The constructors that take a key look up the
 * texts first and then delegate to the one that takes plain strings, which builds the child
 * widgets. A key without a title entry falls back to its name(), and one without a description
 * gets a hidden button that still takes up its space.
 */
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

// The table is a function-local static, so it is built at the first call and not at program start,
// and C++ guarantees that this happens once even if several threads arrive together. It covers
// seven keys and has no counterpart with descriptions, because a global permission is shown by its
// title alone. A global key that is left out here still works and appears under its name().
const QHash<int, Tr>& globalTitles() {
  // Entries are keyed by the enumerator's value as an int, which is also what the lookup takes
  // from key.value(). The int no longer says which key class it came from, and global and room
  // values may coincide, so the two kinds need separate tables. Listing the same key twice
  // compiles, and QHash keeps the later text. The order of the entries has no effect on the
  // display, since the table is only searched by key.
  static const QHash<int, Tr> titles{
      {GK::CanCreatePrivateRoom,
       Tr({.de = "Private Chats erstellen",
           .en = "Create private chats",
           .es = "Crear chats privados",
           .fr = "Créer des conversations privées",
           .hu = "Privát csevegések létrehozása",
           .ro = "Crearea chaturilor private",
           .ru = "Создавать личные чаты",
           .tr = "Özel sohbet oluşturma",
           .uk = "Створювати особисті чати",
           .zh = "创建私聊"})},
      {GK::CanCreatePublicRoom,
       Tr({.de = "Gruppenchats erstellen",
           .en = "Create group chats",
           .es = "Crear chats de grupo",
           .fr = "Créer des conversations de groupe",
           .hu = "Csoportos csevegések létrehozása",
           .ro = "Crearea chaturilor de grup",
           .ru = "Создавать групповые чаты",
           .tr = "Grup sohbeti oluşturma",
           .uk = "Створювати групові чати",
           .zh = "创建群聊"})},
      {GK::CanSeeOtherUsersPropertiesPersonalDetails,
       Tr({.de = "Profile anderer Benutzer sehen",
           .en = "See other users profiles",
           .es = "Ver los perfiles de otros usuarios",
           .fr = "Voir le profil des autres utilisateurs",
           .hu = "Más felhasználók profiljának megtekintése",
           .ro = "Vizualizarea profilurilor altor utilizatori",
           .ru = "Видеть профили других пользователей",
           .tr = "Diğer kullanıcıların profillerini görme",
           .uk = "Бачити профілі інших користувачів",
           .zh = "查看其他用户的资料"})},
      {GK::CanChangePassword,
       Tr({.de = "Eigenes Passwort ändern",
           .en = "Change own password",
           .es = "Cambiar la propia contraseña",
           .fr = "Changer son mot de passe",
           .hu = "Saját jelszó módosítása",
           .ro = "Schimbarea propriei parole",
           .ru = "Менять свой пароль",
           .tr = "Kendi parolasını değiştirme",
           .uk = "Змінювати свій пароль",
           .zh = "更改自己的密码"})},
      {GK::UiCanSeeTaskBoard,
       Tr({.de = "Aufgabentafel sehen",
           .en = "See task board",
           .es = "Ver el tablero de tareas",
           .fr = "Voir le tableau des tâches",
           .hu = "A feladattábla megtekintése",
           .ro = "Vizualizarea panoului de sarcini",
           .ru = "Видеть доску задач",
           .tr = "Görev panosunu görme",
           .uk = "Бачити дошку завдань",
           .zh = "查看任务板"})},
      {GK::UiCanSeeMeetingBoard,
       Tr({.de = "Besprechungstafel sehen",
           .en = "See meeting board",
           .es = "Ver el tablero de reuniones",
           .fr = "Voir le tableau des réunions",
           .hu = "Az értekezlettábla megtekintése",
           .ro = "Vizualizarea panoului de întâlniri",
           .ru = "Видеть доску встреч",
           .tr = "Toplantı panosunu görme",
           .uk = "Бачити дошку зустрічей",
           .zh = "查看会议板"})},
      {GK::CanRenewWebApiAccessToken,
       Tr({.de = "Eigenes Web-API-Zugriffstoken erneuern",
           .en = "Renew own Web API access token",
           .es = "Renovar el propio token de acceso a la API web",
           .fr = "Renouveler son jeton d'accès à l'API Web",
           .hu = "Saját Web API hozzáférési token megújítása",
           .ro = "Reînnoirea propriului token de acces la API-ul web",
           .ru = "Обновлять свой токен доступа к веб-API",
           .tr = "Kendi Web API erişim belirtecini yenileme",
           .uk = "Оновлювати свій токен доступу до веб-API",
           .zh = "更新自己的 Web API 访问令牌"})},
  };
  // Handed out by reference, so each call yields the same object. The lookup relies on this when
  // it compares an iterator from one call with the end iterator from another.
  return titles;
}

// Titles for 24 room keys. Twelve of them come in pairs, one key for the main thread and one for
// discussions, and each pair shares a single text; those six texts are kept in named objects ahead
// of the table. The other twelve keys have a text of their own, written in place. A new paired
// permission should follow the same pattern, so that its two titles cannot drift apart.
const QHash<int, Tr>& roomTitles() {
  // Used for both keys about sending text messages. The designators in such a list must follow the
  // member order of the type they fill, so a further language has to go at its member's place in
  // every list. C++ accepts a list that leaves a designator out, so a forgotten translation is not
  // an error at this point.
  static const Tr sendText({.de = "Textnachrichten senden",
                            .en = "Send text messages",
                            .es = "Enviar mensajes de texto",
                            .fr = "Envoyer des messages texte",
                            .hu = "Szöveges üzenetek küldése",
                            .ro = "Trimiterea mesajelor text",
                            .ru = "Отправлять текстовые сообщения",
                            .tr = "Metin mesajı gönderme",
                            .uk = "Надсилати текстові повідомлення",
                            .zh = "发送文本消息"});
  // Covers the pair of keys for editing or deleting one's own text messages. The title names only
  // the two basic actions; that the permission also extends to turning a message into a meeting or
  // an issue is said in the description of the same name in roomDescriptions().
  static const Tr editOwn({.de = "Eigene Textnachrichten bearbeiten oder löschen",
                           .en = "Edit or delete own text messages",
                           .es = "Editar o eliminar los propios mensajes de texto",
                           .fr = "Modifier ou supprimer ses messages texte",
                           .hu = "Saját szöveges üzenetek szerkesztése vagy törlése",
                           .ro = "Editarea sau ștergerea propriilor mesaje text",
                           .ru = "Редактировать или удалять свои сообщения",
                           .tr = "Kendi metin mesajlarını düzenleme veya silme",
                           .uk = "Редагувати або видаляти свої повідомлення",
                           .zh = "编辑或删除自己的文本消息"});
  // Concerns files in messages that the user has already written. It is easily confused with
  // sendFiles below, which is about files that arrive together with a new message, so the two
  // titles must stay clearly distinct in each language.
  static const Tr attachOwn({.de = "Dateien in eigenen Textnachrichten anhängen oder löschen",
                             .en = "Attach or delete files in own text messages",
                             .es = "Adjuntar o eliminar archivos en los propios mensajes de texto",
                             .fr = "Joindre ou supprimer des fichiers dans ses messages texte",
                             .hu = "Fájlok csatolása saját szöveges üzenetekhez vagy törlése",
                             .ro = "Atașarea sau ștergerea fișierelor din propriile mesaje text",
                             .ru = "Прикреплять или удалять файлы в своих сообщениях",
                             .tr = "Kendi metin mesajlarına dosya ekleme veya silme",
                             .uk = "Прикріплювати або видаляти файли у своїх повідомленнях",
                             .zh = "在自己的文本消息中附加或删除文件"});
  // The title for uploading files with a new message. Its limit, that deleting them later needs a
  // further permission, is left to the description behind the information button.
  static const Tr sendFiles({.de = "Dateien in den Raum senden",
                             .en = "Send files into the room",
                             .es = "Enviar archivos a la sala",
                             .fr = "Envoyer des fichiers dans le salon",
                             .hu = "Fájlok küldése a szobába",
                             .ro = "Trimiterea fișierelor în cameră",
                             .ru = "Отправлять файлы в комнату",
                             .tr = "Odaya dosya gönderme",
                             .uk = "Надсилати файли до кімнати",
                             .zh = "向房间发送文件"});
  // Has no counterpart in roomDescriptions(), so both emoji keys show this title with the
  // information button hidden. The title has to be clear on its own.
  static const Tr react({.de = "Mit Emoji reagieren",
                         .en = "React with emoji",
                         .es = "Reaccionar con emojis",
                         .fr = "Réagir avec des émojis",
                         .hu = "Reagálás emojival",
                         .ro = "Reacționarea cu emoji",
                         .ru = "Реагировать эмодзи",
                         .tr = "Emoji ile tepki verme",
                         .uk = "Реагувати емодзі",
                         .zh = "用表情回应"});
  // Also without a description. Both of its keys carry the Ui prefix, as does the key for the room
  // sidebar further down, and the lookup treats them like any other key.
  static const Tr whoRead({.de = "Sehen, wer die Nachricht gelesen hat",
                           .en = "See who read the message",
                           .es = "Ver quién leyó el mensaje",
                           .fr = "Voir qui a lu le message",
                           .hu = "Annak megtekintése, ki olvasta az üzenetet",
                           .ro = "Vizualizarea celor care au citit mesajul",
                           .ru = "Видеть, кто прочитал сообщение",
                           .tr = "Mesajı kimin okuduğunu görme",
                           .uk = "Бачити, хто прочитав повідомлення",
                           .zh = "查看谁读过消息"});
  // Must come after the six texts above, because local statics are initialised in the order in
  // which control reaches them and this list copies from them. Each pair of keys stores two copies
  // of one Tr, so the table does not depend on the named objects once it is built. The title of a
  // paired key does not say whether it means the main thread or discussions: both
  // CanSendTextMessagesInMainThread and CanSendTextMessagesInDiscussion read "Send text messages"
  // in English. A view that lists both needs another cue to tell them apart.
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
      {RK::UiCanSeeWhoReadTextMessageInMainThread, whoRead},
      {RK::UiCanSeeWhoReadTextMessageInDiscussion, whoRead},
      {RK::CanChangePropertiesOfUnrelatedIssues,
       Tr({.de = "Eigenschaften der Tickets anderer Benutzer ändern",
           .en = "Change properties of other users' issues",
           .es = "Cambiar las propiedades de las incidencias de otros usuarios",
           .fr = "Modifier les propriétés des tickets des autres utilisateurs",
           .hu = "Más felhasználók jegyei tulajdonságainak módosítása",
           .ro = "Modificarea proprietăților tichetelor altor utilizatori",
           .ru = "Менять свойства тикетов других пользователей",
           .tr = "Diğer kullanıcıların taleplerinin özelliklerini değiştirme",
           .uk = "Змінювати властивості тікетів інших користувачів",
           .zh = "更改其他用户问题的属性"})},
      {RK::CanRecordMeetings,
       Tr({.de = "Besprechungen aufzeichnen",
           .en = "Record meetings",
           .es = "Grabar reuniones",
           .fr = "Enregistrer les réunions",
           .hu = "Értekezletek rögzítése",
           .ro = "Înregistrarea întâlnirilor",
           .ru = "Записывать встречи",
           .tr = "Toplantıları kaydetme",
           .uk = "Записувати зустрічі",
           .zh = "录制会议"})},
      {RK::CanUseIntercom,
       Tr({.de = "Gegensprechanlage benutzen",
           .en = "Use Intercom",
           .es = "Usar el intercomunicador",
           .fr = "Utiliser l'interphone",
           .hu = "A hangosbeszélő használata",
           .ro = "Folosirea interfonului",
           .ru = "Пользоваться интеркомом",
           .tr = "İnterkomu kullanma",
           .uk = "Користуватися інтеркомом",
           .zh = "使用对讲"})},
      {RK::CanIntercomListen,
       Tr({.de = "Über die Gegensprechanlage zuhören",
           .en = "Listen via Intercom",
           .es = "Escuchar por el intercomunicador",
           .fr = "Écouter par l'interphone",
           .hu = "Hallgatás a hangosbeszélőn",
           .ro = "Ascultarea prin interfon",
           .ru = "Слушать через интерком",
           .tr = "İnterkomdan dinleme",
           .uk = "Слухати через інтерком",
           .zh = "通过对讲收听"})},
      {RK::CanIntercomTalk,
       Tr({.de = "Über die Gegensprechanlage sprechen",
           .en = "Talk via Intercom",
           .es = "Hablar por el intercomunicador",
           .fr = "Parler par l'interphone",
           .hu = "Beszéd a hangosbeszélőn",
           .ro = "Vorbirea prin interfon",
           .ru = "Говорить через интерком",
           .tr = "İnterkomdan konuşma",
           .uk = "Говорити через інтерком",
           .zh = "通过对讲讲话"})},
      {RK::CanIntercomWatchVideo,
       Tr({.de = "Videos anderer Benutzer über die Gegensprechanlage ansehen",
           .en = "Watch other Users’ video streams via Intercom",
           .es = "Ver el vídeo de otros usuarios por el intercomunicador",
           .fr = "Regarder la vidéo des autres utilisateurs par l'interphone",
           .hu = "Más felhasználók videójának nézése a hangosbeszélőn",
           .ro = "Vizionarea videoclipurilor altor utilizatori prin interfon",
           .ru = "Смотреть видео других пользователей через интерком",
           .tr = "Diğer kullanıcıların videolarını interkomdan izleme",
           .uk = "Дивитися відео інших користувачів через інтерком",
           .zh = "通过对讲观看其他用户的视频"})},
      {RK::CanIntercomStreamVideo,
       Tr({.de = "Video über die Gegensprechanlage übertragen",
           .en = "Stream video via Intercom",
           .es = "Transmitir vídeo por el intercomunicador",
           .fr = "Diffuser de la vidéo par l'interphone",
           .hu = "Videó küldése a hangosbeszélőn",
           .ro = "Transmiterea video prin interfon",
           .ru = "Транслировать видео через интерком",
           .tr = "İnterkomdan video yayınlama",
           .uk = "Транслювати відео через інтерком",
           .zh = "通过对讲传输视频"})},
      {RK::CanShareScreen,
       Tr({.de = "Bildschirm teilen",
           .en = "Share screen",
           .es = "Compartir la pantalla",
           .fr = "Partager l'écran",
           .hu = "Képernyő megosztása",
           .ro = "Partajarea ecranului",
           .ru = "Показывать экран",
           .tr = "Ekran paylaşma",
           .uk = "Показувати екран",
           .zh = "共享屏幕"})},
      {RK::CanSendNudge,
       Tr({.de = "Einen Stupser senden",
           .en = "Send a Nudge",
           .es = "Enviar un zumbido",
           .fr = "Envoyer un wizz",
           .hu = "Bökés küldése",
           .ro = "Trimiterea unui semnal",
           .ru = "Отправлять сигнал",
           .tr = "Dürtme gönderme",
           .uk = "Надсилати сигнал",
           .zh = "发送提醒"})},
      {RK::UiCanSeeRoomSidebar,
       Tr({.de = "Die Seitenleiste des Raums sehen",
           .en = "See the room sidebar",
           .es = "Ver la barra lateral de la sala",
           .fr = "Voir la barre latérale du salon",
           .hu = "A szoba oldalsávjának megtekintése",
           .ro = "Vizualizarea barei laterale a camerei",
           .ru = "Видеть боковую панель комнаты",
           .tr = "Oda kenar çubuğunu görme",
           .uk = "Бачити бічну панель кімнати",
           .zh = "查看房间侧边栏"})},
      {RK::CanCreateIssues,
       Tr({.de = "Tickets erstellen",
           .en = "Create issues",
           .es = "Crear incidencias",
           .fr = "Créer des tickets",
           .hu = "Jegyek létrehozása",
           .ro = "Crearea tichetelor",
           .ru = "Создавать тикеты",
           .tr = "Talep oluşturma",
           .uk = "Створювати тікети",
           .zh = "创建问题"})},
      {RK::CanCreateMeetings,
       Tr({.de = "Besprechungen erstellen",
           .en = "Create meetings",
           .es = "Crear reuniones",
           .fr = "Créer des réunions",
           .hu = "Értekezletek létrehozása",
           .ro = "Crearea întâlnirilor",
           .ru = "Создавать встречи",
           .tr = "Toplantı oluşturma",
           .uk = "Створювати зустрічі",
           .zh = "创建会议"})},
  };
  // The reference stays valid until the statics are destroyed at program exit, so callers may hold
  // iterators into the table without copying it.
  return titles;
}

// Longer explanations for the information button, for 11 of the 24 room keys that have a title.
// The remaining 13, among them the emoji, read receipt, Intercom and screen sharing keys, are left
// out on purpose of the lookup: no entry means an empty description, and an empty description
// means no button. To give such a key a button, adding an entry here is enough; neither the title
// table nor the widget has to change.
const QHash<int, Tr>& roomDescriptions() {
  // The compiler joins the adjacent string pieces into one text and adds nothing between them, so
  // each break between words needs its space inside the quotes. The English text, for instance,
  // ends its first piece with "issues and " and starts the next with "meetings"; without that
  // trailing space the user would read "andmeetings". The Chinese text is broken without a space,
  // because none belongs there. Take care of this when rewrapping any of these texts.
  static const Tr sendText({.de = "Ein Benutzer kann Textnachrichten in den Raum senden sowie neue Tickets und "
                                  "Besprechungen erstellen, kann aber Text oder Art der Nachricht später nur mit "
                                  "entsprechender Berechtigung ändern.",
                            .en = "A user can send text messages to the room as well as create new issues and "
                                  "meetings, but cannot change the message text or message type later unless "
                                  "permission is granted.",
                            .es = "Un usuario puede enviar mensajes de texto a la sala y crear nuevas incidencias y "
                                  "reuniones, pero no puede cambiar después el texto ni el tipo del mensaje sin el "
                                  "permiso correspondiente.",
                            .fr = "Un utilisateur peut envoyer des messages texte dans le salon et créer de "
                                  "nouveaux tickets et réunions, mais ne peut pas modifier ensuite le texte ni le "
                                  "type du message sans l'autorisation correspondante.",
                            .hu = "A felhasználó szöveges üzeneteket küldhet a szobába, és új jegyeket és "
                                  "értekezleteket hozhat létre, de az üzenet szövegét vagy típusát később csak "
                                  "engedéllyel módosíthatja.",
                            .ro = "Un utilizator poate trimite mesaje text în cameră și poate crea tichete și "
                                  "întâlniri noi, dar nu poate modifica ulterior textul sau tipul mesajului fără "
                                  "permisiunea corespunzătoare.",
                            .ru = "Пользователь может отправлять сообщения в комнату, а также создавать тикеты и "
                                  "встречи, но не может позже менять текст или тип сообщения без соответствующего "
                                  "разрешения.",
                            .tr = "Kullanıcı odaya metin mesajı gönderebilir, yeni talepler ve toplantılar "
                                  "oluşturabilir, ancak izin verilmedikçe mesajın metnini veya türünü sonradan "
                                  "değiştiremez.",
                            .uk = "Користувач може надсилати повідомлення до кімнати, а також створювати тікети й "
                                  "зустрічі, але не може згодом змінювати текст або тип повідомлення без "
                                  "відповідного дозволу.",
                            .zh = "用户可以向房间发送文本消息，也可以创建新的问题和会议，但除非获得相应权限，之后不"
                                  "能更改消息的文本或类型。"});
  // The title speaks only of editing and deleting, so this is where a user learns that the
  // permission also covers turning own messages into meetings or issues. The entries for
  // CanCreateIssues and CanCreateMeetings below mention the same conversion, so a change to the
  // wording of one calls for a look at the others.
  static const Tr editOwn({.de = "Ein Benutzer kann eigene Textnachrichten löschen und bearbeiten sowie in "
                                 "Besprechungen oder Tickets umwandeln.",
                           .en = "A user can delete and edit own existing text messages as well as turn them into "
                                 "meetings or issues.",
                           .es = "Un usuario puede eliminar y editar sus mensajes de texto, así como convertirlos "
                                 "en reuniones o incidencias.",
                           .fr = "Un utilisateur peut supprimer et modifier ses messages texte, et les transformer "
                                 "en réunions ou en tickets.",
                           .hu = "A felhasználó törölheti és szerkesztheti saját szöveges üzeneteit, és "
                                 "értekezletté vagy jeggyé alakíthatja őket.",
                           .ro = "Un utilizator își poate șterge și edita propriile mesaje text și le poate "
                                 "transforma în întâlniri sau tichete.",
                           .ru = "Пользователь может удалять и редактировать свои сообщения, а также превращать их "
                                 "во встречи или тикеты.",
                           .tr = "Kullanıcı kendi metin mesajlarını silebilir, düzenleyebilir ve onları toplantıya "
                                 "ya da talebe dönüştürebilir.",
                           .uk = "Користувач може видаляти й редагувати свої повідомлення, а також перетворювати їх "
                                 "на зустрічі чи тікети.",
                           .zh = "用户可以删除和编辑自己的文本消息，也可以把它们转为会议或问题。"});
  // Speaks of messages that already exist, in contrast to sendFiles, where the files are part of a
  // new message. Together the two texts explain why there are separate permissions: a user may be
  // able to upload a file and still be unable to remove it afterwards.
  static const Tr attachOwn({.de = "Ein Benutzer kann eigenen Textnachrichten Dateien anhängen oder angehängte "
                                   "Dateien löschen.",
                             .en = "A user can attach files to own existing text messages or delete attached files.",
                             .es = "Un usuario puede adjuntar archivos a sus mensajes de texto o eliminar los "
                                   "archivos adjuntos.",
                             .fr = "Un utilisateur peut joindre des fichiers à ses messages texte ou supprimer les "
                                   "fichiers joints.",
                             .hu = "A felhasználó fájlokat csatolhat saját szöveges üzeneteihez, vagy törölheti a "
                                   "csatolt fájlokat.",
                             .ro = "Un utilizator poate atașa fișiere la propriile mesaje text sau poate șterge "
                                   "fișierele atașate.",
                             .ru = "Пользователь может прикреплять файлы к своим сообщениям или удалять "
                                   "прикреплённые файлы.",
                             .tr = "Kullanıcı kendi metin mesajlarına dosya ekleyebilir veya eklenmiş dosyaları "
                                   "silebilir.",
                             .uk = "Користувач може прикріплювати файли до своїх повідомлень або видаляти "
                                   "прикріплені файли.",
                             .zh = "用户可以向自己的文本消息附加文件，或删除已附加的文件。"});
  // States the limit that the short title leaves out: uploading does not include deleting later.
  // The name matches the object in roomTitles(), but the two are independent statics in different
  // functions, so changing the title leaves this text untouched and the other way round.
  static const Tr sendFiles({.de = "Ein Benutzer kann Dateien als Teil einer neuen Nachricht in den Raum hochladen, "
                                   "sie aber später nur mit entsprechender Berechtigung löschen.",
                             .en = "A user can upload files into the room as a part of a new message, but cannot "
                                   "delete them later unless permission is granted.",
                             .es = "Un usuario puede subir archivos a la sala como parte de un mensaje nuevo, pero "
                                   "no puede eliminarlos después sin el permiso correspondiente.",
                             .fr = "Un utilisateur peut envoyer des fichiers dans le salon avec un nouveau message, "
                                   "mais ne peut pas les supprimer ensuite sans l'autorisation correspondante.",
                             .hu = "A felhasználó új üzenet részeként fájlokat tölthet fel a szobába, de később "
                                   "csak engedéllyel törölheti őket.",
                             .ro = "Un utilizator poate încărca fișiere în cameră ca parte a unui mesaj nou, dar nu "
                                   "le poate șterge ulterior fără permisiunea corespunzătoare.",
                             .ru = "Пользователь может загружать файлы в комнату в составе нового сообщения, но не "
                                   "может позже удалить их без соответствующего разрешения.",
                             .tr = "Kullanıcı yeni bir mesajın parçası olarak odaya dosya yükleyebilir, ancak izin "
                                   "verilmedikçe bunları sonradan silemez.",
                             .uk = "Користувач може завантажувати файли до кімнати в складі нового повідомлення, "
                                   "але не може згодом видалити їх без відповідного дозволу.",
                             .zh = "用户可以在新消息中向房间上传文件，但除非获得相应权限，之后不能删除它们。"});
  // Holds four shared texts for eight paired keys, plus three keys with a text of their own. As in
  // roomTitles(), the shared objects must be declared before this list, which copies them. Each
  // key here also has an entry in roomTitles(); keep it so, because a key with only a description
  // would show name() as its title next to a translated explanation. The compiler does not compare
  // the two tables, so a key added to one has to be checked against the other by hand.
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
       Tr({.de = "Der Benutzer kann Priorität, Typ, Status und Bearbeiter nicht nur in eigenen Tickets, sondern "
                 "auch in den Tickets anderer Benutzer ändern.",
           .en = "The user can change the priority, type, status and executors not only in their own issues, but "
                 "also in the issues of other users.",
           .es = "El usuario puede cambiar la prioridad, el tipo, el estado y los responsables no solo en sus "
                 "propias incidencias, sino también en las de otros usuarios.",
           .fr = "L'utilisateur peut modifier la priorité, le type, le statut et les responsables non seulement de "
                 "ses propres tickets, mais aussi de ceux des autres utilisateurs.",
           .hu = "A felhasználó nemcsak saját jegyeiben, hanem más felhasználók jegyeiben is módosíthatja a "
                 "prioritást, a típust, az állapotot és a felelősöket.",
           .ro = "Utilizatorul poate modifica prioritatea, tipul, starea și responsabilii nu doar în propriile "
                 "tichete, ci și în tichetele altor utilizatori.",
           .ru = "Пользователь может менять приоритет, тип, статус и исполнителей не только в своих тикетах, но и в "
                 "тикетах других пользователей.",
           .tr = "Kullanıcı yalnızca kendi taleplerinde değil, diğer kullanıcıların taleplerinde de öncelik, tür, "
                 "durum ve atananları değiştirebilir.",
           .uk = "Користувач може змінювати пріоритет, тип, статус і виконавців не лише у своїх тікетах, а й у "
                 "тікетах інших користувачів.",
           .zh = "用户不仅可以更改自己问题的优先级、类型、状态和负责人，也可以更改其他用户问题的这些属性。"})},
      {RK::CanCreateIssues,
       Tr({.de = "Der Benutzer kann Tickets erstellen und bestehende Textnachrichten in Tickets umwandeln",
           .en = "The user can create issues and change existing text messages into issues",
           .es = "El usuario puede crear incidencias y convertir mensajes de texto existentes en incidencias",
           .fr = "L'utilisateur peut créer des tickets et transformer des messages texte existants en tickets",
           .hu = "A felhasználó jegyeket hozhat létre, és meglévő szöveges üzeneteket alakíthat jeggyé",
           .ro = "Utilizatorul poate crea tichete și poate transforma mesajele text existente în tichete",
           .ru = "Пользователь может создавать тикеты и превращать существующие сообщения в тикеты",
           .tr = "Kullanıcı talep oluşturabilir ve mevcut metin mesajlarını talebe dönüştürebilir",
           .uk = "Користувач може створювати тікети й перетворювати наявні повідомлення на тікети",
           .zh = "用户可以创建问题，并将现有文本消息转为问题"})},
      {RK::CanCreateMeetings,
       Tr({.de = "Der Benutzer kann Besprechungen erstellen und bestehende Textnachrichten in Besprechungen "
                 "umwandeln",
           .en = "The user can create meetings and change existing text messages into meetings",
           .es = "El usuario puede crear reuniones y convertir mensajes de texto existentes en reuniones",
           .fr = "L'utilisateur peut créer des réunions et transformer des messages texte existants en réunions",
           .hu = "A felhasználó értekezleteket hozhat létre, és meglévő szöveges üzeneteket alakíthat értekezletté",
           .ro = "Utilizatorul poate crea întâlniri și poate transforma mesajele text existente în întâlniri",
           .ru = "Пользователь может создавать встречи и превращать существующие сообщения во встречи",
           .tr = "Kullanıcı toplantı oluşturabilir ve mevcut metin mesajlarını toplantıya dönüştürebilir",
           .uk = "Користувач може створювати зустрічі й перетворювати наявні повідомлення на зустрічі",
           .zh = "用户可以创建会议，并将现有文本消息转为会议"})},
  };
  // Returned as a whole table and not as a single text, so that toDescription() can tell a missing
  // entry from one that is present.
  return descriptions;
}

}  // namespace

// The one constructor that creates child widgets; the other two end up here. Both strings are
// taken as finished text, already in the language to be shown, and are passed on to the children
// once. An empty title is accepted and leaves an empty label, while an empty description decides
// whether the button can be seen. The children and the layout get this widget as parent, so Qt
// destroys them along with it.
PermissionTitleWidget::PermissionTitleWidget(const QString& title, const QString& description, QWidget* parent)
    : QWidget(parent) {
  m_infoButton = new InfoButton(description, this);
  // sizePolicy() returns a copy, so the changed policy has to be written back below; altering the
  // copy alone would have no effect on the button.
  QSizePolicy policy = m_infoButton->sizePolicy();
  // A layout normally gives the space of a hidden widget to its neighbours. Keeping it reserved
  // makes titles start at the same distance from the left edge whether or not they have a
  // description. In a list with CanCreateIssues, which has one, and CanShareScreen, which has
  // none, both titles line up; without this line the second would slide left by the width of the
  // button and the spacing.
  policy.setRetainSizeWhenHidden(true);
  m_infoButton->setSizePolicy(policy);
  // Hiding the button explicitly also keeps it hidden when the parent is shown later. With a
  // description present, the button appears together with the parent.
  m_infoButton->setVisible(!description.isEmpty());
  m_titleLabel = new QLabel(title, this);
  // Some translations are much longer than others, such as the German title about attaching files.
  // Wrapping lets a narrow column break them over several lines, where a label without it would
  // demand the width of the whole text.
  m_titleLabel->setWordWrap(true);
  auto* layout = new QHBoxLayout(this);
  // The value is given in device-independent units and converted for the screen of this widget, so
  // the gap keeps its apparent size at other scale factors. Passing it in unconverted would make
  // it depend on the display.
  layout->setContentsMargins(DpiInfo(this).dipToLogicalMargins(4, 0, 0, 0));
  // Aligned to the top so that the button stays beside the first line when the title wraps;
  // centred, it would sink towards the middle of a title of three lines. The flag fixes only the
  // vertical placement, so the label can still use the width it is given.
  layout->addWidget(m_infoButton, 0, Qt::AlignTop);
  layout->addWidget(m_titleLabel, 0, Qt::AlignTop);
}

// Passes an empty description, as there is no table of them for global keys. The button is
// therefore hidden, but its space is kept, and global titles are indented exactly like room
// titles. The lookup runs before the target constructor has built the widget, so toTitleText()
// must not touch any member or child.
PermissionTitleWidget::PermissionTitleWidget(const GlobalPermissionKey& key, QWidget* parent)
    : PermissionTitleWidget(toTitleText(key), QString(), parent) {}

// Looks the key up twice, once per table, and the results are independent of each other.
// CanCreateMeetings finds both and gets a title and a visible button; CanSendNudge finds only its
// title, and the empty description hides the button. As above, both lookups take place before the
// object exists.
PermissionTitleWidget::PermissionTitleWidget(const RoomPermissionKey& key, QWidget* parent)
    : PermissionTitleWidget(toTitleText(key), toDescription(key), parent) {}

// Never comes back without a lookup result: a key that the table does not know is shown by its
// name(). This keeps a newly added permission visible in the dialog before anyone has written its
// translations. The text is chosen by the Tr at the time of the call and returned by value, so the
// caller owns a string that does not follow later changes.
QString PermissionTitleWidget::toTitleText(const GlobalPermissionKey& key) {
  const auto found = globalTitles().constFind(key.value());
  // The end check has to come first, because an end iterator must not be dereferenced. constFind()
  // is used in place of operator[], which on a const hash would return a default-built value and
  // so hide that the key is missing.
  return found == globalTitles().constEnd() ? key.name() : found->text();
}

// The same lookup for room keys, in the room table. The overload is chosen by the type of the key,
// so a global key cannot end up in this table by accident, even where the numeric values are
// equal. Both keys of a pair give the same string here, so the result must not be used to identify
// a permission.
QString PermissionTitleWidget::toTitleText(const RoomPermissionKey& key) {
  const auto found = roomTitles().constFind(key.value());
  return found == roomTitles().constEnd() ? key.name() : found->text();
}

// Unlike the titles, a missing description is an ordinary case and has no substitute text. Falling
// back to name() here would give each key a visible button that only repeats an identifier. The
// result is empty for the 13 titled keys without an entry as well as for keys unknown to both
// tables.
QString PermissionTitleWidget::toDescription(const RoomPermissionKey& key) {
  const auto found = roomDescriptions().constFind(key.value());
  // The empty string is the signal that the string constructor tests with isEmpty() to hide the
  // button, so this result has to stay empty and must not become a placeholder such as a dash.
  return found == roomDescriptions().constEnd() ? QString() : found->text();
}

}  // namespace permissions_dialog_impl
