#pragma once
// One user's entry for the web API: the hash of the token that a program presents with every
// HTTP request on that user's behalf. Like every token secret, the hash is left out of the debug text.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

class WebApiAccessToken {
 public:
  // The null token.
  WebApiAccessToken() = default;
  WebApiAccessToken(qint64 userId, qint64 expiryUtcMillis, const QByteArray& tokenDataHash);

  bool isNull() const { return m_isNull; }
  qint64 userId() const { return m_userId; }
  // Carried as the server sets it (the renewal request sends an expiry time); nothing here reads it.
  qint64 expiryUtcMillis() const { return m_expiryUtcMillis; }
  const QByteArray& tokenDataHash() const { return m_tokenDataHash; }

  // Int64 user id, Int64 expiry, ByteArray hash; the null token is written as empty bytes.
  QByteArray toByteArray() const;
  // Values behind the third are ignored. Unreadable bytes, empty ones included, are logged and
  // give the null token.
  static WebApiAccessToken fromByteArray(const QByteArray& bytes);

  QString toString() const;

  bool operator==(const WebApiAccessToken& other) const;
  bool operator!=(const WebApiAccessToken& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  qint64 m_userId = 0;
  qint64 m_expiryUtcMillis = 0;
  QByteArray m_tokenDataHash;
};
