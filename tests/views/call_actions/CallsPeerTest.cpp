// Calls between alice and bob, each a whole profile stack logged in to the protocol peer over real
// TLS: the call objects' states, the windows on both sides, the room intercom switches, the end
// reasons with the end requests that go out, the call sounds on a virtual sound system with time
// moved by hand, and the call and nudge actions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

#include "core/time/GreenTimerContext.h"
#include "core/time/MonotonicClock.h"
#include "core/time/UtcClock.h"
#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "model/CRoom.h"
#include "model/IntercomState.h"
#include "model/Model.h"
#include "model/CUser.h"
#include "model/RoomPool.h"
#include "model/UserPool.h"
#include "model_types/Room.h"
#include "model_types/RoomPermissions.h"
#include "network/AudioSetConfig.h"
#include "media/voice_engine/VoipConfig.h"
#include "platform/audio/PlatformAudio.h"
#include "platform/audio/VirtualAudioBackend.h"
#include "protocol/IncomingCallEvent.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/SendNudgeRequest.h"
#include "protocol/StartCallRequest.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "tests/view_util/ViewContextFixture.h"
#include "view_util/ShowRoomWidgetSpec.h"
#include "view_util/ViewContext.h"
#include "views/call_actions/CallAction.h"
#include "views/call_actions/CallService.h"
#include "views/call_actions/SendNudgeAction.h"
#include "views/call_actions/impl/CallDialogs.h"
#include "views/call_actions/impl/CallRoutines.h"
#include "views/call_actions/impl/CallSounds.h"
#include "views/call_actions/impl/CallWidgets.h"
#include "views/native_call_kit/Call.h"
#include "views/native_call_kit/CallParticipantInfo.h"
#include "views/native_call_kit/NativeCallService.h"
#include "views/native_call_kit/NativeCallServiceNeeds.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"

