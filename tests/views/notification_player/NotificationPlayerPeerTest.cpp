// The notification player over a whole profile stack logged in to the protocol peer: bob's new
// messages and nudges reach alice's player, which plays through the virtual sound system and puts
// pop-ups as alice's settings for her presence status say; the sound player's choice of file; the
// pop-ups' content and how they go.
#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "look/DpiInfo.h"
#include "media/audio_devices/SoundEffectPlayer.h"
#include "model/CUser.h"
#include "model/Model.h"
#include "model/UserPool.h"
#include "model_types/UserToRoomRelation.h"
#include "network/Network.h"
#include "protocol/NudgeEvent.h"
#include "support/LocalFileTrap.h"
#include "support/Screenshot.h"
#include "tests/view_util/ViewContextFixture.h"
#include "tests/views/notification_player/NotificationTestSupport.h"
#include "view_util/ShowRoomWidgetSpec.h"
#include "views/notification_player/NotificationPlayer.h"
#include "views/notification_player/impl/NotificationPlayerImpl.h"
#include "views/notification_player/impl/NotificationWidgets.h"
#include "views/notification_player/impl/Resources.h"
#include "views/notification_player/impl/SoundPlayer.h"
#include "widgets/mbutton/MButton.h"

namespace notification_player_peer_test {

using notification_player_impl::EventType;
using notification_player_impl::NewTextMessageEventConfig;
using notification_player_impl::NotificationPlayerImpl;
using notification_player_impl::NotificationsConfig;
using notification_player_impl::NudgeEventConfig;
using notification_player_impl::NudgeEventReceivedNotificationWidget;
using notification_player_impl::SoundOptionsConfig;
using notification_player_impl::SoundPlayer;
using notification_player_impl::TextMessageCreatedNotificationWidget;
using notification_test::kRingerId;
using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

// The tests log alice in to a ProtocolPeer, let the peer post or nudge as another user, and then
// read three outputs: recordings on the virtual ringer, visible top-level pop-ups, and room
// requests of the view context. The table tests start each row with clearRound(), save a
// NotificationsConfig to the profile, and set the presence status where it matters, before they
// trigger the event. post() and nudge() return only after the client has taken the event in or the
// wait has failed, so the checks after them read the result directly.
constexpr qint64 kMutedRoom = 610;
// SetUp() adds no room with this id to the peer's store, so a nudge can name a room the client
// knows nothing about.
constexpr qint64 kUnknownRoom = 699;

// The recordings report their source in the qrc:/ form, while QFile and WavFile take the same
// resource as ":/...", so both spellings appear in these tests.
const QString kMessageSound = QStringLiteral("qrc:/notification_player_impl/text-message-created.wav");
const QString kNudgeSound = QStringLiteral("qrc:/notification_player_impl/nudge.wav");

class NotificationPlayerPeerTest : public ::testing::Test {
 protected:
  // The back end is installed first: TearDown() dereferences m_audio and runs even when an
  // assertion here fails. Accounts, rooms and alice's membership are in the peer's store before it
  // starts, so that loginAndSync() finds them.
  void SetUp() override {
    m_audio = notification_test::installVirtualAudio();
    notification_test::resetNotificationSettings(view_util_test::testProfile());
    nextTurns();
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    PeerStore& store = peer->store();
    store.addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob});
    store.addRoom(kSideRoom, QString(), false, {kAlice, kBob});
    store.addRoom(kMutedRoom, QStringLiteral("Chatter"), true, {kAlice, kBob});
    UserToRoomRelationProperties muted;
    muted.setNotificationsMuted(true);
    // The muting belongs to alice's own relation to the room, not to the room itself, so this
    // entry must carry her id.
    store.putMembership(UserToRoomRelation(kAlice, kMutedRoom, muted));
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(stack->loginAndSync());
    player = NotificationPlayerImpl::instance(stack->viewContext);
    // nudge() waits on this counter. It counts what arrives at the network, so it also rises for
    // nudges that the player then ignores.
    QObject::connect(stack->network(), &Network::networkMessage, stack->network(), [this](const NetworkMessage& m) {
      if (m.type() == NetworkMessageType::NudgeEvent) ++m_nudgesReceived;
    });
    // The answer is written through a pointer to the sender's variable, which works only while the
    // slot runs inside the emission, as it does for a connection within one thread. For any other
    // room the variable stays untouched, which means that no widget is found.
    QObject::connect(stack->viewContext, &ViewContext::findRoomWidgetRequested, stack->viewContext,
                     [this](qint64 roomId, QWidget** out) {
                       if (roomId == m_shownRoomId) *out = m_roomWidget;
                     });
    // The parent owns this widget, so m_roomWidget is a plain pointer that must not be used after
    // stack.reset().
    m_roomWidget = new QWidget(stack->mainWidget());
    m_roomWidget->setGeometry(0, 0, 100, 100);
    m_roomWidget->show();
  }

  // The pop-ups go while the view context they were built with still lives, and the client goes
  // before the peer it talks to. The back end is taken away last, because sounds left over still
  // play through it until nextTurns() has let their players delete themselves.
  void TearDown() override {
    NotificationManager::global()->deleteAllNotifications();
    stack.reset();
    peer.reset();
    notification_test::playSoundsToTheirEnds(*m_audio);
    nextTurns();
    PlatformAudio::setBackend(nullptr);
  }

  Profile* profile() const { return stack->viewContext->profile(); }

  // The status is changed at the peer and awaited in the client's user object, so an event sent
  // afterwards is judged by the new status. If alice already has the status, the wait ends at
  // once. False means that the change did not arrive, so callers assert the result.
  bool setMyPresenceStatus(const PresenceStatus& status) {
    peer->setPresenceStatus(kAlice, status);
    CUser* me = stack->model()->userPool()->getOrCreateCUser(kAlice);
    return waitUntil([&] { return me->presenceStatus() == status; });
  }

  // Posts as another client does and waits until the engine stored it.
  TextMessage post(qint64 authorUserId, qint64 roomId, const QString& text) {
    const TextMessage message = peer->postTextMessage(authorUserId, roomId, text);
    TextMessageEngine* engine = stack->engine()->textMessageEngine();
    // This is an EXPECT because the fatal ASSERT macros return without a value and do not compile
    // in a function that returns one.
    EXPECT_TRUE(waitUntil([&] { return !engine->findTextMessageByTextMessageId(message.textMessageId()).isNull(); }));
    return message;
  }

  // The count is taken before sending, so nudges from earlier rows cannot end the wait. The event
  // goes straight to alice, so the room may be unknown and the sender may be alice herself.
  void nudge(qint64 roomId, qint64 senderUserId) {
    const int before = m_nudgesReceived;
    peer->sendToUser(kAlice, NudgeEvent(roomId, senderUserId));
    EXPECT_TRUE(waitUntil([&] { return m_nudgesReceived > before; }));
  }

  // Eight pop-ups that stay: the area is full.
  static void fillNotificationArea() {
    // The fillers are plain QWidgets, so shownPopups() with a notification class never counts
    // them. With INT64_MAX as their time they do not run out during a test;
    // deleteAllNotifications() in clearRound() or TearDown() removes them.
    for (int i = 0; i < 8; ++i)
      NotificationManager::global()->putNotification(new QWidget(nullptr, Qt::ToolTip), INT64_MAX, 1);
    // A failure here returns only from this helper. The test is marked as failed but carries on.
    ASSERT_TRUE(NotificationManager::global()->isOverfull());
  }

  // The room requests of the view context from now on.
  std::shared_ptr<QList<ShowRoomWidgetSpec>> recordShownRooms() {
    // The lambda holds its own share of the list, so the list lives as long as the connection even
    // if the caller lets go of it. The caller can clear it between rows and the recording goes on.
    auto shown = std::make_shared<QList<ShowRoomWidgetSpec>>();
    QObject::connect(stack->viewContext, &ViewContext::showRoomWidgetRequested, stack->viewContext,
                     [shown](const ShowRoomWidgetSpec& roomToShow) { shown->append(roomToShow); });
    return shown;
  }

  // This returns a copy that does not grow. After advancing the clock, call it again to see the
  // new samples. A sound on the default speaker does not show up here.
  QList<VirtualAudioBackend::Recording> ringerSounds() const { return m_audio->recordings(kRingerId); }

  // Pop-ups, recordings, the shown room and the active window are put back. The saved settings,
  // alice's presence status and lists from recordShownRooms() keep their state, so a test has to
  // reset those itself.
  void clearRound() {
    NotificationManager::global()->deleteAllNotifications();
    m_audio->clearRecordings();
    m_shownRoomId = -1;
    QApplication::setActiveWindow(stack->mainWindow());
    nextTurns();
  }

  // As the first member it is constructed before SetUp() starts the peer and logs in, and
  // destroyed after both are gone.
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::shared_ptr<VirtualAudioBackend> m_audio;
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
  // The view context is the parent and deletes the player, so this pointer owns nothing and
  // dangles once the stack is gone.
  NotificationPlayerImpl* player = nullptr;
  QWidget* m_roomWidget = nullptr;
  qint64 m_shownRoomId = -1;
  int m_nudgesReceived = 0;
};

