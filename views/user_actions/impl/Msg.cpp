/*
 * Supplies the user-facing texts of the user actions in ten languages. Each method builds its own
 * translation table on the first call, keeps it for the life of the program and asks it for the
 * text on every call. The methods share no state and can be called in any order. Some texts are
 * templates with the QString::arg markers %1 and %2, which the caller must fill. Some contain HTML
 * and others plain line breaks, so a caller has to know which kind it is showing.
 */
#include "views/user_actions/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace user_actions_impl {

// A noun phrase that names the token itself; the command that replaces it is
// renewWebAPIAccessToken().
const QString& Msg::webAPIAccessToken() {
  // Designated initializers must follow the order in which the fields are declared, so a new
  // language goes in at its declared place. Leaving one out is legal C++ and gives that field its
  // default value. The static makes construction happen once, and C++ guards it if two threads
  // make the first call together.
  static const Tr tr({.de = "Web-API-Zugriffstoken",
                      .en = "Web API Access Token",
                      .es = "Token de acceso a la API web",
                      .fr = "Jeton d'accès à l'API Web",
                      .hu = "Web API hozzáférési token",
                      .ro = "Token de acces la API-ul web",
                      .ru = "Токен доступа к веб-API",
                      .tr = "Web API erişim belirteci",
                      .uk = "Токен доступу до веб-API",
                      .zh = "Web API 访问令牌"});
  // Returned by reference, which callers such as ManageUsersWidget::titleText() pass on in turn.
  // That is why the table is static: a table local to one call would be destroyed before the
  // caller reads the text.
  return tr.text();
}

// The command form. Renewing also ends the old token, which this short text does not say;
// renewWebApiTokenExplanation() does.
const QString& Msg::renewWebAPIAccessToken() {
  static const Tr tr({.de = "Web-API-Zugriffstoken erneuern",
                      .en = "Renew Web-API Access Token",
                      .es = "Renovar el token de acceso a la API web",
                      .fr = "Renouveler le jeton d'accès à l'API Web",
                      .hu = "Web API hozzáférési token megújítása",
                      .ro = "Reînnoiește tokenul de acces la API-ul web",
                      .ru = "Обновить токен доступа к веб-API",
                      .tr = "Web API erişim belirtecini yenile",
                      .uk = "Оновити токен доступу до веб-API",
                      .zh = "更新 Web API 访问令牌"});
  return tr.text();
}

// Names a thing, where the texts after it name commands. The owner is part of the wording, so it
// fits only the signed-in user's own profile.
const QString& Msg::myUserProfile() {
  static const Tr tr({.de = "Mein Benutzerprofil",
                      .en = "My User Profile",
                      .es = "Mi perfil de usuario",
                      .fr = "Mon profil utilisateur",
                      .hu = "Saját felhasználói profil",
                      .ro = "Profilul meu de utilizator",
                      .ru = "Мой профиль пользователя",
                      .tr = "Kullanıcı profilim",
                      .uk = "Мій профіль користувача",
                      .zh = "我的用户资料"});
  return tr.text();
}

// The variant for one's own picture. It is a complete text and not editUserPicture() with a word
// added, because languages mark the owner differently: Turkish changes the ending, "resmimi"
// against "resmini".
const QString& Msg::editMyUserPicture() {
  static const Tr tr({.de = "Mein Benutzerbild bearbeiten",
                      .en = "Edit my User Picture",
                      .es = "Editar mi imagen de usuario",
                      .fr = "Modifier mon image utilisateur",
                      .hu = "Saját felhasználói kép szerkesztése",
                      .ro = "Editează imaginea mea de utilizator",
                      .ru = "Изменить моё изображение пользователя",
                      .tr = "Kullanıcı resmimi düzenle",
                      .uk = "Змінити моє зображення користувача",
                      .zh = "编辑我的用户头像"});
  return tr.text();
}

// The neutral variant, for the picture of some user. It names nobody and has no marker, so the
// surroundings must show whose picture is meant.
const QString& Msg::editUserPicture() {
  static const Tr tr({.de = "Benutzerbild bearbeiten",
                      .en = "Edit User Picture",
                      .es = "Editar imagen de usuario",
                      .fr = "Modifier l'image utilisateur",
                      .hu = "Felhasználói kép szerkesztése",
                      .ro = "Editează imaginea utilizatorului",
                      .ru = "Изменить изображение пользователя",
                      .tr = "Kullanıcı resmini düzenle",
                      .uk = "Змінити зображення користувача",
                      .zh = "编辑用户头像"});
  return tr.text();
}

// The variant for one's own name. Romanian attaches the owner to the verb, "Schimbă-mi", and
// Turkish to the noun, "adımı", so this can't be assembled from changeUserName().
const QString& Msg::changeMyUserName() {
  static const Tr tr({.de = "Meinen Benutzernamen ändern",
                      .en = "Change My Username",
                      .es = "Cambiar mi nombre de usuario",
                      .fr = "Changer mon nom d'utilisateur",
                      .hu = "Saját felhasználónév módosítása",
                      .ro = "Schimbă-mi numele de utilizator",
                      .ru = "Изменить моё имя пользователя",
                      .tr = "Kullanıcı adımı değiştir",
                      .uk = "Змінити моє ім'я користувача",
                      .zh = "更改我的用户名"});
  return tr.text();
}

// The neutral variant. The messages about the outcome, such as userNameChangedText(), do carry a
// marker for the user, while this command does not.
const QString& Msg::changeUserName() {
  static const Tr tr({.de = "Benutzernamen ändern",
                      .en = "Change Username",
                      .es = "Cambiar nombre de usuario",
                      .fr = "Changer le nom d'utilisateur",
                      .hu = "Felhasználónév módosítása",
                      .ro = "Schimbă numele de utilizator",
                      .ru = "Изменить имя пользователя",
                      .tr = "Kullanıcı adını değiştir",
                      .uk = "Змінити ім'я користувача",
                      .zh = "更改用户名"});
  return tr.text();
}

// The variant for one's own password. French, Hungarian, Russian and Ukrainian say only "my
// password" here, as the owner already makes clear which one is meant; the neutral variant names
// the user in all four.
const QString& Msg::changeMyUserPassword() {
  static const Tr tr({.de = "Mein Benutzerpasswort ändern",
                      .en = "Change My User Password",
                      .es = "Cambiar mi contraseña de usuario",
                      .fr = "Changer mon mot de passe",
                      .hu = "Saját jelszó módosítása",
                      .ro = "Schimbă-mi parola de utilizator",
                      .ru = "Изменить мой пароль",
                      .tr = "Kullanıcı parolamı değiştir",
                      .uk = "Змінити мій пароль",
                      .zh = "更改我的用户密码"});
  return tr.text();
}

// Setting a password, in contrast to resetUserPassword(). The two must stay clearly apart in each
// language, because one user's menu could offer both.
const QString& Msg::changeUserPassword() {
  static const Tr tr({.de = "Benutzerpasswort ändern",
                      .en = "Change User Password",
                      .es = "Cambiar contraseña de usuario",
                      .fr = "Changer le mot de passe de l'utilisateur",
                      .hu = "Felhasználói jelszó módosítása",
                      .ro = "Schimbă parola utilizatorului",
                      .ru = "Изменить пароль пользователя",
                      .tr = "Kullanıcı parolasını değiştir",
                      .uk = "Змінити пароль користувача",
                      .zh = "更改用户密码"});
  return tr.text();
}

