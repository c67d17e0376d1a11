#include "views/user_actions/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace user_actions_impl {

namespace {

// German, English, Spanish, French, Hungarian, Romanian, Russian, Turkish, Ukrainian, Chinese.
QMap<Tr::LanguageId, QString> userActionsWordings(const char* de, const char* en, const char* es, const char* fr,
                                                  const char* hu, const char* ro, const char* ru, const char* tr,
                                                  const char* uk, const char* zh) {
  return {{Tr::German, QString::fromUtf8(de)},    {Tr::English, QString::fromUtf8(en)},
          {Tr::Spanish, QString::fromUtf8(es)},   {Tr::French, QString::fromUtf8(fr)},
          {Tr::Hungarian, QString::fromUtf8(hu)}, {Tr::Romanian, QString::fromUtf8(ro)},
          {Tr::Russian, QString::fromUtf8(ru)},   {Tr::Turkish, QString::fromUtf8(tr)},
          {Tr::Ukrainian, QString::fromUtf8(uk)}, {Tr::Chinese, QString::fromUtf8(zh)}};
}

}  // namespace

#define USER_ACTIONS_TEXT(name, ...)                            \
  const QString& Msg::name() {                                  \
    static const Tr wording(userActionsWordings(__VA_ARGS__)); \
    return wording.text();                                      \
  }

USER_ACTIONS_TEXT(webAPIAccessToken, "Web-API-Zugriffstoken", "Web API Access Token", "Token de acceso a la API web",
                  "Jeton d'accès à l'API Web", "Web API hozzáférési token", "Token de acces la API-ul web",
                  "Токен доступа к веб-API", "Web API erişim belirteci", "Токен доступу до веб-API",
                  "Web API 访问令牌")
USER_ACTIONS_TEXT(renewWebAPIAccessToken, "Web-API-Zugriffstoken erneuern", "Renew Web-API Access Token",
                  "Renovar el token de acceso a la API web", "Renouveler le jeton d'accès à l'API Web",
                  "Web API hozzáférési token megújítása", "Reînnoiește tokenul de acces la API-ul web",
                  "Обновить токен доступа к веб-API", "Web API erişim belirtecini yenile",
                  "Оновити токен доступу до веб-API", "更新 Web API 访问令牌")
USER_ACTIONS_TEXT(myUserProfile, "Mein Benutzerprofil", "My User Profile", "Mi perfil de usuario",
                  "Mon profil utilisateur", "Saját felhasználói profil", "Profilul meu de utilizator",
                  "Мой профиль пользователя", "Kullanıcı profilim", "Мій профіль користувача", "我的用户资料")
USER_ACTIONS_TEXT(editMyUserPicture, "Mein Benutzerbild bearbeiten", "Edit my User Picture",
                  "Editar mi imagen de usuario", "Modifier mon image utilisateur", "Saját felhasználói kép szerkesztése",
                  "Editează imaginea mea de utilizator", "Изменить моё изображение пользователя",
                  "Kullanıcı resmimi düzenle", "Змінити моє зображення користувача", "编辑我的用户头像")
USER_ACTIONS_TEXT(editUserPicture, "Benutzerbild bearbeiten", "Edit User Picture", "Editar imagen de usuario",
                  "Modifier l'image utilisateur", "Felhasználói kép szerkesztése", "Editează imaginea utilizatorului",
                  "Изменить изображение пользователя", "Kullanıcı resmini düzenle", "Змінити зображення користувача",
                  "编辑用户头像")
USER_ACTIONS_TEXT(changeMyUserName, "Meinen Benutzernamen ändern", "Change My Username",
                  "Cambiar mi nombre de usuario", "Changer mon nom d'utilisateur", "Saját felhasználónév módosítása",
                  "Schimbă-mi numele de utilizator", "Изменить моё имя пользователя", "Kullanıcı adımı değiştir",
                  "Змінити моє ім'я користувача", "更改我的用户名")
