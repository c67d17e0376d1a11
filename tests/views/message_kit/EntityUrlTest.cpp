/*
 * Checks how links to users, rooms, messages and attachments are read, written and cut out of
 * running text. fromUrl() is strict and gives None with -1 for anything that is not exactly such a
 * link, while processQueldaUrlInHrefToken() accepts extra text and shortens the token to end at
 * the id. toUrlString() is checked alone and then fed back into fromUrl(). The last test runs the
 * tokenizer's links through the shortening, as for text typed in a sentence. LogCapture separates
 * links that are refused silently from errors that must be logged.
 */
#include <gtest/gtest.h>

#include <QUrl>

#include "core/html_util/HrefToken.h"
#include "core/html_util/HrefTokenizer.h"
#include "support/LogCapture.h"
#include "views/message_kit/EntityUrl.h"

using text_message_view_kit::EntityUrl;

TEST(EntityUrlTest, ReadsOnlyExactEntityLinks) {
  struct Case {
    QString url;
    EntityUrl::EntityType type;
    qint64 id;
  };
  // QUrl lowers the case of the scheme but not of the path, so "QUELDA" is read and "Room" is not.
  // With exactly two slashes "user" becomes the host and only "/42" is left as the path. Query and
  // fragment do not matter, and "007" reads as 7.
  const QList<Case> cases = {
      {"quelda:///user/42", EntityUrl::User, 42},
      {"quelda:/user/42", EntityUrl::User, 42},
      {"quelda:user/42", EntityUrl::User, 42},
      {"quelda:///user/42/", EntityUrl::User, 42},
      {"QUELDA:///room/7", EntityUrl::Room, 7},
      {"quelda:///message/007", EntityUrl::Message, 7},
      {"quelda:///attachment/99", EntityUrl::Attachment, 99},
      {"quelda:///room/12?a=b#frag", EntityUrl::Room, 12},
      {"quelda://user/42", EntityUrl::None, -1},
      {"quelda:///Room/12", EntityUrl::None, -1},
      {"quelda:///room//12", EntityUrl::None, -1},
      {"quelda:///room/12/x", EntityUrl::None, -1},
      {"quelda:///room/-3", EntityUrl::None, -1},
      {"quelda:///group/5", EntityUrl::None, -1},
      // The path to its very end: an encoded line feed after the id is not the entity's link.
      {"quelda:///user/42%0A", EntityUrl::None, -1},
      {"quelda:///user/42/%0A", EntityUrl::None, -1},
      {"quelda:///user/42%0D%0A", EntityUrl::None, -1},
      {"https:///user/42", EntityUrl::None, -1},
      {"", EntityUrl::None, -1},
  };
  // An ordinary link that is no entity link is expected input, so none of these rows may log
  // anything.
  LogCapture log;
  for (const Case& c : cases) {
    const EntityUrl url = EntityUrl::fromUrl(QUrl(c.url));
    EXPECT_EQ(url.m_entityType, c.type) << c.url.toStdString();
    EXPECT_EQ(url.m_entityId, c.id) << c.url.toStdString();
  }
  EXPECT_EQ(log.count(), 0) << log.messages().join('\n').toStdString();
}

TEST(EntityUrlTest, AnIdBeyondSixtyFourBitsIsLoggedAndNoLink) {
  LogCapture log;
  // The form is right, but twenty nines exceed the largest qint64, 9223372036854775807. Unlike a
  // link of another form, this one is reported, with the digits in the message.
  const EntityUrl url = EntityUrl::fromUrl(QUrl("quelda:///room/99999999999999999999"));
  EXPECT_EQ(url, EntityUrl());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Bad referenced entity id: "));
  EXPECT_TRUE(log.contains("99999999999999999999"));
}