// Has its own family of texts for the confirmation, the failure and the success, separate from
// those for changing a password. A new term for "reset" in some language has to be carried through
// all of them.
const QString& Msg::resetUserPassword() {
  static const Tr tr({.de = "Benutzerpasswort zurücksetzen",
                      .en = "Reset User Password",
                      .es = "Restablecer contraseña de usuario",
                      .fr = "Réinitialiser le mot de passe de l'utilisateur",
                      .hu = "Felhasználói jelszó visszaállítása",
                      .ro = "Resetează parola utilizatorului",
                      .ru = "Сбросить пароль пользователя",
                      .tr = "Kullanıcı parolasını sıfırla",
                      .uk = "Скинути пароль користувача",
                      .zh = "重置用户密码"});
  return tr.text();
}

// The opposite of resumeUserAccount(). The verb chosen here returns in suspendConfirmation() and
// in the advice inside deleteUserConfirmationText(), so the three are best changed together.
const QString& Msg::suspendUserAccount() {
  static const Tr tr({.de = "Benutzerkonto sperren",
                      .en = "Suspend User Account",
                      .es = "Suspender cuenta de usuario",
                      .fr = "Suspendre le compte utilisateur",
                      .hu = "Felhasználói fiók felfüggesztése",
                      .ro = "Suspendă contul de utilizator",
                      .ru = "Приостановить учётную запись",
                      .tr = "Kullanıcı hesabını askıya al",
                      .uk = "Призупинити обліковий запис",
                      .zh = "暂停用户帐户"});
  return tr.text();
}

// Undoes a suspension. Hungarian uses the same noun here as for resetting a password and for
// revert(), so look texts up by method and not by their translation.
const QString& Msg::resumeUserAccount() {
  static const Tr tr({.de = "Benutzerkonto entsperren",
                      .en = "Resume User Account",
                      .es = "Reanudar cuenta de usuario",
                      .fr = "Réactiver le compte utilisateur",
                      .hu = "Felhasználói fiók visszaállítása",
                      .ro = "Reactivează contul de utilizator",
                      .ru = "Возобновить учётную запись",
                      .tr = "Kullanıcı hesabını devam ettir",
                      .uk = "Відновити обліковий запис",
                      .zh = "恢复用户帐户"});
  return tr.text();
}

// "Admin" stays in Latin letters and in quotes in all ten languages, as the name of the role. The
// quotes are escaped because they are part of the text.
const QString& Msg::enableAdminRole() {
  static const Tr tr({.de = "Rolle \"Admin\" aktivieren",
                      .en = "Enable \"Admin\" Role",
                      .es = "Activar el rol \"Admin\"",
                      .fr = "Activer le rôle \"Admin\"",
                      .hu = "\"Admin\" szerepkör engedélyezése",
                      .ro = "Activează rolul \"Admin\"",
                      .ru = "Включить роль \"Admin\"",
                      .tr = "\"Admin\" rolünü etkinleştir",
                      .uk = "Увімкнути роль \"Admin\"",
                      .zh = "启用\"Admin\"角色"});
  return tr.text();
}

// The counterpart of enableAdminRole() and built the same way: only the verb differs, so the two
// read as a pair in each language.
const QString& Msg::disableAdminRole() {
  static const Tr tr({.de = "Rolle \"Admin\" deaktivieren",
                      .en = "Disable \"Admin\" Role",
                      .es = "Desactivar el rol \"Admin\"",
                      .fr = "Désactiver le rôle \"Admin\"",
                      .hu = "\"Admin\" szerepkör letiltása",
                      .ro = "Dezactivează rolul \"Admin\"",
                      .ru = "Отключить роль \"Admin\"",
                      .tr = "\"Admin\" rolünü devre dışı bırak",
                      .uk = "Вимкнути роль \"Admin\"",
                      .zh = "禁用\"Admin\"角色"});
  return tr.text();
}

// Only the short command. It gives no hint that messages and attachments go too; that warning is
// in deleteUserConfirmationText().
const QString& Msg::deleteUser() {
  static const Tr tr({.de = "Benutzer löschen",
                      .en = "Delete User",
                      .es = "Eliminar usuario",
                      .fr = "Supprimer l'utilisateur",
                      .hu = "Felhasználó törlése",
                      .ro = "Șterge utilizatorul",
                      .ru = "Удалить пользователя",
                      .tr = "Kullanıcıyı sil",
                      .uk = "Видалити користувача",
                      .zh = "删除用户"});
  return tr.text();
}

// Says what is being cancelled, so it can't be mistaken for the general "Cancel" of a dialog. It
// uses the same word for deleting as deleteUser() in each language.
const QString& Msg::cancelDeletion() {
  static const Tr tr({.de = "Löschen abbrechen",
                      .en = "Cancel Deletion",
                      .es = "Cancelar eliminación",
                      .fr = "Annuler la suppression",
                      .hu = "Törlés visszavonása",
                      .ro = "Anulează ștergerea",
                      .ru = "Отменить удаление",
                      .tr = "Silmeyi iptal et",
                      .uk = "Скасувати видалення",
                      .zh = "取消删除"});
  return tr.text();
}

// The link points to the user; it is not being sent to the user. English leaves that open, while
// the German "zum Benutzer" and the Russian "на пользователя" settle it, and a new translation
// should follow them.
const QString& Msg::copyLinkToUser() {
  static const Tr tr({.de = "Link zum Benutzer kopieren",
                      .en = "Copy link to user",
                      .es = "Copiar enlace al usuario",
                      .fr = "Copier le lien vers l'utilisateur",
                      .hu = "Felhasználó hivatkozásának másolása",
                      .ro = "Copiază linkul către utilizator",
                      .ru = "Копировать ссылку на пользователя",
                      .tr = "Kullanıcı bağlantısını kopyala",
                      .uk = "Копіювати посилання на користувача",
                      .zh = "复制用户链接"});
  return tr.text();
}

// A heading for the account as a whole. It uses the same word for "account" as
// suspendUserAccount() and resumeUserAccount() in each language.
const QString& Msg::userAccountSettings() {
  static const Tr tr({.de = "Benutzerkonto-Einstellungen",
                      .en = "User Account Settings",
                      .es = "Configuración de la cuenta de usuario",
                      .fr = "Paramètres du compte utilisateur",
                      .hu = "Felhasználói fiók beállításai",
                      .ro = "Setările contului de utilizator",
                      .ru = "Настройки учётной записи",
                      .tr = "Kullanıcı hesabı ayarları",
                      .uk = "Налаштування облікового запису",
                      .zh = "用户帐户设置"});
  return tr.text();
}

// Reaches the screen in two places through ManageUsersWidget::titleText(): as the text of the
// action and as the start of the window title, where " - " and the application name are appended.
// Neither place fills markers, so the text must not contain any.
const QString& Msg::manageUsers() {
  static const Tr tr({.de = "Benutzer verwalten",
                      .en = "Manage Users",
                      .es = "Administrar usuarios",
                      .fr = "Gérer les utilisateurs",
                      .hu = "Felhasználók kezelése",
                      .ro = "Gestionează utilizatorii",
                      .ru = "Управление пользователями",
                      .tr = "Kullanıcıları yönet",
                      .uk = "Керування користувачами",
                      .zh = "管理用户"});
  return tr.text();
}

// Russian and Ukrainian leave out "new", which "create" already implies, so these two are shorter
// than the rest on purpose of wording and not cut off.
const QString& Msg::createNewUser() {
  static const Tr tr({.de = "Neuen Benutzer anlegen",
                      .en = "Create New User",
                      .es = "Crear nuevo usuario",
                      .fr = "Créer un nouvel utilisateur",
                      .hu = "Új felhasználó létrehozása",
                      .ro = "Creează utilizator nou",
                      .ru = "Создать пользователя",
                      .tr = "Yeni kullanıcı oluştur",
                      .uk = "Створити користувача",
                      .zh = "创建新用户"});
  return tr.text();
}

