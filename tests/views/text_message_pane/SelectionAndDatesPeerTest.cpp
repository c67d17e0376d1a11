// Selecting text across the messages of a history pane with the mouse, clicks on messages,
// scrolling while dragging, the copied export; the floating date, the date picker and the button
// back to the newest messages. Over a profile logged in to the protocol peer.
#include <QCalendarWidget>
#include <QClipboard>
#include <QLabel>
#include <QLocale>
#include <QPropertyAnimation>
#include <QVariantAnimation>

#include "HistoryPaneTestSupport.h"
#include "core/time/GreenTimer.h"
#include "core/time/GreenTimerContext.h"
#include "core/time/UtcClock.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "look/DpiInfo.h"
#include "model/Model.h"
#include "views/text_message_pane/impl/DateNavigationWidgets.h"
#include "views/text_message_pane/impl/MouseEventsHandler.h"
#include "views/text_message_pane/impl/SelectionEngine.h"
#include "views/text_message_widget/impl/TextDocumentWidgets.h"
#include "views/text_message_widget/impl/TextMessageBubble.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace selection_and_dates_peer_test {

using history_pane_test::HistoryPaneFixture;
using history_pane_test::localMorning;
using text_message_pane_impl::DatePickerWidget;
using text_message_pane_impl::FloatingDateWidget;
using text_message_pane_impl::ItemSelection;
using text_message_pane_impl::MappedPosition;
using text_message_pane_impl::MouseEventsHandler;
using text_message_pane_impl::ScrollDownPopupButton;
using text_message_pane_impl::SelectionEngine;

// Drives a history pane with synthetic mouse events and reads the result from three places: the
// selection engine's entries, the message widgets and the exported text. Tests seed messages
// first, then log in, then open the pane, and take their mouse points from the laid-out message
// bodies. The mouse handler turns such a point into an item and a text position, and the selection
// engine keeps one entry per stack item. Timers and animations are moved on by hand, so steps of a
// drag or fade can be checked exactly. The date tests build on the same fixture and look at what
// follows the scroll offset.
class SelectionPeerTest : public HistoryPaneFixture {
 protected:
  SelectionEngine* selection() const { return pane->selectionEngine(); }
  MouseEventsHandler* mouse() const { return stackView()->mouseEventsHandler(); }
  QWidget* viewport() const { return stackView()->viewport(); }

  // A point on the body text of a message, in viewport coordinates, at a fraction of its width.
  QPoint bodyPoint(qint64 id, double fraction) const {
    // A message scrolled out of view has no widget, and the result is then (-1, -1), so callers
    // check the widget or the point first. The body's geometry is relative to its parent, which is
    // why the point is mapped from the bubble rather than from the body itself.
    auto* widget = messageWidget(id);
    if (!widget) return QPoint(-1, -1);
    auto* body = widget->bubble()->body();
    const QRect area = body->geometry();
    const QPoint local(area.left() + int(area.width() * fraction), area.center().y());
    return widget->bubble()->mapTo(viewport(), local);
  }

  // Gives -1 where no text lies under the point. As 0 is a valid position at the start of a text,
  // a check for greater than 0 rules out both a miss and the very start.
  int textPositionAt(const QPoint& viewportPoint) const {
    MappedPosition mapped;
    return mouse()->mapMousePosition(viewportPoint, &mapped) ? mapped.textPosition : -1;
  }

