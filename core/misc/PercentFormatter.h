#pragma once
#include <QString>

class PercentFormatter {
 public:
  PercentFormatter() = delete;

  // value / total as a percentage with two decimals, e.g. "12.50%"; "00.00%" for a total of 0.
  static QString format(double value, double total);
};
