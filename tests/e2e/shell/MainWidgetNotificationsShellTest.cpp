// The notification player and the camera streamer as the real main widget makes them, logged in
// through the form against the peer: another user's message in a room that the active window does
// not show sounds on the notification speaker and pops up, and a click on the pop-up opens the
// message in the window's own room view, while a message into the room shown in the active window
// raises nothing; a nudge brings its room into the window and shakes the window; and the main
// widget's streamer sends the camera to the room the intercom streams it to once somebody watches.
#include <QApplication>
#include <QTest>

#include <memory>

#include "RoomViewSupport.h"
#include "PeerShellFixture.h"
#include "core/prime/FlatSet.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "model/CRoom.h"
#include "model/IntercomRoutesWatcher.h"
#include "model/IntercomState.h"
#include "model/Model.h"
#include "model/RoomPool.h"
#include "model_types/UserIntercomSummary.h"
#include "network/Network.h"
#include "platform/audio/PlatformAudio.h"
#include "platform/audio/VirtualAudioBackend.h"
#include "platform/camera/VirtualCameraBackend.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/NudgeEvent.h"
#include "protocol/TransmitSvcVideoFrameRequest.h"
#include "tests/peer/PeerCertificates.h"
#include "tests/peer/PeerStore.h"
#include "tests/peer/ProtocolPeer.h"
#include "view_util/AudioDevicesConfig.h"
#include "view_util/CameraConfig.h"
#include "view_util/ViewContext.h"
#include "view_util/shell_plugins/ShellPlugins.h"
#include "views/navigation_pane/NavigationPaneRegistration.h"
#include "views/notification_player/impl/NotificationWidgets.h"
#include "views/room_widget/RoomWidgetRegistration.h"
#include "views/room_widget/RoomWidgetSlots.h"
#include "views/video_streamer/VideoStreamer.h"
#include "widgets/misc/WidgetShaker.h"
#include "widgets/notification_area/NotificationManager.h"

namespace shell_test {
namespace main_widget_notifications {

using notification_player_impl::TextMessageCreatedNotificationWidget;
using notification_player_impl::TextMessageContentPreviewer;
using room_widget_impl::RoomWidgetImpl;

constexpr qint64 kBobId = 502;
constexpr qint64 kGeneralRoomId = 2001;
constexpr qint64 kSideRoomId = 2002;
const QString kRingerId = QStringLiteral("ringer");
const QString kRingerName = QStringLiteral("Ringer");
const QString kCameraId = QStringLiteral("cam-virtual");

class MainWidgetNotificationsShellTest : public PeerShellFixture {
 protected:
  void SetUp() override {
    PeerShellFixture::SetUp();
    navigation_pane::registerNavigationPane();
    room_widget::registerRoomWidget();
    audio = std::make_shared<VirtualAudioBackend>();
    audio->addDevice(PlatformAudioDirection::Output, QStringLiteral("speaker"), QStringLiteral("Speakers"));
    audio->addDevice(PlatformAudioDirection::Output, kRingerId, kRingerName);
    PlatformAudio::setBackend(audio);
    camera = std::make_shared<platform_camera::VirtualCameraBackend>();
    camera->plug(kCameraId, QStringLiteral("Virtual Camera"),
                 {platform_camera::NativeCameraFormat{platform_camera::NativePixelFormat::NV12, QSize(1280, 720), 1, 60}});
    platform_camera::CameraBackend::setBackend(camera);
    ASSERT_NO_FATAL_FAILURE(startPeer([](ProtocolPeer& peer) {
      peer.addAccount(QStringLiteral("bob"), QStringLiteral("bob-Pa55word-4410"), kBobId);
      peer.addRoom(PeerRoom{kGeneralRoomId, QStringLiteral("General"), true, {kAliceId, kBobId}});
      peer.addRoom(PeerRoom{kSideRoomId, QStringLiteral("Side"), true, {kAliceId, kBobId}});
    }));
    // The test logs in through the form itself, so the welcome tab must not do it first.
    profile = saveLogin(QStringLiteral("Work"), QStringLiteral("alice"), kAlicePassword);
    AudioDevicesConfig devices = AudioDevicesConfig::getFrom(profile);
    devices.setRingingDeviceName(kRingerName);
    devices.saveTo(profile);
  }