// Every row gives its status the row's flags and every other status the opposite ones, so a
// wrong status lookup shows.
struct MessageRow {
  const char* name;
  PresenceStatus status;
  bool playSound;
  bool showPopup;
  bool inMutedRoom;
  bool fromMe;
  // A shown room silences a message only together with windowActive. The same room behind another
  // window still gets its sound and pop-up.
  bool roomShown;
  bool windowActive;
  // A full area drops the sound of a message along with its pop-up. A nudge in the same situation
  // still sounds, as the table of the nudge test shows.
  bool areaFull;
  int expectedSounds;
  int expectedPopups;
};

TEST_F(NotificationPlayerPeerTest, NewMessageFollowsTheSettingsOfMyPresenceStatus) {
  const MessageRow rows[] = {
      {"all on", PresenceStatus::Available, true, true, false, false, false, true, false, 1, 1},
      {"away: pop-up in silence", PresenceStatus::Away, false, true, false, false, false, true, false, 0, 1},
      {"busy: sound only", PresenceStatus::BusyMeeting, true, false, false, false, false, true, false, 1, 0},
      {"sleeping: nothing", PresenceStatus::Sleeping, false, false, false, false, false, true, false, 0, 0},
      {"muted room", PresenceStatus::Available, true, true, true, false, false, true, false, 0, 0},
      {"my own message", PresenceStatus::Available, true, true, false, true, false, true, false, 0, 0},
      {"room shown in the active window", PresenceStatus::Available, true, true, false, false, true, true, false, 0, 0},
      {"room shown, other window in front", PresenceStatus::BusyWorking, true, true, false, false, true, false, false, 1, 1},
      {"area full", PresenceStatus::Available, true, true, false, false, false, true, true, 0, 0},
  };
  // This window takes the activation away from the main window in rows where windowActive is
  // false; clearRound() gives it back before the next row.
  QWidget otherApplication;
  otherApplication.show();
  for (const MessageRow& row : rows) {
    SCOPED_TRACE(row.name);
    clearRound();
    NotificationsConfig config;
    for (const PresenceStatus& status : PresenceStatus::all()) {
      // Comparing the two booleans hands the row's flag to its own status and the inverse to the
      // rest. For the Away row with playSound false, Away gets true == false, which is false, and
      // Available gets false == false, which is true.
      const bool isRowStatus = status == row.status;
      config.setNewMessageEventConfig(NewTextMessageEventConfig(status, isRowStatus == row.playSound,
                                                                isRowStatus == row.showPopup));
    }
    config.setSoundOptionsConfig(SoundOptionsConfig(EventType::NewTextMessage, 60, false, QString()));
    config.saveTo(profile());
    ASSERT_TRUE(setMyPresenceStatus(row.status));
    // These three conditions must come after clearRound(), which would undo each of them.
    if (row.roomShown) m_shownRoomId = kSideRoom;
    if (!row.windowActive) QApplication::setActiveWindow(&otherApplication);
    if (row.areaFull) fillNotificationArea();

    const TextMessage message =
        post(row.fromMe ? kAlice : kBob, row.inMutedRoom ? kMutedRoom : kSideRoom, QString::fromLatin1(row.name));

    // A recording exists as soon as a sound starts, so counting needs no step of the virtual
    // clock. Only the number and the source matter here; samples are looked at further down.
    const auto sounds = ringerSounds();
    ASSERT_EQ(sounds.size(), row.expectedSounds);
    if (!sounds.isEmpty()) {
      EXPECT_EQ(sounds.first().source, kMessageSound);
    }
    EXPECT_EQ(notification_test::shownPopups<TextMessageCreatedNotificationWidget>(), row.expectedPopups);
    // Without a visible pop-up firstShownPopup() returns null, so it may be dereferenced only
    // where one is expected.
    if (row.expectedPopups == 1) {
      EXPECT_EQ(notification_test::firstShownPopup<TextMessageCreatedNotificationWidget>()->textMessageId(),
                message.textMessageId());
    }
  }
  // The volume of the section reached the speaker.
  clearRound();
  ASSERT_TRUE(setMyPresenceStatus(PresenceStatus::Available));
  NotificationsConfig loud;
  loud.setSoundOptionsConfig(SoundOptionsConfig(EventType::NewTextMessage, 50, false, QString()));
  loud.saveTo(profile());
  post(kBob, kTeamRoom, QStringLiteral("Half as loud"));
  // The virtual clock stands still until told, so the samples to measure are there only after this
  // step.
  m_audio->advance(1000);
  const auto sounds = ringerSounds();
  ASSERT_EQ(sounds.size(), 1);
  const int fullPeak = notification_test::peakOfSound(QStringLiteral(":/notification_player_impl/text-message-created.wav"));
  // The tolerance of 2 absorbs integer division and sample rounding: a full peak of 20001 would
  // give an expected 10000 at 50 percent.
  EXPECT_NEAR(notification_test::peakOf(sounds.first().data), fullPeak / 2, 2);
}

