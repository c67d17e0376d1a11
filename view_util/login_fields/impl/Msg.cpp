/*
 * Holds the login screens' texts in ten languages, one function to a text. The first call of a
 * function builds its table as a function-local static; later calls reuse it and ask text() anew.
 * The field constructors and the advanced-options widget fetch their texts here while they are
 * being built. The two info texts quote the labels in bold, so the functions depend on each
 * other's wording although no code links them.
 */
#include "view_util/login_fields/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace login_fields_impl {

// A new wording has to go into serverPortInfo() as well, which quotes this label in every
// language.
const QString& Msg::serverHost() {
  // The static keeps the table alive after the return, which matters because the caller gets a
  // reference. Designated initializers have to follow the order in which the fields are declared,
  // so a further language goes in at its declared place.
  static const Tr tr({.de = "Serverhost",
                      .en = "Server Host",
                      .es = "Host del servidor",
                      .fr = "Hôte du serveur",
                      .hu = "Kiszolgáló gazdagépe",
                      .ro = "Gazda serverului",
                      .ru = "Хост сервера",
                      .tr = "Sunucu Ana Bilgisayarı",
                      .uk = "Хост сервера",
                      .zh = "服务器主机"});
  return tr.text();
}

const QString& Msg::serverPort() {
  static const Tr tr({.de = "Serverport",
                      .en = "Server Port",
                      .es = "Puerto del servidor",
                      .fr = "Port du serveur",
                      .hu = "Kiszolgáló portja",
                      .ro = "Portul serverului",
                      .ru = "Порт сервера",
                      .tr = "Sunucu Bağlantı Noktası",
                      .uk = "Порт сервера",
                      .zh = "服务器端口"});
  return tr.text();
}

// userNameInfo() quotes this label. Romanian does so in an inflected form, "Numele de utilizator"
// for "Nume de utilizator", so a search for the exact label misses it.
const QString& Msg::userName() {
  static const Tr tr({.de = "Benutzername",
                      .en = "Username",
                      .es = "Nombre de usuario",
                      .fr = "Nom d'utilisateur",
                      .hu = "Felhasználónév",
                      .ro = "Nume de utilizator",
                      .ru = "Имя пользователя",
                      .tr = "Kullanıcı adı",
                      .uk = "Ім'я користувача",
                      .zh = "用户名"});
  return tr.text();
}

// Names both labels because host and port identify a server only as a pair: two servers on one
// host differ by their port.
const QString& Msg::serverPortInfo() {
  // Adjacent literals are joined without a separator, so the blank that ends a piece is needed:
  // "Quelda " and "server." give "Quelda server.", without it "Queldaserver.". The bold tags make
  // this rich text, where a literal ampersand or angle bracket would have to be escaped.
  static const Tr tr(
      {.de = "<b>Serverhost</b> und <b>Serverport</b> bilden zusammen eine eindeutige Kennung des Quelda-Servers.",
       .en = "The <b>Server Host</b> and <b>Server Port</b> together represent a unique identifier for the Quelda "
             "server.",
       .es = "El <b>Host del servidor</b> y el <b>Puerto del servidor</b> juntos forman un identificador único del "
             "servidor Quelda.",
       .fr = "L'<b>Hôte du serveur</b> et le <b>Port du serveur</b> forment ensemble un identifiant unique du "
             "serveur Quelda.",
       .hu = "A <b>Kiszolgáló gazdagépe</b> és a <b>Kiszolgáló portja</b> együtt azonosítja egyértelműen a Quelda "
             "kiszolgálót.",
       .ro = "<b>Gazda serverului</b> și <b>Portul serverului</b> formează împreună un identificator unic al "
             "serverului Quelda.",
       .ru = "<b>Хост сервера</b> и <b>Порт сервера</b> вместе образуют уникальный идентификатор сервера Quelda.",
       .tr = "<b>Sunucu Ana Bilgisayarı</b> ve <b>Sunucu Bağlantı Noktası</b> birlikte Quelda sunucusunun benzersiz "
             "tanımlayıcısıdır.",
       .uk = "<b>Хост сервера</b> і <b>Порт сервера</b> разом утворюють унікальний ідентифікатор сервера Quelda.",
       .zh = "<b>服务器主机</b>和<b>服务器端口</b>共同构成 Quelda 服务器的唯一标识。"});
  return tr.text();
}

const QString& Msg::userNameInfo() {
  static const Tr tr(
      {.de = "Der <b>Benutzername</b> ist Ihre eindeutige Identität auf dem Quelda-Server.",
       .en = "The <b>Username</b> represents your unique identity on the Quelda server.",
       .es = "El <b>Nombre de usuario</b> representa su identidad única en el servidor Quelda.",
       .fr = "Le <b>Nom d'utilisateur</b> représente votre identité unique sur le serveur Quelda.",
       .hu = "A <b>Felhasználónév</b> az Ön egyedi azonosítója a Quelda kiszolgálón.",
       .ro = "<b>Numele de utilizator</b> reprezintă identitatea dvs. unică pe serverul Quelda.",
       .ru = "<b>Имя пользователя</b> — ваш уникальный идентификатор на сервере Quelda.",
       .tr = "<b>Kullanıcı adı</b>, Quelda sunucusundaki benzersiz kimliğinizdir.",
       .uk = "<b>Ім'я користувача</b> — ваш унікальний ідентифікатор на сервері Quelda.",
       .zh = "<b>用户名</b>是您在 Quelda 服务器上的唯一身份。"});
  return tr.text();
}

// Title of the accordion, read once in the widget's constructor.
const QString& Msg::advancedOptions() {
  static const Tr tr({.de = "Erweiterte Optionen",
                      .en = "Advanced Options",
                      .es = "Opciones avanzadas",
                      .fr = "Options avancées",
                      .hu = "Speciális beállítások",
                      .ro = "Opțiuni avansate",
                      .ru = "Дополнительные параметры",
                      .tr = "Gelişmiş Seçenekler",
                      .uk = "Додаткові параметри",
                      .zh = "高级选项"});
  return tr.text();
}

// Text of the clickable label inside the fold.
const QString& Msg::proxySettings() {
  static const Tr tr({.de = "Proxy-Einstellungen",
                      .en = "Proxy settings",
                      .es = "Configuración del proxy",
                      .fr = "Paramètres du proxy",
                      .hu = "Proxybeállítások",
                      .ro = "Setări proxy",
                      .ru = "Настройки прокси",
                      .tr = "Proxy ayarları",
                      .uk = "Налаштування проксі",
                      .zh = "代理设置"});
  return tr.text();
}

}  // namespace login_fields_impl
