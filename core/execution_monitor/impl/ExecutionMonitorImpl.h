#pragma once
#include <QString>
#include <atomic>
#include <functional>

namespace execution_monitor_impl {

// The crash path shared by every platform: from a one-line fault description to the crash
// text, the application's callback and the end of the process.
class ExecutionMonitorImpl {
 public:
  ExecutionMonitorImpl();
  virtual ~ExecutionMonitorImpl();
  ExecutionMonitorImpl(ExecutionMonitorImpl const&) = delete;
  ExecutionMonitorImpl& operator=(ExecutionMonitorImpl const&) = delete;

  static void setCrashReportCallbackFunction(std::function<void(QString const&)> const& callback);
  // Walks the faulting thread's stack, hands the crash text over and aborts.
  [[noreturn]] static void onUnhandledException(QString const& description);
  [[noreturn]] static void terminateProcess();

  static QString composeCrashText(QString const& description, QString const& threadName,
                                  QString const& callStack);
  static QString currentThreadName();
  // Monitors alive in the process; a thread's monitor goes when the thread ends.
  static int liveInstanceCount();

 private:
  static std::function<void(QString const&)> m_crashReportCallbackFunction;
  static std::atomic<int> m_liveInstanceCount;
};

}  // namespace execution_monitor_impl
