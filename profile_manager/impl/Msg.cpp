#include "profile_manager/impl/Msg.h"

#include "core/internationalization/Tr.h"
#include "core/internationalization/TrCommon.h"

namespace profile_manager_impl {

const QString& Msg::profiles() {
  static const Tr tr({.de = "Profile",
                      .en = "Profiles",
                      .es = "Perfiles",
                      .fr = "Profils",
                      .hu = "Profilok",
                      .ro = "Profiluri",
                      .ru = "Профили",
                      .tr = "Profiller",
                      .uk = "Профілі",
                      .zh = "配置文件"});
  return tr.text();
}

const QString& Msg::profile() {
  static const Tr tr({.de = "Profil: ",
                      .en = "Profile: ",
                      .es = "Perfil: ",
                      .fr = "Profil : ",
                      .hu = "Profil: ",
                      .ro = "Profil: ",
                      .ru = "Профиль: ",
                      .tr = "Profil: ",
                      .uk = "Профіль: ",
                      .zh = "配置文件："});
  return tr.text();
}

const QString& Msg::show_profile_window() {
  static const Tr tr({.de = "Profilfenster anzeigen",
                      .en = "Show profile window",
                      .es = "Mostrar la ventana de perfiles",
                      .fr = "Afficher la fenêtre du profil",
                      .hu = "Profilablak megjelenítése",
                      .ro = "Afișează fereastra profilurilor",
                      .ru = "Показать окно профиля",
                      .tr = "Profil penceresini göster",
                      .uk = "Показати вікно профілів",
                      .zh = "显示配置文件窗口"});
  return tr.text();
}

const QString& Msg::optionsEllipsis() {
  static const Tr tr({.de = "Einstellungen...",
                      .en = "Options...",
                      .es = "Opciones...",
                      .fr = "Options...",
                      .hu = "Beállítások...",
                      .ro = "Opțiuni...",
                      .ru = "Настройки...",
                      .tr = "Seçenekler...",
                      .uk = "Налаштування...",
                      .zh = "选项..."});
  return tr.text();
}

const QString& Msg::createProfileForAnotherAccount() {
  static const Tr tr({.de = "Profil für ein weiteres Konto anlegen",
                      .en = "Create profile for another account",
                      .es = "Crear un perfil para otra cuenta",
                      .fr = "Créer un profil pour un autre compte",
                      .hu = "Profil létrehozása egy másik fiókhoz",
                      .ro = "Creează un profil pentru alt cont",
                      .ru = "Создать профиль для другой учётной записи",
                      .tr = "Başka bir hesap için profil oluştur",
                      .uk = "Створити профіль для іншого облікового запису",
                      .zh = "为其他账户创建配置文件"});
  return tr.text();
}

const QString& Msg::createProfile() {
  static const Tr tr({.de = "Profil anlegen",
                      .en = "Create Profile",
                      .es = "Crear perfil",
                      .fr = "Créer le profil",
                      .hu = "Profil létrehozása",
                      .ro = "Creează profilul",
                      .ru = "Создать профиль",
                      .tr = "Profil Oluştur",
                      .uk = "Створити профіль",
                      .zh = "创建配置文件"});
  return tr.text();
}

const QString& Msg::deleteProfile() {
  static const Tr tr({.de = "Profil löschen?",
                      .en = "Delete Profile?",
                      .es = "¿Eliminar el perfil?",
                      .fr = "Supprimer le profil ?",
                      .hu = "Törli a profilt?",
                      .ro = "Ștergeți profilul?",
                      .ru = "Удалить профиль?",
                      .tr = "Profil silinsin mi?",
                      .uk = "Видалити профіль?",
                      .zh = "删除配置文件？"});
  return tr.text();
}

const QString& Msg::thisProfileWillBeDeleted() {
  static const Tr tr(
      {.de = "<p>Das Profil <b>%1</b> wird mit allen seinen Einstellungen gelöscht.</p><p>Sind Sie sicher?</p>",
       .en = "<p>The profile <b>%1</b> will be deleted along with all its settings.</p><p>Are you sure?</p>",
       .es = "<p>El perfil <b>%1</b> se eliminará con todos sus ajustes.</p><p>¿Está seguro?</p>",
       .fr = "<p>Le profil <b>%1</b> sera supprimé avec tous ses paramètres.</p><p>Êtes-vous sûr ?</p>",
       .hu = "<p>A(z) <b>%1</b> profil az összes beállításával együtt törlődik.</p><p>Biztos benne?</p>",
       .ro = "<p>Profilul <b>%1</b> va fi șters împreună cu toate setările sale.</p><p>Sunteți sigur?</p>",
       .ru = "<p>Профиль <b>%1</b> будет удалён вместе со всеми настройками.</p><p>Вы уверены?</p>",
       .tr = "<p><b>%1</b> profili tüm ayarlarıyla birlikte silinecek.</p><p>Emin misiniz?</p>",
       .uk = "<p>Профіль <b>%1</b> буде видалено разом з усіма його налаштуваннями.</p><p>Ви впевнені?</p>",
       .zh = "<p>配置文件 <b>%1</b> 及其所有设置将被删除。</p><p>确定吗？</p>"});
  return tr.text();
}

const QString& Msg::createANewProfile() {
  static const Tr tr({.de = "Neues Profil anlegen",
                      .en = "Create a new Profile",
                      .es = "Crear un perfil nuevo",
                      .fr = "Créer un nouveau profil",
                      .hu = "Új profil létrehozása",
                      .ro = "Creează un profil nou",
                      .ru = "Создать новый профиль",
                      .tr = "Yeni profil oluştur",
                      .uk = "Створити новий профіль",
                      .zh = "创建新配置文件"});
  return tr.text();
}

const QString& Msg::renameProfile() {
  static const Tr tr({.de = "Profil umbenennen:",
                      .en = "Rename Profile:",
                      .es = "Cambiar el nombre del perfil:",
                      .fr = "Renommer le profil :",
                      .hu = "Profil átnevezése:",
                      .ro = "Redenumește profilul:",
                      .ru = "Переименовать профиль:",
                      .tr = "Profili yeniden adlandır:",
                      .uk = "Перейменувати профіль:",
                      .zh = "重命名配置文件："});
  return tr.text();
}

const QString& Msg::del() {
  static const Tr tr({.de = "Löschen",
                      .en = "Delete",
                      .es = "Eliminar",
                      .fr = "Supprimer",
                      .hu = "Törlés",
                      .ro = "Șterge",
                      .ru = "Удалить",
                      .tr = "Sil",
                      .uk = "Видалити",
                      .zh = "删除"});
  return tr.text();
}

const QString& Msg::cancel() {
  return TrCommon::cancel();
}

const QString& Msg::rename() {
  static const Tr tr({.de = "Umbenennen",
                      .en = "Rename",
                      .es = "Cambiar nombre",
                      .fr = "Renommer",
                      .hu = "Átnevezés",
                      .ro = "Redenumește",
                      .ru = "Переименовать",
                      .tr = "Yeniden adlandır",
                      .uk = "Перейменувати",
                      .zh = "重命名"});
  return tr.text();
}

const QString& Msg::open() {
  static const Tr tr({.de = "Öffnen",
                      .en = "Open",
                      .es = "Abrir",
                      .fr = "Ouvrir",
                      .hu = "Megnyitás",
                      .ro = "Deschide",
                      .ru = "Открыть",
                      .tr = "Aç",
                      .uk = "Відкрити",
                      .zh = "打开"});
  return tr.text();
}

const QString& Msg::close() {
  return TrCommon::close();
}

const QString& Msg::closed() {
  static const Tr tr({.de = "Geschlossen",
                      .en = "Closed",
                      .es = "Cerrado",
                      .fr = "Fermé",
                      .hu = "Bezárva",
                      .ro = "Închis",
                      .ru = "Закрыт",
                      .tr = "Kapalı",
                      .uk = "Закритий",
                      .zh = "已关闭"});
  return tr.text();
}

const QString& Msg::profileName() {
  static const Tr tr({.de = "Profilname:",
                      .en = "Profile name:",
                      .es = "Nombre del perfil:",
                      .fr = "Nom du profil :",
                      .hu = "Profilnév:",
                      .ro = "Numele profilului:",
                      .ru = "Имя профиля:",
                      .tr = "Profil adı:",
                      .uk = "Ім'я профілю:",
                      .zh = "配置文件名称："});
  return tr.text();
}

const QString& Msg::profilesHelp() {
  static const Tr tr(
      {.de = "Sie können sich gleichzeitig bei mehreren Konten anmelden. Für jedes Konto sollte ein eigenes Profil "
             "angelegt werden. Ihre Anmeldedaten und die Einstellungen der App werden im Profil gespeichert",
       .en = "You can login to several accounts concurrently. A separate profile should be created for each "
             "account. Your login credentials and the app preferences will be stored in the profile",
       .es = "Puede iniciar sesión en varias cuentas a la vez. Se debe crear un perfil distinto para cada cuenta. "
             "Sus credenciales y las preferencias de la aplicación se guardarán en el perfil",
       .fr = "Vous pouvez vous connecter à plusieurs comptes simultanément. Un profil distinct doit être créé pour "
             "chaque compte. Vos identifiants et les préférences de l'application seront enregistrés dans le profil",
       .hu = "Egyszerre több fiókba is bejelentkezhet. Minden fiókhoz külön profilt kell létrehozni. A "
             "bejelentkezési adatai és az alkalmazás beállításai a profilban tárolódnak",
       .ro = "Vă puteți autentifica în mai multe conturi simultan. Pentru fiecare cont trebuie creat un profil "
             "separat. Datele de autentificare și preferințele aplicației vor fi stocate în profil",
       .ru = "Вы можете одновременно входить в несколько учётных записей. Для каждой учётной записи следует создать "
             "отдельный профиль. Ваши учётные данные и настройки приложения будут храниться в профиле",
       .tr = "Aynı anda birden fazla hesaba giriş yapabilirsiniz. Her hesap için ayrı bir profil oluşturulmalıdır. "
             "Giriş bilgileriniz ve uygulama tercihleri profilde saklanır",
       .uk = "Ви можете одночасно входити в кілька облікових записів. Для кожного облікового запису слід створити "
             "окремий профіль. Ваші облікові дані та налаштування застосунку зберігатимуться в профілі",
       .zh = "您可以同时登录多个账户。应为每个账户创建单独的配置文件。您的登录凭据和应用偏好设置将保存在配置文件中"});
  return tr.text();
}

}  // namespace profile_manager_impl
