#include "profile_manager/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace profile_manager_impl {

const QString& Msg::profiles() {
  static const Tr tr({{Tr::German, "Profile"},
                      {Tr::English, "Profiles"},
                      {Tr::French, "Profils"},
                      {Tr::Russian, "Профили"},
                      {Tr::Chinese, "配置文件"}});
  return tr.text();
}

const QString& Msg::profile() {
  static const Tr tr({{Tr::German, "Profil: "},
                      {Tr::English, "Profile: "},
                      {Tr::French, "Profil : "},
                      {Tr::Russian, "Профиль: "},
                      {Tr::Chinese, "配置文件："}});
  return tr.text();
}

const QString& Msg::show_profile_window() {
  static const Tr tr({{Tr::German, "Profilfenster anzeigen"},
                      {Tr::English, "Show profile window"},
                      {Tr::French, "Afficher la fenêtre du profil"},
                      {Tr::Russian, "Показать окно профиля"},
                      {Tr::Chinese, "显示配置文件窗口"}});
  return tr.text();
}

const QString& Msg::optionsEllipsis() {
  static const Tr tr({{Tr::German, "Einstellungen..."},
                      {Tr::English, "Options..."},
                      {Tr::French, "Options..."},
                      {Tr::Russian, "Настройки..."},
                      {Tr::Chinese, "选项..."}});
  return tr.text();
}

const QString& Msg::createProfileForAnotherAccount() {
  static const Tr tr({{Tr::German, "Profil für ein weiteres Konto anlegen"},
                      {Tr::English, "Create profile for another account"},
                      {Tr::French, "Créer un profil pour un autre compte"},
                      {Tr::Russian, "Создать профиль для другой учётной записи"},
                      {Tr::Chinese, "为其他账户创建配置文件"}});
  return tr.text();
}

const QString& Msg::createProfile() {
  static const Tr tr({{Tr::German, "Profil anlegen"},
                      {Tr::English, "Create Profile"},
                      {Tr::French, "Créer le profil"},
                      {Tr::Russian, "Создать профиль"},
                      {Tr::Chinese, "创建配置文件"}});
  return tr.text();
}

const QString& Msg::deleteProfile() {
  static const Tr tr({{Tr::German, "Profil löschen?"},
                      {Tr::English, "Delete Profile?"},
                      {Tr::French, "Supprimer le profil ?"},
                      {Tr::Russian, "Удалить профиль?"},
                      {Tr::Chinese, "删除配置文件？"}});
  return tr.text();
}

const QString& Msg::thisProfileWillBeDeleted() {
  static const Tr tr(
      {{Tr::German,
        "<p>Das Profil <b>%1</b> wird mit allen seinen Einstellungen gelöscht.</p><p>Sind Sie sicher?</p>"},
       {Tr::English,
        "<p>The profile <b>%1</b> will be deleted along with all its settings.</p><p>Are you sure?</p>"},
       {Tr::French,
        "<p>Le profil <b>%1</b> sera supprimé avec tous ses paramètres.</p><p>Êtes-vous sûr ?</p>"},
       {Tr::Russian, "<p>Профиль <b>%1</b> будет удалён вместе со всеми настройками.</p><p>Вы уверены?</p>"},
       {Tr::Chinese, "<p>配置文件 <b>%1</b> 及其所有设置将被删除。</p><p>确定吗？</p>"}});
  return tr.text();
}

const QString& Msg::createANewProfile() {
  static const Tr tr({{Tr::German, "Neues Profil anlegen"},
                      {Tr::English, "Create a new Profile"},
                      {Tr::French, "Créer un nouveau profil"},
                      {Tr::Russian, "Создать новый профиль"},
                      {Tr::Chinese, "创建新配置文件"}});
  return tr.text();
}

const QString& Msg::renameProfile() {
  static const Tr tr({{Tr::German, "Profil umbenennen:"},
                      {Tr::English, "Rename Profile:"},
                      {Tr::French, "Renommer le profil :"},
                      {Tr::Russian, "Переименовать профиль:"},
                      {Tr::Chinese, "重命名配置文件："}});
  return tr.text();
}

