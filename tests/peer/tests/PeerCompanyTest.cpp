// The demo server's company of ordinary size (--company): alice's first synchronisation starts
// with her chart of users, rooms and memberships, which travels in one frame of at most 8 MiB.
// A chart over the limit is never sent, and the client waits for it for ever.
#include <gtest/gtest.h>

#include <QString>
#include <QTextStream>

#include "model_types/TextMessage.h"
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

}  // namespace
