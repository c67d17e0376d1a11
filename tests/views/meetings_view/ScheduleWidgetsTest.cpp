// The schedule's widgets: deferred layout of the base, the meeting boxes, the day columns and the
// grid, over the meetings of a week on the protocol peer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include <ctime>

#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include "MeetingsViewTestSupport.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "support/LocalFileTrap.h"
#include "support/Screenshot.h"
#include "support/ShownText.h"
#include "view_util/ShowRoomWidgetSpec.h"
#include "views/meetings_view/impl/MeetingWidget.h"
#include "views/meetings_view/impl/MeetingsViewModel.h"
#include "views/meetings_view/impl/Resources.h"
#include "views/meetings_view/impl/ScheduleBaseWidget.h"
#include "views/meetings_view/impl/ScheduleLayoutWidgets.h"
#include "views/meetings_view/impl/ScheduleRulers.h"
#include "core/time/GreenTimerContext.h"
#include "core/time/UtcClock.h"
#include <QScrollBar>

namespace schedule_widgets_test {

using meetings_view_impl::MeetingsViewModel;
using meetings_view_impl::MeetingWidget;
using meetings_view_impl::ScheduleBaseWidget;
using meetings_view_impl::ScheduleDateColumn;
using meetings_view_impl::ScheduleGridWidget;
using meetings_view_impl::ScheduleHeader;
using meetings_view_impl::ScheduleScrollArea;
using meetings_view_impl::ScheduleTimeLine;
using namespace meetings_view_test;

// Checks the schedule from its layout base up to the finished grid, header and scroll area. A
// change marks a widget and its ancestors dirty and posts one layout request to the topmost
// schedule widget; the later pass hands out geometry from the top down. Tests that change
// something therefore run the event loop for some turns, or deliver the posted requests
// themselves, before they read geometry. The base is tested with a widget that merely counts its
// calls, the rest with a model over the seeded week. Expected positions are computed from dip
// through DpiInfo, so they follow the screen's scale.
class CountingScheduleWidget : public ScheduleBaseWidget {
 public:
  // The default hint of zero suits the tests that look at layouts alone; a zero hint is not
  // cached, so tests of the cache pass a real size.
  explicit CountingScheduleWidget(QWidget* parent, QSize hint = QSize(0, 0))
      : ScheduleBaseWidget(parent), hint(hint) {}
  QSize calculateSizeHint() const override {
    // Counts real calculations. When the base answers sizeHint() from its cache, this number
    // stands still.
    ++hintCalls;
    return hint;
  }
  void doLayout() override { ++layouts; }
  QSize hint;
  // Mutable because calculateSizeHint() is const.
  mutable int hintCalls = 0;
  int layouts = 0;
};

// Delivers the layout requests waiting for this receiver and returns how many there were. The
// delivery is real, so the receiver does its layout during the call, and a second call finds
// nothing unless something was posted in between. Requests to other widgets, children included,
// stay in the queue.
int postedLayoutRequestsTo(QObject* receiver) {
  // Counting through a filter: sendPostedEvents delivers each request once.
  struct Counter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::LayoutRequest) ++count;
      // False lets the event go on to the receiver; true would swallow it and no layout would run.
      return false;
    }
  } counter;
  receiver->installEventFilter(&counter);
  QCoreApplication::sendPostedEvents(receiver, QEvent::LayoutRequest);
  // Counter lives on this stack frame and must not stay behind as a filter.
  receiver->removeEventFilter(&counter);
  return counter.count;
}

// Two leaves under one parent report changes in the same pass; the top must be asked once and lay
// out once.
TEST(ScheduleBaseWidgetTest, InvalidationsOfOnePassGiveOneLayoutAtTheTop) {
  CountingScheduleWidget top(nullptr);
  auto* middle = new CountingScheduleWidget(&top);
  auto* leafA = new CountingScheduleWidget(middle);
  auto* leafB = new CountingScheduleWidget(middle);
  // Flushes what construction has posted, so that the counts below belong to the two invalidations
  // alone.
  QCoreApplication::sendPostedEvents();
  // Each widget starts dirty, and setLayoutGeo is what cleans it. The counting doLayout places no
  // children, so the test gives each level its geometry by hand.
  top.setLayoutGeo(0, 0, 100, 100);
  middle->setLayoutGeo(0, 0, 50, 50);
  leafA->setLayoutGeo(0, 0, 10, 10);
  leafB->setLayoutGeo(0, 10, 10, 10);
  EXPECT_FALSE(leafA->isLayoutDirty());
  // Forgets the layout that the setup itself caused.
  top.layouts = 0;

  leafA->invalidateLayout();
  leafB->invalidateLayout();
  EXPECT_TRUE(middle->isLayoutDirty());
  EXPECT_TRUE(top.isLayoutDirty());
  // Invalidating also drops the remembered geometry, so the next pass cannot take the widget for
  // unchanged.
  EXPECT_TRUE(top.layoutGeo().isNull());
  EXPECT_EQ(leafA->top(), &top);
  EXPECT_EQ(postedLayoutRequestsTo(&top), 1);
  EXPECT_EQ(top.layouts, 1);
  EXPECT_FALSE(top.isRelayoutPending());
  // The widget in between is marked dirty but gets no request of its own; its turn comes through
  // the top.
  EXPECT_EQ(postedLayoutRequestsTo(middle), 0);
}

