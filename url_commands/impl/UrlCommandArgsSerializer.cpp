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

// Values are handed over encoded only where they must be: delimiters inside a value are
// percent-encoded by the query, "+" stays a plus sign, and a null value is a bare key. The query
// takes "%" and two hex digits in what it is given for an encoded character, so a value's own
// "%" goes in encoded: a password "50%AB" written as it is read back as "50" and the byte 0xAB.
// Qt writes a noncharacter (U+FDD0 to U+FDEF, and the last two of every plane) in a form it reads
// back as replacement characters, or drops half of it: those go in encoded as their UTF-8 too. A
// lone surrogate, which no UTF-8 holds, is written as the replacement character.
QString queryValue(const QString& value) {
  QString written;
  written.reserve(value.size());
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar unit = value.at(i);
    if (unit.isHighSurrogate() && i + 1 < value.size() && value.at(i + 1).isLowSurrogate()) {
      const char32_t codePoint = QChar::surrogateToUcs4(unit, value.at(i + 1));
      if (QChar::isNonCharacter(codePoint)) {
        written += QString::fromLatin1(QString::fromUcs4(&codePoint, 1).toUtf8().toPercentEncoding());
      } else {
        written += QStringView(value).sliced(i, 2);
      }
      ++i;
    } else if (unit.isSurrogate()) {
      written += QChar(QChar::ReplacementCharacter);
    } else if (unit == QLatin1Char('%')) {
      written += QLatin1String("%25");
    } else if (unit.isNonCharacter()) {
      written += QString::fromLatin1(QString(unit).toUtf8().toPercentEncoding());
    } else {
      written += unit;
    }
  }
  return written;
}

void addItem(QUrlQuery* query, const QString& key, const QString& value) {
  // A null value stays a bare key, an empty one a key with "=".
  query->addQueryItem(key, value.isEmpty() ? value : queryValue(value));
}

bool isHexDigit(QChar c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isEscapeAt(QStringView text, qsizetype i) {
  return i + 2 < text.size() && text.at(i) == u'%' && isHexDigit(text.at(i + 1)) && isHexDigit(text.at(i + 2));
}

// Each run of escapes is read as UTF-8; every other character stays as it is.
QString decodedValue(QStringView value) {
  QString decoded;
  decoded.reserve(value.size());
  qsizetype i = 0;
  while (i < value.size()) {
    if (!isEscapeAt(value, i)) {
      decoded += value.at(i++);
      continue;
    }
    const qsizetype runStart = i;
    while (isEscapeAt(value, i)) i += 3;
    decoded += QString::fromUtf8(QByteArray::fromPercentEncoding(value.sliced(runStart, i - runStart).toLatin1()));
  }
  return decoded;
}

// A key written without "=" reads as a null value, one with "=" and nothing after it as empty.
// Decoded here rather than by Qt, which reads an encoded noncharacter as replacement characters.
QString itemValue(const QUrlQuery& query, const QString& key) {
  const QString value = query.queryItemValue(key, QUrl::PrettyDecoded);
  return value.isEmpty() ? value : decodedValue(value);
}

// Digits only: no sign, blank or base prefix, and nothing after them, not even a line feed (which
// "$" lets through and the conversion skips). The value bounds the port, not the count of digits:
// leading zeros are part of a number.
bool readPort(const QString& text, quint16* port) {
  static const QRegularExpression digits(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+")));
  if (!digits.match(text).hasMatch()) {
    return false;
  }
  bool ok = false;
  const uint value = text.toUInt(&ok, 10);
  if (!ok || value > 65535) {
    return false;
  }
  *port = quint16(value);
  return true;
}

bool readRoomId(const QString& text, qint64* roomId) {
  static const QRegularExpression number(QRegularExpression::anchoredPattern(QStringLiteral("-?[0-9]+")));
  if (!number.match(text).hasMatch()) {
    return false;
  }
  bool ok = false;
  const qint64 value = text.toLongLong(&ok, 10);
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

QString UrlCommandArgsSerializer::actionName(const QUrlQuery& query) {
  if (!query.hasQueryItem(kActionKey)) return QString();
  const QString name = itemValue(query, kActionKey);
  return name.isNull() ? QString(QLatin1String("")) : name;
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