  void press(const QPoint& point) { QTest::mousePress(viewport(), Qt::LeftButton, {}, point); }
  // Built by hand because a drag needs the left button reported as held: a move has no causing
  // button, so that field is NoButton while the button state says left. The event is delivered
  // synchronously, so its effects can be checked on the next line, and the point may lie outside
  // the viewport.
  void moveHeld(const QPoint& point) {
    QMouseEvent event(QEvent::MouseMove, QPointF(point), QPointF(viewport()->mapToGlobal(point)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport(), &event);
  }
  void release(const QPoint& point) { QTest::mouseRelease(viewport(), Qt::LeftButton, {}, point); }

  // Builds one line of the expected export, "[date time] name: text", in local time and in the
  // system locale's formats. The three values go into a single arg() call, so a percent sign
  // followed by a digit in the message text is not taken for a placeholder.
  static QString exportLine(const TextMessage& message, const QString& name, const QString& text) {
    const QLocale locale = QLocale::system();
    const QString format =
        locale.dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') + locale.timeFormat(QLocale::LongFormat);
    return QStringLiteral("[%1] %2: %3")
        .arg(QDateTime::fromMSecsSinceEpoch(message.createdUtcMillis()).toString(format), name, text);
  }
  TextMessage stored(qint64 id) const {
    return stack->engine()->textMessageEngine()->findTextMessageByTextMessageId(id);
  }
  // Compares with zero rather than asking for a positive length, because a length of -1 stands for
  // a selection that runs to the end. A message without a widget also gives false, so false alone
  // does not prove that its selection is gone.
  bool widgetShowsSelection(qint64 id) const {
    auto* widget = messageWidget(id);
    if (!widget) return false;
    int position = 0;
    int length = 0;
    widget->getSelection(&position, &length, nullptr);
    return length != 0;
  }
};

TEST_F(SelectionPeerTest, ADragAcrossThreeMessagesSelectsThemAndCopiesTheJoinedExport) {
  seed(5000, kBob, localMorning(0), QStringLiteral("Alpha bravo charlie"));
  seed(5001, kAlice, localMorning(0, 1), QStringLiteral("Delta echo"));
  seed(5002, kBob, localMorning(0, 2), QStringLiteral("Foxtrot golf hotel"));
  startAndLogin();
  openPane();
  ASSERT_NE(messageWidget(5000), nullptr);
  ASSERT_NE(messageWidget(5002), nullptr);

  // The text positions under the two points depend on the font, so they are measured before the
  // drag and the expectations are computed from them instead of being written as fixed numbers.
  const QPoint from = bodyPoint(5000, 0.5);
  const QPoint to = bodyPoint(5002, 0.5);
  const int fromPosition = textPositionAt(from);
  const int toPosition = textPositionAt(to);
  // Both ends must fall inside their texts. A start of 0 would take in the whole first message,
  // and an end of 0 would give the last one an empty part.
  ASSERT_GT(fromPosition, 0);
  ASSERT_GT(toPosition, 0);
  const int itemA = stackView()->indexOfTextMessageItem(5000);
  const int itemC = stackView()->indexOfTextMessageItem(5002);

  QSignalSpy changed(selection(), &SelectionEngine::selectionChanged);
  press(from);
  moveHeld(to);
  // The viewport holds the mouse grab during the drag, so moves keep arriving when the pointer
  // leaves it. The release has to give the grab back, or other widgets would get no mouse input.
  EXPECT_EQ(QWidget::mouseGrabber(), viewport());
  release(to);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_GE(changed.count(), 2);

  const QList<ItemSelection>& entries = selection()->selections();
  // There is an entry for every stack item, selected or not, so an item index can be used directly
  // as an index into this list.
  ASSERT_EQ(entries.size(), stackView()->itemCount());
  // The first item runs from the press to its end, written as length -1; the ones between are
  // flagged as wholly selected; the last runs from 0 to the mouse. With a press at position 8,
  // "Alpha bravo charlie" contributes "avo charlie", and with a release at 7, "Foxtrot golf hotel"
  // contributes "Foxtrot".
  EXPECT_EQ(entries.at(itemA).start, fromPosition);
  EXPECT_EQ(entries.at(itemA).length, -1);
  EXPECT_TRUE(entries.at(itemA + 1).allSelected);
  EXPECT_EQ(entries.at(itemC).start, 0);
  EXPECT_EQ(entries.at(itemC).length, toPosition);
  for (qint64 id : {5000, 5001, 5002}) EXPECT_TRUE(widgetShowsSelection(id)) << id;

  const QString expected =
      exportLine(stored(5000), QStringLiteral("bob"), QStringLiteral("Alpha bravo charlie").mid(fromPosition)) +
      QLatin1Char('\n') + exportLine(stored(5001), QStringLiteral("alice"), QStringLiteral("Delta echo")) +
      QLatin1Char('\n') +
      exportLine(stored(5002), QStringLiteral("bob"), QStringLiteral("Foxtrot golf hotel").left(toPosition));
  EXPECT_EQ(selection()->selectedText(), expected);

  // Scrolling the messages out of view and back rebuilds their widgets with the selection.
  for (int i = 0; i < 40; ++i) peer->postTextMessage(kAlice, kTeamRoom, QStringLiteral("Filler %1").arg(i));
  ASSERT_TRUE(waitFor([&] { return stackView()->itemCount() >= 44; }));
  view_util_test::nextTurns();
  pane->scrollDown();
  // The missing widget shows that the message really left the view, so the checks after scrolling
  // up look at a newly built widget and not at one that kept its state.
  EXPECT_EQ(messageWidget(5000), nullptr);
  stackView()->scrollUp();
  view_util_test::nextTurns();
  ASSERT_NE(messageWidget(5001), nullptr);
  for (qint64 id : {5000, 5001, 5002}) EXPECT_TRUE(widgetShowsSelection(id)) << id;

  // Emptied first, so that text left from an earlier copy cannot satisfy the comparison.
  QApplication::clipboard()->clear();
  QTest::keySequence(pane.data(), QKeySequence::Copy);
  EXPECT_EQ(QApplication::clipboard()->text(), expected);

  // Dragging upwards between the same points gives the same selection; a press clears it.
  const QList<ItemSelection> downwards = selection()->selections();
  const QPoint upFrom = bodyPoint(5002, 0.5);
  const QPoint upTo = bodyPoint(5000, 0.5);
  press(upFrom);
  EXPECT_FALSE(selection()->hasSelection());
  moveHeld(upTo);
  release(upTo);
  for (int i = 0; i < downwards.size(); ++i) {
    EXPECT_EQ(selection()->selections().at(i).start, downwards.at(i).start) << i;
    EXPECT_EQ(selection()->selections().at(i).length, downwards.at(i).length) << i;
  }
}

TEST_F(SelectionPeerTest, PartOfOneMessageExportsAloneAndTheSelectionFollowsTheStack) {
  seed(5100, kBob, localMorning(0), QStringLiteral("First words here"));
  seed(5110, kBob, localMorning(0, 2), QStringLiteral("Selected words here"));
  startAndLogin();
  openPane();
  // In "Selected words here" the word "words" takes positions 9 to 13, hence start 9 and length 5.
  // A part of a single message is exported bare, without the time and name that a selection over
  // several messages gets on each line.
  selection()->setSelection(qint64(5110), 9, 5);
  EXPECT_EQ(selection()->selectedText(), QStringLiteral("words"));
  EXPECT_TRUE(selection()->isMessageHasSelection(5110));
  EXPECT_FALSE(selection()->isMessageHasSelection(5100));
  // A message that is not in the stack yields an entry with item index -1 instead of an error, so
  // callers have to test the index before using it.
  EXPECT_EQ(selection()->getMessageSelection(4242).itemIndex, -1);

  // A message placed above the selected one moves the selection along with its item.
  const int before = stackView()->indexOfTextMessageItem(5110);
  TextMessageProperties properties;
  // Its creation time, minute 1, lies between the seeded minutes 0 and 2, so the message lands
  // between the two and pushes 5110 down by one item. Start and length count characters within the
  // message and must stay as they were.
  stack->engine()->textMessageEngine()->createTextMessage(
      TextMessage(5105, kBob, kTeamRoom, 0, TextMessageType::Regular, TextMarkupType::TextPlain,
                  QStringLiteral("Inserted"), properties, localMorning(0, 1), localMorning(0, 1)));
  view_util_test::nextTurns();
  ASSERT_EQ(stackView()->indexOfTextMessageItem(5110), before + 1);
  const ItemSelection moved = selection()->getMessageSelection(5110);
  EXPECT_EQ(moved.itemIndex, before + 1);
  EXPECT_EQ(moved.start, 9);
  EXPECT_EQ(moved.length, 5);
  EXPECT_EQ(selection()->selectedText(), QStringLiteral("words"));

  // An edit of the selected message removes its part and tells every message widget.
  QSignalSpy changed(selection(), &SelectionEngine::selectionChanged);
  // Watches the widget of 5100, which is not the message being edited, to show that the notice
  // goes beyond the widget whose text changed.
  QSignalSpy otherWidget(messageWidget(5100)->needs(), &TextMessageWidgetNeeds::selectionChanged);
  peer->editTextMessage(5110, QStringLiteral("Selected words changed"));
  // The edit comes back through the peer, so the test waits for the selection signal instead of
  // expecting the change as soon as the call returns.
  ASSERT_TRUE(waitFor([&] { return changed.count() > 0; }));
  EXPECT_FALSE(selection()->hasSelection());
  EXPECT_GT(otherWidget.count(), 0);
  EXPECT_FALSE(widgetShowsSelection(5110));

  // Select all covers every item; an item removed drops its entry.
  selection()->selectAll();
  EXPECT_TRUE(selection()->getMessageSelection(5100).allSelected);
  stack->engine()->textMessageEngine()->deleteTextMessageByTextMessageId(5105);
  view_util_test::nextTurns();
  ASSERT_EQ(stackView()->indexOfTextMessageItem(5105), -1);
  EXPECT_EQ(selection()->selections().size(), stackView()->itemCount());
  // After the removal the entries behind the gap must be renumbered, or they would point one item
  // too far down.
  for (int i = 0; i < selection()->selections().size(); ++i) EXPECT_EQ(selection()->selections().at(i).itemIndex, i);
}

TEST_F(SelectionPeerTest, ClicksAreCountedPerPointAndAMovedReleaseIsNoClick) {
  seed(5200, kBob, localMorning(0), QStringLiteral("Click on these words"));
  startAndLogin();
  openPane();
  QSignalSpy clicked(stack->viewContext, &ViewContext::textMessageClicked);
  const QPoint point = bodyPoint(5200, 0.3);
  QList<int> counts;
  for (int i = 0; i < 4; ++i) {
    press(point);
    release(point);
    counts << mouse()->clickCount();
  }
  // The count starts over after three, so the fourth click at the same point is a single click
  // again. The first and the fourth are therefore the two clicks that emit the signal.
  EXPECT_EQ(counts, QList<int>({1, 2, 3, 1}));
  // The single clicks reached the widget (its click signal), the double and triple ones selected.
  EXPECT_EQ(clicked.count(), 2);

  const int before = int(clicked.count());
  press(point);
  release(point + QPoint(1, 0));
  EXPECT_EQ(clicked.count(), before);

  // A double click elsewhere selects a word of the message.
  const QPoint other = bodyPoint(5200, 0.7);
  // This point differs from the earlier one, so counting begins anew and the second press here
  // makes a count of 2.
  press(other);
  release(other);
  press(other);
  release(other);
  EXPECT_EQ(mouse()->clickCount(), 2);
  EXPECT_TRUE(selection()->isMessageHasSelection(5200));
  // Which word lies under the point depends on the font, so the test only requires that the
  // selection does not reach over a space.
  EXPECT_FALSE(selection()->selectedText().contains(QLatin1Char(' ')));
}

TEST_F(SelectionPeerTest, TouchSynthesizedMouseEventsPassToTheViewport) {
  seed(5300, kBob, localMorning(0), QStringLiteral("Touch me"));
  startAndLogin();
  openPane();
  selection()->setSelection(qint64(5300), 0, 5);
  const QPoint point = bodyPoint(5300, 0.5);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, QPointF(point), QPointF(point), QPointF(viewport()->mapToGlobal(point)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier, Qt::MouseEventSynthesizedByQt);
    // Returning false lets the event travel on to the viewport. A new Qt event counts as accepted
    // until something ignores it, so the unaccepted state shows that the filter did so explicitly.
    EXPECT_FALSE(mouse()->eventFilter(viewport(), &event));
    EXPECT_FALSE(event.isAccepted());
  }
  EXPECT_TRUE(selection()->isMessageHasSelection(5300));
  EXPECT_FALSE(mouse()->pressPosition().isValid());

