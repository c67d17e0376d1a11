// The overlay over a user's request, over a whole profile stack against the protocol peer over
// TLS, with the coalesced timers driven by a manual clock: unseen while the server answers within
// 1.5 s, a spinner, then "No response from server" every 8 s until the user stops waiting; an
// error meant for the user shown at once as plain text until Ok; duplicates get none.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <set>

#include "app/main_widget/impl/WatchedRequestOverlay.h"
#include "look/DpiInfo.h"
#include "network/RequestWatcher.h"
#include "protocol/DeleteTextMessageRequest.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/Response.h"
#include "protocol/ResponseError.h"
#include "support/Screenshot.h"
#include "tests/network/ManualTime.h"
#include "tests/view_util/ViewContextFixture.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/progress_indicators/ProgressSpinner.h"

namespace watched_request_overlay_test {

using main_widget_impl::WatchedRequestOverlay;
using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

// The server's answers by message id: none (silent), success, or an error with this text.
constexpr qint64 kSilentMessageId = 1;
// The peer answers this id with success only because it is neither silent nor refused; ids above
// 100 are silent too, for the test of the windows.
constexpr qint64 kAnsweredMessageId = 2;
constexpr qint64 kRefusedMessageId = 3;
// Tags, a link and a bare ampersand: the text comes through unchanged only where nothing
// interprets or escapes it.
const QString kMarkupErrorText = QStringLiteral("<b>Gone</b> <a href=\"x\">click</a> & <i>more</i>");

// Counts show events, so even an overlay that appears briefly between two checks is noticed.
// Returning false lets the event go on to the overlay. Only the object it is installed on counts,
// not its children.
class ShowCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) ++shows;
    return false;
  }
  int shows = 0;
};

// Logs a real client in over TLS, then freezes the overlay's timers on a manual clock. Answers
// still arrive through the running event loop, so a test can let one in without time passing for
// the overlay.
class WatchedRequestOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    answerPingTimesRequests(*peer);
    peer->setMessageHandler(NetworkMessageType::DeleteTextMessageRequest, [](PeerLink& link,
                                                                             const NetworkMessage& message) {
      // The cast holds because this handler is registered for that one message type.
      const auto& request = static_cast<const DeleteTextMessageRequest&>(message);
      if (request.textMessageId() == kSilentMessageId || request.textMessageId() > 100) return;
      // A default-constructed ResponseError stands for success.
      const ResponseError error = request.textMessageId() == kRefusedMessageId ? ResponseError(kMarkupErrorText)
                                                                              : ResponseError();
      link.send(*NetworkMessage::createErrorResponse(request, error));
    });
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(stack->loginAndSync());
    edit = new QLineEdit(stack->mainWidget());
    edit->show();
    // Given the focus here so that tests can check that it returns to this field when the overlay
    // ends.
    edit->setFocus();
    source = new MButton(QStringLiteral("Delete"), stack->mainWidget());
    // Created after the login, so that connecting and synchronising run in real time. TearDown()
    // drops it first.
    time = std::make_unique<ManualTime>();
  }

  void TearDown() override {
    time.reset();
    stack.reset();
    peer.reset();
  }

  // Sends a user request about the message from the source and lays its overlay.
  QPointer<WatchedRequestOverlay> startOverlay(qint64 messageId, bool showError = true,
                                               RequestWatcher** watcherOut = nullptr) {
    RequestWatcher* watcher = stack->network()->sendUserTriggeredRequest(
        DeleteTextMessageRequest(Request::nextRequestId(), messageId), source);
    // Set before the loop runs again, so the watcher knows it by the time an answer can arrive.
    watcher->setShowResponseErrorToUser(showError);
    if (watcherOut) *watcherOut = watcher;
    WatchedRequestOverlay* overlay = WatchedRequestOverlay::start(stack->viewContext, watcher);
    // start() may return null, as for a source without a window. The filter is in place before the
    // clock is advanced, so the late show is counted.
    if (overlay) overlay->installEventFilter(&showCounter);
    // The QPointer becomes null once the overlay is deleted, which is how the tests recognise its
    // end.
    return overlay;
  }

  // Looks at MLabel only, the kind used for the missing response. A server error sits in a QLabel,
  // so this returns an empty string in that state as well as for the bare spinner.
  static QString labelText(const QWidget* overlay) {
    for (const MLabel* label : overlay->findChildren<MLabel*>()) return label->text();
    return {};
  }
  static MButton* buttonOf(const QWidget* overlay) { return overlay->findChild<MButton*>(); }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
  std::unique_ptr<ManualTime> time;
  QLineEdit* edit = nullptr;
  MButton* source = nullptr;
  ShowCounter showCounter;
};

