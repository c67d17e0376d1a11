/*
 * Carries out the commands a link can hold: bring the window forward, register an account, or log
 * a profile in and perhaps open a room. The first part builds the translated texts of the message
 * boxes, with values from the link shortened for display. Each executor works for one command and
 * deletes itself with deleteLater, so it has to live on the heap and must not be used after it has
 * finished. Registration and login first test the link's values, then ask, and touch a profile
 * after a yes. Login goes on as a small state machine that waits for the profile's main widget and
 * then for the room, with a time limit on each wait.
 */
#include "app/url_command_processor/impl/UrlCommandExecutors.h"

#include <QDebug>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include "app/url_command_processor/UrlCommandUtils.h"
#include "config/Profile.h"
#include "core/input_validators/HostNameInputValidator.h"
#include "core/input_validators/PasswordInputValidator.h"
#include "core/input_validators/UserNameInputValidator.h"
#include "core/internationalization/Tr.h"
#include "core/internationalization/TrCommon.h"
#include "core/time/GreenTimer.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/RoomEngine.h"
#include "model/CRoom.h"
#include "model/IntercomState.h"
#include "model/Model.h"
#include "model/RoomPool.h"
#include "model_types/Room.h"
#include "view_util/AppContext.h"
#include "view_util/ViewContext.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace url_command_processor_impl {