// The name is legal: in C++20 import is an identifier with a special meaning in module
// declarations, not a reserved word. The text says nothing about what is imported;
// importUsersFromJson() does.
const QString& Msg::import() {
  static const Tr tr({.de = "Importieren",
                      .en = "Import",
                      .es = "Importar",
                      .fr = "Importer",
                      .hu = "Importálás",
                      .ro = "Importă",
                      .ru = "Импорт",
                      .tr = "İçe aktar",
                      .uk = "Імпорт",
                      .zh = "导入"});
  return tr.text();
}

// The full form, naming both the users and the file format. "JSON" is left untranslated in all
// languages, only with endings attached where the grammar asks for them, as in "JSON-ból".
const QString& Msg::importUsersFromJson() {
  static const Tr tr({.de = "Benutzer aus JSON importieren",
                      .en = "Import users from JSON",
                      .es = "Importar usuarios desde JSON",
                      .fr = "Importer des utilisateurs depuis JSON",
                      .hu = "Felhasználók importálása JSON-ból",
                      .ro = "Importă utilizatori din JSON",
                      .ru = "Импорт пользователей из JSON",
                      .tr = "Kullanıcıları JSON'dan içe aktar",
                      .uk = "Імпорт користувачів з JSON",
                      .zh = "从 JSON 导入用户"});
  return tr.text();
}

// Shown by ManageUsersToolBar as the placeholder inside the search field, where it disappears once
// something is typed. That field has a limited width, so a translation has to stay short.
const QString& Msg::search() {
  static const Tr tr({.de = "Suchen",
                      .en = "Search",
                      .es = "Buscar",
                      .fr = "Rechercher",
                      .hu = "Keresés",
                      .ro = "Caută",
                      .ru = "Поиск",
                      .tr = "Ara",
                      .uk = "Пошук",
                      .zh = "搜索"});
  return tr.text();
}

// A heading without a marker: the user is named only in suspendConfirmationText(), which goes with
// it.
const QString& Msg::suspendConfirmation() {
  static const Tr tr({.de = "Sperren bestätigen",
                      .en = "Suspend Confirmation",
                      .es = "Confirmar suspensión",
                      .fr = "Confirmation de la suspension",
                      .hu = "Felfüggesztés megerősítése",
                      .ro = "Confirmare suspendare",
                      .ru = "Подтверждение приостановки",
                      .tr = "Askıya alma onayı",
                      .uk = "Підтвердження призупинення",
                      .zh = "暂停确认"});
  return tr.text();
}

// Announces two effects, the immediate disconnect and the block on later logins, and then asks for
// consent. A translation must keep both, since the user decides on the strength of this text.
const QString& Msg::suspendConfirmationText() {
  // %1 is the user. Filled with "demo", the English text begins "The user demo will be
  // disconnected immediately". A translation without %1 would lose the name, and Qt would only log
  // a warning. The text has no markup and separates its paragraphs with line breaks, which show in
  // a plain-text widget; as HTML they would collapse into a space.
  static const Tr tr({.de = "Die Verbindung des Benutzers %1 wird sofort getrennt und er kann sich nicht mehr am "
                            "Server anmelden. \r\n\r\n Sind Sie sicher?",
                      .en = "The user %1 will be disconnected immediately and no longer be able to login to the "
                            "server. \r\n\r\n Are you sure?",
                      .es = "El usuario %1 será desconectado inmediatamente y ya no podrá iniciar sesión en el "
                            "servidor. \r\n\r\n ¿Está seguro?",
                      .fr = "L'utilisateur %1 sera déconnecté immédiatement et ne pourra plus se connecter au "
                            "serveur. \r\n\r\n Êtes-vous sûr ?",
                      .hu = "%1 felhasználó kapcsolata azonnal megszakad, és többé nem tud bejelentkezni a "
                            "szerverre. \r\n\r\n Biztos benne?",
                      .ro = "Utilizatorul %1 va fi deconectat imediat și nu se va mai putea autentifica pe server. "
                            "\r\n\r\n Sunteți sigur?",
                      .ru = "Пользователь %1 будет немедленно отключён и больше не сможет войти на сервер. \r\n\r\n "
                            "Вы уверены?",
                      .tr = "%1 kullanıcısının bağlantısı hemen kesilecek ve artık sunucuya giriş yapamayacak. "
                            "\r\n\r\n Emin misiniz?",
                      .uk = "Користувача %1 буде негайно відключено, і він більше не зможе увійти на сервер. "
                            "\r\n\r\n Ви впевнені?",
                      .zh = "用户 %1 将立即断开连接，并且无法再登录服务器。 \r\n\r\n 您确定吗？"});
  return tr.text();
}

// The heading for resumeConfirmationText(), again without a marker. It repeats the noun or verb of
// resumeUserAccount(), so that the question can be recognised as the result of that command.
const QString& Msg::resumeConfirmation() {
  static const Tr tr({.de = "Entsperren bestätigen",
                      .en = "Resume Confirmation",
                      .es = "Confirmar reanudación",
                      .fr = "Confirmation de la réactivation",
                      .hu = "Visszaállítás megerősítése",
                      .ro = "Confirmare reactivare",
                      .ru = "Подтверждение возобновления",
                      .tr = "Devam ettirme onayı",
                      .uk = "Підтвердження відновлення",
                      .zh = "恢复确认"});
  return tr.text();
}

// The mirror of suspendConfirmationText(), with only one effect to announce: login works again. It
// does not claim that the user is reconnected.
const QString& Msg::resumeConfirmationText() {
  // Same form as the suspend text: %1 for the user, no markup, and a blank line before the
  // question. Hungarian and Turkish start with the marker, so the name can't be assumed to stand
  // in the middle of the sentence.
  static const Tr tr({.de = "Der Benutzer %1 kann sich wieder am Server anmelden. \r\n\r\n Sind Sie sicher?",
                      .en = "The user %1 will be able to login to the server again. \r\n\r\n Are you sure?",
                      .es = "El usuario %1 podrá volver a iniciar sesión en el servidor. \r\n\r\n ¿Está seguro?",
                      .fr = "L'utilisateur %1 pourra de nouveau se connecter au serveur. \r\n\r\n Êtes-vous sûr ?",
                      .hu = "%1 felhasználó újra be tud jelentkezni a szerverre. \r\n\r\n Biztos benne?",
                      .ro = "Utilizatorul %1 se va putea autentifica din nou pe server. \r\n\r\n Sunteți sigur?",
                      .ru = "Пользователь %1 снова сможет войти на сервер. \r\n\r\n Вы уверены?",
                      .tr = "%1 kullanıcısı sunucuya yeniden giriş yapabilecek. \r\n\r\n Emin misiniz?",
                      .uk = "Користувач %1 знову зможе увійти на сервер. \r\n\r\n Ви впевнені?",
                      .zh = "用户 %1 将能够再次登录服务器。 \r\n\r\n 您确定吗？"});
  return tr.text();
}

