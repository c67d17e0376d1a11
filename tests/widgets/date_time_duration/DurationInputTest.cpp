// The duration input: 0:01 to 10:59, never zero, wrapping steps and one changed() per change.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "DateTimeTestSupport.h"
#include "support/LogCapture.h"
#include "widgets/date_time_duration/DurationInputWidget.h"

namespace duration_input_test {

using namespace date_time_duration_test;

TEST(DurationInputTest, StartsAtHalfAnHourInTwoDigits) {
  DurationInputWidget input;
  EXPECT_EQ(input.time(), QTime(0, 30));
  EXPECT_EQ(shownText(spinBoxOf(&input, "hours")), "00");
  EXPECT_EQ(shownText(spinBoxOf(&input, "minutes")), "30");
  EXPECT_EQ(spinBoxOf(&input, "hours")->range(), std::make_pair(0, 10));
  EXPECT_EQ(spinBoxOf(&input, "minutes")->range(), std::make_pair(0, 59));
}

// The time given, the time read back, and whether a warning is expected.
struct DurationCase {
  QTime set;
  QTime read;
  bool clamped;
};

// Only the hours are clamped, so 11:00 reads as 10:00 and not as 10:59, and 23:30 as 10:30. Zero
// is raised to one minute without a warning, and seconds and milliseconds come back as they were
// set.
TEST(DurationInputTest, RangeOfTheDuration) {
  const DurationCase cases[] = {
      {QTime(0, 0), QTime(0, 1), false},          // never zero
      {QTime(0, 1), QTime(0, 1), false},
      {QTime(1, 45), QTime(1, 45), false},
      {QTime(10, 59), QTime(10, 59), false},      // the largest
      {QTime(11, 0), QTime(10, 0), true},         // hours above 10 are clamped
      {QTime(23, 30), QTime(10, 30), true},
      {QTime(2, 5, 30, 250), QTime(2, 5, 30, 250), false},
  };
  for (const DurationCase& c : cases) {
    SCOPED_TRACE(qPrintable(c.set.toString("HH:mm:ss.zzz")));
    LogCapture log;
    DurationInputWidget input;
    input.setTime(c.set);
    EXPECT_EQ(input.time(), c.read);
    EXPECT_EQ(log.contains(QtWarningMsg, "out of range"), c.clamped);
  }
}

TEST(DurationInputTest, ClampedHoursAreNoExtraChange) {
  LogCapture log;
  DurationInputWidget input;
  QSignalSpy changed(&input, &DurationInputWidget::changed);
  input.setTime(QTime(12, 15));
  // Hours 0 to 10 and minutes 30 to 15: two changes, nothing for the hours it could not take.
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(input.time(), QTime(10, 15));
  changed.clear();
  // The same time given as it was clamped to, 10:15, is no change at all.
  input.setTime(QTime(10, 15));
  EXPECT_EQ(changed.count(), 0);
}

struct DurationStep {
  QTime from;
  const char* spinBox;
  bool up;
  QTime to;
};

// No step carries into the other part: a minute up from 1:59 gives 1:00, not 2:00, and an hour
// down from 0:05 gives 10:05. The 20 seconds in the starting times are gone after one step.
TEST(DurationInputTest, StepsWrapWithinTheirPartAndDropSeconds) {
  const DurationStep steps[] = {
      {QTime(1, 59, 20), "minutes", true, QTime(1, 0)},
      {QTime(1, 0, 20), "minutes", false, QTime(1, 59)},
      {QTime(10, 5, 20), "hours", true, QTime(0, 5)},
      {QTime(0, 5, 20), "hours", false, QTime(10, 5)},
      {QTime(0, 1), "minutes", false, QTime(0, 1)},  // 0:00 is stored and read as 0:01
  };
  for (const DurationStep& s : steps) {
    SCOPED_TRACE(qPrintable(s.from.toString("HH:mm:ss") + " " + s.spinBox + (s.up ? " up" : " down")));
    DurationInputWidget input;
    input.setTime(s.from);
    // Made after setTime(), so that only the step is counted.
    QSignalSpy changed(&input, &DurationInputWidget::changed);
    MSpinBox* spinBox = spinBoxOf(&input, s.spinBox);
    if (s.up) {
      spinBox->stepUp();
    } else {
      spinBox->stepDown();
    }
    EXPECT_EQ(input.time(), s.to);
    // This also holds for the step down from 0:01. The minutes go to 0, which is announced,
    // although time() reads 0:01 before and after.
    EXPECT_EQ(changed.count(), 1);
  }
}

}  // namespace duration_input_test