// New messages announced together (a burst handed on in one turn) sound and pop up once for each
// room, for its first message: a flood into one room is heard once, and a muted room among them
// silences only itself.
TEST_F(NotificationPlayerPeerTest, MessagesAnnouncedTogetherNotifyOnceForEachRoomByItsFirstMessage) {
  clearRound();
  ASSERT_TRUE(setMyPresenceStatus(PresenceStatus::Available));
  // Text and both times are derived from the id, so the order by id and by time agree. Id 70001
  // gives "Together 70001" at 1700000070001.
  const auto from = [](qint64 id, qint64 roomId) {
    return TextMessage(id, kBob, roomId, 0, TextMessageType::Regular, TextMarkupType::TextPlain,
                       QStringLiteral("Together %1").arg(id), TextMessageProperties(), 1'700'000'000'000LL + id,
                       1'700'000'000'000LL + id);
  };
  // The list goes to the engine in one call, since post() would deliver one message at a time. The
  // muted room drops 70001 and 70006, the side room keeps 70002 and not 70004, and the team room
  // keeps 70003 and not 70005. That leaves two sounds and two pop-ups, although the list starts
  // with a muted message.
  stack->engine()->textMessageEngine()->createTextMessages({from(70'001, kMutedRoom), from(70'002, kSideRoom),
                                                            from(70'003, kTeamRoom), from(70'004, kSideRoom),
                                                            from(70'005, kTeamRoom), from(70'006, kMutedRoom)});
  nextTurns();
  EXPECT_EQ(ringerSounds().size(), 2);
  QList<qint64> popups;
  for (auto* popup : QApplication::topLevelWidgets()) {
    if (auto* shown = dynamic_cast<TextMessageCreatedNotificationWidget*>(popup); shown && shown->isVisible())
      popups.append(shown->textMessageId());
  }
  // QApplication::topLevelWidgets() promises no order, so the ids are sorted before the
  // comparison.
  std::sort(popups.begin(), popups.end());
  EXPECT_EQ(popups, (QList<qint64>{70'002, 70'003}));
}