const QString& Msg::del() {
  static const Tr tr({{Tr::German, "Löschen"},
                      {Tr::English, "Delete"},
                      {Tr::French, "Supprimer"},
                      {Tr::Russian, "Удалить"},
                      {Tr::Chinese, "删除"}});
  return tr.text();
}

const QString& Msg::cancel() {
  static const Tr tr({{Tr::German, "Abbrechen"},
                      {Tr::English, "Cancel"},
                      {Tr::French, "Annuler"},
                      {Tr::Russian, "Отмена"},
                      {Tr::Chinese, "取消"}});
  return tr.text();
}

const QString& Msg::rename() {
  static const Tr tr({{Tr::German, "Umbenennen"},
                      {Tr::English, "Rename"},
                      {Tr::French, "Renommer"},
                      {Tr::Russian, "Переименовать"},
                      {Tr::Chinese, "重命名"}});
  return tr.text();
}

const QString& Msg::open() {
  static const Tr tr({{Tr::German, "Öffnen"},
                      {Tr::English, "Open"},
                      {Tr::French, "Ouvrir"},
                      {Tr::Russian, "Открыть"},
                      {Tr::Chinese, "打开"}});
  return tr.text();
}

const QString& Msg::close() {
  static const Tr tr({{Tr::German, "Schließen"},
                      {Tr::English, "Close"},
                      {Tr::French, "Fermer"},
                      {Tr::Russian, "Закрыть"},
                      {Tr::Chinese, "关闭"}});
  return tr.text();
}

const QString& Msg::closed() {
  static const Tr tr({{Tr::German, "Geschlossen"},
                      {Tr::English, "Closed"},
                      {Tr::French, "Fermé"},
                      {Tr::Russian, "Закрыт"},
                      {Tr::Chinese, "已关闭"}});
  return tr.text();
}

const QString& Msg::profileName() {
  static const Tr tr({{Tr::German, "Profilname:"},
                      {Tr::English, "Profile name:"},
                      {Tr::French, "Nom du profil :"},
                      {Tr::Russian, "Имя профиля:"},
                      {Tr::Chinese, "配置文件名称："}});
  return tr.text();
}

// Some languages carry an empty text or none: they show the English one.
const QString& Msg::profilesHelp() {
  static const Tr tr(
      {{Tr::German,
        "Sie können sich gleichzeitig bei mehreren Konten anmelden. Für jedes Konto sollte ein eigenes Profil "
        "angelegt werden. Ihre Anmeldedaten und die Einstellungen der App werden im Profil gespeichert"},
       {Tr::English,
        "You can login to several accounts concurrently. A separate profile should be created for each account. "
        "Your login credentials and the app preferences will be stored in the profile"},
       {Tr::Spanish, ""},
       {Tr::French,
        "Vous pouvez vous connecter à plusieurs comptes simultanément. Un profil distinct doit être créé pour "
        "chaque compte. Vos identifiants et les préférences de l'application seront enregistrés dans le profil"},
       {Tr::Hungarian, ""},
       {Tr::Russian,
        "Вы можете одновременно входить в несколько учётных записей. Для каждой учётной записи следует создать "
        "отдельный профиль. Ваши учётные данные и настройки приложения будут храниться в профиле"},
       {Tr::Turkish,
        "Aynı anda birden fazla hesaba giriş yapabilirsiniz. Her hesap için ayrı bir profil oluşturulmalıdır. "
        "Giriş bilgileriniz ve uygulama tercihleri profilde saklanır"},
       {Tr::Ukrainian, ""},
       {Tr::Chinese, "您可以同时登录多个账户。应为每个账户创建单独的配置文件。您的登录凭据和应用偏好设置将保存在配置文件中"}});
  return tr.text();
}

}  // namespace profile_manager_impl
