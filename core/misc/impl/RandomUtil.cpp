#include "core/misc/RandomUtil.h"

#include <QRandomGenerator64>
#include <algorithm>
#include <cmath>

QByteArray RandomUtil::randomByteArray(int length) {
  if (length <= 0) return QByteArray();
  QByteArray bytes(length, Qt::Uninitialized);
  QRandomGenerator64* generator = QRandomGenerator64::global();
  for (int i = 0; i < length; ++i) {
    bytes[i] = char(generator->QRandomGenerator::generate() & 0xFF);
  }
  return bytes;
}

bool RandomUtil::randomDecision(double probability) {
  if (std::isnan(probability)) probability = 0;
  probability = std::clamp(probability, 0.0, 1.0);
  const double uniform = double(QRandomGenerator64::global()->generate() >> 11) * 0x1.0p-53;
  return probability > uniform;
}
