#include <gtest/gtest.h>

#include <QMetaType>
#include <QVariant>

#include "core/prime/Version.h"
#include "support/LogCapture.h"

namespace {

TEST(VersionTest, Construction) {
  const Version null;
  EXPECT_TRUE(null.isNull());
  EXPECT_EQ(null.toList(), QList<int>({0, 0, 0, 0}));
  EXPECT_EQ(null.toMajorMinorPatchString(), "0.0.0");
  EXPECT_EQ(null.toMajorMinorPatchBuildString(), "0.0.0.0");
  const Version version(5, 2, 1, 24031512);
  EXPECT_FALSE(version.isNull());
  EXPECT_EQ(version.majorVersion(), 5);
  EXPECT_EQ(version.minorVersion(), 2);
  EXPECT_EQ(version.patchNumber(), 1);
  EXPECT_EQ(version.buildNumber(), 24031512);
  EXPECT_EQ(version.toMajorMinorPatchString(), "5.2.1");
  EXPECT_EQ(version.toMajorMinorPatchBuildString(), "5.2.1.24031512");
  EXPECT_EQ(version.toList(), QList<int>({5, 2, 1, 24031512}));
  EXPECT_EQ(Version(-1, 0, 0, 0).toMajorMinorPatchString(), "-1.0.0");
}

TEST(VersionTest, ReadsOneToFourParts) {
  struct Case {
    QString text;
    QList<int> numbers;
  };
  const Case cases[] = {
      {"1.2.3.4", {1, 2, 3, 4}},  {" 1 . 2 ", {1, 2, 0, 0}}, {"5", {5, 0, 0, 0}},
      {"5.2", {5, 2, 0, 0}},      {"5.2.1", {5, 2, 1, 0}},   {"0.0.0.0", {0, 0, 0, 0}},
      {"-1.2", {-1, 2, 0, 0}},    {"2147483647", {2147483647, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    LogCapture log;
    const Version version = Version::fromString(c.text);
    EXPECT_FALSE(version.isNull()) << c.text.toStdString();
    EXPECT_EQ(version.toList(), c.numbers) << c.text.toStdString();
    EXPECT_EQ(log.count(), 0);
  }
}

// One bad part rejects the whole text, and no numbers read before it remain. An empty part counts
// as bad, so "1.2.3." fails, as does 2147483648, one past the largest int.
TEST(VersionTest, MalformedTextIsLoggedAndNull) {
  for (const QString& text : {QString("1.2.3.4.5"), QString("1..2"), QString("1.2.x"), QString("1.2.3."),
                              QString(""), QString("2147483648"), QString("."), QString("1.2 3"), QString("v1")}) {
    LogCapture log;
    const Version version = Version::fromString(text);
    EXPECT_TRUE(version.isNull()) << text.toStdString();
    EXPECT_EQ(version.toList(), QList<int>({0, 0, 0, 0}));
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList({"Invalid version format: \"" + text + "\""}));
  }
}

TEST(VersionTest, Comparison) {
  EXPECT_GT(Version(1, 10, 0, 0), Version(1, 9, 9, 9));
  EXPECT_LT(Version(1, 9, 9, 9), Version(1, 10, 0, 0));
  EXPECT_EQ(Version(1, 2, 3, 4), Version(1, 2, 3, 4));
  EXPECT_NE(Version(1, 2, 3, 4), Version(1, 2, 3, 5));
  EXPECT_LT(Version(1, 2, 3, 4), Version(1, 2, 3, 5));
  EXPECT_LT(Version(2, 0, 0, 0), Version(10, 0, 0, 0));
  EXPECT_FALSE(Version(1, 2, 3, 4) < Version(1, 2, 3, 4));
  EXPECT_FALSE(Version(1, 2, 3, 4) > Version(1, 2, 3, 4));
  // The null flag takes no part.
  EXPECT_EQ(Version(), Version(0, 0, 0, 0));
  EXPECT_LT(Version(), Version(0, 0, 0, 1));
  EXPECT_GT(Version(0, 0, 0, 0), Version(-1, 5, 5, 5));
}

TEST(VersionTest, RoundTripsThroughText) {
  for (const Version& version : {Version(1, 2, 3, 4), Version(0, 0, 0, 0), Version(5, 2, 1, 24031512),
                                 Version(-7, 2147483647, -2147483647 - 1, 9)}) {
    const Version read = Version::fromString(version.toMajorMinorPatchBuildString());
    EXPECT_FALSE(read.isNull());
    EXPECT_EQ(read, version);
  }
}

// QVariant compares a custom type through the type's own == and <, which the meta type picks up.
// Without them a and b would not be equal, nor compare(a, c) give Less.
TEST(VersionTest, TravelsThroughMetaTypeSystem) {
  const QVariant a = QVariant::fromValue(Version(1, 2, 3, 4));
  const QVariant b = QVariant::fromValue(Version(1, 2, 3, 4));
  const QVariant c = QVariant::fromValue(Version(1, 3, 0, 0));
  EXPECT_EQ(a.value<Version>(), Version(1, 2, 3, 4));
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == c);
  EXPECT_EQ(QVariant::compare(a, c), QPartialOrdering::Less);
  EXPECT_TRUE(QMetaType::fromType<Version>().isValid());
}

}  // namespace
