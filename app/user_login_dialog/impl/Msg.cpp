/*
 * Holds the wording of the login dialog, with ten translations next to each other for every text.
 * Each accessor builds its Tr table on the first call and keeps it in a function-local static, so
 * later calls only ask that table for its text. The accessors share no state and can be called in
 * any order. Callers put the result straight into labels, buttons and window titles, except for
 * the certificate details, whose placeholders they must fill first.
 */
#include "app/user_login_dialog/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace user_login_dialog_impl {

const QString& Msg::welcomeToQuelda() {
  // Designated initializers have to follow the order in which Tr declares its fields, so a
  // language added here goes in its declared place and not at the end. A field left out still
  // compiles and is merely default-initialized, so the compiler does not reliably report a
  // forgotten translation.
  static const Tr tr({.de = "Willkommen bei Quelda",
                      .en = "Welcome to Quelda",
                      .es = "Bienvenido a Quelda",
                      .fr = "Bienvenue dans Quelda",
                      .hu = "Üdvözli a Quelda",
                      .ro = "Bun venit la Quelda",
                      .ru = "Добро пожаловать в Quelda",
                      .tr = "Quelda'ya hoş geldiniz",
                      .uk = "Ласкаво просимо до Quelda",
                      .zh = "欢迎使用 Quelda"});
  // The accessor returns a reference, so tr must outlive the call: with a non-static table, a
  // reference to text held inside it would dangle as soon as the function returned.
  return tr.text();
}

// Window title that showProgressPage() sets once the progress page has replaced the form;
// showFormPage() sets it back to an empty string.
const QString& Msg::loggingIn() {
  static const Tr tr({.de = "Anmeldung...",
                      .en = "Logging in...",
                      .es = "Iniciando sesión...",
                      .fr = "Connexion...",
                      .hu = "Bejelentkezés...",
                      .ro = "Autentificare...",
                      .ru = "Вход...",
                      .tr = "Oturum açılıyor...",
                      .uk = "Вхід...",
                      .zh = "正在登录..."});
  return tr.text();
}

const QString& Msg::returnToLoginForm() {
  static const Tr tr({.de = "Zurück zum Anmeldeformular",
                      .en = "Return to Login Form",
                      .es = "Volver al formulario de inicio de sesión",
                      .fr = "Retour au formulaire de connexion",
                      .hu = "Vissza a bejelentkezéshez",
                      .ro = "Înapoi la formularul de autentificare",
                      .ru = "Вернуться к форме входа",
                      .tr = "Oturum Açma Formuna Dön",
                      .uk = "Повернутися до форми входу",
                      .zh = "返回登录表单"});
  return tr.text();
}

// Title of the message box that ServerCertificateQuestion opens; the box's own text comes from the
// refusal, not from here.
const QString& Msg::serverCertificate() {
  static const Tr tr({.de = "Serverzertifikat",
                      .en = "Server Certificate",
                      .es = "Certificado del servidor",
                      .fr = "Certificat du serveur",
                      .hu = "Kiszolgálótanúsítvány",
                      .ro = "Certificatul serverului",
                      .ru = "Сертификат сервера",
                      .tr = "Sunucu Sertifikası",
                      .uk = "Сертифікат сервера",
                      .zh = "服务器证书"});
  return tr.text();
}

// Label of the accepting button in the certificate box. Clicking it emits userAnswered with true
// for the refusal the box was opened for.
const QString& Msg::trustCertificate() {
  static const Tr tr({.de = "Vertrauen",
                      .en = "Trust",
                      .es = "Confiar",
                      .fr = "Faire confiance",
                      .hu = "Megbízom benne",
                      .ro = "Am încredere",
                      .ru = "Доверять",
                      .tr = "Güven",
                      .uk = "Довіряти",
                      .zh = "信任"});
  return tr.text();
}

// Label of the rejecting button, which is also the box's default, so pressing Enter without
// choosing declines. Closing the box gives the same answer, false.
const QString& Msg::doNotTrustCertificate() {
  static const Tr tr({.de = "Nicht vertrauen",
                      .en = "Do Not Trust",
                      .es = "No confiar",
                      .fr = "Ne pas faire confiance",
                      .hu = "Nem bízom benne",
                      .ro = "Nu am încredere",
                      .ru = "Не доверять",
                      .tr = "Güvenme",
                      .uk = "Не довіряти",
                      .zh = "不信任"});
  return tr.text();
}

