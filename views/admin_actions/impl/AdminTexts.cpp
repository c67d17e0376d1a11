/*
 * Supplies the texts of the administrator's windows: directory server, push notifications, crash
 * reports, SSL, health, self-registration and SMTP. A function holds ten wordings of one text in a
 * static object and returns a reference to the text, so there is no shared state and no order of
 * calls to keep. Some texts are made to be shown together, such as the two halves around a number
 * of minutes, or a caption and the recipients that answer it, and their wordings depend on each
 * other's grammar. Whether a colon, a line break or markup is part of a text differs from one to
 * the next, and the code that shows it has to know.
 */
#include "views/admin_actions/impl/AdminTexts.h"

#include "core/internationalization/Tr.h"

namespace admin_actions_impl::Msg {

// Worded as an option that is on or off, so it stands alone and has no colon. It concerns the
// connection from the server to the directory; the certificate texts further down concern the
// server's own SSL. The term SSL runs through both groups, so another term would have to be
// brought in everywhere at once.
const QString& useSslConnectionForDirectoryServer() {
  // Built at the first call and kept until the program ends. A plain local would die at the
  // return, and a reference into it would dangle. The designators have to stay in the order in
  // which the fields are declared, and a language left out would leave its field at the default
  // value without an error.
  static const Tr tr({.de = "SSL-Verbindung zum Verzeichnisserver verwenden",
                      .en = "Use SSL connection for Directory server",
                      .es = "Usar conexión SSL con el servidor de directorio",
                      .fr = "Utiliser une connexion SSL avec le serveur d'annuaire",
                      .hu = "SSL-kapcsolat használata a címtárkiszolgálóhoz",
                      .ro = "Folosește conexiune SSL cu serverul de director",
                      .ru = "Использовать SSL-соединение с сервером каталогов",
                      .tr = "Dizin sunucusu için SSL bağlantısı kullan",
                      .uk = "Використовувати SSL-з'єднання із сервером каталогів",
                      .zh = "使用 SSL 连接目录服务器"});
  return tr.text();
}

// Names an action, not the field for the password. What a blank password field means is told by
// serviceAccountPasswordInfo(). changePrivateKeyPassword() is the like text for another secret, so
// the two must not be swapped.
const QString& changeServiceAccountPassword() {
  static const Tr tr({.de = "Passwort des Dienstkontos ändern",
                      .en = "Change service account password",
                      .es = "Cambiar la contraseña de la cuenta de servicio",
                      .fr = "Changer le mot de passe du compte de service",
                      .hu = "A szolgáltatásfiók jelszavának módosítása",
                      .ro = "Schimbă parola contului de serviciu",
                      .ru = "Изменить пароль служебной учётной записи",
                      .tr = "Hizmet hesabı parolasını değiştir",
                      .uk = "Змінити пароль службового облікового запису",
                      .zh = "更改服务账户密码"});
  return tr.text();
}

// First half of a phrase that minutes() completes, with the number between them: "Synchronize
// users every", 30, "minutes". The halves can't be translated apart. Hungarian has no word for
// "every" here and carries it in the second half, while Turkish begins it here with "her" and ends
// it there.
const QString& synchronizeUsersEvery() {
  static const Tr tr({.de = "Benutzer synchronisieren im Abstand von",
                      .en = "Synchronize users every",
                      .es = "Sincronizar usuarios cada",
                      .fr = "Synchroniser les utilisateurs toutes les",
                      .hu = "Felhasználók szinkronizálása",
                      .ro = "Sincronizează utilizatorii la fiecare",
                      .ru = "Синхронизировать пользователей каждые",
                      .tr = "Kullanıcıları eşitle: her",
                      .uk = "Синхронізувати користувачів кожні",
                      .zh = "同步用户，每隔"});
  return tr.text();
}

// Second half of the phrase begun by synchronizeUsersEvery(). The Hungarian and Turkish wordings
// mean "every so many minutes" and not the bare unit, so this text can't label a plain duration
// such as a timeout.
const QString& minutes() {
  // The wording doesn't change with the number. Russian and Ukrainian use abbreviations, so one
  // text fits 1, 2 and 5, where the full Russian word would need three different endings.
  static const Tr tr({.de = "Minuten",
                      .en = "minutes",
                      .es = "minutos",
                      .fr = "minutes",
                      .hu = "percenként",
                      .ro = "minute",
                      .ru = "мин.",
                      .tr = "dakikada bir",
                      .uk = "хв",
                      .zh = "分钟"});
  return tr.text();
}

// The colon is part of the text because it isn't the same everywhere: French puts a space before
// it and Chinese uses a full-width one. Code that appended a colon would double it.
const QString& directoryServerHost() {
  static const Tr tr({.de = "Host des Verzeichnisservers:",
                      .en = "Directory server Host:",
                      .es = "Host del servidor de directorio:",
                      .fr = "Hôte du serveur d'annuaire :",
                      .hu = "Címtárkiszolgáló gazdagépe:",
                      .ro = "Gazda serverului de director:",
                      .ru = "Хост сервера каталогов:",
                      .tr = "Dizin sunucusu ana bilgisayarı:",
                      .uk = "Хост сервера каталогів:",
                      .zh = "目录服务器主机："});
  return tr.text();
}

// Built like directoryServerHost(), colon included, so the two can stand under each other as field
// labels. smtpServerPort() has no colon, so the two port captions aren't interchangeable in a
// form.
const QString& directoryServerPort() {
  static const Tr tr({.de = "Port des Verzeichnisservers:",
                      .en = "Directory server Port:",
                      .es = "Puerto del servidor de directorio:",
                      .fr = "Port du serveur d'annuaire :",
                      .hu = "Címtárkiszolgáló portja:",
                      .ro = "Portul serverului de director:",
                      .ru = "Порт сервера каталогов:",
                      .tr = "Dizin sunucusu bağlantı noktası:",
                      .uk = "Порт сервера каталогів:",
                      .zh = "目录服务器端口："});
  return tr.text();
}

// The text promises that a blank field leaves the password as it is. Code that sends the form has
// to keep that promise and must not turn a blank field into a new, empty password.
const QString& serviceAccountPasswordInfo() {
  // Adjacent literals are joined with nothing between them, so the space at the end of a piece is
  // what separates the last word from the next one. When a line is broken anew, that space has to
  // move with the break.
  static const Tr tr({.de = "Passwort des Dienstkontos für den Verzeichnisserver. Lassen Sie das Feld leer, wenn "
                            "Sie das Passwort nicht ändern möchten.",
                      .en = "Password for Directory server Service account. Leave this field blank if you don't "
                            "want to change password.",
                      .es = "Contraseña de la cuenta de servicio del servidor de directorio. Deje este campo en "
                            "blanco si no quiere cambiar la contraseña.",
                      .fr = "Mot de passe du compte de service du serveur d'annuaire. Laissez ce champ vide si vous "
                            "ne voulez pas changer le mot de passe.",
                      .hu = "A címtárkiszolgáló szolgáltatásfiókjának jelszava. Hagyja üresen a mezőt, ha nem "
                            "kívánja módosítani a jelszót.",
                      .ro = "Parola contului de serviciu al serverului de director. Lăsați câmpul gol dacă nu "
                            "doriți să schimbați parola.",
                      .ru = "Пароль служебной учётной записи сервера каталогов. Оставьте поле пустым, если не "
                            "хотите менять пароль.",
                      .tr = "Dizin sunucusu hizmet hesabının parolası. Parolayı değiştirmek istemiyorsanız bu alanı "
                            "boş bırakın.",
                      .uk = "Пароль службового облікового запису сервера каталогів. Залиште поле порожнім, якщо не "
                            "хочете змінювати пароль.",
                      .zh = "目录服务器服务账户的密码。如果不想更改密码，请将此字段留空。"});
  return tr.text();
}

// DN is kept in Latin letters in the ten wordings, since it is the directory's own term. The
// Hungarian and Turkish endings are attached to it, so the abbreviation can't be inserted from
// outside without breaking the grammar. serviceAccountDnInfo() spells the term out.
const QString& serviceAccountDn() {
  static const Tr tr({.de = "DN des Dienstkontos:",
                      .en = "Service account DN:",
                      .es = "DN de la cuenta de servicio:",
                      .fr = "DN du compte de service :",
                      .hu = "Szolgáltatásfiók DN-je:",
                      .ro = "DN-ul contului de serviciu:",
                      .ru = "DN служебной учётной записи:",
                      .tr = "Hizmet hesabı DN'si:",
                      .uk = "DN службового облікового запису:",
                      .zh = "服务账户 DN："});
  return tr.text();
}

// Explains serviceAccountDn(): the account is the one the server itself uses to get at the
// directory, not that of a person signing in. English writes the term out in full, while the other
// nine add DN in brackets, which ties the explanation to the label.
const QString& serviceAccountDnInfo() {
  static const Tr tr({.de = "Der Distinguished Name (DN) des Kontos, mit dem der Quelda-Dienst auf den "
                            "Verzeichnisserver zugreift.",
                      .en = "This is distinguished name of the account which will be used to grant Quelda service "
                            "access to the Directory server.",
                      .es = "Nombre distintivo (DN) de la cuenta con la que el servicio Quelda accede al servidor "
                            "de directorio.",
                      .fr = "Nom distinctif (DN) du compte avec lequel le service Quelda accède au serveur "
                            "d'annuaire.",
                      .hu = "Annak a fióknak a megkülönböztető neve (DN), amellyel a Quelda szolgáltatás hozzáfér a "
                            "címtárkiszolgálóhoz.",
                      .ro = "Numele distinctiv (DN) al contului prin care serviciul Quelda accesează serverul de "
                            "director.",
                      .ru = "Различающееся имя (DN) учётной записи, через которую служба Quelda обращается к "
                            "серверу каталогов.",
                      .tr = "Quelda hizmetinin dizin sunucusuna erişmek için kullanacağı hesabın ayırt edici adı "
                            "(DN).",
                      .uk = "Розрізнювальне ім'я (DN) облікового запису, через який служба Quelda звертається до "
                            "сервера каталогів.",
                      .zh = "Quelda 服务用于访问目录服务器的账户的可分辨名称（DN）。"});
  return tr.text();
}

// One of two distinguished names in the directory texts. serviceAccountDn() says who reads the
// directory, this one says where users are looked for. Swapping the two labels would still leave a
// form that looks plausible, so the pairing of label and field deserves care.
const QString& baseDnForUserAuthentication() {
  static const Tr tr({.de = "Basis-DN für die Benutzerauthentifizierung:",
                      .en = "Base DN for User authentication:",
                      .es = "DN base para la autenticación de usuarios:",
                      .fr = "DN de base pour l'authentification des utilisateurs :",
                      .hu = "Alap-DN a felhasználók hitelesítéséhez:",
                      .ro = "DN de bază pentru autentificarea utilizatorilor:",
                      .ru = "Базовый DN для аутентификации пользователей:",
                      .tr = "Kullanıcı kimlik doğrulaması için temel DN:",
                      .uk = "Базовий DN для автентифікації користувачів:",
                      .zh = "用户认证的基准 DN："});
  return tr.text();
}

// Explains baseDnForUserAuthentication(). "Catalog" means the part of the directory below the base
// DN, which the German wording calls a branch outright. attributeNameInfo() speaks of the
// "selected catalog" and means the same place, so a new term has to go into both texts.
const QString& baseDnInfo() {
  static const Tr tr({.de = "Der Distinguished Name (DN) des Verzeichniszweigs, in dem nach Benutzern gesucht wird.",
                      .en = "This is distinguished name of the catalog where the Users search will be performed.",
                      .es = "Nombre distintivo (DN) del catálogo en el que se buscarán los usuarios.",
                      .fr = "Nom distinctif (DN) du catalogue dans lequel les utilisateurs seront recherchés.",
                      .hu = "Annak a katalógusnak a megkülönböztető neve (DN), amelyben a felhasználók keresése "
                            "történik.",
                      .ro = "Numele distinctiv (DN) al catalogului în care se caută utilizatorii.",
                      .ru = "Различающееся имя (DN) каталога, в котором выполняется поиск пользователей.",
                      .tr = "Kullanıcıların aranacağı kataloğun ayırt edici adı (DN).",
                      .uk = "Розрізнювальне ім'я (DN) каталогу, у якому виконується пошук користувачів.",
                      .zh = "搜索用户时所用目录的可分辨名称（DN）。"});
  return tr.text();
}

// Asks for the name of an attribute as the directory defines it, such as uid, and not for the
// value that a particular user has there. attributeNameInfo() gives the explanation.
const QString& attributeNameForUserAuthentication() {
  static const Tr tr({.de = "Attributname für die Benutzerauthentifizierung:",
                      .en = "Attribute name for User authentication:",
                      .es = "Nombre del atributo para la autenticación de usuarios:",
                      .fr = "Nom de l'attribut pour l'authentification des utilisateurs :",
                      .hu = "Attribútum neve a felhasználók hitelesítéséhez:",
                      .ro = "Numele atributului pentru autentificarea utilizatorilor:",
                      .ru = "Имя атрибута для аутентификации пользователей:",
                      .tr = "Kullanıcı kimlik doğrulaması için öznitelik adı:",
                      .uk = "Ім'я атрибута для автентифікації користувачів:",
                      .zh = "用户认证的属性名称："});
  return tr.text();
}

// Ties the attribute to the base DN: that one says where users are searched for, this one by which
// field they are recognised there. Either setting is of no use without the other, so the two
// explanations are best kept in the same terms.
const QString& attributeNameInfo() {
  static const Tr tr({.de = "Name des Attributs, an dem Benutzer bei der Suche im gewählten Verzeichniszweig "
                            "erkannt werden.",
                      .en = "Name of the Attribute which will be used to identify Users during search in the "
                            "selected catalog.",
                      .es = "Nombre del atributo con el que se identifican los usuarios al buscar en el catálogo "
                            "elegido.",
                      .fr = "Nom de l'attribut qui identifie les utilisateurs lors de la recherche dans le "
                            "catalogue choisi.",
                      .hu = "Annak az attribútumnak a neve, amely alapján a keresés a kiválasztott katalógusban "
                            "azonosítja a felhasználókat.",
                      .ro = "Numele atributului după care sunt identificați utilizatorii la căutarea în catalogul "
                            "ales.",
                      .ru = "Имя атрибута, по которому пользователи опознаются при поиске в выбранном каталоге.",
                      .tr = "Seçilen katalogda arama yapılırken kullanıcıları tanımlamak için kullanılacak "
                            "özniteliğin adı.",
                      .uk = "Ім'я атрибута, за яким користувачів розпізнають під час пошуку у вибраному каталозі.",
                      .zh = "在所选目录中搜索时用于识别用户的属性名称。"});
  return tr.text();
}

// An instruction of two lines, to stand above a list of fields; fieldMapping() is the short name
// of the same subject and fieldMappingInfo() the advice on how to write the names.
const QString& fieldMappingCaption() {
  // The line break sits inside each of the ten wordings, at the place where the sentence divides
  // in that language. Plain text keeps it, but rich text would fold it into a space. No blank is
  // needed beside it, since the break already separates the words.
  static const Tr tr({.de = "Tragen Sie die Namen der Felder des Verzeichnisservers ein,\ndie den folgenden "
                            "Quelda-Feldern entsprechen",
                      .en = "Fill out name of the fields in Directory server\ncorresponding to the following Quelda "
                            "fields",
                      .es = "Escriba el nombre de los campos del servidor de directorio\nque corresponden a los "
                            "siguientes campos de Quelda",
                      .fr = "Saisissez le nom des champs du serveur d'annuaire\nqui correspondent aux champs Quelda "
                            "suivants",
                      .hu = "Adja meg a címtárkiszolgáló azon mezőinek nevét,\namelyek a következő Quelda-mezőknek "
                            "felelnek meg",
                      .ro = "Completați numele câmpurilor din serverul de director\ncare corespund următoarelor "
                            "câmpuri Quelda",
                      .ru = "Укажите имена полей сервера каталогов,\nсоответствующих следующим полям Quelda",
                      .tr = "Aşağıdaki Quelda alanlarına karşılık gelen\ndizin sunucusu alanlarının adlarını girin",
                      .uk = "Укажіть імена полів сервера каталогів,\nщо відповідають таким полям Quelda",
                      .zh = "请填写目录服务器中\n与下列 Quelda 字段对应的字段名称"});
  return tr.text();
}

// The names are taken literally, so a mapping has to repeat the directory's spelling. The example
// userName is therefore left untranslated, with its capital N, in the ten wordings.
const QString& fieldMappingInfo() {
  static const Tr tr({.de = "Verwenden Sie die Feldnamen genau so, wie sie in Ihrem Verzeichnisserver stehen, z. B. "
                            "userName.",
                      .en = "Use exact field names as they appear in your Directory server, e.g. userName.",
                      .es = "Use los nombres de campo exactamente como aparecen en su servidor de directorio, p. "
                            "ej. userName.",
                      .fr = "Utilisez les noms de champ exactement tels qu'ils figurent dans votre serveur "
                            "d'annuaire, p. ex. userName.",
                      .hu = "A mezőneveket pontosan úgy adja meg, ahogy a címtárkiszolgálóban szerepelnek, pl. "
                            "userName.",
                      .ro = "Folosiți numele câmpurilor exact cum apar în serverul de director, de ex. userName.",
                      .ru = "Указывайте имена полей точно так, как они записаны на сервере каталогов, например "
                            "userName.",
                      .tr = "Alan adlarını dizin sunucunuzda göründükleri biçimde tam olarak kullanın, ör. userName.",
                      .uk = "Вказуйте імена полів точно так, як вони записані на сервері каталогів, наприклад "
                            "userName.",
                      .zh = "请使用目录服务器中字段的确切名称，例如 userName。"});
  return tr.text();
}

// Decides who checks a user's credentials, whereas useSslConnectionForDirectoryServer() is about
// how the directory is reached. Both read as on-or-off options and both name the directory server,
// so a short form of either would be ambiguous.
const QString& authenticateUsersViaDirectoryServer() {
  static const Tr tr({.de = "Benutzer über den Verzeichnisserver authentifizieren",
                      .en = "Authenticate users via directory server",
                      .es = "Autenticar a los usuarios mediante el servidor de directorio",
                      .fr = "Authentifier les utilisateurs par le serveur d'annuaire",
                      .hu = "Felhasználók hitelesítése a címtárkiszolgálón keresztül",
                      .ro = "Autentifică utilizatorii prin serverul de director",
                      .ru = "Аутентифицировать пользователей через сервер каталогов",
                      .tr = "Kullanıcıların kimliğini dizin sunucusu üzerinden doğrula",
                      .uk = "Автентифікувати користувачів через сервер каталогів",
                      .zh = "通过目录服务器认证用户"});
  return tr.text();
}

// The bare term, without a verb or a colon, fit for a heading. The other directory texts contain
// it in inflected or compound form, so a different translation has to be carried through them by
// hand, not by replacing this one string.
const QString& directoryServer() {
  static const Tr tr({.de = "Verzeichnisserver",
                      .en = "Directory Server",
                      .es = "Servidor de directorio",
                      .fr = "Serveur d'annuaire",
                      .hu = "Címtárkiszolgáló",
                      .ro = "Server de director",
                      .ru = "Сервер каталогов",
                      .tr = "Dizin Sunucusu",
                      .uk = "Сервер каталогів",
                      .zh = "目录服务器"});
  return tr.text();
}

// Short heading for the subject that fieldMappingCaption() explains at length. It has no line
// break, so it also fits where a single line is required.
const QString& fieldMapping() {
  static const Tr tr({.de = "Feldzuordnung",
                      .en = "Field Mapping",
                      .es = "Asignación de campos",
                      .fr = "Correspondance des champs",
                      .hu = "Mezők megfeleltetése",
                      .ro = "Corespondența câmpurilor",
                      .ru = "Сопоставление полей",
                      .tr = "Alan Eşleme",
                      .uk = "Зіставлення полів",
                      .zh = "字段映射"});
  return tr.text();
}

// A whole phrase and not directoryServer() with a word added: German and Hungarian change the
// ending of one of the nouns, and the Romance languages put the word for options in front.
const QString& directoryServerOptions() {
  static const Tr tr({.de = "Optionen des Verzeichnisservers",
                      .en = "Directory Server Options",
                      .es = "Opciones del servidor de directorio",
                      .fr = "Options du serveur d'annuaire",
                      .hu = "Címtárkiszolgáló beállításai",
                      .ro = "Opțiunile serverului de director",
                      .ru = "Параметры сервера каталогов",
                      .tr = "Dizin Sunucusu Seçenekleri",
                      .uk = "Параметри сервера каталогів",
                      .zh = "目录服务器选项"});
  return tr.text();
}

// Names the step that stores the form. The window answers the bar's applyRequired signal with a
// save request, so the edits count as stored when the server accepts them and not at the click.
const QString& apply() {
  static const Tr tr({.de = "Übernehmen",
                      .en = "Apply",
                      .es = "Aplicar",
                      .fr = "Appliquer",
                      .hu = "Alkalmaz",
                      .ro = "Aplică",
                      .ru = "Применить",
                      .tr = "Uygula",
                      .uk = "Застосувати",
                      .zh = "应用"});
  return tr.text();
}

// Names the way back to what the server holds. The window answers revertRequired with a new load
// request and doesn't use its own copy. The edits are replaced together when the answer arrives,
// and a refused answer leaves them in the form.
const QString& revert() {
  static const Tr tr({.de = "Zurücksetzen",
                      .en = "Revert",
                      .es = "Revertir",
                      .fr = "Rétablir",
                      .hu = "Visszaállítás",
                      .ro = "Revino",
                      .ru = "Вернуть",
                      .tr = "Geri al",
                      .uk = "Повернути",
                      .zh = "还原"});
  return tr.text();
}

// Sets the term for the texts on this subject. Hungarian, Turkish and Chinese use a word of their
// own, while the other seven keep "push". The texts that follow make the same choice, so a change
// of term concerns them too.
const QString& pushNotifications() {
  static const Tr tr({.de = "Push-Benachrichtigungen",
                      .en = "Push Notifications",
                      .es = "Notificaciones push",
                      .fr = "Notifications push",
                      .hu = "Leküldéses értesítések",
                      .ro = "Notificări push",
                      .ru = "Push-уведомления",
                      .tr = "Anlık Bildirimler",
                      .uk = "Push-сповіщення",
                      .zh = "推送通知"});
  return tr.text();
}

// First of three explanatory texts: what the notifications are for, then the services that carry
// them, then how they travel. It speaks of messages and calls, so a further reason for notifying
// would have to be added in ten wordings.
const QString& pushNotificationsPurpose() {
  // The Chinese wording is cut inside a word. That is harmless because the pieces are joined
  // without a gap, but a space added at the break, as the other languages need it, would split the
  // word.
  static const Tr tr({.de = "Der Quelda Server sendet Push-Benachrichtigungen an Quelda Clients auf Mobilgeräten, "
                            "um mobile Benutzer über neue Nachrichten und Anrufe zu informieren.",
                      .en = "Quelda Server sends Push Notifications to Quelda Clients running on mobile devices to "
                            "notify mobile users about new messages and calls.",
                      .es = "Quelda Server envía notificaciones push a los Quelda Clients de los dispositivos "
                            "móviles para avisar a sus usuarios de nuevos mensajes y llamadas.",
                      .fr = "Quelda Server envoie des notifications push aux Quelda Clients des appareils mobiles "
                            "pour avertir leurs utilisateurs des nouveaux messages et appels.",
                      .hu = "A Quelda Server leküldéses értesítéseket küld a mobileszközökön futó Quelda "
                            "Clienteknek, hogy a mobilfelhasználók értesüljenek az új üzenetekről és hívásokról.",
                      .ro = "Quelda Server trimite notificări push către Quelda Client de pe dispozitivele mobile, "
                            "pentru a anunța utilizatorii despre mesaje și apeluri noi.",
                      .ru = "Quelda Server отправляет push-уведомления клиентам Quelda на мобильных устройствах, "
                            "чтобы сообщать пользователям о новых сообщениях и звонках.",
                      .tr = "Quelda Server, mobil kullanıcıları yeni mesajlardan ve aramalardan haberdar etmek için "
                            "mobil cihazlarda çalışan Quelda Client'lara anlık bildirim gönderir.",
                      .uk = "Quelda Server надсилає push-сповіщення клієнтам Quelda на мобільних пристроях, щоб "
                            "повідомляти користувачів про нові повідомлення та дзвінки.",
                      .zh = "Quelda Server 会向移动设备上运行的 Quelda Client 发送推送通知，提醒移动用户有新消息和来"
                            "电。"});
  return tr.text();
}

// Introduces the two delivery services with their owners' names, and pushNotificationsSecurity()
// then uses the short names alone. If the server came to use another service, both texts would be
// wrong, in twenty wordings altogether.
const QString& pushNotificationsServices() {
  static const Tr tr({.de = "Der Quelda Server nutzt die Dienste Apple APNS und Google GCM, da "
                            "Push-Benachrichtigungen nur über sie gesendet werden können.",
                      .en = "Quelda Server uses Apple APNS and Google GCM services as it is the only way to send "
                            "Push Notifications.",
                      .es = "Quelda Server usa los servicios Apple APNS y Google GCM, ya que son la única vía para "
                            "enviar notificaciones push.",
                      .fr = "Quelda Server utilise les services Apple APNS et Google GCM, seul moyen d'envoyer des "
                            "notifications push.",
                      .hu = "A Quelda Server az Apple APNS és a Google GCM szolgáltatást használja, mert leküldéses "
                            "értesítést csak ezeken keresztül lehet küldeni.",
                      .ro = "Quelda Server folosește serviciile Apple APNS și Google GCM, singura cale de a trimite "
                            "notificări push.",
                      .ru = "Quelda Server использует службы Apple APNS и Google GCM, так как только через них "
                            "можно отправлять push-уведомления.",
                      .tr = "Quelda Server, anlık bildirim göndermenin tek yolu olduğu için Apple APNS ve Google "
                            "GCM hizmetlerini kullanır.",
                      .uk = "Quelda Server використовує служби Apple APNS і Google GCM, бо лише через них можна "
                            "надсилати push-сповіщення.",
                      .zh = "Quelda Server 使用 Apple APNS 和 Google GCM 服务，因为这是发送推送通知的唯一方式。"});
  return tr.text();
}

// Relies on pushNotificationsServices() having been read first, as APNS and GCM aren't explained
// here. It is a statement for the administrator: no setting stands behind it, and a change in how
// notifications are sent would not alter the text by itself.
const QString& pushNotificationsSecurity() {
  static const Tr tr({.de = "Push-Benachrichtigungen werden verschlüsselt und sicher über die Gateways von APNS und "
                            "GCM übertragen.",
                      .en = "Push Notifications are encrypted and transmitted securely through APNS and GCM "
                            "gateways.",
                      .es = "Las notificaciones push se cifran y se transmiten de forma segura a través de las "
                            "pasarelas de APNS y GCM.",
                      .fr = "Les notifications push sont chiffrées et transmises de façon sûre par les passerelles "
                            "APNS et GCM.",
                      .hu = "A leküldéses értesítések titkosítva, biztonságosan haladnak át az APNS és a GCM "
                            "átjáróin.",
                      .ro = "Notificările push sunt criptate și transmise în siguranță prin porțile APNS și GCM.",
                      .ru = "Push-уведомления шифруются и безопасно передаются через шлюзы APNS и GCM.",
                      .tr = "Anlık bildirimler şifrelenir ve APNS ile GCM ağ geçitleri üzerinden güvenle iletilir.",
                      .uk = "Push-сповіщення шифруються й безпечно передаються через шлюзи APNS і GCM.",
                      .zh = "推送通知经过加密，通过 APNS 和 GCM 网关安全传输。"});
  return tr.text();
}

// Describes the state "on", so a checked box has to mean that notifications are sent. Binding it
// to a setting with the opposite sense needs the value negated, for example a "disabled" flag of
// false shown as checked.
const QString& enablePushNotifications() {
  static const Tr tr({.de = "Push-Benachrichtigungen aktivieren",
                      .en = "Enable Push Notifications",
                      .es = "Activar las notificaciones push",
                      .fr = "Activer les notifications push",
                      .hu = "Leküldéses értesítések bekapcsolása",
                      .ro = "Activează notificările push",
                      .ru = "Включить push-уведомления",
                      .tr = "Anlık bildirimleri etkinleştir",
                      .uk = "Увімкнути push-сповіщення",
                      .zh = "启用推送通知"});
  return tr.text();
}

// Kept whole because it can't be put together from pushNotifications() and a word for options:
// English drops the plural s, Turkish drops its plural ending, and German needs a preposition
// between the two.
const QString& pushNotificationOptions() {
  static const Tr tr({.de = "Optionen für Push-Benachrichtigungen",
                      .en = "Push Notification Options",
                      .es = "Opciones de notificaciones push",
                      .fr = "Options des notifications push",
                      .hu = "Leküldéses értesítések beállításai",
                      .ro = "Opțiuni pentru notificări push",
                      .ru = "Параметры push-уведомлений",
                      .tr = "Anlık Bildirim Seçenekleri",
                      .uk = "Параметри push-сповіщень",
                      .zh = "推送通知选项"});
  return tr.text();
}

// The action, worded with a verb. pushNotificationsTest() is the noun for the same test. In
// English the two differ by little more than the order of the words, so it is easy to take the
// wrong one, while in the other languages the mistake shows at once.
const QString& testPushNotifications() {
  static const Tr tr({.de = "Push-Benachrichtigungen testen",
                      .en = "Test push notifications",
                      .es = "Probar las notificaciones push",
                      .fr = "Tester les notifications push",
                      .hu = "Leküldéses értesítések kipróbálása",
                      .ro = "Testează notificările push",
                      .ru = "Проверить push-уведомления",
                      .tr = "Anlık bildirimleri test et",
                      .uk = "Перевірити push-сповіщення",
                      .zh = "测试推送通知"});
  return tr.text();
}

// An answer to sendTestPushNotificationTo(), not a word for general use. The Hungarian, Russian,
// Turkish and Ukrainian wordings mean "to myself", so they would read wrongly as the name of a
// user in a list.
const QString& myself() {
  static const Tr tr({.de = "An mich",
                      .en = "Myself",
                      .es = "A mí",
                      .fr = "À moi",
                      .hu = "Magamnak",
                      .ro = "Mie",
                      .ru = "Себе",
                      .tr = "Kendime",
                      .uk = "Собі",
                      .zh = "发给自己"});
  return tr.text();
}

// The second answer to sendTestPushNotificationTo(). Hungarian, Russian and Ukrainian say "to all
// users", because their captions have no word for "to". As the heading of a list of users the text
// would therefore be wrong in those languages, even though the English would fit.
const QString& allUsers() {
  static const Tr tr({.de = "Alle Benutzer",
                      .en = "All Users",
                      .es = "Todos los usuarios",
                      .fr = "Tous les utilisateurs",
                      .hu = "Minden felhasználónak",
                      .ro = "Toți utilizatorii",
                      .ru = "Всем пользователям",
                      .tr = "Tüm Kullanıcılar",
                      .uk = "Усім користувачам",
                      .zh = "所有用户"});
  return tr.text();
}

// Noun for the test that testPushNotifications() names as an action. It reads as a title and
// doesn't ask the reader to do something, so it doesn't suit a button.
const QString& pushNotificationsTest() {
  static const Tr tr({.de = "Test der Push-Benachrichtigungen",
                      .en = "Push notifications test",
                      .es = "Prueba de notificaciones push",
                      .fr = "Test des notifications push",
                      .hu = "Leküldéses értesítések próbája",
                      .ro = "Test al notificărilor push",
                      .ru = "Проверка push-уведомлений",
                      .tr = "Anlık bildirim testi",
                      .uk = "Перевірка push-сповіщень",
                      .zh = "推送通知测试"});
  return tr.text();
}

// The caption that myself() and allUsers() complete. It ends in a colon, and a recipient has to
// follow. English, German, Spanish, French, Romanian and Chinese have their "to" here, while
// Hungarian, Russian and Ukrainian leave it to the ending of the recipient. Changing one side of
// that split means changing the other.
const QString& sendTestPushNotificationTo() {
  static const Tr tr({.de = "Test-Push-Benachrichtigung senden an:",
                      .en = "Send test push notification to:",
                      .es = "Enviar una notificación push de prueba a:",
                      .fr = "Envoyer une notification push de test à :",
                      .hu = "Próba leküldéses értesítés küldése:",
                      .ro = "Trimite o notificare push de test către:",
                      .ru = "Отправить тестовое push-уведомление:",
                      .tr = "Test anlık bildirimini gönder:",
                      .uk = "Надіслати тестове push-сповіщення:",
                      .zh = "发送测试推送通知给："});
  return tr.text();
}

// Says whose crashes are meant, namely the server's and not those of the program that shows the
// text. The word chosen for a crash in each language returns in the deletion and simulation texts
// below, so the group has to be translated as one.
const QString& serverCrashReports() {
  static const Tr tr({.de = "Absturzberichte des Servers",
                      .en = "Server Crash Reports",
                      .es = "Informes de fallos del servidor",
                      .fr = "Rapports de plantage du serveur",
                      .hu = "A kiszolgáló összeomlás-jelentései",
                      .ro = "Rapoartele de blocare ale serverului",
                      .ru = "Отчёты о сбоях сервера",
                      .tr = "Sunucu Çökme Raporları",
                      .uk = "Звіти про збої сервера",
                      .zh = "服务器崩溃报告"});
  return tr.text();
}

// Plural, with no number in it, so it fits an action on the reports together and not on a single
// chosen one. crashReportsWillBeRemoved() tells the consequences and belongs with it.
const QString& deleteCrashReports() {
  static const Tr tr({.de = "Absturzberichte löschen",
                      .en = "Delete Crash Reports",
                      .es = "Eliminar informes de fallos",
                      .fr = "Supprimer les rapports de plantage",
                      .hu = "Összeomlás-jelentések törlése",
                      .ro = "Șterge rapoartele de blocare",
                      .ru = "Удалить отчёты о сбоях",
                      .tr = "Çökme Raporlarını Sil",
                      .uk = "Видалити звіти про збої",
                      .zh = "删除崩溃报告"});
  return tr.text();
}

// Warns of what deleteCrashReports() leads to: the reports are gone for good, and with them the
// knowledge of the problem. It is in the future tense, so it makes sense before the deletion is
// requested and no longer after it.
const QString& crashReportsWillBeRemoved() {
  static const Tr tr({.de = "Die Absturzberichte werden endgültig vom Server entfernt. Die Informationen über das "
                            "Problem gehen damit verloren.",
                      .en = "Server crash-reports will be permanently removed from the server. This means that "
                            "information about the problem will be lost.",
                      .es = "Los informes de fallos se eliminarán definitivamente del servidor. La información "
                            "sobre el problema se perderá.",
                      .fr = "Les rapports de plantage seront définitivement supprimés du serveur. Les informations "
                            "sur le problème seront perdues.",
                      .hu = "Az összeomlás-jelentések véglegesen törlődnek a kiszolgálóról. A hibára vonatkozó "
                            "információk elvesznek.",
                      .ro = "Rapoartele de blocare vor fi eliminate definitiv de pe server. Informațiile despre "
                            "problemă se vor pierde.",
                      .ru = "Отчёты о сбоях будут безвозвратно удалены с сервера. Сведения о проблеме будут "
                            "потеряны.",
                      .tr = "Çökme raporları sunucudan kalıcı olarak kaldırılacak. Sorunla ilgili bilgiler "
                            "kaybolacak.",
                      .uk = "Звіти про збої буде остаточно видалено із сервера. Відомості про проблему буде "
                            "втрачено.",
                      .zh = "服务器崩溃报告将从服务器上永久删除，有关问题的信息将会丢失。"});
  return tr.text();
}

// The general name of the action. It leaves the thread open; simulateCrashInMainThread() and
// simulateCrashInWorkerThread() name the two ways to carry it out.
const QString& simulateServerCrash() {
  static const Tr tr({.de = "Serverabsturz simulieren",
                      .en = "Simulate Server Crash",
                      .es = "Simular un fallo del servidor",
                      .fr = "Simuler un plantage du serveur",
                      .hu = "Kiszolgáló-összeomlás szimulálása",
                      .ro = "Simulează blocarea serverului",
                      .ru = "Имитировать сбой сервера",
                      .tr = "Sunucu Çökmesini Benzet",
                      .uk = "Імітувати збій сервера",
                      .zh = "模拟服务器崩溃"});
  return tr.text();
}

// Corrects what "simulate" might suggest: by this text the server really goes down, for everyone
// connected to it. Like the deletion warning it speaks of the future, so it has to be read before
// the choice is made.
const QString& simulatingShutsTheServerDown() {
  static const Tr tr({.de = "Ein simulierter Absturz fährt den Server herunter.",
                      .en = "Simulating a server crash will cause it to shut down.",
                      .es = "Simular un fallo hará que el servidor se detenga.",
                      .fr = "Simuler un plantage arrêtera le serveur.",
                      .hu = "Az összeomlás szimulálása leállítja a kiszolgálót.",
                      .ro = "Simularea unei blocări va opri serverul.",
                      .ru = "Имитация сбоя остановит сервер.",
                      .tr = "Çökme benzetimi sunucunun kapanmasına yol açar.",
                      .uk = "Імітація збою зупинить сервер.",
                      .zh = "模拟崩溃会使服务器关闭。"});
  return tr.text();
}

// The definite article in German, Spanish, French and Romanian fits a thread of which there is
// one. The text for a worker thread is otherwise the same, so the two choices differ in the thread
// alone.
const QString& simulateCrashInMainThread() {
  static const Tr tr({.de = "Absturz im Hauptthread simulieren",
                      .en = "Simulate Crash in Main Thread",
                      .es = "Simular un fallo en el hilo principal",
                      .fr = "Simuler un plantage dans le thread principal",
                      .hu = "Összeomlás szimulálása a fő szálon",
                      .ro = "Simulează blocarea în firul principal",
                      .ru = "Имитировать сбой в главном потоке",
                      .tr = "Ana İş Parçacığında Çökme Benzet",
                      .uk = "Імітувати збій у головному потоці",
                      .zh = "在主线程中模拟崩溃"});
  return tr.text();
}

// The counterpart of simulateCrashInMainThread(). German, Spanish, French and Romanian say "a"
// worker thread, because there may be several and the text doesn't claim to pick a particular one.
const QString& simulateCrashInWorkerThread() {
  static const Tr tr({.de = "Absturz in einem Arbeitsthread simulieren",
                      .en = "Simulate Crash in Worker Thread",
                      .es = "Simular un fallo en un hilo de trabajo",
                      .fr = "Simuler un plantage dans un thread de travail",
                      .hu = "Összeomlás szimulálása munkaszálon",
                      .ro = "Simulează blocarea într-un fir de lucru",
                      .ru = "Имитировать сбой в рабочем потоке",
                      .tr = "Çalışan İş Parçacığında Çökme Benzet",
                      .uk = "Імітувати збій у робочому потоці",
                      .zh = "在工作线程中模拟崩溃"});
  return tr.text();
}

// Concerns the password of the key, since a PEM file can hold a private key in encrypted form. It
// isn't the password of an account; that case has its own text in changeServiceAccountPassword().
const QString& changePrivateKeyPassword() {
  static const Tr tr({.de = "Passwort des privaten Schlüssels ändern",
                      .en = "Change Private Key Password",
                      .es = "Cambiar la contraseña de la clave privada",
                      .fr = "Changer le mot de passe de la clé privée",
                      .hu = "A titkos kulcs jelszavának módosítása",
                      .ro = "Schimbă parola cheii private",
                      .ru = "Изменить пароль закрытого ключа",
                      .tr = "Özel Anahtar Parolasını Değiştir",
                      .uk = "Змінити пароль закритого ключа",
                      .zh = "更改私钥密码"});
  return tr.text();
}

// A field label with its own colon, paired with privateKey(). sslCertificateFormatInfo() states
// the format for both fields, so neither label repeats it.
const QString& sslCertificate() {
  static const Tr tr({.de = "SSL-Zertifikat:",
                      .en = "SSL Certificate:",
                      .es = "Certificado SSL:",
                      .fr = "Certificat SSL :",
                      .hu = "SSL-tanúsítvány:",
                      .ro = "Certificat SSL:",
                      .ru = "SSL-сертификат:",
                      .tr = "SSL Sertifikası:",
                      .uk = "SSL-сертифікат:",
                      .zh = "SSL 证书："});
  return tr.text();
}

// One rule for two fields: certificate and key alike have to be PEM, the text form with BEGIN and
// END lines, so a binary DER file doesn't meet it. The text informs and doesn't check, so if other
// algorithms come to be accepted, it has to be changed separately.
const QString& sslCertificateFormatInfo() {
  static const Tr tr({.de = "SSL-Zertifikat und privater Schlüssel müssen im PEM-Format vorliegen und RSA oder EC "
                            "verwenden",
                      .en = "SSL Certificate and Private Key must be in PEM format, use RSA or EC algorithms",
                      .es = "El certificado SSL y la clave privada deben estar en formato PEM y usar RSA o EC",
                      .fr = "Le certificat SSL et la clé privée doivent être au format PEM et utiliser RSA ou EC",
                      .hu = "Az SSL-tanúsítványnak és a titkos kulcsnak PEM formátumúnak kell lennie, RSA vagy EC "
                            "algoritmussal",
                      .ro = "Certificatul SSL și cheia privată trebuie să fie în format PEM și să folosească RSA "
                            "sau EC",
                      .ru = "SSL-сертификат и закрытый ключ должны быть в формате PEM и использовать алгоритм RSA "
                            "или EC",
                      .tr = "SSL sertifikası ve özel anahtar PEM biçiminde olmalı ve RSA ya da EC algoritması "
                            "kullanmalıdır",
                      .uk = "SSL-сертифікат і закритий ключ мають бути у форматі PEM і використовувати алгоритм RSA "
                            "або EC",
                      .zh = "SSL 证书和私钥必须为 PEM 格式，并使用 RSA 或 EC 算法"});
  return tr.text();
}

// Label for the secret half that goes with sslCertificate(). The Hungarian wording says "secret
// key", and changePrivateKeyPassword() and sslCertificateFormatInfo() use the same word, so the
// three have to agree.
const QString& privateKey() {
  static const Tr tr({.de = "Privater Schlüssel:",
                      .en = "Private Key:",
                      .es = "Clave privada:",
                      .fr = "Clé privée :",
                      .hu = "Titkos kulcs:",
                      .ro = "Cheie privată:",
                      .ru = "Закрытый ключ:",
                      .tr = "Özel Anahtar:",
                      .uk = "Закритий ключ:",
                      .zh = "私钥："});
  return tr.text();
}

// Stresses the side: these options hold where the server accepts connections. In its connection to
// the directory the server is the one that connects, and that has its own option in
// useSslConnectionForDirectoryServer().
const QString& serverSideSslOptions() {
  static const Tr tr({.de = "Serverseitige SSL-Optionen",
                      .en = "Server-side SSL Options",
                      .es = "Opciones SSL del lado del servidor",
                      .fr = "Options SSL côté serveur",
                      .hu = "Kiszolgálóoldali SSL-beállítások",
                      .ro = "Opțiuni SSL pe server",
                      .ru = "Параметры SSL на стороне сервера",
                      .tr = "Sunucu Tarafı SSL Seçenekleri",
                      .uk = "Параметри SSL на боці сервера",
                      .zh = "服务器端 SSL 选项"});
  return tr.text();
}

// Close to serverSideSslOptions() but not the same text: this one says whose options they are, the
// other on which side of the connection they apply. In English the two are almost alike, so the
// function name is the better guide when one of them is replaced.
const QString& serverSslOptions() {
  static const Tr tr({.de = "SSL-Optionen des Servers",
                      .en = "Server SSL Options",
                      .es = "Opciones SSL del servidor",
                      .fr = "Options SSL du serveur",
                      .hu = "A kiszolgáló SSL-beállításai",
                      .ro = "Opțiunile SSL ale serverului",
                      .ru = "Параметры SSL сервера",
                      .tr = "Sunucu SSL Seçenekleri",
                      .uk = "Параметри SSL сервера",
                      .zh = "服务器 SSL 选项"});
  return tr.text();
}

// The name of a subject without a value or a colon. German, Spanish, French, Hungarian, Romanian,
// Russian and Ukrainian say "state" where English says "health", so the text can't be extended by
// a word that takes the medical image further.
const QString& serverHealth() {
  static const Tr tr({.de = "Serverzustand",
                      .en = "Server Health",
                      .es = "Estado del servidor",
                      .fr = "État du serveur",
                      .hu = "Kiszolgáló állapota",
                      .ro = "Starea serverului",
                      .ru = "Состояние сервера",
                      .tr = "Sunucu Sağlığı",
                      .uk = "Стан сервера",
                      .zh = "服务器运行状况"});
  return tr.text();
}

// The bare noun, fit for a heading. enableUserSelfRegistration() contains it in another
// grammatical form, so the two are kept as separate texts.
const QString& userSelfRegistration() {
  static const Tr tr({.de = "Selbstregistrierung von Benutzern",
                      .en = "User Self-Registration",
                      .es = "Autorregistro de usuarios",
                      .fr = "Auto-inscription des utilisateurs",
                      .hu = "Felhasználói önregisztráció",
                      .ro = "Autoînregistrarea utilizatorilor",
                      .ru = "Самостоятельная регистрация пользователей",
                      .tr = "Kullanıcıların Kendi Kaydı",
                      .uk = "Самостійна реєстрація користувачів",
                      .zh = "用户自助注册"});
  return tr.text();
}

// Not put together from a verb and userSelfRegistration(): Russian, Turkish and Ukrainian change
// the ending of the noun after "enable", and English changes its capitals. As an option it
// describes the state "on".
const QString& enableUserSelfRegistration() {
  static const Tr tr({.de = "Selbstregistrierung von Benutzern aktivieren",
                      .en = "Enable user self-registration",
                      .es = "Activar el autorregistro de usuarios",
                      .fr = "Activer l'auto-inscription des utilisateurs",
                      .hu = "Felhasználói önregisztráció bekapcsolása",
                      .ro = "Activează autoînregistrarea utilizatorilor",
                      .ru = "Включить самостоятельную регистрацию пользователей",
                      .tr = "Kullanıcıların kendi kaydını etkinleştir",
                      .uk = "Увімкнути самостійну реєстрацію користувачів",
                      .zh = "启用用户自助注册"});
  return tr.text();
}

// Describes what happens when a user registers, and doesn't claim that accounts made earlier are
// checked. Confirming an address takes mail, and configureSmtpServerHint() tells the administrator
// so.
const QString& confirmUserEmailUponRegistration() {
  static const Tr tr({.de = "E-Mail-Adresse des Benutzers bei der Registrierung bestätigen",
                      .en = "Confirm user email address upon registration",
                      .es = "Confirmar la dirección de correo del usuario al registrarse",
                      .fr = "Confirmer l'adresse e-mail de l'utilisateur à l'inscription",
                      .hu = "A felhasználó e-mail-címének megerősítése regisztrációkor",
                      .ro = "Confirmă adresa de e-mail a utilizatorului la înregistrare",
                      .ru = "Подтверждать адрес электронной почты при регистрации",
                      .tr = "Kayıt sırasında kullanıcının e-posta adresini doğrula",
                      .uk = "Підтверджувати адресу електронної пошти під час реєстрації",
                      .zh = "注册时确认用户的电子邮件地址"});
  return tr.text();
}

// Contains markup, so it has to be shown as rich text; a plain label would print the tag. The link
// falls at a different place in each sentence, at the end in German and before the closing verb in
// Turkish. That is why the whole sentence is translated with the tag in it, and not a text before
// and a text after the link.
const QString& configureSmtpServerHint() {
  // The link target and the style are the same in the ten wordings. A new target has to be entered
  // in all of them and wherever the link is handled, or the hint would lead to different places by
  // language. Where a tag is cut between two attributes, the first piece ends in a space, without
  // which the attributes would run together.
  static const Tr tr({.de = "Um E-Mail-Adressen von Benutzern zu bestätigen, müssen Sie für Ihren Quelda Server "
                            "einen <a style=\"color: #000000; text-decoration: underline;\" "
                            "href=\"quelda://server-smtp-config-form\">SMTP-Server einrichten</a>",
                      .en = "To confirm user email addresses you need to <a style=\"color: #000000; "
                            "text-decoration: underline;\" href=\"quelda://server-smtp-config-form\">configure SMTP "
                            "server</a> for your Quelda Server",
                      .es = "Para confirmar las direcciones de correo de los usuarios debe <a style=\"color: "
                            "#000000; text-decoration: underline;\" "
                            "href=\"quelda://server-smtp-config-form\">configurar un servidor SMTP</a> para su "
                            "Quelda Server",
                      .fr = "Pour confirmer les adresses e-mail des utilisateurs, vous devez <a style=\"color: "
                            "#000000; text-decoration: underline;\" "
                            "href=\"quelda://server-smtp-config-form\">configurer un serveur SMTP</a> pour votre "
                            "Quelda Server",
                      .hu = "A felhasználók e-mail-címének megerősítéséhez <a style=\"color: #000000; "
                            "text-decoration: underline;\" "
                            "href=\"quelda://server-smtp-config-form\">SMTP-kiszolgálót kell beállítania</a> a "
                            "Quelda Serverhez",
                      .ro = "Pentru a confirma adresele de e-mail ale utilizatorilor trebuie să <a style=\"color: "
                            "#000000; text-decoration: underline;\" "
                            "href=\"quelda://server-smtp-config-form\">configurați un server SMTP</a> pentru Quelda "
                            "Server",
                      .ru = "Чтобы подтверждать адреса электронной почты пользователей, <a style=\"color: #000000; "
                            "text-decoration: underline;\" href=\"quelda://server-smtp-config-form\">настройте "
                            "SMTP-сервер</a> для Quelda Server",
                      .tr = "Kullanıcıların e-posta adreslerini doğrulamak için Quelda Server'ınıza bir <a "
                            "style=\"color: #000000; text-decoration: underline;\" "
                            "href=\"quelda://server-smtp-config-form\">SMTP sunucusu yapılandırmanız</a> gerekir",
                      .uk = "Щоб підтверджувати адреси електронної пошти користувачів, <a style=\"color: #000000; "
                            "text-decoration: underline;\" href=\"quelda://server-smtp-config-form\">налаштуйте "
                            "SMTP-сервер</a> для Quelda Server",
                      .zh = "要确认用户的电子邮件地址，需要为您的 Quelda Server <a style=\"color: #000000; "
                            "text-decoration: underline;\" href=\"quelda://server-smtp-config-form\">配置 SMTP 服务"
                            "器</a>"});
  return tr.text();
}

// Tells the administrator what remains to be done by hand: users register in their own client, and
// for that they need two things from the administrator, the server's name and its host name. It
// begins with "once you activate", so it also reads correctly while the option is still off.
const QString& selfRegistrationInfo() {
  static const Tr tr({.de = "Sobald Sie die Selbstregistrierung aktivieren, können Ihre Benutzer ihre Konten nach "
                            "dem Start ihrer Quelda Clients selbst registrieren. Geben Sie ihnen dazu den Namen und "
                            "den Hostnamen Ihres Quelda Servers.",
                      .en = "Once you activate self-registration settings, your users will be able to register "
                            "their accounts after launching their Quelda clients. You need to provide them your "
                            "Quelda server name and host name for registration.",
                      .es = "Una vez activado el autorregistro, sus usuarios podrán registrar sus cuentas al abrir "
                            "sus Quelda Clients. Para registrarse necesitan el nombre y el nombre de host de su "
                            "Quelda Server.",
                      .fr = "Une fois l'auto-inscription activée, vos utilisateurs pourront créer leur compte au "
                            "lancement de leur Quelda Client. Communiquez-leur pour cela le nom et le nom d'hôte de "
                            "votre Quelda Server.",
                      .hu = "Az önregisztráció bekapcsolása után a felhasználók a Quelda Client indításakor maguk "
                            "regisztrálhatják a fiókjukat. Ehhez meg kell adnia nekik a Quelda Server nevét és "
                            "gazdagépnevét.",
                      .ro = "După activarea autoînregistrării, utilizatorii își vor putea înregistra conturile la "
                            "pornirea Quelda Client. Pentru înregistrare trebuie să le comunicați numele și numele "
                            "de gazdă ale Quelda Server.",
                      .ru = "После включения самостоятельной регистрации пользователи смогут зарегистрировать свои "
                            "учётные записи при запуске клиента Quelda. Для регистрации сообщите им имя сервера "
                            "Quelda и имя его хоста.",
                      .tr = "Kendi kaydı etkinleştirildiğinde kullanıcılarınız Quelda Client'ı başlattıktan sonra "
                            "hesaplarını kaydedebilir. Kayıt için onlara Quelda Server adını ve ana bilgisayar "
                            "adını vermeniz gerekir.",
                      .uk = "Після ввімкнення самостійної реєстрації користувачі зможуть зареєструвати свої "
                            "облікові записи під час запуску клієнта Quelda. Для реєстрації повідомте їм ім'я "
                            "сервера Quelda та ім'я його хоста.",
                      .zh = "启用自助注册后，用户启动 Quelda 客户端即可注册自己的账户。注册时需要向他们提供 Quelda "
                            "服务器的名称和主机名。"});
  return tr.text();
}

// Names the options as a whole, while smtpServerSettings() is a second text of nearly the same
// meaning. In Hungarian the wordings are identical, so the two can't be told apart by their text
// there.
const QString& smtpServerOptions() {
  static const Tr tr({.de = "SMTP-Server-Optionen",
                      .en = "SMTP server options",
                      .es = "Opciones del servidor SMTP",
                      .fr = "Options du serveur SMTP",
                      .hu = "SMTP-kiszolgáló beállításai",
                      .ro = "Opțiunile serverului SMTP",
                      .ru = "Параметры SMTP-сервера",
                      .tr = "SMTP sunucusu seçenekleri",
                      .uk = "Параметри SMTP-сервера",
                      .zh = "SMTP 服务器选项"});
  return tr.text();
}

// Without a colon, unlike directoryServerHost(). A form that shows both kinds of label side by
// side has to even that out itself, and one that appends a colon may do so here but not there.
const QString& smtpServerHost() {
  static const Tr tr({.de = "Host des SMTP-Servers",
                      .en = "SMTP server host",
                      .es = "Host del servidor SMTP",
                      .fr = "Hôte du serveur SMTP",
                      .hu = "SMTP-kiszolgáló gazdagépe",
                      .ro = "Gazda serverului SMTP",
                      .ru = "Хост SMTP-сервера",
                      .tr = "SMTP sunucusu ana bilgisayarı",
                      .uk = "Хост SMTP-сервера",
                      .zh = "SMTP 服务器主机"});
  return tr.text();
}

// Matches smtpServerHost() in form. Host and port are separate fields, so the host text gives no
// hint of a combined entry such as a name followed by a colon and a number.
const QString& smtpServerPort() {
  static const Tr tr({.de = "Port des SMTP-Servers",
                      .en = "SMTP server port",
                      .es = "Puerto del servidor SMTP",
                      .fr = "Port du serveur SMTP",
                      .hu = "SMTP-kiszolgáló portja",
                      .ro = "Portul serverului SMTP",
                      .ru = "Порт SMTP-сервера",
                      .tr = "SMTP sunucusu bağlantı noktası",
                      .uk = "Порт SMTP-сервера",
                      .zh = "SMTP 服务器端口"});
  return tr.text();
}

// The name for signing in to the SMTP server. It may look like an address but needn't be one, and
// it is kept apart from senderEmailAddress(), which is about what the recipient sees.
const QString& smtpUserName() {
  static const Tr tr({.de = "SMTP-Benutzername",
                      .en = "SMTP Username",
                      .es = "Usuario SMTP",
                      .fr = "Nom d'utilisateur SMTP",
                      .hu = "SMTP-felhasználónév",
                      .ro = "Nume utilizator SMTP",
                      .ru = "Имя пользователя SMTP",
                      .tr = "SMTP Kullanıcı Adı",
                      .uk = "Ім'я користувача SMTP",
                      .zh = "SMTP 用户名"});
  return tr.text();
}

// The address that the mails name as their origin. It is a single sender, unlike the recipients of
// a test mail, for whom multipleAddressesInfo() allows several.
const QString& senderEmailAddress() {
  static const Tr tr({.de = "E-Mail-Adresse des Absenders",
                      .en = "Sender Email Address",
                      .es = "Dirección de correo del remitente",
                      .fr = "Adresse e-mail de l'expéditeur",
                      .hu = "Feladó e-mail-címe",
                      .ro = "Adresa de e-mail a expeditorului",
                      .ru = "Адрес электронной почты отправителя",
                      .tr = "Gönderen E-posta Adresi",
                      .uk = "Адреса електронної пошти відправника",
                      .zh = "发件人电子邮件地址"});
  return tr.text();
}

// The readable name that goes with senderEmailAddress(); mail programs show it beside the address
// or in place of it. It is free text, so the rules for an address don't apply to it.
const QString& senderDisplayName() {
  static const Tr tr({.de = "Anzeigename des Absenders",
                      .en = "Sender Display Name",
                      .es = "Nombre visible del remitente",
                      .fr = "Nom affiché de l'expéditeur",
                      .hu = "Feladó megjelenített neve",
                      .ro = "Numele afișat al expeditorului",
                      .ru = "Отображаемое имя отправителя",
                      .tr = "Gönderen Görünen Adı",
                      .uk = "Показуване ім'я відправника",
                      .zh = "发件人显示名称"});
  return tr.text();
}

// English asks whether it "is allowed" and the other wordings say "allow", but the sense is the
// same: on means that a connection without encryption is permitted. That is a permission and
// doesn't say that the connection is in fact unencrypted. Negating the text or the value alone
// would reverse its meaning.
const QString& unencryptedConnectionAllowed() {
  static const Tr tr({.de = "Unverschlüsselte Verbindung erlauben",
                      .en = "Is unencrypted connection allowed",
                      .es = "Permitir conexión sin cifrar",
                      .fr = "Autoriser une connexion non chiffrée",
                      .hu = "Titkosítatlan kapcsolat engedélyezése",
                      .ro = "Permite conexiune necriptată",
                      .ru = "Разрешить незашифрованное соединение",
                      .tr = "Şifrelenmemiş bağlantıya izin ver",
                      .uk = "Дозволити незашифроване з'єднання",
                      .zh = "允许未加密连接"});
  return tr.text();
}

// Gives the consequence of unencryptedConnectionAllowed() being on. Shown while the option is off,
// it would warn of something the administrator hasn't permitted.
const QString& unencryptedConnectionWarning() {
  static const Tr tr({.de = "Über eine unverschlüsselte Verbindung können Dritte Ihre E-Mails mitlesen.",
                      .en = "Unencrypted connection may expose your emails to third-party viewing.",
                      .es = "Una conexión sin cifrar puede exponer sus correos a terceros.",
                      .fr = "Une connexion non chiffrée peut exposer vos e-mails à des tiers.",
                      .hu = "Titkosítatlan kapcsolaton harmadik fél is elolvashatja az e-mailjeit.",
                      .ro = "O conexiune necriptată poate expune e-mailurile dvs. unor terți.",
                      .ru = "При незашифрованном соединении ваши письма могут прочитать посторонние.",
                      .tr = "Şifrelenmemiş bağlantı, e-postalarınızı üçüncü kişilerin görmesine açık bırakabilir.",
                      .uk = "Через незашифроване з'єднання ваші листи можуть прочитати сторонні.",
                      .zh = "未加密的连接可能使您的电子邮件被第三方查看。"});
  return tr.text();
}

// A very general word with no mention of SMTP, so it needs its surroundings to be understood. In
// German it can also mean a log or the minutes of a meeting, which makes it unfit for use on its
// own as a title.
const QString& protocol() {
  static const Tr tr({.de = "Protokoll",
                      .en = "Protocol",
                      .es = "Protocolo",
                      .fr = "Protocole",
                      .hu = "Protokoll",
                      .ro = "Protocol",
                      .ru = "Протокол",
                      .tr = "Protokol",
                      .uk = "Протокол",
                      .zh = "协议"});
  return tr.text();
}

// The action, worded with a verb, as testPushNotifications() is for the notifications.
// smtpServerTestForm() is the matching noun for the place where the test is made.
const QString& testSmtpServer() {
  static const Tr tr({.de = "SMTP-Server testen",
                      .en = "Test SMTP server",
                      .es = "Probar el servidor SMTP",
                      .fr = "Tester le serveur SMTP",
                      .hu = "SMTP-kiszolgáló kipróbálása",
                      .ro = "Testează serverul SMTP",
                      .ru = "Проверить SMTP-сервер",
                      .tr = "SMTP sunucusunu test et",
                      .uk = "Перевірити SMTP-сервер",
                      .zh = "测试 SMTP 服务器"});
  return tr.text();
}

// Capitalised like a title in English, in contrast to smtpServerOptions(). The two aren't merged,
// since eight of the other nine languages also use different words for options and settings here;
// Hungarian is the exception.
const QString& smtpServerSettings() {
  static const Tr tr({.de = "SMTP-Server-Einstellungen",
                      .en = "SMTP Server Settings",
                      .es = "Ajustes del servidor SMTP",
                      .fr = "Réglages du serveur SMTP",
                      .hu = "SMTP-kiszolgáló beállításai",
                      .ro = "Setările serverului SMTP",
                      .ru = "Настройки SMTP-сервера",
                      .tr = "SMTP Sunucusu Ayarları",
                      .uk = "Налаштування SMTP-сервера",
                      .zh = "SMTP 服务器设置"});
  return tr.text();
}

// A title, not a command. English and Turkish name the form itself, while the other eight wordings
// name the test, so the text also fits if the test is shown in something other than a form.
const QString& smtpServerTestForm() {
  static const Tr tr({.de = "Test des SMTP-Servers",
                      .en = "SMTP server test form",
                      .es = "Prueba del servidor SMTP",
                      .fr = "Test du serveur SMTP",
                      .hu = "SMTP-kiszolgáló próbája",
                      .ro = "Testarea serverului SMTP",
                      .ru = "Проверка SMTP-сервера",
                      .tr = "SMTP sunucusu test formu",
                      .uk = "Перевірка SMTP-сервера",
                      .zh = "SMTP 服务器测试"});
  return tr.text();
}

// Explains how the test is to be judged: the mail has to arrive. Its having been sent without an
// error isn't the proof, so the administrator is asked to look into the mailbox, and the address
// entered has to be one that the administrator can read.
const QString& smtpTestDescription() {
  // Pieces end in a space where a word ends. The Chinese wording is cut within a word and has
  // none, so the pieces must not be given a common ending when the lines are broken anew.
  static const Tr tr({.de = "Hier prüfen Sie, ob die SMTP-Einstellungen stimmen und der Quelda Server E-Mails "
                            "senden kann. Senden Sie dazu eine Test-E-Mail an Ihre Adresse und sehen Sie nach, ob "
                            "sie ankommt.",
                      .en = "Here you can verify that the SMTP settings are correct and that the quelda server can "
                            "send email. To do this, you can send a test email to your email address to check if it "
                            "has arrived.",
                      .es = "Aquí puede comprobar que los ajustes SMTP son correctos y que el servidor Quelda puede "
                            "enviar correo. Para ello, envíe un correo de prueba a su dirección y compruebe si "
                            "llega.",
                      .fr = "Ici, vous pouvez vérifier que les réglages SMTP sont corrects et que le serveur Quelda "
                            "peut envoyer des e-mails : envoyez un e-mail de test à votre adresse et vérifiez qu'il "
                            "arrive.",
                      .hu = "Itt ellenőrizheti, hogy helyesek-e az SMTP-beállítások, és tud-e e-mailt küldeni a "
                            "Quelda kiszolgáló. Ehhez küldjön próba e-mailt a saját címére, és nézze meg, "
                            "megérkezik-e.",
                      .ro = "Aici puteți verifica dacă setările SMTP sunt corecte și dacă serverul Quelda poate "
                            "trimite e-mailuri. Pentru aceasta, trimiteți un e-mail de test la adresa dvs. și "
                            "verificați dacă a sosit.",
                      .ru = "Здесь можно проверить, верны ли настройки SMTP и может ли сервер Quelda отправлять "
                            "почту. Для этого отправьте тестовое письмо на свой адрес и проверьте, пришло ли оно.",
                      .tr = "Burada SMTP ayarlarının doğru olduğunu ve Quelda sunucusunun e-posta gönderebildiğini "
                            "doğrulayabilirsiniz. Bunun için kendi adresinize bir test e-postası gönderip ulaşıp "
                            "ulaşmadığına bakın.",
                      .uk = "Тут можна перевірити, чи правильні налаштування SMTP і чи може сервер Quelda надсилати "
                            "пошту. Для цього надішліть тестовий лист на свою адресу й перевірте, чи він надійшов.",
                      .zh = "您可以在这里验证 SMTP 设置是否正确、Quelda 服务器能否发送电子邮件：向您的邮箱发送一封测"
                            "试邮件，查看是否收到。"});
  return tr.text();
}

// Speaks of one recipient and has no colon. multipleAddressesInfo() allows several in the same
// place, so the wording isn't a limit and code that reads the entry can't take it for a single
// address.
const QString& sendTestEmailToRecipient() {
  static const Tr tr({.de = "Test-E-Mail an folgenden Empfänger senden",
                      .en = "Send test email to the following recipient",
                      .es = "Enviar un correo de prueba al siguiente destinatario",
                      .fr = "Envoyer un e-mail de test au destinataire suivant",
                      .hu = "Próba e-mail küldése a következő címzettnek",
                      .ro = "Trimite un e-mail de test următorului destinatar",
                      .ru = "Отправить тестовое письмо получателю",
                      .tr = "Test e-postasını şu alıcıya gönder",
                      .uk = "Надіслати тестовий лист одержувачеві",
                      .zh = "向以下收件人发送测试邮件"});
  return tr.text();
}

// Sets the rule for reading the entry: both spaces and commas separate addresses. Splitting "a, b"
// at each of the two characters gives "a", an empty piece and "b", so empty pieces have to be
// dropped. A semicolon isn't named, although some mail programs use it.
const QString& multipleAddressesInfo() {
  static const Tr tr({.de = "Mehrere E-Mail-Adressen können durch Leerzeichen oder Kommas getrennt angegeben werden.",
                      .en = "Multiple email addresses separated by spaces or commas can be provided.",
                      .es = "Puede indicar varias direcciones separadas por espacios o comas.",
                      .fr = "Vous pouvez indiquer plusieurs adresses séparées par des espaces ou des virgules.",
                      .hu = "Több e-mail-cím is megadható szóközzel vagy vesszővel elválasztva.",
                      .ro = "Puteți indica mai multe adrese separate prin spații sau virgule.",
                      .ru = "Можно указать несколько адресов через пробел или запятую.",
                      .tr = "Boşluk veya virgülle ayrılmış birden çok e-posta adresi girilebilir.",
                      .uk = "Можна вказати кілька адрес через пропуск або кому.",
                      .zh = "可以输入多个电子邮件地址，以空格或逗号分隔。"});
  return tr.text();
}

// The verb alone, with no object, so the surrounding texts have to say what is sent and to whom.
// It names neither mail nor notification, and so fits the test of either.
const QString& send() {
  static const Tr tr({.de = "Senden",
                      .en = "Send",
                      .es = "Enviar",
                      .fr = "Envoyer",
                      .hu = "Küldés",
                      .ro = "Trimite",
                      .ru = "Отправить",
                      .tr = "Gönder",
                      .uk = "Надіслати",
                      .zh = "发送"});
  return tr.text();
}

}  // namespace admin_actions_impl::Msg
