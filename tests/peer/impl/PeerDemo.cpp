/*
 * Fills a peer with a small fixed company of three users and two rooms with a history of messages,
 * and can load one message with many reactions. addDemoCompany must run before
 * addReactionsOfManyUsers, which changes the last message of General.
 */
#include "tests/peer/PeerDemo.h"

#include "model_types/TextMessage.h"
#include "model_types/TextMessageProperties.h"
#include "model_types/TextMessageUserReactions.h"
#include "tests/peer/PeerReactions.h"
#include "tests/peer/ProtocolPeer.h"

namespace peer_demo {

namespace {

struct DemoUser {
  const char* userName;
  qint64 userId;
};

// The one source of the names and ids: userNames, userIdOf and addDemoCompany all walk it, so a
// user added here appears in each.
constexpr DemoUser kDemoUsers[] = {{"alice", kAliceId}, {"bob", kBobId}, {"carol", kCarolId}};
constexpr qint64 kMinute = 60'000;
// The users of the many reactions.
constexpr qint64 kFirstReactingUserId = 100'000;

}  // namespace

QStringList userNames() {
  QStringList names;
  for (const DemoUser& user : kDemoUsers) names.append(QString::fromLatin1(user.userName));
  return names;
}

// The comparison is exact, so "Alice" is not found and gives -1.
qint64 userIdOf(const QString& userName) {
  for (const DemoUser& user : kDemoUsers) {
    if (userName == QLatin1String(user.userName)) return user.userId;
  }
  return -1;
}

void addDemoCompany(ProtocolPeer& peer, const QString& password) {
  QList<qint64> userIds;
  for (const DemoUser& user : kDemoUsers) {
    peer.addAccount(QString::fromLatin1(user.userName), password, user.userId);
    userIds.append(user.userId);
  }
  peer.addRoom(PeerRoom{kGeneralRoomId, QStringLiteral("General"), true, userIds});
  peer.addRoom(PeerRoom{kDevelopmentRoomId, QStringLiteral("Development"), true, {kAliceId, kBobId}});
  const qint64 now = peer.store().now();
  // The start lies as many minutes back as there are messages, one minute apart, so the history
  // ends shortly before now. With 60 messages the first would be an hour old.
  peer.store().addTextMessages(kGeneralRoomId, kAliceId, kGeneralMessages, now - kGeneralMessages * kMinute, kMinute,
                               QStringLiteral("Hello from alice, message"));
  peer.store().addTextMessages(kDevelopmentRoomId, kBobId, kDevelopmentMessages, now - kDevelopmentMessages * kMinute,
                               kMinute, QStringLiteral("Build note"));
}

// OneEmoji gives one group of count users; any other choice gives count different texts with one
// user each. With a count of 50 that is one group of 50 or 50 groups of one.
qint64 addReactionsOfManyUsers(ProtocolPeer& peer, int count, ManyUsersChoose choice) {
  const TextMessage last = peer.store().textMessagesOfRoom(kGeneralRoomId).last();
  TextMessageProperties properties = last.properties();
  const bool oneEmoji = choice == ManyUsersChoose::OneEmoji;
  const QStringList texts = oneEmoji ? QStringList{QStringLiteral("👍")} : peer_reactions::distinctReactionTexts(count);
  properties.setTextMessageUserReactions(
      peer_reactions::reactionGroups(texts, oneEmoji ? count : 1, kFirstReactingUserId, last.createdUtcMillis()));
  // The message is stored under its old id with its old last-modified time, and nothing is
  // announced here.
  peer.store().putTextMessage(TextMessage(last.textMessageId(), last.userId(), last.roomId(),
                                          last.parentTextMessageId(), last.textMessageType(), last.textMarkupType(),
                                          last.text(), properties, last.createdUtcMillis(),
                                          last.lastModifiedUtcMillis()));
  return last.textMessageId();
}

}  // namespace peer_demo
