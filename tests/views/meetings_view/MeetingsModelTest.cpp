// The meetings of the user gathered per local date, the room filter stored in the profile, the
// period and the sizes of the schedule, over a profile stack logged in to the protocol peer.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

#include "MeetingsViewTestSupport.h"
#include "config/Opts.h"
#include "core/time/GreenTimerContext.h"
#include "core/time/UtcClock.h"
#include "engine/TextMessageEngine.h"
#include "views/meetings_view/impl/MeetingsFilter.h"
#include "views/meetings_view/impl/MeetingsViewConfig.h"
#include "views/meetings_view/impl/MeetingsViewModel.h"

namespace meetings_model_test {

using meetings_view_impl::MeetingsFilter;
using meetings_view_impl::MeetingsViewConfig;
using meetings_view_impl::MeetingsViewModel;
using meetings_view_impl::MeetingsViewModelItem;
using meetings_view_impl::MeetingsViewModelItemList;
using namespace meetings_view_test;

// Checks the schedule's data from the bottom up: first the item list, the item spans and the
// stored configuration as plain values, then the room filter and the view model on top of the peer
// fixture. The peer tests share one pattern: build the object on the stack's view context, set a
// period, attach signal spies, cause a change, then compare signals and per-date lists. Changes
// made on the peer arrive through the event loop and are waited for, while filter and period
// changes are checked right after the call. Two tests replace real time with a manual clock.
// Reducing a list to its ids lets one comparison cover both content and order.
QList<qint64> idsOf(const MeetingsViewModelItemList& list) {
  QList<qint64> ids;
  for (const MeetingsViewModelItem& item : list.items) ids.append(item.meetingId);
  return ids;
}

// ---- values without a server ----

TEST(MeetingsViewModelItemListTest, KeepsDisplayOrderAndIdLookupThroughInsertsUpdatesAndRemovals) {
  MeetingsViewModelItemList list;
  list.insertItem(MeetingsViewModelItem(5, 2000, 100));
  list.insertItem(MeetingsViewModelItem(9, 1000, 100));
  list.insertItem(MeetingsViewModelItem(3, 1000, 100));  // same start and length: smaller id first
  list.insertItem(MeetingsViewModelItem(7, 1000, 500));  // same start: longer first
  list.insertItem(MeetingsViewModelItem(8, 0, 100));     // null: ignored
  // Start time ranks first, so 5 at 2000 comes last. Of the three items at 1000, the longer 7
  // leads, and 3 precedes 9 by id.
  EXPECT_EQ(idsOf(list), (QList<qint64>{7, 3, 9, 5}));

  list.insertItem(MeetingsViewModelItem(7, 3000, 500));  // an update replaces the earlier entry
  // Moving 7 from 1000 to 3000 takes it from the front to the end, and the list still holds four
  // entries.
  EXPECT_EQ(idsOf(list), (QList<qint64>{3, 9, 5, 7}));
  list.removeMeting(9);
  list.removeMeting(42);  // unknown: nothing
  EXPECT_EQ(idsOf(list), (QList<qint64>{3, 5, 7}));
  // An insert or removal in the middle shifts the later items, so their stored positions must be
  // renumbered. Looking up every remaining id shows that none points at an old place.
  for (qsizetype i = 0; i < list.items.size(); ++i) {
    EXPECT_EQ(list.indexOfMeeting(list.items.at(i).meetingId), i);
    EXPECT_EQ(list.findByMeetingId(list.items.at(i).meetingId), list.items.at(i));
  }
  // The lookup table is sorted by id in strictly descending order, which also rules out two
  // entries for one meeting.
  for (qsizetype i = 1; i < list.meetingIdToIndex.size(); ++i)
    EXPECT_GT(list.meetingIdToIndex.at(i - 1).first, list.meetingIdToIndex.at(i).first);
  EXPECT_EQ(list.indexOfMeeting(9), -1);
  EXPECT_TRUE(list.findByMeetingId(9).isNull());
  list.clear();
  EXPECT_TRUE(list.items.isEmpty());
  EXPECT_TRUE(list.meetingIdToIndex.isEmpty());
}

TEST(MeetingsViewModelItemTest, DatesAndOverlapsFollowHalfOpenSpans) {
  const QDate day(2026, 12, 14);
  const MeetingsViewModelItem lateNight(1, localMillis(day, 23, 0), 2 * kHour);
  EXPECT_EQ(lateNight.affectedDatesRange(), qMakePair(day, day.addDays(1)));
  const MeetingsViewModelItem toMidnight(2, localMillis(day, 23, 0), kHour);
  // The span ends exactly at midnight, yet the next day still counts as affected, because the
  // range runs up to the date of the end instant. The weekly lists further down show the same:
  // kTeamToMidnight appears under two dates.
  EXPECT_EQ(toMidnight.affectedDatesRange(), qMakePair(day, day.addDays(1)));
  EXPECT_DOUBLE_EQ(lateNight.durationHours(), 2.0);

  // Covers 1000 up to but not including 2000. The item from 1 to 1000 and the one starting at 2000
  // only touch it, while the one starting at 1999 shares the last millisecond. The second case
  // starts at 1 because a start of 0 would make the item null, and a null item intersects nothing.
  const MeetingsViewModelItem a(3, 1000, 1000);
  struct Case {
    MeetingsViewModelItem other;
    bool expected;
  } cases[] = {
      {MeetingsViewModelItem(4, 2000, 1000), false},  // touches at the end
      {MeetingsViewModelItem(4, 1, 999), false},      // touches at the start
      {MeetingsViewModelItem(4, 1999, 5), true},
      {MeetingsViewModelItem(4, 500, 5000), true},
      {MeetingsViewModelItem(), false},
  };
  for (const Case& c : cases) EXPECT_EQ(a.intersects(c.other), c.expected) << c.other.dateTimeUtcMillis;
  EXPECT_FALSE(a.intersects(QDate()));
  EXPECT_TRUE(a.intersects(QDate(1970, 1, 1)));
  // Both ends of the date range are included: lateNight touches day and day plus 1, so a range
  // ending on day meets it and one starting at day plus 2 does not.
  EXPECT_TRUE(lateNight.intersects(day.addDays(-3), day));
  EXPECT_FALSE(lateNight.intersects(day.addDays(2), day.addDays(9)));
}

TEST(MeetingsViewConfigTest, ReadsSortedUniqueRoomsAndComparesSelectionsOnly) {
  Opts opts;
  // Out of order and with 57 twice on purpose: reading must yield 12, 57, and writing back must
  // keep that form.
  opts.putInt64List(QStringLiteral("selectedRoomIds"), {57, 12, 57});
  MeetingsViewConfig config;
  config.fromOpts(opts);
  EXPECT_EQ(config.selectedRoomIds.toList(), (QList<qint64>{12, 57}));
  EXPECT_EQ(config.toOpts().getInt64List(QStringLiteral("selectedRoomIds"), {}), (QList<qint64>{12, 57}));
  EXPECT_EQ(config.subKey(), QStringLiteral("MeetingsView"));
  EXPECT_EQ(config.className(), QStringLiteral("meetings_view_impl::MeetingsViewConfig"));

  MeetingsViewConfig other;
  EXPECT_FALSE(config == other);
  // Copying the room selection alone is enough to make the two configurations equal.
  other.selectedRoomIds = config.selectedRoomIds;
  EXPECT_TRUE(config == other);
  EXPECT_TRUE(config.onSubclassEquals(other));
  EXPECT_TRUE(MeetingsViewConfig().selectedRoomIds.isEmpty());
}

// ---- over the peer ----

class MeetingsModelPeerTest : public MeetingsPeerFixture {};

TEST_F(MeetingsModelPeerTest, FilterHidesAllButMeetingsOfSelectedRoomsAndStoresTheChoice) {
  MeetingsFilter filter(stack->viewContext, nullptr);
  QSignalSpy updated(&filter, &MeetingsFilter::updated);
  EXPECT_TRUE(filter.selectedRoomsIds().isEmpty());
  // A result of true means hidden. An empty selection stands for all rooms, so both meetings pass,
  // while a regular message and an unknown id are hidden whatever the selection.
  EXPECT_FALSE(filter.filter(kTeamMorning));
  EXPECT_FALSE(filter.filter(kSideMeeting));
  EXPECT_TRUE(filter.filter(kRegularMessage));
  EXPECT_TRUE(filter.filter(424242));

  filter.setSelectedRoomsIds(FlatSet<qint64>{kSideRoom});
  EXPECT_EQ(updated.size(), 1);
  EXPECT_TRUE(filter.filter(kTeamMorning));
  EXPECT_FALSE(filter.filter(kSideMeeting));
  EXPECT_TRUE(filter.filter(kRegularMessage));
  // The setter itself has already written the choice to the profile; no separate save call is
  // needed.
  EXPECT_EQ(MeetingsViewConfig::getFrom(stack->viewContext->profile()).selectedRoomIds,
            FlatSet<qint64>{kSideRoom});

  filter.setSelectedRoomsIds(FlatSet<qint64>{kSideRoom});  // the same: no save, no signal
  EXPECT_EQ(updated.size(), 1);

  // A second filter of the profile starts from the stored choice.
  MeetingsFilter again(stack->viewContext, nullptr);
  EXPECT_EQ(again.selectedRoomsIds(), FlatSet<qint64>{kSideRoom});
}

TEST_F(MeetingsModelPeerTest, GathersTheWeekPerLocalDateInDisplayOrder) {
  MeetingsViewModel model(stack->viewContext, nullptr);
  model.setPeriod(kMonday, kMonday.addDays(6));
  EXPECT_EQ(model.daysCount(), 7);
  // A meeting is listed under each date it affects, so kTeamNight, which runs past midnight,
  // appears on this day and again on the next.
  EXPECT_EQ(idsOf(model.meetingsForDate(kMonday)), (QList<qint64>{kTeamLong, kTeamMorning, kTeamTwin, kTeamNight}));
  EXPECT_EQ(idsOf(model.meetingsForDate(kMonday.addDays(1))), (QList<qint64>{kTeamNight}));
  EXPECT_EQ(idsOf(model.meetingsForDate(kMonday.addDays(2))), (QList<qint64>{kSideMeeting, kTeamToMidnight}));
  EXPECT_EQ(idsOf(model.meetingsForDate(kMonday.addDays(3))), (QList<qint64>{kTeamToMidnight}));
  EXPECT_TRUE(model.meetingsForDate(kMonday.addDays(4)).items.isEmpty());
  EXPECT_EQ(model.earliestMeetingDate(), kMonday);
  // The latest date comes from the end of kTeamToMidnight, not from its start on kMonday plus 2.
  EXPECT_EQ(model.latestMeetingDate(), kMonday.addDays(3));

  // Outside the period nothing is handed out.
  model.setPeriod(kMonday.addDays(1), kMonday.addDays(2));
  EXPECT_TRUE(model.meetingsForDate(kMonday).items.isEmpty());
}

TEST_F(MeetingsModelPeerTest, MeetingsCreatedMovedAndDeletedOnTheServerFollowWithoutReopening) {
  MeetingsViewModel model(stack->viewContext, nullptr);
  model.setPeriod(kMonday, kMonday.addDays(6));
  // The spies are attached after the period is set, so they hold only what the server's changes
  // cause.
  QSignalSpy created(&model, &MeetingsViewModel::meetingCreated);
  QSignalSpy updated(&model, &MeetingsViewModel::meetingUpdated);
  QSignalSpy deleted(&model, &MeetingsViewModel::meetingDeleted);
  QSignalSpy minMax(&model, &MeetingsViewModel::minMaxMeetingDateMayHaveChanged);

  const DateTimeDuration friday(localMillis(kMonday.addDays(4), 14, 0), kHour);
  const TextMessage posted = peer->postMeeting(kBob, kTeamRoom, QStringLiteral("Review"), friday);
  ASSERT_FALSE(posted.isNull());
  // Waiting runs the event loop, without which the peer's notice would not reach the model.
  ASSERT_TRUE(created.wait(5000));
  EXPECT_EQ(created.last().at(0).value<MeetingsViewModelItem>().meetingId, posted.textMessageId());
  EXPECT_EQ(idsOf(model.meetingsForDate(kMonday.addDays(4))), (QList<qint64>{posted.textMessageId()}));
  EXPECT_EQ(model.latestMeetingDate(), kMonday.addDays(4));
  // Only a lower bound, since the signal says the dates may have changed and may come more than
  // once.
  EXPECT_GE(minMax.size(), 1);

  // Moved to Saturday: leaves Friday's list, enters Saturday's, old and new item announced.
  const DateTimeDuration saturday(localMillis(kMonday.addDays(5), 10, 0), 2 * kHour);
  peer->setMeetingDateTimeDuration(posted.textMessageId(), saturday);
  ASSERT_TRUE(updated.wait(5000));
  // The signal carries the new item first and the old one second; a receiver that swaps them would
  // clear the wrong date.
  const auto newItem = updated.last().at(0).value<MeetingsViewModelItem>();
  const auto oldItem = updated.last().at(1).value<MeetingsViewModelItem>();
  EXPECT_EQ(newItem.dateTimeUtcMillis, saturday.dateTimeUtcMillis());
  EXPECT_EQ(oldItem.dateTimeUtcMillis, friday.dateTimeUtcMillis());
  EXPECT_TRUE(model.meetingsForDate(kMonday.addDays(4)).items.isEmpty());
  EXPECT_EQ(idsOf(model.meetingsForDate(kMonday.addDays(5))), (QList<qint64>{posted.textMessageId()}));

  // Deleted: its date leaves the map and the latest date falls back.
  ASSERT_TRUE(peer->deleteTextMessage(posted.textMessageId()));
  ASSERT_TRUE(deleted.wait(5000));
  EXPECT_EQ(deleted.last().at(0).value<MeetingsViewModelItem>().meetingId, posted.textMessageId());
  EXPECT_TRUE(model.meetingsForDate(kMonday.addDays(5)).items.isEmpty());
  EXPECT_EQ(model.latestMeetingDate(), kMonday.addDays(3));

  // A regular message announces nothing: the next announcement is the next meeting's.
  const qsizetype createdBefore = created.size();
  // Posted before the meeting, so that a wrong announcement for it would arrive first and show up
  // in the count or the id below.
  peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("plain"));
  const TextMessage next = peer->postMeeting(kBob, kSideRoom, QStringLiteral("Next"), friday);
  ASSERT_TRUE(created.wait(5000));
  EXPECT_EQ(created.size(), createdBefore + 1);
  EXPECT_EQ(created.last().at(0).value<MeetingsViewModelItem>().meetingId, next.textMessageId());
}

