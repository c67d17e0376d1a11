#pragma once
// Byte counts as short texts with at most three digits before the point: "999 B", "0.97 KB",
// "10.5 KB", "100 KB". Fractions are cut, never rounded.
#include <QString>

class DataSizeFormatter {
 public:
  DataSizeFormatter() = delete;

  static QString format(qint64 dataSize);
  // Two digits of value / 1024 (0 to 1023), as in "50" for 512 or "09" for 100.
  static QString toPercentOf1024(int value);
  // 0 "B", 1 "KB" ... 6 "EB"; "?" otherwise.
  static QString toLengthUnit(int unit);
};