TEST(EntityUrlTest, WritesLinksThatReadBack) {
  EXPECT_EQ(EntityUrl(EntityUrl::Room, 7).toUrlString(), "quelda:///room/7");
  EXPECT_EQ(EntityUrl(EntityUrl::Message, 1234).toUrlString(), "quelda:///message/1234");
  EXPECT_TRUE(EntityUrl().toUrlString().isNull());
  for (const auto type : {EntityUrl::User, EntityUrl::Room, EntityUrl::Message, EntityUrl::Attachment}) {
    // Zero is a valid id and must not be taken for a missing one. The maximum is the last id that
    // still fits before the overflow tested above.
    for (const qint64 id : {qint64(0), qint64(1), qint64(42), std::numeric_limits<qint64>::max()}) {
      const EntityUrl read = EntityUrl::fromUrl(QUrl(EntityUrl(type, id).toUrlString()));
      EXPECT_EQ(read.m_entityType, type);
      EXPECT_EQ(read.m_entityId, id);
    }
  }
  LogCapture log;
  // 9 is none of the enumerators, so it reaches the branch for unhandled types, which logs the
  // number and returns a null string.
  EXPECT_TRUE(EntityUrl(static_cast<EntityUrl::EntityType>(9), 1).toUrlString().isNull());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unhandled case: 9"));
}

TEST(EntityUrlTest, DetectedLinksLoseTheTextAfterTheId) {
  struct Case {
    HrefToken token;
    QString text;
  };
  // A slash right after the id still belongs to the link, so "message/7/abc" keeps it. A query
  // survives only if the path before it is complete. In "12%20later" the tail decodes to 6
  // characters but is written with 8; cutting 6 would leave "12%2", so the cut has to be found in
  // the encoded text.
  const QList<Case> cases = {
      {HrefToken(HrefToken::TypeUrl, "quelda:///room/12,", 3), "quelda:///room/12"},
      {HrefToken(HrefToken::TypeUrl, "quelda:///message/7/abc", 3), "quelda:///message/7/"},
      {HrefToken(HrefToken::TypeUrl, "quelda:///user/5x", 3), "quelda:///user/5"},
      {HrefToken(HrefToken::TypeUrl, "quelda:///room/12?a=b", 3), "quelda:///room/12?a=b"},
      {HrefToken(HrefToken::TypeUrl, "quelda:///room/12", 3), "quelda:///room/12"},
      // Cutting the decoded length off the end would cut inside the query or the escape.
      {HrefToken(HrefToken::TypeUrl, "quelda:///room/12/x?a=b", 3), "quelda:///room/12/"},
      {HrefToken(HrefToken::TypeUrl, "quelda:///room/12%20later", 3), "quelda:///room/12"},
      // A line feed after the id is text after the id as any other.
      {HrefToken(HrefToken::TypeUrl, "quelda:///room/12%0A", 3), "quelda:///room/12"},
      {HrefToken(HrefToken::TypeUrl, "quelda:///room/12/a%0Ab", 3), "quelda:///room/12/"},
      // The scheme in any case, as a URL reads it.
      {HrefToken(HrefToken::TypeUrl, "QUELDA:///room/12x", 3), "QUELDA:///room/12"},
      {HrefToken(HrefToken::TypeUrl, "Quelda:/room/12).", 3), "Quelda:/room/12"},
      {HrefToken(HrefToken::TypeUrl, "https://host/room/12x", 3), "https://host/room/12x"},
      {HrefToken(HrefToken::TypeUrl, "https://quelda/room/12x", 3), "https://quelda/room/12x"},
      {HrefToken(HrefToken::TypeUrl, "queldax:///room/12x", 3), "queldax:///room/12x"},
      {HrefToken(HrefToken::TypeWwwUrl, "www.host/room/12x", 3), "www.host/room/12x"},
  };
  // Taken by value because the token is changed in place and the list is const. Only the end of a
  // token may move, so its start stays 3.
  for (Case c : cases) {
    EntityUrl::processQueldaUrlInHrefToken(&c.token);
    EXPECT_EQ(c.token.text(), c.text);
    EXPECT_EQ(c.token.startIndex(), 3);
  }
  HrefToken null;
  EntityUrl::processQueldaUrlInHrefToken(&null);
  EXPECT_EQ(null, HrefToken());
  // There is nothing to compare here; the call only has to return.
  EntityUrl::processQueldaUrlInHrefToken(nullptr);
}

TEST(EntityUrlTest, APastedLinkInSentenceEndsAtItsId) {
  const QString text = "see quelda:///room/12). now";
  for (HrefToken token : HrefTokenizer().tokenize(text)) {
    if (!token.isLink()) continue;
    EntityUrl::processQueldaUrlInHrefToken(&token);
    EXPECT_EQ(token.text(), "quelda:///room/12");
    // The link starts at 4 and is 17 characters long once shortened, so endIndex() must be 21. The
    // bracket and full stop then fall to the text after it.
    EXPECT_EQ(text.mid(token.endIndex()), "). now");
  }
}
