#include <gtest/gtest.h>

#include "model_types/PingScore.h"

namespace {

TEST(PingScoreTest, ScoreOfOneFigureAgainstItsStep) {
  struct Case {
    int value;
    int step;
    int score;
  };
  const Case cases[] = {
      {-1, 100, 5},   {0, 100, 5},    {99, 100, 5},  {100, 100, 4},   {199, 100, 4},
      {200, 100, 3},  {299, 100, 3},  {300, 100, 2}, {399, 100, 2},   {400, 100, 1},
      {32767, 100, 1}, {9, 10, 5},    {10, 10, 4},   {39, 10, 2},     {40, 10, 1},
      // 3 x step no longer fits 32 bits; the comparison must still be the arithmetic one.
      {2000000000, 1000000000, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PingScore::calculateScore(c.value, c.step), c.score) << c.value << " / " << c.step;
}

TEST(PingScoreTest, ConnectionQualityIsTheMeanOfBothScoresRoundedDown) {
  struct Case {
    qint16 latency;
    qint16 jitter;
    int latencyScore;  // worked out by hand, for the reader
    int jitterScore;
    int quality;
  };
  const Case cases[] = {
      {0, 0, 5, 5, 5},       {99, 9, 5, 5, 5},     {150, 5, 4, 5, 4},   {100, 10, 4, 4, 4},
      {150, 15, 4, 4, 4},    {250, 25, 3, 3, 3},   {350, 5, 2, 5, 3},   {400, 0, 1, 5, 3},
      {-50, 100, 5, 1, 3},   {399, 39, 2, 2, 2},   {500, 39, 1, 2, 1},  {450, 45, 1, 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PingScore::calculateScore(c.latency, 100), c.latencyScore) << c.latency;
    EXPECT_EQ(PingScore::calculateScore(c.jitter, 10), c.jitterScore) << c.jitter;
    EXPECT_EQ(PingScore(c.latency, c.jitter).connectionQualityScore(), c.quality)
        << c.latency << " ms, " << c.jitter << " ms";
  }
}

TEST(PingScoreTest, EqualityFieldsAndText) {
  const PingScore score(120, 7);
  EXPECT_EQ(score.latencyInMillis(), 120);
  EXPECT_EQ(score.jitterInMillis(), 7);
  EXPECT_EQ(score, PingScore(120, 7));
  EXPECT_NE(score, PingScore(120, 8));
  EXPECT_NE(score, PingScore(121, 7));
  EXPECT_EQ(PingScore(), PingScore(0, 0));
  EXPECT_EQ(score.toString(), "QString PingScore[m_latencyInMillis=120, m_jitterInMillis=7]");
  EXPECT_EQ(PingScore(-1, 0).toString(), "QString PingScore[m_latencyInMillis=-1, m_jitterInMillis=0]");
}

}  // namespace