namespace calls_test {

using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

// --- The call objects alone ---

class FixedNeeds : public NativeCallServiceNeeds {
 public:
  CallParticipantInfo callParticipantInfo(qint64 userId) const override {
    return CallParticipantInfo(userId, QStringLiteral("User %1").arg(userId), QImage());
  }
};

TEST(CallObjectsTest, StatesMoveOnlyForwardAndAnEndedCallFreesTheService) {
  FixedNeeds needs;
  std::unique_ptr<NativeCallService> service(NativeCallService::createImpl(1, QByteArray(), &needs, nullptr));
  QList<Call::State> created;
  QList<std::pair<Call::State, Call::State>> changes;
  QObject::connect(service.get(), &NativeCallService::newCallCreated, [&](Call* call) {
    created.append(call->state());
    QObject::connect(call, &Call::stateChanged, [&, call](Call::State prev) { changes.append({prev, call->state()}); });
  });
  service->startOutgoingCall(QUuid::createUuid(), 7, 1, 2);
  Call* call = service->currentCall();
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(created, QList<Call::State>{Call::Created});
  EXPECT_EQ(call->state(), Call::Dialing);
  EXPECT_EQ(call->localUser().userId(), 1);
  EXPECT_EQ(call->remoteUser().userId(), 2);
  EXPECT_TRUE(call->remoteUser().toString().startsWith(
      "CallParticipantInfo[m_userId=2, m_userDisplayName=User 2, m_userPicture.size()="));

  // A second call is refused while one exists.
  service->startIncomingCall(QUuid::createUuid(), 7, 2, 1);
  EXPECT_EQ(service->currentCall(), call);
  EXPECT_EQ(created.size(), 1);

  call->acceptCall();
  call->acceptCall();
  call->endCall(Call::LocalEnded);
  call->endCall(Call::Failed);
  EXPECT_EQ(call->endReason(), Call::LocalEnded);
  const QList<std::pair<Call::State, Call::State>> expected{
      {Call::Created, Call::Dialing}, {Call::Dialing, Call::Active}, {Call::Active, Call::Ended}};
  EXPECT_EQ(changes, expected);
  // Until the next turn the ended call is still the current one.
  service->startOutgoingCall(QUuid::createUuid(), 7, 1, 2);
  EXPECT_EQ(service->currentCall(), call);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(service->currentCall(), nullptr);

  service->startIncomingCall(QUuid::createUuid(), 7, 2, 1);
  ASSERT_NE(service->currentCall(), nullptr);
  EXPECT_EQ(service->currentCall()->state(), Call::Ringing);
  EXPECT_EQ(service->currentCall()->localUser().userId(), 1);
}

// The call's duration is read from the shared clock and shown by its own second timer, so that
// it shows time moved by hand; the day has no field of its own.
TEST(CallDurationOverlayTest, CountsOnTheSharedClock) {
  ManualUtcClock clock;
  QWidget window;
  auto* overlay = new call_actions_impl::CallDurationOverlay(&window);
  const qint64 start = clock.now();
  // Moves the clock to the given time since the start in master ticks of 50 ms.
  const auto runUntil = [&](qint64 elapsedMillis) {
    while (clock.now() - start < elapsedMillis) {
      clock.advance(std::min<qint64>(50, elapsedMillis - (clock.now() - start)));
      GreenTimerContext::instanceForCurrentThread()->onService();
    }
  };
  EXPECT_EQ(overlay->startMillis(), MonotonicClock::nowMillis());
  EXPECT_EQ(overlay->label()->text(), "00:00:00");
  runUntil(950);
  EXPECT_EQ(overlay->label()->text(), "00:00:00");
  runUntil(1'050);
  EXPECT_EQ(overlay->label()->text(), "00:00:01");
  // A long call, its last second half over: the tick shows what the clock says.
  clock.advance(3'723'500 - 1'050 - 50);
  runUntil(3'723'500);
  EXPECT_EQ(overlay->label()->text(), "01:02:03");
  clock.advance((24 * 3600 + 5 * 60 + 3) * 1000 + 500 - 3'723'500 - 50);
  runUntil((24 * 3600 + 5 * 60 + 3) * 1000 + 500);
  EXPECT_EQ(overlay->label()->text(), "00:05:03");
}

// The duration is time that passed: a wall clock set back or ahead during the call changes it not.
TEST(CallDurationOverlayTest, AChangeOfTheWallClockDoesNotChangeTheDuration) {
  const struct {
    const char* change;
    qint64 byMillis;
  } changes[] = {{"set back an hour", -3'600'000}, {"set a day ahead", 86'400'000}};
  for (const auto& change : changes) {
    ManualUtcClock clock;
    QWidget window;
    auto* overlay = new call_actions_impl::CallDurationOverlay(&window);
    for (int tick = 0; tick < 21; ++tick) {  // 1050 ms in master ticks
      clock.advance(50);
      if (tick == 10) clock.set(clock.now() + change.byMillis);
      GreenTimerContext::instanceForCurrentThread()->onService();
    }
    EXPECT_EQ(overlay->label()->text(), "00:00:01") << change.change;
  }
}

// --- Two profiles against the peer ---

class CallsPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    audio = std::make_shared<VirtualAudioBackend>();
    audio->addDevice(PlatformAudioDirection::Output, "speaker", "Speaker");
    audio->addDevice(PlatformAudioDirection::Input, "mic", "Mic");
    PlatformAudio::setBackend(audio);
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    peer->addAccount(QStringLiteral("carol"), kPassword, kCarol);
    answerPingTimesRequests(*peer);
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob, kCarol});
    peer->store().addRoom(kSideRoom, QStringLiteral("Side"), true, {kAlice, kBob});
    peer->setBasicPublicRoomPermissions(RoomPermissions::allGranted());
    ASSERT_TRUE(peer->start());
    alice = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    bob = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("bob"), nullptr, nullptr,
                                             QStringLiteral("bob"));
    ASSERT_TRUE(alice->loginAndSync());
    ASSERT_TRUE(bob->loginAndSync());
    aliceCalls = CallService::instance(alice->viewContext);
    bobCalls = CallService::instance(bob->viewContext);
  }

  void TearDown() override {
    nextTurns();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->findChild<call_actions_impl::DialingDialog*>() || widget->findChild<call_actions_impl::RingingDialog*>())
        widget->deleteLater();
    }
    nextTurns();
    bob.reset();
    alice.reset();
    peer.reset();
    PlatformAudio::setBackend(std::make_shared<VirtualAudioBackend>());
  }

  static IntercomState* intercomOf(ViewContextStack* stack, qint64 roomId) {
    return stack->model()->roomPool()->getOrCreateCRoom(roomId)->intercomState();
  }

  // The call window of that class for the stack's call, null when none. Windows open over the
  // active window, which may be the other profile's.
  template <typename Window>
  static Window* windowIn(ViewContextStack* stack) {
    Call* call = CallService::instance(stack->viewContext)->currentCall();
    for (QWidget* widget : QApplication::allWidgets()) {
      auto* window = qobject_cast<Window*>(widget);
      if (window && call && window->call() == call) return window;
    }
    return nullptr;
  }

  // Clicks the named button of the stack's call window of that class, once the window is open.
  template <typename Window>
  static void clickButtonOf(ViewContextStack* stack, const char* buttonName) {
    ASSERT_TRUE(waitUntil([&] { return windowIn<Window>(stack) != nullptr; }));
    auto* button = windowIn<Window>(stack)->template findChild<MButton*>(buttonName);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
  }

  bool waitForState(CallService* service, Call::State state) {
    return waitUntil([&] { return service->currentCall() && service->currentCall()->state() == state; });
  }

  // Alice calls bob in the side room; true once bob's call rings.
  bool aliceCallsBob() {
    aliceCalls->startOutgoingCall(kSideRoom, kBob);
    return waitForState(bobCalls, Call::Ringing);
  }

  // Waits for the end of the calls that are running, and for the deferred deletions.
  bool waitForNoCalls() {
    return waitUntil([&] {
      nextTurns();
      return !aliceCalls->currentCall() && !bobCalls->currentCall();
    });
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::shared_ptr<VirtualAudioBackend> audio;
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> alice;
  std::unique_ptr<ViewContextStack> bob;
  CallService* aliceCalls = nullptr;
  CallService* bobCalls = nullptr;
};

