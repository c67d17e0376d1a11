#pragma once
// Runs thread bodies under a guard: escaped exceptions are logged, and a fatal signal on any
// thread becomes a crash text for the application's crash-report callback.
#include <QString>
#include <functional>
#include <memory>

namespace execution_monitor_impl {
class ExecutionMonitorImpl;
}

class ExecutionMonitor {
 public:
  // Installs the fatal-signal actions for the whole process (again, if already installed), and an
  // alternate signal stack for the calling thread, on which a stack overflow can still be reported.
  ExecutionMonitor();
  ~ExecutionMonitor();
  ExecutionMonitor(ExecutionMonitor const&) = delete;
  ExecutionMonitor& operator=(ExecutionMonitor const&) = delete;

  // The calling thread's monitor, created by the thread's first call; deleted when the thread ends.
  static ExecutionMonitor* instanceForCurrentThread();

  // Runs the function on the calling thread: 0 when it returned, 1 when it threw.
  static int execute(std::function<void()> const& function);

  // Set once at start, before other threads exist: it is read without a lock when a thread faults.
  // Called on the faulting thread with the whole crash text; the process aborts when it returns.
  static void setCrashReportCallbackFunction(std::function<void(QString const&)> const& callback);

  static void simulateCrashInCurrentThread();
  static void simulateCrashInNewThread();

  // The calling thread's stack, one frame a line; frame 0 is this function itself.
  static QString dumpStack(int skip, int largest);

 private:
  std::unique_ptr<execution_monitor_impl::ExecutionMonitorImpl> m_impl;
};