TEST_F(NotificationPlayerPeerTest, SynchronisedHistoryRaisesNothing) {
  // Messages the client stores in a batch while it catches up.
  peer->store().addTextMessages(kTeamRoom, kBob, 5, peer->store().now());
  peer->announceDataSyncRequired({kAlice});
  TextMessageEngine* engine = stack->engine()->textMessageEngine();
  // The newest message marks the arrival of the batch. The check for an empty room keeps last()
  // from being called on an empty list, so that the assertion below reports the problem instead of
  // a crash.
  const QList<qint64> ids = peer->store().textMessagesOfRoom(kTeamRoom).isEmpty()
                                ? QList<qint64>()
                                : QList<qint64>{peer->store().textMessagesOfRoom(kTeamRoom).last().textMessageId()};
  ASSERT_EQ(ids.size(), 1);
  ASSERT_TRUE(waitUntil([&] { return !engine->findTextMessageByTextMessageId(ids.first()).isNull(); }));
  // Bob's messages in an unmuted room, with the default settings on for every status, would sound
  // and pop up if they came in as new. Only the way they arrived keeps them quiet.
  EXPECT_TRUE(ringerSounds().isEmpty());
  EXPECT_EQ(notification_test::shownPopups<TextMessageCreatedNotificationWidget>(), 0);
}

// Nudges follow looser rules than messages: one from alice herself counts, and a full area costs
// only the pop-up. A muted or unknown room suppresses sound, pop-up and room request alike.
struct NudgeRow {
  const char* name;
  PresenceStatus status;
  bool playSound;
  bool showPopup;
  bool shakeWindow;
  qint64 roomId;
  qint64 senderUserId;
  bool areaFull;
  int expectedSounds;
  int expectedPopups;
  // The room is requested even with sound, pop-up and shaking switched off. The shake setting only
  // decides the flag inside the request.
  bool expectedRoomShown;
};

