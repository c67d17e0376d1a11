#include "view_util/impl/PasswordFieldTexts.h"

#include "core/internationalization/Tr.h"

namespace view_util_impl {

const QString& PasswordFieldTexts::password() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Passwort")},
      {Tr::English, QStringLiteral("Password")},
      {Tr::Spanish, QStringLiteral("Contraseña")},
      {Tr::French, QStringLiteral("Mot de passe")},
      {Tr::Hungarian, QStringLiteral("Jelszó")},
      {Tr::Romanian, QStringLiteral("Parolă")},
      {Tr::Russian, QStringLiteral("Пароль")},
      {Tr::Turkish, QStringLiteral("Parola")},
      {Tr::Ukrainian, QStringLiteral("Пароль")},
      {Tr::Chinese, QStringLiteral("密码")},
  });
  return tr.text();
}

const QString& PasswordFieldTexts::showPassword() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Passwort anzeigen")},
      {Tr::English, QStringLiteral("Show password")},
      {Tr::Spanish, QStringLiteral("Mostrar contraseña")},
      {Tr::French, QStringLiteral("Afficher le mot de passe")},
      {Tr::Hungarian, QStringLiteral("Jelszó megjelenítése")},
      {Tr::Romanian, QStringLiteral("Afișează parola")},
      {Tr::Russian, QStringLiteral("Показать пароль")},
      {Tr::Turkish, QStringLiteral("Parolayı göster")},
      {Tr::Ukrainian, QStringLiteral("Показати пароль")},
      {Tr::Chinese, QStringLiteral("显示密码")},
  });
  return tr.text();
}

const QString& PasswordFieldTexts::hidePassword() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Passwort verbergen")},
      {Tr::English, QStringLiteral("Hide password")},
      {Tr::Spanish, QStringLiteral("Ocultar contraseña")},
      {Tr::French, QStringLiteral("Masquer le mot de passe")},
      {Tr::Hungarian, QStringLiteral("Jelszó elrejtése")},
      {Tr::Romanian, QStringLiteral("Ascunde parola")},
      {Tr::Russian, QStringLiteral("Скрыть пароль")},
      {Tr::Turkish, QStringLiteral("Parolayı gizle")},
      {Tr::Ukrainian, QStringLiteral("Приховати пароль")},
      {Tr::Chinese, QStringLiteral("隐藏密码")},
  });
  return tr.text();
}

const QString& PasswordFieldTexts::emailAddress() {
  static const Tr tr({
      {Tr::German, QStringLiteral("E-Mail-Adresse")},
      {Tr::English, QStringLiteral("E-mail address")},
      {Tr::Spanish, QStringLiteral("Dirección de correo electrónico")},
      {Tr::French, QStringLiteral("Adresse e-mail")},
      {Tr::Hungarian, QStringLiteral("E-mail-cím")},
      {Tr::Romanian, QStringLiteral("Adresă de e-mail")},
      {Tr::Russian, QStringLiteral("Адрес электронной почты")},
      {Tr::Turkish, QStringLiteral("E-posta adresi")},
      {Tr::Ukrainian, QStringLiteral("Адреса електронної пошти")},
      {Tr::Chinese, QStringLiteral("电子邮件地址")},
  });
  return tr.text();
}

const QString& PasswordFieldTexts::currentPassword() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Aktuelles Passwort")},
      {Tr::English, QStringLiteral("Current Password")},
      {Tr::Spanish, QStringLiteral("Contraseña actual")},
      {Tr::French, QStringLiteral("Mot de passe actuel")},
      {Tr::Hungarian, QStringLiteral("Jelenlegi jelszó")},
      {Tr::Romanian, QStringLiteral("Parola actuală")},
      {Tr::Russian, QStringLiteral("Текущий пароль")},
      {Tr::Turkish, QStringLiteral("Mevcut parola")},
      {Tr::Ukrainian, QStringLiteral("Поточний пароль")},
      {Tr::Chinese, QStringLiteral("当前密码")},
  });
  return tr.text();
}

const QString& PasswordFieldTexts::newPassword() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Neues Passwort")},
      {Tr::English, QStringLiteral("New Password")},
      {Tr::Spanish, QStringLiteral("Contraseña nueva")},
      {Tr::French, QStringLiteral("Nouveau mot de passe")},
      {Tr::Hungarian, QStringLiteral("Új jelszó")},
      {Tr::Romanian, QStringLiteral("Parolă nouă")},
      {Tr::Russian, QStringLiteral("Новый пароль")},
      {Tr::Turkish, QStringLiteral("Yeni parola")},
      {Tr::Ukrainian, QStringLiteral("Новий пароль")},
      {Tr::Chinese, QStringLiteral("新密码")},
  });
  return tr.text();
}

const QString& PasswordFieldTexts::submit() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Absenden")},
      {Tr::English, QStringLiteral("Submit")},
      {Tr::Spanish, QStringLiteral("Enviar")},
      {Tr::French, QStringLiteral("Valider")},
      {Tr::Hungarian, QStringLiteral("Küldés")},
      {Tr::Romanian, QStringLiteral("Trimite")},
      {Tr::Russian, QStringLiteral("Отправить")},
      {Tr::Turkish, QStringLiteral("Gönder")},
      {Tr::Ukrainian, QStringLiteral("Надіслати")},
      {Tr::Chinese, QStringLiteral("提交")},
  });
  return tr.text();
}

}  // namespace view_util_impl