TEST_F(MeetingsModelPeerTest, NewFilterRegathersAndMovesThePeriodOntoTheMeetings) {
  MeetingsViewModel model(stack->viewContext, nullptr);
  // Three days well before any of the meetings, so the period has to move once the filter changes.
  model.setPeriod(kMonday.addDays(-20), kMonday.addDays(-18));
  QSignalSpy refreshed(&model, &MeetingsViewModel::meetingsRefreshed);
  QSignalSpy periodChanged(&model, &MeetingsViewModel::periodChanged);
  // The activated meeting is in a room that the new filter hides, and the id must read -1
  // afterwards.
  model.setMeetingActivated(kTeamMorning, true);

  model.meetingsFilter()->setSelectedRoomsIds(FlatSet<qint64>{kSideRoom});
  EXPECT_EQ(refreshed.size(), 1);
  EXPECT_EQ(model.activatedMeetingId(), -1);
  // Three days, shifted to start on the one date holding a side-room meeting.
  EXPECT_EQ(model.period(), qMakePair(kMonday.addDays(2), kMonday.addDays(4)));
  EXPECT_EQ(periodChanged.size(), 1);
  EXPECT_EQ(idsOf(model.meetingsForDate(kMonday.addDays(2))), (QList<qint64>{kSideMeeting}));

  // An empty selection brings back the other rooms, so kTeamToMidnight joins kSideMeeting again on
  // this date.
  model.meetingsFilter()->setSelectedRoomsIds(FlatSet<qint64>{});
  EXPECT_EQ(refreshed.size(), 2);
  EXPECT_EQ(idsOf(model.meetingsForDate(kMonday.addDays(2))), (QList<qint64>{kSideMeeting, kTeamToMidnight}));
}