  // Sent to the viewport as a touch screen's are, they clear nothing and start no drag.
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease}) {
    // Unlike the direct calls above, these go through the whole delivery to the viewport. The
    // release reports no held button, as the left one is already up by then.
    QMouseEvent event(type, QPointF(point), QPointF(point), QPointF(viewport()->mapToGlobal(point)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier,
                      Qt::MouseEventSynthesizedByQt);
    QApplication::sendEvent(viewport(), &event);
  }
  EXPECT_TRUE(selection()->isMessageHasSelection(5300));
  EXPECT_FALSE(mouse()->pressPosition().isValid());
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(SelectionPeerTest, HoldingTheMouseBelowTheViewScrollsByItsDistancePerTick) {
  const QList<qint64> ids = peer->store().addTextMessages(kTeamRoom, kBob, 80, localMorning(0), 60'000);
  startAndLogin();
  openPane();
  stackView()->scrollUp();
  const QPoint start = bodyPoint(ids.at(1), 0.2);
  ASSERT_GE(start.y(), 0);
  press(start);
  const int height = viewport()->height();
  // The scroll step is the distance beyond the viewport's height: a pointer at height + 30 gives
  // 30 pixels down per tick, and nothing sideways because x stays inside.
  moveHeld(QPoint(start.x(), height + 30));
  EXPECT_EQ(mouse()->autoScrollDy(), 30);
  EXPECT_EQ(mouse()->autoScrollDx(), 0);
  EXPECT_TRUE(mouse()->autoScrollTimer()->isActive());
  EXPECT_EQ(mouse()->autoScrollTimer()->interval(), 50);
  const int before = stackView()->verticalOffset();
  // Called directly to measure a single step without waiting for the timer.
  mouse()->autoScroll();
  EXPECT_EQ(stackView()->verticalOffset(), before + 30);
  // The selection runs from the press to the message at the clamped mouse position.
  MappedPosition bottom;
  ASSERT_TRUE(mouse()->mapMousePosition(QPoint(start.x(), height - 1), &bottom));
  EXPECT_TRUE(selection()->selections().at(bottom.itemIndex).hasSelection());
  // The index falls back to the mouse's own item when that is the last one, which keeps the lookup
  // within the list.
  EXPECT_FALSE(selection()->selections().at(bottom.itemIndex + 1 < stackView()->itemCount() ? bottom.itemIndex + 1
                                                                                          : bottom.itemIndex)
                   .allSelected);

  // The timer's ticks scroll on by themselves: 50 ms later the view has moved 30 pixels more, and
  // the selection has followed.
  {
    ManualUtcClock clock(UtcClock::nowMillis());
    // Moving the clock by the timer's interval of 50 ms makes it due, and onService() then runs
    // the tick on this thread. With the direct step before it, that makes two steps of 30, so the
    // offset is 60 past its starting value.
    clock.advance(50);
    GreenTimerContext::instanceForCurrentThread()->onService();
    EXPECT_EQ(stackView()->verticalOffset(), before + 60);
    MappedPosition moved;
    ASSERT_TRUE(mouse()->mapMousePosition(QPoint(start.x(), height - 1), &moved));
    const QList<ItemSelection>& entries = selection()->selections();
    // The press is remembered by item and not by pixel, so it stays on its message while the view
    // scrolls beneath the mouse.
    const int pressed = mouse()->pressPosition().itemIndex;
    ASSERT_LT(pressed, moved.itemIndex);
    EXPECT_EQ(entries.at(moved.itemIndex).start, 0);
    EXPECT_EQ(entries.at(moved.itemIndex).length, moved.textPosition);
    for (int i = pressed + 1; i < moved.itemIndex; ++i) EXPECT_TRUE(entries.at(i).allSelected) << i;
    for (int i = moved.itemIndex + 1; i < entries.size(); ++i) EXPECT_FALSE(entries.at(i).hasSelection()) << i;
  }

  moveHeld(QPoint(start.x(), height + 5000));
  // A distance of 5000 pixels is cut to 1000 per tick. Coming back inside the viewport stops the
  // timer although the button is still held.
  EXPECT_EQ(mouse()->autoScrollDy(), 1000);
  moveHeld(QPoint(start.x(), height / 2));
  EXPECT_FALSE(mouse()->autoScrollTimer()->isActive());
  release(QPoint(start.x(), height / 2));
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

// --- Date navigation ---

class DateNavigationPeerTest : public SelectionPeerTest {
 protected:
  FloatingDateWidget* floatingDate() const { return pane->floatingDateWidget(); }
  ScrollDownPopupButton* scrollDownButton() const { return pane->scrollDownButton(); }
  // Spreads the messages evenly, with the day from i / perDay and the minute from i % perDay. With
  // 6 per day, i = 13 becomes message 6013 from Alice, on day 2 at minute 1.
  void seedDays(int days, int perDay) {
    for (int i = 0; i < days * perDay; ++i)
      seed(6000 + i, i % 2 ? kAlice : kBob, localMorning(i / perDay, i % perDay), QStringLiteral("Message %1").arg(i));
  }
};

TEST_F(DateNavigationPeerTest, TheFloatingDateShowsOnScrollingNotOnGrowthAtTheBottom) {
  seedDays(6, 6);
  startAndLogin();
  openPane();
  ASSERT_TRUE(stackView()->isAtBottom());
  EXPECT_FALSE(floatingDate()->isVisible());
  peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("Growth while pinned"));
  ASSERT_TRUE(waitFor([&] { return stackView()->itemCount() > 6 * 7; }));
  view_util_test::nextTurns();
  EXPECT_TRUE(stackView()->isAtBottom());
  EXPECT_FALSE(floatingDate()->isVisible());

  // A single pixel upwards is enough to leave the bottom and bring up the date.
  stackView()->scrollContentsBy(-1);
  ASSERT_TRUE(floatingDate()->isVisible());
  const int topIndex = stackView()->itemIndexAtOffset(stackView()->offset());
  EXPECT_TRUE(floatingDate()->date().isValid());
  EXPECT_GE(topIndex, 0);
  EXPECT_EQ(floatingDate()->animation()->state(), QAbstractAnimation::Running);
  animationDriver->advanceBy(250);
  // The fade ends at 0.7 rather than 1, so the date stays slightly translucent when it is fully
  // in.
  EXPECT_DOUBLE_EQ(floatingDate()->animation()->currentValue().toDouble(), 0.7);
  EXPECT_TRUE(floatingDate()->fadeOutTimer()->isActive());

  // Hovering keeps it; leaving starts the countdown again; the timeout fades it out and hides it.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(floatingDate(), &enter);
  EXPECT_FALSE(floatingDate()->fadeOutTimer()->isActive());
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(floatingDate(), &leave);
  EXPECT_TRUE(floatingDate()->fadeOutTimer()->isActive());
  // Called directly in place of waiting for the countdown to run out. The widget is hidden only
  // once the fade has finished, hence the time advanced before the check.
  floatingDate()->fadeAway();
  animationDriver->advanceBy(250);
  EXPECT_FALSE(floatingDate()->isVisible());

  // The date follows the top of the view, also after a jump.
  QSignalSpy moved(stackView(), &PileWidget::verticalOffsetChanged);
  stackView()->scrollUp();
  // A jump over the whole history reports one offset change, so whoever listens must work from the
  // resulting offset and not count on small steps.
  EXPECT_EQ(moved.count(), 1);
  EXPECT_TRUE(floatingDate()->isVisible());
  EXPECT_EQ(floatingDate()->date(), QDate(2026, 3, 10));
}

// The date fades in from nothing: at the start of its fade it leaves what lies beneath as it
// was, in light and dark; part of the way in and fully in, it shows.
TEST_F(DateNavigationPeerTest, TheFloatingDatePaintsNothingBeforeItsFadeBegins) {
  seedDays(6, 6);
  startAndLogin();
  openPane();
  stackView()->scrollContentsBy(-1);
  ASSERT_TRUE(floatingDate()->isVisible());
  ASSERT_EQ(floatingDate()->animation()->currentValue().toDouble(), 0.0);
  QImage background(floatingDate()->size(), QImage::Format_ARGB32_Premultiplied);
  // A pattern that varies with x and y, for example red 70 and green 110 at (10, 10), makes even a
  // faint layer painted over it change some pixels.
  for (int y = 0; y < background.height(); ++y) {
    for (int x = 0; x < background.width(); ++x) background.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, 90));
  }
  for (const bool dark : {false, true}) {
    // The dark colours stay set once applied, so the light pass has to come first.
    if (dark) stack->palette()->setDarkColors(QColor(0x808080));
    for (const int time : {0, 100, 200}) {
      SCOPED_TRACE(testing::Message() << time << " ms" << (dark ? ", dark" : ", light"));
      floatingDate()->animation()->setCurrentTime(time);
      QImage painted = background.copy();
      // With empty render flags neither the window background nor child widgets are drawn, so any
      // difference from the pattern comes from the widget's own painting.
      floatingDate()->render(&painted, QPoint(), QRegion(), QWidget::RenderFlags());
      EXPECT_EQ(painted == background, time == 0);
    }
  }
}

