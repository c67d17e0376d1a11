// The intercom actions over a logged-in profile: the shared set per room, the switches reaching
// the server, room rights and system access, the record action following the recorder, and the
// recording block of the tool bar.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "core/internationalization/TrCommon.h"
#include "support/Screenshot.h"
#include "tests/views/intercom_view_kit/IntercomTestFixture.h"
#include "views/intercom_view_kit/impl/IntercomActions.h"
#include "views/intercom_view_kit/impl/MeetingRecordingInfoWidget.h"
#include "views/meeting_recorder/MeetingRecorder.h"
#include "widgets/mlabel/MLabel.h"

namespace intercom_test {

using intercom_view_kit_impl::IntercomActions;
using intercom_view_kit_impl::IntercomSwitchAction;
using intercom_view_kit_impl::MeetingRecordingInfoWidget;
using intercom_view_kit_impl::RecordMeetingAction;

namespace {

struct SwitchCase {
  const char* name;
  IntercomSwitchAction* (*action)(IntercomActions*);
  bool (IntercomState::*isOn)() const;
  const FlatSet<qint64>& (UserIntercomSummary::*serverRoute)() const;
  RoomPermissionKey::Value right;
  const char* toolTip;
};

const SwitchCase kSwitchCases[] = {
    {"listen", [](IntercomActions* a) -> IntercomSwitchAction* { return a->listenAction; },
     &IntercomState::isListenEnabled, &UserIntercomSummary::roomIdsToReceiveAudioFrom, RoomPermissionKey::CanIntercomListen,
     "Listen"},
    {"talk", [](IntercomActions* a) -> IntercomSwitchAction* { return a->talkAction; },
     &IntercomState::isTalkEnabled, &UserIntercomSummary::roomIdsToStreamAudioTo, RoomPermissionKey::CanIntercomTalk,
     "Talk"},
    {"watch", [](IntercomActions* a) -> IntercomSwitchAction* { return a->watchVideoAction; },
     &IntercomState::isWatchVideoEnabled, &UserIntercomSummary::roomIdsToReceiveCameraFrom,
     RoomPermissionKey::CanIntercomWatchVideo, "Watch"},
    {"stream", [](IntercomActions* a) -> IntercomSwitchAction* { return a->streamVideoAction; },
     &IntercomState::isVideoStreamEnabled, &UserIntercomSummary::roomIdsToStreamCameraTo,
     RoomPermissionKey::CanIntercomStreamVideo, "Stream"},
};

// Closes the next message box once the event loop of its exec() runs, and keeps its texts.
struct MessageBoxCloser {
  QString title;
  QString text;
  QStringList buttons;
  int shown = 0;

  void arm() {
    QTimer::singleShot(0, [this] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
          ++shown;
          title = box->windowTitle();
          text = box->text();
          buttons.clear();
          for (QAbstractButton* button : box->buttons()) buttons.append(button->text());
          box->done(QMessageBox::Ok);
        }
      }
    });
  }
};

}  // namespace

TEST_F(IntercomTest, ActionSetIsOnePerRoomAndViewContext) {
  IntercomActions* actions = IntercomActions::instance(kRoom, alice->viewContext);
  EXPECT_EQ(IntercomActions::instance(kRoom, alice->viewContext), actions);
  EXPECT_NE(IntercomActions::instance(kOtherRoom, alice->viewContext), actions);
  EXPECT_EQ(actions->parent(), alice->viewContext.data());
  // The class's full name, then the room id.
  EXPECT_EQ(actions->objectName(), QStringLiteral("intercom_view_kit_impl::IntercomActions7"));
  EXPECT_NE(IntercomActions::instance(kRoom + 70, alice->viewContext), actions);
  startBob();
  EXPECT_NE(IntercomActions::instance(kRoom, bob->viewContext), actions);
}

TEST_F(IntercomTest, EachSwitchActionTurnsItsSwitchOnAndOffAndReachesTheServer) {
  IntercomActions* actions = IntercomActions::instance(kRoom, alice->viewContext);
  view_util_test::nextTurns();
  for (const SwitchCase& c : kSwitchCases) {
    SCOPED_TRACE(c.name);
    IntercomSwitchAction* action = c.action(actions);
    EXPECT_EQ(action->toolTip(), QString::fromLatin1(c.toolTip));
    EXPECT_TRUE(action->isVisible());
    EXPECT_TRUE(action->isEnabled());
    action->trigger();
    EXPECT_TRUE((intercom(alice.get())->*c.isOn)());
    EXPECT_TRUE(action->isChecked());
    EXPECT_TRUE(waitUntil(
        [&] { return (peer->userIntercomSummary(kAlice).*c.serverRoute)().contains(kRoom); }));
    action->trigger();
    EXPECT_FALSE((intercom(alice.get())->*c.isOn)());
    EXPECT_FALSE(action->isChecked());
    EXPECT_TRUE(waitUntil(
        [&] { return !(peer->userIntercomSummary(kAlice).*c.serverRoute)().contains(kRoom); }));
  }
}

