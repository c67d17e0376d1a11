// The time label of a message (collapsed and expanded, edits arriving, hover) and the badge of its
// unread comments (hidden at zero, following the unread summary, jumping to the newest comment,
// marked read from the context menu's action), against the peer.
#include <QHoverEvent>
#include <QSignalSpy>

#include "MessageWidgetTestSupport.h"
#include "engine/EngineEvents.h"
#include "look/DpiInfo.h"
#include "model/ModelEvents.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "support/Screenshot.h"
#include "view_util/ShowRoomWidgetSpec.h"
#include "views/message_widget/impl/TextMessageTimeLabel.h"
#include "views/message_widget/impl/UnreadCommentsIndicatorButton.h"
#include "views/message_widget/impl/message_actions/MessageActions.h"
#include "widgets/mlabel/MLabel.h"

namespace message_widget_test {

using text_message_widget_impl::MarkAllCommentsAsReadAction;
using text_message_widget_impl::TextMessageTimeLabel;
using text_message_widget_impl::UnreadCommentsIndicatorButton;

// Adds nothing to the shared fixture. The label tests get a suite of their own this way, without
// the discussion that UnreadCommentsPeerTest seeds.
class TimeAndCommentsPeerTest : public MessageWidgetPeerFixture {};

namespace {

// The expanded form's labels are made when it is first shown, the pencil when the message is
// first seen edited.
bool isShown(const QWidget* widget) { return widget && !widget->isHidden(); }
// Null counts as not shown here too, so EXPECT_FALSE(isShown(...)) holds both for a part that was
// never made and for one that was made and then hidden.
bool isShown(const PaintedSvgIcon* icon) { return icon && !icon->isHidden(); }

}  // namespace

TEST_F(TimeAndCommentsPeerTest, TheTimeLabelShowsTheTimeCollapsedAndTheFullTimesExpanded) {
  const TextMessage posted = peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("Plan"));
  startAndLogin();
  const QLocale locale = QLocale::system();
  const QDateTime created = QDateTime::fromMSecsSinceEpoch(posted.createdUtcMillis());
  // The date part is formatted in the system locale, as the label does it, so the check holds in
  // any locale. The word before it is a fixed English literal.
  const QString createdText = QStringLiteral("Created: ") + locale.toString(created, QLocale::ShortFormat);

  auto* label = new TextMessageTimeLabel(needsFor(posted.textMessageId()), host());
  label->show();
  EXPECT_EQ(label->timeText(), locale.toString(created.time(), QLocale::ShortFormat));
  EXPECT_TRUE(label->isTimeTextShown());
  EXPECT_FALSE(isShown(label->editedIcon()));
  EXPECT_FALSE(isShown(label->createdLabel()));
  EXPECT_FALSE(isShown(label->editedLabel()));
  EXPECT_EQ(label->toolTip(), createdText);
  writeScreenshot(label, QStringLiteral("time_label_collapsed"));

  // A point close to the corner lies inside the label in both forms, however wide the texts come
  // out.
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_TRUE(label->isExpanded());
  EXPECT_FALSE(label->isTimeTextShown());
  ASSERT_TRUE(isShown(label->createdLabel()));
  EXPECT_EQ(label->createdLabel()->text(), createdText);
  EXPECT_FALSE(isShown(label->editedLabel()));

  // An edit arrives while expanded: the second line appears and the label stays expanded.
  const TextMessage edited = peer->editTextMessage(posted.textMessageId(), QStringLiteral("Plan B"));
  // The edit travels through the peer, so it has to be waited for. The assert must stop the test
  // on failure, because editedLabel() may still be null and is dereferenced below.
  ASSERT_TRUE(waitUntil([&] { return isShown(label->editedLabel()); }));
  EXPECT_TRUE(label->isExpanded());
  // The expected time comes from the message the peer returned, since the peer and not the test
  // chose the moment of the edit.
  const QString editedText =
      QStringLiteral("Edited: ") +
      locale.toString(QDateTime::fromMSecsSinceEpoch(edited.properties().lastEditedUtcMillis()), QLocale::ShortFormat);
  EXPECT_EQ(label->editedLabel()->text(), editedText);
  // The tool tip keeps the creation time as its first line and gains the edit as a second one.
  EXPECT_EQ(label->toolTip(), createdText + QLatin1Char('\n') + editedText);
  label->adjustSize();
  writeScreenshot(label, QStringLiteral("time_label_expanded"));