USER_ACTIONS_TEXT(changeUserName, "Benutzernamen ändern", "Change Username", "Cambiar nombre de usuario",
                  "Changer le nom d'utilisateur", "Felhasználónév módosítása", "Schimbă numele de utilizator",
                  "Изменить имя пользователя", "Kullanıcı adını değiştir", "Змінити ім'я користувача", "更改用户名")
USER_ACTIONS_TEXT(changeMyUserPassword, "Mein Benutzerpasswort ändern", "Change My User Password",
                  "Cambiar mi contraseña de usuario", "Changer mon mot de passe", "Saját jelszó módosítása",
                  "Schimbă-mi parola de utilizator", "Изменить мой пароль", "Kullanıcı parolamı değiştir",
                  "Змінити мій пароль", "更改我的用户密码")
USER_ACTIONS_TEXT(changeUserPassword, "Benutzerpasswort ändern", "Change User Password",
                  "Cambiar contraseña de usuario", "Changer le mot de passe de l'utilisateur",
                  "Felhasználói jelszó módosítása", "Schimbă parola utilizatorului", "Изменить пароль пользователя",
                  "Kullanıcı parolasını değiştir", "Змінити пароль користувача", "更改用户密码")
USER_ACTIONS_TEXT(resetUserPassword, "Benutzerpasswort zurücksetzen", "Reset User Password",
                  "Restablecer contraseña de usuario", "Réinitialiser le mot de passe de l'utilisateur",
                  "Felhasználói jelszó visszaállítása", "Resetează parola utilizatorului", "Сбросить пароль пользователя",
                  "Kullanıcı parolasını sıfırla", "Скинути пароль користувача", "重置用户密码")
USER_ACTIONS_TEXT(suspendUserAccount, "Benutzerkonto sperren", "Suspend User Account", "Suspender cuenta de usuario",
                  "Suspendre le compte utilisateur", "Felhasználói fiók felfüggesztése",
                  "Suspendă contul de utilizator", "Приостановить учётную запись", "Kullanıcı hesabını askıya al",
                  "Призупинити обліковий запис", "暂停用户帐户")
USER_ACTIONS_TEXT(resumeUserAccount, "Benutzerkonto entsperren", "Resume User Account",
                  "Reanudar cuenta de usuario", "Réactiver le compte utilisateur", "Felhasználói fiók visszaállítása",
                  "Reactivează contul de utilizator", "Возобновить учётную запись", "Kullanıcı hesabını devam ettir",
                  "Відновити обліковий запис", "恢复用户帐户")
USER_ACTIONS_TEXT(enableAdminRole, "Rolle \"Admin\" aktivieren", "Enable \"Admin\" Role",
                  "Activar el rol \"Admin\"", "Activer le rôle \"Admin\"", "\"Admin\" szerepkör engedélyezése",
                  "Activează rolul \"Admin\"", "Включить роль \"Admin\"", "\"Admin\" rolünü etkinleştir",
                  "Увімкнути роль \"Admin\"", "启用\"Admin\"角色")
USER_ACTIONS_TEXT(disableAdminRole, "Rolle \"Admin\" deaktivieren", "Disable \"Admin\" Role",
                  "Desactivar el rol \"Admin\"", "Désactiver le rôle \"Admin\"", "\"Admin\" szerepkör letiltása",
                  "Dezactivează rolul \"Admin\"", "Отключить роль \"Admin\"", "\"Admin\" rolünü devre dışı bırak",
                  "Вимкнути роль \"Admin\"", "禁用\"Admin\"角色")
USER_ACTIONS_TEXT(deleteUser, "Benutzer löschen", "Delete User", "Eliminar usuario", "Supprimer l'utilisateur",
                  "Felhasználó törlése", "Șterge utilizatorul", "Удалить пользователя", "Kullanıcıyı sil",
                  "Видалити користувача", "删除用户")
USER_ACTIONS_TEXT(cancelDeletion, "Löschen abbrechen", "Cancel Deletion", "Cancelar eliminación",
                  "Annuler la suppression", "Törlés visszavonása", "Anulează ștergerea", "Отменить удаление",
                  "Silmeyi iptal et", "Скасувати видалення", "取消删除")