TEST_F(CallsPeerTest, BobAcceptsAliceCallBothTalkInTheRoomAndBobHangsUp) {
  QSignalSpy started(aliceCalls, &CallService::callStarted);
  QSignalSpy ended(aliceCalls, &CallService::callEnded);
  ASSERT_TRUE(aliceCallsBob());
  EXPECT_EQ(started.count(), 1);
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::StartCallRequest), 1);
  const auto start = peer->lastReceivedAs<StartCallRequest>(NetworkMessageType::StartCallRequest);
  ASSERT_TRUE(start);
  EXPECT_EQ(start->calleeUserId(), kBob);
  EXPECT_EQ(start->callId().size(), 16);
  EXPECT_EQ(aliceCalls->currentCall()->state(), Call::Dialing);
  EXPECT_EQ(bobCalls->currentCall()->callId(), aliceCalls->currentCall()->callId());
  EXPECT_TRUE(aliceCalls->isInCall());

  auto* dialing = windowIn<call_actions_impl::DialingDialog>(alice.get());
  ASSERT_NE(dialing, nullptr);
  ASSERT_TRUE(waitUntil([&] { return windowIn<call_actions_impl::RingingDialog>(bob.get()) != nullptr; }));
  auto* ringing = windowIn<call_actions_impl::RingingDialog>(bob.get());
  writeScreenshot(dialing->window(), "call_dialing_window");
  writeScreenshot(ringing->window(), "call_ringing_window");

  QTest::mouseClick(ringing->findChild<MButton*>("acceptButton"), Qt::LeftButton);
  ASSERT_TRUE(waitForState(aliceCalls, Call::Active));
  EXPECT_EQ(bobCalls->currentCall()->state(), Call::Active);
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::AcceptCallRequest), 1);
  for (ViewContextStack* stack : {alice.get(), bob.get()}) {
    EXPECT_TRUE(intercomOf(stack, kSideRoom)->isListenEnabled());
    EXPECT_TRUE(intercomOf(stack, kSideRoom)->isTalkEnabled());
  }
  nextTurns();
  EXPECT_EQ(windowIn<call_actions_impl::DialingDialog>(alice.get()), nullptr);
  EXPECT_EQ(windowIn<call_actions_impl::RingingDialog>(bob.get()), nullptr);
  auto* aliceActive = windowIn<call_actions_impl::ActiveCallDialog>(alice.get());
  ASSERT_NE(aliceActive, nullptr);
  ASSERT_NE(windowIn<call_actions_impl::ActiveCallDialog>(bob.get()), nullptr);
  auto* overlay = aliceActive->findChild<call_actions_impl::CallDurationOverlay*>();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->label()->text(), "00:00:00");
  writeScreenshot(aliceActive->window(), "call_active_window");

  // Mute switches talking only; a second click brings it back, and a change made elsewhere shows.
  auto* mute = aliceActive->findChild<call_actions_impl::MuteButton*>("muteButton");
  ASSERT_NE(mute, nullptr);
  QTest::mouseClick(mute, Qt::LeftButton);
  EXPECT_FALSE(intercomOf(alice.get(), kSideRoom)->isTalkEnabled());
  EXPECT_TRUE(intercomOf(alice.get(), kSideRoom)->isListenEnabled());
  EXPECT_FALSE(mute->isShowingMicOn());
  writeScreenshot(aliceActive->window(), "call_active_window_muted");
  QTest::mouseClick(mute, Qt::LeftButton);
  EXPECT_TRUE(intercomOf(alice.get(), kSideRoom)->isTalkEnabled());
  intercomOf(alice.get(), kSideRoom)->setTalkEnabled(false);
  EXPECT_FALSE(mute->isShowingMicOn());
  intercomOf(alice.get(), kSideRoom)->setTalkEnabled(true);

  // The chat button shows the call's room and closes alice's window; the call goes on.
  std::vector<qint64> shownRooms;
  QObject::connect(alice->viewContext, &ViewContext::showRoomWidgetRequested, alice->viewContext,
                   [&](const ShowRoomWidgetSpec& roomToShow) { shownRooms.push_back(roomToShow.m_roomId); });
  QTest::mouseClick(aliceActive->findChild<MButton*>("chatButton"), Qt::LeftButton);
  nextTurns();
  EXPECT_EQ(shownRooms, std::vector<qint64>{kSideRoom});
  EXPECT_EQ(windowIn<call_actions_impl::ActiveCallDialog>(alice.get()), nullptr);
  EXPECT_EQ(aliceCalls->currentCall()->state(), Call::Active);
  EXPECT_TRUE(intercomOf(alice.get(), kSideRoom)->isTalkEnabled());

  Call* aliceCall = aliceCalls->currentCall();
  QSignalSpy aliceState(aliceCall, &Call::stateChanged);
  QTest::mouseClick(windowIn<call_actions_impl::ActiveCallDialog>(bob.get())->findChild<MButton*>("endButton"),
                    Qt::LeftButton);
  ASSERT_TRUE(aliceState.wait(10000) || aliceCall->state() == Call::Ended);
  EXPECT_EQ(aliceCall->endReason(), Call::RemoteEnded);
  EXPECT_FALSE(aliceCalls->isInCall());
  EXPECT_EQ(ended.count(), 1);
  for (ViewContextStack* stack : {alice.get(), bob.get()}) {
    EXPECT_FALSE(intercomOf(stack, kSideRoom)->isListenEnabled());
    EXPECT_FALSE(intercomOf(stack, kSideRoom)->isTalkEnabled());
  }
  ASSERT_TRUE(waitForNoCalls());
  EXPECT_EQ(windowIn<call_actions_impl::ActiveCallDialog>(alice.get()), nullptr);
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::EndCallRequest), 1);
  EXPECT_EQ(peer->callCount(), 0);
}

