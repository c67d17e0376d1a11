/*
 * Rates a connection from 1 (worst) to 5 (best) by averaging separate scores for latency and
 * jitter.
 */
#include "model_types/PingScore.h"

#include "core/prime/ToStringHelper.h"
#include "model_types/RecordText.h"

namespace {
constexpr int kLatencyStepInMillis = 100;
constexpr int kJitterStepInMillis = 10;
constexpr int kStepCount = 4;
}  // namespace

int PingScore::connectionQualityScore() const {
  const int latencyScore = calculateScore(m_latencyInMillis, kLatencyStepInMillis);
  const int jitterScore = calculateScore(m_jitterInMillis, kJitterStepInMillis);
  // Integer division rounds down: scores 5 and 4 give 4.
  return (latencyScore + jitterScore) / 2;
}

// Limits are exclusive. With step 100, a value of 250 first passes at steps 3 and scores 4 + 2 - 3
// = 3; 100 scores 4, and 400 or more scores 1.
int PingScore::calculateScore(int value, int step) {
  // 64-bit products: a large step must not overflow into a better score.
  for (int steps = 1; steps <= kStepCount; ++steps) {
    if (qint64(value) < qint64(steps) * step)
      return kStepCount + 2 - steps;
  }
  return 1;
}

QString PingScore::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append("m_latencyInMillis", m_latencyInMillis);
  helper.append("m_jitterInMillis", m_jitterInMillis);
  return helper.toString();
}
