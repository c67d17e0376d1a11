#pragma once
// The widely published 48-bit linear congruential generator, value for value. Not for secrets:
// its whole state follows from two outputs. It feeds the settings' password scrambler.
#include <QtGlobal>

class JavaRandom {
 public:
  // Seeded with the current UTC milliseconds.
  JavaRandom();
  explicit JavaRandom(long long seed);

  void setSeed(long long seed);

  // The top `bits` (1 to 32) bits of the next state.
  int next(int bits);
  bool nextBoolean();
  int nextInt32();
  // 0 up to but excluding |bound|, negated for a negative bound; 0 for bound 0.
  int nextInt32(int bound);
  qint64 nextInt64();
  float nextFloat();
  double nextDouble();
  double nextGaussian();

 private:
  qint64 m_seed = 0;
  double m_nextNextGaussian = 0;
  bool m_haveNextNextGaussian = false;
};