// Three paragraphs: how many users were read, what happens to users who already exist, and the
// question. The second is a promise about the server's behaviour, so the text must change if the
// import ever starts to update existing users.
const QString& Msg::importSendingPageText() {
  // %1 is a number here, not a name: with 250 users the English text starts "250 users have been
  // extracted". It counts what was read from the file, and as existing users are left alone, fewer
  // may be created. Russian and Ukrainian put the number after a colon, so the noun keeps one form
  // for any count. Plain text with line breaks, no markup.
  static const Tr tr({.de = "%1 Benutzer wurden aus der JSON-Datei gelesen und können auf den Quelda-Server "
                            "importiert werden.\r\n\r\nBereits vorhandene Benutzer bleiben "
                            "unverändert.\r\n\r\nMöchten Sie den Import wirklich starten?",
                      .en = "%1 users have been extracted from the JSON file and are ready to be imported to the "
                            "Quelda server.\r\n\r\nUsers that already exist on the server will remain "
                            "untouched.\r\n\r\nAre you sure you want to start the import?",
                      .es = "Se han extraído %1 usuarios del archivo JSON, listos para importarse al servidor "
                            "Quelda.\r\n\r\nLos usuarios que ya existen en el servidor no se "
                            "modificarán.\r\n\r\n¿Seguro que desea iniciar la importación?",
                      .fr = "%1 utilisateurs ont été extraits du fichier JSON et sont prêts à être importés sur le "
                            "serveur Quelda.\r\n\r\nLes utilisateurs qui existent déjà sur le serveur ne seront pas "
                            "modifiés.\r\n\r\nVoulez-vous vraiment lancer l'importation ?",
                      .hu = "%1 felhasználó került kiolvasásra a JSON-fájlból, és importálható a Quelda "
                            "szerverre.\r\n\r\nA szerveren már létező felhasználók változatlanok "
                            "maradnak.\r\n\r\nBiztosan elindítja az importálást?",
                      .ro = "%1 utilizatori au fost extrași din fișierul JSON și sunt gata de import pe serverul "
                            "Quelda.\r\n\r\nUtilizatorii care există deja pe server rămân neschimbați.\r\n\r\nSigur "
                            "doriți să începeți importul?",
                      .ru = "Из файла JSON извлечено пользователей: %1, они готовы к импорту на сервер "
                            "Quelda.\r\n\r\nПользователи, уже существующие на сервере, останутся без "
                            "изменений.\r\n\r\nНачать импорт?",
                      .tr = "JSON dosyasından %1 kullanıcı çıkarıldı ve Quelda sunucusuna aktarılmaya "
                            "hazır.\r\n\r\nSunucuda zaten var olan kullanıcılar değiştirilmeyecek.\r\n\r\nİçe "
                            "aktarmayı başlatmak istediğinizden emin misiniz?",
                      .uk = "З файлу JSON отримано користувачів: %1, їх готово до імпорту на сервер "
                            "Quelda.\r\n\r\nКористувачі, які вже існують на сервері, залишаться без "
                            "змін.\r\n\r\nПочати імпорт?",
                      .zh = "已从 JSON 文件中提取 %1 个用户，可导入到 Quelda 服务器。\r\n\r\n服务器上已存在的用户将保持不变。\r\n\r\n确定要开始导入吗？"});
  return tr.text();
}

// Reports success without a count. The number in importSendingPageText() is what the file held,
// and repeating it here would suggest that many new accounts.
const QString& Msg::importCompleted() {
  static const Tr tr({.de = "Der Benutzerimport wurde erfolgreich abgeschlossen.",
                      .en = "User import completed successfully.",
                      .es = "La importación de usuarios se completó correctamente.",
                      .fr = "L'importation des utilisateurs s'est terminée avec succès.",
                      .hu = "A felhasználók importálása sikeresen befejeződött.",
                      .ro = "Importul utilizatorilor a reușit.",
                      .ru = "Импорт пользователей успешно завершён.",
                      .tr = "Kullanıcı içe aktarma başarıyla tamamlandı.",
                      .uk = "Імпорт користувачів успішно завершено.",
                      .zh = "用户导入已成功完成。"});
  return tr.text();
}

// The heading for deleteUserConfirmationText(). It has no marker and no markup, so it can be used
// where HTML is not interpreted, such as a window title.
const QString& Msg::deleteUserConfirmation() {
  static const Tr tr({.de = "Löschen des Benutzers bestätigen",
                      .en = "Delete User Confirmation",
                      .es = "Confirmar eliminación de usuario",
                      .fr = "Confirmation de la suppression de l'utilisateur",
                      .hu = "Felhasználó törlésének megerősítése",
                      .ro = "Confirmare ștergere utilizator",
                      .ru = "Подтверждение удаления пользователя",
                      .tr = "Kullanıcı silme onayı",
                      .uk = "Підтвердження видалення користувача",
                      .zh = "删除用户确认"});
  return tr.text();
}

// Tells the user what is lost, warns against the step, offers suspending as the milder way and
// only then asks. The advice uses the same verb as suspendUserAccount() in each language, so the
// reader can find that command by name.
const QString& Msg::deleteUserConfirmationText() {
  // HTML, unlike the suspend and resume texts: the name is bold and br tags separate the
  // paragraphs, so a plain-text widget would show the tags. %1 lands inside the markup, where a
  // name containing < or & is read as HTML unless the caller escapes it first. Adjacent literals
  // are joined without a gap, so the space between two words must be inside one of the pieces.
  static const Tr tr({.de = "Der Benutzer <b>%1</b> wird mit allen seinen Nachrichten und Anhängen endgültig "
                            "gelöscht.<br/><br/>Warnung: Das Löschen eines Benutzers ist ein sehr destruktiver und "
                            "nicht empfohlener Vorgang. Meist genügt es, sein Konto zu sperren.<br/><br/>Möchten "
                            "Sie diesen Benutzer wirklich löschen?",
                      .en = "The user <b>%1</b> will be deleted permanently along with all its messages and "
                            "attachments, if any.<br/><br/>Warning: Deleting a user is a very destructive and not "
                            "recommended operation. In most cases, instead of deleting a user, it is enough to "
                            "suspend his or her account.<br/><br/>Are you sure you want to delete this user?",
                      .es = "El usuario <b>%1</b> se eliminará permanentemente junto con todos sus mensajes y "
                            "archivos adjuntos.<br/><br/>Advertencia: eliminar un usuario es una operación muy "
                            "destructiva y no recomendada. En la mayoría de los casos basta con suspender su "
                            "cuenta.<br/><br/>¿Seguro que desea eliminar este usuario?",
                      .fr = "L'utilisateur <b>%1</b> sera supprimé définitivement avec tous ses messages et pièces "
                            "jointes.<br/><br/>Attention : supprimer un utilisateur est une opération très "
                            "destructrice et déconseillée. Le plus souvent, il suffit de suspendre son "
                            "compte.<br/><br/>Voulez-vous vraiment supprimer cet utilisateur ?",
                      .hu = "<b>%1</b> felhasználó véglegesen törlődik az összes üzenetével és mellékletével "
                            "együtt.<br/><br/>Figyelem: egy felhasználó törlése nagyon romboló és nem javasolt "
                            "művelet. A legtöbb esetben elég felfüggeszteni a fiókját.<br/><br/>Biztosan törli ezt "
                            "a felhasználót?",
                      .ro = "Utilizatorul <b>%1</b> va fi șters definitiv împreună cu toate mesajele și "
                            "atașamentele sale.<br/><br/>Atenție: ștergerea unui utilizator este o operație foarte "
                            "distructivă și nerecomandată. De cele mai multe ori este suficient să îi suspendați "
                            "contul.<br/><br/>Sigur doriți să ștergeți acest utilizator?",
                      .ru = "Пользователь <b>%1</b> будет удалён навсегда вместе со всеми его сообщениями и "
                            "вложениями.<br/><br/>Внимание: удаление пользователя — очень разрушительная и не "
                            "рекомендуемая операция. Обычно достаточно приостановить его учётную "
                            "запись.<br/><br/>Вы уверены, что хотите удалить этого пользователя?",
                      .tr = "<b>%1</b> kullanıcısı tüm mesajları ve ekleriyle birlikte kalıcı olarak "
                            "silinecek.<br/><br/>Uyarı: Bir kullanıcıyı silmek çok yıkıcı ve önerilmeyen bir "
                            "işlemdir. Çoğu durumda hesabını askıya almak yeterlidir.<br/><br/>Bu kullanıcıyı "
                            "silmek istediğinizden emin misiniz?",
                      .uk = "Користувача <b>%1</b> буде остаточно видалено разом з усіма його повідомленнями та "
                            "вкладеннями.<br/><br/>Увага: видалення користувача — дуже руйнівна й не рекомендована "
                            "операція. Зазвичай досить призупинити його обліковий запис.<br/><br/>Ви впевнені, що "
                            "хочете видалити цього користувача?",
                      .zh = "用户 <b>%1</b> "
                            "将被永久删除，包括其所有消息和附件。<br/><br/>警告：删除用户是一项极具破坏性且不推荐的操作。大多数情况下，暂停其帐户即可。<br/><br/>确定要删除此用户吗？"});
  return tr.text();
}

