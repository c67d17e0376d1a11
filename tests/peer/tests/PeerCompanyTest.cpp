// The demo server's company of ordinary size (--company): alice's first synchronisation starts
// with her chart of users, rooms and memberships, which travels in one frame of at most 8 MiB.
// A chart over the limit is never sent, and the client waits for it for ever.
#include <gtest/gtest.h>

#include <QString>
#include <QTextStream>
#include <QTimer>

#include "model_types/PresenceStatus.h"
#include "model_types/UsersToRoomsChart.h"
#include "protocol/UsersToRoomsChartResponse.h"
#include "tests/peer/PeerCompany.h"
#include "tests/peer/PeerDemo.h"
#include "tests/peer/PeerStore.h"
#include "tests/peer/ProtocolPeer.h"

namespace {

qsizetype chartEnvelopeSize(const ProtocolPeer& peer) {
  return UsersToRoomsChartResponse(1, peer.store().chartFor(peer_demo::kAliceId)).toByteArray(false).size();
}

TEST(PeerCompanyTest, AlicesChartOfTheCompanyNamesEveryColleagueAndFitsOneFrameAlsoAfterManyJoinGeneral) {
  ProtocolPeer peer;
  peer_demo::addDemoCompany(peer, QStringLiteral("demo-Pa55word-2718"));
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