namespace {

// Two minutes for each wait. The timer is started anew for the second one, so a login link that
// opens a room can stay alive for up to about four.
constexpr qint64 kLoginUrlCommandTimeoutMs = 120000;

// The translation table is built once, at the first call, while the text is fetched from it at
// each call. The other text functions below work the same way.
const QString& loginQuestion() {
  static const Tr tr({.de = "Ein Link möchte ein Profil bei einem Server anmelden:",
                      .en = "A link asks to log a profile in to a server:",
                      .es = "Un enlace pide iniciar sesión de un perfil en un servidor:",
                      .fr = "Un lien demande de connecter un profil à un serveur :",
                      .hu = "Egy hivatkozás egy profil bejelentkeztetését kéri egy kiszolgálóra:",
                      .ro = "Un link cere autentificarea unui profil pe un server:",
                      .ru = "Ссылка просит выполнить вход профиля на сервер:",
                      .tr = "Bir bağlantı bir profilin sunucuya oturum açmasını istiyor:",
                      .uk = "Посилання просить виконати вхід профілю на сервер:",
                      .zh = "一个链接请求将配置文件登录到服务器："});
  return tr.text();
}

const QString& selfRegistrationQuestion() {
  static const Tr tr({.de = "Ein Link möchte ein neues Konto auf einem Server registrieren:",
                      .en = "A link asks to register a new account on a server:",
                      .es = "Un enlace pide registrar una cuenta nueva en un servidor:",
                      .fr = "Un lien demande d'enregistrer un nouveau compte sur un serveur :",
                      .hu = "Egy hivatkozás új fiók regisztrálását kéri egy kiszolgálón:",
                      .ro = "Un link cere înregistrarea unui cont nou pe un server:",
                      .ru = "Ссылка просит зарегистрировать новую учётную запись на сервере:",
                      .tr = "Bir bağlantı bir sunucuda yeni bir hesap kaydetmek istiyor:",
                      .uk = "Посилання просить зареєструвати новий обліковий запис на сервері:",
                      .zh = "一个链接请求在服务器上注册新帐户："});
  return tr.text();
}

// Tells the user that a link without a proxy leaves the one stored in the profile untouched, so
// that "none" is not read as switching it off.
const QString& proxyNoneLine() {
  static const Tr tr({.de = "Proxy: keiner (die Proxy-Einstellung des Profils bleibt erhalten)",
                      .en = "Proxy: none (the profile's proxy setting is kept)",
                      .es = "Proxy: ninguno (se conserva el proxy del perfil)",
                      .fr = "Proxy : aucun (le réglage du proxy du profil est conservé)",
                      .hu = "Proxy: nincs (a profil proxybeállítása megmarad)",
                      .ro = "Proxy: niciunul (setarea proxy a profilului se păstrează)",
                      .ru = "Прокси: нет (настройка прокси профиля сохраняется)",
                      .tr = "Proxy: yok (profilin proxy ayarı korunur)",
                      .uk = "Проксі: немає (налаштування проксі профілю зберігається)",
                      .zh = "代理：无（保留配置文件的代理设置）"});
  return tr.text();
}

// Has two markers, host and port, which proxyLine fills in a single call.
const QString& proxyHostLine() {
  static const Tr tr({.de = "Proxy: %1:%2",
                      .en = "Proxy: %1:%2",
                      .es = "Proxy: %1:%2",
                      .fr = "Proxy : %1:%2",
                      .hu = "Proxy: %1:%2",
                      .ro = "Proxy: %1:%2",
                      .ru = "Прокси: %1:%2",
                      .tr = "Proxy: %1:%2",
                      .uk = "Проксі: %1:%2",
                      .zh = "代理：%1:%2"});
  return tr.text();
}

// Appended directly to the host line, so each translation brings its own leading space; the
// Chinese one uses a full-width bracket and needs none.
const QString& proxyUserSuffix() {
  static const Tr tr({.de = " als %1",
                      .en = " as %1",
                      .es = " como %1",
                      .fr = " en tant que %1",
                      .hu = " (felhasználó: %1)",
                      .ro = " ca %1",
                      .ru = " (пользователь %1)",
                      .tr = " (kullanıcı: %1)",
                      .uk = " (користувач %1)",
                      .zh = "（用户 %1）"});
  return tr.text();
}

const QString& serverLine() {
  static const Tr tr({.de = "Server: %1:%2",
                      .en = "Server: %1:%2",
                      .es = "Servidor: %1:%2",
                      .fr = "Serveur : %1:%2",
                      .hu = "Kiszolgáló: %1:%2",
                      .ro = "Server: %1:%2",
                      .ru = "Сервер: %1:%2",
                      .tr = "Sunucu: %1:%2",
                      .uk = "Сервер: %1:%2",
                      .zh = "服务器：%1:%2"});
  return tr.text();
}

const QString& userLine() {
  static const Tr tr({.de = "Benutzer: %1",
                      .en = "User: %1",
                      .es = "Usuario: %1",
                      .fr = "Utilisateur : %1",
                      .hu = "Felhasználó: %1",
                      .ro = "Utilizator: %1",
                      .ru = "Пользователь: %1",
                      .tr = "Kullanıcı: %1",
                      .uk = "Користувач: %1",
                      .zh = "用户：%1"});
  return tr.text();
}

const QString& profileLine() {
  static const Tr tr({.de = "Profil: %1",
                      .en = "Profile: %1",
                      .es = "Perfil: %1",
                      .fr = "Profil : %1",
                      .hu = "Profil: %1",
                      .ro = "Profil: %1",
                      .ru = "Профиль: %1",
                      .tr = "Profil: %1",
                      .uk = "Профіль: %1",
                      .zh = "配置文件：%1"});
  return tr.text();
}

// The marker takes the room's numeric id: the question is asked before the login, from the link
// alone.
const QString& roomLine() {
  static const Tr tr({.de = "Raum: %1",
                      .en = "Room: %1",
                      .es = "Sala: %1",
                      .fr = "Salon : %1",
                      .hu = "Szoba: %1",
                      .ro = "Cameră: %1",
                      .ru = "Комната: %1",
                      .tr = "Oda: %1",
                      .uk = "Кімната: %1",
                      .zh = "房间：%1"});
  return tr.text();
}

// One marker for the whole list, which intercomLine joins from the words below.
const QString& intercomLineText() {
  static const Tr tr({.de = "Gegensprechanlage eingeschaltet: %1",
                      .en = "Intercom switched on: %1",
                      .es = "Intercomunicador activado: %1",
                      .fr = "Interphone activé : %1",
                      .hu = "Hangosbeszélő bekapcsolva: %1",
                      .ro = "Interfon pornit: %1",
                      .ru = "Интерком включён: %1",
                      .tr = "İnterkom açık: %1",
                      .uk = "Інтерком увімкнено: %1",
                      .zh = "已开启对讲：%1"});
  return tr.text();
}

const QString& intercomListen() {
  static const Tr tr({.de = "zuhören",
                      .en = "listen",
                      .es = "escuchar",
                      .fr = "écouter",
                      .hu = "hallgatás",
                      .ro = "ascultare",
                      .ru = "слушать",
                      .tr = "dinleme",
                      .uk = "слухати",
                      .zh = "收听"});
  return tr.text();
}

const QString& intercomTalk() {
  static const Tr tr({.de = "sprechen",
                      .en = "talk",
                      .es = "hablar",
                      .fr = "parler",
                      .hu = "beszéd",
                      .ro = "vorbire",
                      .ru = "говорить",
                      .tr = "konuşma",
                      .uk = "говорити",
                      .zh = "讲话"});
  return tr.text();
}

const QString& intercomWatchVideo() {
  static const Tr tr({.de = "Video ansehen",
                      .en = "watch video",
                      .es = "ver vídeo",
                      .fr = "regarder la vidéo",
                      .hu = "videó nézése",
                      .ro = "vizionare video",
                      .ru = "смотреть видео",
                      .tr = "video izleme",
                      .uk = "дивитися відео",
                      .zh = "观看视频"});
  return tr.text();
}

const QString& intercomStreamVideo() {
  static const Tr tr({.de = "Video übertragen",
                      .en = "stream video",
                      .es = "transmitir vídeo",
                      .fr = "diffuser la vidéo",
                      .hu = "videó küldése",
                      .ro = "transmitere video",
                      .ru = "транслировать видео",
                      .tr = "video yayınlama",
                      .uk = "транслювати відео",
                      .zh = "传输视频"});
  return tr.text();
}

// Stands in for an empty list, so that the line does not end after its colon.
const QString& intercomNone() {
  static const Tr tr({.de = "nichts",
                      .en = "none",
                      .es = "nada",
                      .fr = "rien",
                      .hu = "semmi",
                      .ro = "nimic",
                      .ru = "ничего",
                      .tr = "hiçbiri",
                      .uk = "нічого",
                      .zh = "无"});
  return tr.text();
}

// The marker is the profile name, already shortened by refusedProfileNameText.
const QString& refusedProfileName() {
  static const Tr tr({.de = "Der Link wurde nicht verwendet: „%1“ kann nicht der Name eines Profils sein. Es wurde nichts geändert.",
                      .en = "The link was not used: “%1” cannot be the name of a profile. Nothing was changed.",
                      .es = "El enlace no se ha usado: «%1» no puede ser el nombre de un perfil. No se ha cambiado nada.",
                      .fr = "Le lien n'a pas été utilisé : « %1 » ne peut pas être le nom d'un profil. Rien n'a été modifié.",
                      .hu = "A hivatkozás nem lett felhasználva: „%1” nem lehet egy profil neve. Semmi sem változott.",
                      .ro = "Linkul nu a fost folosit: „%1” nu poate fi numele unui profil. Nu s-a schimbat nimic.",
                      .ru = "Ссылка не использована: «%1» не может быть именем профиля. Ничего не изменено.",
                      .tr = "Bağlantı kullanılmadı: “%1” bir profil adı olamaz. Hiçbir şey değiştirilmedi.",
                      .uk = "Посилання не використано: «%1» не може бути назвою профілю. Нічого не змінено.",
                      .zh = "未使用该链接：“%1”不能作为配置文件的名称。未做任何更改。"});
  return tr.text();
}

// The marker here is the permitted length, not the host, so the overlong value itself is not
// repeated in the box. This and the next two functions must keep the same signature, because
// overlongLoginValueText holds them in a table of function pointers.
const QString& overlongServerHost() {
  static const Tr tr({.de = "Der Link wurde nicht verwendet: Sein Serverhost ist länger, als das Anmeldeformular annimmt (höchstens %1 Zeichen). Es wurde nichts geändert.",
                      .en = "The link was not used: its server host is longer than the login form accepts (at most %1 characters). Nothing was changed.",
                      .es = "El enlace no se ha usado: su host del servidor es más largo de lo que admite el formulario de inicio de sesión (como máximo %1 caracteres). No se ha cambiado nada.",
                      .fr = "Le lien n'a pas été utilisé : l'hôte du serveur qu'il indique est plus long que ce qu'accepte le formulaire de connexion (au plus %1 caractères). Rien n'a été modifié.",
                      .hu = "A hivatkozás nem lett felhasználva: a benne megadott kiszolgáló gazdagépe hosszabb, mint amit a bejelentkezési űrlap elfogad (legfeljebb %1 karakter). Semmi sem változott.",
                      .ro = "Linkul nu a fost folosit: gazda serverului din link este mai lungă decât acceptă formularul de autentificare (cel mult %1 caractere). Nu s-a schimbat nimic.",
                      .ru = "Ссылка не использована: хост сервера в ней длиннее, чем допускает форма входа (не более %1 символов). Ничего не изменено.",
                      .tr = "Bağlantı kullanılmadı: içindeki sunucu ana bilgisayarı, oturum açma formunun kabul ettiğinden uzun (en fazla %1 karakter). Hiçbir şey değiştirilmedi.",
                      .uk = "Посилання не використано: хост сервера в ньому довший, ніж допускає форма входу (не більше %1 символів). Нічого не змінено.",
                      .zh = "未使用该链接：其中的服务器主机超出登录表单允许的长度（最多 %1 个字符）。未做任何更改。"});
  return tr.text();
}

const QString& overlongUserName() {
  static const Tr tr({.de = "Der Link wurde nicht verwendet: Sein Benutzername ist länger, als das Anmeldeformular annimmt (höchstens %1 Zeichen). Es wurde nichts geändert.",
                      .en = "The link was not used: its user name is longer than the login form accepts (at most %1 characters). Nothing was changed.",
                      .es = "El enlace no se ha usado: su nombre de usuario es más largo de lo que admite el formulario de inicio de sesión (como máximo %1 caracteres). No se ha cambiado nada.",
                      .fr = "Le lien n'a pas été utilisé : le nom d'utilisateur qu'il indique est plus long que ce qu'accepte le formulaire de connexion (au plus %1 caractères). Rien n'a été modifié.",
                      .hu = "A hivatkozás nem lett felhasználva: a benne megadott felhasználónév hosszabb, mint amit a bejelentkezési űrlap elfogad (legfeljebb %1 karakter). Semmi sem változott.",
                      .ro = "Linkul nu a fost folosit: numele de utilizator din link este mai lung decât acceptă formularul de autentificare (cel mult %1 caractere). Nu s-a schimbat nimic.",
                      .ru = "Ссылка не использована: имя пользователя в ней длиннее, чем допускает форма входа (не более %1 символов). Ничего не изменено.",
                      .tr = "Bağlantı kullanılmadı: içindeki kullanıcı adı, oturum açma formunun kabul ettiğinden uzun (en fazla %1 karakter). Hiçbir şey değiştirilmedi.",
                      .uk = "Посилання не використано: ім'я користувача в ньому довше, ніж допускає форма входу (не більше %1 символів). Нічого не змінено.",
                      .zh = "未使用该链接：其中的用户名超出登录表单允许的长度（最多 %1 个字符）。未做任何更改。"});
  return tr.text();
}

// Like its two neighbours it names the limit alone, which also keeps the link's password off the
// screen.
const QString& overlongPassword() {
  static const Tr tr({.de = "Der Link wurde nicht verwendet: Sein Passwort ist länger, als das Anmeldeformular annimmt (höchstens %1 Zeichen). Es wurde nichts geändert.",
                      .en = "The link was not used: its password is longer than the login form accepts (at most %1 characters). Nothing was changed.",
                      .es = "El enlace no se ha usado: su contraseña es más larga de lo que admite el formulario de inicio de sesión (como máximo %1 caracteres). No se ha cambiado nada.",
                      .fr = "Le lien n'a pas été utilisé : le mot de passe qu'il indique est plus long que ce qu'accepte le formulaire de connexion (au plus %1 caractères). Rien n'a été modifié.",
                      .hu = "A hivatkozás nem lett felhasználva: a benne megadott jelszó hosszabb, mint amit a bejelentkezési űrlap elfogad (legfeljebb %1 karakter). Semmi sem változott.",
                      .ro = "Linkul nu a fost folosit: parola din link este mai lungă decât acceptă formularul de autentificare (cel mult %1 caractere). Nu s-a schimbat nimic.",
                      .ru = "Ссылка не использована: пароль в ней длиннее, чем допускает форма входа (не более %1 символов). Ничего не изменено.",
                      .tr = "Bağlantı kullanılmadı: içindeki parola, oturum açma formunun kabul ettiğinden uzun (en fazla %1 karakter). Hiçbir şey değiştirilmedi.",
                      .uk = "Посилання не використано: пароль у ньому довший, ніж допускає форма входу (не більше %1 символів). Нічого не змінено.",
                      .zh = "未使用该链接：其中的密码超出登录表单允许的长度（最多 %1 个字符）。未做任何更改。"});
  return tr.text();
}

// The marker is the action's name as the link gave it, shortened by unknownActionText.
const QString& unknownAction() {
  static const Tr tr({.de = "Der Link wurde nicht verwendet: Seine Aktion „%1“ kennt dieser Client nicht. Es wurde nichts geändert.",
                      .en = "The link was not used: its action “%1” is not one this client knows. Nothing was changed.",
                      .es = "El enlace no se ha usado: este cliente no conoce su acción «%1». No se ha cambiado nada.",
                      .fr = "Le lien n'a pas été utilisé : ce client ne connaît pas son action « %1 ». Rien n'a été modifié.",
                      .hu = "A hivatkozás nem lett felhasználva: a benne megadott „%1” műveletet ez a kliens nem ismeri. Semmi sem változott.",
                      .ro = "Linkul nu a fost folosit: acest client nu cunoaște acțiunea „%1” din link. Nu s-a schimbat nimic.",
                      .ru = "Ссылка не использована: этот клиент не знает указанного в ней действия «%1». Ничего не изменено.",
                      .tr = "Bağlantı kullanılmadı: içindeki “%1” eylemini bu istemci tanımıyor. Hiçbir şey değiştirilmedi.",
                      .uk = "Посилання не використано: цей клієнт не знає вказаної в ньому дії «%1». Нічого не змінено.",
                      .zh = "未使用该链接：此客户端不认识其中的操作“%1”。未做任何更改。"});
  return tr.text();
}

// A value from a link can be as long as the link: the boxes show its start.
QString shownName(const QString& name) {
  // Counted in UTF-16 units, as QString does, so a character outside the basic plane takes two.
  constexpr qsizetype kShownLength = 64;
  if (name.size() <= kShownLength) return name;
  qsizetype length = kShownLength;
  // Avoids cutting a surrogate pair in half. If a 100-unit name has a pair at indexes 63 and 64,
  // the unit at 63 is a high surrogate, so the length drops to 63 and the whole character is left
  // out.
  if (name.at(length - 1).isHighSurrogate()) --length;
  // The added character is an ellipsis, which marks the name as cut; a cut name is thus at most 65
  // units long.
  return name.left(length) + QChar(0x2026);
}

// What a link that needs a profile of a refused name is told.
QString refusedProfileNameTextFor(const UserLoginSettings& login, const QString& profileName) {
  // Asks for the name the link would really end up with, which may be one made from the account
  // and not the one the link gives.
  return UrlCommandConfirmation::refusedProfileNameText(UrlCommandUtils::profileNameFor(login, profileName));
}

// Why a link that logs in or registers is not used before anything is asked: a value longer than
// the login form accepts, else a profile name that is refused. Null when the link may go on.
QString refusalTextFor(const UserLoginSettings& login, const QString& profileName) {
  // Null, and not merely empty, is the sign for "no objection" here and in the callers. Lengths
  // come first, so a link with both an overlong user name and a refused profile name is told about
  // the user name.
  if (QString overlong = UrlCommandConfirmation::overlongLoginValueText(login); !overlong.isNull()) return overlong;
  if (UrlCommandUtils::isRefusedProfileName(login, profileName)) return refusedProfileNameTextFor(login, profileName);
  return QString();
}

QString proxyLine(const ProxySettings& proxy) {
  // A null proxy means the link names none; activateProfile then writes no proxy either, as the
  // text promises.
  if (proxy.isNull()) return proxyNoneLine();
  // The port is turned into a string because the form of arg that fills two markers in one pass
  // takes strings.
  QString line = proxyHostLine().arg(shownName(proxy.host()), QString::number(proxy.port()));
  // The user part is left out when empty. Host "p", port 8080 and user "bob" give "Proxy: p:8080
  // as bob" in English; without the user it ends after 8080. The proxy's password is not shown.
  if (!proxy.userName().isEmpty()) line += proxyUserSuffix().arg(shownName(proxy.userName()));
  return line;
}

// Every value comes from the link and is shown cut, so that the box never lays out more than a
// line of each. A line of two values fills both in one pass: a value may hold markers of its own.
QStringList accountLines(const UserLoginSettings& login, const QString& profileName, const ProxySettings& proxy) {
  // The profile line further down shows the name found by profileNameFor, so the user sees which
  // profile would be used even when the link names another or none. That lookup creates nothing,
  // so a refused question leaves no trace.
  return {serverLine().arg(shownName(login.queldaServerHost()), QString::number(login.queldaServerPort())),
          userLine().arg(shownName(login.userName())),
          profileLine().arg(shownName(UrlCommandUtils::profileNameFor(login, profileName))), proxyLine(proxy)};
}

// Lists the switches the link wants on, in the order in which handleOpenRoomId later sets them.
// With listen and talk wanted, the English line reads "Intercom switched on: listen, talk".
QString intercomLine(const IntercomSettings& intercom) {
  QStringList switches;
  if (intercom.listen()) switches.append(intercomListen());
  if (intercom.talk()) switches.append(intercomTalk());
  if (intercom.watchVideo()) switches.append(intercomWatchVideo());
  if (intercom.streamVideo()) switches.append(intercomStreamVideo());
  return intercomLineText().arg(switches.isEmpty() ? intercomNone() : switches.join(QStringLiteral(", ")));
}

}  // namespace

