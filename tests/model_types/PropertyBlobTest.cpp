#include <gtest/gtest.h>

#include <QDate>

#include "model_types/PropertyBlob.h"
#include "model_types/RecordText.h"
#include "support/LogCapture.h"

namespace {

struct Sample {
  QString m_text;
  bool m_flag = false;
  QDate m_date;
  bool operator==(const Sample&) const = default;
};

QByteArray write(const Sample& s) {
  return PropertyBlob::write([&s](ArgMap* map) {
    map->insertString(1, s.m_text);
    map->insertBool(2, s.m_flag);
    PropertyBlob::insertDate(map, 3, s.m_date);
  });
}

Sample read(const QByteArray& bytes) {
  return PropertyBlob::read<Sample>(bytes, [](const ArgMap& map, Sample* out) {
    out->m_text = map.getString(1, QString("default"));
    out->m_flag = map.getBool(2, false);
    out->m_date = PropertyBlob::getDate(map, 3);
  });
}

TEST(PropertyBlobTest, WritesEveryKeyAndReadsBack) {
  const QList<Sample> samples = {
      {},
      {"text", true, QDate(1990, 4, 17)},
      {"", false, QDate::fromJulianDay(0)},
  };
  for (const Sample& s : samples) {
    ArgMap map;
    ASSERT_TRUE(ArgMap::fromByteArray(write(s), &map));
    EXPECT_EQ(map.size(), 3);
    EXPECT_EQ(read(write(s)), s);
  }
}

TEST(PropertyBlobTest, BadBlobGivesDefaultRecordSilently) {
  LogCapture log;
  EXPECT_EQ(read(QByteArray("\xff\x01", 2)), Sample());  // not an argument list
  EXPECT_EQ(log.count(), 0);

  // An empty blob is a map without keys: every field takes its reading default.
  EXPECT_EQ(read(QByteArray()).m_text, "default");

  ArgMap mistyped;
  mistyped.insertInt32(1, 5);
  mistyped.insertBool(2, true);
  mistyped.insertString(3, "1990-01-01");
  mistyped.insertString(99, "unknown key");
  const Sample s = read(mistyped.toByteArray());
  EXPECT_EQ(s.m_text, "default");
  EXPECT_TRUE(s.m_flag);
  EXPECT_TRUE(s.m_date.isNull());
  EXPECT_EQ(log.count(), 0);
}

TEST(PropertyBlobTest, DateIsJulianDayWithMinusOneForNone) {
  struct Case {
    QDate date;
    qint32 stored;
  };
  const QList<Case> cases = {
      {QDate(), -1},
      {QDate(2000, 1, 1), 2451545},
      {QDate::fromJulianDay(0), 0},
      {QDate::fromJulianDay(qint64(1) << 40), -1},  // does not fit in 32 bits
  };
  for (const Case& c : cases) {
    ArgMap map;
    PropertyBlob::insertDate(&map, 6, c.date);
    EXPECT_EQ(map.getInt32(6, 12345), c.stored);
  }
}

TEST(RecordTextTest, LabelListsAndDates) {
  EXPECT_EQ(RecordText::label("QString User::toString() const"), "QString User");
  EXPECT_EQ(RecordText::textList({"a", "b"}), "{a, b}");
  EXPECT_EQ(RecordText::textList({}), "{}");
  EXPECT_TRUE(RecordText::date(QDate()).isEmpty());
  EXPECT_EQ(RecordText::date(QDate(2000, 1, 1)), QDate(2000, 1, 1).toString());
}

}  // namespace
