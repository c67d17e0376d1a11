// The meeting dialog: in the value mode it edits a value and announces the choice; in the message
// mode, over a whole profile stack against the protocol peer, it sends the change of a meeting
// message to the server, follows the message's changes, and closes when the meeting goes.
#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>

#include "ViewContextFixture.h"
#include "engine/TextMessageEngine.h"
#include "model_types/TextMarkupType.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageProperties.h"
#include "network/RequestWatcher.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/Response.h"
#include "protocol/SetMeetingDateTimeDurationRequest.h"
#include "support/Screenshot.h"
#include "view_util/MeetingDateTimeDurationDialog.h"
#include "widgets/date_time_duration/DateTimeDurationWidget.h"
#include "widgets/mbutton/MButton.h"

namespace meeting_dialog_test {

using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

const qint64 kNinetyMinutes = 90 * 60 * 1000;

DateTimeDuration meetingAt(int hour, int minute, qint64 durationMillis) {
  return DateTimeDuration(QDateTime(QDate(2024, 3, 5), QTime(hour, minute)).toMSecsSinceEpoch(), durationMillis);
}

TEST(MeetingDialogValueModeTest, RevertFollowsTheFieldsAndApplyAnnouncesTheChoice) {
  const DateTimeDuration value = meetingAt(10, 30, kNinetyMinutes);
  QPointer<MeetingDateTimeDurationDialog> dialog = new MeetingDateTimeDurationDialog(value, nullptr);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Meeting time & Duration"));
  EXPECT_EQ(dialog->newDateTimeDuration(), value);
  EXPECT_FALSE(dialog->revertButton()->isEnabled());

  dialog->editor()->setDuration(QTime(0, 45));
  emit dialog->editor()->changed();
  EXPECT_TRUE(dialog->revertButton()->isEnabled());
  dialog->revertButton()->click();
  EXPECT_EQ(dialog->newDateTimeDuration(), value);

  dialog->editor()->setDuration(QTime(1, 30));
  dialog->nowButton()->click();
  const QDateTime start = dialog->newDateTimeDuration().dateTime();
  EXPECT_EQ(start.time().second(), 0);
  EXPECT_EQ(start.time().msec(), 0);
  EXPECT_LE(qAbs(start.secsTo(QDateTime::currentDateTime())), 120);
  EXPECT_EQ(dialog->newDateTimeDuration().durationMillis(), kNinetyMinutes) << "Now keeps the duration";

  dialog->revertButton()->click();
  QSignalSpy accepted(dialog.data(), &MeetingDateTimeDurationDialog::accepted);
  dialog->applyButton()->click();
  EXPECT_EQ(accepted.count(), 1) << "Apply announces also an unchanged value";
  nextTurns();
  EXPECT_TRUE(dialog.isNull());
}

class MeetingDialogMessageModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    answerPingTimesRequests(*peer);
    PeerStore& store = peer->store();
    store.addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob});
    myMeeting = seedMeeting(kAlice, QStringLiteral("Planning"));
    bobsMeeting = seedMeeting(kBob, QStringLiteral("Review"));
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(stack->loginAndSync());
    QObject::connect(stack->network(), &Network::requestWatcherCreated, &context, [this](RequestWatcher* watcher) {
      watcherSources.append(watcher->source());
      QObject::connect(watcher, &RequestWatcher::response, &context,
              [this](const Response& response) { responseErrors.append(response.error().errorText()); });
    });
  }

  void TearDown() override {
    nextTurns();
    stack.reset();
    peer.reset();
  }

  qint64 seedMeeting(qint64 organiserId, const QString& text) {
    PeerStore& store = peer->store();
    TextMessageProperties properties;
    properties.setDateTimeDuration(meeting);
    const qint64 time = 1'700'000'000'000LL;
    const TextMessage message(store.nextId(), organiserId, kTeamRoom, 0, TextMessageType::Meeting,
                              TextMarkupType::TextPlain, text, properties, time, time);
    store.putTextMessage(message);
    return message.textMessageId();
  }

  DateTimeDuration localValue(qint64 textMessageId) const {
    return stack->engine()->textMessageEngine()->findTextMessageByTextMessageId(textMessageId).properties()
        .dateTimeDuration();
  }

  QPointer<MeetingDateTimeDurationDialog> openDialog(qint64 textMessageId) {
    auto* dialog = new MeetingDateTimeDurationDialog(stack->viewContext, textMessageId, nullptr);
    dialog->resize(420, 260);
    dialog->show();
    return dialog;
  }

  const DateTimeDuration meeting = meetingAt(9, 0, kNinetyMinutes);
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
  qint64 myMeeting = 0;
  qint64 bobsMeeting = 0;
  QObject context;
  QList<QPointer<QObject>> watcherSources;
  QStringList responseErrors;
};

