// Touch on the messages of a history over a profile logged in to the protocol peer: a tap does
// what a click does and a tap-and-hold what a right click does, on the bubble and on the author's
// picture, with the touch going through Qt's touch events and gesture recognition as a touch
// screen's does; the mouse events Qt makes of the touch count as nothing more.
#include <QGesture>
#include <QPointingDevice>

#include <memory>

#include "HistoryPaneTestSupport.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "model_types/TextMessageUserReactions.h"
#include "protocol/NetworkMessageType.h"
#include "view_util/MenuMaker.h"
#include "view_util/ViewContext.h"
#include "views/message_kit/ExternalLinkOpener.h"
#include "views/text_message_widget/impl/ContextMenus.h"
#include "views/text_message_widget/impl/ReactionPicker.h"
#include "views/text_message_widget/impl/ReactionsBar.h"
#include "views/text_message_widget/impl/CreatorLabelAndPicture.h"
#include "views/text_message_widget/impl/TextDocumentWidgets.h"
#include "views/text_message_widget/impl/TextMessageBubble.h"

namespace touch_gestures_peer_test {

using history_pane_test::HistoryPaneFixture;
using history_pane_test::localMorning;
using text_message_widget_impl::TextMessageBubble;
using text_message_widget_impl::TextMessageContextMenu;

// The one message of these tests: its bubble, its author's picture and the reaction under it are
// what gets touched.
constexpr qint64 kLinkMessage = 8100;

// Looks through the widgets of the whole application, because a menu or popup may be a window of
// its own and no child of the pane. A hidden widget counts as well.
template <typename T>
bool someWidgetIs() {
  for (QWidget* widget : QApplication::allWidgets()) {
    if (dynamic_cast<T*>(widget)) return true;
  }
  return false;
}
const QUrl kLink(QStringLiteral("https://example.org/page"));

// Stands in for the real menus: a call leaves a line such as "pane 5 9" for user 5 in room 9, so a
// test can compare kind, order and number of calls. The empty overrides keep the other menus from
// popping up.
class RecordingMenuMaker : public MenuMaker {
 public:
  using MenuMaker::MenuMaker;
  void popupMainContextMenu() override {}
  void popupUserContextMenu(qint64) override {}
  void popupUserMenuPane(qint64) override {}
  void popupRoomContextMenu(qint64) override {}
  void popupRoomMenuPane(qint64) override {}
  void popupUserInRoomContextMenu(qint64 userId, qint64 roomId) override {
    calls << QStringLiteral("context %1 %2").arg(userId).arg(roomId);
  }
  void popupUserInRoomMenuPane(qint64 userId, qint64 roomId) override {
    calls << QStringLiteral("pane %1 %2").arg(userId).arg(roomId);
  }
  QStringList calls;
};

class TouchGesturesPeerTest : public HistoryPaneFixture {
 protected:
  // The menu maker is handed to the view context before openPane(), so that the message widgets of
  // the pane already work with the recording one.
  void SetUp() override {
    HistoryPaneFixture::SetUp();
    // The opener is static and this lambda holds the fixture, so TearDown must replace it before
    // the fixture goes.
    text_message_view_kit::ExternalLinkOpener::setOpener([this](const QUrl& url) {
      openedUrls << url;
      return true;
    });
    seed(kLinkMessage, kBob, localMorning(0), QStringLiteral("Read ") + kLink.toString() + QStringLiteral(" today"));
    startAndLogin();
    menuMaker = new RecordingMenuMaker(stack->viewContext);
    stack->viewContext->init(nullptr, menuMaker);
    stack->mainWindow()->show();
    openPane();
    // A touch that is still down when this runs out is a tap-and-hold; a tap lifts the finger at
    // once, and no machine is that slow.
    QTapAndHoldGesture::setTimeout(60'000);
  }

  // Puts back the two settings that outlive a test, the gesture timeout and the link opener.
  void TearDown() override {
    QTapAndHoldGesture::setTimeout(kTapAndHoldTimeoutBefore);
    text_message_view_kit::ExternalLinkOpener::setOpener({});
    HistoryPaneFixture::TearDown();
  }

  TextMessageBubble* bubble() const { return messageWidget(kLinkMessage)->bubble(); }
  QWidget* picture() const { return messageWidget(kLinkMessage)->userPicture(); }

  // A point of the bubble over the link.
  QPoint onTheLink() const {
    // Scans the body row by row in steps of two pixels and takes the first hit, one pixel further
    // right to be clear of the link's left edge. Without a hit the result is (-1, -1), which no
    // widget's rectangle contains, so the caller's check of the point fails.
    auto* body = bubble()->body();
    for (int y = 0; y < body->height(); y += 2) {
      for (int x = 0; x < body->width(); x += 2) {
        if (!body->anchorAtCoord(QPoint(x, y)).isEmpty()) return body->mapTo(bubble(), QPoint(x + 1, y));
      }
    }
    return QPoint(-1, -1);
  }

  void tap(QWidget* widget, const QPoint& point) {
    // The temporary event sequence sends its event when the statement ends, so press and release
    // have to be two statements to arrive as two events.
    QTest::touchEvent(widget, touchScreen.get()).press(0, point, widget);
    QTest::touchEvent(widget, touchScreen.get()).release(0, point, widget);
    view_util_test::nextTurns();
  }

  // Holds the touch until the widget reacted, then lifts it.
  bool tapAndHold(QWidget* widget, const QPoint& point, const std::function<bool()>& reacted) {
    // Qt starts the gesture's timer with the timeout in force at the press, so the short one has
    // to be set first.
    QTapAndHoldGesture::setTimeout(1);
    QTest::touchEvent(widget, touchScreen.get()).press(0, point, widget);
    const bool done = waitUntil(reacted);
    // The finger is lifted also when the wait failed, so that no touch stays down for what
    // follows.
    QTest::touchEvent(widget, touchScreen.get()).release(0, point, widget);
    view_util_test::nextTurns();
    QTapAndHoldGesture::setTimeout(60'000);
    return done;
  }

  // Read during static initialization, before a SetUp can change the timeout, so it holds the
  // value from before the tests.
  static inline const int kTapAndHoldTimeoutBefore = QTapAndHoldGesture::timeout();
  std::unique_ptr<QPointingDevice> touchScreen{QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen)};
  RecordingMenuMaker* menuMaker = nullptr;
  QList<QUrl> openedUrls;
};

TEST_F(TouchGesturesPeerTest, ATapOnALinkInTheBubbleOpensItOnceAndATapBesideItNothing) {
  const QPoint link = onTheLink();
  ASSERT_TRUE(bubble()->rect().contains(link));
  tap(bubble(), link);
  // Comparing the whole list also counts: a link opened by the touch and again by a mouse event
  // made from it would be there twice.
  EXPECT_EQ(openedUrls, QList<QUrl>{kLink});

  tap(bubble(), bubble()->body()->mapTo(bubble(), QPoint(2, 2)));
  EXPECT_EQ(openedUrls, QList<QUrl>{kLink}) << "the plain text at the start of the message is no link";
}

TEST_F(TouchGesturesPeerTest, ATapAndHoldOnTheBubbleOpensTheMessagesMenu) {
  ASSERT_TRUE(tapAndHold(bubble(), bubble()->body()->mapTo(bubble(), QPoint(2, 2)),
                         [] { return someWidgetIs<TextMessageContextMenu>(); }));
  EXPECT_TRUE(openedUrls.isEmpty());
}

TEST_F(TouchGesturesPeerTest, TheAuthorsPictureOpensTheAuthorsPaneOnATapAndTheContextMenuOnATapAndHold) {
  const QString room = QString::number(kTeamRoom);
  tap(picture(), picture()->rect().center());
  EXPECT_EQ(menuMaker->calls, QStringList{QStringLiteral("pane %1 %2").arg(kBob).arg(room)});

  // The tap left one call, so a second one is the sign that the hold was noticed. The comparison
  // below runs after the finger is lifted, so a further pane call from the release would show.
  ASSERT_TRUE(tapAndHold(picture(), picture()->rect().center(), [&] { return menuMaker->calls.size() == 2; }));
  EXPECT_EQ(menuMaker->calls, (QStringList{QStringLiteral("pane %1 %2").arg(kBob).arg(room),
                                           QStringLiteral("context %1 %2").arg(kBob).arg(room)}));
}

TEST_F(TouchGesturesPeerTest, ATapOnAReactionTogglesItOnceAndATapAndHoldShowsWhoReacted) {
  using text_message_widget_impl::ReactionDetailsWidget;
  using text_message_widget_impl::ReactionsWidget;
  using text_message_widget_impl::ReactionWidget;
  // Bob's reaction, in the local data alone: alice's own reaction comes back from the server.
  TextMessageEngine* engine = stack->engine()->textMessageEngine();
  TextMessage message = engine->findTextMessageByTextMessageId(kLinkMessage);
  message.mutableProperties().mutableTextMessageUserReactions().toggleUserReaction(kBob, QStringLiteral("👍"),
                                                                                    localMorning(0, 5));
  engine->updateTextMessage(message);
  // The bubble has no reactions widget until the changed message has reached it, hence the wait
  // before the cast.
  ASSERT_TRUE(waitUntil([&] { return bubble()->reactions() != nullptr; }));
  auto* bar = qobject_cast<ReactionsWidget*>(bubble()->reactions());
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->reactionWidgets().size(), 1);
  ReactionWidget* thumbs = bar->reactionWidgets().first();
  const auto requests = [&] { return peer->receivedCount(NetworkMessageType::SetTextMessageUserReactionRequest); };

  pane->scrollDown();
  ASSERT_TRUE(waitUntil([&] { return thumbs->isVisible(); }));
  tap(thumbs, thumbs->rect().center());
  // The reaction is set once the server's answer is in. The turns after it give a second request
  // time to arrive before the count is checked.
  ASSERT_TRUE(waitUntil([&] { return requests() > 0 && thumbs->isMyReactionSet(); }));
  view_util_test::nextTurns();
  EXPECT_EQ(requests(), 1) << "one request for one tap";

  // Lifting the finger after the hold must not count as a tap: a toggle would send a second
  // request and take alice's reaction away again.
  ASSERT_TRUE(tapAndHold(thumbs, thumbs->rect().center(), [] { return someWidgetIs<ReactionDetailsWidget>(); }));
  EXPECT_EQ(requests(), 1) << "a tap-and-hold toggles nothing";
  EXPECT_TRUE(thumbs->isMyReactionSet());
}

}  // namespace touch_gestures_peer_test
