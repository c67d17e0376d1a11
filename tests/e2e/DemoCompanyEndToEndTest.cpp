// The demo company that scripts/run.sh --demo-peer serves: each demo user starts with the other
// users' messages unread and none of their own, as if they had written them in the client.
#include <gtest/gtest.h>

#include <QSet>

#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "model/Model.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageProperties.h"
#include "model_types/TextMessageUserReactions.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "tests/controller/ControllerFixture.h"
#include "tests/peer/PeerDemo.h"

namespace {

using namespace peer_demo;

const QString kDemoPassword = QStringLiteral("demo-Pa55word-2718");

class DemoCompanyEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    answerPingTimesRequests(*peer);
    addDemoCompany(*peer, kDemoPassword);
    ASSERT_TRUE(peer->start());
  }

  // The reactions on the message as alice's client holds them after her first synchronisation.
  TextMessageUserReactions reactionsAliceReceives(qint64 textMessageId) {
    TestClient client(peer->serverAddress(), QStringLiteral("alice"), kDemoPassword);
    client.createController();
    EXPECT_TRUE(client.loginAndSync());
    return client.model->engine()->textMessageEngine()
        ->findTextMessageByTextMessageId(textMessageId)
        .properties()
        .textMessageUserReactions();
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
};

TEST_F(DemoCompanyEndToEndTest, SeedMessagesAreReadByTheirAuthorsAtTheirCreation) {
  for (const qint64 roomId : {kGeneralRoomId, kDevelopmentRoomId}) {
    const QList<TextMessage> messages = peer->store().textMessagesOfRoom(roomId);
    ASSERT_FALSE(messages.isEmpty());
    for (const TextMessage& message : messages) {
      const auto& readTimes = message.properties().textMessageReadTimestamps().readUtcMillisByUserId();
      EXPECT_EQ(readTimes, (QMap<qint64, qint64>{{message.userId(), message.createdUtcMillis()}})) << message.text().toStdString();
    }
  }
}

// Unread counts per user after the first synchronisation: alice wrote General's history, bob
// Development's; carol is only in General.
TEST_F(DemoCompanyEndToEndTest, ADemoUserStartsWithNoUnreadMessagesOfTheirOwn) {
  struct Row {
    QString userName;
    int generalUnread;
    int developmentUnread;
  };
  const Row rows[] = {{QStringLiteral("alice"), 0, kDevelopmentMessages},
                      {QStringLiteral("bob"), kGeneralMessages, 0},
                      {QStringLiteral("carol"), kGeneralMessages, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.userName.toStdString());
    TestClient client(peer->serverAddress(), row.userName, kDemoPassword);
    client.createController();
    ASSERT_TRUE(client.loginAndSync());
    ASSERT_EQ(client.progress.last().displayText(), QStringLiteral("Synchronization completed successfully"));
    const UnreadTextMessagesSummary& unread = client.model->unreadTextMessagesSummary();
    EXPECT_EQ(unread.unreadTextMessageIdsByRoomId(kGeneralRoomId).size(), row.generalUnread);
    EXPECT_EQ(unread.unreadTextMessageIdsByRoomId(kDevelopmentRoomId).size(), row.developmentUnread);
  }
}

// What quelda_peer_server --reactions-of-many-users gives to try the client with: the last message
// of General reaches alice with a reaction of each of that many users, each of its own emoji.
TEST_F(DemoCompanyEndToEndTest, TheMessageOfManyReactionsReachesAClientWithAllOfThem) {
  constexpr int kCount = 20'000;
  const qint64 reactedId = addReactionsOfManyUsers(*peer, kCount);
  EXPECT_EQ(reactedId, peer->store().textMessagesOfRoom(kGeneralRoomId).last().textMessageId());
  const TextMessageUserReactions reactions = reactionsAliceReceives(reactedId);
  ASSERT_EQ(reactions.reactionGroupCount(), kCount);
  QSet<QString> emoji;
  QSet<qint64> users;
  for (const TextMessageUserReactionList& group : reactions.reactionGroups()) {
    ASSERT_EQ(group.reactionCount(), 1);
    emoji.insert(group.reactionAt(0).emoticonUnicodeText());
    users.insert(group.reactionAt(0).userId());
  }
  EXPECT_EQ(emoji.size(), kCount);
  EXPECT_EQ(users.size(), kCount);
  EXPECT_EQ(reactions.emoticonUnicodeTextOfGroupAt(0), QStringLiteral("😀"));
}

// With --one-emoji all of them choose the thumb: one group of that many users, oldest first.
TEST_F(DemoCompanyEndToEndTest, TheMessageOfOneEmojiOfManyUsersReachesAClientWithAllOfThem) {
  constexpr int kCount = 20'000;
  const qint64 reactedId = addReactionsOfManyUsers(*peer, kCount, ManyUsersChoose::OneEmoji);
  const TextMessageUserReactions reactions = reactionsAliceReceives(reactedId);
  ASSERT_EQ(reactions.reactionGroupCount(), 1);
  EXPECT_EQ(reactions.emoticonUnicodeTextOfGroupAt(0), QStringLiteral("👍"));
  const TextMessageUserReactionList& group = reactions.reactionGroupAt(0);
  ASSERT_EQ(group.reactionCount(), kCount);
  QSet<qint64> users;
  for (const TextMessageUserReaction& reaction : group.reactions()) users.insert(reaction.userId());
  EXPECT_EQ(users.size(), kCount);
  EXPECT_LT(group.reactionAt(0).reactionTimestampUtc(), group.reactionAt(kCount - 1).reactionTimestampUtc());
}

}  // namespace
