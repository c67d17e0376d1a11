#pragma once
#include <csignal>

#include "core/execution_monitor/impl/ExecutionMonitorImpl.h"

namespace execution_monitor_impl {

// Turns SIGSEGV, SIGILL, SIGFPE and SIGBUS on any thread into the crash path.
class ExecutionMonitorImplUnix : public ExecutionMonitorImpl {
 public:
  // Installs the process-wide signal actions; they stay after this object is gone. The calling
  // thread gets the alternate signal stack they run on, so that a stack overflow is reported too.
  ExecutionMonitorImplUnix();
  ~ExecutionMonitorImplUnix() override;

  static void sigActionHandler(int signalNumber, siginfo_t* info, void* context);

  static QString describeSignal(int signalNumber, int code);
  static QString sigNum2String(int signalNumber);
  static QString sigSEGVCode2String(int code);
  static QString sigFPECode2String(int code);
  static QString sigILLCode2String(int code);
  static QString sigBUSCode2String(int code);
};

}  // namespace execution_monitor_impl
