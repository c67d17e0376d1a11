/*
 * Tests the edit distance with swaps of neighbours, and the search for the substring closest to a
 * pattern. The plain distance is compared with fixed values and with a simple full-matrix version
 * written here. That same version also checks the substring search, by trying every non-empty
 * substring of a short random text. The random generators have fixed seeds, so a failing round
 * comes back on the next run.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>
#include <vector>

#include "core/prime/StringUtil.h"
#include "support/LogCapture.h"

namespace {

// Full-matrix optimal string alignment distance, the textbook form.
int referenceDistance(const QString& a, const QString& b) {
  // Cell d[i][j] is the distance between the first i units of a and the first j units of b. The
  // extra row and column stand for the empty prefix, which costs one edit per unit.
  const qsizetype n = a.size(), m = b.size();
  std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
  for (qsizetype i = 0; i <= n; ++i)
    d[i][0] = int(i);
  for (qsizetype j = 0; j <= m; ++j)
    d[0][j] = int(j);
  for (qsizetype i = 1; i <= n; ++i) {
    for (qsizetype j = 1; j <= m; ++j) {
      const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      // The i > 1 and j > 1 tests keep the look two rows and columns back inside the matrix. For
      // "ab" and "ba" the three plain edits give 2 in the last cell, and the swap lowers it to
      // d[0][0] + 1 = 1.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + cost);
    }
  }
  return d[n][m];
}

QString randomText(QRandomGenerator& random, int maxLength) {
  // The bound is exclusive, so the + 1 makes maxLength itself possible; length 0 occurs as well.
  // With only three letters, equal units and swapped neighbours turn up often.
  const int length = random.bounded(maxLength + 1);
  QString text;
  for (int i = 0; i < length; ++i)
    text += QChar(u'a' + random.bounded(3));
  return text;
}

TEST(DamerauLevenshteinTest, KnownDistances) {
  struct Case {
    QString a, b;
    int distance;
  };
  // "abc" and "ca" tell this distance from the unrestricted one: swapping to "ac" and then
  // inserting "b" between the swapped units would cost 2, but a swapped pair may not be edited
  // again, so the result is 3.
  const Case cases[] = {
      {"ab", "ba", 1},         {"abc", "ca", 3},           {"", "abc", 3},       {"abc", "", 3},
      {"", "", 0},             {"kitten", "sitting", 3},   {"abc", "abc", 0},    {"abc", "ABC", 3},
      {"abcdef", "badcfe", 3}, {"Мир", "Миръ", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringUtil::damerauLevenshteinDistance(c.a, c.b), c.distance)
        << c.a.toStdString() << " / " << c.b.toStdString();
    // The distance is symmetric, so swapping the arguments must not change it.
    EXPECT_EQ(StringUtil::damerauLevenshteinDistance(c.b, c.a), c.distance);
  }
}

TEST(DamerauLevenshteinTest, MatchesFullMatrixOnRandomTexts) {
  QRandomGenerator random(20240229);
  for (int round = 0; round < 2000; ++round) {
    const QString a = randomText(random, 8);
    const QString b = randomText(random, 8);
    ASSERT_EQ(StringUtil::damerauLevenshteinDistance(a, b), referenceDistance(a, b))
        << a.toStdString() << " / " << b.toStdString();
  }
}

TEST(DamerauLevenshteinTest, LongTextsDoNotWrap) {
  // 70000 is above 65535, so a distance held in 16 bits would come out as 70000 - 65536 = 4464.
  const QString longText(70000, QChar('a'));
  EXPECT_EQ(StringUtil::damerauLevenshteinDistance(longText, "b"), 70000);
  EXPECT_EQ(StringUtil::damerauLevenshteinDistance(longText, QString()), 70000);
}

TEST(DamerauLevenshteinTest, SubstringMatchFindsWordWithTransposition) {
  QString matched;
  int position = 0;
  EXPECT_EQ(StringUtil::damerauLevenshteinDistanceSubstringMatch("hello world", "wrold", &matched, &position, 2), 1);
  EXPECT_EQ(matched, "world");
  EXPECT_EQ(position, 6);
}

TEST(DamerauLevenshteinTest, SubstringMatchCases) {
  struct Case {
    QString text, pattern;
    int maxDistance, distance;
    QString matched;  // null with position -1: no match reported
    int position;
  };
  // Without a match within the limit the position is -1, yet the distance is still returned, as 3
  // for "xyz" in "hello". When text or pattern is empty, the result is the length of the other one
  // and no match is reported, even though the limit 9 would allow it.
  const Case cases[] = {
      {"hello world", "world", 0, 0, "world", 6},
      {"hello world", "o", 5, 0, "o", 4},      // the leftmost best end wins
      {"abcdef", "cxe", 1, 1, "cde", 2},        // substitution inside
      {"abcdef", "ce", 1, 1, "c", 2},           // dropping the "e" ends leftmost
      {"abcdef", "cde", 3, 0, "cde", 2},
      {"hello", "xyz", 2, 3, QString(), -1},   // above the limit
      {"hello", "xy", 9, 2, "h", 0},           // the limit is cut to the pattern length, 2 is within
      {"", "abc", 9, 3, QString(), -1},
      {"abc", "", 9, 3, QString(), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString() + " / " + c.pattern.toStdString());
    QString matched = "old";
    int position = 42;
    EXPECT_EQ(StringUtil::damerauLevenshteinDistanceSubstringMatch(c.text, c.pattern, &matched, &position,
                                                                   c.maxDistance),
              c.distance);
    EXPECT_EQ(matched, c.matched);
    EXPECT_EQ(position, c.position);
  }
  // Absent outputs are fine.
  EXPECT_EQ(StringUtil::damerauLevenshteinDistanceSubstringMatch("hello world", "wrold", nullptr, nullptr, 2), 1);
}

TEST(DamerauLevenshteinTest, SubstringMatchWithDeletedLeadingPatternUnitStartsAtZero) {
  LogCapture log;
  QString matched;
  int position = 42;
  // The pattern's "a" is dropped at cost 1 and its "b" matches the first text unit, so the match
  // starts at 0 and nothing is logged.
  EXPECT_EQ(StringUtil::damerauLevenshteinDistanceSubstringMatch("b", "ab", &matched, &position, 1), 1);
  EXPECT_EQ(position, 0);
  EXPECT_EQ(matched, "b");
  EXPECT_EQ(log.count(), 0);
}

TEST(DamerauLevenshteinTest, SubstringMatchTraceIntoColumnZeroLogsAndClearsOutputs) {
  LogCapture log;
  QString matched = "old";
  int position = 42;
  // Dropping "a" and "b" costs 2 and leaves "x" on the first text unit. The distance is returned
  // although the outputs say no match, so callers that need the place must look at the position,
  // not just the distance.
  EXPECT_EQ(StringUtil::damerauLevenshteinDistanceSubstringMatch("xzzzz", "abx", &matched, &position, 5), 2);
  EXPECT_TRUE(matched.isEmpty());
  EXPECT_EQ(position, -1);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Something went wrong"));
}

TEST(DamerauLevenshteinTest, SubstringMatchDistanceIsBestOverAllSubstrings) {
  QRandomGenerator random(7);
  for (int round = 0; round < 500; ++round) {
    const QString text = randomText(random, 8);
    const QString pattern = randomText(random, 4);
    if (text.isEmpty() || pattern.isEmpty())
      continue;
    // Dropping the whole pattern costs its length, which is therefore the upper bound that any
    // substring has to beat.
    int best = int(pattern.size());
    for (qsizetype start = 0; start < text.size(); ++start)
      for (qsizetype length = 1; start + length <= text.size(); ++length)
        best = std::min(best, referenceDistance(pattern, text.mid(start, length)));
    LogCapture log;
    QString matched;
    int position = -1;
    const int distance =
        StringUtil::damerauLevenshteinDistanceSubstringMatch(text, pattern, &matched, &position, 100);
    ASSERT_EQ(distance, best) << text.toStdString() << " / " << pattern.toStdString();
    // A logged message means the outputs were cleared, as in the test above, so only the distance
    // can be checked then. Otherwise the match must be non-empty, since an empty one would equal
    // text.mid(position, 0) at any position.
    if (log.count() == 0) {
      ASSERT_GE(position, 0);
      ASSERT_EQ(text.mid(position, matched.size()), matched);
      ASSERT_FALSE(matched.isEmpty());
    }
  }
}

}  // namespace
