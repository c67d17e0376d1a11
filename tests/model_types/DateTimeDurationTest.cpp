#include <gtest/gtest.h>

#include <QDateTime>
#include <QTime>

#include "model_types/DateTimeDuration.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"

namespace {

TEST(DateTimeDurationTest, SixteenBytesByteForByte) {
  // 1,700,000,000,000 = 0x0000018BCFE56800 and 5,400,000 = 0x00000000005265C0, little-endian.
  const DateTimeDuration value(1'700'000'000'000LL, 5'400'000);
  EXPECT_EQ(value.toByteArray().toHex(), QByteArray("0068e5cf8b010000" "c065520000000000"));
  EXPECT_EQ(DateTimeDuration::fromByteArray(value.toByteArray()), value);

  // Any 16 bytes are taken: a negative start and a negative duration too.
  const QByteArray negative = QByteArray::fromHex("ffffffffffffffff" "feffffffffffffff");
  EXPECT_EQ(DateTimeDuration::fromByteArray(negative), DateTimeDuration(-1, -2));
  EXPECT_EQ(DateTimeDuration(-1, -2).toByteArray(), negative);
}

TEST(DateTimeDurationTest, NullValueAndLengthsOtherThanSixteen) {
  LogCapture log;
  EXPECT_TRUE(DateTimeDuration().toByteArray().isEmpty());
  EXPECT_TRUE(DateTimeDuration::fromByteArray(QByteArray()).isNull());
  EXPECT_EQ(log.count(), 0);

  for (int length : {1, 8, 15, 17, 32}) {
    LogCapture lengthLog;
    EXPECT_TRUE(DateTimeDuration::fromByteArray(QByteArray(length, '\x01')).isNull()) << length;
    EXPECT_EQ(lengthLog.messages(QtCriticalMsg), QStringList({QStringLiteral("Wrong serializedForm.length() %1").arg(length)}));
  }
}

TEST(DateTimeDurationTest, EqualityTellsTheNullValueFromAZeroMeeting) {
  EXPECT_EQ(DateTimeDuration(), DateTimeDuration());
  EXPECT_NE(DateTimeDuration(), DateTimeDuration(0, 0));
  EXPECT_EQ(DateTimeDuration(5, 6), DateTimeDuration(5, 6));
  EXPECT_NE(DateTimeDuration(5, 6), DateTimeDuration(5, 7));
  EXPECT_NE(DateTimeDuration(5, 6), DateTimeDuration(4, 6));
}

TEST(DateTimeDurationTest, FormattedTextKeepsTheTwentyFourHourClockBeforeTheMarker) {
  const qint64 afternoon = QDateTime(QDate(2023, 11, 4), QTime(14, 30)).toMSecsSinceEpoch();
  const qint64 morning = QDateTime(QDate(2024, 1, 15), QTime(9, 5)).toMSecsSinceEpoch();
  struct Case {
    qint64 start;
    qint64 duration;
    QString text;
  };
  const QList<Case> cases = {
      {afternoon, 5'400'000, "Nov 04, 2023 14:30 PM, 01:30"},
      {morning, 0, "Jan 15, 2024 09:05 AM, 00:00"},
      {morning, 86'399'999, "Jan 15, 2024 09:05 AM, 23:59"},
      {morning, 86'400'000, "Jan 15, 2024 09:05 AM, "},                 // a day: no time of day
      {morning, -1, "Jan 15, 2024 09:05 AM, "},                         // negative
      {morning, (qint64(1) << 32) + 60'000, "Jan 15, 2024 09:05 AM, 00:01"},  // only the low 32 bits count
  };
  for (const Case& c : cases)
    EXPECT_EQ(DateTimeDuration(c.start, c.duration).toFormattedString(), c.text);

  EXPECT_EQ(DateTimeDuration(afternoon, 5'400'000).duration(), QTime(1, 30));
  EXPECT_FALSE(DateTimeDuration(afternoon, -1).duration().isValid());
  EXPECT_EQ(DateTimeDuration(afternoon, 0).dateTime(), QDateTime(QDate(2023, 11, 4), QTime(14, 30)));
}

TEST(DateTimeDurationTest, DebugText) {
  EXPECT_EQ(DateTimeDuration().toDebugString(), "DateTimeDuration[Null]");
  const qint64 start = QDateTime(QDate(2023, 11, 14), QTime(10, 0)).toMSecsSinceEpoch();
  EXPECT_EQ(DateTimeDuration(start, 60'000).toDebugString(),
            QStringLiteral("DateTimeDuration[m_dateTimeUtcMillis=%1 (Tue Nov 14 10:00:00 2023), m_durationMillis=60000]")
                .arg(start));
}

}  // namespace