TEST_F(DateNavigationPeerTest, AnEmptyPaneNeverShowsTheFloatingDate) {
  startAndLogin();
  openPane();
  // An empty stack offers nothing to scroll, so the offset handler and the popup are called
  // directly. Both must do without a date to show.
  floatingDate()->onVerticalOffsetChanged(1);
  floatingDate()->popup();
  EXPECT_FALSE(floatingDate()->isVisible());
  EXPECT_FALSE(floatingDate()->date().isValid());
}

TEST_F(DateNavigationPeerTest, ClickingTheDateOpensThePickerWhoseDayJumpsTheStack) {
  seedDays(6, 6);
  startAndLogin();
  openPane();
  stackView()->scrollContentsBy(-1);
  ASSERT_TRUE(floatingDate()->isVisible());
  animationDriver->advanceBy(250);

  // A release away from the press is no click.
  const QPoint centre = floatingDate()->rect().center();
  QTest::mousePress(floatingDate(), Qt::LeftButton, {}, centre);
  QTest::mouseRelease(floatingDate(), Qt::LeftButton, {}, centre + QPoint(1, 0));
  EXPECT_TRUE(floatingDate()->isVisible());
  EXPECT_EQ(pane->findChild<DatePickerWidget*>(), nullptr);

  QTest::mouseClick(floatingDate(), Qt::LeftButton, {}, centre);
  EXPECT_FALSE(floatingDate()->isVisible());
  DatePickerWidget* picker = nullptr;
  // Looks through all widgets of the application, so the picker is found whichever parent it has.
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* found = dynamic_cast<DatePickerWidget*>(widget)) picker = found;
  }
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->calendar()->selectedDate(), floatingDate()->date());
  EXPECT_EQ(picker->calendar()->maximumDate(), QDate::currentDate());
  // The picker deletes itself once a day is chosen. The guarded pointer turns null then, whereas
  // the plain one would dangle.
  QPointer<DatePickerWidget> guard(picker);
  // The third day: its date bar comes to the top of the view.
  emit picker->calendar()->clicked(QDate(2026, 3, 12));
  view_util_test::nextTurns();
  EXPECT_TRUE(guard.isNull());
  // The item at the top must be the day's date bar, not its first message. Day 0 of the seeded
  // history is 10 March 2026, so 12 March is the third day.
  const int top = stackView()->itemIndexAtOffset(stackView()->offset());
  auto* bar = dynamic_cast<text_message_pane_impl::DateBarStackViewItem*>(stackView()->itemAt(top));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->date(), QDate(2026, 3, 12));
}