TEST_F(WatchedRequestOverlayTest, AnAnswerWithinTheFirstSecondAndAHalfEndsTheOverlayUnseen) {
  QPointer<WatchedRequestOverlay> overlay = startOverlay(kAnsweredMessageId);
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->parentWidget(), stack->mainWindow());
  time->advance(1400);
  EXPECT_FALSE(overlay->isVisible());
  // The clock stands at 1400 ms while the real answer comes in, so the overlay ends before it is
  // due to show.
  ASSERT_TRUE(waitUntil([&] { return overlay.isNull(); }));
  // Passes both the 1.5 s and the 8 s mark, so a timer left running would show up in the count
  // below.
  time->advance(10'000);
  EXPECT_EQ(showCounter.shows, 0);
  EXPECT_TRUE(edit->hasFocus());
}

TEST_F(WatchedRequestOverlayTest, WithoutAnAnswerItShowsASpinnerThenNoResponseRebuiltEveryEightSeconds) {
  QPointer<WatchedRequestOverlay> overlay = startOverlay(kSilentMessageId);
  ASSERT_TRUE(overlay);
  time->advance(1400);
  EXPECT_FALSE(overlay->isVisible());
  // The clock goes from 1400 to 1600 ms and crosses the 1.5 s mark.
  time->advance(200);
  ASSERT_TRUE(overlay->isVisible());
  EXPECT_EQ(overlay->geometry(), stack->mainWindow()->rect());
  auto* spinner = overlay->findChild<ProgressSpinner*>();
  ASSERT_TRUE(spinner);
  EXPECT_EQ(spinner->size(), DpiInfo(overlay).dipToLogical(QSize(64, 64)));
  EXPECT_TRUE(labelText(overlay).isEmpty());
  writeScreenshot(stack->mainWindow(), QStringLiteral("watched_request_overlay_progress"));

  // Adds 6300 ms to the 1600 already passed: at 7900 ms only the spinner may be there. The next
  // 200 ms cross the 8 s mark.
  time->advance(8000 - 1600 - 100);
  EXPECT_TRUE(labelText(overlay).isEmpty());
  time->advance(200);
  EXPECT_EQ(labelText(overlay), QStringLiteral("No response from server"));
  // Held in a QPointer so that the rebuilding below can be seen by the old button going away.
  QPointer<MButton> stopButton = buttonOf(overlay);
  ASSERT_TRUE(stopButton);
  EXPECT_EQ(stopButton->text(), QStringLiteral("Stop waiting"));
  nextTurns();  // a new state's widgets appear on the next turn of the loop
  EXPECT_TRUE(stopButton->isVisible());
  EXPECT_EQ(overlay->findChild<ProgressSpinner*>()->size(), DpiInfo(overlay).dipToLogical(QSize(48, 48)));
  // The overlay has to follow its window's size while it is shown.
  stack->mainWindow()->resize(520, 400);
  EXPECT_EQ(overlay->geometry(), QRect(0, 0, 520, 400));
  writeScreenshot(stack->mainWindow(), QStringLiteral("watched_request_overlay_no_response"));

  // From 8100 to 16100 ms, just over the second 8 s mark.
  time->advance(8000);
  EXPECT_TRUE(stopButton.isNull());  // built again
  EXPECT_EQ(labelText(overlay), QStringLiteral("No response from server"));
  // At 20100 ms the clock is about halfway to the next rebuild at 24 s, so the button found below
  // is not replaced before the click.
  time->advance(4000);
  nextTurns();
  ASSERT_TRUE(overlay);
  QTest::mouseClick(buttonOf(overlay), Qt::LeftButton);
  nextTurns();
  EXPECT_TRUE(overlay.isNull());
  EXPECT_TRUE(edit->hasFocus());
}

