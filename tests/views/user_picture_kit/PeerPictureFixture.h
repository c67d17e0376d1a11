#pragma once
// A profile of alice logged in to the protocol peer, with bob and carol in the team room and a
// side room that only alice and bob share.
#include <gtest/gtest.h>

#include <memory>

#include "tests/view_util/ViewContextFixture.h"

namespace user_picture_kit_test {

class PeerPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    peer->addAccount(QStringLiteral("carol"), kPassword, kCarol);
    answerPingTimesRequests(*peer);
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob, kCarol});
    peer->store().addRoom(kSideRoom, QStringLiteral("Side"), true, {kAlice, kBob});
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<view_util_test::ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(stack->loginAndSync());
  }

  void TearDown() override {
    view_util_test::nextTurns();
    stack.reset();
    peer.reset();
  }

  // The server gives the user a nickname and asks alice's client to synchronise.
  void renameOnServer(qint64 userId, const QString& nickname) {
    const User old = peer->store().user(userId);
    UserProperties properties = old.properties();
    properties.setNickname(nickname);
    peer->store().putUser(User(old.userId(), old.userName(), QString(), old.status(), old.isAdmin(), properties,
                               old.createdUtcMillis(), old.lastModifiedUtcMillis() + 1000));
    peer->announceDataSyncRequired({kAlice});
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<view_util_test::ViewContextStack> stack;
};

}  // namespace user_picture_kit_test
