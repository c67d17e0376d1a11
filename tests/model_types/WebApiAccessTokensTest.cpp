#include <gtest/gtest.h>

#include "core/serialization/ArgList.h"
#include "model_types/WebApiAccessToken.h"
#include "model_types/WebApiAccessTokens.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"

namespace {

WebApiAccessToken token(qint64 userId, const char* hashHex, qint64 expiry = 0) {
  return WebApiAccessToken(userId, expiry, QByteArray::fromHex(hashHex));
}

// The form of token(userId, "hh"), by hand: Int64 user id, Int64 0, ByteArray of one byte; 24
// bytes in all.
QByteArray tokenHex(const char* userIdByte, const char* hashByte) {
  return QByteArray("08") + userIdByte + "00000000000000" + "08" "0000000000000000" + "1801000000" + hashByte;
}

TEST(WebApiAccessTokenTest, ByteFormByteForByteAndRoundTrip) {
  const WebApiAccessToken a(7, 1700000000000, QByteArray::fromHex("abcd"));
  EXPECT_EQ(a.toByteArray().toHex(), QByteArray("08" "0700000000000000"
                                                "08" "0068e5cf8b010000"  // 1700000000000
                                                "18" "02000000" "abcd"));
  EXPECT_TRUE(WebApiAccessToken().toByteArray().isEmpty());

  LogCapture log;
  for (const WebApiAccessToken& t : {a, token(-1, "", -5), token(0, "00")})
    EXPECT_EQ(WebApiAccessToken::fromByteArray(t.toByteArray()), t) << t.toString().toStdString();
  ArgList longer;
  ASSERT_TRUE(ArgList::fromByteArray(a.toByteArray(), &longer));
  longer.appendString("ignored");
  EXPECT_EQ(WebApiAccessToken::fromByteArray(longer.data()), a);
  EXPECT_EQ(log.count(), 0);
}

TEST(WebApiAccessTokenTest, UnreadableBytesGiveTheNullTokenWithWrongArgs) {
  ArgList shorter;
  shorter.appendInt64(7);
  shorter.appendInt64(0);
  ArgList hashAsString;
  hashAsString.appendInt64(7);
  hashAsString.appendInt64(0);
  hashAsString.appendString("ab");
  ArgList userIdAsInt32;
  userIdAsInt32.appendInt32(7);
  userIdAsInt32.appendInt64(0);
  userIdAsInt32.appendByteArray("ab");
  for (const QByteArray& bytes : {QByteArray(), QByteArray::fromHex("0807"), shorter.data(), hashAsString.data(),
                                  userIdAsInt32.data()}) {
    LogCapture log;
    EXPECT_TRUE(WebApiAccessToken::fromByteArray(bytes).isNull()) << bytes.toHex().constData();
    EXPECT_EQ(log.messages(QtCriticalMsg).size(), 1) << bytes.toHex().constData();
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong args")) << bytes.toHex().constData();
  }
}

TEST(WebApiAccessTokenTest, TextAndEquality) {
  const WebApiAccessToken a = token(7, "abcdef", 99);
  EXPECT_EQ(a.toString(), "QString WebApiAccessToken[m_userId=7, m_expiryUtcMillis=99]");
  EXPECT_EQ(WebApiAccessToken().toString(), "QString WebApiAccessToken[Null]");

  EXPECT_EQ(a, token(7, "abcdef", 99));
  EXPECT_NE(a, token(8, "abcdef", 99));
  EXPECT_NE(a, token(7, "abcdee", 99));
  EXPECT_NE(a, token(7, "abcdef", 98));
  EXPECT_NE(WebApiAccessToken(), token(0, ""));
}

TEST(WebApiAccessTokensTest, InsertReplacesTheUsersTokenAndItsHash) {
  WebApiAccessTokens tokens;
  EXPECT_EQ(tokens.userIdByTokenDataHash(QByteArray::fromHex("01")), -1);
  EXPECT_TRUE(tokens.findByUserId(7).isNull());

  tokens.insert(token(7, "01"));
  tokens.insert(token(3, "02"));
  EXPECT_EQ(tokens.findByUserId(7), token(7, "01"));
  EXPECT_EQ(tokens.userIdByTokenDataHash(QByteArray::fromHex("01")), 7);

  tokens.insert(token(7, "03", 5));  // renewed
  EXPECT_EQ(tokens.userIdToTokenMap().size(), 2);
  EXPECT_EQ(tokens.findByUserId(7), token(7, "03", 5));
  EXPECT_EQ(tokens.userIdByTokenDataHash(QByteArray::fromHex("01")), -1);
  EXPECT_EQ(tokens.userIdByTokenDataHash(QByteArray::fromHex("03")), 7);
  EXPECT_EQ(tokens.userIdByTokenDataHash(QByteArray::fromHex("02")), 3);

  LogCapture log;
  const WebApiAccessTokens before = tokens;
  tokens.insert(WebApiAccessToken());
  EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{"token.isNull()"});
  EXPECT_EQ(tokens, before);
}

