// The device pickers: the identity of a device, the watchers and their nearest device, the device
// bar and menu, the level meter and volume slider, the permission banner, and the four pickers
// over a virtual sound system, a virtual camera and virtual permissions, with time moved by hand.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <cmath>
#include <memory>

#include "core/application_permissions/ApplicationPermissionTarget.h"
#include "core/internationalization/Tr.h"
#include "core/time/GreenTimer.h"
#include "core/time/GreenTimerContext.h"
#include "core/time/UtcClock.h"
#include "platform/audio/PlatformAudio.h"
#include "platform/audio/VirtualAudioBackend.h"
#include "platform/camera/VirtualCameraBackend.h"
#include "platform/permissions/PlatformPermissions.h"
#include "platform/permissions/VirtualPermissionsBackend.h"
#include "support/DisplayLanguage.h"
#include "support/Descendants.h"
#include "support/QtPrinters.h"
#include "support/Screenshot.h"
#include "views/media_device_view_kit/MediaDeviceIdentity.h"
#include "views/media_device_view_kit/impl/MediaDevicesWatchers.h"
#include "views/media_device_view_kit/impl/PickerControls.h"
#include "views/media_device_view_kit/impl/SelectWidgetsImpl.h"
#include "views/media_device_view_kit/impl/SelectedMediaDeviceBar.h"
#include "widgets/action_widget/ActionWidget.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/title_label/TitleLabel.h"

