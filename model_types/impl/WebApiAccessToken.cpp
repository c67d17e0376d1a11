/*
 * Carries a user id, an expiry time and a token hash, and converts them to and from a positional
 * argument list. Input that cannot be read gives the default-constructed token.
 */
#include "model_types/WebApiAccessToken.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "model_types/RecordText.h"

WebApiAccessToken::WebApiAccessToken(qint64 userId, qint64 expiryUtcMillis, const QByteArray& tokenDataHash)
    : m_isNull(false), m_userId(userId), m_expiryUtcMillis(expiryUtcMillis), m_tokenDataHash(tokenDataHash) {}

QByteArray WebApiAccessToken::toByteArray() const {
  if (m_isNull)
    return QByteArray();
  ArgList args;
  // The order is the stored format: fromByteArray() reads user id, expiry and hash back from
  // positions 0, 1 and 2.
  args.appendInt64(m_userId);
  args.appendInt64(m_expiryUtcMillis);
  args.appendByteArray(m_tokenDataHash);
  return args.data();
}

WebApiAccessToken WebApiAccessToken::fromByteArray(const QByteArray& bytes) {
  ArgList args;
  if (!ArgList::fromByteArray(bytes, &args)) {
    qCritical() << "Wrong args";
    return WebApiAccessToken();
  }
  long long userId = 0;
  long long expiryUtcMillis = 0;
  QByteArray tokenDataHash;
  // Reading stops at the first argument that fails, and a partly filled token is never returned.
  if (!args.getInt64(0, &userId) || !args.getInt64(1, &expiryUtcMillis) || !args.getByteArray(2, &tokenDataHash)) {
    qCritical() << "Wrong args" << args.toString();
    return WebApiAccessToken();
  }
  return WebApiAccessToken(userId, expiryUtcMillis, tokenDataHash);
}

QString WebApiAccessToken::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append(QStringLiteral("m_isNull"), m_isNull);
  helper.append(QStringLiteral("m_userId"), m_userId);
  helper.append(QStringLiteral("m_expiryUtcMillis"), m_expiryUtcMillis);
  // The token hash is left out of the text.
  return helper.toString();
}

bool WebApiAccessToken::operator==(const WebApiAccessToken& other) const {
  // A token renewed with another expiry is unequal even for the same user and hash.
  return m_isNull == other.m_isNull && m_userId == other.m_userId && m_expiryUtcMillis == other.m_expiryUtcMillis &&
         m_tokenDataHash == other.m_tokenDataHash;
}
