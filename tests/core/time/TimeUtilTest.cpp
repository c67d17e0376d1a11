/*
 * Checks the conversions between UTC milliseconds, dates and text, and the TimeRange value type,
 * mostly with tables of inputs and expected strings. No clock is read: the inputs are fixed, and
 * only the build timestamps depend on the time zone of the machine.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTimeZone>
#include <limits>

#include "core/time/TimeRange.h"
#include "core/time/TimeUtil.h"

namespace {

// A Friday, 13:04:05 UTC, in whole seconds, so that adding 7 gives a time with exactly 7 ms.
const qint64 kJan5 = QDateTime(QDate(2024, 1, 5), QTime(13, 4, 5), QTimeZone::utc()).toMSecsSinceEpoch();

TEST(TimeUtilTest, Conversions) {
  const QDateTime dateTime = TimeUtil::utcMillisToDateTime(kJan5 + 7);
  EXPECT_EQ(dateTime.timeSpec(), Qt::UTC);
  EXPECT_EQ(dateTime.time(), QTime(13, 4, 5, 7));
  EXPECT_EQ(TimeUtil::toUtcMillis(dateTime), kJan5 + 7);
  EXPECT_EQ(TimeUtil::toDate(kJan5), QDate(2024, 1, 5));
  // A date converts to its midnight in UTC, here 47045 s before kJan5.
  EXPECT_EQ(TimeUtil::toUtcMillis(QDate(2024, 1, 5)), kJan5 - (13 * 3600 + 4 * 60 + 5) * 1000LL);
  EXPECT_EQ(TimeUtil::toUtcMillis(QDate(1970, 1, 1)), 0);
  EXPECT_EQ(TimeUtil::formatDateTime(kJan5, "MMM d, yyyy HH:mm:ss dddd"), "Jan 5, 2024 13:04:05 Friday");
}

TEST(TimeUtilTest, FormatDuration) {
  struct Case {
    qint64 millis;
    const char* pattern;
    const char* expected;
  };
  // 3723004 ms is 1 h, 2 min, 3 s and 4 ms. 90000000 ms is 25 hours, so "d:hh" gives 1 day and 1
  // hour. The length of a run of letters is the least number of digits.
  const Case cases[] = {
      {3723004, "hh:mm:ss.zzz", "01:02:03.004"},
      {90000000, "d:hh", "1:01"},
      {5000, "s sec", "5 5ec"},  // letters inside words are tokens too
      {25 * 3600000LL, "hh:mm:ss", "01:00:00"},  // days are not carried into hours
      {3723004, "h m s z", "1 2 3 4"},
      {2 * 86400000LL, "dddd|ddd|dd|d", "0002|002|02|2"},
      {0, "hh:mm:ss", "00:00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeUtil::formatDuration(c.millis, c.pattern), c.expected) << c.pattern;
  }
}

TEST(TimeUtilTest, LeadingZeros) {
  EXPECT_EQ(TimeUtil::toStringWithLeadingZeros(7, 3), "007");
  EXPECT_EQ(TimeUtil::toStringWithLeadingZeros(1234, 2), "1234");
  EXPECT_EQ(TimeUtil::toStringWithLeadingZeros(0, 0), "0");
}

// Output starts at the largest unit that is not zero and then shows each smaller one, zeros
// included: 3600000 gives "1h:0m:0s". Left-over milliseconds are cut, not rounded, and a minus
// sign stands once in front.
TEST(TimeUtilTest, FormatUptime) {
  const std::pair<qint64, const char*> cases[] = {
      {0, "0s"},          {59999, "59s"},   {61000, "1m:1s"},           {3600000, "1h:0m:0s"},
      {90061000, "1d:1h:1m:1s"}, {-61000, "-1m:1s"}, {86400000, "1d:0h:0m:0s"},
  };
  for (const auto& [millis, expected] : cases) {
    EXPECT_EQ(TimeUtil::formatUptime(millis), expected) << millis;
  }
  // The smallest qint64 has no positive counterpart in its type, so simply negating it would
  // overflow.
  EXPECT_TRUE(TimeUtil::formatUptime(std::numeric_limits<qint64>::min()).startsWith("-106751991167d:"));
}

TEST(TimeUtilTest, BuildTimeStamps) {
  const QDateTime one = TimeUtil::timestampToDateTime("Tue Dec 5 05:59:54 2023");
  const QDateTime two = TimeUtil::timestampToDateTime("Tue Dec  5 05:59:54 2023");
  ASSERT_TRUE(one.isValid());
  EXPECT_EQ(one, two);
  EXPECT_EQ(one.timeSpec(), Qt::LocalTime);
  EXPECT_EQ(one.date(), QDate(2023, 12, 5));
  EXPECT_EQ(one.time(), QTime(5, 59, 54));
  // The text is read as local time but the number is built from UTC, so the expected value depends
  // on the machine's zone. At offset zero it is 23, 12, 05 and hour 05, or 23120505.
  const int expected = one.toUTC().toString("yyMMddHH").toInt();
  EXPECT_EQ(TimeUtil::timestampToBuildNumber("Tue Dec  5 05:59:54 2023"), expected);
  if (one.offsetFromUtc() == 0) {
    EXPECT_EQ(expected, 23120505);
  }
  for (const char* bad : {"", "yesterday", "Tue Dec 5 2023", "Tue Dex 5 05:59:54 2023", "Tue Dec 5 25:59:54 2023"}) {
    EXPECT_FALSE(TimeUtil::timestampToDateTime(bad).isValid()) << bad;
    EXPECT_EQ(TimeUtil::timestampToBuildNumber(bad), 0) << bad;
  }
}

TEST(TimeRangeTest, ValuesTextAndEquality) {
  const TimeRange null;
  EXPECT_TRUE(null.isNull());
  // Equality does not tell a null range from one that starts and ends at 0; only isNull() does.
  EXPECT_EQ(null, TimeRange(0, 0));
  EXPECT_FALSE(TimeRange(0, 0).isNull());
  const TimeRange range(kJan5, kJan5 + (55 * 60 + 55) * 1000);
  EXPECT_EQ(range.durationInMillis(), 3355000);
  EXPECT_EQ(range.toString(), "Jan 5, 2024 13:04:05 - Jan 5, 2024 14:00:00");
  EXPECT_NE(range, TimeRange(kJan5, kJan5));
  EXPECT_EQ(TimeRange(5, 1).durationInMillis(), -4);  // the order is not checked
}

}  // namespace