// Follows one widget through the cases that do or do not cost a layout or a hint calculation. The
// counters are never reset, so each expected number includes the steps before it.
TEST(ScheduleBaseWidgetTest, GeometryRunsLayoutOnlyWhenDirtyOrResizedAndHintsAreCached) {
  QWidget host;
  CountingScheduleWidget widget(&host, QSize(30, 40));
  QCoreApplication::sendPostedEvents();
  widget.setLayoutGeo(0, 0, 30, 40);  // dirty since construction
  EXPECT_EQ(widget.layouts, 1);
  widget.setLayoutGeo(5, 5, 30, 40);  // moved only
  EXPECT_EQ(widget.layouts, 1);
  EXPECT_EQ(widget.geometry(), QRect(5, 5, 30, 40));
  // One pixel wider is a new size, and a new size means a layout even when nothing was dirty.
  widget.setLayoutGeo(5, 5, 31, 40);
  EXPECT_EQ(widget.layouts, 2);

  EXPECT_EQ(widget.sizeHint(), QSize(30, 40));
  EXPECT_EQ(widget.sizeHint(), QSize(30, 40));
  EXPECT_EQ(widget.hintCalls, 1);

  // Only this widget: nothing posted, the host is no schedule widget anyway.
  widget.setLayoutDirty();
  EXPECT_TRUE(widget.isLayoutDirty());
  EXPECT_EQ(widget.sizeHint(), QSize(30, 40));
  // Marking dirty has dropped the cached hint, so the same answer is calculated a second time.
  EXPECT_EQ(widget.hintCalls, 2);
  EXPECT_FALSE(widget.isRelayoutPending());

  // Its own top: the request comes back to it.
  widget.invalidateLayout();
  EXPECT_TRUE(widget.isRelayoutPending());
  // The size changes from 31 x 40 to 10 x 10, which would normally lay out at once. With a request
  // pending it is left to that request, which saves doing the work twice: the count stays at 2
  // here and becomes 3 on delivery.
  widget.setLayoutGeo(0, 0, 10, 10);  // pending: the pass will lay out
  EXPECT_EQ(widget.layouts, 2);
  EXPECT_EQ(postedLayoutRequestsTo(&widget), 1);
  EXPECT_EQ(widget.layouts, 3);

  // A zero hint is asked again each time.
  CountingScheduleWidget empty(&host);
  empty.sizeHint();
  empty.sizeHint();
  EXPECT_EQ(empty.hintCalls, 2);
}

// The call starts at the leaf, yet it must reach the top and mark each level below it, still with
// a single request.
TEST(ScheduleBaseWidgetTest, FullRelayoutMarksTheWholeTree) {
  CountingScheduleWidget top(nullptr);
  auto* middle = new CountingScheduleWidget(&top);
  auto* leaf = new CountingScheduleWidget(middle);
  QCoreApplication::sendPostedEvents();
  top.setLayoutGeo(0, 0, 100, 100);
  middle->setLayoutGeo(0, 0, 50, 50);
  leaf->setLayoutGeo(0, 0, 10, 10);
  leaf->fullRelayout();
  EXPECT_TRUE(top.isLayoutDirty());
  EXPECT_TRUE(middle->isLayoutDirty());
  EXPECT_TRUE(leaf->isLayoutDirty());
  EXPECT_EQ(postedLayoutRequestsTo(&top), 1);
}

// Compares the three colour channels with a tolerance of 2 and ignores alpha. It serves derived
// colours, where rounding can shift a channel slightly.
bool nearColor(const QColor& a, const QColor& b) {
  return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2;
}