// The heading for enableAdminRoleConfirmationText(). German sets the word for confirmation after a
// dash, where most others build it into the phrase; both forms keep the quoted role name.
const QString& Msg::enableAdminRoleConfirmation() {
  static const Tr tr({.de = "Rolle \"Admin\" aktivieren – Bestätigung",
                      .en = "Enable \"Admin\" Role Confirmation",
                      .es = "Confirmar activación del rol \"Admin\"",
                      .fr = "Confirmation de l'activation du rôle \"Admin\"",
                      .hu = "\"Admin\" szerepkör engedélyezésének megerősítése",
                      .ro = "Confirmare activare rol \"Admin\"",
                      .ru = "Подтверждение включения роли \"Admin\"",
                      .tr = "\"Admin\" rolünü etkinleştirme onayı",
                      .uk = "Підтвердження ввімкнення ролі \"Admin\"",
                      .zh = "启用\"Admin\"角色确认"});
  return tr.text();
}

// States the consequence in a single sentence and asks nothing, unlike the suspend and resume
// texts. The question has to come from whatever is shown around it.
const QString& Msg::enableAdminRoleConfirmationText() {
  // %1 is the user. There are neither tags nor line breaks in this template, so it looks the same
  // in plain and rich text. It speaks of administrator rights and leaves out the quoted role name,
  // which the heading already has.
  static const Tr tr({.de = "Der Benutzer %1 erhält Administratorrechte und vollen Zugriff auf alles.",
                      .en = "The user %1 will get administrator rights and full access to everything.",
                      .es = "El usuario %1 obtendrá derechos de administrador y acceso total a todo.",
                      .fr = "L'utilisateur %1 obtiendra les droits d'administrateur et un accès complet à tout.",
                      .hu = "%1 felhasználó rendszergazdai jogokat és teljes hozzáférést kap mindenhez.",
                      .ro = "Utilizatorul %1 va primi drepturi de administrator și acces complet la tot.",
                      .ru = "Пользователь %1 получит права администратора и полный доступ ко всему.",
                      .tr = "%1 kullanıcısı yönetici haklarına ve her şeye tam erişime sahip olacak.",
                      .uk = "Користувач %1 отримає права адміністратора й повний доступ до всього.",
                      .zh = "用户 %1 将获得管理员权限并可完全访问所有内容。"});
  return tr.text();
}

// The heading for disableAdminRoleConfirmationText(). The verb matches disableAdminRole(), so it
// differs from the heading for enabling in that one word or prefix only.
const QString& Msg::disableAdminRoleConfirmation() {
  static const Tr tr({.de = "Rolle \"Admin\" deaktivieren – Bestätigung",
                      .en = "Disable \"Admin\" Role Confirmation",
                      .es = "Confirmar desactivación del rol \"Admin\"",
                      .fr = "Confirmation de la désactivation du rôle \"Admin\"",
                      .hu = "\"Admin\" szerepkör letiltásának megerősítése",
                      .ro = "Confirmare dezactivare rol \"Admin\"",
                      .ru = "Подтверждение отключения роли \"Admin\"",
                      .tr = "\"Admin\" rolünü devre dışı bırakma onayı",
                      .uk = "Підтвердження вимкнення ролі \"Admin\"",
                      .zh = "禁用\"Admin\"角色确认"});
  return tr.text();
}

// Says only that the rights are withdrawn. The account itself stays usable, in contrast to
// suspendConfirmationText(), and the wording should not suggest otherwise.
const QString& Msg::disableAdminRoleConfirmationText() {
  // The marker moves with the grammar: English ends with %1, German and Hungarian have it at or
  // near the start. Filling it through QString::arg copes with that, while joining a prefix, the
  // name and a suffix in code would not.
  static const Tr tr({.de = "Dem Benutzer %1 werden die Administratorrechte entzogen.",
                      .en = "The administrator rights will be removed from the user %1.",
                      .es = "Se retirarán los derechos de administrador al usuario %1.",
                      .fr = "Les droits d'administrateur seront retirés à l'utilisateur %1.",
                      .hu = "%1 felhasználótól visszavonjuk a rendszergazdai jogokat.",
                      .ro = "Drepturile de administrator vor fi retrase utilizatorului %1.",
                      .ru = "У пользователя %1 будут отозваны права администратора.",
                      .tr = "%1 kullanıcısının yönetici hakları kaldırılacak.",
                      .uk = "У користувача %1 буде відкликано права адміністратора.",
                      .zh = "将移除用户 %1 的管理员权限。"});
  return tr.text();
}

// The heading for a failed change, without a marker and without the cause. Both the user and the
// error are left to cannotChangeUserNameText().
const QString& Msg::cannotChangeUserNameTitle() {
  static const Tr tr({.de = "Benutzername kann nicht geändert werden",
                      .en = "Cannot Change Username",
                      .es = "No se puede cambiar el nombre de usuario",
                      .fr = "Impossible de changer le nom d'utilisateur",
                      .hu = "A felhasználónév nem módosítható",
                      .ro = "Numele de utilizator nu poate fi schimbat",
                      .ru = "Не удалось изменить имя пользователя",
                      .tr = "Kullanıcı Adı Değiştirilemiyor",
                      .uk = "Не вдалося змінити ім'я користувача",
                      .zh = "无法更改用户名"});
  return tr.text();
}

// Needs two values, the user and the error. With only one filled in, the literal %2 would remain
// on screen.
const QString& Msg::cannotChangeUserNameText() {
  // %1 is the user and %2 the error. Passing both in one arg(name, error) call fills them in a
  // single pass. With arg(name).arg(error), a name such as "a%2" would bring in a second %2, and
  // the error would then replace that one as well. The br tags make this HTML, so both values are
  // read as markup too.
  static const Tr tr({.de = "Der Benutzername von %1 kann nicht geändert werden.<br/><br/>Fehler: %2",
                      .en = "Cannot change username for user %1.<br/><br/>Error: %2",
                      .es = "No se puede cambiar el nombre de usuario de %1.<br/><br/>Error: %2",
                      .fr = "Impossible de changer le nom d'utilisateur de %1.<br/><br/>Erreur : %2",
                      .hu = "%1 felhasználóneve nem módosítható.<br/><br/>Hiba: %2",
                      .ro = "Numele de utilizator al lui %1 nu poate fi schimbat.<br/><br/>Eroare: %2",
                      .ru = "Не удалось изменить имя пользователя %1.<br/><br/>Ошибка: %2",
                      .tr = "%1 kullanıcısının kullanıcı adı değiştirilemiyor.<br/><br/>Hata: %2",
                      .uk = "Не вдалося змінити ім'я користувача %1.<br/><br/>Помилка: %2",
                      .zh = "无法更改用户 %1 的用户名。<br/><br/>错误：%2"});
  return tr.text();
}