// Builds the question from the same command that is carried out after a yes, so a new effect of a
// login link needs a line here for the user to know what is being confirmed.
QString UrlCommandConfirmation::loginText(const LoginUrlCommand& command) {
  // The empty second entry becomes a blank line between the question and the details once the
  // lines are joined.
  QStringList lines{loginQuestion(), QString()};
  lines += accountLines(command.userLoginSettings(), command.profileName(), command.proxySettings());
  // An id of -1 means the link opens no room. The intercom line is then left out too, because the
  // switches are set in handleOpenRoomId, which such a link does not reach.
  if (command.roomIdToOpen() != -1) {
    lines.append(roomLine().arg(command.roomIdToOpen()));
    lines.append(intercomLine(command.intercomSettings()));
  }
  lines += {QString(), TrCommon::areYouSure()};
  return lines.join(QLatin1Char('\n'));
}

// Has no room or intercom lines, as registration acts on neither.
QString UrlCommandConfirmation::selfRegistrationText(const SelfRegistrationUrlCommand& command) {
  QStringList lines{selfRegistrationQuestion(), QString()};
  lines += accountLines(command.userLoginSettings(), command.profileName(), command.proxySettings());
  lines += {QString(), TrCommon::areYouSure()};
  return lines.join(QLatin1Char('\n'));
}