namespace device_pickers_test {

using media_device_view_kit_impl::AbstractMediaDevicesWatcher;
using media_device_view_kit_impl::ApplicationPermissionErrorBanner;
using media_device_view_kit_impl::SelectCameraWidgetImpl;
using media_device_view_kit_impl::SelectedMediaDeviceBar;
using media_device_view_kit_impl::SelectMediaDeviceMenu;
using media_device_view_kit_impl::SelectMicrophoneWidgetImpl;
using media_device_view_kit_impl::SelectNotificationSpeakerWidgetImpl;
using media_device_view_kit_impl::SelectVoiceSpeakerWidgetImpl;
using media_device_view_kit_impl::SignalLevelWidget;
using media_device_view_kit_impl::VolumeSlider;

constexpr auto kIn = PlatformAudioDirection::Input;
constexpr auto kOut = PlatformAudioDirection::Output;

// The bar and the menu have no meta-object of their own, so findChildren() would take any widget
// for them.
using test_support::findAllOf;

// A watcher whose device layer is a list the test sets.
class ScriptedWatcher : public AbstractMediaDevicesWatcher {
 public:
  // The refresh belongs in this constructor's body: during the base constructor the overrides
  // below are not yet in effect and the list does not exist. The first poll finds an empty list.
  explicit ScriptedWatcher(QObject* parent = nullptr) : AbstractMediaDevicesWatcher("Scripted", parent) { refresh(); }
  QList<MediaDeviceIdentity> pollAvailableMediaDevices() const override { return devices; }
  MediaDeviceIdentity pollDefaultMediaDevice() const override { return MediaDeviceIdentity(); }
  // Setting the list announces nothing by itself; a test calls refresh() to make the watcher
  // compare it with what it knew.
  QList<MediaDeviceIdentity> devices;
};

TEST(MediaDeviceIdentityTest, NullDiffersFromEmptyAndAllFieldsCount) {
  // A default-constructed identity means no device at all, which is not the same as a device whose
  // id and name are both empty.
  EXPECT_NE(MediaDeviceIdentity(), MediaDeviceIdentity("", ""));
  EXPECT_EQ(MediaDeviceIdentity("", ""), MediaDeviceIdentity("", ""));
  // The same id under another name is another identity. Code that wants to find a device by id
  // alone has to compare the ids itself.
  EXPECT_NE(MediaDeviceIdentity("1", "Mic"), MediaDeviceIdentity("1", "Headset"));
  EXPECT_EQ(MediaDeviceIdentity().toString(), "MediaDeviceIdentity[Null]");
  EXPECT_EQ(MediaDeviceIdentity("1", "Mic").toString(),
            "MediaDeviceIdentity[m_deviceId=1, m_displayName=Mic]");
}

TEST(MediaDevicesWatcherTest, NearestDeviceAndSignals) {
  ScriptedWatcher watcher;
  const MediaDeviceIdentity a("1", "Mic");
  const MediaDeviceIdentity b("2", "Headset");
  QSignalSpy changed(&watcher, &AbstractMediaDevicesWatcher::changed);
  watcher.devices = {a, b};
  watcher.refresh();
  // Two devices appear in one refresh and give one signal, not one for each device.
  EXPECT_EQ(changed.count(), 1);
  watcher.refresh();
  EXPECT_EQ(changed.count(), 1);
  // The same devices in another order count as a change, since the order decides which device is
  // the fallback.
  watcher.devices = {b, a};
  watcher.refresh();
  EXPECT_EQ(changed.count(), 2);
  // Puts a back in first place, which the last row of the table below relies on.
  watcher.devices = {a, b};
  watcher.refresh();

  // The id is tried first, then the name, then the first listed device. Id 2 finds b in spite of
  // the wrong name, the unknown id 9 finds b through the name Headset, and with neither matching
  // the answer is a.
  const struct {
    MediaDeviceIdentity selection;
    MediaDeviceIdentity nearest;
  } table[] = {
      {MediaDeviceIdentity("2", "Anything"), b},
      {MediaDeviceIdentity("9", "Headset"), b},
      {MediaDeviceIdentity("9", "Speaker"), a},
  };
  for (const auto& row : table) {
    watcher.setCurrentDevice(row.selection);
    EXPECT_EQ(watcher.nearestToSelectedDevice(), row.nearest) << row.selection.toString().toStdString();
  }
  watcher.devices = {};
  watcher.refresh();
  // With an empty list there is nothing to fall back on, so the selection itself comes back, here
  // the one left by the table's last row.
  EXPECT_EQ(watcher.nearestToSelectedDevice(), MediaDeviceIdentity("9", "Speaker"));

  QStringList order;
  QObject::connect(&watcher, &AbstractMediaDevicesWatcher::selectedDeviceChanged, [&] { order << "selected"; });
  QObject::connect(&watcher, &AbstractMediaDevicesWatcher::changed, [&] { order << "changed"; });
  // Selecting the device that is already selected emits neither signal.
  watcher.setCurrentDevice(MediaDeviceIdentity("9", "Speaker"));
  EXPECT_TRUE(order.isEmpty());
  watcher.setCurrentDevice(a);
  // A new selection emits both signals, the specific one first, so a listener to changed already
  // runs after the listeners to selectedDeviceChanged.
  EXPECT_EQ(order, (QStringList{"selected", "changed"}));
}

TEST(PickerControlsTest, VolumeSliderRoundsAndClamps) {
  VolumeSlider slider(nullptr);
  EXPECT_EQ(slider.volume(), 1.0);
  EXPECT_EQ(slider.volumeInFormattedPercent(), "100%");
  QSignalSpy changed(&slider, &VolumeSlider::volumeChanged);
  slider.setVolume(1.0);
  // The volume is compared in whole percent: 1.004 and 0.995 both round to 100, so neither counts
  // as a change from the initial 1.0.
  slider.setVolume(1.004);
  slider.setVolume(0.995);
  EXPECT_EQ(changed.count(), 0);
  const struct {
    double volume;
    // The range is 0 to 200 percent. A half rounds up, so 0.125 is 12.5 and becomes 13, while 2.5
    // and 3.0 both end at 200 and negative values at 0.
    int percent;
  } table[] = {{0.125, 13}, {-0.3, 0}, {2.5, 200}, {3.0, 200}, {-1.0, 0}, {1.5, 150}};
  for (const auto& row : table) {
    slider.setVolume(row.volume);
    EXPECT_EQ(slider.slider()->value(), row.percent) << row.volume;
  }
  // The table's last row left the slider at 1.5.
  EXPECT_EQ(slider.volumeInFormattedPercent(), "150%");
}

TEST(PickerControlsTest, LevelMeterIsCentredAndBlanksAtZero) {
  SignalLevelWidget meter(nullptr);
  // In a height of 30 a centred bar of 8 pixels covers rows 11 to 18, so row 15 is inside it and
  // row 2 is outside.
  meter.resize(200, 30);
  meter.setLevel(0.55);
  const QImage lit = meter.grab().toImage();
  writeScreenshot(lit, "device_pickers_level_meter");
  // The 8 px bar is centred in the 30 px widget: rows outside it stay as the background.
  EXPECT_NE(lit.pixel(5, 15), lit.pixel(5, 2));
  meter.setLevel(0);
  const QImage blank = meter.grab().toImage();
  // Column 5 is lit at level 0.55 and unlit at 0, so it must differ between the two pictures.
  EXPECT_NE(blank.pixel(5, 15), lit.pixel(5, 15));
  // Column 195 of 200 lies beyond the lit part at 0.55 as well, so going to zero must not change
  // it.
  EXPECT_EQ(blank.pixel(195, 15), lit.pixel(195, 15));
}

// Only the sentence around the device's name is translated: the name stays English, as the pane of
// the system's privacy settings it names.
TEST(PickerControlsTest, ADenialNamesTheDeviceInEnglishInEveryLanguage) {
  const ApplicationPermissionErrorBanner microphone(ApplicationPermissionTarget::Microphone, nullptr);
  const ApplicationPermissionErrorBanner camera(ApplicationPermissionTarget::Camera, nullptr);
  // Taken before any language is set in the loop, so the test needs English to be the display
  // language when it starts.
  const QString english = microphone.accessDeniedErrorText();
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    // Both banners were built before the language changed, so the sentence has to be put together
    // at each call and not kept from construction.
    DisplayLanguageGuard guard(language);
    const QString text = microphone.accessDeniedErrorText();
    // QString::count() minds the case by default, so the capitalised name and the lower-case word
    // are counted apart: two of the first and one of the second.
    EXPECT_EQ(text.count(QStringLiteral("Microphone")), 2) << int(language) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("microphone")), 1) << int(language) << text.toStdString();
    // The comparison works both ways: English must give the same text, and every other language a
    // different one, which shows up a missing translation.
    EXPECT_EQ(text == english, language == Tr::English) << int(language);
    const QString cameraText = camera.accessDeniedErrorText();
    EXPECT_EQ(cameraText.count(QStringLiteral("Camera")), 2) << int(language) << cameraText.toStdString();
    EXPECT_EQ(cameraText.count(QStringLiteral("camera")), 1) << int(language) << cameraText.toStdString();
  }
}