TEST_F(NotificationPlayerPeerTest, NudgeFollowsTheSettingsOfMyPresenceStatus) {
  const NudgeRow rows[] = {
      {"all on", PresenceStatus::Available, true, true, true, kSideRoom, kBob, false, 1, 1, true},
      {"silent, no pop-up, shake", PresenceStatus::Away, false, false, true, kSideRoom, kBob, false, 0, 0, true},
      {"no shake", PresenceStatus::BusyWorking, true, true, false, kTeamRoom, kBob, false, 1, 1, true},
      {"area full", PresenceStatus::Available, true, true, true, kSideRoom, kBob, true, 1, 0, true},
      {"muted room", PresenceStatus::Available, true, true, true, kMutedRoom, kBob, false, 0, 0, false},
      {"from myself", PresenceStatus::Available, true, true, true, kSideRoom, kAlice, false, 1, 1, true},
      {"room not stored", PresenceStatus::Available, true, true, true, kUnknownRoom, kBob, false, 0, 0, false},
  };
  // One recording serves all rows. It has to be cleared in the loop, because clearRound() does not
  // know about it and the requests would add up.
  const auto shown = recordShownRooms();
  for (const NudgeRow& row : rows) {
    SCOPED_TRACE(row.name);
    clearRound();
    shown->clear();
    NotificationsConfig config;
    for (const PresenceStatus& status : PresenceStatus::all()) {
      const bool isRowStatus = status == row.status;
      config.setNudgeEventConfig(NudgeEventConfig(status, isRowStatus == row.playSound, isRowStatus == row.showPopup,
                                                  isRowStatus == row.shakeWindow));
    }
    config.setSoundOptionsConfig(SoundOptionsConfig(EventType::Nudge, 40, false, QString()));
    config.saveTo(profile());
    ASSERT_TRUE(setMyPresenceStatus(row.status));
    if (row.areaFull) fillNotificationArea();

    nudge(row.roomId, row.senderUserId);

    const auto sounds = ringerSounds();
    ASSERT_EQ(sounds.size(), row.expectedSounds);
    if (!sounds.isEmpty()) {
      EXPECT_EQ(sounds.first().source, kNudgeSound);
      // The list in sounds was copied before this step and lacks the new samples, so the peak is
      // taken from a fresh ringerSounds().
      m_audio->advance(1000);
      const int fullPeak = notification_test::peakOfSound(QStringLiteral(":/notification_player_impl/nudge.wav"));
      // At volume 40 a full peak of 20000 would be expected as 8000.
      EXPECT_NEAR(notification_test::peakOf(ringerSounds().first().data), fullPeak * 40 / 100, 2);
    }
    EXPECT_EQ(notification_test::shownPopups<NudgeEventReceivedNotificationWidget>(), row.expectedPopups);
    ASSERT_EQ(shown->size(), row.expectedRoomShown ? 1 : 0);
    if (row.expectedRoomShown) {
      const ShowRoomWidgetSpec roomToShow = shown->first();
      EXPECT_EQ(roomToShow.m_roomId, row.roomId);
      EXPECT_EQ(roomToShow.m_isWindowShakeRequired, row.shakeWindow);
      // A nudge has no message to scroll to, which the request expresses as -1. A click on a
      // message pop-up sends the message's id instead.
      EXPECT_EQ(roomToShow.m_textMessageIdToScrollTo, -1);
    }
  }
}

