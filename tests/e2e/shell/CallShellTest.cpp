// A call between two profile tabs of the real main window, the server on a thread of its own, as
// on a machine of its own: alice calls bob, bob accepts in his tab, and the call runs on both
// sides without a request overlay left over the window; the keyboard stays with the call window
// the window shows.
#include <memory>

#include "PeerThreadShellFixture.h"
#include "RoomViewSupport.h"
#include "app/main_widget/impl/WatchedRequestOverlay.h"
#include "model_types/UserIntercomSummary.h"
#include "network/Network.h"
#include "network/impl/NetworkImpl.h"
#include "network/impl/TcpConnectionThread.h"
#include "protocol/NetworkMessageType.h"
#include "view_util/MenuMaker.h"
#include "view_util/ViewContext.h"
#include "views/call_actions/CallAction.h"
#include "views/call_actions/CallService.h"
#include "views/call_actions/impl/CallDialogs.h"
#include "views/native_call_kit/Call.h"
#include "widgets/mbutton/MButton.h"

namespace shell_test {
namespace calls {

using call_actions_impl::ActiveCallDialog;
using call_actions_impl::DialingDialog;
using network_impl::TcpConnectionThread;
using call_actions_impl::RingingDialog;
using main_widget_impl::WatchedRequestOverlay;
using room_widget_impl::RoomWidgetImpl;

class CallShellTest : public PeerThreadShellFixture {
 protected:
  void SetUp() override {
    PeerThreadShellFixture::SetUp();
    startServer();
    saveLogin(QStringLiteral("Work"), QStringLiteral("alice"), kAlicePassword);
    saveLogin(QStringLiteral("Bob"), QStringLiteral("bob"), kBobPassword);
  }