// Returns at once with the box still open; the answer arrives later through onAnswer. Callers must
// therefore keep what they need in members or captures, not in references to locals.
QMessageBox* UrlCommandConfirmation::ask(AppContext* appContext, const QString& text, QObject* context,
                                         std::function<void(bool)> onAnswer) {
  auto* box = new QMessageBox(appContext->mainWindow());
  box->setObjectName(QStringLiteral("UrlCommandConfirmation"));
  // The box frees itself after closing, so a pointer to it must not be kept beyond that.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setIcon(QMessageBox::Question);
  box->setWindowTitle(QStringLiteral("Quelda"));
  // Values from the link are part of the text. As plain text, a user name such as "<b>x</b>"
  // appears letter for letter and cannot change how the question looks.
  box->setTextFormat(Qt::PlainText);
  box->setText(text);
  QPushButton* yes = box->addButton(TrCommon::yes(), QMessageBox::YesRole);
  QPushButton* cancel = box->addButton(TrCommon::cancel(), QMessageBox::RejectRole);
  // Cancel is both the default and the escape button, so a stray Enter or Escape, or closing the
  // box, counts as a no.
  box->setDefaultButton(cancel);
  box->setEscapeButton(cancel);
  // The context ties the answer to the asking object: if that is destroyed first, Qt drops the
  // connection and onAnswer does not run on a dead executor. The clicked button is compared
  // because the result code is not a standard one for buttons added with a role.
  QObject::connect(box, &QMessageBox::finished, context,
                   [box, yes, onAnswer] { onAnswer(box->clickedButton() == yes); });
  // The main window is raised first, since the box belongs to it and would be easy to miss behind
  // another program or a minimised window.
  WidgetUtil::showRaiseActivate(appContext->mainWindow());
  // open makes the box modal to its window without blocking, so the event loop goes on while the
  // user thinks.
  box->open();
  return box;
}