TEST(PickerControlsTest, PermissionBannerAsksOnceAndShowsADenial) {
  auto permissions = std::make_shared<VirtualPermissionsBackend>();
  // The back end goes in before the banner is built, so that no permission query reaches the real
  // system. The test keeps its own pointer to steer the answers.
  PlatformPermissions::setBackend(permissions);
  ApplicationPermissionErrorBanner banner(ApplicationPermissionTarget::Microphone, nullptr);
  EXPECT_TRUE(banner.isHidden());
  EXPECT_EQ(banner.accessDeniedErrorText(),
            "Microphone access is denied. To enable microphone usage check Quelda application in \"Microphone\" "
            "privacy settings and restart the application.");

  permissions->setCaptureAuthorization(CaptureMediaType::Audio, CaptureAuthorization::Authorized);
  banner.refresh();
  // Access that is granted leaves the label without text.
  EXPECT_TRUE(banner.label()->text().isEmpty());

  permissions->setCaptureAuthorization(CaptureMediaType::Audio, CaptureAuthorization::NotDetermined);
  banner.refresh();
  // An undecided permission makes the refresh ask the system, with exactly one request.
  EXPECT_EQ(permissions->pendingCaptureRequestCount(), 1);
  permissions->answerCaptureRequests(false);
  // The answer reaches the banner later through the event loop, so the text is waited for.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !banner.label()->text().isEmpty(); }, 5000));
  EXPECT_TRUE(banner.label()->text().contains("Microphone access is denied."));
  EXPECT_FALSE(banner.isHidden());
  // The back end is global to the process, so it is taken out again before other tests run.
  PlatformPermissions::setBackend(nullptr);
}

