#include "profile_manager/impl/Msg.h"

#include "core/internationalization/Tr.h"

// The manager's texts are German, English, French, Russian and Chinese; the other languages show
// the English ones.
namespace profile_manager_impl {

const QString& Msg::profiles() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Profile",
                                            .en = "Profiles",
                                            .fr = "Profils",
                                            .ru = "Профили",
                                            .zh = "配置文件"});
  return tr.text();
}

const QString& Msg::profile() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Profil: ",
                                            .en = "Profile: ",
                                            .fr = "Profil : ",
                                            .ru = "Профиль: ",
                                            .zh = "配置文件："});
  return tr.text();
}

const QString& Msg::show_profile_window() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Profilfenster anzeigen",
                                            .en = "Show profile window",
                                            .fr = "Afficher la fenêtre du profil",
                                            .ru = "Показать окно профиля",
                                            .zh = "显示配置文件窗口"});
  return tr.text();
}

const QString& Msg::optionsEllipsis() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Einstellungen...",
                                            .en = "Options...",
                                            .fr = "Options...",
                                            .ru = "Настройки...",
                                            .zh = "选项..."});
  return tr.text();
}

const QString& Msg::createProfileForAnotherAccount() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Profil für ein weiteres Konto anlegen",
                                            .en = "Create profile for another account",
                                            .fr = "Créer un profil pour un autre compte",
                                            .ru = "Создать профиль для другой учётной записи",
                                            .zh = "为其他账户创建配置文件"});
  return tr.text();
}

const QString& Msg::createProfile() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Profil anlegen",
                                            .en = "Create Profile",
                                            .fr = "Créer le profil",
                                            .ru = "Создать профиль",
                                            .zh = "创建配置文件"});
  return tr.text();
}

const QString& Msg::deleteProfile() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Profil löschen?",
                                            .en = "Delete Profile?",
                                            .fr = "Supprimer le profil ?",
                                            .ru = "Удалить профиль?",
                                            .zh = "删除配置文件？"});
  return tr.text();
}

const QString& Msg::thisProfileWillBeDeleted() {
  static const Tr tr = Tr::inSomeLanguages(
      {.de = "<p>Das Profil <b>%1</b> wird mit allen seinen Einstellungen gelöscht.</p><p>Sind Sie sicher?</p>",
       .en = "<p>The profile <b>%1</b> will be deleted along with all its settings.</p><p>Are you sure?</p>",
       .fr = "<p>Le profil <b>%1</b> sera supprimé avec tous ses paramètres.</p><p>Êtes-vous sûr ?</p>",
       .ru = "<p>Профиль <b>%1</b> будет удалён вместе со всеми настройками.</p><p>Вы уверены?</p>",
       .zh = "<p>配置文件 <b>%1</b> 及其所有设置将被删除。</p><p>确定吗？</p>"});
  return tr.text();
}

const QString& Msg::createANewProfile() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Neues Profil anlegen",
                                            .en = "Create a new Profile",
                                            .fr = "Créer un nouveau profil",
                                            .ru = "Создать новый профиль",
                                            .zh = "创建新配置文件"});
  return tr.text();
}

const QString& Msg::renameProfile() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Profil umbenennen:",
                                            .en = "Rename Profile:",
                                            .fr = "Renommer le profil :",
                                            .ru = "Переименовать профиль:",
                                            .zh = "重命名配置文件："});
  return tr.text();
}

const QString& Msg::del() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Löschen",
                                            .en = "Delete",
                                            .fr = "Supprimer",
                                            .ru = "Удалить",
                                            .zh = "删除"});
  return tr.text();
}

const QString& Msg::cancel() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Abbrechen",
                                            .en = "Cancel",
                                            .fr = "Annuler",
                                            .ru = "Отмена",
                                            .zh = "取消"});
  return tr.text();
}

const QString& Msg::rename() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Umbenennen",
                                            .en = "Rename",
                                            .fr = "Renommer",
                                            .ru = "Переименовать",
                                            .zh = "重命名"});
  return tr.text();
}

const QString& Msg::open() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Öffnen",
                                            .en = "Open",
                                            .fr = "Ouvrir",
                                            .ru = "Открыть",
                                            .zh = "打开"});
  return tr.text();
}

const QString& Msg::close() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Schließen",
                                            .en = "Close",
                                            .fr = "Fermer",
                                            .ru = "Закрыть",
                                            .zh = "关闭"});
  return tr.text();
}

const QString& Msg::closed() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Geschlossen",
                                            .en = "Closed",
                                            .fr = "Fermé",
                                            .ru = "Закрыт",
                                            .zh = "已关闭"});
  return tr.text();
}

const QString& Msg::profileName() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Profilname:",
                                            .en = "Profile name:",
                                            .fr = "Nom du profil :",
                                            .ru = "Имя профиля:",
                                            .zh = "配置文件名称："});
  return tr.text();
}

// Also in Turkish; Spanish, Hungarian, Romanian and Ukrainian show the English text.
const QString& Msg::profilesHelp() {
  static const Tr tr = Tr::inSomeLanguages(
      {.de = "Sie können sich gleichzeitig bei mehreren Konten anmelden. Für jedes Konto sollte ein eigenes Profil "
             "angelegt werden. Ihre Anmeldedaten und die Einstellungen der App werden im Profil gespeichert",
       .en = "You can login to several accounts concurrently. A separate profile should be created for each account. "
             "Your login credentials and the app preferences will be stored in the profile",
       .fr = "Vous pouvez vous connecter à plusieurs comptes simultanément. Un profil distinct doit être créé pour "
             "chaque compte. Vos identifiants et les préférences de l'application seront enregistrés dans le profil",
       .ru = "Вы можете одновременно входить в несколько учётных записей. Для каждой учётной записи следует создать "
             "отдельный профиль. Ваши учётные данные и настройки приложения будут храниться в профиле",
       .tr = "Aynı anda birden fazla hesaba giriş yapabilirsiniz. Her hesap için ayrı bir profil oluşturulmalıdır. "
             "Giriş bilgileriniz ve uygulama tercihleri profilde saklanır",
       .zh = "您可以同时登录多个账户。应为每个账户创建单独的配置文件。您的登录凭据和应用偏好设置将保存在配置文件中"});
  return tr.text();
}

}  // namespace profile_manager_impl