USER_ACTIONS_TEXT(copyLinkToUser, "Link zum Benutzer kopieren", "Copy link to user", "Copiar enlace al usuario",
                  "Copier le lien vers l'utilisateur", "Felhasználó hivatkozásának másolása",
                  "Copiază linkul către utilizator", "Копировать ссылку на пользователя",
                  "Kullanıcı bağlantısını kopyala", "Копіювати посилання на користувача", "复制用户链接")
USER_ACTIONS_TEXT(userAccountSettings, "Benutzerkonto-Einstellungen", "User Account Settings",
                  "Configuración de la cuenta de usuario", "Paramètres du compte utilisateur",
                  "Felhasználói fiók beállításai", "Setările contului de utilizator", "Настройки учётной записи",
                  "Kullanıcı hesabı ayarları", "Налаштування облікового запису", "用户帐户设置")
USER_ACTIONS_TEXT(manageUsers, "Benutzer verwalten", "Manage Users", "Administrar usuarios", "Gérer les utilisateurs",
                  "Felhasználók kezelése", "Gestionează utilizatorii", "Управление пользователями",
                  "Kullanıcıları yönet", "Керування користувачами", "管理用户")
USER_ACTIONS_TEXT(createNewUser, "Neuen Benutzer anlegen", "Create New User", "Crear nuevo usuario",
                  "Créer un nouvel utilisateur", "Új felhasználó létrehozása", "Creează utilizator nou",
                  "Создать пользователя", "Yeni kullanıcı oluştur", "Створити користувача", "创建新用户")
USER_ACTIONS_TEXT(import, "Importieren", "Import", "Importar", "Importer", "Importálás", "Importă", "Импорт",
                  "İçe aktar", "Імпорт", "导入")
USER_ACTIONS_TEXT(importUsersFromJson, "Benutzer aus JSON importieren", "Import users from JSON",
                  "Importar usuarios desde JSON", "Importer des utilisateurs depuis JSON",
                  "Felhasználók importálása JSON-ból", "Importă utilizatori din JSON",
                  "Импорт пользователей из JSON", "Kullanıcıları JSON'dan içe aktar",
                  "Імпорт користувачів з JSON", "从 JSON 导入用户")
USER_ACTIONS_TEXT(search, "Suchen", "Search", "Buscar", "Rechercher", "Keresés", "Caută", "Поиск", "Ara", "Пошук",
                  "搜索")
USER_ACTIONS_TEXT(suspendConfirmation, "Sperren bestätigen", "Suspend Confirmation", "Confirmar suspensión",
                  "Confirmation de la suspension", "Felfüggesztés megerősítése", "Confirmare suspendare",
                  "Подтверждение приостановки", "Askıya alma onayı", "Підтвердження призупинення", "暂停确认")
USER_ACTIONS_TEXT(
    suspendConfirmationText,
    "Die Verbindung des Benutzers %1 wird sofort getrennt und er kann sich nicht mehr am Server anmelden. \r\n\r\n "
    "Sind Sie sicher?",
    "The user %1 will be disconnected immediately and no longer be able to login to the server. \r\n\r\n Are you "
    "sure?",
    "El usuario %1 será desconectado inmediatamente y ya no podrá iniciar sesión en el servidor. \r\n\r\n ¿Está "
    "seguro?",
    "L'utilisateur %1 sera déconnecté immédiatement et ne pourra plus se connecter au serveur. \r\n\r\n Êtes-vous "
    "sûr ?",
    "%1 felhasználó kapcsolata azonnal megszakad, és többé nem tud bejelentkezni a szerverre. \r\n\r\n Biztos benne?",
    "Utilizatorul %1 va fi deconectat imediat și nu se va mai putea autentifica pe server. \r\n\r\n Sunteți sigur?",
    "Пользователь %1 будет немедленно отключён и больше не сможет войти на сервер. \r\n\r\n Вы уверены?",
    "%1 kullanıcısının bağlantısı hemen kesilecek ve artık sunucuya giriş yapamayacak. \r\n\r\n Emin misiniz?",
    "Користувача %1 буде негайно відключено, і він більше не зможе увійти на сервер. \r\n\r\n Ви впевнені?",
    "用户 %1 将立即断开连接，并且无法再登录服务器。 \r\n\r\n 您确定吗？")