TEST(DatePickerWidgetTest, ButtonsEmitTheEpochTomorrowAndMonthsFollowTheArrows) {
  const QDate day(2025, 6, 15);
  struct Case {
    const char* name;
    std::function<MButton*(DatePickerWidget*)> button;
    QDate expected;
  };
  // The epoch is taken as a local date, so west of Greenwich the expected day is 31 December 1969.
  // The end button gives tomorrow, one day past today.
  const QList<Case> cases = {
      {"beginning", [](DatePickerWidget* p) { return p->beginningButton(); }, QDateTime::fromMSecsSinceEpoch(0).date()},
      {"end", [](DatePickerWidget* p) { return p->endButton(); }, QDate::currentDate().addDays(1)},
  };
  for (const Case& entry : cases) {
    // Each case needs a picker of its own, since choosing a date closes and deletes it. The
    // deletion is deferred, so the guard is checked only after the event loop has turned.
    auto* picker = new DatePickerWidget(day, nullptr);
    picker->show();
    QPointer<DatePickerWidget> guard(picker);
    QSignalSpy chosen(picker, &DatePickerWidget::dateSelected);
    entry.button(picker)->click();
    ASSERT_EQ(chosen.count(), 1) << entry.name;
    EXPECT_EQ(chosen.first().first().toDate(), entry.expected) << entry.name;
    view_util_test::nextTurns();
    EXPECT_TRUE(guard.isNull()) << entry.name;
  }

  DatePickerWidget picker(day, nullptr);
  EXPECT_EQ(picker.windowTitle(), QStringLiteral("Jump to Date"));
  EXPECT_EQ(picker.monthLabel()->text(), QLocale().toString(QDate(2025, 6, 1), QStringLiteral("MMMM yyyy")));
  picker.nextMonthButton()->click();
  EXPECT_EQ(picker.monthLabel()->text(), QLocale().toString(QDate(2025, 7, 1), QStringLiteral("MMMM yyyy")));
  // From July, two steps back pass June and end in May.
  picker.previousMonthButton()->click();
  picker.previousMonthButton()->click();
  EXPECT_EQ(picker.monthLabel()->text(), QLocale().toString(QDate(2025, 5, 1), QStringLiteral("MMMM yyyy")));
  QSignalSpy none(&picker, &DatePickerWidget::dateSelected);
  picker.closeButton()->click();
  EXPECT_EQ(none.count(), 0);
}

