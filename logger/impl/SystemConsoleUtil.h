#pragma once
// Console output of log lines: Fatal, Critical and Warning to standard error, Info and Debug to
// standard output (flushed after each line).
#include <QByteArray>
#include <cstdio>

#include "logger/LogSeverity.h"

namespace application_logger_impl {

class SystemConsoleUtil {
 public:
  static void write(const LogSeverity& severity, const QByteArray& line);

  // Sends console output elsewhere (tests give temporary files); null restores stdout/stderr.
  static void setStreams(FILE* standardOutput, FILE* standardError);
};

}  // namespace application_logger_impl
