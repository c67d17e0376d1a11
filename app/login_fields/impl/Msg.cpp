/*
 * Supplies the labels and explanations of the login fields in ten languages. Each method keeps its
 * own table of translations in a function-local static, built on the first call, and returns what
 * Tr::text() gives on that call, so the choice of language lies with Tr alone. The texts are not
 * independent: the two explanations quote the field labels in bold, and a renamed label has to be
 * changed there too.
 */
#include "app/login_fields/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace login_fields_impl {

// Returning a reference relies on the table being static: a plain local Tr would be destroyed on
// return, together with any string it owns. The Russian and Ukrainian entries are the same words
// in both languages, not a line copied by mistake. serverPortInfo() quotes this label in every
// language.
const QString& Msg::serverHost() {
  static const Tr tr({{Tr::German, "Serverhost"},
                      {Tr::English, "Server Host"},
                      {Tr::Spanish, "Host del servidor"},
                      {Tr::French, "Hôte du serveur"},
                      {Tr::Hungarian, "Kiszolgáló gazdagépe"},
                      {Tr::Romanian, "Gazda serverului"},
                      {Tr::Russian, "Хост сервера"},
                      {Tr::Turkish, "Sunucu Ana Bilgisayarı"},
                      {Tr::Ukrainian, "Хост сервера"},
                      {Tr::Chinese, "服务器主机"}});
  return tr.text();
}

// Quoted by serverPortInfo() next to the host label, so a new wording in one language needs the
// same edit in that language's sentence there.
const QString& Msg::serverPort() {
  static const Tr tr({{Tr::German, "Serverport"},
                      {Tr::English, "Server Port"},
                      {Tr::Spanish, "Puerto del servidor"},
                      {Tr::French, "Port du serveur"},
                      {Tr::Hungarian, "Kiszolgáló portja"},
                      {Tr::Romanian, "Portul serverului"},
                      {Tr::Russian, "Порт сервера"},
                      {Tr::Turkish, "Sunucu Bağlantı Noktası"},
                      {Tr::Ukrainian, "Порт сервера"},
                      {Tr::Chinese, "服务器端口"}});
  return tr.text();
}

// userNameInfo() repeats this label, in Romanian in an inflected form, so a search for the exact
// label does not find every place to change.
const QString& Msg::userName() {
  static const Tr tr({{Tr::German, "Benutzername"},
                      {Tr::English, "Username"},
                      {Tr::Spanish, "Nombre de usuario"},
                      {Tr::French, "Nom d'utilisateur"},
                      {Tr::Hungarian, "Felhasználónév"},
                      {Tr::Romanian, "Nume de utilizator"},
                      {Tr::Russian, "Имя пользователя"},
                      {Tr::Turkish, "Kullanıcı adı"},
                      {Tr::Ukrainian, "Ім'я користувача"},
                      {Tr::Chinese, "用户名"}});
  return tr.text();
}

// Explains host and port in one text, since only the pair identifies a server: the same host with
// another port counts as a different one. The bold parts match serverHost() and serverPort()
// letter for letter in all ten languages, which lets the user find the fields meant; articles, as
// in the French and Spanish sentences, stay outside the tags.
const QString& Msg::serverPortInfo() {
  // Long sentences are split into adjacent literals, which the compiler joins without adding
  // anything. The space before the closing quote of the first piece is therefore part of the text;
  // without it two words would run together.
  static const Tr tr(
      {{Tr::German,
        "<b>Serverhost</b> und <b>Serverport</b> bilden zusammen eine eindeutige Kennung des Quelda-Servers."},
       {Tr::English,
        "The <b>Server Host</b> and <b>Server Port</b> together represent a unique identifier for the Quelda server."},
       {Tr::Spanish,
        "El <b>Host del servidor</b> y el <b>Puerto del servidor</b> juntos forman un identificador único del servidor "
        "Quelda."},
       {Tr::French,
        "L'<b>Hôte du serveur</b> et le <b>Port du serveur</b> forment ensemble un identifiant unique du serveur Quelda."},
       {Tr::Hungarian,
        "A <b>Kiszolgáló gazdagépe</b> és a <b>Kiszolgáló portja</b> együtt azonosítja egyértelműen a Quelda "
        "kiszolgálót."},
       {Tr::Romanian,
        "<b>Gazda serverului</b> și <b>Portul serverului</b> formează împreună un identificator unic al serverului "
        "Quelda."},
       {Tr::Russian,
        "<b>Хост сервера</b> и <b>Порт сервера</b> вместе образуют уникальный идентификатор сервера Quelda."},
       {Tr::Turkish,
        "<b>Sunucu Ana Bilgisayarı</b> ve <b>Sunucu Bağlantı Noktası</b> birlikte Quelda sunucusunun benzersiz "
        "tanımlayıcısıdır."},
       {Tr::Ukrainian,
        "<b>Хост сервера</b> і <b>Порт сервера</b> разом утворюють унікальний ідентифікатор сервера Quelda."},
       {Tr::Chinese, "<b>服务器主机</b>和<b>服务器端口</b>共同构成 Quelda 服务器的唯一标识。"}});
  return tr.text();
}