// Adds a model showing Monday to Sunday of the seeded week. It is built in SetUp, before a test
// can install its own clock, so a test whose period must come from today builds a second model.
class ScheduleWidgetsPeerTest : public MeetingsPeerFixture {
 protected:
  void SetUp() override {
    MeetingsPeerFixture::SetUp();
    // Needs the logged-in stack, so it comes after the base SetUp.
    model = std::make_unique<MeetingsViewModel>(stack->viewContext, nullptr);
    model->setPeriod(kMonday, kMonday.addDays(6));
  }
  void TearDown() override {
    // The model works on the stack's view context and has to go before the base releases the
    // stack.
    model.reset();
    MeetingsPeerFixture::TearDown();
  }
  std::unique_ptr<MeetingsViewModel> model;
};

// One hour on the schedule is 60 dip by default, so the boxes of one and three hours ask for 60
// and 180. The minimum is a line of text with 5 dip above and below.
TEST_F(ScheduleWidgetsPeerTest, MeetingBoxIsAsTallAsTheMeetingWithOneTextLineAtLeast) {
  QWidget* host = stack->mainWidget();
  MeetingWidget hour(model.get(), kTeamMorning, kMonday, host);
  MeetingWidget three(model.get(), kTeamLong, kMonday, host);
  // No message has this id. Such a box stays usable but asks for no height and has no tool tip.
  MeetingWidget gone(model.get(), 424242, kMonday, host);
  const DpiInfo dpi(&hour);
  const int lineHeight = QFontMetrics(hour.font()).height();
  EXPECT_EQ(hour.minimumSizeHint(), QSize(dpi.dipToLogicalX(84), lineHeight + 2 * dpi.dipToLogicalY(5)));
  EXPECT_EQ(hour.sizeHint(), QSize(dpi.dipToLogicalX(84), dpi.dipToLogicalY(60)));
  EXPECT_EQ(three.sizeHint().height(), dpi.dipToLogicalY(180));
  EXPECT_EQ(gone.sizeHint().height(), 0);
  EXPECT_TRUE(gone.toolTip().isEmpty());

  // A shorter hour on the schedule shortens the box.
  model->setTimeLineHourPixelLengthInDip(48);
  // The hint of 180 is cached from the call above; marking the box dirty makes it calculate again
  // with the new hour, 3 x 48 = 144.
  three.setLayoutDirty();
  EXPECT_EQ(three.sizeHint().height(), dpi.dipToLogicalY(144));
}

// Follows one meeting from the server into the box: its tool tip, a later edit of its text, and
// the click that asks for its room.
TEST_F(ScheduleWidgetsPeerTest, MeetingBoxTellsRoomTimeAndFirstLineAndOpensTheMeeting) {
  const TextMessage posted = peer->postMeeting(kBob, kTeamRoom,
                                               QStringLiteral("Planning <b>\nsecond line\nthird line"),
                                               DateTimeDuration(localMillis(kMonday, 23, 30), kHour));
  // The post reaches the model over the connection, so the box is created after the message has
  // arrived; a box for an unknown id would be empty.
  ASSERT_TRUE(waitUntil([&] { return !model->meetingMessage(posted.textMessageId()).isNull(); }, 5000));
  // Starting at 23:30 for one hour, the meeting ends the next day; the tool tip gives both times
  // without a date.
  MeetingWidget box(model.get(), posted.textMessageId(), kMonday, stack->mainWidget());
  // The message's words are escaped in the rich text.
  EXPECT_EQ(box.toolTip(),
            QStringLiteral("Room: Team<br>Time: 23:30 \u2014 00:30<br><span>Planning &lt;b&gt;</span>"));

  // Longer than the tool tip takes: of the 300 characters the first 255 remain.
  const QString longLine(300, QLatin1Char('x'));
  peer->editTextMessage(posted.textMessageId(), longLine);
  ASSERT_TRUE(waitUntil([&] { return model->meetingMessage(posted.textMessageId()).text() == longLine; }, 5000));
  box.refresh();
  EXPECT_EQ(box.toolTip(), QStringLiteral("Room: Team<br>Time: 23:30 \u2014 00:30<br><span>") + longLine.left(255) +
                               QStringLiteral("</span>"));

  // The spy must exist before the click, since it records only what is emitted from then on.
  QSignalSpy shown(stack->viewContext.data(), &ViewContext::showRoomWidgetRequested);
  box.setGeometry(0, 0, 120, 60);
  box.show();
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(20, 20));
  ASSERT_EQ(shown.size(), 1);
  const QVariant argument = shown.last().at(0);
  // The cast is unchecked and relies on the signal carrying a ShowRoomWidgetSpec. The reference
  // points into the variant's storage, so argument must stay alive as long as it is used.
  const auto& roomToShow = *static_cast<const ShowRoomWidgetSpec*>(argument.constData());
  EXPECT_EQ(roomToShow.m_roomId, kTeamRoom);
  EXPECT_EQ(roomToShow.m_textMessageIdToScrollTo, posted.textMessageId());
}