TEST_F(IntercomTest, TheModelSwitchIsTheTruthForTheCheckState) {
  IntercomSwitchAction* listen = IntercomActions::instance(kRoom, alice->viewContext)->listenAction;
  // Set elsewhere (another view of the room): the action follows.
  intercom(alice.get())->setListenEnabled(true);
  EXPECT_TRUE(listen->isChecked());
  // Two quick toggles end where they started.
  listen->trigger();
  listen->trigger();
  EXPECT_TRUE(intercom(alice.get())->isListenEnabled());
  EXPECT_TRUE(listen->isChecked());
  // Another room's switches leave it alone.
  intercom(alice.get(), kOtherRoom)->setListenEnabled(false);
  EXPECT_TRUE(listen->isChecked());
}

TEST_F(IntercomTest, LosingARoomRightSwitchesThatDirectionOffAndHidesIt) {
  IntercomActions* actions = IntercomActions::instance(kRoom, alice->viewContext);
  for (const SwitchCase& c : kSwitchCases) {
    SCOPED_TRACE(c.name);
    IntercomSwitchAction* action = c.action(actions);
    intercom(alice.get())->setAllEnabled(true);
    setIntercomRight(c.right, false);
    ASSERT_TRUE(waitUntil([&] { return !action->isVisible(); }));
    EXPECT_FALSE(action->isEnabled());
    EXPECT_FALSE(action->isChecked());
    EXPECT_FALSE((intercom(alice.get())->*c.isOn)());
    // The other directions keep their switches.
    for (const SwitchCase& other : kSwitchCases) {
      if (&other != &c) {
        EXPECT_TRUE((intercom(alice.get())->*other.isOn)()) << other.name;
      }
    }
    setIntercomRight(c.right, true);
    ASSERT_TRUE(waitUntil([&] { return action->isVisible(); }));
    EXPECT_TRUE(action->isEnabled());
    EXPECT_FALSE(action->isChecked());
    intercom(alice.get())->setAllEnabled(false);
  }
}

TEST_F(IntercomTest, TalkWithUndecidedMicrophoneAccessAsksTheSystemAndStaysOff) {
  permissions->setCaptureAuthorization(CaptureMediaType::Audio, CaptureAuthorization::NotDetermined);
  IntercomSwitchAction* talk = IntercomActions::instance(kRoom, alice->viewContext)->talkAction;
  talk->trigger();
  EXPECT_FALSE(talk->isChecked());
  EXPECT_FALSE(intercom(alice.get())->isTalkEnabled());
  EXPECT_EQ(permissions->captureRequestCount(), 1);
  // Granted by the user: the next trigger turns it on.
  permissions->answerCaptureRequests(true);
  talk->trigger();
  EXPECT_TRUE(intercom(alice.get())->isTalkEnabled());
}

TEST_F(IntercomTest, DeniedSystemAccessWarnsEachTimeAndKeepsTheSwitchOff) {
  struct {
    const char* name;
    CaptureMediaType type;
    IntercomSwitchAction* (*action)(IntercomActions*);
    QString title;
    QString word;
  } const cases[] = {
      {"camera", CaptureMediaType::Video, kSwitchCases[3].action, QStringLiteral("Camera access denied!"),
       QStringLiteral("\"Camera\"")},
      {"microphone", CaptureMediaType::Audio, kSwitchCases[1].action, QStringLiteral("Microphone access denied!"),
       QStringLiteral("\"Microphone\"")},
  };
  IntercomActions* actions = IntercomActions::instance(kRoom, alice->viewContext);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    permissions->setCaptureAuthorization(c.type, CaptureAuthorization::Denied);
    IntercomSwitchAction* action = c.action(actions);
    MessageBoxCloser closer;
    for (int attempt = 1; attempt <= 2; ++attempt) {
      closer.arm();
      action->trigger();
      EXPECT_EQ(closer.shown, attempt);
    }
    EXPECT_EQ(closer.title, c.title);
    EXPECT_TRUE(closer.text.startsWith(c.title + QLatin1Char('\n')));
    EXPECT_TRUE(closer.text.contains(c.word));
    EXPECT_EQ(closer.buttons, QStringList{TrCommon::ok()}) << "the client's Ok, not Qt's";
    EXPECT_FALSE(action->isChecked());
    EXPECT_FALSE(intercom(alice.get())->isAnyEnabled());
  }
  EXPECT_EQ(permissions->captureRequestCount(), 0);
}