// --- The pickers over the virtual devices ---

class DevicePickersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Everything a picker reaches for is installed here, before a test builds one. The device
    // lists keep the order of these calls; the first speaker also serves as the default output.
    audio = std::make_shared<VirtualAudioBackend>();
    audio->addDevice(kIn, "mic-a", "Mic A");
    audio->addDevice(kIn, "mic-b", "Mic B");
    audio->addDevice(kOut, "spk-a", "Speaker A");
    audio->addDevice(kOut, "spk-b", "Speaker B");
    // Both microphones give a steady sine of amplitude 0.6, well above the 0.05 that
    // waitForLevel() looks for. Without a signal the meter would have nothing to show.
    audio->setMicrophoneSignal("mic-a", [](qint64 frame, int) { return 0.6 * std::sin(frame * 0.05); });
    audio->setMicrophoneSignal("mic-b", [](qint64 frame, int) { return 0.6 * std::sin(frame * 0.07); });
    PlatformAudio::setBackend(audio);
    permissions = std::make_shared<VirtualPermissionsBackend>();
    // With both permissions granted from the start, the testers and the preview do not have to
    // wait for an answer.
    permissions->setCaptureAuthorization(CaptureMediaType::Audio, CaptureAuthorization::Authorized);
    permissions->setCaptureAuthorization(CaptureMediaType::Video, CaptureAuthorization::Authorized);
    PlatformPermissions::setBackend(permissions);
    cameras = std::make_shared<platform_camera::VirtualCameraBackend>();
    platform_camera::CameraBackend::setBackend(cameras);
    // From here on the clock moves only when a test calls advance(), so delays can be checked
    // exactly and without waiting.
    clock = std::make_unique<ManualUtcClock>();
  }

  void TearDown() override {
    // Pickers are made with new and no parent, so they are top-level widgets and are collected
    // here. They must go while the back ends and the clock still exist, since their testers and
    // timers use them.
    for (QWidget* widget : QApplication::topLevelWidgets()) delete widget;
    // Objects released through deleteLater() would otherwise wait for an event loop that does not
    // run here, and would outlive the back ends taken out below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clock.reset();
    platform_camera::CameraBackend::setBackend(nullptr);
    PlatformPermissions::setBackend(nullptr);
    // Audio gets a fresh virtual system with no devices, not null like the other two, so code that
    // runs after this test still meets a virtual one.
    PlatformAudio::setBackend(std::make_shared<VirtualAudioBackend>());
  }

  // Moves time in master ticks of 50 ms.
  void advance(int millis) {
    // Times that are not a multiple of 50 are rounded up: 550 takes 11 ticks, and 30 would move
    // the clock by 50. Small steps let a timer that is started by another one run within the same
    // call.
    for (int done = 0; done < millis; done += 50) {
      // The clock moves before the timers are served, so each timer that has become due sees the
      // new time.
      clock->advance(50);
      GreenTimerContext::instanceForCurrentThread()->onService();
    }
  }

  template <typename Picker>
  Picker* showPicker(Picker* picker) {
    // The width is fixed and the height comes from the picker's own hint, so the screenshots have
    // a steady size.
    picker->resize(420, picker->sizeHint().height());
    picker->show();
    // Lets the show events arrive, which tell the picker that it is visible. The manual clock
    // stands still here, so nothing that waits for a delay has started when this returns.
    QApplication::processEvents();
    return picker;
  }

  // Moves the sound system's time until the meter shows a level.
  static bool waitForLevel(VirtualAudioBackend* audio, SignalLevelWidget* meter) {
    // This waits in real time, for at most 10 seconds, because the level reaches the meter through
    // the event loop. Only the sound system's time moves; the manual clock is left alone.
    return QTest::qWaitFor(
        [&] {
          audio->advance(20);
          return meter->level() > 0.05;
        },
        10000);
  }

  std::shared_ptr<VirtualAudioBackend> audio;
  std::shared_ptr<VirtualPermissionsBackend> permissions;
  std::shared_ptr<platform_camera::VirtualCameraBackend> cameras;
  // Owned here alone, so resetting it in TearDown() ends the manual time at a known point, after
  // the widgets are gone.
  std::unique_ptr<ManualUtcClock> clock;
};