// A call to a user without a private chat: the chat is made at the server first, then the call
// rings there.
TEST_F(CallsPeerTest, ACallWithoutAPrivateChatMakesTheChatAndRingsThere) {
  (new call_actions_impl::StartOutgoingCallRoutine(kBob, -1, alice->viewContext))->startAndDeleteLater();
  ASSERT_TRUE(waitForState(bobCalls, Call::Ringing));
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::CreatePrivateRoomRequest), 1);
  const qint64 roomId = aliceCalls->currentCall()->roomId();
  EXPECT_NE(roomId, kSideRoom);
  EXPECT_NE(roomId, kTeamRoom);
  EXPECT_EQ(bobCalls->currentCall()->roomId(), roomId);
  const Room room = alice->model()->engine()->roomEngine()->findRoomByRoomId(roomId);
  ASSERT_FALSE(room.isNull());
  EXPECT_EQ(room.roomType(), RoomType::Private);
  aliceCalls->endCurrentCall();
  ASSERT_TRUE(waitForNoCalls());
}

namespace {

// Power of one frequency in a mono signal (Goertzel), normalised by length.
double callTonePower(const std::vector<double>& signal, int sampleRate, double frequencyHz) {
  const double coefficient = 2 * std::cos(2 * M_PI * frequencyHz / sampleRate);
  double s1 = 0;
  double s2 = 0;
  for (const double x : signal) {
    const double s0 = x + coefficient * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  return signal.empty() ? 0 : (s1 * s1 + s2 * s2 - coefficient * s1 * s2) / double(signal.size() * signal.size());
}

// The first channel of everything the speaker was given, from the given sample on.
std::vector<double> spokenSignal(const VirtualAudioBackend& audio, const QString& speaker, int* sampleRate) {
  std::vector<double> signal;
  for (const VirtualAudioBackend::Recording& recording : audio.recordings(speaker)) {
    if (recording.source != QStringLiteral("stream")) continue;
    const PlatformAudioFormat& format = recording.format;
    *sampleRate = format.sampleRate;
    const int frameBytes = format.bytesPerFrame();
    for (qsizetype at = 0; frameBytes > 0 && at + frameBytes <= recording.data.size(); at += frameBytes) {
      const char* sample = recording.data.constData() + at;
      if (format.sampleType == PlatformAudioFormat::SampleType::Int16) {
        qint16 value;
        memcpy(&value, sample, 2);
        signal.push_back(value / 32768.0);
      } else {
        float value;
        memcpy(&value, sample, 4);
        signal.push_back(value);
      }
    }
  }
  return signal;
}

}  // namespace

// The real voice engines of both sides over the peer's encrypted datagrams: alice's microphone
// plays 440 Hz and bob's 660 Hz; once the call is active each speaker plays the other's tone.
TEST_F(CallsPeerTest, InACallEachSideHearsTheOthersMicrophone) {
  audio->addDevice(PlatformAudioDirection::Input, "mic-a", "Alice's microphone");
  audio->addDevice(PlatformAudioDirection::Input, "mic-b", "Bob's microphone");
  audio->addDevice(PlatformAudioDirection::Output, "spk-a", "Alice's speaker");
  audio->addDevice(PlatformAudioDirection::Output, "spk-b", "Bob's speaker");
  const auto tone = [](double frequency) {
    return [frequency](qint64 frame, int) { return 0.3 * std::sin(2 * M_PI * frequency * double(frame) / 48000); };
  };
  audio->setMicrophoneSignal("mic-a", tone(440));
  audio->setMicrophoneSignal("mic-b", tone(660));
  // A steady tone is what noise suppression exists to remove.
  VoipConfig voip;
  voip.setNoiseSuppressionEnbled(false);
  alice->networkNeeds()->voip = voip;
  bob->networkNeeds()->voip = voip;
  alice->networkNeeds()->audio = AudioSetConfig("mic-a", "spk-a", false, 1.0, 1.0, false);
  bob->networkNeeds()->audio = AudioSetConfig("mic-b", "spk-b", false, 1.0, 1.0, false);
  peer->setVoiceRelay(PeerVoiceRelay::ByIntercom);

  ASSERT_TRUE(aliceCallsBob());
  bobCalls->currentCall()->acceptCall();
  ASSERT_TRUE(waitForState(aliceCalls, Call::Active));
  ASSERT_TRUE(waitUntil([&] {
    return audio->runningStreamCount(PlatformAudioDirection::Input, "mic-a") == 1 &&
           audio->runningStreamCount(PlatformAudioDirection::Input, "mic-b") == 1;
  }));

  const auto hears = [&](const QString& speaker, double wanted, double other) {
    int rate = 48000;
    const std::vector<double> all = spokenSignal(*audio, speaker, &rate);
    // The last second: the jitter buffers have settled by then.
    const std::vector<double> tail(all.size() > size_t(rate) ? all.end() - rate : all.begin(), all.end());
    const double wantedPower = callTonePower(tail, rate, wanted);
    return all.size() > size_t(rate) && wantedPower > 1e-4 && wantedPower > 20 * callTonePower(tail, rate, other);
  };
  // Sound time moves in steps of 10 ms, each followed by a short turn of the event loop for the
  // datagrams, which may lag behind it on a busy machine: each condition gets up to 20 s of sound.
  const auto advanceUntil = [&](const std::function<bool()>& condition) {
    for (int step = 1; step <= 2000; ++step) {
      audio->advance(10);
      QTest::qWait(1);
      if (step % 25 == 0 && condition()) return true;
    }
    return false;
  };
  const bool heard = advanceUntil([&] { return hears("spk-b", 440, 660) && hears("spk-a", 660, 440); });
  ASSERT_TRUE(heard) << [&] {
    int rate = 0;
    const std::vector<double> a = spokenSignal(*audio, "spk-a", &rate);
    const std::vector<double> b = spokenSignal(*audio, "spk-b", &rate);
    return "spk-a " + std::to_string(a.size()) + " 660:" + std::to_string(callTonePower(a, rate, 660)) +
           " 440:" + std::to_string(callTonePower(a, rate, 440)) + "; spk-b " + std::to_string(b.size()) +
           " 440:" + std::to_string(callTonePower(b, rate, 440)) + " 660:" + std::to_string(callTonePower(b, rate, 660));
  }();

  // Alice mutes: her microphone stops and bob's speaker no longer plays her tone.
  intercomOf(alice.get(), kSideRoom)->setTalkEnabled(false);
  ASSERT_TRUE(waitUntil([&] { return audio->runningStreamCount(PlatformAudioDirection::Input, "mic-a") == 0; }));
  const auto lastHalfSecondAt = [&](const QString& speaker, double frequency) {
    int rate = 48000;
    const std::vector<double> all = spokenSignal(*audio, speaker, &rate);
    const std::vector<double> tail(all.end() - qMin<size_t>(all.size(), rate / 2), all.end());
    return callTonePower(tail, rate, frequency);
  };
  EXPECT_TRUE(advanceUntil([&] { return lastHalfSecondAt("spk-b", 440) < 1e-6 && hears("spk-a", 660, 440); }))
      << lastHalfSecondAt("spk-b", 440);

  // Bob hangs up: alice's call ends as ended remotely and both sound systems go quiet.
  QPointer<Call> aliceCall = aliceCalls->currentCall();
  Call::EndReason aliceReason = Call::None;
  QObject::connect(aliceCall, &Call::stateChanged, [&] { aliceReason = aliceCall->endReason(); });
  bobCalls->endCurrentCall();
  ASSERT_TRUE(waitForNoCalls());
  EXPECT_EQ(aliceReason, Call::RemoteEnded);
  EXPECT_TRUE(waitUntil([&] {
    nextTurns();
    for (const char* device : {"mic-a", "mic-b"}) {
      if (audio->runningStreamCount(PlatformAudioDirection::Input, device) != 0) return false;
    }
    for (const char* device : {"spk-a", "spk-b"}) {
      if (audio->runningStreamCount(PlatformAudioDirection::Output, device) != 0) return false;
    }
    return true;
  }));
  for (ViewContextStack* stack : {alice.get(), bob.get()}) {
    EXPECT_FALSE(intercomOf(stack, kSideRoom)->isListenEnabled());
    EXPECT_FALSE(intercomOf(stack, kSideRoom)->isTalkEnabled());
  }
}

// Bob is logged in on two devices: both ring, the one that accepts talks, the other stops ringing
// with "answered elsewhere" and sends nothing.
TEST_F(CallsPeerTest, ACallAnsweredOnOneDeviceEndsOnTheOther) {
  auto bobElsewhere = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("bob"), nullptr,
                                                         nullptr, QStringLiteral("bob-laptop"));
  ASSERT_TRUE(bobElsewhere->loginAndSync());
  CallService* laptopCalls = CallService::instance(bobElsewhere->viewContext);
  ASSERT_TRUE(aliceCallsBob());
  ASSERT_TRUE(waitForState(laptopCalls, Call::Ringing));
  QPointer<Call> laptopCall = laptopCalls->currentCall();
  Call::EndReason laptopReason = Call::None;
  QObject::connect(laptopCall, &Call::stateChanged, [&] { laptopReason = laptopCall->endReason(); });

