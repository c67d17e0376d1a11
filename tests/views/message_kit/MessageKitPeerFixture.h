#pragma once
// A logged-in profile of alice against the protocol peer, with bob and carol, a public team room
// of the three and a private room of alice and bob, all rights granted.
#include <gtest/gtest.h>

#include <memory>

#include "model_types/RoomPermissions.h"
#include "tests/view_util/ViewContextFixture.h"

namespace message_kit_peer_test {

class MessageKitPeerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    peer->addAccount(QStringLiteral("carol"), kPassword, kCarol);
    answerPingTimesRequests(*peer);
    PeerStore& store = peer->store();
    store.setBasicPublicRoomPermissions(RoomPermissions::allGranted());
    store.setBasicPrivateRoomPermissions(RoomPermissions::allGranted());
    store.addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob, kCarol});
    store.addRoom(kSideRoom, QString(), false, {kAlice, kBob});
    seed(store);
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<view_util_test::ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(stack->loginAndSync());
  }

  void TearDown() override {
    view_util_test::nextTurns();
    stack.reset();
    peer.reset();
  }

  // Data stored before the client logs in.
  virtual void seed(PeerStore& store) { Q_UNUSED(store); }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<view_util_test::ViewContextStack> stack;
};

}  // namespace message_kit_peer_test