TEST_F(DevicePickersTest, MicrophonePickerTestsTheChosenMicrophoneWhileVisible) {
  auto* picker = new SelectMicrophoneWidgetImpl(nullptr);
  picker->setCurrentMicrophone(MediaDeviceIdentity("mic-a", "Mic A"));
  EXPECT_EQ(picker->title()->text(), "Microphone - 100%");
  QSignalSpy gainChanged(picker, &SelectMicrophoneWidget::microphoneGainChanged);
  picker->setMicrophoneGain(1.0);
  // The gain is 1.0 from the start, as the title's 100% shows, so setting it again is no change.
  EXPECT_EQ(gainChanged.count(), 0);
  // A chosen microphone alone opens nothing; the tester waits until the picker is shown.
  EXPECT_EQ(picker->tester(), nullptr);

  showPicker(picker);
  // The two steps enclose the 500 ms delay: at 450 there is no tester yet, and at 550 there is
  // one.
  advance(450);
  EXPECT_EQ(picker->tester(), nullptr);
  advance(100);
  ASSERT_NE(picker->tester(), nullptr);
  ASSERT_TRUE(waitForLevel(audio.get(), picker->levelMeter()));
  writeScreenshot(picker, "device_pickers_microphone");

  // The gain reaches the running tester without a restart.
  AudioInputTester* tester = picker->tester();
  picker->setMicrophoneGain(1.5);
  EXPECT_EQ(gainChanged.count(), 1);
  EXPECT_EQ(picker->title()->text(), "Microphone - 150%");
  // The same pointer means the same tester: a new gain must not interrupt the running test as a
  // new device does.
  EXPECT_EQ(picker->tester(), tester);

  // Another microphone from the menu that a click on the bar opens: the tester goes at once, a new
  // one comes 500 ms later.
  QSignalSpy microphoneChanged(picker, &SelectMicrophoneWidget::currentMicrophoneChanged);
  QApplication::setActiveWindow(picker);
  const QList<SelectedMediaDeviceBar*> bars = findAllOf<SelectedMediaDeviceBar>(picker);
  ASSERT_EQ(bars.size(), 1);
  SelectedMediaDeviceBar* bar = bars.first();
  QTest::mouseClick(bar->nameLabel(), Qt::LeftButton, {}, bar->nameLabel()->rect().center());
  // The menu is looked for only after the events of the click have been handled.
  QApplication::processEvents();
  const QList<SelectMediaDeviceMenu*> menus = findAllOf<SelectMediaDeviceMenu>(picker);
  ASSERT_EQ(menus.size(), 1);
  QList<QAction*> entries;
  for (QAction* action : menus.first()->findChildren<QAction*>()) {
    // The menu may hold other actions, so only the checkable ones with the id of one of the two
    // microphones are kept.
    if (action->isCheckable() && action->property("deviceId").toString().startsWith("mic-")) entries.append(action);
  }
  ASSERT_EQ(entries.size(), 2);
  // The entries follow the order of the device list, so the first is the current microphone and
  // the second is the one to switch to.
  EXPECT_TRUE(entries.at(0)->isChecked());
  EXPECT_FALSE(entries.at(1)->isChecked());
  ActionWidget* row = nullptr;
  for (ActionWidget* candidate : menus.first()->findChildren<ActionWidget*>()) {
    // The entry's row widget is looked up so that the choice goes through a real mouse click and
    // not through triggering the action.
    if (candidate->action() == entries.at(1)) row = candidate;
  }
  ASSERT_NE(row, nullptr);
  QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
  EXPECT_EQ(picker->currentMicrophone(), MediaDeviceIdentity("mic-b", "Mic B"));
  EXPECT_EQ(bar->nameLabel()->text(), "Mic B");
  EXPECT_EQ(microphoneChanged.count(), 1);
  EXPECT_EQ(picker->tester(), nullptr);
  // The meter keeps its last level while there is no tester, so it does not fall to zero between
  // two microphones.
  EXPECT_GT(picker->levelMeter()->level(), 0.0);
  advance(550);
  ASSERT_NE(picker->tester(), nullptr);
  // The tester exists before its stream has to be running, so the stream is waited for separately.
  ASSERT_TRUE(audio->waitUntil([&] { return audio->runningStreamCount(kIn, "mic-b") == 1; }, 5000));

  // Hidden: the test stops and a plugged device is not polled until the picker shows again.
  picker->hide();
  advance(550);
  EXPECT_EQ(picker->tester(), nullptr);
  QSignalSpy listChanged(picker->watcher(), &AbstractMediaDevicesWatcher::changed);
  audio->addDevice(kIn, "mic-c", "Mic C");
  advance(3100);
  // No change may be reported although a microphone was added. The same 3100 ms after showing the
  // picker again do bring one, so the silence is not due to too short a wait.
  EXPECT_EQ(listChanged.count(), 0);
  picker->show();
  advance(3100);
  EXPECT_GE(listChanged.count(), 1);
  bool listed = false;
  // The new device is looked up by its id, because the list may also hold entries other than the
  // plugged microphones.
  for (const MediaDeviceIdentity& device : picker->watcher()->availableDevices()) listed = listed || device.deviceId() == "mic-c";
  EXPECT_TRUE(listed);
}