  bobCalls->currentCall()->acceptCall();
  ASSERT_TRUE(waitForState(aliceCalls, Call::Active));
  ASSERT_TRUE(waitUntil([&] { return laptopReason != Call::None; }));
  EXPECT_EQ(laptopReason, Call::AnsweredElsewhere);
  EXPECT_EQ(bobCalls->currentCall()->state(), Call::Active);
  EXPECT_TRUE(intercomOf(bob.get(), kSideRoom)->isListenEnabled());
  ASSERT_TRUE(waitUntil([&] {
    nextTurns();
    return !laptopCalls->currentCall();
  }));
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::AcceptCallRequest), 1);
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::EndCallRequest), 0);

  aliceCalls->endCurrentCall();
  ASSERT_TRUE(waitForNoCalls());
  nextTurns();
  bobElsewhere.reset();
}

// How a call ends on each side, and how many end requests the peer received.
TEST_F(CallsPeerTest, EveryWayOfEndingACallHasItsReasonAndEndRequests) {
  struct Row {
    const char* name;
    std::function<void()> end;
    Call::EndReason aliceReason;
    Call::EndReason bobReason;
    int endRequests;
  };
  const QList<Row> rows{
      {"declined", [&] { clickButtonOf<call_actions_impl::RingingDialog>(bob.get(), "rejectButton"); },
       Call::Declined, Call::Declined, 2},
      {"cancelled", [&] { clickButtonOf<call_actions_impl::DialingDialog>(alice.get(), "cancelButton"); },
       Call::LocalEnded, Call::Canceled, 1},
      {"unanswered", [&] { peer->endCallUnanswered(aliceCalls->currentCall()->callId().toRfc4122()); },
       Call::Unanswered, Call::Unanswered, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    peer->resetCounters();
    ASSERT_TRUE(aliceCallsBob());
    QPointer<Call> aliceCall = aliceCalls->currentCall();
    QPointer<Call> bobCall = bobCalls->currentCall();
    Call::EndReason aliceReason = Call::None;
    Call::EndReason bobReason = Call::None;
    QObject::connect(aliceCall, &Call::stateChanged, [&] { aliceReason = aliceCall->endReason(); });
    QObject::connect(bobCall, &Call::stateChanged, [&] { bobReason = bobCall->endReason(); });
    row.end();
    ASSERT_TRUE(waitForNoCalls());
    EXPECT_EQ(aliceReason, row.aliceReason);
    EXPECT_EQ(bobReason, row.bobReason);
    // Late end requests, and those sent on the answers to earlier ones, reach the server before
    // two round trips of each client.
    for (ViewContextStack* client : {alice.get(), bob.get()}) {
      ASSERT_TRUE(roundTrip(*client->network()));
      ASSERT_TRUE(roundTrip(*client->network()));
    }
    EXPECT_EQ(peer->receivedCount(NetworkMessageType::EndCallRequest), row.endRequests);
    EXPECT_EQ(peer->callCount(), 0);
  }
}

TEST_F(CallsPeerTest, AnErrorResponseOrALostLoginFailsTheCall) {
  // Carol is no member of the side room: the peer refuses the call.
  aliceCalls->startOutgoingCall(kSideRoom, kCarol);
  QPointer<Call> call = aliceCalls->currentCall();
  ASSERT_TRUE(call);
  Call::EndReason reason = Call::None;
  QObject::connect(call, &Call::stateChanged, [&] { reason = call->endReason(); });
  ASSERT_TRUE(waitUntil([&] { return reason != Call::None; }));
  EXPECT_EQ(reason, Call::Failed);
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::EndCallRequest) == 1; }));
  ASSERT_TRUE(waitForNoCalls());

  ASSERT_TRUE(aliceCallsBob());
  QPointer<Call> bobCall = bobCalls->currentCall();
  Call::EndReason bobReason = Call::None;
  QObject::connect(bobCall, &Call::stateChanged, [&] { bobReason = bobCall->endReason(); });
  for (const quint64 connectionId : peer->connectionsOfUser(kBob)) peer->dropConnection(connectionId);
  ASSERT_TRUE(waitUntil([&] { return bobReason != Call::None; }));
  EXPECT_EQ(bobReason, Call::Failed);
  aliceCalls->endCurrentCall();
}

