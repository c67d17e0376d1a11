/*
 * Keeps at most one token per user, with a reverse index from token hash to user id. insert()
 * updates both maps together; only the tokens are serialized, and reading rebuilds the index by
 * inserting them again.
 */
#include "model_types/WebApiAccessTokens.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "model_types/RecordText.h"

namespace {
constexpr qint64 kNoUserId = -1;
}

void WebApiAccessTokens::insert(const WebApiAccessToken& token) {
  if (token.isNull()) {
    qCritical() << "token.isNull()";
    return;
  }
  const auto earlier = m_userIdToTokenMap.constFind(token.userId());
  if (earlier != m_userIdToTokenMap.cend()) {
    // Renewing a token invalidates the old one. The old hash may meanwhile belong to another user:
    // that mapping stays.
    const auto indexed = m_tokenDataHashToUserId.constFind(earlier->tokenDataHash());
    // With hash A inserted for user 1 and then user 2, A points to 2; renewing user 1 with hash B
    // must leave that entry alone.
    if (indexed != m_tokenDataHashToUserId.cend() && indexed.value() == token.userId())
      m_tokenDataHashToUserId.erase(indexed);
  }
  m_userIdToTokenMap.insert(token.userId(), token);
  // The last insert wins a shared hash. It follows the erase above, so renewing with an unchanged
  // hash puts its entry back.
  m_tokenDataHashToUserId.insert(token.tokenDataHash(), token.userId());
}

WebApiAccessToken WebApiAccessTokens::findByUserId(qint64 userId) const {
  return m_userIdToTokenMap.value(userId, WebApiAccessToken());
}

qint64 WebApiAccessTokens::userIdByTokenDataHash(const QByteArray& tokenDataHash) const {
  return m_tokenDataHashToUserId.value(tokenDataHash, kNoUserId);
}

QByteArray WebApiAccessTokens::toByteArray() const {
  ArgList args;
  for (const WebApiAccessToken& token : m_userIdToTokenMap)
    args.appendByteArray(token.toByteArray());
  return args.data();
}

bool WebApiAccessTokens::fromByteArray(const QByteArray& bytes, WebApiAccessTokens* out) {
  ArgList args;
  if (!ArgList::fromByteArray(bytes, &args)) {
    qCritical() << "Wrong args";
    return false;
  }
  // Filled separately, so that a failure leaves the caller's object untouched.
  WebApiAccessTokens tokens;
  for (long long i = 0; i < args.size(); ++i) {
    QByteArray tokenBytes;
    if (!args.getByteArray(i, &tokenBytes)) {
      qCritical() << "Wrong args" << args.toString();
      return false;
    }
    const WebApiAccessToken token = WebApiAccessToken::fromByteArray(tokenBytes);
    // An entry that reads as null is skipped, while one that is not a byte array fails the whole
    // read.
    if (!token.isNull())
      tokens.insert(token);
  }
  *out = tokens;
  return true;
}

WebApiAccessTokens WebApiAccessTokens::fromByteArray(const QByteArray& bytes) {
  WebApiAccessTokens tokens;
  // The result is ignored: a failed read gives an empty collection.
  fromByteArray(bytes, &tokens);
  return tokens;
}

QString WebApiAccessTokens::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append(QStringLiteral("m_userIdToTokenMap.size()"), m_userIdToTokenMap.size());
  return helper.toString();
}

bool WebApiAccessTokens::operator==(const WebApiAccessTokens& other) const {
  // The same tokens can compare unequal when two users share a hash, since insertion order decides
  // whom it points to.
  return m_userIdToTokenMap == other.m_userIdToTokenMap && m_tokenDataHashToUserId == other.m_tokenDataHashToUserId;
}
