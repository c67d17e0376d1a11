/*
 * Carries a fault from its one-line description to the end of the process. onUnhandledException()
 * walks the stack of the thread it runs on, composes the text with that thread's name, hands it to
 * the callback or, without one, to the Qt log, and then aborts. The count of live monitors is
 * separate from this path and atomic, because threads create and delete their monitors
 * concurrently.
 */
#include "core/execution_monitor/impl/ExecutionMonitorImpl.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <cstdlib>

#include "core/execution_monitor/impl/StackWalker.h"

namespace execution_monitor_impl {

namespace {
// Walk, dump, onUnhandledException, the signal handler and the kernel's signal trampoline:
// with these skipped the stack starts at the instruction that faulted.
constexpr int kCrashPathFrames = 5;
// The skipped frames count towards this bound, so at most 150 - 5 = 145 lines reach the report.
constexpr int kLargestCrashStack = 150;
}  // namespace

std::function<void(QString const&)> ExecutionMonitorImpl::m_crashReportCallbackFunction;
std::atomic<int> ExecutionMonitorImpl::m_liveInstanceCount{0};

ExecutionMonitorImpl::ExecutionMonitorImpl() { ++m_liveInstanceCount; }

ExecutionMonitorImpl::~ExecutionMonitorImpl() { --m_liveInstanceCount; }

int ExecutionMonitorImpl::liveInstanceCount() { return m_liveInstanceCount.load(); }

void ExecutionMonitorImpl::setCrashReportCallbackFunction(std::function<void(QString const&)> const& callback) {
  // Copying may throw, swapping does not: a failed copy leaves the installed callback as it was.
  // The former callback is destroyed with the local on return.
  std::function<void(QString const&)> copy = callback;
  m_crashReportCallbackFunction.swap(copy);
}

QString ExecutionMonitorImpl::composeCrashText(QString const& description, QString const& threadName,
                                               QString const& callStack) {
  return QStringLiteral("Unable to continue because of a hardware or system error:\n\n") + QLatin1Char('"') +
         description + QStringLiteral("\"\n\n") + QStringLiteral("Thread: ") + threadName +
         QStringLiteral("\n\n") + QStringLiteral("Call stack:\n") + callStack + QStringLiteral("\n\n") +
         QStringLiteral("Sorry, but this error is unrecoverable, application will be closed.");
}

QString ExecutionMonitorImpl::currentThreadName() {
  QCoreApplication const* application = QCoreApplication::instance();
  QThread const* current = QThread::currentThread();
  // Before the application object exists, the main thread is known by its thread id, which on
  // Linux equals the process id only there.
  if (application ? current == application->thread() : ::gettid() == ::getpid()) {
    return QStringLiteral("Main Thread");
  }
  return current ? current->objectName() : QString();
}

void ExecutionMonitorImpl::onUnhandledException(QString const& description) {
  // No exception may leave this function, since its caller is a signal handler; a failure while
  // reporting goes straight to the abort.
  try {
    std::unique_ptr<StackWalkerImpl> walker = StackWalkerImpl::createStackWalker();
    // The skip count matches the exact chain of calls down to here. Another function between the
    // signal handler and this call would shift the first reported frame.
    const QString callStack = walker->dumpStack(kCrashPathFrames, kLargestCrashStack);
    walker.reset();
    const QString crashText = composeCrashText(description, currentThreadName(), callStack);
    if (m_crashReportCallbackFunction) {
      m_crashReportCallbackFunction(crashText);
    } else {
      qCritical() << crashText;
    }
  } catch (...) {
    terminateProcess();
  }
  terminateProcess();
}

// abort() raises SIGABRT, which is not among the signals the monitor handles, so the crash path is
// not entered again.
void ExecutionMonitorImpl::terminateProcess() { std::abort(); }

}  // namespace execution_monitor_impl