TEST(WebApiAccessTokensTest, AHashTakenOverByAnotherUserStaysWithThatUser) {
  WebApiAccessTokens tokens;
  tokens.insert(token(1, "aa"));
  tokens.insert(token(2, "aa"));  // the index follows the later user
  EXPECT_EQ(tokens.userIdByTokenDataHash(QByteArray::fromHex("aa")), 2);
  tokens.insert(token(1, "bb"));  // renewing user 1 must not unmap user 2's hash
  EXPECT_EQ(tokens.userIdByTokenDataHash(QByteArray::fromHex("aa")), 2);
  EXPECT_EQ(tokens.userIdByTokenDataHash(QByteArray::fromHex("bb")), 1);
}

TEST(WebApiAccessTokensTest, ByteFormByteForByteInUserIdOrder) {
  WebApiAccessTokens tokens;
  tokens.insert(token(7, "77"));
  tokens.insert(token(3, "33"));
  tokens.insert(token(5, "55"));
  EXPECT_EQ(tokens.toByteArray().toHex(), "1818000000" + tokenHex("03", "33") +  //
                                              "1818000000" + tokenHex("05", "55") +  //
                                              "1818000000" + tokenHex("07", "77"));
  EXPECT_TRUE(WebApiAccessTokens().toByteArray().isEmpty());

  LogCapture log;
  const WebApiAccessTokens read = WebApiAccessTokens::fromByteArray(tokens.toByteArray());
  EXPECT_EQ(read, tokens);
  EXPECT_EQ(read.userIdToTokenMap().keys(), (QList<qint64>{3, 5, 7}));
  for (const auto& [userId, hashHex] : {std::pair<qint64, const char*>{3, "33"}, {5, "55"}, {7, "77"}})
    EXPECT_EQ(read.userIdByTokenDataHash(QByteArray::fromHex(hashHex)), userId);
  EXPECT_EQ(WebApiAccessTokens::fromByteArray(QByteArray()), WebApiAccessTokens());
  EXPECT_EQ(log.count(), 0);
}

TEST(WebApiAccessTokensTest, ReadingSkipsUnreadableTokensAndKeepsTheLaterOfTwo) {
  ArgList args;
  args.appendByteArray(token(4, "01").toByteArray());
  args.appendByteArray(QByteArray());  // no token: skipped with a message
  args.appendByteArray(token(4, "02").toByteArray());
  args.appendByteArray(token(9, "01").toByteArray());

  LogCapture log;
  WebApiAccessTokens read;
  EXPECT_TRUE(WebApiAccessTokens::fromByteArray(args.data(), &read));
  EXPECT_EQ(log.messages(QtCriticalMsg).size(), 1);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong args"));
  EXPECT_EQ(read.userIdToTokenMap().size(), 2);
  EXPECT_EQ(read.findByUserId(4), token(4, "02"));
  EXPECT_EQ(read.userIdByTokenDataHash(QByteArray::fromHex("01")), 9);
  EXPECT_EQ(read.userIdByTokenDataHash(QByteArray::fromHex("02")), 4);

  ArgList allUnreadable;
  allUnreadable.appendByteArray(QByteArray::fromHex("0807"));
  EXPECT_TRUE(WebApiAccessTokens::fromByteArray(allUnreadable.data(), &read));
  EXPECT_EQ(read, WebApiAccessTokens());
}

TEST(WebApiAccessTokensTest, AFailedReadLeavesTheTargetAsItWas) {
  WebApiAccessTokens kept;
  kept.insert(token(1, "aa"));
  ArgList int64Element;
  int64Element.appendByteArray(token(2, "bb").toByteArray());
  int64Element.appendInt64(3);
  const QByteArray goodBytes = kept.toByteArray();
  for (const QByteArray& bytes : {int64Element.data(), goodBytes.left(goodBytes.size() - 1)}) {
    LogCapture log;
    WebApiAccessTokens target = kept;
    EXPECT_FALSE(WebApiAccessTokens::fromByteArray(bytes, &target)) << bytes.toHex().constData();
    EXPECT_EQ(target, kept);
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong args"));
    EXPECT_EQ(WebApiAccessTokens::fromByteArray(bytes), WebApiAccessTokens());
  }
}

TEST(WebApiAccessTokensTest, TextShowsTheCountOnly) {
  WebApiAccessTokens tokens;
  EXPECT_EQ(tokens.toString(), "QString WebApiAccessTokens[m_userIdToTokenMap.size()=0]");
  tokens.insert(token(123456, "deadbeef"));
  tokens.insert(token(654321, "cafebabe"));
  const QString text = tokens.toString();
  EXPECT_EQ(text, "QString WebApiAccessTokens[m_userIdToTokenMap.size()=2]");
}

}  // namespace