TEST_F(NotificationPlayerPeerTest, OnePlayerPerViewContextAndPopupTimes) {
  // The interface and the implementation must hand out the same object that SetUp() obtained. A
  // second player on one view context would announce events twice.
  EXPECT_EQ(NotificationPlayer::instance(stack->viewContext), player);
  EXPECT_EQ(NotificationPlayer::instance(stack->viewContext), player);
  EXPECT_EQ(player->parent(), stack->viewContext.data());
  EXPECT_FALSE(player->isNotificationsMutedInRoom(kSideRoom));
  EXPECT_TRUE(player->isNotificationsMutedInRoom(kMutedRoom));
  // An unknown room does not count as muted. The silence for nudges from such a room therefore has
  // to come from a separate check.
  EXPECT_FALSE(player->isNotificationsMutedInRoom(kUnknownRoom));

  // The duration is held between 1 second and 1000000 seconds: 0 and -5 both become 1000 ms, and
  // 1000001 s becomes 1000000000 ms. Endless wins over any number of seconds and gives INT64_MAX.
  const struct {
    bool endless;
    int seconds;
    qint64 millis;
  } times[] = {{false, 0, 1000},       {false, 1, 1000},          {false, -5, 1000},
               {false, 2, 2000},       {false, 15, 15000},        {false, 1000001, 1000000000},
               {true, 15, INT64_MAX}};
  for (const auto& time : times) {
    NotificationsConfig config;
    config.setShowNotificationsEndlessly(time.endless);
    config.setNotificationShowDurationInSeconds(time.seconds);
    EXPECT_EQ(NotificationPlayerImpl::popupShowTimeMillis(config), time.millis) << time.seconds;
  }

  // The player's end takes every pop-up with it.
  post(kBob, kSideRoom, QStringLiteral("Still there?"));
  ASSERT_EQ(notification_test::shownPopups<TextMessageCreatedNotificationWidget>(), 1);
  // Deleting a QObject removes it from its parent, so the view context does not delete it again in
  // TearDown(). The player member dangles from here on.
  delete player;
  nextTurns();
  EXPECT_EQ(notification_test::shownPopups<TextMessageCreatedNotificationWidget>(), 0);
}

TEST_F(NotificationPlayerPeerTest, SoundPlayerChoosesTheOwnFileOnlyWhenItIsThere) {
  QTemporaryDir dir;
  const QString ownFile = dir.filePath(QStringLiteral("own.wav"));
  // The own file is a copy of the nudge sound while the rows play NewTextMessage, so a fallback to
  // the built-in sound has a different source and cannot pass for the own file.
  ASSERT_TRUE(QFile::copy(QStringLiteral(":/notification_player_impl/nudge.wav"), ownFile));
  // The path is trimmed and must then name an existing file; a folder does not count. Whenever the
  // own file cannot be used, the built-in sound plays, so an event is not lost through a bad path.
  const struct {
    const char* name;
    bool useOwnFile;
    QString path;
    QString expectedSource;
  } rows[] = {
      {"own file on and there", true, ownFile, SoundEffectPlayer::sourceUrl(ownFile).toString()},
      {"own file with blanks around", true, QStringLiteral("  ") + ownFile + QStringLiteral(" "),
       SoundEffectPlayer::sourceUrl(ownFile).toString()},
      {"own file missing", true, dir.filePath(QStringLiteral("gone.wav")), kMessageSound},
      {"own file is a folder", true, dir.path(), kMessageSound},
      {"own file empty", true, QString(), kMessageSound},
      {"own file off", false, ownFile, kMessageSound},
  };
  // Called directly, this player skips the checks for presence, muting and room. It is built
  // before the rows save their settings, so it has to read the profile at each playEventSound().
  SoundPlayer soundPlayer(profile(), nullptr);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    clearRound();
    NotificationsConfig config;
    config.setSoundOptionsConfig(SoundOptionsConfig(EventType::NewTextMessage, 100, row.useOwnFile, row.path));
    config.saveTo(profile());
    soundPlayer.playEventSound(EventType::NewTextMessage);
    const auto sounds = ringerSounds();
    ASSERT_EQ(sounds.size(), 1);
    EXPECT_EQ(sounds.first().source, row.expectedSource);
  }
  // Volume 0 is silence, not clamped away.
  clearRound();
  NotificationsConfig silent;
  silent.setSoundOptionsConfig(SoundOptionsConfig(EventType::Nudge, 0, false, QString()));
  silent.saveTo(profile());
  soundPlayer.playEventSound(EventType::Nudge);
  m_audio->advance(1000);
  ASSERT_EQ(ringerSounds().size(), 1);
  EXPECT_EQ(notification_test::peakOf(ringerSounds().first().data), 0);
  // peakOf() returns 0 for empty data too, so this check shows that silence was really played and
  // not that nothing was.
  EXPECT_GT(ringerSounds().first().data.size(), 0);
  // Without a ringing device the default speaker plays.
  clearRound();
  AudioDevicesConfig audio = AudioDevicesConfig::getFrom(profile());
  audio.setRingingDeviceName(QString());
  audio.saveTo(profile());
  // The volume is still 0 from the step above. That does not matter here, since a silent sound is
  // recorded as well and only the device is checked.
  soundPlayer.playEventSound(EventType::Nudge);
  EXPECT_TRUE(ringerSounds().isEmpty());
  EXPECT_EQ(m_audio->recordings(notification_test::kSpeakerId).size(), 1);

  const auto& resources = notification_player_impl::Resources::global();
  // Equal addresses show that the name is returned as a reference to one stored string and not
  // built anew for each call.
  EXPECT_EQ(&resources.soundResourceNameByEventType(EventType::Nudge),
            &resources.soundResourceNameByEventType(EventType::Nudge));
  EXPECT_TRUE(resources.soundResourceNameByEventType(static_cast<EventType::Value>(9)).isNull());
  QFile builtIn(QStringLiteral(":/notification_player_impl/text-message-created.wav"));
  // The byte sizes pin the built-in sounds. Whoever replaces one of these files has to change its
  // number here.
  EXPECT_EQ(builtIn.size(), 30888);
  EXPECT_EQ(QFile(QStringLiteral(":/notification_player_impl/nudge.wav")).size(), 34752);
}

