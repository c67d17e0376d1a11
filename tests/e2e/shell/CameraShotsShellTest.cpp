// The periodic camera shots of the real main widget: once the user switches them on, the main
// widget's own snapshot maker takes the virtual camera's pictures at the chosen interval and the
// peer receives them as small square JPEGs of the chosen size; switched off, the camera is let go
// and the peer is told that there is no shot.
#include <QImage>

#include "PeerShellFixture.h"
#include "app/main_widget/impl/CameraSnapshotMaker.h"
#include "media/web_cam_kit/CameraListener.h"
#include "model/Model.h"
#include "model_types/User.h"
#include "network/Network.h"
#include "platform/camera/VirtualCameraBackend.h"
#include "protocol/CameraSnapshotBroadcast.h"
#include "protocol/NetworkMessageType.h"
#include "tests/peer/PeerCertificates.h"
#include "tests/peer/ProtocolPeer.h"
#include "view_util/CameraConfig.h"
#include "view_util/MyPresenceStatusConfig.h"
#include "view_util/ViewContext.h"

namespace shell_test {
namespace {

using main_widget_impl::CameraSnapshotMaker;

const QString kCameraId = QStringLiteral("cam-virtual");

class CameraShotsShellTest : public PeerShellFixture {
 protected:
  void SetUp() override {
    PeerShellFixture::SetUp();
    camera = std::make_shared<platform_camera::VirtualCameraBackend>();
    camera->plug(kCameraId, QStringLiteral("Virtual Camera"),
                 {platform_camera::NativeCameraFormat{platform_camera::NativePixelFormat::NV12, QSize(1280, 720), 1, 60}});
    platform_camera::CameraBackend::setBackend(camera);
    ASSERT_NO_FATAL_FAILURE(startPeer());
    // The test logs in through the form itself, so the welcome tab must not do it first.
    profile = saveLogin(QStringLiteral("Work"), QStringLiteral("alice"), kAlicePassword);
  }

  void TearDown() override {
    PeerShellFixture::TearDown();
    platform_camera::CameraBackend::setBackend(nullptr);
  }

  void setShots(bool on, int intervalSeconds, int resolution) {
    MyPresenceStatusConfig presence = MyPresenceStatusConfig::getFrom(profile);
    presence.setUsePeriodicCameraShotsForMyUserPicture(on);
    presence.setTakeNewCameraShotInterval(intervalSeconds);
    presence.setCameraShotResolution(resolution);
    presence.saveTo(profile);
    nextTurns();
  }

  // Logged in through the form the saved login fills, with the own user known.
  MainWidget* logIn() {
    openMainWindow();
    return clickLoginOnTheForm() ? mainWidgetOnceLoggedIn() : nullptr;
  }

  // The picture of the next snapshot the peer receives once the camera hands over a few pictures.
  QByteArray nextShot() {
    const int before = peer->receivedCount(NetworkMessageType::CameraSnapshotBroadcast);
    if (!waitUntil([&] { return camera->isCapturing(kCameraId); })) return QByteArray();
    if (!camera->deliverFrames(kCameraId, 3)) return QByteArray();
    if (!waitUntil([&] { return peer->receivedCount(NetworkMessageType::CameraSnapshotBroadcast) > before; }))
      return QByteArray();
    const auto snapshot = peer->lastReceivedAs<CameraSnapshotBroadcast>(NetworkMessageType::CameraSnapshotBroadcast);
    EXPECT_EQ(snapshot->userId(), kAliceId);
    return snapshot->cameraSnapshotImageData();
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::shared_ptr<platform_camera::VirtualCameraBackend> camera;
  Profile* profile = nullptr;
};

TEST_F(CameraShotsShellTest, TheMainWidgetSendsTheCamerasPictureAsASmallJpegWhileShotsAreOn) {
  // Stored out of range: every 60 s, 8 by 8 pixels.
  setShots(true, 120, 4);
  MainWidget* mainWidget = logIn();
  ASSERT_NE(mainWidget, nullptr);
  auto* maker = mainWidget->findChild<CameraSnapshotMaker*>();
  ASSERT_NE(maker, nullptr);
  ASSERT_NE(maker->cameraListener(), nullptr);
  EXPECT_EQ(maker->cameraListener()->config().frameRate().framesPerSecond(), 1.0 / 60);
  EXPECT_EQ(maker->cameraListener()->config().frameSize(), QSize(400, 400));
  EXPECT_EQ(maker->cameraListener()->config().cameraInfo(), CameraConfig::getFrom(profile).cameraInfo());

  const QByteArray small = nextShot();
  ASSERT_FALSE(small.isEmpty());
  const QImage smallPicture = QImage::fromData(small, "JPEG");
  EXPECT_EQ(smallPicture.size(), QSize(8, 8));
  // Within one interval the camera's further pictures are no shots.
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::CameraSnapshotBroadcast), 1);

  // Any change of the section makes a new listener, whose first picture is a shot at once.
  setShots(true, 0, 1000);
  ASSERT_NE(maker->cameraListener(), nullptr);
  EXPECT_EQ(maker->cameraListener()->config().frameRate().framesPerSecond(), 1.0);
  const QImage largePicture = QImage::fromData(nextShot(), "JPEG");
  EXPECT_EQ(largePicture.size(), QSize(256, 256));
}

TEST_F(CameraShotsShellTest, SwitchingShotsOffLetsTheCameraGoAndTellsThePeerThereIsNoShot) {
  setShots(true, 5, 32);
  MainWidget* mainWidget = logIn();
  ASSERT_NE(mainWidget, nullptr);
  ASSERT_FALSE(nextShot().isEmpty());

  const int before = peer->receivedCount(NetworkMessageType::CameraSnapshotBroadcast);
  setShots(false, 5, 32);
  EXPECT_EQ(mainWidget->findChild<CameraSnapshotMaker*>()->cameraListener(), nullptr);
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::CameraSnapshotBroadcast) == before + 1; }));
  EXPECT_TRUE(peer->lastReceivedAs<CameraSnapshotBroadcast>(NetworkMessageType::CameraSnapshotBroadcast)
                  ->cameraSnapshotImageData()
                  .isEmpty());
  EXPECT_TRUE(waitUntil([&] { return !camera->isCapturing(kCameraId); }));
}

// A machine without a camera: the shots are on, the listener waits for a camera, and nothing is
// sent, nor does anything break.
TEST_F(CameraShotsShellTest, WithoutACameraTheShotsSendNothingAndBreakNothing) {
  camera->unplug(kCameraId);
  setShots(true, 5, 32);
  MainWidget* mainWidget = logIn();
  ASSERT_NE(mainWidget, nullptr);
  EXPECT_NE(mainWidget->findChild<CameraSnapshotMaker*>()->cameraListener(), nullptr);
  nextTurns();
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::CameraSnapshotBroadcast), 0);
}

}  // namespace
}  // namespace shell_test
