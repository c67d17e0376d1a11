#include "network/NetworkState.h"

#include <QDebug>

#include "core/internationalization/Tr.h"

namespace {

struct StateTexts {
  NetworkState::Value value;
  const char* name;
  bool isInProgress;
  Tr::Texts texts;
};

const StateTexts kStates[] = {
    {NetworkState::Offline,
     "Offline",
     false,
     {.de = "Offline",
      .en = "Offline",
      .es = "Desconectado",
      .fr = "Hors ligne",
      .hu = "Offline",
      .ro = "Deconectat",
      .ru = "Не в сети",
      .tr = "Çevrimdışı",
      .uk = "Не в мережі",
      .zh = "离线"}},
    {NetworkState::ServerUnreachable,
     "ServerUnreachable",
     false,
     {.de = "Server ist nicht erreichbar",
      .en = "Server Is Unreachable",
      .es = "El servidor no está disponible",
      .fr = "Serveur injoignable",
      .hu = "A szerver nem érhető el",
      .ro = "Serverul nu este accesibil",
      .ru = "Сервер недоступен",
      .tr = "Sunucuya ulaşılamıyor",
      .uk = "Сервер недоступний",
      .zh = "服务器不可达"}},
    {NetworkState::Connecting,
     "Connecting",
     true,
     {.de = "Verbindung wird hergestellt",
      .en = "Connecting",
      .es = "Conectando",
      .fr = "Connexion",
      .hu = "Csatlakozás",
      .ro = "Se conectează",
      .ru = "Подключение",
      .tr = "Bağlanıyor",
      .uk = "Підключення",
      .zh = "正在连接"}},
    {NetworkState::Authenticating,
     "Authenticating",
     true,
     {.de = "Anmeldung läuft",
      .en = "Authenticating",
      .es = "Autenticando",
      .fr = "Authentification",
      .hu = "Hitelesítés",
      .ro = "Autentificare",
      .ru = "Аутентификация",
      .tr = "Kimlik doğrulanıyor",
      .uk = "Автентифікація",
      .zh = "正在验证"}},
    {NetworkState::LoggedIn,
     "LoggedIn",
     false,
     {.de = "Angemeldet",
      .en = "Is Logged In",
      .es = "Sesión iniciada",
      .fr = "Connecté",
      .hu = "Bejelentkezve",
      .ro = "Autentificat",
      .ru = "Вход выполнен",
      .tr = "Oturum açık",
      .uk = "Вхід виконано",
      .zh = "已登录"}},
    {NetworkState::LoggingOut,
     "LoggingOut",
     true,
     {.de = "Abmeldung läuft",
      .en = "Logging Out",
      .es = "Cerrando sesión",
      .fr = "Déconnexion",
      .hu = "Kijelentkezés",
      .ro = "Deconectare",
      .ru = "Выход из системы",
      .tr = "Oturum kapatılıyor",
      .uk = "Вихід із системи",
      .zh = "正在注销"}},
};

const StateTexts* findState(NetworkState::Value value) {
  for (const StateTexts& state : kStates) {
    if (state.value == value) return &state;
  }
  return nullptr;
}

}  // namespace

QString NetworkState::name() const {
  if (const StateTexts* state = findState(m_value)) return QString::fromLatin1(state->name);
  qCritical() << "Unhandled case:" << int(m_value);
  return QString::number(int(m_value));
}

QString NetworkState::displayName() const {
  const StateTexts* state = findState(m_value);
  if (!state) {
    qCritical() << "Unhandled case:" << int(m_value);
    return name();
  }
  QString text = Tr(state->texts).text();
  // Appended after translation so that every language shows the same single ellipsis character.
  if (state->isInProgress) text += QChar(0x2026);
  return text;
}