// The room's name and the message's first line are other users' words: the tool tip shows them as
// written, and showing it opens none of the files they name.
TEST_F(ScheduleWidgetsPeerTest, MeetingBoxToolTipShowsNamesAndTextAsWrittenAndOpensNothing) {
  LocalFileTrap trap;
  ASSERT_TRUE(trap.isValid());
  // The image would be loaded from the trap's path if the name were taken as markup. The text
  // below does the same with a table background, so two kinds of references are covered.
  const QString roomName = QStringLiteral("<b>x</b><img src=\"%1\">").arg(trap.fifoPath());
  const QString firstLine = QStringLiteral("<table background=\"%1\"><tr><td>a & b</td></tr></table>")
                                .arg(trap.filePath());
  peer->renameRoom(kTeamRoom, roomName);
  const TextMessage posted = peer->postMeeting(kBob, kTeamRoom, firstLine + QStringLiteral("\nsecond line"),
                                               DateTimeDuration(localMillis(kMonday, 10, 0), kHour));
  ASSERT_TRUE(waitUntil([&] { return !model->meetingMessage(posted.textMessageId()).isNull(); }, 5000));
  // Message and new room name are waited for separately, because the model may learn of one before
  // the other.
  ASSERT_TRUE(waitUntil([&] { return stack->model()->roomDisplayName(kTeamRoom) == roomName; }, 5000));
  MeetingWidget box(model.get(), posted.textMessageId(), kMonday, stack->mainWidget());
  // shownText gives the text a reader would see, so markup that took effect would be missing from
  // it and the comparison would fail.
  EXPECT_EQ(shownText(box.toolTip(), Qt::RichText),
            QStringLiteral("Room: ") + roomName + QStringLiteral("\nTime: 10:00 \u2014 11:00\n") + firstLine);
  box.setGeometry(0, 0, 120, 60);
  box.show();
  // A help event sent directly shows the tool tip without the hover delay; the trap is read after
  // it has been handled.
  QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), box.mapToGlobal(QPoint(10, 10)));
  QCoreApplication::sendEvent(&box, &help);
  EXPECT_EQ(trap.check(), QStringList());
  // The tool tip is global to the application and would otherwise outlast the box.
  QToolTip::hideText();
}

// Reads single pixels of the rendered box: (60, 50) lies in the body, (0, 30) on the left border.
TEST_F(ScheduleWidgetsPeerTest, MeetingBoxPaintsItsColoursAndTheActivatedBorder) {
  QWidget card;
  card.resize(140, 80);
  MeetingWidget box(model.get(), kTeamMorning, kMonday, &card);
  box.setGeometry(10, 10, 120, 60);
  // Grabs anew on each call, so a check sees the state after the latest change. grab() also
  // renders a widget that was never shown.
  const auto pixel = [&](QPoint at) { return box.grab().toImage().pixelColor(at); };
  EXPECT_EQ(pixel(QPoint(60, 50)), QColor(0xE0, 0xEA, 0xF1));
  EXPECT_EQ(pixel(QPoint(0, 30)), QColor(0x2F, 0x44, 0x60));
  writeScreenshot(&box, QStringLiteral("meetings_view_box_light"));

  model->setMeetingActivated(kTeamMorning, true);
  EXPECT_EQ(pixel(QPoint(0, 30)), QColor(0xFF, 0xCC, 0x00));

  MPalette dark;
  dark.setDarkColors(QColor(0x808080));
  // The palette is set on the parent, and the box must pick it up from there.
  dark.setInstanceOn(&card);
  model->setMeetingActivated(kTeamMorning, false);
  EXPECT_EQ(pixel(QPoint(60, 50)), QColor(0x37, 0x5B, 0x5A));
  // The dark border is derived from the body colour: darker(150) divides the brightness by 1.5, so
  // the largest channel goes from 91 to about 61.
  EXPECT_PRED2(nearColor, pixel(QPoint(0, 30)), QColor(0x37, 0x5B, 0x5A).darker(150));
  writeScreenshot(&box, QStringLiteral("meetings_view_box_dark"));
}

// The boxes of a column by meeting id: level and geometry.
QMap<qint64, MeetingWidget*> boxesOf(const ScheduleDateColumn* column) {
  QMap<qint64, MeetingWidget*> boxes;
  for (MeetingWidget* box : column->meetingWidgets()) boxes.insert(box->meetingId(), box);
  return boxes;
}

