// The demo server's company of ordinary size (--company): alice's first synchronisation starts
// with her chart of users, rooms and memberships, which travels in one frame of at most 8 MiB.
// The peer compresses it as a server may, so that a chart several times the limit plain fits;
// told to send as a server that does not compress (--over-frame-limit), it sends a chart over the
// limit as it is, and otherwise withholds it.
#include <gtest/gtest.h>

#include <QString>
#include <QtEndian>
#include <QTextStream>
#include <QTimer>

#include "model_types/PresenceStatus.h"
#include "model_types/TextMessage.h"
#include "model_types/UserToRoomRelation.h"
#include "model_types/UsersToRoomsChart.h"
#include "protocol/LoginResponse.h"
#include "protocol/UsersToRoomsChartRequest.h"
#include "protocol/UsersToRoomsChartResponse.h"
#include "tests/peer/PeerCompany.h"
#include "tests/peer/PeerDemo.h"
#include "tests/peer/PeerProbeClient.h"
#include "tests/peer/PeerStore.h"
#include "tests/peer/ProtocolPeer.h"

namespace {

const QString kDemoPassword = QStringLiteral("demo-Pa55word-2718");

qsizetype chartEnvelopeSize(const ProtocolPeer& peer) {
  return UsersToRoomsChartResponse(1, peer.store().chartFor(peer_demo::kAliceId)).toByteArray(false).size();
}

TEST(PeerCompanyTest, AlicesChartOfTheCompanyNamesEveryColleagueAndFitsOneFrameAlsoAfterManyJoinGeneral) {
  ProtocolPeer peer;
  peer_demo::addDemoCompany(peer, kDemoPassword);
  peer_company::addCompany(peer, 10'000, 20'000);

  const UsersToRoomsChart chart = peer.store().chartFor(peer_demo::kAliceId);
  EXPECT_EQ(chart.roomIdToLastModifiedPairs().size(), 10'000 + 2) << "the company's rooms and the demo's two";
  EXPECT_EQ(chart.userIdToLastModifiedPairs().size(), 20'000 + 3) << "every colleague and the demo's three";
  EXPECT_LE(chartEnvelopeSize(peer), ProtocolPeer::MaxFrameDataLength);

  QString said;
  QTextStream out(&said);
  ASSERT_TRUE(peer_company::runCompanyCommand(peer, QStringLiteral("members 5000"), out));
  EXPECT_EQ(peer.store().memberIds(peer_demo::kGeneralRoomId).size(), 5'000 + 3);
  EXPECT_LE(chartEnvelopeSize(peer), ProtocolPeer::MaxFrameDataLength);
}

// --messages-per-room: every room of the company holds that many messages, written by its
// colleagues in turn, oldest first, all before the peer's now, so that a million can be served.
TEST(PeerCompanyTest, EachRoomHoldsTheMessagesAskedForWrittenByItsColleaguesInTurn) {
  ProtocolPeer peer;
  peer_demo::addDemoCompany(peer, QStringLiteral("demo-Pa55word-2718"));
  const qint64 now = peer.store().now();
  peer_company::addCompany(peer, 4, 12, 250);

  for (qint64 roomId = peer_company::kFirstRoomId; roomId < peer_company::kFirstRoomId + 4; ++roomId) {
    const QList<TextMessage> messages = peer.store().textMessagesOfRoom(roomId);
    ASSERT_EQ(messages.size(), 250) << roomId;
    EXPECT_EQ(peer.store().authorIdsInRoom(roomId).size(), 3) << "each of the room's colleagues writes";
    for (qsizetype i = 1; i < messages.size(); ++i)
      EXPECT_LT(messages.at(i - 1).createdUtcMillis(), messages.at(i).createdUtcMillis());
    EXPECT_LE(messages.constLast().createdUtcMillis(), now);
  }
  EXPECT_EQ(peer.store().chartFor(peer_demo::kAliceId).userIdToLastModifiedPairs().size(), 12 + 3)
      << "every colleague known to alice, and the demo's three";
}

// Newcomers to General come together: each member hears of them once.
TEST(PeerCompanyTest, NewcomersToGeneralAreAnnouncedOnceToEachMember) {
  ProtocolPeer peer;
  peer_demo::addDemoCompany(peer, kDemoPassword);
  peer_company::addCompany(peer, 1, 100);
  ASSERT_TRUE(peer.start());
  PeerProbeClient probe;
  probe.setTrustedAuthorities({peer.caCertificate()});
  probe.connectToPeer(peer.serverAddress());
  ASSERT_TRUE(probe.waitForEncrypted());
  ASSERT_TRUE(probe.logIn(HostPort(QStringLiteral("127.0.0.1"), peer.port()), QStringLiteral("alice"), kDemoPassword));
  QString said;
  QTextStream out(&said);
  ASSERT_TRUE(peer_company::runCompanyCommand(peer, QStringLiteral("members 50"), out));
  EXPECT_EQ(peer.store().memberIds(peer_demo::kGeneralRoomId).size(), 50 + 3);
  EXPECT_FALSE(probe.takeEnvelope(NetworkMessageType::DataSyncRequiredEvent).isEmpty());
  EXPECT_TRUE(probe.takeEnvelope(NetworkMessageType::DataSyncRequiredEvent, 300).isEmpty());
}

// Thousands of colleagues in General: the chart is over the limit plain. Asked for over TLS, it
// comes compressed in one frame and reads into the whole chart; sent as a server that does not
// compress, it comes as one frame over the limit, or, by default, not at all.
TEST(PeerCompanyTest, AChartOverTheLimitPlainComesCompressedOverTheLimitWhenToldOrNotAtAll) {
  ProtocolPeer peer;
  peer_demo::addDemoCompany(peer, kDemoPassword);
  // As "members" would, without telling General's members of each newcomer.
  for (qint64 id = peer_company::kFirstColleagueId; id < peer_company::kFirstColleagueId + 27'000; ++id) {
    peer.store().addUser(id, QStringLiteral("user%1").arg(id));
    peer.store().putMembership(UserToRoomRelation(id, peer_demo::kGeneralRoomId, UserToRoomRelationProperties()));
  }
  const UsersToRoomsChart chart = peer.store().chartFor(peer_demo::kAliceId);
  // What the compressed envelope declares inflated: the plain envelope's size.
  qint64 plainSize = 0;
  ASSERT_TRUE(peer.start());

  struct Case {
    const char* name;
    bool compression;
    bool overTheLimit;
  };
  for (const Case& c : {Case{"compressed", true, false}, Case{"plain, over the limit", false, true},
                        Case{"plain, withheld", false, false}}) {
    SCOPED_TRACE(c.name);
    peer.setCompression(c.compression);
    peer.setSendingOverTheFrameLimit(c.overTheLimit);
    PeerProbeClient probe;
    probe.setTrustedAuthorities({peer.caCertificate()});
    probe.connectToPeer(peer.serverAddress());
    ASSERT_TRUE(probe.waitForEncrypted());
    ASSERT_TRUE(probe.logIn(HostPort(QStringLiteral("127.0.0.1"), peer.port()), QStringLiteral("alice"), kDemoPassword));
    const qint64 before = probe.receivedByteCount();
    probe.send(UsersToRoomsChartRequest(Request::nextRequestId(), QByteArray()));
    if (c.compression) {
      const QByteArray envelope = probe.takeEnvelope(NetworkMessageType::UsersToRoomsChartResponse, 20'000);
      ASSERT_FALSE(envelope.isEmpty());
      ASSERT_TRUE(envelope.startsWith(QByteArray::fromHex("007f5d00")));
      EXPECT_LE(envelope.size(), ProtocolPeer::MaxFrameDataLength);
      plainSize = 2 + qFromBigEndian<quint32>(envelope.constData() + 4);
      EXPECT_GT(plainSize, ProtocolPeer::MaxFrameDataLength);
      const QScopedPointer<NetworkMessage> message(NetworkMessage::createFromByteArray(envelope));
      const auto* response = dynamic_cast<const UsersToRoomsChartResponse*>(message.data());
      ASSERT_NE(response, nullptr);
      EXPECT_EQ(response->chart(), chart);
    } else if (c.overTheLimit) {
      // Nothing of it reads: the frame is skipped, but every byte of it came.
      EXPECT_TRUE(probe.waitForReceivedBytes(before + 16 + plainSize, 20'000));
      EXPECT_TRUE(probe.takeEnvelope(NetworkMessageType::UsersToRoomsChartResponse, 0).isEmpty());
    } else {
      EXPECT_FALSE(probe.waitForReceivedBytes(before + 1, 300));
    }
  }
}

// The console commands that change the company at once: a new room of alice's of that many
// colleagues (at most all of them), a message in that many of her rooms that have a colleague,
// and presence changing every second until a count of 0.
TEST(PeerCompanyTest, TheConsoleMakesACrowdRoomNewsInRoomsAndPresenceEverySecond) {
  ProtocolPeer peer;
  peer_demo::addDemoCompany(peer, QStringLiteral("demo-Pa55word-2718"));
  peer_company::addCompany(peer, 100, 300);
  const PeerStore& store = peer.store();
  QString said;
  QTextStream out(&said);

  ASSERT_TRUE(peer_company::runCompanyCommand(peer, QStringLiteral("room 250"), out));
  ASSERT_TRUE(peer_company::runCompanyCommand(peer, QStringLiteral("room 5000"), out));
  const qint64 crowd = peer_company::kFirstCrowdRoomId;
  EXPECT_EQ(store.memberIds(crowd).size(), 250 + 1);
  EXPECT_TRUE(store.memberIds(crowd).contains(peer_demo::kAliceId));
  EXPECT_EQ(store.memberIds(crowd + 1).size(), 300 + 1) << "every colleague, once";
  EXPECT_TRUE(peer.store().chartFor(peer_demo::kAliceId).roomIdToLastModifiedPairs().contains(crowd + 1));

  const auto messagesIn = [&](int room) { return store.textMessagesOfRoom(peer_company::kFirstRoomId + room).size(); };
  const qsizetype before = messagesIn(0);
  ASSERT_TRUE(peer_company::runCompanyCommand(peer, QStringLiteral("news 30"), out));
  EXPECT_EQ(messagesIn(0), before + 1);
  EXPECT_EQ(messagesIn(58), before + 1);
  EXPECT_EQ(messagesIn(60), before) << "thirty rooms";
  EXPECT_EQ(messagesIn(1), before) << "alice alone there: nobody to post";
  ASSERT_TRUE(peer_company::runCompanyCommand(peer, QStringLiteral("news 1000"), out));
  EXPECT_EQ(messagesIn(98), before + 1) << "every room that has a colleague";
  EXPECT_EQ(messagesIn(0), before + 2);

  const qint64 second = peer_company::kFirstColleagueId + 1;
  ASSERT_EQ(store.presenceStatus(second), PresenceStatus::Offline);
  ASSERT_TRUE(peer_company::runCompanyCommand(peer, QStringLiteral("presence-every-second 40"), out));
  EXPECT_NE(store.presenceStatus(second), PresenceStatus::Offline) << "the first change is made at once";
  const auto* timer = peer.findChild<QTimer*>(QStringLiteral("presence every second"));
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 1000);
  ASSERT_TRUE(peer_company::runCompanyCommand(peer, QStringLiteral("presence-every-second 0"), out));
  EXPECT_EQ(peer.findChild<QTimer*>(QStringLiteral("presence every second")), nullptr);
  EXPECT_FALSE(peer_company::runCompanyCommand(peer, QStringLiteral("presence-every-second -3"), out));
}

}  // namespace