  // Collapsed again: the time and the pencil.
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_FALSE(label->isExpanded());
  // The edit arrived while the label was expanded, so this collapse is the first moment the pencil
  // can be seen. It must not depend on a further model event.
  ASSERT_TRUE(isShown(label->editedIcon()));
  EXPECT_FALSE(isShown(label->editedLabel()));
  EXPECT_FALSE(isShown(label->createdLabel()));
}

// A label that learns of an edit later makes its pencil then: shown in the shown label, in its
// place beside the time, with the size, contrast and look of a label made for the edited message.
TEST_F(TimeAndCommentsPeerTest, ALabelThatSeesTheEditLaterLooksLikeOneMadeForTheEditedMessage) {
  // The id is filled in before the login and the label after it. The two cases differ in what the
  // label shows when the edit arrives: with the time visible the pencil must appear at once, with
  // the full times visible only after the next collapse.
  struct Case {
    const char* name;
    bool expandedWhileEdited;
    qint64 id = 0;
    TextMessageTimeLabel* label = nullptr;
  };
  Case cases[] = {{"edited while collapsed", false}, {"edited while expanded", true}};
  for (Case& c : cases) c.id = peer->postTextMessage(kBob, kTeamRoom, QString::fromLatin1(c.name)).textMessageId();
  startAndLogin();
  for (Case& c : cases) {
    c.label = new TextMessageTimeLabel(needsFor(c.id), host());
    c.label->show();
    ASSERT_FALSE(isShown(c.label->editedIcon())) << c.name;
    // Called directly and not through a mouse click, so no mouse event touches the press and hover
    // state that decides the contrast.
    if (c.expandedWhileEdited) c.label->onClicked();
    // Sent after the label was made, so the label can learn of the edit only from a later change
    // and not from what it read in its constructor.
    peer->editTextMessage(c.id, QStringLiteral("Edited"));
  }
  for (Case& c : cases) {
    // Waits for the local model and not for the pencil. A label that misses the change then fails
    // in the checks below, with the name of its case, and not in a timeout.
    ASSERT_TRUE(waitUntil([&] { return localMessage(c.id).properties().lastEditedUtcMillis() != 0; })) << c.name;
    view_util_test::nextTurns();
    // Still expanded, so the pencil has to stay hidden although the edit is known. This click
    // collapses the label again.
    if (c.expandedWhileEdited) {
      EXPECT_FALSE(isShown(c.label->editedIcon())) << c.name;
      c.label->onClicked();
    }
    ASSERT_TRUE(isShown(c.label->editedIcon())) << c.name;
    // Made when the local message already carries its edit time, so this one gets its pencil the
    // direct way and serves as the measure for the late one.
    auto* reference = new TextMessageTimeLabel(needsFor(c.id), host());
    reference->show();
    // Sent to both labels, so that a real mouse pointer resting over the window cannot leave one
    // of them in the raised contrast and spoil the comparison.
    QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(2, 2));
    for (TextMessageTimeLabel* label : {c.label, reference}) {
      QApplication::sendEvent(label, &leave);
      label->adjustSize();
    }
    ASSERT_EQ(c.label->size(), reference->size()) << c.name;
    EXPECT_EQ(c.label->editedIcon()->place(), reference->editedIcon()->place()) << c.name;
    // QRect::right() is the last column inside the rectangle, hence the + 1. A time 40 wide that
    // starts at 0 has right() 39, so the gap starts at 40, and with a gap of 6 logical pixels the
    // pencil stands at 46.
    EXPECT_EQ(c.label->editedIcon()->place().x(),
              c.label->timeTextGeometry().right() + 1 + DpiInfo(c.label).dipToLogicalX(6))
        << c.name;
    EXPECT_EQ(c.label->editedIcon()->contrastLevel(), reference->editedIcon()->contrastLevel()) << c.name;
    EXPECT_EQ(c.label->grab().toImage(), reference->grab().toImage()) << c.name;
  }
}