// Debug lines as the test clock sees them; the gathering's own line costs a second of it, as a
// slow gathering would.
class SlowGatheringLog {
 public:
  // A Qt message handler is a plain function without user data, so the clock and the lines have to
  // be static, and only one instance may exist at a time. The clock is set before the handler is
  // installed because handle() dereferences it; the destructor goes the other way round for the
  // same reason.
  explicit SlowGatheringLog(ManualUtcClock* clock) {
    s_clock = clock;
    s_lines.clear();
    m_previous = qInstallMessageHandler(&SlowGatheringLog::handle);
  }
  ~SlowGatheringLog() {
    qInstallMessageHandler(m_previous);
    s_clock = nullptr;
  }
  // A copy would restore the previous handler a second time.
  SlowGatheringLog(const SlowGatheringLog&) = delete;
  SlowGatheringLog& operator=(const SlowGatheringLog&) = delete;

  static constexpr qint64 kGatheringMillis = 1000;
  static const QStringList& lines() { return s_lines; }

 private:
  // Messages are kept but not passed on to the previous handler, so nothing is printed while an
  // instance lives.
  static void handle(QtMsgType, const QMessageLogContext&, const QString& message) {
    s_lines.append(message);
    // Tied to the exact start of the model's log line: if that text changes, the clock no longer
    // jumps and the total of 1031 checked at the end of the test fails.
    if (message.startsWith(QStringLiteral("\nID FETCH TIME: "))) s_clock->advance(kGatheringMillis);
  }

