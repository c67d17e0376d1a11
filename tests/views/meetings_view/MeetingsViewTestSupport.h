#pragma once
// A logged-in profile of alice against the protocol peer with meetings of a week in two rooms:
// overlapping ones on Monday, one crossing midnight, one ending exactly at midnight, and a room
// that alice is no member of.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <memory>

#include "config/ApplicationConfig.h"
#include "model_types/DateTimeDuration.h"
#include "model_types/RoomPermissions.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageProperties.h"
#include "tests/view_util/ViewContextFixture.h"
#include "views/meetings_view/impl/MeetingsViewConfig.h"

namespace meetings_view_test {

constexpr qint64 kHour = 3'600'000;
constexpr qint64 kStrangersRoom = 603;  // bob and carol only

constexpr qint64 kTeamMorning = 9301;     // Mon 9:00-10:00
constexpr qint64 kTeamTwin = 9302;        // Mon 9:00-10:00, same as the morning one
constexpr qint64 kTeamLong = 9303;        // Mon 9:00-12:00: the longest of the three
constexpr qint64 kTeamNight = 9304;       // Mon 23:00 - Tue 1:00
constexpr qint64 kTeamToMidnight = 9305;  // Wed 23:00 - Thu 0:00
constexpr qint64 kSideMeeting = 9306;     // Wed 14:30-15:30 in the side room
constexpr qint64 kStrangersMeeting = 9307;
constexpr qint64 kRegularMessage = 9308;

// A Monday in the past, so that "today" never falls into the seeded week by chance... unless the
// clock is driven there.
inline const QDate kMonday(2026, 11, 2);

inline qint64 localMillis(const QDate& date, int hour, int minute) {
  return QDateTime(date, QTime(hour, minute)).toMSecsSinceEpoch();
}

inline TextMessage seededMeeting(qint64 id, qint64 roomId, qint64 author, qint64 startMillis, qint64 durationMillis) {
  TextMessageProperties properties;
  properties.setDateTimeDuration(DateTimeDuration(startMillis, durationMillis));
  return TextMessage(id, author, roomId, 0, TextMessageType::Meeting, TextMarkupType::TextPlain,
                     QStringLiteral("Meeting %1").arg(id), properties, 1'600'000'000'000LL + id,
                     1'600'000'000'000LL + id);
}

class MeetingsPeerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::global()->registerProfileConfigSection(meetings_view_impl::MeetingsViewConfig());
    // Every test starts from the stored choice "all rooms".
    meetings_view_impl::MeetingsViewConfig().saveTo(view_util_test::testProfile());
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
    store.addRoom(kStrangersRoom, QStringLiteral("Strangers"), true, {kBob, kCarol});
    const QDate wednesday = kMonday.addDays(2);
    store.putTextMessage(seededMeeting(kTeamMorning, kTeamRoom, kBob, localMillis(kMonday, 9, 0), kHour));
    store.putTextMessage(seededMeeting(kTeamTwin, kTeamRoom, kAlice, localMillis(kMonday, 9, 0), kHour));
    store.putTextMessage(seededMeeting(kTeamLong, kTeamRoom, kCarol, localMillis(kMonday, 9, 0), 3 * kHour));
    store.putTextMessage(seededMeeting(kTeamNight, kTeamRoom, kBob, localMillis(kMonday, 23, 0), 2 * kHour));
    store.putTextMessage(seededMeeting(kTeamToMidnight, kTeamRoom, kBob, localMillis(wednesday, 23, 0), kHour));
    store.putTextMessage(seededMeeting(kSideMeeting, kSideRoom, kBob, localMillis(wednesday, 14, 30), kHour));
    store.putTextMessage(seededMeeting(kStrangersMeeting, kStrangersRoom, kBob, localMillis(wednesday, 10, 0), kHour));
    TextMessage regular = seededMeeting(kRegularMessage, kTeamRoom, kBob, localMillis(wednesday, 8, 0), kHour);
    regular.setTextMessageType(TextMessageType::Regular);
    store.putTextMessage(regular);
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<view_util_test::ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(stack->loginAndSync());
  }

  void TearDown() override {
    view_util_test::nextTurns();
    stack.reset();
    peer.reset();
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<view_util_test::ViewContextStack> stack;
};

}  // namespace meetings_view_test