// Bob is a member of a room his client has not yet heard of when alice calls him there: no window
// can show the call. After 15 s the showing gives up, and the call rings on until the server ends
// it; the room that comes later shows nothing, and the next call rings as usual.
TEST_F(CallsPeerTest, AnIncomingCallWhoseRoomHasNotArrivedRingsOnUnseenUntilTheServerEndsIt) {
  constexpr qint64 kLateRoom = 640;
  ManualUtcClock clock;
  const auto moveTime = [&](int millis) {
    for (int step = 0; step < millis / 50; ++step) {
      clock.advance(50);
      GreenTimerContext::instanceForCurrentThread()->onService();
    }
  };
  RoomEngine* bobRooms = bob->model()->engine()->roomEngine();
  peer->store().addRoom(kLateRoom, QStringLiteral("Late"), true, {kAlice, kBob});
  peer->announceDataSyncRequired({kAlice});
  ASSERT_TRUE(waitUntil(
      [&] { return !alice->model()->engine()->roomEngine()->findRoomByRoomId(kLateRoom).isNull(); }));
  ASSERT_TRUE(bobRooms->findRoomByRoomId(kLateRoom).isNull());

  aliceCalls->startOutgoingCall(kLateRoom, kBob);
  ASSERT_TRUE(waitForState(bobCalls, Call::Ringing));
  QPointer<Call> aliceCall = aliceCalls->currentCall();
  QPointer<Call> bobCall = bobCalls->currentCall();
  QSignalSpy bobEnded(bobCalls, &CallService::callEnded);
  moveTime(15000 + 200);
  for (ViewContextStack* client : {alice.get(), bob.get()}) ASSERT_TRUE(roundTrip(*client->network()));
  nextTurns();
  ASSERT_TRUE(aliceCall);
  ASSERT_TRUE(bobCall);
  EXPECT_EQ(aliceCall->state(), Call::Dialing);
  EXPECT_EQ(bobCall->state(), Call::Ringing);
  EXPECT_EQ(bobEnded.count(), 0);
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::EndCallRequest), 0);
  EXPECT_EQ(peer->callCount(), 1);
  EXPECT_EQ(windowIn<call_actions_impl::RingingDialog>(bob.get()), nullptr);

  // The room arrives once the routine is gone: still nothing to see.
  peer->announceDataSyncRequired({kBob});
  ASSERT_TRUE(waitUntil([&] { return !bobRooms->findRoomByRoomId(kLateRoom).isNull(); }));
  nextTurns();
  EXPECT_EQ(windowIn<call_actions_impl::RingingDialog>(bob.get()), nullptr);
  EXPECT_EQ(bobCall->state(), Call::Ringing);

  Call::EndReason aliceReason = Call::None;
  Call::EndReason bobReason = Call::None;
  QObject::connect(aliceCall, &Call::stateChanged, [&] { aliceReason = aliceCall->endReason(); });
  QObject::connect(bobCall, &Call::stateChanged, [&] { bobReason = bobCall->endReason(); });
  ASSERT_TRUE(peer->endCallUnanswered(aliceCall->callId().toRfc4122()));
  ASSERT_TRUE(waitForNoCalls());
  EXPECT_EQ(aliceReason, Call::Unanswered);
  EXPECT_EQ(bobReason, Call::Unanswered);
  EXPECT_EQ(bobEnded.count(), 1);
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::EndCallRequest), 0);

  ASSERT_TRUE(aliceCallsBob());
  EXPECT_TRUE(waitUntil([&] { return windowIn<call_actions_impl::RingingDialog>(bob.get()) != nullptr; }));
  aliceCalls->endCurrentCall();
  ASSERT_TRUE(waitForNoCalls());
}