// The heading for success. English stresses "Successfully", while the other languages simply say
// that the name has changed, which means the same.
const QString& Msg::userNameChangedTitle() {
  static const Tr tr({.de = "Benutzername geändert",
                      .en = "Username Changed Successfully",
                      .es = "Nombre de usuario cambiado",
                      .fr = "Nom d'utilisateur changé",
                      .hu = "A felhasználónév módosult",
                      .ro = "Numele de utilizator a fost schimbat",
                      .ru = "Имя пользователя изменено",
                      .tr = "Kullanıcı Adı Değiştirildi",
                      .uk = "Ім'я користувача змінено",
                      .zh = "用户名已更改"});
  return tr.text();
}

// One marker and no markup, in contrast to the failure text with its two markers and br tags.
const QString& Msg::userNameChangedText() {
  // The sentence does not say whether %1 is the name before or after the change, so the caller's
  // choice decides what the reader understands. No language ends it with a full stop.
  static const Tr tr({.de = "Der Benutzername von %1 wurde geändert",
                      .en = "Username changed successfully for user %1",
                      .es = "Se cambió el nombre de usuario de %1",
                      .fr = "Le nom d'utilisateur de %1 a été changé",
                      .hu = "%1 felhasználóneve módosult",
                      .ro = "Numele de utilizator al lui %1 a fost schimbat",
                      .ru = "Имя пользователя %1 изменено",
                      .tr = "%1 kullanıcısının kullanıcı adı değiştirildi",
                      .uk = "Ім'я користувача %1 змінено",
                      .zh = "已更改用户 %1 的用户名"});
  return tr.text();
}

// Pairs with newUserName(). Neither contains a colon, so a caller that wants one has to add it.
const QString& Msg::currentUserName() {
  static const Tr tr({.de = "Aktueller Benutzername",
                      .en = "Current Username",
                      .es = "Nombre de usuario actual",
                      .fr = "Nom d'utilisateur actuel",
                      .hu = "Jelenlegi felhasználónév",
                      .ro = "Numele de utilizator actual",
                      .ru = "Текущее имя пользователя",
                      .tr = "Geçerli Kullanıcı Adı",
                      .uk = "Поточне ім'я користувача",
                      .zh = "当前用户名"});
  return tr.text();
}

// Keeps the same noun as currentUserName() in each language and changes only the adjective, so the
// two stay recognisable as old and new value of one thing.
const QString& Msg::newUserName() {
  static const Tr tr({.de = "Neuer Benutzername",
                      .en = "New Username",
                      .es = "Nuevo nombre de usuario",
                      .fr = "Nouveau nom d'utilisateur",
                      .hu = "Új felhasználónév",
                      .ro = "Numele de utilizator nou",
                      .ru = "Новое имя пользователя",
                      .tr = "Yeni Kullanıcı Adı",
                      .uk = "Нове ім'я користувача",
                      .zh = "新用户名"});
  return tr.text();
}

// The heading for a failed password change. Several languages shorten "user password" to
// "password" here, so it is not word for word the term of changeUserPassword().
const QString& Msg::cannotChangePasswordTitle() {
  static const Tr tr({.de = "Passwort kann nicht geändert werden",
                      .en = "Cannot Change User Password",
                      .es = "No se puede cambiar la contraseña",
                      .fr = "Impossible de changer le mot de passe",
                      .hu = "A jelszó nem módosítható",
                      .ro = "Parola nu poate fi schimbată",
                      .ru = "Не удалось изменить пароль",
                      .tr = "Kullanıcı Parolası Değiştirilemiyor",
                      .uk = "Не вдалося змінити пароль",
                      .zh = "无法更改用户密码"});
  return tr.text();
}

// Built like cannotChangeUserNameText(), so the same code can fill either one.
const QString& Msg::cannotChangePasswordText() {
  // %1 is the user, %2 the error, in that order in all languages, with br tags between the two
  // sentences. As there, one arg() call with both values keeps a % sign in the name from being
  // taken for a marker.
  static const Tr tr({.de = "Das Passwort von %1 kann nicht geändert werden.<br/><br/>Fehler: %2",
                      .en = "Cannot change user password for user %1.<br/><br/>Error: %2",
                      .es = "No se puede cambiar la contraseña de %1.<br/><br/>Error: %2",
                      .fr = "Impossible de changer le mot de passe de %1.<br/><br/>Erreur : %2",
                      .hu = "%1 jelszava nem módosítható.<br/><br/>Hiba: %2",
                      .ro = "Parola lui %1 nu poate fi schimbată.<br/><br/>Eroare: %2",
                      .ru = "Не удалось изменить пароль пользователя %1.<br/><br/>Ошибка: %2",
                      .tr = "%1 kullanıcısının parolası değiştirilemiyor.<br/><br/>Hata: %2",
                      .uk = "Не вдалося змінити пароль користувача %1.<br/><br/>Помилка: %2",
                      .zh = "无法更改用户 %1 的密码。<br/><br/>错误：%2"});
  return tr.text();
}

// The heading for success after a change. A reset reports through passwordSuccessfullyReset()
// instead, so that the two outcomes can be told apart.
const QString& Msg::passwordChangedTitle() {
  static const Tr tr({.de = "Passwort geändert",
                      .en = "User Password Changed Successfully",
                      .es = "Contraseña cambiada",
                      .fr = "Mot de passe changé",
                      .hu = "A jelszó módosult",
                      .ro = "Parola a fost schimbată",
                      .ru = "Пароль изменён",
                      .tr = "Kullanıcı Parolası Değiştirildi",
                      .uk = "Пароль змінено",
                      .zh = "用户密码已更改"});
  return tr.text();
}

// Names the user but not the password. Like userNameChangedText() it is plain text with one marker
// and no full stop.
const QString& Msg::passwordChangedText() {
  static const Tr tr({.de = "Das Passwort von %1 wurde geändert",
                      .en = "User password changed successfully for user %1",
                      .es = "Se cambió la contraseña de %1",
                      .fr = "Le mot de passe de %1 a été changé",
                      .hu = "%1 jelszava módosult",
                      .ro = "Parola lui %1 a fost schimbată",
                      .ru = "Пароль пользователя %1 изменён",
                      .tr = "%1 kullanıcısının parolası değiştirildi",
                      .uk = "Пароль користувача %1 змінено",
                      .zh = "已更改用户 %1 的密码"});
  return tr.text();
}

