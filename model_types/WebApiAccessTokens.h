#pragma once
// Every user's web API access token, looked up by user or by the hash of the token's data. The
// debug text shows only how many tokens there are.
#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>
#include <QtGlobal>

#include "model_types/WebApiAccessToken.h"

class WebApiAccessTokens {
 public:
  // No tokens.
  WebApiAccessTokens() = default;

  // Makes the token its user's only one; the user's earlier token stops mapping to the user. A
  // null token is logged and changes nothing.
  void insert(const WebApiAccessToken& token);
  // The null token when the user has none.
  WebApiAccessToken findByUserId(qint64 userId) const;
  // -1 when no token has the hash.
  qint64 userIdByTokenDataHash(const QByteArray& tokenDataHash) const;
  // Sorted by user id; never holds a null token.
  const QMap<qint64, WebApiAccessToken>& userIdToTokenMap() const { return m_userIdToTokenMap; }

  // One ByteArray per token, in ascending order of user id, holding the token's own form.
  QByteArray toByteArray() const;
  // False (logged) with *out unchanged when the bytes are no argument list or hold an element
  // that is not a ByteArray. Unreadable tokens inside are logged and skipped; when two carry the
  // same user id, the later one wins.
  static bool fromByteArray(const QByteArray& bytes, WebApiAccessTokens* out);
  // An empty collection when the bytes cannot be read.
  static WebApiAccessTokens fromByteArray(const QByteArray& bytes);

  QString toString() const;

  bool operator==(const WebApiAccessTokens& other) const;
  bool operator!=(const WebApiAccessTokens& other) const { return !(*this == other); }

 private:
  QMap<qint64, WebApiAccessToken> m_userIdToTokenMap;
  // Rebuilt from the tokens when read; never written.
  QHash<QByteArray, qint64> m_tokenDataHashToUserId;
};
