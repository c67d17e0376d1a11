#pragma once
#include <QString>

// The report of the application, the process, the hardware, the system, the active profiles
// (without their passwords) and the latest log output, as plain text.
class ErrorReport {
 public:
  static QString text();
};