TEST_F(TimeAndCommentsPeerTest, HoverRaisesTheContrastAndAFontChangeResizesThePencil) {
  TextMessage posted = peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("Plan"));
  // The edit time, one minute after the creation, is written straight into the store before the
  // login. The label therefore finds an edited message from the start and the pencil can be
  // asserted without waiting.
  posted.mutableProperties().setLastEditedUtcMillis(posted.createdUtcMillis() + 60'000);
  peer->store().putTextMessage(posted);
  const qint64 id = posted.textMessageId();
  startAndLogin();
  auto* label = new TextMessageTimeLabel(needsFor(id), host());
  label->move(200, 200);
  label->show();
  ASSERT_TRUE(isShown(label->editedIcon()));
  QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(2, 2));
  QApplication::sendEvent(label, &leave);
  // Level 2 is the contrast at rest and 1 the raised one. The explicit leave event before this
  // sets a known starting point wherever the real pointer is.
  EXPECT_EQ(label->editedIcon()->contrastLevel(), 2);
  EXPECT_EQ(label->timeTextContrastLevel(), 2);
  QHoverEvent enter(QEvent::HoverEnter, QPointF(2, 2), QPointF(2, 2), QPointF(-1, -1));
  QApplication::sendEvent(label, &enter);
  EXPECT_EQ(label->editedIcon()->contrastLevel(), 1);
  EXPECT_EQ(label->timeTextContrastLevel(), 1);
  QApplication::sendEvent(label, &leave);
  EXPECT_EQ(label->editedIcon()->contrastLevel(), 2);
  // Pressing without hover (a touch) raises only the pencil.
  QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, 2));
  // The checks apply only when the press left the label pressed and not hovered. With the pointer
  // over it the time would be raised as well, so that situation is passed over.
  if (label->isPressed() && !label->isUnderMouse()) {
    EXPECT_EQ(label->editedIcon()->contrastLevel(), 1);
    EXPECT_EQ(label->timeTextContrastLevel(), 2);
  }
  QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(2, 2));

  // The expanded lines, first shown under the mouse, have the raised contrast and follow the hover.
  auto* hovered = new TextMessageTimeLabel(needsFor(id), host());
  hovered->show();
  // The enter event comes before the first expansion, so the two lines are made while the label is
  // already hovered. They have to take over the current contrast and not merely react to the next
  // change.
  QApplication::sendEvent(hovered, &enter);
  // onClicked() toggles, so the label must be collapsed here for the call to expand it.
  ASSERT_FALSE(hovered->isExpanded());
  hovered->onClicked();
  ASSERT_TRUE(isShown(hovered->createdLabel()));
  EXPECT_EQ(hovered->createdLabel()->textContrastLevel(), 1);
  EXPECT_EQ(hovered->editedLabel()->textContrastLevel(), 1);
  QApplication::sendEvent(hovered, &leave);
  EXPECT_EQ(hovered->createdLabel()->textContrastLevel(), 2);
  EXPECT_EQ(hovered->editedLabel()->textContrastLevel(), 2);

  QFont font = label->font();
  // Qt delivers the font change within setFont(), so the new pencil size can be checked without
  // waiting. The pencil is a square whose side is the ascent of the new font.
  font.setPixelSize(30);
  label->setFont(font);
  const int ascent = QFontMetrics(font).ascent();
  EXPECT_EQ(label->editedIcon()->size(), QSize(ascent, ascent));
}

class UnreadCommentsPeerTest : public MessageWidgetPeerFixture {
 protected:
  // Must run before startAndLogin(), as the tests make their badges right after it without
  // waiting. The comments are Bob's and the logged-in user is Alice, so all three count as unread
  // for her.
  void seedDiscussion() {
    head = peer->postTextMessage(kAlice, kTeamRoom, QStringLiteral("Plan")).textMessageId();
    for (int i = 0; i < 3; ++i)
      comments.append(peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("Point %1").arg(i), head).textMessageId());
  }

  qint64 head = 0;
  // In the order of posting, so last() is the newest comment, the one a click has to jump to.
  QList<qint64> comments;
};

