// The periodic camera shots of the real main widget: once the user switches them on, the main
// widget's own snapshot maker takes the virtual camera's pictures at the chosen interval and the
// peer receives them as small square JPEGs of the chosen size; switched off, the camera is let go
// and the peer is told that there is no shot. The camera the options dialog's camera page chooses
// is the one the shots and the page's preview take, in any display language.
#include <QAction>
#include <QImage>

#include "PeerShellFixture.h"
#include "app/main_widget/impl/CameraSnapshotMaker.h"
#include "core/time/GreenTimer.h"
#include "media/web_cam_kit/CameraListener.h"
#include "media/web_cam_kit/CameraInfo.h"
#include "model/Model.h"
#include "model_types/User.h"
#include "network/Network.h"
#include "platform/camera/VirtualCameraBackend.h"
#include "protocol/CameraSnapshotBroadcast.h"
#include "protocol/NetworkMessageType.h"
#include "tests/peer/PeerCertificates.h"
#include "tests/peer/ProtocolPeer.h"
#include "tests/support/Descendants.h"
#include "tests/support/DisplayLanguage.h"
#include "view_util/CameraConfig.h"
#include "view_util/MyPresenceStatusConfig.h"
#include "view_util/ViewContext.h"
#include "views/media_device_view_kit/MediaDeviceIdentity.h"
#include "views/media_device_view_kit/impl/SelectWidgetsImpl.h"
#include "views/media_device_view_kit/impl/SelectedMediaDeviceBar.h"
#include "views/options_dialog/QueldaOptionsWidget.h"
#include "views/options_dialog/impl/DeviceOptionsPages.h"
#include "options_widget/impl/options_widget/OptionsWidgetImpl.h"
#include "widgets/action_widget/ActionWidget.h"
#include "widgets/mlabel/MLabel.h"

namespace shell_test {
namespace {

using main_widget_impl::CameraSnapshotMaker;
using media_device_view_kit_impl::SelectCameraWidgetImpl;
using media_device_view_kit_impl::SelectedMediaDeviceBar;
using media_device_view_kit_impl::SelectMediaDeviceMenu;
using test_support::findAllOf;

const QString kCameraId = QStringLiteral("cam-virtual");
const QString kSecondCameraId = QStringLiteral("cam-second");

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

  // The profile's options dialog opened on its camera page over the main widget, as the options
  // action opens it; the page's camera picker, or null.
  SelectCameraWidgetImpl* openCameraPage(MainWidget* mainWidget) {
    QueldaOptionsWidget::popup(mainWidget->viewContext()->hostWidgetForPopupIn(), profile,
                               QStringLiteral("options_dialog_impl::CameraOptionsPage"));
    nextTurns();
    auto* page = findInApp<options_dialog_impl::CameraOptionsPage>();
    if (!page || !page->isVisible()) return nullptr;
    return dynamic_cast<SelectCameraWidgetImpl*>(page->cameraWidget());
  }

  // The picker's device bar and the menu a click on it opens.
  static SelectedMediaDeviceBar* barOf(SelectCameraWidgetImpl* picker) {
    const QList<SelectedMediaDeviceBar*> bars = findAllOf<SelectedMediaDeviceBar>(picker);
    return bars.size() == 1 ? bars.first() : nullptr;
  }
  static SelectMediaDeviceMenu* openMenu(SelectCameraWidgetImpl* picker) {
    SelectedMediaDeviceBar* bar = barOf(picker);
    if (!bar) return nullptr;
    QTest::mouseClick(bar->nameLabel(), Qt::LeftButton, {}, bar->nameLabel()->rect().center());
    nextTurns();
    // The menu pops up over the window, out of the picker's descendants.
    return findInApp<SelectMediaDeviceMenu>();
  }
  static QAction* entryOf(SelectMediaDeviceMenu* menu, const QString& deviceId) {
    for (QAction* action : menu->findChildren<QAction*>()) {
      if (action->isCheckable() && action->property("deviceId").toString() == deviceId) return action;
    }
    return nullptr;
  }