// Explains the step before it is taken: whose token is renewed, what a token is for, and that the
// old one stops working. The "if any" covers a user who has had no token so far, so one text
// serves both the first token and later ones.
const QString& Msg::renewWebApiTokenExplanation() {
  // HTML in three p elements, with the user as %1 in bold; a widget that shows plain text would
  // print the tags. Each language must close the paragraphs it opens. Some tags stand at the edge
  // of a literal and belong to the text in the next piece, so take care when the lines are wrapped
  // anew.
  static const Tr tr(
      {.de = "<p>Sie sind dabei, das Web-API-Zugriffstoken für den Benutzer <b>%1</b> zu erneuern</p><p>Um über die "
             "Web-API mit dem Quelda-Server zu kommunizieren, müssen Sie dieses Token mit jeder HTTP-Anfrage "
             "senden.</p><p>Hinweis: Das alte Web-API-Zugriffstoken (falls vorhanden) wird ungültig.</p>",
       .en = "<p>You are about to renew Web API Access Token for user <b>%1</b></p><p>In order to communicate with the "
             "quelda server through its Web API, you need to send this token with every HTTP-request.</p><p>Note: The "
             "old web API Access Token (if any) will be invalidated.</p>",
       .es = "<p>Está a punto de renovar el token de acceso a la API web del usuario <b>%1</b></p><p>Para comunicarse "
             "con el servidor de Quelda a través de su API web, debe enviar este token con cada solicitud "
             "HTTP.</p><p>Nota: el token de acceso a la API web anterior (si lo hay) dejará de ser válido.</p>",
       .fr = "<p>Vous êtes sur le point de renouveler le jeton d'accès à l'API Web de l'utilisateur <b>%1</b></p><p>Pour "
             "communiquer avec le serveur Quelda via son API Web, vous devez envoyer ce jeton avec chaque requête "
             "HTTP.</p><p>Remarque : l'ancien jeton d'accès à l'API Web (s'il existe) sera invalidé.</p>",
       .hu = "<p>Éppen megújítja <b>%1</b> felhasználó Web API hozzáférési tokenjét</p><p>Ahhoz, hogy a Web API-n "
             "keresztül kommunikáljon a Quelda szerverrel, ezt a tokent minden HTTP-kéréssel el kell küldenie.</p><p>"
             "Megjegyzés: a régi Web API hozzáférési token (ha van) érvényét veszti.</p>",
       .ro = "<p>Sunteți pe cale să reînnoiți tokenul de acces la API-ul web pentru utilizatorul <b>%1</b></p><p>Pentru "
             "a comunica cu serverul Quelda prin API-ul său web, trebuie să trimiteți acest token cu fiecare cerere "
             "HTTP.</p><p>Notă: vechiul token de acces la API-ul web (dacă există) va fi invalidat.</p>",
       .ru = "<p>Вы собираетесь обновить токен доступа к веб-API пользователя <b>%1</b></p><p>Чтобы обращаться к "
             "серверу Quelda через его веб-API, этот токен нужно отправлять с каждым HTTP-запросом.</p><p>Примечание: "
             "старый токен доступа к веб-API (если он есть) станет недействительным.</p>",
       .tr = "<p><b>%1</b> kullanıcısının Web API erişim belirtecini yenilemek üzeresiniz</p><p>Quelda sunucusuyla Web "
             "API'si üzerinden iletişim kurmak için bu belirteci her HTTP isteğiyle göndermeniz gerekir.</p><p>Not: "
             "Eski Web API erişim belirteci (varsa) geçersiz olacaktır.</p>",
       .uk = "<p>Ви збираєтеся оновити токен доступу до веб-API користувача <b>%1</b></p><p>Щоб звертатися до сервера "
             "Quelda через його веб-API, цей токен потрібно надсилати з кожним HTTP-запитом.</p><p>Примітка: старий "
             "токен доступу до веб-API (якщо він є) стане недійсним.</p>",
       .zh = "<p>您即将为用户 <b>%1</b> 更新 Web API 访问令牌</p><p>要通过 Web API 与 Quelda 服务器通信，每个 HTTP "
             "请求都需要附带此令牌。</p><p>注意：旧的 Web API 访问令牌（如有）将失效。</p>"});
  return tr.text();
}

// An introduction that ends with a colon. The token is not part of the template: the caller shows
// it separately, beneath this line.
const QString& Msg::webApiTokenShownBelow() {
  // The only marker is %1, the user. A second arg() call with the token would find no marker to
  // fill, and the token would not appear.
  static const Tr tr({.de = "Das Web-API-Zugriffstoken von %1 steht unten:",
                      .en = "Web API Access Token for user %1 is shown below:",
                      .es = "A continuación se muestra el token de acceso a la API web de %1:",
                      .fr = "Le jeton d'accès à l'API Web de %1 est affiché ci-dessous :",
                      .hu = "%1 Web API hozzáférési tokenje lent látható:",
                      .ro = "Tokenul de acces la API-ul web al lui %1 este afișat mai jos:",
                      .ru = "Ниже показан токен доступа к веб-API пользователя %1:",
                      .tr = "%1 kullanıcısının Web API erişim belirteci aşağıda gösterilir:",
                      .uk = "Нижче показано токен доступу до веб-API користувача %1:",
                      .zh = "用户 %1 的 Web API 访问令牌如下："});
  return tr.text();
}

// A fixed reminder without marker or markup, so it can be shown as it is in either kind of widget.
// The comparison with a password is the point: it tells the reader how to handle the token without
// explaining what it can do.
const QString& Msg::webApiTokenNote() {
  static const Tr tr({.de = "Hinweis: Behandeln Sie das Web-API-Zugriffstoken wie Ihr Passwort und halten Sie es "
                            "geheim",
                      .en = "Note: Treat the Web API Access Token like your password and keep it secret",
                      .es = "Nota: trate el token de acceso a la API web como su contraseña y manténgalo en secreto",
                      .fr = "Remarque : traitez le jeton d'accès à l'API Web comme votre mot de passe et gardez-le "
                            "secret",
                      .hu = "Megjegyzés: a Web API hozzáférési tokent kezelje úgy, mint a jelszavát, és tartsa "
                            "titokban",
                      .ro = "Notă: tratați tokenul de acces la API-ul web ca pe parola dvs. și păstrați-l secret",
                      .ru = "Примечание: обращайтесь с токеном доступа к веб-API как с паролем и храните его в "
                            "тайне",
                      .tr = "Not: Web API erişim belirtecini parolanız gibi gizli tutun",
                      .uk = "Примітка: поводьтеся з токеном доступу до веб-API як із паролем і тримайте його в "
                            "таємниці",
                      .zh = "注意：请像对待密码一样对待 Web API 访问令牌，并妥善保密"});
  return tr.text();
}

// The heading for the question before a reset. It names no user; passwordWillBeReset() supplies
// that.
const QString& Msg::resetPasswordConfirmationTitle() {
  static const Tr tr({.de = "Zurücksetzen des Passworts bestätigen",
                      .en = "Reset User Password Confirmation",
                      .es = "Confirmar el restablecimiento de la contraseña",
                      .fr = "Confirmer la réinitialisation du mot de passe",
                      .hu = "Jelszó-visszaállítás megerősítése",
                      .ro = "Confirmați resetarea parolei",
                      .ru = "Подтверждение сброса пароля",
                      .tr = "Parola Sıfırlama Onayı",
                      .uk = "Підтвердження скидання пароля",
                      .zh = "确认重置用户密码"});
  return tr.text();
}

// Only states what will happen and asks nothing, so the question must come from the dialog around
// it.
const QString& Msg::passwordWillBeReset() {
  // %1 is the user, and there is no markup. The tense matters: this is the future, shown before
  // the reset, while passwordSuccessfullyReset() reports it as done.
  static const Tr tr({.de = "Das Passwort von %1 wird zurückgesetzt.",
                      .en = "The user password for %1 will be reset.",
                      .es = "Se restablecerá la contraseña de %1.",
                      .fr = "Le mot de passe de %1 sera réinitialisé.",
                      .hu = "%1 jelszava visszaáll.",
                      .ro = "Parola lui %1 va fi resetată.",
                      .ru = "Пароль пользователя %1 будет сброшен.",
                      .tr = "%1 kullanıcısının parolası sıfırlanacak.",
                      .uk = "Пароль користувача %1 буде скинуто.",
                      .zh = "将重置用户 %1 的密码。"});
  return tr.text();
}

// Unlike the other failure headings, this one is a template. Used without arg() it would show a
// literal "%1 - " at the front.
const QString& Msg::resetPasswordFailureTitle() {
  // The marker comes first in all ten languages, followed by " - ", so the name leads and stays
  // visible if a long title is cut at the end. With "demo" the English heading reads "demo - Reset
  // User Password Failure".
  static const Tr tr({.de = "%1 - Passwort konnte nicht zurückgesetzt werden",
                      .en = "%1 - Reset User Password Failure",
                      .es = "%1 - No se pudo restablecer la contraseña",
                      .fr = "%1 - Échec de la réinitialisation du mot de passe",
                      .hu = "%1 - A jelszó visszaállítása sikertelen",
                      .ro = "%1 - Resetarea parolei a eșuat",
                      .ru = "%1 - Не удалось сбросить пароль",
                      .tr = "%1 - Parola sıfırlanamadı",
                      .uk = "%1 - Не вдалося скинути пароль",
                      .zh = "%1 - 重置用户密码失败"});
  return tr.text();
}