TEST_F(NotificationPlayerPeerTest, MessagePopupShowsRoomAuthorAndPreviewAndGoesWhenRead) {
  const QString text = QStringLiteral(
      "Line one for @user#501\n\n  Line   two\nLine three\n\nLine four\nLine five\nLine six\nLine seven");
  const TextMessage message = post(kBob, kTeamRoom, text);
  auto* popup = notification_test::firstShownPopup<TextMessageCreatedNotificationWidget>();
  ASSERT_NE(popup, nullptr);
  // The QPointer turns null when the pop-up is deleted, while popup itself would dangle. It is the
  // way to see that the widget is gone and not merely hidden.
  QPointer<QWidget> guard(popup);
  EXPECT_EQ(popup->size(), DpiInfo(popup).dipToLogical(QSize(256, 110)));
  EXPECT_TRUE(popup->windowFlags().testFlag(Qt::FramelessWindowHint));
  auto* title = popup->findChild<notification_player_impl::NotificationTitleWidget*>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->titleLabel()->text(), QStringLiteral("Team - New Text Message - ") +
                                             QGuiApplication::applicationDisplayName());
  auto* preview = popup->findChild<notification_player_impl::TextMessageContentPreviewer*>();
  ASSERT_NE(preview, nullptr);
  // Mouse events over the preview have to fall through to the pop-up, which opens the message when
  // clicked.
  EXPECT_TRUE(preview->testAttribute(Qt::WA_TransparentForMouseEvents));
  // The preview shows the mention with the user's name, folds runs of blanks into one and drops
  // empty lines: "\n\n  Line   two" becomes "\nLine two". Only the beginning is compared, so the
  // number of lines that fit stays open.
  EXPECT_TRUE(preview->text().startsWith(QStringLiteral("Line one for @alice\nLine two\nLine three\n")))
      << preview->text().toStdString();
  EXPECT_FALSE(preview->text().contains(QStringLiteral("\n\n")));
  writeScreenshot(popup, QStringLiteral("notification_player_message_popup"));

  // An edit changes the text inside the existing preview; the pop-up is neither closed nor
  // replaced.
  peer->editTextMessage(message.textMessageId(), QStringLiteral("Edited text"));
  ASSERT_TRUE(waitUntil([&] { return preview->text() == QStringLiteral("Edited text"); }));
  EXPECT_FALSE(guard.isNull());

  peer->markTextMessagesRead(kAlice, {message.textMessageId()}, peer->store().now());
  // The turns inside the condition let a pending deletion run, after which the guard turns null.
  EXPECT_TRUE(waitUntil([&] {
    nextTurns();
    return guard.isNull();
  }));
}

// The pop-up previews the plain text of Bob's markup, which names local files: none is opened.
TEST_F(NotificationPlayerPeerTest, MessagePopupOfMarkupThatNamesLocalFilesOpensNone) {
  // The trap has to exist before the messages are posted, because it supplies the markup that
  // names its files.
  LocalFileTrap trap;
  ASSERT_TRUE(trap.isValid());
  for (const auto& [markup, text, shown] :
       {std::tuple{TextMarkupType::TextHtml, trap.html(), QStringLiteral("span image\ncell")},
        std::tuple{TextMarkupType::TextMarkdown, trap.markdown(), QStringLiteral("Some text")}}) {
    SCOPED_TRACE(TextMarkupType(markup).name().toStdString());
    // Without this the pop-up of the first markup would still be visible, and firstShownPopup()
    // could return it for the second.
    clearRound();
    ASSERT_FALSE(peer->postTextMessageWithMarkup(kBob, kTeamRoom, text, markup).isNull());
    TextMessageCreatedNotificationWidget* popup = nullptr;
    // This way of posting has none of the waiting that post() does, so the test waits for the
    // pop-up itself.
    ASSERT_TRUE(waitUntil([&] {
      popup = notification_test::firstShownPopup<TextMessageCreatedNotificationWidget>();
      return popup != nullptr;
    }));
    auto* preview = popup->findChild<notification_player_impl::TextMessageContentPreviewer*>();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->text().startsWith(shown)) << preview->text().toStdString();
    EXPECT_EQ(trap.check(), QStringList());
  }
}

