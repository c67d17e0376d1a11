#pragma once

#include <QAbstractSocket>
#include <QList>
#include <QNetworkInformation>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslError>
#include <QString>

class QAuthenticator;
class QNetworkRequest;
class QSslPreSharedKeyAuthenticator;
class QUrl;

// One-line texts of Qt Network objects and enumeration values for log lines and error reports.
// Secrets never appear: URLs are shown without password, a proxy only tells whether it has a
// password, an authenticator shows nothing of its credentials.
class NetworkToStringHelper {
 public:
  NetworkToStringHelper() = delete;

  static QString toNetworkErrorString(const QNetworkReply* reply);
  static QString toNetworkErrorString(const QString& context, const QNetworkReply* reply);

  static QString toString(const QNetworkReply* reply);
  static QString toString(const QNetworkRequest& request);
  static QString toString(const QUrl& url);
  static QString toString(const QSslError& error);
  static QString toString(const QList<QSslError>& errors);
  static QString toString(const QNetworkProxy& proxy);
  static QString toString(const QAuthenticator* authenticator);
  static QString toString(const QSslPreSharedKeyAuthenticator* authenticator);

  static QString name(QNetworkReply::NetworkError error);
  static QString name(QAbstractSocket::SocketError error);
  static QString name(QAbstractSocket::SocketState state);
  static QString name(QSslError::SslError error);
  static QString name(QNetworkProxy::ProxyType type);
  static QString name(QNetworkInformation::Reachability reachability);

  // The bare enumerator of a socket error ("RemoteHostClosedError").
  static QString shortName(QAbstractSocket::SocketError error);
  // The part after the last "::"; the whole text when it has none.
  static QString toShortEnumValueName(const QString& text);
  // An English sentence that explains the socket error.
  static QString description(QAbstractSocket::SocketError error);
};
