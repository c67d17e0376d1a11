#include "network/NetworkState.h"

#include <QDebug>
#include <QMap>

#include "core/internationalization/Tr.h"

namespace {

// In the order of Tr::LanguageId: German, English, Spanish, French, Hungarian, Romanian, Russian,
// Turkish, Ukrainian, Chinese.
struct StateTexts {
  NetworkState::Value value;
  const char* name;
  bool isInProgress;
  const char* texts[10];
};

const StateTexts kStates[] = {
    {NetworkState::Offline,
     "Offline",
     false,
     {"Offline", "Offline", "Desconectado", "Hors ligne", "Offline", "Deconectat", "Не в сети", "Çevrimdışı",
      "Не в мережі", "离线"}},
    {NetworkState::ServerUnreachable,
     "ServerUnreachable",
     false,
     {"Server ist nicht erreichbar", "Server Is Unreachable", "El servidor no está disponible",
      "Serveur injoignable", "A szerver nem érhető el", "Serverul nu este accesibil", "Сервер недоступен",
      "Sunucuya ulaşılamıyor", "Сервер недоступний", "服务器不可达"}},
    {NetworkState::Connecting,
     "Connecting",
     true,
     {"Verbindung wird hergestellt", "Connecting", "Conectando", "Connexion", "Csatlakozás", "Se conectează",
      "Подключение", "Bağlanıyor", "Підключення", "正在连接"}},
    {NetworkState::Authenticating,
     "Authenticating",
     true,
     {"Anmeldung läuft", "Authenticating", "Autenticando", "Authentification", "Hitelesítés", "Autentificare",
      "Аутентификация", "Kimlik doğrulanıyor", "Автентифікація", "正在验证"}},
    {NetworkState::LoggedIn,
     "LoggedIn",
     false,
     {"Angemeldet", "Is Logged In", "Sesión iniciada", "Connecté", "Bejelentkezve", "Autentificat", "Вход выполнен",
      "Oturum açık", "Вхід виконано", "已登录"}},
    {NetworkState::LoggingOut,
     "LoggingOut",
     true,
     {"Abmeldung läuft", "Logging Out", "Cerrando sesión", "Déconnexion", "Kijelentkezés", "Deconectare",
      "Выход из системы", "Oturum kapatılıyor", "Вихід із системи", "正在注销"}},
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
  QMap<Tr::LanguageId, QString> texts;
  for (int i = Tr::German; i <= Tr::Chinese; ++i) {
    texts.insert(static_cast<Tr::LanguageId>(i), QString::fromUtf8(state->texts[i]));
  }
  QString text = Tr(texts).text();
  // Appended after translation so that every language shows the same single ellipsis character.
  if (state->isInProgress) text += QChar(0x2026);
  return text;
}