TEST_F(MeetingDialogMessageModeTest, ApplySendsOnlyAChangeAndTheServersUpdateComesBack) {
  QPointer<MeetingDateTimeDurationDialog> unchanged = openDialog(myMeeting);
  EXPECT_EQ(unchanged->newDateTimeDuration(), meeting);
  EXPECT_FALSE(unchanged->revertButton()->isEnabled());
  unchanged->applyButton()->click();
  nextTurns();
  EXPECT_TRUE(unchanged.isNull());
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::SetMeetingDateTimeDurationRequest), 0);

  QPointer<MeetingDateTimeDurationDialog> dialog = openDialog(myMeeting);
  dialog->editor()->setDuration(QTime(0, 45));
  const DateTimeDuration chosen = dialog->newDateTimeDuration();
  writeScreenshot(dialog.data(), QStringLiteral("meeting_dialog"));
  dialog->applyButton()->click();
  ASSERT_TRUE(waitUntil([&] { return localValue(myMeeting) == chosen; }));
  const auto request =
      peer->lastReceivedAs<SetMeetingDateTimeDurationRequest>(NetworkMessageType::SetMeetingDateTimeDurationRequest);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->textMessageId(), myMeeting);
  EXPECT_EQ(request->meetingDateTimeDuration(), DateTimeDuration(meeting.dateTimeUtcMillis(), 45 * 60 * 1000));
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::SetMeetingDateTimeDurationRequest), 1);
  ASSERT_TRUE(waitUntil([&] { return responseErrors.size() == 1; }));
  EXPECT_EQ(responseErrors.first(), QString());
}

TEST_F(MeetingDialogMessageModeTest, TheServersRefusalReachesTheRequestsWatcherWhoseSourceOutlivesTheDialog) {
  QPointer<MeetingDateTimeDurationDialog> dialog = openDialog(bobsMeeting);
  dialog->editor()->setDuration(QTime(2, 0));
  dialog->applyButton()->click();
  ASSERT_TRUE(waitUntil([&] { return responseErrors.size() == 1; }));
  EXPECT_EQ(responseErrors.first(), QStringLiteral("You are not allowed to do this."));
  ASSERT_EQ(watcherSources.size(), 1);
  EXPECT_FALSE(watcherSources.first().isNull()) << "the window can still show the error";
  EXPECT_TRUE(dialog.isNull());
  EXPECT_EQ(localValue(bobsMeeting), meeting);
}

TEST_F(MeetingDialogMessageModeTest, AnotherUsersChangeLeavesTheFieldsAndEnablesRevert) {
  QPointer<MeetingDateTimeDurationDialog> dialog = openDialog(myMeeting);
  const DateTimeDuration elsewhere = meetingAt(11, 15, 30 * 60 * 1000);
  ASSERT_FALSE(peer->setMeetingDateTimeDuration(myMeeting, elsewhere).isNull());
  ASSERT_TRUE(waitUntil([&] { return localValue(myMeeting) == elsewhere; }));
  ASSERT_FALSE(dialog.isNull());
  EXPECT_EQ(dialog->newDateTimeDuration(), meeting);
  EXPECT_TRUE(dialog->revertButton()->isEnabled());
  dialog->revertButton()->click();
  EXPECT_EQ(dialog->newDateTimeDuration(), elsewhere);
  delete dialog.data();
}

TEST_F(MeetingDialogMessageModeTest, TheDialogClosesWhenItsMeetingIsDeleted) {
  QPointer<MeetingDateTimeDurationDialog> dialog = openDialog(myMeeting);
  QPointer<MeetingDateTimeDurationDialog> other = openDialog(bobsMeeting);
  ASSERT_TRUE(peer->deleteTextMessage(myMeeting));
  ASSERT_TRUE(waitUntil([&] { return dialog.isNull(); }));
  EXPECT_FALSE(other.isNull());
  delete other.data();
}

}  // namespace meeting_dialog_test
