#include "core/misc/PercentFormatter.h"

#include <algorithm>
#include <cmath>
#include <limits>

QString PercentFormatter::format(double value, double total) {
  if (total == 0) return QStringLiteral("00.00%");
  double hundredths = std::round(value / total * 10000);  // halves away from zero
  // Out-of-range ratios (and NaN) are clamped instead of overflowing the integer.
  if (std::isnan(hundredths)) hundredths = 0;
  hundredths = std::clamp(hundredths, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
  const QString text = QString::number(int(hundredths) / 100.0, 'g', 6);
  const qsizetype point = text.indexOf(QLatin1Char('.'));
  if (point < 0) return text + QStringLiteral(".00%");
  if (text.size() - point - 1 == 1) return text + QStringLiteral("0%");
  return text + QStringLiteral("%");
}
