// The time input in both notations, built directly: the same QTime in either, two-digit numbers,
// wrapping steps that touch one part only, and one changed() per change.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <memory>

#include "DateTimeTestSupport.h"
#include "support/LogCapture.h"
#include "widgets/date_time_duration/impl/DateTimeSpinBoxes.h"
#include "widgets/date_time_duration/impl/Time12HourWidget.h"
#include "widgets/date_time_duration/impl/Time24HourWidget.h"

namespace time_input_test {

using namespace date_time_duration_test;
using date_time_duration_impl::Time12HourWidget;
using date_time_duration_impl::Time24HourWidget;

// One time and the texts expected for it. The minutes are held once because both notations must
// show them alike.
struct ShownTime {
  QTime time;
  QString hours12;
  QString minutes;
  QString meridiem;
  QString hours24;
};

TEST(TimeInputTest, BothNotationsShowTheSameTime) {
  // 00:30 and 12:30 both show 12 on the 12-hour clock, so only the meridiem separates them. The
  // rows with seconds and milliseconds must show the same texts as a whole minute would.
  const ShownTime cases[] = {
      {QTime(0, 30), "12", "30", "AM", "00"},      {QTime(12, 30), "12", "30", "PM", "12"},
      {QTime(13, 5), "01", "05", "PM", "13"},      {QTime(9, 0), "09", "00", "AM", "09"},
      {QTime(11, 59), "11", "59", "AM", "11"},     {QTime(23, 59, 58, 999), "11", "59", "PM", "23"},
      {QTime(0, 0, 1, 2), "12", "00", "AM", "00"},
  };
  // Both widgets are reused for all rows, so each setTime() starts from the time of the row before
  // and has to replace every part of it.
  Time12HourWidget twelve;
  Time24HourWidget twentyFour;
  for (const ShownTime& c : cases) {
    SCOPED_TRACE(qPrintable(c.time.toString("HH:mm:ss.zzz")));
    twelve.setTime(c.time);
    twentyFour.setTime(c.time);
    // The whole QTime is compared, with the parts that have no spin box: 23:59:58.999 must not
    // come back as 23:59.
    EXPECT_EQ(twelve.time(), c.time);
    EXPECT_EQ(twentyFour.time(), c.time);
    EXPECT_EQ(shownText(spinBoxOf(&twelve, "hours")), c.hours12);
    EXPECT_EQ(shownText(spinBoxOf(&twelve, "minutes")), c.minutes);
    EXPECT_EQ(shownText(spinBoxOf(&twelve, "meridiem")), c.meridiem);
    EXPECT_EQ(shownText(spinBoxOf(&twentyFour, "hours")), c.hours24);
    EXPECT_EQ(shownText(spinBoxOf(&twentyFour, "minutes")), c.minutes);
  }
}

TEST(TimeInputTest, HoursConvertBetweenTheNotations) {
  Time12HourWidget twelve;
  // The index is the hour of the 24-hour clock. Both 0 and 12 map to 12, the two places where a
  // plain remainder by 12 would give 0.
  const int twelveHourOf[24] = {12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  for (int hour = 0; hour < 24; ++hour) {
    // The widget still holds the hour of the previous round here, so the result may depend on the
    // argument alone: 12 must give 12 while the widget stands at 11 AM.
    EXPECT_EQ(twelve.convert24HourTo12HourFormat(hour), twelveHourOf[hour]) << hour;
    // Back again under the meridiem of that hour.
    twelve.setTime(QTime(hour, 0));
    // A 12-hour number is ambiguous by itself, so this direction relies on the time set just
    // before. For hour 13 the argument is 1, and only the PM of 13:00 turns it into 13 instead of
    // 1.
    EXPECT_EQ(twelve.convert12HourTo24HourFormat(twelveHourOf[hour]), hour) << hour;
  }
}

TEST(TimeInputTest, ANewNumberShowsTwoDigitsFromTheStart) {
  // The base spin box shows its first value before the subclass exists: 0 must still read "00".
  date_time_duration_impl::TimeNotationSpinBox spinBox;
  spinBox.setRange(0, 59);
  EXPECT_EQ(shownText(&spinBox), "00");
  EXPECT_EQ(spinBox.textFromValue(7), "07");
  EXPECT_EQ(spinBox.textFromValue(10), "10");
  date_time_duration_impl::MeridiemSpinBox meridiem;
  EXPECT_EQ(shownText(&meridiem), "AM");
  // A value that stands for neither half of the day gives an empty text.
  EXPECT_EQ(meridiem.textFromValue(3), "");
}

// A single step on one spin box, named as spinBoxOf() looks it up, with the full time before and
// after it.
struct Step {
  bool twelveHour;
  QTime from;
  const char* spinBox;
  bool up;
  QTime to;
};

// Every part wraps on its own: no carry from the minutes into the hours, nor from the hours into
// AM/PM.
TEST(TimeInputTest, StepsWrapWithinTheirPart) {
  // The 7 seconds and 8 milliseconds run through all rows, so a step that rebuilt the time from
  // the visible boxes alone would fail.
  const Step steps[] = {
      {true, QTime(11, 59, 7, 8), "minutes", true, QTime(11, 0, 7, 8)},
      {true, QTime(0, 0, 7, 8), "minutes", false, QTime(0, 59, 7, 8)},
      {true, QTime(12, 30, 7, 8), "hours", true, QTime(13, 30, 7, 8)},   // 12 PM up: 1 PM
      {true, QTime(0, 30, 7, 8), "hours", true, QTime(1, 30, 7, 8)},     // 12 AM up: 1 AM
      {true, QTime(11, 15, 7, 8), "hours", true, QTime(0, 15, 7, 8)},    // 11 AM up: 12 AM
      {true, QTime(23, 15, 7, 8), "hours", true, QTime(12, 15, 7, 8)},   // 11 PM up: 12 PM
      {true, QTime(1, 0, 7, 8), "hours", false, QTime(0, 0, 7, 8)},      // 1 AM down: 12 AM
      {true, QTime(9, 41, 7, 8), "meridiem", true, QTime(21, 41, 7, 8)},
      {true, QTime(21, 41, 7, 8), "meridiem", true, QTime(9, 41, 7, 8)},  // PM up wraps to AM
      {true, QTime(12, 0, 7, 8), "meridiem", false, QTime(0, 0, 7, 8)},
      {false, QTime(23, 10, 7, 8), "hours", true, QTime(0, 10, 7, 8)},
      {false, QTime(0, 10, 7, 8), "hours", false, QTime(23, 10, 7, 8)},
      {false, QTime(10, 59, 7, 8), "minutes", true, QTime(10, 0, 7, 8)},
      {false, QTime(10, 0, 7, 8), "minutes", false, QTime(10, 59, 7, 8)},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(qPrintable(QStringLiteral("%1-hour %2 %3 %4")
                                .arg(s.twelveHour ? 12 : 24)
                                .arg(s.from.toString("HH:mm"), QString::fromLatin1(s.spinBox),
                                     QString::fromLatin1(s.up ? "up" : "down"))));
    // The base type lets the same checks run on either notation through the common interface.
    std::unique_ptr<TimeInputWidget> input;
    if (s.twelveHour) {
      input = std::make_unique<Time12HourWidget>();
    } else {
      input = std::make_unique<Time24HourWidget>();
    }
    input->setTime(s.from);
    // If the starting time were not held exactly, the result of the step would prove nothing, so
    // the test stops here.
    ASSERT_EQ(input->time(), s.from);
    // The spy is attached after setTime(), so it counts the step and not the preparation.
    QSignalSpy changed(input.get(), &TimeInputWidget::changed);
    MSpinBox* spinBox = spinBoxOf(input.get(), s.spinBox);
    ASSERT_NE(spinBox, nullptr);
    if (s.up) {
      spinBox->stepUp();
    } else {
      spinBox->stepDown();
    }
    EXPECT_EQ(input->time(), s.to);
    // Wrapping counts as a single change as well: 59 to 00 must not announce anything in between.
    EXPECT_EQ(changed.count(), 1);
  }
}

TEST(TimeInputTest, SetTimeAnnouncesOnlyChanges) {
  for (bool twelveHour : {true, false}) {
    SCOPED_TRACE(twelveHour ? "12-hour" : "24-hour");
    std::unique_ptr<TimeInputWidget> input;
    if (twelveHour) {
      input = std::make_unique<Time12HourWidget>();
    } else {
      input = std::make_unique<Time24HourWidget>();
    }
    // Set before the spy exists, so the counts below start from a known time with nothing
    // recorded.
    input->setTime(QTime(14, 20, 5));
    QSignalSpy changed(input.get(), &TimeInputWidget::changed);

    input->setTime(QTime(14, 20, 5));
    EXPECT_EQ(changed.count(), 0);
    // Only the seconds, which no spin box shows.
    input->setTime(QTime(14, 20, 6, 500));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(input->time(), QTime(14, 20, 6, 500));
    changed.clear();
    input->setTime(QTime(14, 21, 6, 500));
    EXPECT_EQ(changed.count(), 1);
    changed.clear();
    input->setTime(QTime(2, 45, 6, 500));
    // Several parts change at once here. From 14:21 to 02:45 the 24-hour input changes hours and
    // minutes, the 12-hour input minutes and meridiem while its hours stay at 02. At least one
    // signal is required, and the exact number is left open.
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(input->time(), QTime(2, 45, 6, 500));
  }
}

TEST(TimeInputTest, AnInvalidTimeLeavesAValidTime) {
  LogCapture log;
  Time24HourWidget input;
  input.setTime(QTime(8, 15, 30));
  // A default QTime is invalid and reports -1 for its hour and minute. The expected result has
  // both at 0 and keeps the 30 seconds of the earlier time, so the input still holds a valid time.
  input.setTime(QTime());
  EXPECT_TRUE(input.time().isValid());
  EXPECT_EQ(input.time(), QTime(0, 0, 30));
  EXPECT_TRUE(log.contains(QtWarningMsg, "out of range"));
}

}  // namespace time_input_test