TEST_F(DevicePickersTest, VoiceSpeakerPickerRecreatesItsTesterForDuckingAndPlaysTheTestSound) {
  auto* picker = new SelectVoiceSpeakerWidgetImpl(nullptr);
  picker->setCurrentVoiceSpeaker(MediaDeviceIdentity("spk-b", "Speaker B"));
  EXPECT_EQ(picker->title()->text(), "Speaker - 100%");
  EXPECT_FALSE(picker->isDuckingEnabled());
  showPicker(picker);
  // The test button does nothing before the tester runs.
  QTest::mouseClick(picker->testButton(), Qt::LeftButton);
  advance(550);
  ASSERT_NE(picker->tester(), nullptr);
  ASSERT_TRUE(audio->waitUntil([&] { return audio->runningStreamCount(kOut, "spk-b") == 1; }, 5000));

  QSignalSpy ducking(picker, &SelectVoiceSpeakerWidget::duckingStatusChanged);
  picker->setDuckingEnabled(true);
  EXPECT_EQ(ducking.count(), 1);
  // Ducking cannot be changed on a running tester as the gain can: the tester goes at once and a
  // new one comes after the delay.
  EXPECT_EQ(picker->tester(), nullptr);
  // No test sound has played so far, as the click before the first tester had no effect, so the
  // meter is still at zero.
  EXPECT_EQ(picker->levelMeter()->level(), 0.0);
  advance(550);
  ASSERT_NE(picker->tester(), nullptr);

  // The test sound goes to the chosen speaker and the meter follows it.
  ASSERT_TRUE(audio->waitUntil([&] { return audio->runningStreamCount(kOut, "spk-b") == 1; }, 5000));
  QTest::mouseClick(picker->testButton(), Qt::LeftButton);
  ASSERT_TRUE(waitForLevel(audio.get(), picker->levelMeter()));
  bool heard = false;
  for (const VirtualAudioBackend::Recording& recording : audio->recordings("spk-b")) {
    // A running stream is recorded even if nothing but silence is written to it, so a byte other
    // than zero is needed to prove that there was sound.
    for (char byte : recording.data) heard = heard || byte != 0;
  }
  EXPECT_TRUE(heard);
  // Speaker A is the default output, so an empty list shows that the chosen speaker was used and
  // not the fallback.
  EXPECT_TRUE(audio->recordings("spk-a").isEmpty());
  picker->setVoiceSpeakerVolume(0.5);
  EXPECT_EQ(picker->title()->text(), "Speaker - 50%");
  writeScreenshot(picker, "device_pickers_voice_speaker");
}