// The focus goes back to the field that had it only while the user still sees that field and has
// not gone on to another one: the window may have turned to another tab meanwhile.
TEST_F(WatchedRequestOverlayTest, TheFocusGoesBackOnlyToAFieldStillSeenAndNotFromOneGoneOnTo) {
  struct Case {
    const char* what;
    bool hidePage;  // else the user goes on to the other field
  };
  for (const Case& c : {Case{"the user has gone on to another field", false},
                        Case{"the field's page is hidden and the focus lost meanwhile", true}}) {
    auto page = std::make_unique<QWidget>(stack->mainWidget());
    auto* field = new QLineEdit(page.get());
    auto other = std::make_unique<QLineEdit>(stack->mainWidget());
    page->show();
    other->show();
    field->setFocus();
    ASSERT_TRUE(field->hasFocus()) << c.what;
    // Started while the field has the focus, which is what the overlay could give back at its end.
    QPointer<WatchedRequestOverlay> overlay = startOverlay(kAnsweredMessageId);
    ASSERT_TRUE(overlay) << c.what;
    if (c.hidePage) {
      page->hide();
      // Hiding a page may pass the focus on to another widget, so it is cleared from whichever has
      // it now; the user has then chosen no new field.
      if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    } else {
      other->setFocus();
    }
    ASSERT_TRUE(waitUntil([&] { return overlay.isNull(); })) << c.what;
    nextTurns();
    QWidget* focus = QApplication::focusWidget();
    // In both cases some widget must hold the focus at the end: the other field if the user chose
    // it, else a visible one that is not the hidden field.
    ASSERT_NE(focus, nullptr) << c.what;
    EXPECT_NE(focus, field) << c.what;
    EXPECT_TRUE(focus->isVisible()) << c.what;
    if (!c.hidePage) {
      EXPECT_EQ(focus, other.get()) << c.what;
    }
  }
}

TEST_F(WatchedRequestOverlayTest, AnErrorForTheUserIsShownAtOnceAsPlainTextUntilOk) {
  QPointer<WatchedRequestOverlay> overlay = startOverlay(kRefusedMessageId);
  ASSERT_TRUE(overlay);
  // Far below 1.5 s, so the error must show the overlay by itself and not through the late show.
  time->advance(200);
  QLabel* label = nullptr;
  ASSERT_TRUE(waitUntil([&] {
    // Looked up again at each poll, because the label exists only once the error has arrived and
    // the overlay could be gone by then.
    label = overlay ? overlay->findChild<QLabel*>(QString(), Qt::FindChildrenRecursively) : nullptr;
    return label && label->text() == kMarkupErrorText;
  }));
  EXPECT_TRUE(overlay->isVisible());
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  EXPECT_TRUE(label->wordWrap());
  // The overlay only lies over the window; it does not disable it.
  EXPECT_TRUE(stack->mainWindow()->isEnabled());
  writeScreenshot(stack->mainWindow(), QStringLiteral("watched_request_overlay_error"));

  time->advance(20'000);  // neither the late show nor the timeout replaces the error
  ASSERT_TRUE(overlay);
  EXPECT_EQ(label->text(), kMarkupErrorText);
  // The missing-response state would have brought an MLabel, so an empty result shows that it
  // never took over.
  EXPECT_TRUE(labelText(overlay).isEmpty());
  MButton* ok = buttonOf(overlay);
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->text(), QStringLiteral("Ok"));
  QTest::mouseClick(ok, Qt::LeftButton);
  nextTurns();
  EXPECT_TRUE(overlay.isNull());
}

TEST_F(WatchedRequestOverlayTest, AnErrorNotMeantForTheUserEndsTheOverlaySilently) {
  // The same refusal as in the test before, but the watcher is told not to show errors, so the
  // overlay goes away without a show event.
  QPointer<WatchedRequestOverlay> overlay = startOverlay(kRefusedMessageId, false);
  ASSERT_TRUE(overlay);
  ASSERT_TRUE(waitUntil([&] { return overlay.isNull(); }));
  EXPECT_EQ(showCounter.shows, 0);
}