USER_ACTIONS_TEXT(resumeConfirmation, "Entsperren bestätigen", "Resume Confirmation", "Confirmar reanudación",
                  "Confirmation de la réactivation", "Visszaállítás megerősítése", "Confirmare reactivare",
                  "Подтверждение возобновления", "Devam ettirme onayı", "Підтвердження відновлення", "恢复确认")
USER_ACTIONS_TEXT(resumeConfirmationText,
                  "Der Benutzer %1 kann sich wieder am Server anmelden. \r\n\r\n Sind Sie sicher?",
                  "The user %1 will be able to login to the server again. \r\n\r\n Are you sure?",
                  "El usuario %1 podrá volver a iniciar sesión en el servidor. \r\n\r\n ¿Está seguro?",
                  "L'utilisateur %1 pourra de nouveau se connecter au serveur. \r\n\r\n Êtes-vous sûr ?",
                  "%1 felhasználó újra be tud jelentkezni a szerverre. \r\n\r\n Biztos benne?",
                  "Utilizatorul %1 se va putea autentifica din nou pe server. \r\n\r\n Sunteți sigur?",
                  "Пользователь %1 снова сможет войти на сервер. \r\n\r\n Вы уверены?",
                  "%1 kullanıcısı sunucuya yeniden giriş yapabilecek. \r\n\r\n Emin misiniz?",
                  "Користувач %1 знову зможе увійти на сервер. \r\n\r\n Ви впевнені?",
                  "用户 %1 将能够再次登录服务器。 \r\n\r\n 您确定吗？")
USER_ACTIONS_TEXT(
    importSendingPageText,
    "%1 Benutzer wurden aus der JSON-Datei gelesen und können auf den Quelda-Server importiert werden.\r\n\r\n"
    "Bereits vorhandene Benutzer bleiben unverändert.\r\n\r\nMöchten Sie den Import wirklich starten?",
    "%1 users have been extracted from the JSON file and are ready to be imported to the Quelda server.\r\n\r\n"
    "Users that already exist on the server will remain untouched.\r\n\r\nAre you sure you want to start the import?",
    "Se han extraído %1 usuarios del archivo JSON, listos para importarse al servidor Quelda.\r\n\r\n"
    "Los usuarios que ya existen en el servidor no se modificarán.\r\n\r\n¿Seguro que desea iniciar la importación?",
    "%1 utilisateurs ont été extraits du fichier JSON et sont prêts à être importés sur le serveur Quelda.\r\n\r\n"
    "Les utilisateurs qui existent déjà sur le serveur ne seront pas modifiés.\r\n\r\nVoulez-vous vraiment lancer "
    "l'importation ?",
    "%1 felhasználó került kiolvasásra a JSON-fájlból, és importálható a Quelda szerverre.\r\n\r\n"
    "A szerveren már létező felhasználók változatlanok maradnak.\r\n\r\nBiztosan elindítja az importálást?",
    "%1 utilizatori au fost extrași din fișierul JSON și sunt gata de import pe serverul Quelda.\r\n\r\n"
    "Utilizatorii care există deja pe server rămân neschimbați.\r\n\r\nSigur doriți să începeți importul?",
    "Из файла JSON извлечено пользователей: %1, они готовы к импорту на сервер Quelda.\r\n\r\n"
    "Пользователи, уже существующие на сервере, останутся без изменений.\r\n\r\nНачать импорт?",
    "JSON dosyasından %1 kullanıcı çıkarıldı ve Quelda sunucusuna aktarılmaya hazır.\r\n\r\n"
    "Sunucuda zaten var olan kullanıcılar değiştirilmeyecek.\r\n\r\nİçe aktarmayı başlatmak istediğinizden emin "
    "misiniz?",
    "З файлу JSON отримано користувачів: %1, їх готово до імпорту на сервер Quelda.\r\n\r\n"
    "Користувачі, які вже існують на сервері, залишаться без змін.\r\n\r\nПочати імпорт?",
    "已从 JSON 文件中提取 %1 个用户，可导入到 Quelda 服务器。\r\n\r\n服务器上已存在的用户将保持不变。\r\n\r\n"
    "确定要开始导入吗？")
