#pragma once
// Alice (and, where a test needs a second client, Bob) logged in against the peer, members of two
// public rooms in which every intercom right is granted; the system grants camera and
// microphone through the virtual permissions back end; recordings go to a temporary folder.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

#include "model/CRoom.h"
#include "model/IntercomState.h"
#include "model/Model.h"
#include "model/RoomPool.h"
#include "model_types/RoomPermissions.h"
#include "platform/audio/PlatformAudio.h"
#include "platform/audio/VirtualAudioBackend.h"
#include "platform/permissions/PlatformPermissions.h"
#include "platform/permissions/VirtualPermissionsBackend.h"
#include "tests/view_util/ViewContextFixture.h"
#include "view_util/FoldersConfig.h"

namespace intercom_test {

constexpr qint64 kRoom = 7;
constexpr qint64 kOtherRoom = 8;

class IntercomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    audio = std::make_shared<VirtualAudioBackend>();
    audio->addDevice(PlatformAudioDirection::Output, "speaker", "Speaker");
    audio->addDevice(PlatformAudioDirection::Input, "mic", "Mic");
    PlatformAudio::setBackend(audio);
    permissions = std::make_shared<VirtualPermissionsBackend>();
    permissions->setCaptureAuthorization(CaptureMediaType::Audio, CaptureAuthorization::Authorized);
    permissions->setCaptureAuthorization(CaptureMediaType::Video, CaptureAuthorization::Authorized);
    PlatformPermissions::setBackend(permissions);
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    peer->addAccount(QStringLiteral("carol"), kPassword, kCarol);
    answerPingTimesRequests(*peer);
    peer->store().addRoom(kRoom, QStringLiteral("Team"), true, {kAlice, kBob, kCarol});
    peer->store().addRoom(kOtherRoom, QStringLiteral("Side"), true, {kAlice, kBob});
    peer->setBasicPublicRoomPermissions(RoomPermissions::allGranted());
    ASSERT_TRUE(peer->start());
    alice = std::make_unique<view_util_test::ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(alice->loginAndSync());
    FoldersConfig folders = FoldersConfig::getFrom(alice->viewContext->profile());
    folders.setMeetingRecordsDirPath(dir.filePath(QStringLiteral("records")));
    folders.saveTo(alice->viewContext->profile());
    view_util_test::nextTurns();
  }

  void TearDown() override {
    bob.reset();
    alice.reset();
    peer.reset();
    PlatformPermissions::setBackend(nullptr);
    PlatformAudio::setBackend(nullptr);
  }

  void startBob() {
    bob = std::make_unique<view_util_test::ViewContextStack>(peer->serverAddress(), QStringLiteral("bob"), nullptr,
                                                             nullptr, QStringLiteral("bob"));
    ASSERT_TRUE(bob->loginAndSync());
  }

  IntercomState* intercom(view_util_test::ViewContextStack* stack, qint64 roomId = kRoom) const {
    return stack->model()->roomPool()->getOrCreateCRoom(roomId)->intercomState();
  }

  // One intercom right of the basic public room permissions, as an administrator changes it.
  void setIntercomRight(RoomPermissionKey::Value key, bool granted) {
    RoomPermissions permissions = peer->store().basicPublicRoomPermissions();
    permissions.setState(key, granted ? PermissionState::Granted : PermissionState::Denied);
    peer->setBasicPublicRoomPermissions(permissions);
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  QTemporaryDir dir;
  std::shared_ptr<VirtualAudioBackend> audio;
  std::shared_ptr<VirtualPermissionsBackend> permissions;
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<view_util_test::ViewContextStack> alice;
  std::unique_ptr<view_util_test::ViewContextStack> bob;
};

}  // namespace intercom_test