// The text for a failed reset, with the user and the error; its heading
// resetPasswordFailureTitle() needs the user as well.
const QString& Msg::cannotResetPasswordText() {
  // %1 is the user, %2 the error, and br tags separate them, as in cannotChangePasswordText().
  // Both values should go into one arg() call for the reason given at cannotChangeUserNameText().
  static const Tr tr({.de = "Das Passwort von %1 kann nicht zurückgesetzt werden.<br/><br/>Fehler: %2",
                      .en = "Cannot reset user password for user %1.<br/><br/>Error: %2",
                      .es = "No se puede restablecer la contraseña de %1.<br/><br/>Error: %2",
                      .fr = "Impossible de réinitialiser le mot de passe de %1.<br/><br/>Erreur : %2",
                      .hu = "%1 jelszava nem állítható vissza.<br/><br/>Hiba: %2",
                      .ro = "Parola lui %1 nu poate fi resetată.<br/><br/>Eroare: %2",
                      .ru = "Не удалось сбросить пароль пользователя %1.<br/><br/>Ошибка: %2",
                      .tr = "%1 kullanıcısının parolası sıfırlanamıyor.<br/><br/>Hata: %2",
                      .uk = "Не вдалося скинути пароль користувача %1.<br/><br/>Помилка: %2",
                      .zh = "无法重置用户 %1 的密码。<br/><br/>错误：%2"});
  return tr.text();
}

// Has no marker, although the heading for the failed case has one, so calling arg() on it would
// only make Qt log a warning.
const QString& Msg::passwordSuccessfullyReset() {
  static const Tr tr({.de = "Passwort zurückgesetzt",
                      .en = "User password successfully reset",
                      .es = "Contraseña restablecida",
                      .fr = "Mot de passe réinitialisé",
                      .hu = "A jelszó visszaállt",
                      .ro = "Parola a fost resetată",
                      .ru = "Пароль сброшен",
                      .tr = "Kullanıcı parolası sıfırlandı",
                      .uk = "Пароль скинуто",
                      .zh = "用户密码已重置"});
  return tr.text();
}

// Introduces the link the user can log in with after a reset. It ends with a colon and does not
// contain the link, which the caller shows below it.
const QString& Msg::temporaryLinkShownBelow() {
  // %1 is the user, not the link. The wording says that the link is temporary but gives no
  // duration, so the text stays true if the period changes.
  static const Tr tr({.de = "Der vorübergehende Anmeldelink für %1 steht unten:",
                      .en = "Temporary login link for user %1 is shown below:",
                      .es = "A continuación se muestra el enlace temporal de inicio de sesión de %1:",
                      .fr = "Le lien de connexion temporaire de %1 est affiché ci-dessous :",
                      .hu = "%1 ideiglenes bejelentkezési hivatkozása lent látható:",
                      .ro = "Linkul temporar de autentificare al lui %1 este afișat mai jos:",
                      .ru = "Ниже показана временная ссылка для входа пользователя %1:",
                      .tr = "%1 kullanıcısının geçici giriş bağlantısı aşağıda gösterilir:",
                      .uk = "Нижче показано тимчасове посилання для входу користувача %1:",
                      .zh = "用户 %1 的临时登录链接如下："});
  return tr.text();
}

// The companion of temporaryLinkShownBelow(). It is needed because whoever has the link can log in
// as that user, so it must reach nobody else.
const QString& Msg::treatLinkAsSecret() {
  // HTML, since the warning is in bold, though the introduction that goes with it is plain text.
  // Only the warning is inside the b element; %1, the user, stands outside it. Filled in, the name
  // is still read as part of the markup.
  static const Tr tr({.de = "Hinweis: <b>Behandeln Sie den Link vertraulich</b> und geben Sie ihn nur %1",
                      .en = "Note: <b>Treat the link as secret</b> and give it only to %1",
                      .es = "Nota: <b>trate el enlace como secreto</b> y déselo solo a %1",
                      .fr = "Remarque : <b>gardez ce lien secret</b> et ne le donnez qu'à %1",
                      .hu = "Megjegyzés: <b>a hivatkozást kezelje titokként</b>, és csak %1 kapja meg",
                      .ro = "Notă: <b>păstrați linkul secret</b> și dați-l doar lui %1",
                      .ru = "Примечание: <b>храните ссылку в тайне</b> и передайте её только пользователю %1",
                      .tr = "Not: <b>Bağlantıyı gizli tutun</b> ve yalnızca %1 kullanıcısına verin",
                      .uk = "Примітка: <b>тримайте посилання в таємниці</b> й передайте його лише користувачеві %1",
                      .zh = "注意：<b>请对链接保密</b>，只提供给 %1"});
  return tr.text();
}

// The heading for unsavedProfileChanges(). It is general enough for other editors, while the
// longer text speaks of profile fields.
const QString& Msg::unsavedChanges() {
  static const Tr tr({.de = "Ungespeicherte Änderungen",
                      .en = "Unsaved Changes",
                      .es = "Cambios sin guardar",
                      .fr = "Modifications non enregistrées",
                      .hu = "Nem mentett módosítások",
                      .ro = "Modificări nesalvate",
                      .ru = "Несохранённые изменения",
                      .tr = "Kaydedilmemiş Değişiklikler",
                      .uk = "Незбережені зміни",
                      .zh = "未保存的更改"});
  return tr.text();
}

// States the situation and asks whether to save, so "yes" has to mean saving and "no" discarding.
// Turning the question round in one language would swap the meaning of the buttons there.
const QString& Msg::unsavedProfileChanges() {
  // No marker and no markup; the question is set apart by a blank line made of line breaks, so it
  // needs a plain-text widget to look as intended.
  static const Tr tr({.de = "Die Profilfelder enthalten ungespeicherte Änderungen. \r\n\r\nMöchten Sie die "
                            "Änderungen speichern?",
                      .en = "You have unsaved changes in the profile fields. \r\n\r\nDo you want to save the "
                            "changes?",
                      .es = "Hay cambios sin guardar en los campos del perfil. \r\n\r\n¿Quiere guardar los cambios?",
                      .fr = "Les champs du profil contiennent des modifications non enregistrées. "
                            "\r\n\r\nVoulez-vous enregistrer les modifications ?",
                      .hu = "A profil mezőiben nem mentett módosítások vannak. \r\n\r\nMenti a módosításokat?",
                      .ro = "Câmpurile profilului conțin modificări nesalvate. \r\n\r\nDoriți să salvați "
                            "modificările?",
                      .ru = "В полях профиля есть несохранённые изменения. \r\n\r\nСохранить изменения?",
                      .tr = "Profil alanlarında kaydedilmemiş değişiklikler var. \r\n\r\nDeğişiklikleri kaydetmek "
                            "istiyor musunuz?",
                      .uk = "У полях профілю є незбережені зміни. \r\n\r\nЗберегти зміни?",
                      .zh = "资料字段中有未保存的更改。\r\n\r\n是否保存更改？"});
  return tr.text();
}

// A single word for going back to the stored values. German and Hungarian use the same noun for
// resetting a password, so those translations can't be changed by search and replace across the
// whole table.
const QString& Msg::revert() {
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

}  // namespace user_actions_impl