TEST_F(DateNavigationPeerTest, TheScrollDownButtonSlidesInFarFromTheBottomAndBringsTheViewBack) {
  seedDays(10, 8);
  startAndLogin();
  openPane();
  ScrollDownPopupButton* button = scrollDownButton();
  EXPECT_EQ(button->animationState(), ScrollDownPopupButton::Hidden);
  EXPECT_FALSE(button->isVisible());
  EXPECT_EQ(button->sizeHint(), QSize(DpiInfo(button).dipToLogicalX(42), DpiInfo(button).dipToLogicalX(42) + 1));
  const int margin = DpiInfo(pane.data()).dipToLogicalY(555);
  // The history must be long enough to scroll beyond the threshold, otherwise the button could
  // never appear here.
  ASSERT_GT(stackView()->maxVerticalOffset(), margin + 10);

  // The threshold is exclusive: exactly 555 device-independent pixels above the bottom the button
  // stays hidden, and one logical pixel more starts it.
  stackView()->scrollContentsBy(-margin);
  EXPECT_EQ(button->animationState(), ScrollDownPopupButton::Hidden);
  stackView()->scrollContentsBy(-1);
  EXPECT_EQ(button->animationState(), ScrollDownPopupButton::Showing);
  EXPECT_TRUE(button->isVisible());

  // While sliding in, a press does nothing.
  animationDriver->advanceBy(100);
  const double midway = button->animationProgress();
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 1);
  QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
  EXPECT_FALSE(stackView()->isAtBottom());

  // Hiding now reverses it from where it is.
  button->animateHide();
  EXPECT_EQ(button->animationState(), ScrollDownPopupButton::Hiding);
  // The same animation runs backwards from its current progress, so the button does not jump to
  // its end position before sliding out.
  EXPECT_EQ(button->animation()->direction(), QAbstractAnimation::Backward);
  animationDriver->advanceBy(300);
  EXPECT_EQ(button->animationState(), ScrollDownPopupButton::Hidden);
  EXPECT_FALSE(button->isVisible());

  button->animateShow();
  animationDriver->advanceBy(300);
  ASSERT_EQ(button->animationState(), ScrollDownPopupButton::Shown);
  const QRect area = pane->rect();
  const QMargins inset = DpiInfo(pane.data()).dipToLogical(QMargins(10, 16, 10, 10));
  // QRect's right() and bottom() name the last pixel inside, and both sides use that convention.
  // At a scale of 1, a pane of 800 by 600 ends at (799, 599), so with insets of 10 the button's
  // corner lies at (789, 589).
  EXPECT_EQ(button->geometry().bottomRight(), QPoint(area.right() - inset.right(), area.bottom() - inset.bottom()));
  // A release away from the press is no click; a real click scrolls to the bottom and hides it.
  QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
  QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center() + QPoint(0, 1));
  EXPECT_FALSE(stackView()->isAtBottom());
  QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
  EXPECT_TRUE(stackView()->isAtBottom());
  EXPECT_EQ(button->animationState(), ScrollDownPopupButton::Hiding);
  animationDriver->advanceBy(300);
  EXPECT_FALSE(button->isVisible());
}

}  // namespace selection_and_dates_peer_test