TEST_F(DevicePickersTest, NotificationPickerListsDefaultFirstAndPlaysOnTheChosenOutput) {
  auto* picker = new SelectNotificationSpeakerWidgetImpl(nullptr);
  ASSERT_FALSE(picker->watcher()->availableDevices().isEmpty());
  EXPECT_EQ(picker->watcher()->availableDevices().first().deviceId(), "Default");
  // Nothing is selected yet, but the bar further down already reads Default: without a match the
  // watcher offers the first listed device.
  EXPECT_TRUE(picker->currentNotificationSpeaker().isNull());
  showPicker(picker);
  const QList<SelectedMediaDeviceBar*> bars = findAllOf<SelectedMediaDeviceBar>(picker);
  ASSERT_EQ(bars.size(), 1);
  SelectedMediaDeviceBar* bar = bars.first();
  EXPECT_EQ(bar->nameLabel()->text(), "Default");
  writeScreenshot(picker, "device_pickers_notification_speaker");

  // With the default the sound goes to the system's default output.
  picker->setCurrentNotificationSpeaker(MediaDeviceIdentity("Default", "Default"));
  QTest::mouseClick(picker->testButton(), Qt::LeftButton);
  // Speaker A was added first and acts as the system's default output here. Its count of
  // recordings tells the later cases where the sound went.
  ASSERT_EQ(audio->recordings("spk-a").size(), 1);
  EXPECT_EQ(audio->recordings("spk-a").first().source, "qrc:/media_device_view_kit_impl/test.wav");
  EXPECT_EQ(audio->recordings("spk-a").first().format.sampleRate, 44100);

  // An output named by its description takes the sound; an unplugged one sends it to the default.
  QSignalSpy changed(picker, &SelectNotificationSpeakerWidget::currentNotificationSpeakerChanged);
  // The identity carries the description as its id too, not spk-b, the id under which the sound
  // system knows this output.
  picker->setCurrentNotificationSpeaker(MediaDeviceIdentity("Speaker B", "Speaker B"));
  EXPECT_EQ(changed.count(), 1);
  QTest::mouseClick(picker->testButton(), Qt::LeftButton);
  EXPECT_EQ(audio->recordings("spk-b").size(), 1);
  audio->removeDevice(kOut, "spk-b");
  QTest::mouseClick(picker->testButton(), Qt::LeftButton);
  // The selection was not changed after the output was unplugged; the fallback is found at the
  // time of playing, which gives Speaker A its second recording.
  EXPECT_EQ(audio->recordings("spk-a").size(), 2);
  // The grey form shows only when nothing is listed; the default entry always is.
  EXPECT_EQ(bar->nameLabel()->text(), "Default");
}

