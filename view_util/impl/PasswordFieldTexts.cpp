#include "view_util/impl/PasswordFieldTexts.h"

#include "core/internationalization/Tr.h"

namespace view_util_impl {

const QString& PasswordFieldTexts::password() {
  static const Tr tr({.de = "Passwort",
                      .en = "Password",
                      .es = "Contraseña",
                      .fr = "Mot de passe",
                      .hu = "Jelszó",
                      .ro = "Parolă",
                      .ru = "Пароль",
                      .tr = "Parola",
                      .uk = "Пароль",
                      .zh = "密码"});
  return tr.text();
}

const QString& PasswordFieldTexts::showPassword() {
  static const Tr tr({.de = "Passwort anzeigen",
                      .en = "Show password",
                      .es = "Mostrar contraseña",
                      .fr = "Afficher le mot de passe",
                      .hu = "Jelszó megjelenítése",
                      .ro = "Afișează parola",
                      .ru = "Показать пароль",
                      .tr = "Parolayı göster",
                      .uk = "Показати пароль",
                      .zh = "显示密码"});
  return tr.text();
}

const QString& PasswordFieldTexts::hidePassword() {
  static const Tr tr({.de = "Passwort verbergen",
                      .en = "Hide password",
                      .es = "Ocultar contraseña",
                      .fr = "Masquer le mot de passe",
                      .hu = "Jelszó elrejtése",
                      .ro = "Ascunde parola",
                      .ru = "Скрыть пароль",
                      .tr = "Parolayı gizle",
                      .uk = "Приховати пароль",
                      .zh = "隐藏密码"});
  return tr.text();
}

const QString& PasswordFieldTexts::emailAddress() {
  static const Tr tr({.de = "E-Mail-Adresse",
                      .en = "E-mail address",
                      .es = "Dirección de correo electrónico",
                      .fr = "Adresse e-mail",
                      .hu = "E-mail-cím",
                      .ro = "Adresă de e-mail",
                      .ru = "Адрес электронной почты",
                      .tr = "E-posta adresi",
                      .uk = "Адреса електронної пошти",
                      .zh = "电子邮件地址"});
  return tr.text();
}

const QString& PasswordFieldTexts::currentPassword() {
  static const Tr tr({.de = "Aktuelles Passwort",
                      .en = "Current Password",
                      .es = "Contraseña actual",
                      .fr = "Mot de passe actuel",
                      .hu = "Jelenlegi jelszó",
                      .ro = "Parola actuală",
                      .ru = "Текущий пароль",
                      .tr = "Mevcut parola",
                      .uk = "Поточний пароль",
                      .zh = "当前密码"});
  return tr.text();
}

const QString& PasswordFieldTexts::newPassword() {
  static const Tr tr({.de = "Neues Passwort",
                      .en = "New Password",
                      .es = "Contraseña nueva",
                      .fr = "Nouveau mot de passe",
                      .hu = "Új jelszó",
                      .ro = "Parolă nouă",
                      .ru = "Новый пароль",
                      .tr = "Yeni parola",
                      .uk = "Новий пароль",
                      .zh = "新密码"});
  return tr.text();
}

const QString& PasswordFieldTexts::submit() {
  static const Tr tr({.de = "Absenden",
                      .en = "Submit",
                      .es = "Enviar",
                      .fr = "Valider",
                      .hu = "Küldés",
                      .ro = "Trimite",
                      .ru = "Отправить",
                      .tr = "Gönder",
                      .uk = "Надіслати",
                      .zh = "提交"});
  return tr.text();
}

}  // namespace view_util_impl