// Label of the button made by createTrustChangedCertificateButton(). The click does not trust
// anything yet: it makes the network ask again, and the ellipsis announces that further question.
const QString& Msg::trustChangedCertificate() {
  static const Tr tr({.de = "Neuem Zertifikat vertrauen…",
                      .en = "Trust New Certificate…",
                      .es = "Confiar en el nuevo certificado…",
                      .fr = "Faire confiance au nouveau certificat…",
                      .hu = "Megbízom az új tanúsítványban…",
                      .ro = "Am încredere în noul certificat…",
                      .ru = "Доверять новому сертификату…",
                      .tr = "Yeni sertifikaya güven…",
                      .uk = "Довіряти новому сертифікату…",
                      .zh = "信任新证书…"});
  return tr.text();
}

const QString& Msg::certificateDetails() {
  // askToTrust() fills both places with one two-argument arg() call: %1 is the subject name, %2
  // the issuer name. With "Alpha" and "Beta" the English text becomes "Issued to: Alpha", a line
  // break, "Issued by: Beta". Every translation needs both placeholders, or a name is dropped from
  // the question. The line break works as \n because the box shows plain text; an HTML tag would
  // appear literally.
  static const Tr tr({.de = "Ausgestellt für: %1\nAusgestellt von: %2",
                      .en = "Issued to: %1\nIssued by: %2",
                      .es = "Emitido para: %1\nEmitido por: %2",
                      .fr = "Délivré à : %1\nDélivré par : %2",
                      .hu = "Kinek: %1\nKiállító: %2",
                      .ro = "Emis pentru: %1\nEmis de: %2",
                      .ru = "Кому выдан: %1\nКем выдан: %2",
                      .tr = "Verilen: %1\nVeren: %2",
                      .uk = "Кому видано: %1\nКим видано: %2",
                      .zh = "颁发给：%1\n颁发者：%2"});
  return tr.text();
}

// Window title while the registration wizard is the dialog's page. It names the page, whereas
// registerAccount() below is the call to action that leads there.
const QString& Msg::selfRegistration() {
  static const Tr tr({.de = "Selbstregistrierung",
                      .en = "Self-Registration",
                      .es = "Registro propio",
                      .fr = "Auto-inscription",
                      .hu = "Önregisztráció",
                      .ro = "Auto-înregistrare",
                      .ru = "Самостоятельная регистрация",
                      .tr = "Kendi kendine kayıt",
                      .uk = "Самостійна реєстрація",
                      .zh = "自助注册"});
  return tr.text();
}

// Text of the clickable label under the login button; a click makes the form emit
// userSelfRegistrationRequested.
const QString& Msg::registerAccount() {
  static const Tr tr({.de = "Registrieren",
                      .en = "Register",
                      .es = "Registrarse",
                      .fr = "S'inscrire",
                      .hu = "Regisztráció",
                      .ro = "Înregistrare",
                      .ru = "Зарегистрироваться",
                      .tr = "Kaydol",
                      .uk = "Зареєструватися",
                      .zh = "注册"});
  return tr.text();
}

// Notice that both popupForMissingPassword() overloads hand to popupIn(), which shows it above the
// form's fields. It must not be empty in any language: popupIn() takes an empty notice for none,
// so it would not pass it to a dialog that is already open, and the form would hide the label.
const QString& Msg::savedPasswordMissing() {
  // The adjacent literals of one language are joined into a single string without a separator, so
  // the space before a closing quote is what keeps the words apart. The line breaks here do not
  // reach the screen; the notice label wraps the sentence itself.
  static const Tr tr(
      {.de = "Das gespeicherte Passwort wurde nicht gefunden, daher konnte die automatische Anmeldung nicht starten: "
             "Geben Sie das Passwort ein, um sich anzumelden.",
       .en = "The saved password could not be found, so the automatic login could not start: enter the password to "
             "log in.",
       .es = "No se encontró la contraseña guardada, por lo que el inicio de sesión automático no pudo comenzar: "
             "introduzca la contraseña para iniciar sesión.",
       .fr = "Le mot de passe enregistré est introuvable, la connexion automatique n'a donc pas pu démarrer : saisissez "
             "le mot de passe pour vous connecter.",
       .hu = "A mentett jelszó nem található, ezért az automatikus bejelentkezés nem indulhatott el: a "
             "bejelentkezéshez adja meg a jelszót.",
       .ro = "Parola salvată nu a fost găsită, așa că autentificarea automată nu a putut porni: introduceți parola "
             "pentru a vă autentifica.",
       .ru = "Сохранённый пароль не найден, поэтому автоматический вход не удалось начать: введите пароль, чтобы "
             "войти.",
       .tr = "Kayıtlı parola bulunamadı, bu nedenle otomatik oturum açma başlatılamadı: oturum açmak için parolayı "
             "girin.",
       .uk = "Збережений пароль не знайдено, тому автоматичний вхід не вдалося розпочати: введіть пароль, щоб "
             "увійти.",
       .zh = "找不到已保存的密码，因此无法自动登录：请输入密码以登录。"});
  return tr.text();
}

}  // namespace user_login_dialog_impl