TEST_F(WatchedRequestOverlayTest, ARepeatedRequestCancelledAsADuplicateGetsNoOverlay) {
  QPointer<WatchedRequestOverlay> first = startOverlay(kSilentMessageId);
  RequestWatcher* watcher = nullptr;
  // The request id is new, but the message id and the source are the same, and that makes it a
  // duplicate while the first request is still unanswered.
  QPointer<WatchedRequestOverlay> repeat = startOverlay(kSilentMessageId, true, &watcher);
  ASSERT_TRUE(watcher->isRequestCanceledDueToDuplication());
  nextTurns();
  EXPECT_TRUE(repeat.isNull());
  EXPECT_TRUE(first);
  time->advance(2000);
  // Both overlays would report to the one counter, so a single show after 2000 ms belongs to the
  // first.
  EXPECT_EQ(showCounter.shows, 1);  // the first one only
}

TEST_F(WatchedRequestOverlayTest, TwoRequestsFromOneWindowEachEndWithTheirOwnAnswer) {
  // Same source and same window, but each overlay follows its own watcher: the answer to the
  // second request must not end the first.
  QPointer<WatchedRequestOverlay> silent = startOverlay(kSilentMessageId);
  QPointer<WatchedRequestOverlay> answered = startOverlay(kAnsweredMessageId);
  ASSERT_TRUE(silent && answered);
  ASSERT_TRUE(waitUntil([&] { return answered.isNull(); }));
  EXPECT_TRUE(silent);
  time->advance(1600);
  EXPECT_TRUE(silent->isVisible());
}

TEST_F(WatchedRequestOverlayTest, TheOverlayCoversTheSourcesOwnWindowElseTheActiveOneElseNone) {
  QWidget otherWindow;
  otherWindow.resize(300, 200);
  auto* inner = new QWidget(&otherWindow);
  otherWindow.show();
  struct Case {
    QObject* source;
    QWidget* activeWindow;
    QWidget* expectedWindow;
  };
  // A source that is no widget has no window of its own, so the active window has to serve.
  QObject nonWidget;
  const Case cases[] = {
      {inner, stack->mainWindow(), &otherWindow},
      {&nonWidget, stack->mainWindow(), stack->mainWindow()},
      {nullptr, &otherWindow, &otherWindow},
      {nullptr, nullptr, nullptr},
  };
  // Increased before use, giving 101 to 104. Distinct ids keep the requests from being cancelled
  // as duplicates, and above 100 the peer stays silent, so no answer ends an overlay during the
  // checks.
  qint64 messageId = 100;
  for (const Case& c : cases) {
    QApplication::setActiveWindow(c.activeWindow);
    RequestWatcher* watcher = stack->network()->sendUserTriggeredRequest(
        DeleteTextMessageRequest(Request::nextRequestId(), ++messageId), c.source);
    QPointer<WatchedRequestOverlay> overlay = WatchedRequestOverlay::start(stack->viewContext, watcher);
    // With neither a source nor an active window, start() returns null and both sides of the
    // comparison are null.
    EXPECT_EQ(overlay ? overlay->parentWidget() : nullptr, c.expectedWindow);
    if (overlay) {
      EXPECT_EQ(overlay->geometry(), c.expectedWindow->rect());
    }
  }
  // Put back before otherWindow is destroyed at the end of the test.
  QApplication::setActiveWindow(stack->mainWindow());
}

TEST_F(WatchedRequestOverlayTest, TheOverlayGoesWithItsWindow) {
  auto window = std::make_unique<QWidget>();
  window->show();
  auto* inner = new QWidget(window.get());
  // Sent by hand, because startOverlay() always uses the button in the main window as its source.
  RequestWatcher* watcher = stack->network()->sendUserTriggeredRequest(
      DeleteTextMessageRequest(Request::nextRequestId(), kSilentMessageId), inner);
  QPointer<WatchedRequestOverlay> overlay = WatchedRequestOverlay::start(stack->viewContext, watcher);
  time->advance(1600);
  ASSERT_TRUE(overlay && overlay->isVisible());
  // The overlay is a child of this window, so it is deleted within this call and not on a later
  // turn.
  window.reset();
  EXPECT_TRUE(overlay.isNull());
  // The request is still unanswered and both time limits pass. Nothing is compared here; the test
  // passes if no timer touches the deleted overlay.
  time->advance(10'000);
  nextTurns();
}

}  // namespace watched_request_overlay_test