  void TearDown() override {
    NotificationManager::global()->deleteAllNotifications();
    PeerShellFixture::TearDown();
    // The sounds still playing end, so that their players are gone before their back end.
    audio->advance(60'000);
    nextTurns();
    ShellPlugins::instance().navigationPane = nullptr;
    ShellPlugins::instance().roomWidget = nullptr;
    ShellPlugins::instance().inRoomUserWidget = nullptr;
    RoomWidgetSlots::instance() = RoomWidgetSlots();
    platform_camera::CameraBackend::setBackend(nullptr);
    PlatformAudio::setBackend(nullptr);
  }

  // Logged in through the form the saved login fills, with both rooms known.
  MainWidget* logIn() {
    openMainWindow();
    if (!clickLoginOnTheForm()) return nullptr;
    return mainWidgetOnceLoggedIn([](MainWidget* mainWidget) {
      RoomPool* rooms = mainWidget->viewContext()->model()->roomPool();
      return rooms->getOrCreateCRoom(kGeneralRoomId) && rooms->getOrCreateCRoom(kSideRoomId);
    });
  }

  // Bob writes as another client does; the message once alice's engine stored it.
  TextMessage postAsBob(MainWidget* mainWidget, qint64 roomId, const QString& text) {
    const TextMessage message = peer->postTextMessage(kBobId, roomId, text);
    TextMessageEngine* engine = mainWidget->viewContext()->model()->engine()->textMessageEngine();
    EXPECT_TRUE(waitUntil([&] { return !engine->findTextMessageByTextMessageId(message.textMessageId()).isNull(); }));
    nextTurns();
    return message;
  }

  static TextMessageCreatedNotificationWidget* shownMessagePopup() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* popup = dynamic_cast<TextMessageCreatedNotificationWidget*>(widget);
      if (popup && popup->isVisible()) return popup;
    }
    return nullptr;
  }

  static RoomWidgetImpl* shownRoom(MainWidget* mainWidget, qint64 roomId) {
    auto* room = dynamic_cast<RoomWidgetImpl*>(mainWidget->viewContext()->findRoomWidget(roomId));
    return room && room->isVisible() ? room : nullptr;
  }

  bool isShaking() const {
    for (QObject* child : window->children()) {
      if (dynamic_cast<WidgetShaker*>(child)) return true;
    }
    return false;
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::shared_ptr<VirtualAudioBackend> audio;
  std::shared_ptr<platform_camera::VirtualCameraBackend> camera;
  Profile* profile = nullptr;
};

TEST_F(MainWidgetNotificationsShellTest, AMessageSoundsAndPopsUpUnlessItsRoomShowsAndTheClickOpensIt) {
  MainWidget* mainWidget = logIn();
  ASSERT_NE(mainWidget, nullptr);
  ASSERT_NE(openRoomFromNavigationPane(mainWidget, kGeneralRoomId), nullptr);
  QApplication::setActiveWindow(window);
  nextTurns();
  audio->clearRecordings();

  // Into the room the active window shows: nothing.
  postAsBob(mainWidget, kGeneralRoomId, QStringLiteral("Seen as it comes"));
  EXPECT_EQ(shownMessagePopup(), nullptr);
  EXPECT_TRUE(audio->recordings(kRingerId).isEmpty());

  // Into another room: the message's sound on the notification speaker and its pop-up.
  const TextMessage elsewhere = postAsBob(mainWidget, kSideRoomId, QStringLiteral("Over here"));
  TextMessageCreatedNotificationWidget* popup = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (popup = shownMessagePopup()) != nullptr; }));
  EXPECT_EQ(popup->textMessageId(), elsewhere.textMessageId());
  audio->advance(1000);
  const auto sounds = audio->recordings(kRingerId);
  ASSERT_EQ(sounds.size(), 1);
  EXPECT_EQ(sounds.first().source, QStringLiteral("qrc:/notification_player_impl/text-message-created.wav"));

  // The click on its text opens the message in the window's room view, and the pop-up goes.
  QPointer<QWidget> guard(popup);
  auto* preview = popup->findChild<TextMessageContentPreviewer*>();
  ASSERT_NE(preview, nullptr);
  const QPoint onPreview = preview->mapTo(popup, preview->rect().center());
  QTest::mousePress(popup, Qt::LeftButton, {}, onPreview);
  QTest::mouseRelease(popup, Qt::LeftButton, {}, onPreview);
  RoomWidgetImpl* side = nullptr;
  EXPECT_TRUE(waitUntil([&] {
    nextTurns();
    return (side = shownRoom(mainWidget, kSideRoomId)) != nullptr && guard.isNull();
  }));
  ASSERT_NE(side, nullptr);
  EXPECT_TRUE(waitUntil([&] { return messageWidgetOf(side, elsewhere.textMessageId()) != nullptr; }));
}