  // Logs the tab's profile in through the form its saved login fills, and waits for its first
  // synchronisation to know the room.
  MainWidget* logIn(int tabIndex) {
    window->centralTabWidget()->setCurrentIndex(tabIndex);
    nextTurns();
    UserLoginForm* form = nullptr;
    for (UserLoginForm* candidate : tab(tabIndex)->findChildren<UserLoginForm*>()) {
      if (candidate->isVisible()) form = candidate;
    }
    if (!form) form = findInApp<UserLoginForm>();
    EXPECT_NE(form, nullptr);
    if (!form) return nullptr;
    QTest::mouseClick(form->loginButton(), Qt::LeftButton);
    MainWidget* mainWidget = nullptr;
    EXPECT_TRUE(waitUntil([&] { return (mainWidget = qobject_cast<MainWidget*>(tab(tabIndex))) != nullptr; }, 20'000));
    return mainWidget;
  }

  // The window open and both tabs' profiles logged in, with their call services.
  bool logInBoth() {
    openMainWindow();
    alice = logIn(0);
    if (!alice) return false;
    bob = logIn(1);
    if (!bob) return false;
    aliceCalls = CallService::instance(alice->viewContext());
    bobCalls = CallService::instance(bob->viewContext());
    return true;
  }

  int receivedByPeer(short type) {
    int count = 0;
    server.run([&] { count = server.peer().receivedCount(type); });
    return count;
  }

  bool listensAndTalksInTheRoom(qint64 userId) {
    UserIntercomSummary summary;
    server.run([&] { summary = server.peer().userIntercomSummary(userId); });
    return summary.roomIdsToReceiveAudioFrom().contains(kGeneralRoomId) &&
           summary.roomIdsToStreamAudioTo().contains(kGeneralRoomId);
  }

  static bool isActive(CallService* calls) {
    return calls->currentCall() && calls->currentCall()->state() == Call::Active;
  }

  // Alice calls bob in General through the action her views give, once it is enabled; null when it
  // never is. The action lives as long as the caller keeps it.
  static std::unique_ptr<CallAction> callBobFrom(MainWidget* alice) {
    auto callBob = std::make_unique<CallAction>(kBobId, kGeneralRoomId, alice->viewContext(), nullptr);
    EXPECT_TRUE(waitUntil([&] { return callBob->isEnabled(); }, 20'000));
    if (!callBob->isEnabled()) return nullptr;
    callBob->trigger();
    return callBob;
  }

  // Bob accepts in the ringing window, and both calls become active.
  static bool acceptRinging(CallService* aliceCalls, CallService* bobCalls) {
    RingingDialog* ringing = nullptr;
    if (!waitUntil([&] { return (ringing = findInApp<RingingDialog>()) != nullptr && ringing->isVisible(); }))
      return false;
    QTest::mouseClick(ringing->findChild<MButton*>(QStringLiteral("acceptButton")), Qt::LeftButton);
    return waitUntil([&] { return isActive(aliceCalls) && isActive(bobCalls); });
  }

  // Alice hangs up, and both sides' calls end.
  void endTheCall(CallService* aliceCalls, CallService* bobCalls) {
    aliceCalls->endCurrentCall();
    EXPECT_TRUE(waitUntil([&] {
      nextTurns();
      return !aliceCalls->currentCall() && !bobCalls->currentCall();
    }));
  }

  // Once each client has the answers to what it asked, the ringing and dialing windows go on later
  // turns and hand the focus back after their own; none of them is left.
  bool callWindowsSettled() {
    if (!roundTrip(*alice->viewContext()->network()) || !roundTrip(*bob->viewContext()->network())) return false;
    nextTurns(8);
    return findInApp<RingingDialog>() == nullptr && findInApp<DialingDialog>() == nullptr;
  }

  // Escape, as the user presses it where the keyboard is, closes the call window's overlay; the call
  // goes on, and the keyboard comes back to the room's field in the tab shown, where what the user
  // types is written.
  void escapeBackToTheRoom(QWidget* focus, const QPointer<ActiveCallDialog>& callWindow, RoomWidgetImpl* room,
                           const QString& keys) {
    const QWidget* shown = window->centralTabWidget()->currentWidget();
    QTest::keyClick(focus, Qt::Key_Escape);
    nextTurns();
    EXPECT_TRUE(callWindow.isNull());
    EXPECT_TRUE(isActive(aliceCalls) && isActive(bobCalls));
    focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus->isVisible()) << focus->metaObject()->className();
    EXPECT_TRUE(shown->isAncestorOf(focus)) << focus->metaObject()->className();
    EXPECT_EQ(focus, textFieldOf(room)) << focus->metaObject()->className();
    expectTheKeysWrittenIn(room, keys);
  }

  // What the user types now, wherever the keyboard is, is written in the room's editor.
  static void expectTheKeysWrittenIn(RoomWidgetImpl* room, const QString& text) {
    editorOf(room)->editor()->clear();
    QTest::keyClicks(static_cast<QWidget*>(nullptr), text);
    EXPECT_EQ(editorOf(room)->editor()->text(), text);
  }

  ActiveCallDialog* activeCallDialogOf(Call* call) const {
    for (auto* dialog : window->findChildren<ActiveCallDialog*>()) {
      if (call && dialog->call() == call) return dialog;
    }
    return nullptr;
  }

  // The tab's room open and its editor clicked into, as by a user who has written there.
  RoomWidgetImpl* writeInTheRoom(int tabIndex, MainWidget* mainWidget) {
    window->centralTabWidget()->setCurrentIndex(tabIndex);
    nextTurns();
    RoomWidgetImpl* room = openRoomFromNavigationPane(mainWidget, kGeneralRoomId);
    if (!room) return nullptr;
    QWidget* field = textFieldOf(room);
    QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
    EXPECT_EQ(QApplication::focusWidget(), field);
    return room;
  }

  MainWidget* alice = nullptr;
  MainWidget* bob = nullptr;
  CallService* aliceCalls = nullptr;
  CallService* bobCalls = nullptr;
};

// Alice's client switches listening and talking on when her call becomes active, while it is
// still handing on what the server sent with bob's acceptance; the server's answers to those two
// requests come in that same run. The test makes sure of it: it lets alice's client go on only
// when the answers wait for it.
TEST_F(CallShellTest, ACallAcceptedInTheOtherTabRunsOnBothSidesWithNoRequestOverlayLeft) {
  ASSERT_TRUE(logInBoth());
  window->centralTabWidget()->setCurrentIndex(0);
  nextTurns();

  const std::unique_ptr<CallAction> callBob = callBobFrom(alice);
  ASSERT_NE(callBob, nullptr);
  ASSERT_TRUE(waitUntil([&] { return aliceCalls->currentCall() && aliceCalls->currentCall()->state() == Call::Dialing; }));

  const TcpConnectionThread* aliceConnection =
      static_cast<network_impl::NetworkImpl*>(alice->viewContext()->network())->tcpConnectionThread();
  const int summariesBefore = receivedByPeer(NetworkMessageType::SetUserIntercomSummaryRequest);
  bool answersWaited = false;
  // Connected after the call service's own handler: it runs once alice's two requests are out.
  QObject::connect(aliceCalls->currentCall(), &Call::stateChanged, window, [&](Call::State) {
    if (!isActive(aliceCalls)) return;
    // Bob's two changes and alice's two reach the server; its two events about bob and its two
    // answers to alice then wait in alice's queue.
    answersWaited =
        busyUntil([&] {
          return receivedByPeer(NetworkMessageType::SetUserIntercomSummaryRequest) >= summariesBefore + 4;
        }) &&
        busyUntil([&] { return aliceConnection->waitingReceivedCount() >= 4; });
  });

  ASSERT_TRUE(acceptRinging(aliceCalls, bobCalls));
  EXPECT_TRUE(answersWaited);
  EXPECT_TRUE(waitUntil([&] { return listensAndTalksInTheRoom(kAliceId) && listensAndTalksInTheRoom(kBobId); }));

  // Whatever either client asked before has its answer now: no overlay may wait on.
  ASSERT_TRUE(roundTrip(*alice->viewContext()->network()));
  ASSERT_TRUE(roundTrip(*bob->viewContext()->network()));
  nextTurns();
  EXPECT_EQ(window->findChildren<WatchedRequestOverlay*>().size(), 0);
  EXPECT_NE(activeCallDialogOf(aliceCalls->currentCall()), nullptr);
  EXPECT_NE(activeCallDialogOf(bobCalls->currentCall()), nullptr);
  window->centralTabWidget()->setCurrentIndex(0);
  nextTurns();
  writeScreenshot(window, QStringLiteral("call-accepted-in-the-other-tab"));

  endTheCall(aliceCalls, bobCalls);
  EXPECT_FALSE(listensAndTalksInTheRoom(kAliceId));
}

// Each side's call window first shows its room, so the window ends on one tab or the other; the
// ringing and the dialing windows that go on the way must not take the keyboard into the hidden
// tab or under the dimmed layer of the call window that is shown.
TEST_F(CallShellTest, AfterACallIsAcceptedInTheOtherTabTheShownCallWindowHasTheKeyboard) {
  ASSERT_TRUE(logInBoth());
  RoomWidgetImpl* bobRoom = writeInTheRoom(1, bob);
  ASSERT_NE(bobRoom, nullptr);
  ASSERT_NE(writeInTheRoom(0, alice), nullptr);

  const std::unique_ptr<CallAction> callBob = callBobFrom(alice);
  ASSERT_NE(callBob, nullptr);
  ASSERT_TRUE(acceptRinging(aliceCalls, bobCalls));
  ASSERT_TRUE(callWindowsSettled());

  auto* shown = qobject_cast<MainWidget*>(window->centralTabWidget()->currentWidget());
  ASSERT_TRUE(shown == alice || shown == bob);
  CallService* shownCalls = shown == alice ? aliceCalls : bobCalls;
  QPointer<ActiveCallDialog> callWindow = activeCallDialogOf(shownCalls->currentCall());
  ASSERT_NE(callWindow, nullptr);
  ASSERT_TRUE(callWindow->isVisible());
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_TRUE(focus == callWindow || callWindow->isAncestorOf(focus)) << focus->metaObject()->className();
  EXPECT_NE(focus, textFieldOf(bobRoom));
  writeScreenshot(window, QStringLiteral("call-window-with-the-keyboard"));

  // Escape gives the keyboard back to the editor of the room the call window showed.
  auto* shownRoom = dynamic_cast<RoomWidgetImpl*>(shown->viewContext()->findRoomWidget(kGeneralRoomId));
  ASSERT_NE(shownRoom, nullptr);
  escapeBackToTheRoom(focus, callWindow, shownRoom, QStringLiteral("after the call"));

  endTheCall(aliceCalls, bobCalls);
}

// Alice calls bob as a user does in a room: from bob's card, which stays over her window. The card
// keeps the keyboard while it stands over her call window; Escape closes the card, then the call
// window, and the keys land in her editor. The call goes on throughout.
TEST_F(CallShellTest, ACallStartedFromACardLeavesTheKeyboardWithTheCardThenTheCallWindow) {
  ASSERT_TRUE(logInBoth());
  ASSERT_NE(writeInTheRoom(1, bob), nullptr);
  RoomWidgetImpl* aliceRoom = writeInTheRoom(0, alice);
  ASSERT_NE(aliceRoom, nullptr);

  alice->viewContext()->menuMaker()->popupUserInRoomMenuPane(kBobId, kGeneralRoomId);
  nextTurns();
  MButton* callButton = nullptr;
  for (MButton* button : alice->findChildren<MButton*>()) {
    if (qobject_cast<CallAction*>(button->action()) && button->isVisible()) callButton = button;
  }
  ASSERT_NE(callButton, nullptr);
  QPointer<QWidget> card = callButton->parentWidget();
  ASSERT_TRUE(waitUntil([&] { return callButton->isEnabled(); }, 20'000));
  QTest::mouseClick(callButton, Qt::LeftButton);
  ASSERT_TRUE(acceptRinging(aliceCalls, bobCalls));
  ASSERT_TRUE(callWindowsSettled());

  // The window turns to the tab of the call window shown last; the user then looks at alice's.
  if (window->centralTabWidget()->currentWidget() != alice) {
    QWidget* focus = QApplication::focusWidget();
    QPointer<ActiveCallDialog> bobsWindow = activeCallDialogOf(bobCalls->currentCall());
    ASSERT_NE(bobsWindow, nullptr);
    EXPECT_TRUE(focus && bobsWindow->isAncestorOf(focus)) << (focus ? focus->metaObject()->className() : "none");
    window->centralTabWidget()->setCurrentIndex(0);
    nextTurns();
  }
  QPointer<ActiveCallDialog> callWindow = activeCallDialogOf(aliceCalls->currentCall());
  ASSERT_NE(callWindow, nullptr);
  ASSERT_TRUE(callWindow->isVisible());
  ASSERT_FALSE(card.isNull());
  ASSERT_TRUE(card->isVisible());
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_FALSE(callWindow->isAncestorOf(focus)) << "under the card's dimmed layer";
  writeScreenshot(window, QStringLiteral("card-over-the-call-window"));

  QTest::keyClick(focus, Qt::Key_Escape);
  nextTurns();
  EXPECT_TRUE(card.isNull());
  ASSERT_FALSE(callWindow.isNull());
  focus = QApplication::focusWidget();
  EXPECT_TRUE(focus && callWindow->isAncestorOf(focus)) << (focus ? focus->metaObject()->className() : "none");

  escapeBackToTheRoom(focus, callWindow, aliceRoom, QStringLiteral("after the card"));

  endTheCall(aliceCalls, bobCalls);
}

}  // namespace calls
}  // namespace shell_test