TEST_F(NotificationPlayerPeerTest, MessagePopupClosesOnDeletionAndOpensTheMessageOnClick) {
  const TextMessage doomed = post(kBob, kSideRoom, QStringLiteral("Soon gone"));
  QPointer<QWidget> doomedPopup(notification_test::firstShownPopup<TextMessageCreatedNotificationWidget>());
  ASSERT_FALSE(doomedPopup.isNull());
  peer->deleteTextMessage(doomed.textMessageId());
  EXPECT_TRUE(waitUntil([&] {
    nextTurns();
    return doomedPopup.isNull();
  }));

  post(kBob, kSideRoom, QStringLiteral("Click me"));
  auto* popup = notification_test::firstShownPopup<TextMessageCreatedNotificationWidget>();
  ASSERT_NE(popup, nullptr);
  QPointer<QWidget> guard(popup);
  const auto shown = recordShownRooms();
  // The close button only closes.
  auto* title = popup->findChild<notification_player_impl::NotificationTitleWidget*>();
  QTest::mouseClick(title->closeButton(), Qt::LeftButton, {}, title->closeButton()->rect().center());
  nextTurns();
  EXPECT_TRUE(guard.isNull());
  // The click on the close button must not reach the pop-up's own click handling, which would
  // request the room.
  EXPECT_EQ(shown->size(), 0);

  clearRound();
  const TextMessage clicked = post(kBob, kSideRoom, QStringLiteral("Click me again"));
  popup = notification_test::firstShownPopup<TextMessageCreatedNotificationWidget>();
  ASSERT_NE(popup, nullptr);
  guard = popup;
  auto* preview = popup->findChild<notification_player_impl::TextMessageContentPreviewer*>();
  const QPoint onPreview = preview->mapTo(popup, preview->rect().center());
  // QTest delivers events to the widget it is given, regardless of WA_TransparentForMouseEvents.
  // The events therefore go to the pop-up, at the point where the preview lies.
  QTest::mousePress(popup, Qt::LeftButton, {}, onPreview);
  QTest::mouseRelease(popup, Qt::LeftButton, {}, onPreview);
  nextTurns();
  EXPECT_TRUE(guard.isNull());
  ASSERT_EQ(shown->size(), 1);
  const ShowRoomWidgetSpec roomToShow = shown->first();
  EXPECT_EQ(roomToShow.m_roomId, kSideRoom);
  EXPECT_EQ(roomToShow.m_textMessageIdToScrollTo, clicked.textMessageId());
}

TEST_F(NotificationPlayerPeerTest, NudgePopupNamesSenderAndRoomAndStaysEmptyForStrangers) {
  nudge(kTeamRoom, kBob);
  auto* popup = notification_test::firstShownPopup<NudgeEventReceivedNotificationWidget>();
  ASSERT_NE(popup, nullptr);
  auto* title = popup->findChild<notification_player_impl::NotificationTitleWidget*>();
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->titleLabel()->text().startsWith(QStringLiteral("Nudge from bob in Team - ")))
      << title->titleLabel()->text().toStdString();
  writeScreenshot(popup, QStringLiteral("notification_player_nudge_popup"));

  // Built straight, for a sender the engine does not know: an empty frame.
  std::unique_ptr<NudgeEventReceivedNotificationWidget> stranger(
      new NudgeEventReceivedNotificationWidget(999, kTeamRoom, stack->viewContext));
  // This widget was never handed to the NotificationManager and has no parent, so the unique_ptr
  // owns it. Without a known sender it builds no title, yet it keeps the usual size.
  EXPECT_EQ(stranger->findChild<notification_player_impl::NotificationTitleWidget*>(), nullptr);
  EXPECT_EQ(stranger->size(), DpiInfo(stranger.get()).dipToLogical(QSize(256, 110)));
}

}  // namespace notification_player_peer_test