// The sound plays that happened at each moment (ms after the window opened), with their volume.
class SoundTimeline {
 public:
  explicit SoundTimeline(VirtualAudioBackend* audio) : m_audio(audio) {}

  // Moves time in 50 ms master ticks and notes every new play with the peak of its first 100 ms
  // as a percentage of the recording's full scale.
  void run(int untilMillis, ManualUtcClock* clock) {
    for (int now = 50; now <= untilMillis; now += 50) {
      clock->advance(50);
      GreenTimerContext::instanceForCurrentThread()->onService();
      const QList<VirtualAudioBackend::Recording> recordings = m_audio->recordings("speaker");
      while (m_seen < recordings.size()) {
        m_audio->advance(100);
        const QByteArray data = m_audio->recordings("speaker").at(m_seen).data;
        int peak = 0;
        for (qsizetype i = 0; i + 1 < data.size(); i += 2) {
          peak = qMax(peak, std::abs(int(qint16(quint8(data[i]) | (quint8(data[i + 1]) << 8)))));
        }
        plays.append({now, int(std::lround(peak * 100.0 / 30000))});
        ++m_seen;
      }
    }
  }

  QList<std::pair<int, int>> plays;

 private:
  VirtualAudioBackend* m_audio;
  qsizetype m_seen = 0;
};