// The stand-in for whichever camera is there, as a fresh profile stores it, keeps the camera pool's
// own name in every display language, in the bar and in the menu: what the picker hands its host
// to store is what the pool knows as its stand-in. It runs before the preview case: a poll of the
// camera pool after that case removes the previewed camera, whose servant thread does not end in
// time under the virtual back end and takes the process down.
TEST_F(DevicePickersTest, CameraPickerKeepsThePoolsNameOfTheDefaultCameraInEveryLanguage) {
  const MediaDeviceIdentity standIn("DefaultCameraDevice", "Default");
  for (const Tr::LanguageId language : {Tr::English, Tr::Hungarian, Tr::Chinese}) {
    SCOPED_TRACE(int(language));
    // The language is set before the picker is built, so names formed during construction are
    // covered too. The guard is declared first and so outlasts the picker of its round.
    const DisplayLanguageGuard guard(language);
    auto* picker = new SelectCameraWidgetImpl(nullptr);
    ASSERT_FALSE(picker->watcher()->availableDevices().isEmpty());
    EXPECT_EQ(picker->watcher()->availableDevices().first(), standIn);
    picker->setCurrentCamera(standIn);
    showPicker(picker);
    const QList<SelectedMediaDeviceBar*> bars = findAllOf<SelectedMediaDeviceBar>(picker);
    ASSERT_EQ(bars.size(), 1);
    SelectedMediaDeviceBar* bar = bars.first();
    EXPECT_EQ(bar->nameLabel()->text(), "Default");
    // The menu is built directly on the picker's watcher, without a click on the bar. As a child
    // of the picker it is deleted with it.
    auto* menu = new SelectMediaDeviceMenu(picker->watcher(), picker);
    QStringList entries;
    for (QAction* action : menu->actions()) entries.append(action->text());
    EXPECT_TRUE(entries.contains("Default")) << entries.join(", ").toStdString();
    EXPECT_EQ(picker->currentCamera(), standIn);
    // Deleted here and not left to TearDown(), so that no picker built in one language is still
    // alive when the next one is set.
    delete picker;
  }
}

TEST_F(DevicePickersTest, CameraPickerPreviewsTheSelectedCameraWhileVisible) {
  // The camera is plugged in before the picker is built, so the first poll already finds it.
  cameras->plug("cam-a", "Camera A", {platform_camera::NativeCameraFormat{platform_camera::NativePixelFormat::NV12,
                                                                           QSize(1280, 720), 5, 30}});
  auto* picker = new SelectCameraWidgetImpl(nullptr);
  QSignalSpy changed(picker, &SelectCameraWidget::currentCameraChanged);
  picker->setCurrentCamera(MediaDeviceIdentity("cam-a", "Camera A"));
  EXPECT_EQ(changed.count(), 1);
  picker->setCurrentCamera(MediaDeviceIdentity("cam-a", "Camera A"));
  // Choosing the same camera again emits nothing, so the count stays at one.
  EXPECT_EQ(changed.count(), 1);
  showPicker(picker);
  // As with the other pickers, the preview starts after the delay and not as soon as the picker is
  // shown.
  EXPECT_EQ(picker->listener(), nullptr);
  advance(550);
  ASSERT_NE(picker->listener(), nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return cameras->isCapturing("cam-a"); }, 20000));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        // A frame is delivered at every poll and not just once, since a frame sent before the
        // preview is ready to take it would be lost.
        cameras->deliverFrames("cam-a", 1);
        return !picker->viewport()->picture().isNull();
      },
      20000));
  writeScreenshot(picker, "device_pickers_camera");

  picker->hide();
  advance(550);
  EXPECT_EQ(picker->listener(), nullptr);
  // The last picture must go as well, or the picker would show an old frame when it is opened
  // again.
  EXPECT_TRUE(picker->viewport()->picture().isNull());

  const int hint = picker->viewport()->sizeHint().width();
  // The two ways of asking for the height must agree at the hinted width; one pixel is allowed for
  // rounding.
  EXPECT_NEAR(picker->viewport()->heightForWidth(hint), picker->viewport()->sizeHint().height(), 1);
}

}  // namespace device_pickers_test