TEST_F(MainWidgetNotificationsShellTest, ANudgeBringsItsRoomIntoTheWindowAndShakesIt) {
  MainWidget* mainWidget = logIn();
  ASSERT_NE(mainWidget, nullptr);
  ASSERT_NE(openRoomFromNavigationPane(mainWidget, kGeneralRoomId), nullptr);
  audio->clearRecordings();

  peer->sendToUser(kAliceId, NudgeEvent(kSideRoomId, kBobId));
  bool shook = false;
  EXPECT_TRUE(waitUntil([&] {
    shook = shook || isShaking();
    return shownRoom(mainWidget, kSideRoomId) != nullptr && shook;
  }));
  audio->advance(1000);
  const auto sounds = audio->recordings(kRingerId);
  ASSERT_EQ(sounds.size(), 1);
  EXPECT_EQ(sounds.first().source, QStringLiteral("qrc:/notification_player_impl/nudge.wav"));
}

TEST_F(MainWidgetNotificationsShellTest, TheMainWidgetsStreamerSendsTheCameraOnceSomebodyWatches) {
  CameraConfig().saveTo(profile);
  MainWidget* mainWidget = logIn();
  ASSERT_NE(mainWidget, nullptr);
  auto* streamer = mainWidget->findChild<VideoStreamer*>();
  ASSERT_NE(streamer, nullptr);
  Model* model = mainWidget->viewContext()->model();
  model->roomPool()->getOrCreateCRoom(kGeneralRoomId)->intercomState()->setVideoStreamEnabled(true);
  // Bob watches the room alice streams to.
  peer->setUserIntercomSummary(UserIntercomSummary(kBobId, {}, {}, FlatSet<qint64>{kGeneralRoomId}, {}));
  ASSERT_TRUE(waitUntil([&] { return IntercomRoutesWatcher::instance(model)->hasVideoRoute(); }));
  ASSERT_TRUE(waitUntil([&] { return camera->isCapturing(kCameraId); }));
  const short type = static_cast<short>(NetworkMessageType::TransmitSvcVideoFrameRequest);
  EXPECT_TRUE(waitUntil([&] { return camera->deliverFrames(kCameraId, 1) && peer->receivedCount(type) >= 1; }));

  // Switched off, the camera is let go.
  model->roomPool()->getOrCreateCRoom(kGeneralRoomId)->intercomState()->setVideoStreamEnabled(false);
  EXPECT_TRUE(waitUntil([&] { return !camera->isCapturing(kCameraId); }));
}

}  // namespace main_widget_notifications
}  // namespace shell_test