  static inline ManualUtcClock* s_clock = nullptr;
  static inline QStringList s_lines;
  QtMessageHandler m_previous = nullptr;
};

TEST_F(MeetingsModelPeerTest, FilterUpdateLineTimesTheWidgetsRebuildAndThePeriodChangeWithoutTheGathering) {
  ManualUtcClock clock(localMillis(kMonday, 8, 0));
  MeetingsViewModel model(stack->viewContext, nullptr);
  model.setPeriod(kMonday.addDays(-20), kMonday.addDays(-18));
  // What the widgets and the tool bar take for each signal.
  QObject::connect(&model, &MeetingsViewModel::meetingsRefreshed, &model, [&clock] { clock.advance(7); });
  // The lambdas run inside the emit, on the same thread, so each advance falls within the stretch
  // the model is timing. They hold the clock by reference, which is why it is declared before the
  // model.
  QObject::connect(&model, &MeetingsViewModel::minMaxMeetingDateMayHaveChanged, &model, [&clock] { clock.advance(4); });
  QObject::connect(&model, &MeetingsViewModel::periodChanged, &model, [&clock] { clock.advance(20); });

  const qint64 before = clock.now();
  {
    SlowGatheringLog log(&clock);
    model.meetingsFilter()->setSelectedRoomsIds(FlatSet<qint64>{kSideRoom});
    // 7 for the refresh and 4 for the date signal make 11, the period change adds 20, and the
    // total is 31. The 1000 spent gathering must appear in none of them.
    EXPECT_TRUE(log.lines().contains(QStringLiteral("\nREFRESH TIME: 11\nPERIOD CHANGE TIME: 20\nFILTER UPDATE FULL TIME: 31")))
        << log.lines().join(QLatin1Char('|')).toStdString();
  }
  // The gathering did run inside the filter change, and took its second.
  EXPECT_EQ(clock.now() - before, SlowGatheringLog::kGatheringMillis + 31);
  EXPECT_EQ(model.period(), qMakePair(kMonday.addDays(2), kMonday.addDays(4)));
}

