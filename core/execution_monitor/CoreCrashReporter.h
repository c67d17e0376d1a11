#pragma once
#include <QString>

// Files a crash text with the logger, which writes it to a crash-report file of its own.
class CoreCrashReporter {
 public:
  CoreCrashReporter() = delete;
  // Logs the text unquoted, line breaks kept, at Critical in the logging category "crash".
  static void onCrashReport(QString const& text);
};