// Takes one grid through layout, deletion, creation, another hour length, a shorter period and an
// invalid one. Changes from the server need waitUntil for the data and then some turns for the
// deferred layout.
TEST_F(ScheduleWidgetsPeerTest, GridLaysTheWeekOutInDaysAndHoursWithOverlapsIndented) {
  QWidget viewport(stack->mainWindow());
  viewport.resize(1400, 700);
  model->setPeriod(kMonday, kMonday.addDays(6));
  ScheduleGridWidget grid(model.get(), &viewport);
  grid.show();
  viewport.show();
  view_util_test::nextTurns();
  ASSERT_EQ(grid.columns().size(), 7);
  const DpiInfo dpi(&grid);
  const int hour = dpi.dipToLogicalY(60);
  // The added hour is the margin above midnight: at one pixel per dip 9:00 lies at (9 + 1) x 60 =
  // 600.
  const auto topOf = [&](double hours) { return int(std::floor(dpi.dipToLogicalY((hours + 1) * 60.0))); };

  // Monday: 9-12, 9-10, 9-10 each overlap all earlier ones; 23-1 overlaps none.
  const ScheduleDateColumn* monday = grid.columns().at(0);
  const QMap<qint64, MeetingWidget*> boxes = boxesOf(monday);
  // Of meetings that start together the longest comes first, so the box of three hours gets level
  // 0 although its id is the highest of the three.
  EXPECT_EQ(boxes.value(kTeamLong)->indentLevel(), 0);
  EXPECT_EQ(boxes.value(kTeamMorning)->indentLevel(), 1);
  EXPECT_EQ(boxes.value(kTeamTwin)->indentLevel(), 2);
  EXPECT_EQ(boxes.value(kTeamNight)->indentLevel(), 0);
  // The width is the 84 dip of a box, two margins of 8 and two indent steps of 10: 84 + 16 + 20 =
  // 120. The height is 24 hours plus a margin hour at each end.
  EXPECT_EQ(monday->sizeHint(), dpi.dipToLogical(QSize(120, 26 * 60)));
  const int margin = dpi.dipToLogicalX(8);
  const int step = dpi.dipToLogicalX(10);
  // The boxes of this column share one width, which leaves room for the deepest indent. With a
  // column of 200 and one pixel per dip that is 200 - 16 - 20 = 164; the box at level 2 starts at
  // 28 and ends at 192, one margin from the edge.
  const int boxWidth = monday->width() - 2 * margin - 2 * step;
  EXPECT_EQ(boxes.value(kTeamLong)->geometry(), QRect(margin, topOf(9), boxWidth, dpi.dipToLogicalY(180)));
  EXPECT_EQ(boxes.value(kTeamTwin)->geometry(), QRect(margin + 2 * step, topOf(9), boxWidth, hour));
  // 23:00 for two hours: cut at the column's bottom (the margin hour below midnight holds one).
  EXPECT_EQ(boxes.value(kTeamNight)->geometry().top(), topOf(23));
  // At one pixel per dip the box starts at 1440 and two hours take it to 1560, the column's
  // height. bottom() names the last row inside, hence the - 1.
  EXPECT_EQ(boxes.value(kTeamNight)->geometry().bottom(), monday->height() - 1);
  EXPECT_EQ(monday->height(), dpi.dipToLogicalY(26 * 60));

  // Tuesday holds the night meeting from its start in the margin hour above midnight.
  const ScheduleDateColumn* tuesday = grid.columns().at(1);
  ASSERT_EQ(tuesday->meetingWidgets().size(), 1);
  // Monday 23:00 is one hour before Tuesday's midnight, so its position is (-1 + 1) x 60 = 0.
  EXPECT_EQ(tuesday->meetingWidgets().first()->geometry().top(), 0);

  // The columns fill the viewport without gaps; the model knows each width for the header.
  int x = 0;
  for (const ScheduleDateColumn* column : grid.columns()) {
    EXPECT_EQ(column->x(), x);
    EXPECT_EQ(model->dateColumnPixelWidthInDip(column->date()), dpi.logicalToDipX(column->width()));
    x += column->width();
  }
  EXPECT_EQ(x, 1400);
  EXPECT_EQ(grid.width(), 1400);
  writeScreenshot(grid.grab(QRect(0, topOf(8), grid.width(), 5 * hour)).toImage(), QStringLiteral("meetings_view_grid_week_morning"));

  // A meeting deleted on the server: the others close up.
  ASSERT_TRUE(peer->deleteTextMessage(kTeamMorning));
  ASSERT_TRUE(waitUntil([&] { return boxesOf(grid.columns().at(0)).size() == 3; }, 5000));
  view_util_test::nextTurns();
  // The boxes are fetched afresh, as the earlier map still holds the pointer of the deleted one.
  // With one overlapping meeting fewer ahead of it, the twin moves from level 2 to 1.
  EXPECT_EQ(boxesOf(grid.columns().at(0)).value(kTeamTwin)->indentLevel(), 1);

  // A meeting created on the server appears in its day.
  const TextMessage posted = peer->postMeeting(kBob, kSideRoom, QStringLiteral("Friday"),
                                               DateTimeDuration(localMillis(kMonday.addDays(4), 13, 0), kHour / 4));
  ASSERT_TRUE(waitUntil([&] { return boxesOf(grid.columns().at(4)).contains(posted.textMessageId()); }, 5000));
  view_util_test::nextTurns();
  MeetingWidget* shortBox = boxesOf(grid.columns().at(4)).value(posted.textMessageId());
  EXPECT_TRUE(shortBox->isVisible());
  EXPECT_EQ(shortBox->height(), shortBox->minimumSizeHint().height());  // 15 minutes: one text line
  EXPECT_EQ(shortBox->y(), topOf(13));

  // A longer hour relays everything out; a shorter period drops columns.
  model->setTimeLineHourPixelLengthInDip(30);
  view_util_test::nextTurns();
  // Half of the former 60 dip an hour: the column shrinks from 1560 to 780 dip.
  EXPECT_EQ(grid.columns().at(0)->height(), dpi.dipToLogicalY(26 * 30));
  model->setPeriod(kMonday.addDays(2), kMonday.addDays(3));
  view_util_test::nextTurns();
  ASSERT_EQ(grid.columns().size(), 2);
  EXPECT_EQ(grid.columns().at(0)->date(), kMonday.addDays(2));
  // The end lies before the start, which gives a grid without columns and without size.
  model->setPeriod(kMonday.addDays(3), kMonday);
  view_util_test::nextTurns();
  EXPECT_TRUE(grid.columns().isEmpty());
  EXPECT_EQ(grid.size(), QSize(0, 0));
}