USER_ACTIONS_TEXT(importCompleted, "Der Benutzerimport wurde erfolgreich abgeschlossen.",
                  "User import completed successfully.", "La importación de usuarios se completó correctamente.",
                  "L'importation des utilisateurs s'est terminée avec succès.",
                  "A felhasználók importálása sikeresen befejeződött.", "Importul utilizatorilor a reușit.",
                  "Импорт пользователей успешно завершён.", "Kullanıcı içe aktarma başarıyla tamamlandı.",
                  "Імпорт користувачів успішно завершено.", "用户导入已成功完成。")

USER_ACTIONS_TEXT(deleteUserConfirmation, "Löschen des Benutzers bestätigen", "Delete User Confirmation",
                  "Confirmar eliminación de usuario", "Confirmation de la suppression de l'utilisateur",
                  "Felhasználó törlésének megerősítése", "Confirmare ștergere utilizator",
                  "Подтверждение удаления пользователя", "Kullanıcı silme onayı", "Підтвердження видалення користувача",
                  "删除用户确认")
USER_ACTIONS_TEXT(
    deleteUserConfirmationText,
    "Der Benutzer <b>%1</b> wird mit allen seinen Nachrichten und Anhängen endgültig gelöscht.<br/><br/>Warnung: Das "
    "Löschen eines Benutzers ist ein sehr destruktiver und nicht empfohlener Vorgang. Meist genügt es, sein Konto zu "
    "sperren.<br/><br/>Möchten Sie diesen Benutzer wirklich löschen?",
    "The user <b>%1</b> will be deleted permanently along with all its messages and attachments, if any.<br/><br/>"
    "Warning: Deleting a user is a very destructive and not recommended operation. In most cases, instead of deleting "
    "a user, it is enough to suspend his or her account.<br/><br/>Are you sure you want to delete this user?",
    "El usuario <b>%1</b> se eliminará permanentemente junto con todos sus mensajes y archivos adjuntos.<br/><br/>"
    "Advertencia: eliminar un usuario es una operación muy destructiva y no recomendada. En la mayoría de los casos "
    "basta con suspender su cuenta.<br/><br/>¿Seguro que desea eliminar este usuario?",
    "L'utilisateur <b>%1</b> sera supprimé définitivement avec tous ses messages et pièces jointes.<br/><br/>"
    "Attention : supprimer un utilisateur est une opération très destructrice et déconseillée. Le plus souvent, il "
    "suffit de suspendre son compte.<br/><br/>Voulez-vous vraiment supprimer cet utilisateur ?",
    "<b>%1</b> felhasználó véglegesen törlődik az összes üzenetével és mellékletével együtt.<br/><br/>Figyelem: egy "
    "felhasználó törlése nagyon romboló és nem javasolt művelet. A legtöbb esetben elég felfüggeszteni a fiókját."
    "<br/><br/>Biztosan törli ezt a felhasználót?",
    "Utilizatorul <b>%1</b> va fi șters definitiv împreună cu toate mesajele și atașamentele sale.<br/><br/>Atenție: "
    "ștergerea unui utilizator este o operație foarte distructivă și nerecomandată. De cele mai multe ori este "
    "suficient să îi suspendați contul.<br/><br/>Sigur doriți să ștergeți acest utilizator?",
    "Пользователь <b>%1</b> будет удалён навсегда вместе со всеми его сообщениями и вложениями.<br/><br/>"
    "Внимание: удаление пользователя — очень разрушительная и не рекомендуемая операция. Обычно достаточно "
    "приостановить его учётную запись.<br/><br/>Вы уверены, что хотите удалить этого пользователя?",
    "<b>%1</b> kullanıcısı tüm mesajları ve ekleriyle birlikte kalıcı olarak silinecek.<br/><br/>Uyarı: Bir "
    "kullanıcıyı silmek çok yıkıcı ve önerilmeyen bir işlemdir. Çoğu durumda hesabını askıya almak yeterlidir."
    "<br/><br/>Bu kullanıcıyı silmek istediğinizden emin misiniz?",
    "Користувача <b>%1</b> буде остаточно видалено разом з усіма його повідомленнями та вкладеннями.<br/><br/>"
    "Увага: видалення користувача — дуже руйнівна й не рекомендована операція. Зазвичай досить призупинити його "
    "обліковий запис.<br/><br/>Ви впевнені, що хочете видалити цього користувача?",
    "用户 <b>%1</b> 将被永久删除，包括其所有消息和附件。<br/><br/>警告：删除用户是一项极具破坏性且不推荐的操作。"
    "大多数情况下，暂停其帐户即可。<br/><br/>确定要删除此用户吗？")
