#include "core/misc/JavaRandom.h"

#include <QDateTime>
#include <cmath>

namespace {
constexpr quint64 kMultiplier = 0x5DEECE66DULL;
constexpr quint64 kAddend = 0xBULL;
constexpr quint64 kMask = (1ULL << 48) - 1;
}  // namespace

JavaRandom::JavaRandom() : JavaRandom(QDateTime::currentMSecsSinceEpoch()) {}

JavaRandom::JavaRandom(long long seed) { setSeed(seed); }

void JavaRandom::setSeed(long long seed) {
  m_seed = qint64((quint64(seed) ^ kMultiplier) & kMask);
  m_haveNextNextGaussian = false;
}

int JavaRandom::next(int bits) {
  // Unsigned arithmetic wraps like the original's 64-bit multiplication.
  const quint64 state = (quint64(m_seed) * kMultiplier + kAddend) & kMask;
  m_seed = qint64(state);
  return int(quint32(state >> (48 - bits)));
}

bool JavaRandom::nextBoolean() { return next(1) != 0; }

int JavaRandom::nextInt32() { return next(32); }

int JavaRandom::nextInt32(int bound) {
  const quint32 magnitude = bound < 0 ? 0U - quint32(bound) : quint32(bound);
  qint32 draw = 0;
  if ((magnitude & (magnitude - 1)) == 0) {  // 0 or a power of two
    draw = qint32((qint64(magnitude) * qint64(next(31))) >> 31);
  } else {
    qint32 r = 0;
    qint32 v = 0;
    do {
      r = next(31);
      v = qint32(quint32(r) % magnitude);
      // Rejects r from the last, incomplete run of magnitude values below 2^31.
    } while (qint32(quint32(r) - quint32(v) + magnitude - 1U) < 0);
    draw = v;
  }
  return bound < 0 ? qint32(0U - quint32(draw)) : draw;
}

qint64 JavaRandom::nextInt64() {
  const quint64 high = quint64(qint64(next(32))) << 32;
  const quint64 low = quint64(qint64(next(32)));  // sign-extended: may borrow from the high half
  return qint64(high + low);
}

float JavaRandom::nextFloat() { return float(next(24)) / float(1 << 24); }

double JavaRandom::nextDouble() {
  const qint64 high = qint64(next(26)) << 27;
  return double(high + next(27)) * 0x1.0p-53;
}

double JavaRandom::nextGaussian() {
  if (m_haveNextNextGaussian) {
    m_haveNextNextGaussian = false;
    return m_nextNextGaussian;
  }
  double x = 0;
  double y = 0;
  double s = 0;
  do {
    x = 2 * nextDouble() - 1;
    y = 2 * nextDouble() - 1;
    s = x * x + y * y;
  } while (s >= 1 || s == 0);
  const double f = std::sqrt(-2 * std::log(s) / s);
  m_nextNextGaussian = y * f;
  m_haveNextNextGaussian = true;
  return x * f;
}