// Covers three ways of sharing a width: a single column takes all of it, a column wider than its
// even share keeps its hint, and hints that do not fit make the grid wider than the viewport.
TEST_F(ScheduleWidgetsPeerTest, NarrowColumnsShareTheViewportAndWideOnesKeepTheirWidth) {
  QWidget viewport(stack->mainWindow());
  model->setPeriod(kMonday.addDays(2), kMonday.addDays(2));
  viewport.resize(700, 400);
  ScheduleGridWidget grid(model.get(), &viewport);
  grid.show();
  viewport.show();
  view_util_test::nextTurns();
  ASSERT_EQ(grid.columns().size(), 1);
  EXPECT_EQ(grid.columns().at(0)->width(), 700);

  // Monday is wider (two indent levels) than its even share of a viewport that still holds every
  // hint; it keeps its width and the rest share what is left.
  const DpiInfo dpi(&grid);
  const int mondayWidth = dpi.dipToLogicalX(120);
  // A column without indents needs 84 + 2 x 8 = 100 dip.
  const int narrowWidth = dpi.dipToLogicalX(100);
  const int viewportWidth = 600;
  // These two checks are preconditions. 120 dip must exceed 150 pixels and 420 dip must fit into
  // 600, which holds for a scale above 1.25 and up to about 1.42. When changing the viewport's
  // width, keep both true or the case is no longer tested.
  ASSERT_GT(mondayWidth, viewportWidth / 4);
  ASSERT_GE(viewportWidth, mondayWidth + 3 * narrowWidth);
  viewport.resize(viewportWidth, 400);
  model->setPeriod(kMonday, kMonday.addDays(3));
  view_util_test::nextTurns();
  ASSERT_EQ(grid.columns().size(), 4);
  EXPECT_EQ(grid.columns().at(0)->width(), mondayWidth);
  const int each = (viewportWidth - mondayWidth) / 3;
  EXPECT_EQ(grid.columns().at(1)->width(), each);
  EXPECT_EQ(grid.columns().at(2)->width(), each);
  // The last column takes the remainder of the division. If Monday has 160, the others share 440:
  // 146, 146 and 148.
  EXPECT_EQ(grid.columns().at(3)->width(), viewportWidth - mondayWidth - 2 * each);
  EXPECT_EQ(grid.width(), viewportWidth);
  // Hints that overflow the viewport are kept.
  viewport.resize(300, 400);
  // The viewport is a plain widget, so the test asks the grid itself for a new layout after the
  // resize.
  grid.invalidateLayout();
  view_util_test::nextTurns();
  EXPECT_EQ(grid.width(), mondayWidth + 3 * dpi.dipToLogicalX(100));
}