USER_ACTIONS_TEXT(enableAdminRoleConfirmation, "Rolle \"Admin\" aktivieren – Bestätigung",
                  "Enable \"Admin\" Role Confirmation", "Confirmar activación del rol \"Admin\"",
                  "Confirmation de l'activation du rôle \"Admin\"", "\"Admin\" szerepkör engedélyezésének megerősítése",
                  "Confirmare activare rol \"Admin\"", "Подтверждение включения роли \"Admin\"",
                  "\"Admin\" rolünü etkinleştirme onayı", "Підтвердження ввімкнення ролі \"Admin\"",
                  "启用\"Admin\"角色确认")
USER_ACTIONS_TEXT(enableAdminRoleConfirmationText,
                  "Der Benutzer %1 erhält Administratorrechte und vollen Zugriff auf alles.",
                  "The user %1 will get administrator rights and full access to everything.",
                  "El usuario %1 obtendrá derechos de administrador y acceso total a todo.",
                  "L'utilisateur %1 obtiendra les droits d'administrateur et un accès complet à tout.",
                  "%1 felhasználó rendszergazdai jogokat és teljes hozzáférést kap mindenhez.",
                  "Utilizatorul %1 va primi drepturi de administrator și acces complet la tot.",
                  "Пользователь %1 получит права администратора и полный доступ ко всему.",
                  "%1 kullanıcısı yönetici haklarına ve her şeye tam erişime sahip olacak.",
                  "Користувач %1 отримає права адміністратора й повний доступ до всього.",
                  "用户 %1 将获得管理员权限并可完全访问所有内容。")
USER_ACTIONS_TEXT(disableAdminRoleConfirmation, "Rolle \"Admin\" deaktivieren – Bestätigung",
                  "Disable \"Admin\" Role Confirmation", "Confirmar desactivación del rol \"Admin\"",
                  "Confirmation de la désactivation du rôle \"Admin\"", "\"Admin\" szerepkör letiltásának megerősítése",
                  "Confirmare dezactivare rol \"Admin\"", "Подтверждение отключения роли \"Admin\"",
                  "\"Admin\" rolünü devre dışı bırakma onayı", "Підтвердження вимкнення ролі \"Admin\"",
                  "禁用\"Admin\"角色确认")
USER_ACTIONS_TEXT(disableAdminRoleConfirmationText, "Dem Benutzer %1 werden die Administratorrechte entzogen.",
                  "The administrator rights will be removed from the user %1.",
                  "Se retirarán los derechos de administrador al usuario %1.",
                  "Les droits d'administrateur seront retirés à l'utilisateur %1.",
                  "%1 felhasználótól visszavonjuk a rendszergazdai jogokat.",
                  "Drepturile de administrator vor fi retrase utilizatorului %1.",
                  "У пользователя %1 будут отозваны права администратора.",
                  "%1 kullanıcısının yönetici hakları kaldırılacak.",
                  "У користувача %1 буде відкликано права адміністратора.", "将移除用户 %1 的管理员权限。")

#undef USER_ACTIONS_TEXT

}  // namespace user_actions_impl