  // The preview's pictures: the picker's pending restart served at once instead of 500 ms later, then
  // pictures of the first camera until one shows; false when none does.
  bool previewShowsTheFirstCamerasPicture(SelectCameraWidgetImpl* picker) {
    if (picker->restartTimer()->isActive()) {
      picker->restartTimer()->stop();
      picker->setRunning(picker->isVisible());
    }
    if (!picker->listener() || !waitUntil([&] { return camera->isCapturing(kCameraId); })) return false;
    return waitUntil([&] {
      camera->deliverFrames(kCameraId, 1);
      return !picker->viewport()->picture().isNull();
    });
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

// Outside English the default row keeps the camera pool's own name, which the pool knows as its
// stand-in for the first camera: the page stores it, and the preview and the shots take the first
// camera's pictures, not those of the camera chosen before.
TEST_F(CameraShotsShellTest, TheDefaultRowChosenInAnotherLanguageGivesThePreviewAndTheShotsTheFirstCamera) {
  camera->plug(kSecondCameraId, QStringLiteral("Second Camera"),
               {platform_camera::NativeCameraFormat{platform_camera::NativePixelFormat::NV12, QSize(1280, 720), 1, 60}});
  CameraConfig before = CameraConfig::getFrom(profile);
  before.setCamera(kSecondCameraId, QStringLiteral("Second Camera"));
  before.saveTo(profile);
  const DisplayLanguageGuard hungarian(Tr::Hungarian);
  MainWidget* mainWidget = logIn();
  ASSERT_NE(mainWidget, nullptr);
  SelectCameraWidgetImpl* picker = openCameraPage(mainWidget);
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->currentCamera(), MediaDeviceIdentity(kSecondCameraId, QStringLiteral("Second Camera")));

  SelectMediaDeviceMenu* menu = openMenu(picker);
  ASSERT_NE(menu, nullptr);
  QAction* defaultEntry = entryOf(menu, CameraInfo::DefaultCameraInfo.cameraDeviceId());
  ASSERT_NE(defaultEntry, nullptr);
  EXPECT_EQ(defaultEntry->text(), CameraInfo::DefaultCameraInfo.cameraDeviceName());
  ActionWidget* row = nullptr;
  for (ActionWidget* candidate : menu->findChildren<ActionWidget*>()) {
    if (candidate->action() == defaultEntry) row = candidate;
  }
  ASSERT_NE(row, nullptr);
  QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
  nextTurns();
  const MediaDeviceIdentity standIn(CameraInfo::DefaultCameraInfo.cameraDeviceId(),
                                    CameraInfo::DefaultCameraInfo.cameraDeviceName());
  EXPECT_EQ(picker->currentCamera(), standIn);
  EXPECT_EQ(barOf(picker)->nameLabel()->text(), CameraInfo::DefaultCameraInfo.cameraDeviceName());

  EXPECT_TRUE(previewShowsTheFirstCamerasPicture(picker));
  EXPECT_FALSE(camera->isCapturing(kSecondCameraId));
  QueldaOptionsWidget* dialog = findInApp<QueldaOptionsWidget>();
  ASSERT_NE(dialog, nullptr);
  dialog->impl()->apply();
  nextTurns();
  EXPECT_EQ(CameraConfig::getFrom(profile).cameraInfo(), CameraInfo::DefaultCameraInfo);

  setShots(true, 5, 32);
  ASSERT_NE(mainWidget->findChild<CameraSnapshotMaker*>()->cameraListener(), nullptr);
  EXPECT_FALSE(nextShot().isEmpty());
  EXPECT_FALSE(camera->isCapturing(kSecondCameraId));
}

// A choice of the default row stored in another display language before it kept the pool's name
// holds the stand-in's id with the translated word: at the next start the shots and the camera
// page's preview take the first camera, and the page shows and checks the default row.
TEST_F(CameraShotsShellTest, ADefaultChoiceStoredUnderATranslatedNameStillTakesTheFirstCamera) {
  camera->plug(kSecondCameraId, QStringLiteral("Second Camera"),
               {platform_camera::NativeCameraFormat{platform_camera::NativePixelFormat::NV12, QSize(1280, 720), 1, 60}});
  CameraConfig stored = CameraConfig::getFrom(profile);
  stored.setCamera(CameraInfo::DefaultCameraInfo.cameraDeviceId(), QString::fromUtf8("Alapértelmezett"));
  stored.saveTo(profile);
  setShots(true, 5, 32);
  const DisplayLanguageGuard chinese(Tr::Chinese);
  MainWidget* mainWidget = logIn();
  ASSERT_NE(mainWidget, nullptr);
  ASSERT_FALSE(nextShot().isEmpty());
  EXPECT_FALSE(camera->isCapturing(kSecondCameraId));

  SelectCameraWidgetImpl* picker = openCameraPage(mainWidget);
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(barOf(picker)->nameLabel()->text(), CameraInfo::DefaultCameraInfo.cameraDeviceName());
  EXPECT_TRUE(previewShowsTheFirstCamerasPicture(picker));
  EXPECT_FALSE(camera->isCapturing(kSecondCameraId));
  SelectMediaDeviceMenu* menu = openMenu(picker);
  ASSERT_NE(menu, nullptr);
  QAction* defaultEntry = entryOf(menu, CameraInfo::DefaultCameraInfo.cameraDeviceId());
  ASSERT_NE(defaultEntry, nullptr);
  EXPECT_TRUE(defaultEntry->isChecked());
  EXPECT_FALSE(entryOf(menu, kSecondCameraId)->isChecked());
}

}  // namespace
}  // namespace shell_test
