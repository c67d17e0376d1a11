#include "core/execution_monitor/impl/ExecutionMonitorImplUnix.h"

#include <execinfo.h>

#include <cstring>

namespace execution_monitor_impl {

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGILL, SIGFPE, SIGBUS};

// The first backtrace() loads the unwinder library; doing it here keeps that out of the crash path.
void loadUnwinderOnce() {
  static const bool loaded = [] {
    void* frame = nullptr;
    ::backtrace(&frame, 1);
    return true;
  }();
  Q_UNUSED(loaded);
}

struct CodeText {
  int code;
  char const* text;
};

template <size_t N>
QString lookUp(CodeText const (&table)[N], int code) {
  for (CodeText const& entry : table) {
    if (entry.code == code) {
      return QString::fromLatin1(entry.text);
    }
  }
  return QStringLiteral("undefined");
}

}  // namespace

ExecutionMonitorImplUnix::ExecutionMonitorImplUnix() {
  loadUnwinderOnce();
  struct sigaction action;
  std::memset(&action, 0, sizeof(action));
  action.sa_sigaction = &ExecutionMonitorImplUnix::sigActionHandler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO;
  for (int signalNumber : kFatalSignals) {
    struct sigaction previous;
    ::sigaction(signalNumber, &action, &previous);
  }
}

ExecutionMonitorImplUnix::~ExecutionMonitorImplUnix() = default;

void ExecutionMonitorImplUnix::sigActionHandler(int signalNumber, siginfo_t* info, void* context) {
  Q_UNUSED(context);
  onUnhandledException(describeSignal(signalNumber, info ? info->si_code : 0));
}

QString ExecutionMonitorImplUnix::describeSignal(int signalNumber, int code) {
  QString description = QStringLiteral("Signal ") + sigNum2String(signalNumber) + QStringLiteral(" emited. ");
  switch (signalNumber) {
    case SIGILL:
      return description + QStringLiteral("Cause: ") + sigILLCode2String(code);
    case SIGFPE:
      return description + QStringLiteral("Cause: ") + sigFPECode2String(code);
    case SIGBUS:
      return description + QStringLiteral("Cause: ") + sigBUSCode2String(code);
    case SIGSEGV:
      return description + QStringLiteral("Cause: ") + sigSEGVCode2String(code);
    default:
      return description + QStringLiteral("Cause undefined");
  }
}

QString ExecutionMonitorImplUnix::sigNum2String(int signalNumber) {
  switch (signalNumber) {
    case SIGILL:
      return QStringLiteral("SIGILL");
    case SIGFPE:
      return QStringLiteral("SIGFPE");
    case SIGBUS:
      return QStringLiteral("SIGBUS");
    case SIGSEGV:
      return QStringLiteral("SIGSEGV");
    default:
      return QStringLiteral("Undefined");
  }
}

QString ExecutionMonitorImplUnix::sigSEGVCode2String(int code) {
  static constexpr CodeText table[] = {
      {SEGV_MAPERR, "address not mapped to object"},
      {SEGV_ACCERR, "invalid permissions for mapped object"},
  };
  return lookUp(table, code);
}

QString ExecutionMonitorImplUnix::sigFPECode2String(int code) {
  static constexpr CodeText table[] = {
      {FPE_FLTDIV, "floating point divide by zero"}, {FPE_FLTOVF, "floating point overflow"},
      {FPE_FLTUND, "floating point underflow"},      {FPE_FLTRES, "floating point inexact result"},
      {FPE_FLTINV, "invalid floating point operation"}, {FPE_FLTSUB, "subscript out of range"},
      {FPE_INTDIV, "integer divide by zero"},        {FPE_INTOVF, "integer overflow"},
  };
  return lookUp(table, code);
}

QString ExecutionMonitorImplUnix::sigILLCode2String(int code) {
  static constexpr CodeText table[] = {
      {ILL_ILLOPC, "illegal opcode"},    {ILL_ILLTRP, "illegal trap"},
      {ILL_PRVOPC, "privileged opcode"}, {ILL_ILLOPN, "illegal operand"},
      {ILL_ILLADR, "illegal addressing mode"}, {ILL_PRVREG, "privileged register"},
      {ILL_COPROC, "co-processor error"},      {ILL_BADSTK, "internal stack error"},
  };
  return lookUp(table, code);
}

QString ExecutionMonitorImplUnix::sigBUSCode2String(int code) {
  static constexpr CodeText table[] = {
      {BUS_ADRALN, "invalid address alignment"},
      {BUS_ADRERR, "non-existent physical address"},
      {BUS_OBJERR, "object specific hardware error"},
  };
  return lookUp(table, code);
}

}  // namespace execution_monitor_impl
