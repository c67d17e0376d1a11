/*
 * Each test gets a fresh fixture whose SetUp installs the camera backend and resets the settings
 * before the peer starts and the client stack logs in to it. A test then turns sending on with
 * setStreamSwitch and feeds pictures through deliverFrames, which needs a capture already running
 * or about to start. Camera backend and application config are process-wide, so TearDown puts both
 * back after the stack and the peer are gone.
 */
#pragma once
// What the camera streamer tests share: a profile stack logged in to the peer as alice (bob in the
// same room), a virtual camera as the only camera, and the switches that make the streamer send.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "config/ApplicationConfig.h"
#include "media/web_cam_kit/CameraPool.h"
#include "model/CRoom.h"
#include "model/IntercomState.h"
#include "model/RoomPool.h"
#include "platform/camera/VirtualCameraBackend.h"
#include "tests/network/NetworkTestSupport.h"
#include "tests/peer/PeerCertificates.h"
#include "tests/peer/ProtocolPeer.h"
#include "tests/view_util/ViewContextFixture.h"
#include "view_util/CameraConfig.h"
#include "view_util/DiagnosticsConfig.h"
#include "view_util/LocalCameraVideoFrameHolder.h"
#include "views/video_streamer/impl/VideoStreamerConfig.h"

namespace video_streamer_test {

inline const QString kCameraId = QStringLiteral("cam-virtual");
inline const QString kCameraName = QStringLiteral("Virtual Camera");

class StreamerPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    camera = std::make_shared<platform_camera::VirtualCameraBackend>();
    camera->plug(kCameraId, kCameraName,
                 {platform_camera::NativeCameraFormat{platform_camera::NativePixelFormat::NV12, QSize(1280, 720), 1, 60}});
    platform_camera::CameraBackend::setBackend(camera);
    Profile* profile = view_util_test::testProfile();
    Config::global()->registerProfileConfigSection(video_streamer_impl::VideoStreamerConfig());
    // Default-constructed sections are saved before the stack exists, so that it logs in with
    // defaults in the profile.
    video_streamer_impl::VideoStreamerConfig().saveTo(profile);
    CameraConfig().saveTo(profile);
    setVideoEcho(false);
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob});
    peer->store().addRoom(kSideRoom, QString(), false, {kAlice, kBob});
    // The accounts and rooms are in the store before the peer accepts a login. A failure here
    // skips the test body, but TearDown still runs, with stack possibly null.
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<view_util_test::ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(stack->loginAndSync());
  }

  void TearDown() override {
    // The client goes before the peer it is connected to, and the event loop turns before the
    // backend is removed.
    stack.reset();
    peer.reset();
    view_util_test::nextTurns();
    setVideoEcho(false);
    platform_camera::CameraBackend::setBackend(nullptr);
  }

  static void setVideoEcho(bool enabled) {
    // Reading the section first keeps its other diagnostics values. The change is global and
    // outlives the fixture unless TearDown undoes it.
    DiagnosticsConfig diagnostics = DiagnosticsConfig::getFrom(ApplicationConfig::global());
    diagnostics.setVideoEchoEnabled(enabled);
    diagnostics.saveTo(ApplicationConfig::global());
    view_util_test::nextTurns();
  }

  void setStreamSwitch(bool enabled) {
    stack->model()->roomPool()->getOrCreateCRoom(kTeamRoom)->intercomState()->setVideoStreamEnabled(enabled);
  }

  // Hands pictures to the capture once it runs; false when it never starts.
  bool deliverFrames(int count) {
    if (!waitUntil([&] { return camera->isCapturing(kCameraId); })) return false;
    return camera->deliverFrames(kCameraId, count);
  }

  // Declared first, so it is built before SetUp starts the peer and destroyed after the other
  // members.
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::shared_ptr<platform_camera::VirtualCameraBackend> camera;
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<view_util_test::ViewContextStack> stack;
};

}  // namespace video_streamer_test