// The bold part names the field as userName() does, except in Romanian: there the article is a
// suffix, so the label "Nume de utilizator" becomes "Numele de utilizator" inside the tags. The b
// tags take effect only where the text is shown as rich text.
const QString& Msg::userNameInfo() {
  static const Tr tr(
      {{Tr::German, "Der <b>Benutzername</b> ist Ihre eindeutige Identität auf dem Quelda-Server."},
       {Tr::English, "The <b>Username</b> represents your unique identity on the Quelda server."},
       {Tr::Spanish, "El <b>Nombre de usuario</b> representa su identidad única en el servidor Quelda."},
       {Tr::French, "Le <b>Nom d'utilisateur</b> représente votre identité unique sur le serveur Quelda."},
       {Tr::Hungarian, "A <b>Felhasználónév</b> az Ön egyedi azonosítója a Quelda kiszolgálón."},
       {Tr::Romanian, "<b>Numele de utilizator</b> reprezintă identitatea dvs. unică pe serverul Quelda."},
       {Tr::Russian, "<b>Имя пользователя</b> — ваш уникальный идентификатор на сервере Quelda."},
       {Tr::Turkish, "<b>Kullanıcı adı</b>, Quelda sunucusundaki benzersiz kimliğinizdir."},
       {Tr::Ukrainian, "<b>Ім'я користувача</b> — ваш унікальний ідентифікатор на сервері Quelda."},
       {Tr::Chinese, "<b>用户名</b>是您在 Quelda 服务器上的唯一身份。"}});
  return tr.text();
}

// Plain text without markup, and no other text here quotes it, so a translation can be reworded on
// its own.
const QString& Msg::advancedOptions() {
  static const Tr tr({{Tr::German, "Erweiterte Optionen"},
                      {Tr::English, "Advanced Options"},
                      {Tr::Spanish, "Opciones avanzadas"},
                      {Tr::French, "Options avancées"},
                      {Tr::Hungarian, "Speciális beállítások"},
                      {Tr::Romanian, "Opțiuni avansate"},
                      {Tr::Russian, "Дополнительные параметры"},
                      {Tr::Turkish, "Gelişmiş Seçenekler"},
                      {Tr::Ukrainian, "Додаткові параметри"},
                      {Tr::Chinese, "高级选项"}});
  return tr.text();
}

// Like the label for the advanced options, this one stands alone and carries no tags.
const QString& Msg::proxySettings() {
  static const Tr tr({{Tr::German, "Proxy-Einstellungen"},
                      {Tr::English, "Proxy settings"},
                      {Tr::Spanish, "Configuración del proxy"},
                      {Tr::French, "Paramètres du proxy"},
                      {Tr::Hungarian, "Proxybeállítások"},
                      {Tr::Romanian, "Setări proxy"},
                      {Tr::Russian, "Настройки прокси"},
                      {Tr::Turkish, "Proxy ayarları"},
                      {Tr::Ukrainian, "Налаштування проксі"},
                      {Tr::Chinese, "代理设置"}});
  return tr.text();
}

}  // namespace login_fields_impl