// The counterpart of ask for news that needs no answer. It takes no context object, so the box
// stays open after the executor that caused it is gone.
QMessageBox* UrlCommandConfirmation::tell(AppContext* appContext, const QString& text) {
  auto* box = new QMessageBox(appContext->mainWindow());
  box->setObjectName(QStringLiteral("UrlCommandMessage"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setIcon(QMessageBox::Warning);
  box->setWindowTitle(QStringLiteral("Quelda"));
  box->setTextFormat(Qt::PlainText);
  box->setText(text);
  box->setStandardButtons(QMessageBox::Ok);
  WidgetUtil::showRaiseActivate(appContext->mainWindow());
  box->open();
  return box;
}

// Expects the name the profile would have had; shortening happens here, so callers pass it in
// full.
QString UrlCommandConfirmation::refusedProfileNameText(const QString& profileName) {
  return refusedProfileName().arg(shownName(profileName));
}

QString UrlCommandConfirmation::overlongLoginValueText(const UserLoginSettings& login) {
  // The limits of the login form's own fields.
  const struct {
    // Each row pairs the length of one value with the limit of its field and the text that names
    // the limit. The row order decides which value is reported when several are too long: host,
    // then user name, then password.
    qsizetype length;
    int maxLength;
    const QString& (*text)();
  } values[] = {
      {login.queldaServerHost().size(), HostNameInputValidator().maxLength(), overlongServerHost},
      {login.userName().size(), UserNameInputValidator().maxLength(), overlongUserName},
      {login.password().size(), PasswordInputValidator().maxLength(), overlongPassword},
  };
  for (const auto& value : values) {
    // A value of exactly the permitted length passes. With a limit of 10, ten characters are
    // accepted and eleven give the text with "at most 10 characters".
    if (value.length > value.maxLength) return value.text().arg(value.maxLength);
  }
  return QString();
}

// For links whose action matches none of the executors; the action is free text from the link and
// is cut like the other values.
QString UrlCommandConfirmation::unknownActionText(const QString& action) {
  return unknownAction().arg(shownName(action));
}

ActivateUrlCommandExecutor::ActivateUrlCommandExecutor(AppContext* appContext, const ActivateUrlCommand& command)
    : m_appContext(appContext), m_command(command) {}

// Does its work in one call and is finished afterwards: a null command is logged, any other raises
// the window, and both ways end in deleteLater.
void ActivateUrlCommandExecutor::execute() {
  if (m_command.isNull()) {
    qWarning() << "Can't execute NULL command";
  } else {
    WidgetUtil::showRaiseActivate(m_appContext->mainWindow());
  }
  deleteLater();
}

SelfRegistrationUrlCommandExecutor::SelfRegistrationUrlCommandExecutor(AppContext* appContext,
                                                                       const SelfRegistrationUrlCommand& command)
    : m_appContext(appContext), m_command(command) {}

// Returns the box now on screen, either the refusal or the question. Nothing has been written to a
// profile at this point.
QMessageBox* SelfRegistrationUrlCommandExecutor::execute() {
  if (const QString refusal = refusalTextFor(m_command.userLoginSettings(), m_command.profileName());
      !refusal.isNull()) {
    // Deletion waits for the event loop, so the members can still be used in the next line.
    deleteLater();
    return UrlCommandConfirmation::tell(m_appContext, refusal);
  }
  // From here the executor lives until the box is answered; the handler deletes it after a yes and
  // after a no.
  return UrlCommandConfirmation::ask(m_appContext, UrlCommandConfirmation::selfRegistrationText(m_command), this,
                                     [this](bool isConfirmed) {
                                       if (isConfirmed) executeConfirmed();
                                       deleteLater();
                                     });
}

// Runs after a yes. The profile is prepared first, and the registration itself starts on a later
// turn of the event loop.
void SelfRegistrationUrlCommandExecutor::executeConfirmed() {
  Profile* profile = UrlCommandUtils::activateProfile(m_appContext, m_command.userLoginSettings(),
                                                      m_command.profileName(), m_command.proxySettings());
  // The profiles may have changed while the question was open.
  if (!profile) {
    // The name is looked up again, as the profiles now stand, instead of reusing one from before
    // the question.
    UrlCommandConfirmation::tell(m_appContext,
                                 refusedProfileNameTextFor(m_command.userLoginSettings(), m_command.profileName()));
    return;
  }
  // Copied to a local so that the lambda captures no "this": the executor is about to be deleted
  // and may be gone when the timer fires.
  AppContext* appContext = m_appContext;
  // The name is carried over instead of the pointer, so the delayed call does not depend on this
  // profile object still existing.
  const QString profileName = profile->profileName();
  // The zero timer lets the current handler return before registration starts. With the
  // application context as the timer's context, the call is dropped if that is destroyed first.
  QTimer::singleShot(0, appContext, [appContext, profileName] { appContext->selfRegistration(profileName); });
}

LoginUrlCommandExecutor::LoginUrlCommandExecutor(AppContext* appContext, const LoginUrlCommand& command)
    : m_appContext(appContext), m_command(command), m_timeoutTimer(new GreenTimer(this)) {
  // One shot, as each wait starts the timer itself when it begins.
  m_timeoutTimer->setSingleShot(true);
  m_timeoutTimer->setInterval(kLoginUrlCommandTimeoutMs);
  // Running out of time ends the waiting for the main widget or the room. A login already started
  // is not undone.
  connect(m_timeoutTimer, &GreenTimer::timeout, this, [this] {
    qWarning() << "LoginUrlCommandExecutor timeout";
    setState(State::Finished);
  });
}

// Returns the question or the refusal, or null when the call was ignored.
QMessageBox* LoginUrlCommandExecutor::execute() {
  // The state stays Idle while the question is open, so a flag of its own is needed to stop a
  // second call from opening another box.
  if (m_state != State::Idle || m_isAsking) return nullptr;
  if (const QString refusal = refusalTextFor(m_command.userLoginSettings(), m_command.profileName());
      !refusal.isNull()) {
    return finishWithMessage(refusal);
  }
  m_isAsking = true;
  return UrlCommandConfirmation::ask(m_appContext, UrlCommandConfirmation::loginText(m_command), this,
                                     [this](bool isConfirmed) {
                                       // Cleared before the state changes, as the question is over
                                       // whichever way it was answered.
                                       m_isAsking = false;
                                       setState(isConfirmed ? State::ActivatingProfile : State::Finished);
                                     });
}

// Enters a state and does its work on the spot. The path is Idle, ActivatingProfile,
// WaitingForMainWidget, WaitingForRoom, Finished; a no, a refusal, a timeout or a link without a
// room goes to Finished early.
void LoginUrlCommandExecutor::setState(State state) {
  // Entering the same state twice does nothing, so repeated calls with Finished clean up once.
  if (state == m_state) return;
  // Set before the work below, because that work can call setState again; an assignment after it
  // would overwrite the newer state.
  m_state = state;
  switch (state) {
    case State::Idle:
      return;
    case State::ActivatingProfile: {
      // The point at which the link first changes anything: the profile is found or created, gets
      // its login and proxy, and becomes active.
      m_profile = UrlCommandUtils::activateProfile(m_appContext, m_command.userLoginSettings(), m_command.profileName(),
                                                   m_command.proxySettings());
      // The profiles may have changed while the question was open.
      if (!m_profile) {
        // This already moves the state on to Finished, so the case has to return without starting
        // a login.
        finishWithMessage(refusedProfileNameTextFor(m_command.userLoginSettings(), m_command.profileName()));
        return;
      }
      AppContext* appContext = m_appContext;
      const QString profileName = m_profile->profileName();
      // The login runs on a later turn, after the setState call below has connected to
      // mainWidgetCreated, so a main widget created by this login is not missed. The lambda holds
      // the context and the name, not the executor, which for a link without a room finishes
      // before the login runs.
      QTimer::singleShot(0, appContext, [appContext, profileName] { appContext->login(profileName); });
      // Without a room to open the work ends here; the outcome of the login is not awaited.
      setState(m_command.roomIdToOpen() != -1 ? State::WaitingForMainWidget : State::Finished);
      return;
    }
    case State::WaitingForMainWidget:
      // Bounds the wait in case the login fails or is given up and no main widget appears.
      m_timeoutTimer->start();
      connect(m_appContext, &AppContext::mainWidgetCreated, this, &LoginUrlCommandExecutor::onMainWidgetCreated);
      return;
    case State::WaitingForRoom:
      // Starting a running timer begins its interval again, so time spent on logging in does not
      // shorten the wait for the room.
      m_timeoutTimer->start();
      // Connected before the first look, because handleOpenRoomId removes this very connection
      // when it finds the room.
      connect(m_viewContext->model()->engine(), &Engine::engineEvent, this, &LoginUrlCommandExecutor::onEngineEvent);
      // The room may be known already, in which case there is no need to wait for an event
      // announcing it.
      handleOpenRoomId();
      return;
    case State::Finished:
      // Stops the timer so that it cannot fire between here and the actual deletion, which comes
      // on a later turn.
      m_timeoutTimer->stop();
      deleteLater();
      return;
  }
}

// Shows the message and ends the executor in one step. The returned box does not belong to the
// executor and outlives it.
QMessageBox* LoginUrlCommandExecutor::finishWithMessage(const QString& text) {
  QMessageBox* box = UrlCommandConfirmation::tell(m_appContext, text);
  setState(State::Finished);
  return box;
}

void LoginUrlCommandExecutor::onMainWidgetCreated(ViewContext* viewContext) {
  if (!m_profile) {
    setState(State::Finished);
    return;
  }
  // Main widgets of other profiles can be created meanwhile; they are passed over and the waiting
  // goes on.
  if (viewContext->profile() != m_profile) return;
  // The right widget has been found, so later ones must not start the room step a second time.
  disconnect(m_appContext, &AppContext::mainWidgetCreated, this, &LoginUrlCommandExecutor::onMainWidgetCreated);
  m_viewContext = viewContext;
  setState(State::WaitingForRoom);
}

// Called once when the wait for the room begins and again when an event announces that room. It
// either finds the room and finishes, or leaves everything as it is for the next event.
void LoginUrlCommandExecutor::handleOpenRoomId() {
  if (!m_viewContext) {
    setState(State::Finished);
    return;
  }
  const qint64 roomId = m_command.roomIdToOpen();
  Engine* engine = m_viewContext->model()->engine();
  // Not there yet: the state, the connection and the timer stay in place, so the wait continues
  // until the room appears or the time is up.
  if (engine->roomEngine()->findRoomByRoomId(roomId).isNull()) return;
  // Removed before anything is done with the room. The state is still WaitingForRoom, so an engine
  // event raised by the steps below could otherwise lead back into this method.
  disconnect(engine, &Engine::engineEvent, this, &LoginUrlCommandExecutor::onEngineEvent);
  m_viewContext->showRoom(roomId);
  // A stored room this user is not a member of has no runtime room, and no intercom to set.
  CRoom* room = m_viewContext->model()->roomPool()->getOrCreateKnownCRoom(roomId);
  // The room has been shown by then, so the link has done what it can; the intercom switches are
  // simply not applied.
  if (!room) {
    setState(State::Finished);
    return;
  }
  IntercomState* intercom = room->intercomState();
  const IntercomSettings& wanted = m_command.intercomSettings();
  // Switches are turned on, never off: one the link does not ask for keeps its present setting,
  // which matches the question's "switched on" wording.
  if (wanted.listen()) intercom->setListenEnabled(true);
  if (wanted.talk()) intercom->setTalkEnabled(true);
  if (wanted.watchVideo()) intercom->setWatchVideoEnabled(true);
  if (wanted.streamVideo()) intercom->setVideoStreamEnabled(true);
  setState(State::Finished);
}

void LoginUrlCommandExecutor::onEngineEvent(const EngineEvent& event) {
  // The type test must come before the cast below, which is valid for RoomCreated events alone.
  // The state test ignores events that arrive after the executor has finished but is not yet
  // deleted.
  if (m_state != State::WaitingForRoom || event.type() != EngineEventType::RoomCreated) return;
  // Other rooms are created during a login as well; the id picks out the one the link names.
  if (static_cast<const RoomCreatedEngineEvent&>(event).roomId() == m_command.roomIdToOpen()) handleOpenRoomId();
}

}  // namespace url_command_processor_impl

#include "app/url_command_processor/impl/moc_UrlCommandExecutors.cpp"