TEST_F(MeetingsModelPeerTest, PeriodSizesAndActivationFollowTheirRules) {
  MeetingsViewModel model(stack->viewContext, nullptr);
  QSignalSpy periodChanged(&model, &MeetingsViewModel::periodChanged);
  QSignalSpy widthChanged(&model, &MeetingsViewModel::dateColumnPixelWidthChanged);
  QSignalSpy activated(&model, &MeetingsViewModel::activatedMeetingChanged);

  model.setPeriod(kMonday, kMonday.addDays(2));
  // Setting the same period again must not emit a second signal.
  model.setPeriod(kMonday, kMonday.addDays(2));
  EXPECT_EQ(periodChanged.size(), 1);
  // Three days at the default 150 give 450, and the height is 26 times the default hour length of
  // 60.
  EXPECT_EQ(model.idealScheduleSizeInDip(), QSize(450, 26 * 60));

  model.setDateColumnPixelWidthInDip(kMonday, 0);  // 0 is a width
  model.setDateColumnPixelWidthInDip(kMonday, 0);
  model.setDateColumnPixelWidthInDip(kMonday.addDays(1), -1);  // nothing stored: nothing to forget
  model.setDateColumnPixelWidthInDip(QDate(), 30);
  // Only the first of the four calls changes anything: the second repeats the value, the third has
  // nothing to forget and the fourth has an invalid date.
  EXPECT_EQ(widthChanged.size(), 1);
  model.setTimeLineHourPixelLengthInDip(40);
  // The stored 0 counts as a width, so the sum is 0 + 150 + 150 = 300; treating 0 as unset would
  // give 450.
  EXPECT_EQ(model.idealScheduleSizeInDip(), QSize(300, 26 * 40));
  // A width of -1 forgets the stored one and returns the date to the default, which counts as a
  // change.
  model.setDateColumnPixelWidthInDip(kMonday, -1);
  EXPECT_EQ(widthChanged.size(), 2);
  EXPECT_EQ(model.dateColumnPixelWidthInDip(kMonday), 150);

  model.setMeetingActivated(kRegularMessage, true);  // no meeting: logged and ignored
  model.setMeetingActivated(424242, true);
  EXPECT_TRUE(activated.isEmpty());
  model.setMeetingActivated(kTeamMorning, true);
  ASSERT_EQ(activated.size(), 1);
  // The arguments are the newly activated id and the previous one, with -1 for none.
  EXPECT_EQ(activated.last(), (QList<QVariant>{kTeamMorning, qint64(-1)}));
  // The period leaves the activated meeting behind: announced as gone, the id kept.
  model.setPeriod(kMonday.addDays(5), kMonday.addDays(6));
  ASSERT_EQ(activated.size(), 2);
  EXPECT_EQ(activated.last(), (QList<QVariant>{qint64(-1), kTeamMorning}));
  // The signal reported -1, but the getter still returns the id, so the two differ while the
  // meeting lies outside the period.
  EXPECT_EQ(model.activatedMeetingId(), kTeamMorning);
  model.setMeetingActivated(kSideMeeting, false);  // clearing with any id clears
  EXPECT_EQ(model.activatedMeetingId(), -1);

  // A reversed period becomes the null period.
  periodChanged.clear();
  model.setPeriod(kMonday.addDays(3), kMonday);
  EXPECT_EQ(periodChanged.size(), 1);
  EXPECT_FALSE(model.isPeriodValid());
  EXPECT_EQ(model.daysCount(), 0);
  // Without a valid period there is no ideal size, and the result is Qt's invalid size, not an
  // empty one.
  EXPECT_EQ(model.idealScheduleSizeInDip(), QSize(-1, -1));
  EXPECT_TRUE(model.meetingsForDate(kMonday).items.isEmpty());
}