TEST_F(CallsPeerTest, DialingBeepsTwiceEveryThreeSecondsAndTheRingtoneGrowsLouder) {
  ManualUtcClock clock;
  audio->clearRecordings();
  {
    QObject owner;
    new call_actions_impl::DialingSoundPlayer(alice->viewContext, &owner);
    SoundTimeline timeline(audio.get());
    timeline.run(5000, &clock);
    const QList<std::pair<int, int>> expected{{1000, 10}, {1700, 10}, {4000, 10}, {4700, 10}};
    EXPECT_EQ(timeline.plays, expected);
  }
  audio->clearRecordings();
  {
    auto* owner = new QObject();
    new call_actions_impl::RingingSoundPlayer(bob->viewContext, owner);
    SoundTimeline timeline(audio.get());
    timeline.plays.append({0, 0});
    timeline.run(16000, &clock);
    QList<int> volumes;
    for (qsizetype i = 1; i < timeline.plays.size(); ++i) volumes.append(timeline.plays.at(i).second);
    // The first play came at construction, before the timeline began.
    EXPECT_EQ(volumes.mid(0, 5), (QList<int>{10, 16, 25, 40, 64}));
    EXPECT_EQ(volumes.value(5), 100);
    // Nothing after the window (and with it the player) is gone.
    delete owner;
    const qsizetype before = audio->recordings("speaker").size();
    SoundTimeline after(audio.get());
    after.run(6000, &clock);
    EXPECT_EQ(audio->recordings("speaker").size(), before);
  }
}

TEST_F(CallsPeerTest, CallActionFollowsTheRunningCallAndEndsIt) {
  peer->setPresenceStatus(kBob, PresenceStatus::Available);
  ASSERT_TRUE(waitUntil([&] {
    return alice->model()->userPool()->getOrCreateCUser(kBob)->presenceStatus() == PresenceStatus::Available;
  }));
  CallAction side(kBob, kSideRoom, alice->viewContext, nullptr);
  CallAction team(kBob, kTeamRoom, alice->viewContext, nullptr);
  nextTurns();
  EXPECT_EQ(side.text(), "Call");
  EXPECT_TRUE(side.isEnabled());
  EXPECT_TRUE(side.isVisible());

  side.trigger();
  ASSERT_TRUE(waitForState(bobCalls, Call::Ringing));
  EXPECT_EQ(side.text(), "End call");
  EXPECT_TRUE(side.isEnabled());
  EXPECT_EQ(team.text(), "Call");
  EXPECT_FALSE(team.isEnabled());

  // "End call" ends the call and starts no other.
  side.trigger();
  ASSERT_TRUE(waitForNoCalls());
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::StartCallRequest), 1);
  EXPECT_EQ(side.text(), "Call");
  EXPECT_TRUE(team.isEnabled());

  peer->setPresenceStatus(kBob, PresenceStatus::Offline);
  ASSERT_TRUE(waitUntil([&] { return !side.isEnabled(); }));

  SendNudgeAction nudge(kBob, kSideRoom, alice->viewContext, nullptr);
  nextTurns();
  EXPECT_TRUE(nudge.isVisible());
  EXPECT_FALSE(nudge.isEnabled());
  peer->setPresenceStatus(kBob, PresenceStatus::Available);
  ASSERT_TRUE(waitUntil([&] { return nudge.isEnabled(); }));
  nudge.onTriggered();
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::SendNudgeRequest) == 1; }));
  EXPECT_EQ(peer->lastReceivedAs<SendNudgeRequest>(NetworkMessageType::SendNudgeRequest)->userIds(),
            FlatSet<long long>{kBob});
  // Carol is no member of the side room: nothing is sent.
  SendNudgeAction outsider(kCarol, kSideRoom, alice->viewContext, nullptr);
  outsider.onTriggered();
  ASSERT_TRUE(roundTrip(*alice->network()));
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::SendNudgeRequest), 1);
}

}  // namespace calls_test
