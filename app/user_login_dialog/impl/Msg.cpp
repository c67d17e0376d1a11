#include "app/user_login_dialog/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace user_login_dialog_impl {

const QString& Msg::welcomeToQuelda() {
  static const Tr tr({{Tr::German, "Willkommen bei Quelda"},
                      {Tr::English, "Welcome to Quelda"},
                      {Tr::Spanish, "Bienvenido a Quelda"},
                      {Tr::French, "Bienvenue dans Quelda"},
                      {Tr::Hungarian, "Üdvözli a Quelda"},
                      {Tr::Romanian, "Bun venit la Quelda"},
                      {Tr::Russian, "Добро пожаловать в Quelda"},
                      {Tr::Turkish, "Quelda'ya hoş geldiniz"},
                      {Tr::Ukrainian, "Ласкаво просимо до Quelda"},
                      {Tr::Chinese, "欢迎使用 Quelda"}});
  return tr.text();
}

const QString& Msg::loggingIn() {
  static const Tr tr({{Tr::German, "Anmeldung..."},
                      {Tr::English, "Logging in..."},
                      {Tr::Spanish, "Iniciando sesión..."},
                      {Tr::French, "Connexion..."},
                      {Tr::Hungarian, "Bejelentkezés..."},
                      {Tr::Romanian, "Autentificare..."},
                      {Tr::Russian, "Вход..."},
                      {Tr::Turkish, "Oturum açılıyor..."},
                      {Tr::Ukrainian, "Вхід..."},
                      {Tr::Chinese, "正在登录..."}});
  return tr.text();
}

const QString& Msg::returnToLoginForm() {
  static const Tr tr({{Tr::German, "Zurück zum Anmeldeformular"},
                      {Tr::English, "Return to Login Form"},
                      {Tr::Spanish, "Volver al formulario de inicio de sesión"},
                      {Tr::French, "Retour au formulaire de connexion"},
                      {Tr::Hungarian, "Vissza a bejelentkezéshez"},
                      {Tr::Romanian, "Înapoi la formularul de autentificare"},
                      {Tr::Russian, "Вернуться к форме входа"},
                      {Tr::Turkish, "Oturum Açma Formuna Dön"},
                      {Tr::Ukrainian, "Повернутися до форми входу"},
                      {Tr::Chinese, "返回登录表单"}});
  return tr.text();
}

const QString& Msg::serverCertificate() {
  static const Tr tr({{Tr::German, "Serverzertifikat"},
                      {Tr::English, "Server Certificate"},
                      {Tr::Spanish, "Certificado del servidor"},
                      {Tr::French, "Certificat du serveur"},
                      {Tr::Hungarian, "Kiszolgálótanúsítvány"},
                      {Tr::Romanian, "Certificatul serverului"},
                      {Tr::Russian, "Сертификат сервера"},
                      {Tr::Turkish, "Sunucu Sertifikası"},
                      {Tr::Ukrainian, "Сертифікат сервера"},
                      {Tr::Chinese, "服务器证书"}});
  return tr.text();
}

const QString& Msg::trustCertificate() {
  static const Tr tr({{Tr::German, "Vertrauen"},
                      {Tr::English, "Trust"},
                      {Tr::Spanish, "Confiar"},
                      {Tr::French, "Faire confiance"},
                      {Tr::Hungarian, "Megbízom benne"},
                      {Tr::Romanian, "Am încredere"},
                      {Tr::Russian, "Доверять"},
                      {Tr::Turkish, "Güven"},
                      {Tr::Ukrainian, "Довіряти"},
                      {Tr::Chinese, "信任"}});
  return tr.text();
}

const QString& Msg::doNotTrustCertificate() {
  static const Tr tr({{Tr::German, "Nicht vertrauen"},
                      {Tr::English, "Do Not Trust"},
                      {Tr::Spanish, "No confiar"},
                      {Tr::French, "Ne pas faire confiance"},
                      {Tr::Hungarian, "Nem bízom benne"},
                      {Tr::Romanian, "Nu am încredere"},
                      {Tr::Russian, "Не доверять"},
                      {Tr::Turkish, "Güvenme"},
                      {Tr::Ukrainian, "Не довіряти"},
                      {Tr::Chinese, "不信任"}});
  return tr.text();
}

const QString& Msg::certificateDetails() {
  static const Tr tr({{Tr::German, "Ausgestellt für: %1\nAusgestellt von: %2"},
                      {Tr::English, "Issued to: %1\nIssued by: %2"},
                      {Tr::Spanish, "Emitido para: %1\nEmitido por: %2"},
                      {Tr::French, "Délivré à : %1\nDélivré par : %2"},
                      {Tr::Hungarian, "Kinek: %1\nKiállító: %2"},
                      {Tr::Romanian, "Emis pentru: %1\nEmis de: %2"},
                      {Tr::Russian, "Кому выдан: %1\nКем выдан: %2"},
                      {Tr::Turkish, "Verilen: %1\nVeren: %2"},
                      {Tr::Ukrainian, "Кому видано: %1\nКим видано: %2"},
                      {Tr::Chinese, "颁发给：%1\n颁发者：%2"}});
  return tr.text();
}

const QString& Msg::selfRegistration() {
  static const Tr tr({{Tr::German, "Selbstregistrierung"},
                      {Tr::English, "Self-Registration"},
                      {Tr::Spanish, "Registro propio"},
                      {Tr::French, "Auto-inscription"},
                      {Tr::Hungarian, "Önregisztráció"},
                      {Tr::Romanian, "Auto-înregistrare"},
                      {Tr::Russian, "Самостоятельная регистрация"},
                      {Tr::Turkish, "Kendi kendine kayıt"},
                      {Tr::Ukrainian, "Самостійна реєстрація"},
                      {Tr::Chinese, "自助注册"}});
  return tr.text();
}

const QString& Msg::registerAccount() {
  static const Tr tr({{Tr::German, "Registrieren"},
                      {Tr::English, "Register"},
                      {Tr::Spanish, "Registrarse"},
                      {Tr::French, "S'inscrire"},
                      {Tr::Hungarian, "Regisztráció"},
                      {Tr::Romanian, "Înregistrare"},
                      {Tr::Russian, "Зарегистрироваться"},
                      {Tr::Turkish, "Kaydol"},
                      {Tr::Ukrainian, "Зареєструватися"},
                      {Tr::Chinese, "注册"}});
  return tr.text();
}

}  // namespace user_login_dialog_impl