TEST_F(MeetingsModelPeerTest, CurrentTimeRefreshesAfterEachMinuteOfTheDrivenClock) {
  // Starts at 9:30:45, 15 seconds short of the next minute. The clock comes before the model
  // because the model reads the current date, and from it a one-day default period, when it is
  // built.
  ManualUtcClock clock(localMillis(kMonday.addDays(1), 9, 30) + 45'000);
  MeetingsViewModel model(stack->viewContext, nullptr);
  EXPECT_EQ(model.currDateTime().date(), kMonday.addDays(1));
  EXPECT_EQ(model.period(), qMakePair(kMonday.addDays(1), kMonday.addDays(1)));
  QSignalSpy refreshed(&model, &MeetingsViewModel::currDateTimeChanged);

  clock.advance(14'000);
  // Runs the thread's due timers by hand, so the test needs no real waiting. At 9:30:59 none is
  // due.
  GreenTimerContext::instanceForCurrentThread()->onService();
  EXPECT_TRUE(refreshed.isEmpty());
  clock.advance(1'000);  // 9:31:00
  GreenTimerContext::instanceForCurrentThread()->onService();
  // The refresh comes at the turn of the minute, not 60 seconds after construction, which would be
  // 9:31:45. The next full minute brings the second one.
  ASSERT_EQ(refreshed.size(), 1);
  EXPECT_EQ(model.currDateTime().time(), QTime(9, 31));
  clock.advance(60'000);
  GreenTimerContext::instanceForCurrentThread()->onService();
  EXPECT_EQ(refreshed.size(), 2);

  // The latest meeting lies before today: the period may only reach forward to start today.
  model.setPeriod(kMonday, kMonday.addDays(6));
  // The limit is today on the test clock, one day after the start of the period just set.
  EXPECT_EQ(model.maxPeriodStartDate(), kMonday.addDays(1));
}

}  // namespace meetings_model_test
