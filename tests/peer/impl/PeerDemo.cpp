#include "tests/peer/PeerDemo.h"

#include "tests/peer/ProtocolPeer.h"

namespace peer_demo {

namespace {

struct DemoUser {
  const char* userName;
  qint64 userId;
};

constexpr DemoUser kDemoUsers[] = {{"alice", kAliceId}, {"bob", kBobId}, {"carol", kCarolId}};
constexpr qint64 kMinute = 60'000;

}  // namespace

QStringList userNames() {
  QStringList names;
  for (const DemoUser& user : kDemoUsers) names.append(QString::fromLatin1(user.userName));
  return names;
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
  peer.store().addTextMessages(kGeneralRoomId, kAliceId, kGeneralMessages, now - kGeneralMessages * kMinute, kMinute,
                               QStringLiteral("Hello from alice, message"));
  peer.store().addTextMessages(kDevelopmentRoomId, kBobId, kDevelopmentMessages, now - kDevelopmentMessages * kMinute,
                               kMinute, QStringLiteral("Build note"));
}

}  // namespace peer_demo