TEST_F(IntercomTest, RecordActionFollowsTheRecorderAndTheListenSwitch) {
  MeetingRecorder* recorder = MeetingRecorder::instance(alice->viewContext);
  RecordMeetingAction record(kRoom, alice->viewContext, nullptr);
  // Listen off: disabled whatever the recorder does.
  EXPECT_TRUE(record.isVisible());
  EXPECT_FALSE(record.isEnabled());
  EXPECT_EQ(record.toolTip(), QStringLiteral("Record meeting"));

  // Another room is being recorded: still no start here.
  intercom(alice.get())->setListenEnabled(true);
  EXPECT_TRUE(record.isEnabled());
  recorder->start(kOtherRoom);
  ASSERT_EQ(recorder->recordingRoomId(), kOtherRoom);
  EXPECT_FALSE(record.isEnabled());
  EXPECT_EQ(record.toolTip(), QStringLiteral("Record meeting"));
  recorder->stop(kOtherRoom);
  EXPECT_TRUE(record.isEnabled());

  // The user starts it; unchecking stops it.
  record.trigger();
  ASSERT_EQ(recorder->recordingRoomId(), kRoom);
  EXPECT_EQ(record.toolTip(), QStringLiteral("Stop recording"));
  EXPECT_TRUE(record.isChecked());
  EXPECT_TRUE(record.isEnabled());
  EXPECT_EQ(MAction::svgIcon(&record).data(), RecordMeetingAction::stopIcon().data());
  record.trigger();
  EXPECT_EQ(recorder->state(), MeetingRecorder::NotRecording);
  EXPECT_FALSE(record.isChecked());
  EXPECT_EQ(MAction::svgIcon(&record).data(), RecordMeetingAction::recordIcon().data());

  // Losing the right to record stops a recording of the room and hides the action.
  record.trigger();
  ASSERT_EQ(recorder->state(), MeetingRecorder::Recording);
  setIntercomRight(RoomPermissionKey::CanRecordMeetings, false);
  ASSERT_TRUE(waitUntil([&] { return !record.isVisible(); }));
  EXPECT_EQ(recorder->state(), MeetingRecorder::NotRecording);
  EXPECT_FALSE(record.isEnabled());
}

TEST_F(IntercomTest, RecordingBlockFollowsARecordingOfItsRoom) {
  MeetingRecorder* recorder = MeetingRecorder::instance(alice->viewContext);
  QWidget host(alice->mainWidget());
  auto* info = new MeetingRecordingInfoWidget(kRoom, alice->viewContext, &host);
  host.show();
  EXPECT_TRUE(info->isHidden());
  EXPECT_EQ(info->titleLabel()->text(), QStringLiteral("Meeting recording in progress") + QChar(0x2026));

  // Another room's recording does not show it, nor reach it.
  recorder->start(kOtherRoom);
  EXPECT_TRUE(info->isHidden());
  emit recorder->recordingProgressUpdated(RecordingProgressInfo(QStringLiteral("/r/other.mp4"), 1000, 10));
  EXPECT_TRUE(info->fileLabel()->text().isEmpty());
  recorder->stop(kOtherRoom);

  recorder->start(kRoom);
  EXPECT_FALSE(info->isHidden());
  // The recorder's first report (the file, nothing written yet) may already be queued; the block
  // starts empty either way and shows what the next report says.
  emit recorder->stateChanged(MeetingRecorder::Recording);
  struct {
    RecordingProgressInfo info;
    QString file;
    QString progressStart;
  } const reports[] = {
      {RecordingProgressInfo(QStringLiteral("/records/rec_2024.mp4"), 65'000, 2048), QStringLiteral("rec_2024.mp4"),
       QStringLiteral("00:01:05 (")},
      {RecordingProgressInfo(QStringLiteral("plain.aac"), 25 * 3600'000 + 61'000, 1), QStringLiteral("plain.aac"),
       QStringLiteral("01:01:01 (")},
  };
  for (const auto& report : reports) {
    emit recorder->recordingProgressUpdated(report.info);
    EXPECT_EQ(info->fileLabel()->text(), report.file);
    EXPECT_TRUE(info->progressLabel()->text().startsWith(report.progressStart)) << info->progressLabel()->text().toStdString();
    EXPECT_TRUE(info->progressLabel()->text().endsWith(QLatin1Char(')')));
  }
  writeScreenshot(info, QStringLiteral("intercom_recording_info"));

  // A report handed over after the stop is ignored.
  recorder->stop(kRoom);
  EXPECT_TRUE(info->isHidden());
  emit recorder->recordingProgressUpdated(RecordingProgressInfo(QStringLiteral("late.mp4"), 1, 1));
  EXPECT_EQ(info->fileLabel()->text(), QStringLiteral("plain.aac"));

  // A failure stays in sight, in place of the title, until the next recording starts.
  emit recorder->recordingFailed(kRoom, QStringLiteral("The disk is full."));
  EXPECT_FALSE(info->isHidden());
  EXPECT_EQ(info->titleLabel()->text(), QStringLiteral("The disk is full."));
  writeScreenshot(info, QStringLiteral("intercom_recording_failed"));
  emit recorder->recordingFailed(kOtherRoom, QStringLiteral("Other"));
  EXPECT_EQ(info->titleLabel()->text(), QStringLiteral("The disk is full."));
  recorder->start(kRoom);
  EXPECT_EQ(info->titleLabel()->text(), QStringLiteral("Meeting recording in progress") + QChar(0x2026));
  // The recorder's first report names the new file at once.
  EXPECT_TRUE(info->fileLabel()->text().startsWith(QStringLiteral("rec_")));
  recorder->stop(kRoom);
}

}  // namespace intercom_test
