// The meetings tool bar and the whole view over the meetings of a week on the protocol peer.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QSignalSpy>
#include <QTest>

#include "MeetingsViewTestSupport.h"
#include "core/time/UtcClock.h"
#include "support/Screenshot.h"
#include <QScrollBar>
#include <QWheelEvent>

#include "look/DpiInfo.h"
#include "views/meetings_view/MeetingsView.h"
#include "views/meetings_view/impl/MeetingsFilter.h"
#include "views/meetings_view/impl/MeetingsViewImpl.h"
#include "views/meetings_view/impl/ScheduleLayoutWidgets.h"
#include "views/meetings_view/impl/ScheduleRulers.h"
#include "views/meetings_view/impl/MeetingsToolBar.h"
#include "views/meetings_view/impl/MeetingsViewModel.h"
#include "views/select_rooms_widget/SelectRoomsDialog.h"
#include "views/select_rooms_widget/SelectRoomsWidget.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"

namespace meetings_view_frame_test {

using meetings_view_impl::MeetingsToolBar;
using meetings_view_impl::MeetingsViewModel;
using namespace meetings_view_test;

// Checks the period text, the tool bar and the assembled view against the meetings that the peer
// fixture seeds. Tool bar and model are tied both ways: a button click or a calendar pick changes
// the model's period, and the label and the four buttons' enabled state follow from that period,
// so the tests drive one side and read the other. Where the expected dates depend on today, a
// ManualUtcClock is created before the model and fixes the day. The last test builds the whole
// view and checks how one width and one period decide what is shown where.
TEST(MeetingsPeriodTextTest, NamesOneDayOneYearAndTwoYears) {
  // The year is written once when both dates share it and twice when they differ; equal dates
  // collapse to a single date without a dash.
  struct Case {
    QDate start;
    QDate end;
    QString text;
  } cases[] = {
      {QDate(2025, 3, 3), QDate(2025, 3, 3), QStringLiteral("March 3, 2025")},
      {QDate(2025, 3, 3), QDate(2025, 3, 9), QStringLiteral("March 3 \u2014 March 9, 2025")},
      {QDate(2024, 12, 30), QDate(2025, 1, 2), QStringLiteral("December 30, 2024 \u2014 January 2, 2025")},
  };
  for (const Case& c : cases) EXPECT_EQ(meetings_view_impl::meetingsPeriodText(c.start, c.end), c.text);
}

// Adds a compact reading of the four jump buttons. Model and bar are left to each test, so that a
// test can install its clock before the model asks for today.
class MeetingsToolBarTest : public MeetingsPeerFixture {
 protected:
  // Buttons as a string: earliest, previous, next, latest; 1 enabled.
  static QString enabledStates(const MeetingsToolBar& bar) {
    QString states;
    // The order of this list fixes the meaning of each position: "1100" says that going back is
    // possible and going forward is not.
    for (const MButton* button :
         {bar.jumpToEarliestButton(), bar.prevButton(), bar.nextButton(), bar.jumpToLatestButton()})
      states += button->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return states;
  }
};

// Walks one model through its limits: the earliest meeting date is Monday, today is ten days
// later, and the length of a valid period survives each move. The steps build on each other, so
// their order matters.
TEST_F(MeetingsToolBarTest, MovesThePeriodWithinTheMeetingsAndToday) {
  ManualUtcClock clock(localMillis(kMonday.addDays(10), 12, 0));
  MeetingsViewModel model(stack->viewContext, nullptr);
  MeetingsToolBar bar(&model, stack->mainWidget());
  // Today, one day: nothing to go forward to, the meetings lie behind.
  EXPECT_EQ(enabledStates(bar), QStringLiteral("1100"));
  EXPECT_EQ(bar.periodLabel()->text(), QStringLiteral("November 12, 2026"));

  // Three days that end before the first meeting. The jumps below keep this length of three.
  model.setPeriod(kMonday.addDays(-5), kMonday.addDays(-3));
  EXPECT_EQ(enabledStates(bar), QStringLiteral("0011"));
  bar.prevButton()->click();  // disabled: nothing
  EXPECT_EQ(model.periodStart(), kMonday.addDays(-5));
  // The button is off here and would swallow the click, so it is enabled by force to reach the
  // jump behind it.
  bar.jumpToEarliestButton()->setEnabled(true);
  bar.jumpToEarliestButton()->click();  // the earliest meeting date
  EXPECT_EQ(model.period(), qMakePair(kMonday, kMonday.addDays(2)));
  EXPECT_EQ(bar.periodLabel()->text(), QStringLiteral("November 2 \u2014 November 4, 2026"));
  // Standing on the earliest date counts as the beginning, so both backward buttons stay off
  // although the period has moved.
  EXPECT_EQ(enabledStates(bar), QStringLiteral("0011"));
  bar.nextButton()->click();
  EXPECT_EQ(model.periodStart(), kMonday.addDays(1));
  EXPECT_EQ(enabledStates(bar), QStringLiteral("1111"));
  bar.jumpToLatestButton()->click();  // starts on the latest meeting date, not after today
  // The last seeded meeting of alice's rooms starts on Wednesday and ends on Thursday at 0:00. The
  // expected start is Thursday, kMonday + 3, so the day of the end counts as the latest date.
  EXPECT_EQ(model.period(), qMakePair(kMonday.addDays(3), kMonday.addDays(5)));
  bar.prevButton()->click();
  EXPECT_EQ(model.periodStart(), kMonday.addDays(2));
  bar.jumpToDate(kMonday.addDays(30));  // clamped to start today
  // The limit holds for the start alone: day 30 is pulled back to day 10, and the three days then
  // reach day 12, past today.
  EXPECT_EQ(model.period(), qMakePair(kMonday.addDays(10), kMonday.addDays(12)));
  EXPECT_EQ(enabledStates(bar), QStringLiteral("1100"));

  // An invalid period: previous and next off, "---"; a jump recovers with one day.
  model.setPeriod(kMonday, kMonday.addDays(-1));
  EXPECT_EQ(bar.periodLabel()->text(), QStringLiteral("---"));
  EXPECT_FALSE(bar.prevButton()->isEnabled());
  EXPECT_FALSE(bar.nextButton()->isEnabled());
  bar.jumpToDate(kMonday.addDays(1));
  EXPECT_TRUE(model.isPeriodValid());
  // An invalid period has no length to keep, hence the single day.
  EXPECT_EQ(model.period(), qMakePair(kMonday.addDays(1), kMonday.addDays(1)));
}

// The calendar offers the same range as the buttons, from the earliest meeting to today, and
// closes after a pick.
TEST_F(MeetingsToolBarTest, CalendarPickMovesThePeriodAndRecoversAnInvalidOne) {
  ManualUtcClock clock(localMillis(kMonday.addDays(10), 12, 0));
  MeetingsViewModel model(stack->viewContext, nullptr);
  MeetingsToolBar bar(&model, stack->mainWidget());
  bar.resize(600, bar.sizeHint().height());
  bar.show();
  // The end lies three days before the start, so the calendar cannot take its selected day from
  // the period; the check below expects today instead.
  model.setPeriod(kMonday.addDays(3), kMonday);  // invalid
  QTest::mouseClick(bar.periodLabel(), Qt::LeftButton, {}, bar.periodLabel()->rect().center());
  view_util_test::nextTurns();
  const QList<QCalendarWidget*> calendars = stack->mainWindow()->findChildren<QCalendarWidget*>();
  // Fatal, because first() on an empty list is undefined.
  ASSERT_EQ(calendars.size(), 1);
  QCalendarWidget* calendar = calendars.first();
  EXPECT_EQ(calendar->minimumDate(), kMonday);
  EXPECT_EQ(calendar->maximumDate(), kMonday.addDays(10));
  EXPECT_EQ(calendar->selectedDate(), kMonday.addDays(10));
  EXPECT_EQ(calendar->windowTitle(), QStringLiteral("Select date"));
  // The signal is emitted directly, which spares the test from finding the day's cell inside the
  // calendar.
  emit calendar->clicked(kMonday.addDays(2));
  view_util_test::nextTurns();
  EXPECT_EQ(model.period(), qMakePair(kMonday.addDays(2), kMonday.addDays(2)));
  // The calendar must be gone from the window's children, not merely hidden; the turns above give
  // a deferred deletion time to run.
  EXPECT_TRUE(stack->mainWindow()->findChildren<QCalendarWidget*>().isEmpty());
}

// The filter follows the selection while the dialog is still open: nothing is accepted or closed
// between a check and the expectations.
TEST_F(MeetingsToolBarTest, RoomButtonCountsTheSelectionAndEveryCheckFiltersAtOnce) {
  MeetingsViewModel model(stack->viewContext, nullptr);
  MeetingsToolBar bar(&model, stack->mainWidget());
  EXPECT_EQ(bar.filterByRoomButton()->text(), QStringLiteral("Rooms: All"));
  bar.filterByRoomButton()->click();
  view_util_test::nextTurns();
  const QList<SelectRoomsDialog*> dialogs = stack->mainWindow()->findChildren<SelectRoomsDialog*>();
  ASSERT_FALSE(dialogs.isEmpty());
  SelectRoomsWidget* rooms = dialogs.last()->selectRoomsWidget();
  // Setting the selection and announcing it are two steps here; the emit stands for the user's
  // click on a check box.
  rooms->setRoomSelected(kSideRoom, true);
  emit rooms->selectedRoomIdsChanged();
  EXPECT_EQ(model.meetingsFilter()->selectedRoomsIds(), FlatSet<qint64>{kSideRoom});
  EXPECT_EQ(bar.filterByRoomButton()->text(), QStringLiteral("Rooms: 1"));
  rooms->setRoomSelected(kSideRoom, false);
  emit rooms->selectedRoomIdsChanged();
  // An empty selection means no filtering, so removing the last room reads "All" and not "Rooms:
  // 0".
  EXPECT_EQ(bar.filterByRoomButton()->text(), QStringLiteral("Rooms: All"));
  EXPECT_TRUE(model.meetingsFilter()->selectedRoomsIds().isEmpty());
  writeScreenshot(&bar, QStringLiteral("meetings_view_tool_bar"));
}

// Goes from a wide view to a narrow one and then to an invalid period, checking that the parts
// adjoin without gaps.
TEST_F(MeetingsToolBarTest, ViewPlacesToolBarHeaderHoursAndScheduleAndScrollsToNow) {
  ManualUtcClock clock(localMillis(kMonday, 9, 30));
  MeetingsView* created = MeetingsView::createImpl(stack->viewContext, nullptr);
  // The cast gives access to the inner parts. The pointer owns the view, which therefore goes
  // before the fixture drops the stack it was built on.
  std::unique_ptr<meetings_view_impl::MeetingsViewImpl> view(static_cast<meetings_view_impl::MeetingsViewImpl*>(created));
  EXPECT_EQ(MeetingsView::captionText(), QStringLiteral("Meetings"));
  EXPECT_EQ(view->windowTitle(), QStringLiteral("Meetings"));
  const DpiInfo dpi(view.get());
  EXPECT_EQ(view->sizeHint(), dpi.dipToLogical(QSize(800, 600)));

  view->resize(1300, 700);
  view->show();
  // Showing sets off work that is put off to later turns, such as choosing the days from the
  // width, so the geometry is read after several rounds.
  view_util_test::nextTurns();
  QCoreApplication::processEvents();
  view_util_test::nextTurns();
  auto* model = view->model();
  EXPECT_EQ(model->periodStart(), kMonday);
  // The count depends on the screen's scale, so just the lower bound that makes a header necessary
  // is checked.
  EXPECT_GE(model->daysCount(), 2);
  ASSERT_TRUE(view->header()->isVisible());
  const QRect toolBar = view->toolBar()->geometry();
  EXPECT_EQ(toolBar.topLeft(), QPoint(0, 0));
  // QRect::bottom() is the last row inside the rectangle, hence the + 1 for the neighbour below.
  // For the same reason 1300 x 700 ends at (1299, 699) further down.
  EXPECT_EQ(view->header()->geometry(), QRect(0, toolBar.bottom() + 1, 1300, dpi.dipToLogicalY(40)));
  const QRect timeLine = view->timeLine()->geometry();
  EXPECT_EQ(timeLine.top(), view->header()->geometry().bottom() + 1);
  EXPECT_EQ(view->header()->leftPadding(), timeLine.width());
  EXPECT_EQ(view->scrollArea()->geometry(),
            QRect(QPoint(timeLine.right() + 1, timeLine.top()), QPoint(1299, 699)));
  EXPECT_EQ(view->grid()->columns().size(), model->daysCount());

  // 9:30 in the middle of the viewport; the hour labels follow.
  const int hour = dpi.dipToLogicalY(60);
  QScrollBar* vertical = view->scrollArea()->verticalScrollBar();
  // The schedule begins one hour above midnight, so 9:30 lies 10.5 hours down. With 60 pixels an
  // hour that is 630, and a viewport 500 high would start at 380.
  EXPECT_EQ(vertical->value(), int(std::floor(10.5 * hour)) - view->scrollArea()->viewport()->height() / 2);
  EXPECT_EQ(view->timeLine()->offset(), vertical->value());
  writeScreenshot(view.get(), QStringLiteral("meetings_view_week"));

  // A wheel over the hour labels scrolls the schedule.
  const int before = vertical->value();
  const QPoint inside = view->timeLine()->rect().center();
  // An angle delta of -120 is one notch towards the user, which scrolls down. sendEvent delivers
  // at once, so the value can be compared without waiting.
  QWheelEvent wheel(inside, view->timeLine()->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(view->timeLine(), &wheel);
  EXPECT_GT(vertical->value(), before);

  // Narrow: one day, no header, the hours right under the tool bar.
  view->resize(dpi.dipToLogicalX(300), 700);
  view_util_test::nextTurns();
  EXPECT_EQ(model->daysCount(), 1);
  EXPECT_FALSE(view->header()->isVisible());
  EXPECT_EQ(view->timeLine()->geometry().top(), toolBar.bottom() + 1);

  // An invalid period leaves only the tool bar.
  model->setPeriod(kMonday, kMonday.addDays(-2));
  EXPECT_FALSE(view->scrollArea()->isVisible());
  EXPECT_FALSE(view->timeLine()->isVisible());
  EXPECT_TRUE(view->toolBar()->isVisible());
}

}  // namespace meetings_view_frame_test
