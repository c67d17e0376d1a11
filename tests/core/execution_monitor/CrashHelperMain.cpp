// A small program that faults on purpose under the execution monitor, so that a test can
// check from outside what a real crash leaves behind.
//   execution_monitor_crash_helper <fault> <report>
//   fault:  segv-main | segv-thread | fpe | stack-overflow-main | stack-overflow-thread
//   report: logger (crash reports go through CoreCrashReporter to the logger) | none
#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <cstdio>

#include "core/execution_monitor/CoreCrashReporter.h"
#include "core/execution_monitor/ExecutionMonitor.h"
#include "core/execution_monitor/impl/KeepFrame.h"
#include "logger/ApplicationLogger.h"

Q_NEVER_INLINE void crashHelperFaultInThisThread() {
  ExecutionMonitor::simulateCrashInCurrentThread();
  EXECUTION_MONITOR_KEEP_FRAME();
}

// The division must reach the processor and fault there: the undefined-behaviour sanitizer would
// otherwise stop the program itself before any signal is raised.
__attribute__((no_sanitize("integer-divide-by-zero"))) Q_NEVER_INLINE int crashHelperDivide(int numerator,
                                                                                         int denominator) {
  const int quotient = numerator / denominator;
  EXECUTION_MONITOR_KEEP_FRAME();
  return quotient;
}

// Each call keeps a kilobyte of its own on the stack and uses it after the inner call returns, so
// the compiler can neither drop the frames nor turn the recursion into a loop.
Q_NEVER_INLINE int crashHelperRecurseDeeply(int depth) {
  if (depth < 0) return 0;  // never: the stack ends long before the count wraps
  volatile char frame[1024];
  frame[depth % sizeof(frame)] = char(depth);
  const int inner = crashHelperRecurseDeeply(depth + 1);
  EXECUTION_MONITOR_KEEP_FRAME();
  return inner + frame[(depth * 7) % sizeof(frame)];
}

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QCoreApplication::setOrganizationName("Quelda");
  QCoreApplication::setApplicationName("Crash Helper");
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 3) {
    std::fprintf(stderr, "usage: execution_monitor_crash_helper <fault> <report>\n");
    return 2;
  }
  const QString fault = arguments[1];
  if (arguments[2] == "logger") {
    ApplicationLogger::global();
    ExecutionMonitor::setCrashReportCallbackFunction(&CoreCrashReporter::onCrashReport);
  }

  // A crash ends the process with SIGABRT; this exit code means that no crash came.
  constexpr int kNoCrash = 3;
  int exitCode = kNoCrash;
  ExecutionMonitor::execute([&] {
    if (fault == "segv-main") {
      crashHelperFaultInThisThread();
    } else if (fault == "segv-thread") {
      ExecutionMonitor::simulateCrashInNewThread();
      QTimer::singleShot(30000, &application, [] { QCoreApplication::exit(kNoCrash); });
      exitCode = QCoreApplication::exec();
    } else if (fault == "stack-overflow-main") {
      exitCode = crashHelperRecurseDeeply(arguments.size());
    } else if (fault == "stack-overflow-thread") {
      QThread* thread = QThread::create([&] { ExecutionMonitor::execute([&] { crashHelperRecurseDeeply(arguments.size()); }); });
      thread->setObjectName(QStringLiteral("CrashHelperDeepThread"));
      thread->start();
      QTimer::singleShot(30000, &application, [] { QCoreApplication::exit(kNoCrash); });
      exitCode = QCoreApplication::exec();
    } else if (fault == "fpe") {
      exitCode = crashHelperDivide(arguments.size(), QStringLiteral("0").toInt());
    }
  });
  return exitCode;
}
