#include "core/misc/DataSizeFormatter.h"

#include <QDebug>

namespace {
constexpr int kGroups = 7;  // B, KB, MB, GB, TB, PB, EB: ten bits each, EB takes the last four
}  // namespace

QString DataSizeFormatter::format(qint64 dataSize) {
  if (dataSize < 0) {
    qCritical() << "Invalid dataSize:" << dataSize;
    dataSize = 0;
  }
  int groups[kGroups + 1] = {};
  for (int i = 0; i < kGroups; ++i) groups[i] = int((quint64(dataSize) >> (10 * i)) & 1023);
  int unit = 0;
  for (int i = kGroups - 1; i > 0; --i) {
    if (groups[i] != 0) {
      unit = i;
      break;
    }
  }
  // 1000 to 1023 of a unit is shown as 0.97 to 0.99 of the next one: never four digits.
  if (groups[unit] >= 1000) ++unit;
  QString text = QString::number(groups[unit]);
  if (unit > 0 && text.size() <= 2) {
    const QString fraction = toPercentOf1024(groups[unit - 1]);
    text += QLatin1Char('.') + (text.size() == 1 ? fraction : fraction.left(1));
  }
  return text + QLatin1Char(' ') + toLengthUnit(unit);
}

QString DataSizeFormatter::toPercentOf1024(int value) {
  return (value <= 102 ? QStringLiteral("0") : QString()) + QString::number(value * 100 / 1024);
}

QString DataSizeFormatter::toLengthUnit(int unit) {
  static const char* const kNames[] = {"B", "KB", "MB", "GB", "TB", "PB", "EB"};
  if (unit < 0 || unit >= kGroups) return QStringLiteral("?");
  return QLatin1String(kNames[unit]);
}
