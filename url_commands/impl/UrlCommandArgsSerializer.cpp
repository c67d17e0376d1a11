#include "url_commands/impl/UrlCommandArgs.h"

#include <QRegularExpression>

namespace url_commands_impl {

namespace {

const QString kActionKey = QStringLiteral("action");
const QString kHostKey = QStringLiteral("host");
const QString kPortKey = QStringLiteral("port");
const QString kUserNameKey = QStringLiteral("un");
const QString kPasswordKey = QStringLiteral("pw");
const QString kProxyHostKey = QStringLiteral("xhost");
const QString kProxyPortKey = QStringLiteral("xport");
const QString kProxyUserNameKey = QStringLiteral("xun");
const QString kProxyPasswordKey = QStringLiteral("xpw");
const QString kProfileKey = QStringLiteral("profile");
const QString kRoomKey = QStringLiteral("room");
const QString kIntercomKey = QStringLiteral("icom");

// Values are handed over and taken back fully decoded: delimiters inside a value are
// percent-encoded by the query, "+" stays a plus sign, and a null value is a bare key.
void addItem(QUrlQuery* query, const QString& key, const QString& value) { query->addQueryItem(key, value); }

// A key written without "=" reads as a null value, one with "=" and nothing after it as empty.
QString itemValue(const QUrlQuery& query, const QString& key) { return query.queryItemValue(key, QUrl::FullyDecoded); }

// Digits only: no sign, blank or base prefix.
bool readPort(const QString& text, quint16* port) {
  static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
  if (!digits.match(text).hasMatch()) {
    return false;
  }
  const uint value = text.toUInt();
  if (value > 65535) {
    return false;
  }
  *port = quint16(value);
  return true;
}

bool readRoomId(const QString& text, qint64* roomId) {
  static const QRegularExpression number(QStringLiteral("^-?[0-9]{1,19}$"));
  if (!number.match(text).hasMatch()) {
    return false;
  }
  bool ok = false;
  const qint64 value = text.toLongLong(&ok);
  if (ok) {
    *roomId = value;
  }
  return ok;
}

struct Endpoint {
  bool isValid = false;
  QString host;
  quint16 port = 0;
  QString userName;
  QString password;
};

Endpoint readEndpoint(const QUrlQuery& query, const QString& hostKey, const QString& portKey,
                      const QString& userNameKey, const QString& passwordKey) {
  Endpoint endpoint;
  if (!query.hasQueryItem(hostKey) || !query.hasQueryItem(portKey) ||
      !readPort(itemValue(query, portKey), &endpoint.port)) {
    return endpoint;
  }
  endpoint.isValid = true;
  endpoint.host = itemValue(query, hostKey);
  endpoint.userName = itemValue(query, userNameKey);
  endpoint.password = itemValue(query, passwordKey);
  return endpoint;
}

QString intercomLetters(const IntercomSettings& settings) {
  QString letters;
  if (settings.listen()) letters += QLatin1Char('l');
  if (settings.talk()) letters += QLatin1Char('t');
  if (settings.watchVideo()) letters += QLatin1Char('w');
  if (settings.streamVideo()) letters += QLatin1Char('s');
  return letters;
}

IntercomSettings intercomFromLetters(const QString& letters) {
  return IntercomSettings(letters.contains(QLatin1Char('l')), letters.contains(QLatin1Char('t')),
                          letters.contains(QLatin1Char('w')), letters.contains(QLatin1Char('s')));
}

}  // namespace

QUrlQuery UrlCommandArgs::toUrlQuery() const { return UrlCommandArgsSerializer::toUrlQuery(*this); }

UrlCommandArgs UrlCommandArgs::fromUrlQuery(const QUrlQuery& query) {
  return UrlCommandArgsSerializer::fromUrlQuery(query);
}

QUrlQuery UrlCommandArgsSerializer::toUrlQuery(const UrlCommandArgs& args) {
  QUrlQuery query;
  addItem(&query, kActionKey, args.m_type.name());
  if (const UserLoginSettings& login = args.m_userLoginSettings; !login.isNull()) {
    addItem(&query, kHostKey, login.queldaServerHost());
    addItem(&query, kPortKey, QString::number(login.queldaServerPort()));
    addItem(&query, kUserNameKey, login.userName());
    addItem(&query, kPasswordKey, login.password());
  }
  if (const ProxySettings& proxy = args.m_proxySettings; !proxy.isNull()) {
    addItem(&query, kProxyHostKey, proxy.host());
    addItem(&query, kProxyPortKey, QString::number(proxy.port()));
    addItem(&query, kProxyUserNameKey, proxy.userName());
    addItem(&query, kProxyPasswordKey, proxy.password());
  }
  if (!args.m_profileName.isEmpty()) {
    addItem(&query, kProfileKey, args.m_profileName);
  }
  if (args.m_roomIdToOpen != -1) {
    addItem(&query, kRoomKey, QString::number(args.m_roomIdToOpen));
  }
  if (!args.m_intercomSettings.isNull()) {
    addItem(&query, kIntercomKey, intercomLetters(args.m_intercomSettings));
  }
  return query;
}

void UrlCommandArgsSerializer::maskPasswords(QUrlQuery* query, const QString& mask) {
  // Keys are compared as they read (decoded), values are kept in the form they were written.
  const QList<std::pair<QString, QString>> decoded = query->queryItems(QUrl::FullyDecoded);
  QList<std::pair<QString, QString>> items = query->queryItems(QUrl::PrettyDecoded);
  bool masked = false;
  for (qsizetype i = 0; i < items.size() && i < decoded.size(); ++i) {
    const QString& key = decoded.at(i).first;
    if ((key == kPasswordKey || key == kProxyPasswordKey) && !decoded.at(i).second.isEmpty()) {
      items[i].second = mask;
      masked = true;
    }
  }
  if (masked) query->setQueryItems(items);
}

UrlCommandArgs UrlCommandArgsSerializer::fromUrlQuery(const QUrlQuery& query) {
  UrlCommandArgs args;
  if (query.hasQueryItem(kActionKey)) {
    args.m_type = UrlCommandType::fromName(itemValue(query, kActionKey));
  }
  if (const Endpoint login = readEndpoint(query, kHostKey, kPortKey, kUserNameKey, kPasswordKey); login.isValid) {
    args.m_userLoginSettings = UserLoginSettings(login.host, login.port, login.userName, login.password);
  }
  if (const Endpoint proxy = readEndpoint(query, kProxyHostKey, kProxyPortKey, kProxyUserNameKey, kProxyPasswordKey);
      proxy.isValid) {
    args.m_proxySettings = ProxySettings(proxy.host, proxy.port, proxy.userName, proxy.password);
  }
  if (query.hasQueryItem(kProfileKey)) {
    // Present but bare: an empty name, as an empty value gives.
    const QString profile = itemValue(query, kProfileKey);
    args.m_profileName = profile.isNull() ? QString(QLatin1String("")) : profile;
  }
  if (query.hasQueryItem(kRoomKey)) {
    readRoomId(itemValue(query, kRoomKey), &args.m_roomIdToOpen);
  }
  if (query.hasQueryItem(kIntercomKey)) {
    args.m_intercomSettings = intercomFromLetters(itemValue(query, kIntercomKey));
  }
  return args;
}

}  // namespace url_commands_impl
