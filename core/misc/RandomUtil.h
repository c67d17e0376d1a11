#pragma once
// Random bytes and yes/no decisions from the toolkit's shared, system-seeded generator.
#include <QByteArray>

class RandomUtil {
 public:
  RandomUtil() = delete;

  // Empty for a length of 0 or less.
  static QByteArray randomByteArray(int length);
  // True with the given probability, clamped to [0, 1]; NaN counts as 0.
  static bool randomDecision(double probability);
};
