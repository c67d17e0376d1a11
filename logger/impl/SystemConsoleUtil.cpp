#include "logger/impl/SystemConsoleUtil.h"

#include <atomic>

namespace application_logger_impl {

namespace {
std::atomic<FILE*> g_standardOutput{nullptr};
std::atomic<FILE*> g_standardError{nullptr};
}  // namespace

void SystemConsoleUtil::write(const LogSeverity& severity, const QByteArray& line) {
  const bool isProblem = severity.toInt() <= LogSeverity::Warning;
  FILE* const pinned = isProblem ? g_standardError.load() : g_standardOutput.load();
  FILE* const stream = pinned ? pinned : (isProblem ? stderr : stdout);
  // The whole line, also past a zero byte inside a message, so that its line end is never lost.
  fwrite(line.constData(), 1, size_t(line.size()), stream);
  if (!isProblem) {
    fflush(stream);
  }
}

void SystemConsoleUtil::setStreams(FILE* standardOutput, FILE* standardError) {
  g_standardOutput.store(standardOutput);
  g_standardError.store(standardError);
}

}  // namespace application_logger_impl