// The width decides the number of days, and the time of day decides the vertical position. The
// second half uses its own model, because the first was created before the clock was set.
TEST_F(ScheduleWidgetsPeerTest, ScrollAreaTakesItsDaysFromItsWidthAndScrollsToNow) {
  auto* grid = new ScheduleGridWidget(model.get(), nullptr);
  ScheduleScrollArea area(model.get(), grid, stack->mainWindow());
  area.setWidgetResizable(false);
  area.show();
  const int desired = DpiInfo(&area).dipToLogicalX(150);
  model->setPeriod(kMonday, kMonday.addDays(3));
  // The expected count is the number of whole 150 dip columns that fit, less one, but at least 1.
  // At one pixel per dip 449 fits two and gives 1, 450 fits three and gives 2, 1050 fits seven and
  // gives 6.
  struct Case {
    int width;
    qint64 days;
  } cases[] = {{2 * desired - 1, 1}, {2 * desired, 1}, {3 * desired - 1, 1}, {3 * desired, 2}, {7 * desired, 6}};
  for (const Case& c : cases) {
    area.resize(c.width, 500);
    view_util_test::nextTurns();
    EXPECT_EQ(model->daysCount(), c.days) << c.width;
    // The start stays put and the end moves, so resizing does not lose the reader's place.
    EXPECT_EQ(model->periodStart(), kMonday) << c.width;
  }
  ASSERT_EQ(grid->columns().size(), 6);
  EXPECT_EQ(grid->width(), area.viewport()->width());

  // The same number of days: the period stays, the grid takes the new width.
  QSignalSpy periodChanged(model.get(), &MeetingsViewModel::periodChanged);
  // 40 pixels more do not make room for an eighth column, so the count stays at 6 and no signal
  // may come.
  area.resize(7 * desired + 40, 500);
  view_util_test::nextTurns();
  EXPECT_TRUE(periodChanged.isEmpty());
  EXPECT_EQ(grid->width(), area.viewport()->width());

  // 9:30: the line of that time comes to the middle of the viewport.
  ManualUtcClock clock(localMillis(kMonday, 9, 30));
  MeetingsViewModel timed(stack->viewContext, nullptr);
  auto* timedGrid = new ScheduleGridWidget(&timed, nullptr);
  ScheduleScrollArea timedArea(&timed, timedGrid, stack->mainWindow());
  timedArea.setWidgetResizable(false);
  timedArea.resize(3 * desired, 400);
  timedArea.show();
  view_util_test::nextTurns();
  const int hour = DpiInfo(&timedArea).dipToLogicalY(60);
  timedArea.horizontalScrollBar()->setValue(0);
  timedArea.scrollToCurrentTime();
  // 9.5 hours plus the margin hour above midnight.
  const int y = int(std::floor(10.5 * hour));
  EXPECT_EQ(timedArea.verticalScrollBar()->value(), y - timedArea.viewport()->height() / 2);
  writeScreenshot(&timedArea, QStringLiteral("meetings_view_scrolled_to_now"));

  // The current-time line crosses the columns at 9:30 and follows the clock's minutes.
  const int freeX = timedGrid->width() - 5;  // the last column holds no meeting
  const QColor accent = MPalette::instance(timedGrid)->accent();
  EXPECT_EQ(timedGrid->grab().toImage().pixelColor(freeX, y), accent);
  clock.advance(30 * 60'000);
  // Runs the due timers by hand; advancing the manual clock and serving the timers replaces half
  // an hour of waiting.
  GreenTimerContext::instanceForCurrentThread()->onService();
  const QImage later = timedGrid->grab().toImage();
  EXPECT_NE(later.pixelColor(freeX, y), accent);
  // 10:00 plus the margin hour makes 11 hours from the top. The check before it makes sure that
  // the old line was erased.
  EXPECT_EQ(later.pixelColor(freeX, 11 * hour), accent);
}

// The header is checked without a grid, so no column widths have been reported and each day has
// the default 150 dip.
TEST_F(ScheduleWidgetsPeerTest, HeaderMarksTodayAndFollowsTheScrollAndTheTimeLineLabelsHours) {
  ManualUtcClock clock(localMillis(kMonday.addDays(1), 12, 0));
  QWidget host(stack->mainWindow());
  host.resize(900, 200);
  ScheduleHeader header(model.get(), &host);
  ScheduleTimeLine timeLine(model.get(), &host);
  const DpiInfo dpi(&header);
  EXPECT_EQ(header.sizeHint(), dpi.dipToLogical(QSize(7 * 150, 40)));
  EXPECT_EQ(timeLine.sizeHint().width(), QFontMetrics(timeLine.font()).horizontalAdvance(QStringLiteral("  00:00  ")));
  header.setGeometry(0, 0, 900, header.sizeHint().height());
  // The padding stands for the width of the hour labels and the offset for the horizontal scroll
  // position; the view sets the one, scrolling changes the other.
  header.setLeftPadding(50);
  header.setOffset(120);
  host.show();
  view_util_test::nextTurns();

  // Monday starts at 50 - 120 = -70; Tuesday (today) follows it and is tinted.
  const int cellWidth = dpi.dipToLogicalX(150);
  const int tuesdayLeft = -70 + cellWidth;
  const QImage image = header.grab().toImage();
  // Samples three pixels on either side of Tuesday's left edge and three past its right edge, near
  // the top to stay clear of the text. Equal colours outside and a different one inside show that
  // a single day is tinted.
  const QColor base = image.pixelColor(tuesdayLeft - 3, 4);
  const QColor today = image.pixelColor(tuesdayLeft + 3, 4);
  EXPECT_NE(base, today);
  EXPECT_EQ(image.pixelColor(tuesdayLeft + cellWidth + 3, 4), base);
  writeScreenshot(image, QStringLiteral("meetings_view_header"));

  timeLine.setGeometry(0, 0, timeLine.sizeHint().width(), 400);
  timeLine.setOffset(dpi.dipToLogicalY(60) * 8);  // 7:00 at the top
  writeScreenshot(&timeLine, QStringLiteral("meetings_view_time_line"));
}

// Sets the process's time zone for a scope (POSIX TZ text) and puts the previous one back.
class ScopedTimeZone {
 public:
  // Both members are read before the variable is overwritten. The time zone belongs to the whole
  // process, so it also changes for code outside the test while this object lives.
  explicit ScopedTimeZone(const char* tz) : m_hadTz(qEnvironmentVariableIsSet("TZ")), m_previous(qgetenv("TZ")) {
    qputenv("TZ", tz);
    // The C library keeps the zone it has read; tzset() makes it read TZ again, here and after
    // restoring.
    tzset();
  }
  ~ScopedTimeZone() {
    // qgetenv gives an empty array both for an unset and for an empty variable, so the flag
    // decides whether to restore or to remove it.
    if (m_hadTz) {
      qputenv("TZ", m_previous);
    } else {
      qunsetenv("TZ");
    }
    tzset();
  }

 private:
  bool m_hadTz;
  QByteArray m_previous;
};

// Columns must go by local days even where the UTC day differs.
TEST_F(ScheduleWidgetsPeerTest, MeetingEarlyInTheLocalDayEastOfUtcAppearsInItsLocalColumn) {
  // POSIX counts the offset westwards, so the minus sign means east. Declared first, the zone is
  // in force for the times computed below and outlasts the grid.
  ScopedTimeZone zone("UTC-2");  // two hours ahead of UTC
  const QDate saturday = kMonday.addDays(5);
  QWidget viewport(stack->mainWindow());
  viewport.resize(1400, 700);
  ScheduleGridWidget grid(model.get(), &viewport);
  grid.show();
  viewport.show();
  view_util_test::nextTurns();

  const TextMessage posted = peer->postMeeting(kBob, kTeamRoom, QStringLiteral("Early"),
                                               DateTimeDuration(localMillis(saturday, 1, 0), kHour));
  ASSERT_TRUE(waitUntil([&] { return !model->meetingMessage(posted.textMessageId()).isNull(); }, 5000));
  view_util_test::nextTurns();
  const meetings_view_impl::MeetingsViewModelItem item(model->meetingMessage(posted.textMessageId()));
  EXPECT_FALSE(item.intersects(saturday));  // it lies in the UTC day before
  EXPECT_EQ(model->meetingsForDate(saturday).indexOfMeeting(posted.textMessageId()), 0);
  EXPECT_TRUE(boxesOf(grid.columns().at(5)).contains(posted.textMessageId()));
  // Friday's column reaches one margin hour past midnight, to Saturday 1:00. The meeting starts
  // just there, so it must not show up in that column.
  EXPECT_FALSE(boxesOf(grid.columns().at(4)).contains(posted.textMessageId()));
}

// The icons are looked up at run time, so a wrong or absent resource would not stop the build; it
// shows here as a null icon.
TEST(MeetingsResourcesTest, ToolBarIconsLoad) {
  const meetings_view_impl::Resources& resources = meetings_view_impl::Resources::global();
  EXPECT_FALSE(resources.scrollOneDayForwardIcon.isNull());
  EXPECT_FALSE(resources.scrollOneDayBackwardIcon.isNull());
  EXPECT_FALSE(resources.scrollToBeginningIcon.isNull());
  EXPECT_FALSE(resources.scrollToEndIcon.isNull());
}

}  // namespace schedule_widgets_test