TEST_F(UnreadCommentsPeerTest, TheBadgeCountsUnreadCommentsJumpsToTheNewestAndHidesAtZero) {
  seedDiscussion();
  startAndLogin();
  // Shared by the badge and both actions below, so all of them work on the same head message.
  TestNeeds* needs = needsFor(head);
  auto* badge = new UnreadCommentsIndicatorButton(needs, host());
  // With the pixel size fixed, the height checked below does not depend on the default font of the
  // machine.
  QFont font = badge->font();
  font.setPixelSize(11);
  badge->setFont(font);
  badge->resize(badge->sizeHint());
  badge->show();
  EXPECT_EQ(badge->count(), 3);
  EXPECT_FALSE(badge->isHidden());
  const int sixteenDips = DpiInfo(badge).dipToLogicalY(16);
  EXPECT_EQ(badge->cachedImage().height(), sixteenDips);
  EXPECT_EQ(badge->sizeHint().height(), sixteenDips);
  writeScreenshot(badge, QStringLiteral("unread_comments_3"));
  // Orange in the middle of the pill.
  const QImage shown = badge->grab().toImage();
  // The middle is meant of the height only. Column 3 lies near the left end, so that the fill is
  // sampled and not the number.
  const QColor middle = shown.pixelColor(3, shown.height() / 2);
  EXPECT_GT(middle.red(), 200);
  EXPECT_LT(middle.blue(), 60);

  QList<qint64> jumps;
  QObject::connect(stack->viewContext.data(), &ViewContext::showRoomWidgetRequested, &owner,
                   [&jumps](const ShowRoomWidgetSpec& roomToShow) { jumps.append(roomToShow.m_textMessageIdToScrollTo); });
  QTest::mouseClick(badge, Qt::LeftButton, {}, QPoint(2, 2));
  // Comparing the whole list proves the target and also that one click asks for exactly one jump.
  EXPECT_EQ(jumps, QList<qint64>({comments.last()}));

  // A summary change that keeps the count changes nothing.
  const QImage cached = badge->cachedImage();
  stack->model()->modelEvent(UnreadTextMessagesSummaryChangedModelEvent());
  // Copies of a QImage share their cache key until one is changed or replaced. An equal key
  // therefore proves that the picture was kept, where equal pixels could also come from drawing it
  // anew.
  EXPECT_EQ(badge->cachedImage().cacheKey(), cached.cacheKey());

  // The context menu's action marks them read; the badge follows the model and hides.
  auto* action = new MarkAllCommentsAsReadAction(needs, &owner);
  EXPECT_TRUE(action->isEnabled());
  EXPECT_TRUE(action->isVisible());
  action->trigger();
  ASSERT_TRUE(waitUntil([&] { return badge->count() == 0; }));
  EXPECT_TRUE(badge->isHidden());
  // An action made when nothing is unread has to come up hidden and disabled from the start.
  auto* next = new MarkAllCommentsAsReadAction(needs, &owner);
  EXPECT_FALSE(next->isVisible());
  EXPECT_FALSE(next->isEnabled());
  // The read times reach the peer.
  ASSERT_TRUE(waitUntil([&] {
    // False as soon as one comment lacks Alice's read time, so the wait ends only when all three
    // have reached the peer's store.
    for (qint64 id : comments)
      if (!peer->store().textMessage(id).properties().textMessageReadTimestamps().contains(kAlice)) return false;
    return true;
  }));

  // Nothing unread: a click jumps nowhere.
  jumps.clear();
  // The badge hid itself at zero and is shown by force, so that the click reaches it and its
  // handling of an empty count is what gets tested.
  badge->show();
  QTest::mouseClick(badge, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_TRUE(jumps.isEmpty());

  // A new unread comment shows the badge again with 1.
  peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("One more"), head);
  // The count is 1 and not 4, because the three comments read before stay read.
  ASSERT_TRUE(waitUntil([&] { return badge->count() == 1; }));
  EXPECT_FALSE(badge->isHidden());
}

TEST_F(UnreadCommentsPeerTest, AMessageWithoutUnreadCommentsHasNoBadgeAndPressingLightensIt) {
  seedDiscussion();
  // This message is itself from Bob and unread, yet its badge stays at 0: only comments below a
  // message count, not the message.
  const qint64 lonely = peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("Alone")).textMessageId();
  startAndLogin();
  auto* none = new UnreadCommentsIndicatorButton(needsFor(lonely), host());
  EXPECT_TRUE(none->isHidden());
  EXPECT_EQ(none->count(), 0);

  auto* badge = new UnreadCommentsIndicatorButton(needsFor(head), host());
  badge->resize(badge->sizeHint());
  badge->show();
  const QImage idle = badge->grab().toImage();
  QTest::mousePress(badge, Qt::LeftButton, {}, QPoint(2, 2));
  const QImage pressed = badge->grab().toImage();
  QTest::mouseRelease(badge, Qt::LeftButton, {}, QPoint(2, 2));
  // The same point is sampled in both pictures, and only their lightness is compared, so the check
  // needs no fixed colour.
  const QPoint middle(3, badge->height() / 2);
  EXPECT_GT(pressed.pixelColor(middle).lightness(), idle.pixelColor(middle).lightness());
}

}  // namespace message_widget_test
