#include "core/execution_monitor/impl/ExecutionMonitorImplUnix.h"

#include <execinfo.h>
#include <sys/mman.h>
#include <unistd.h>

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

// The crash path formats the report with Qt, walks the stack and writes a file through the logger:
// far more than the few kilobytes that MINSIGSTKSZ promises.
constexpr size_t kAlternateStackBytes = 512 * 1024;

// A stack overflow leaves no room on the faulting stack for the handler, so every monitored
// thread gets a signal stack of its own. Mapped lazily (only touched pages cost memory), with an
// inaccessible page below it so that an overflow of the crash path itself faults at once.
class AlternateSignalStack {
 public:
  AlternateSignalStack() {
    stack_t current{};
    if (::sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE) &&
        current.ss_size >= kAlternateStackBytes) {
      return;  // someone gave this thread a large enough one already
    }
    const size_t guard = size_t(::sysconf(_SC_PAGESIZE));
    void* mapping = ::mmap(nullptr, guard + kAlternateStackBytes, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapping == MAP_FAILED) {
      return;
    }
    ::mprotect(mapping, guard, PROT_NONE);
    stack_t stack{};
    stack.ss_sp = static_cast<char*>(mapping) + guard;
    stack.ss_size = kAlternateStackBytes;
    stack.ss_flags = 0;
    if (::sigaltstack(&stack, nullptr) != 0) {
      ::munmap(mapping, guard + kAlternateStackBytes);
      return;
    }
    m_mapping = mapping;
    m_mappingBytes = guard + kAlternateStackBytes;
  }

  ~AlternateSignalStack() {
    if (!m_mapping) {
      return;
    }
    stack_t disable{};
    disable.ss_flags = SS_DISABLE;
    ::sigaltstack(&disable, nullptr);
    ::munmap(m_mapping, m_mappingBytes);
  }

  AlternateSignalStack(AlternateSignalStack const&) = delete;
  AlternateSignalStack& operator=(AlternateSignalStack const&) = delete;

 private:
  void* m_mapping = nullptr;
  size_t m_mappingBytes = 0;
};

// Once per thread, kept until the thread ends, however many monitors the thread makes and deletes.
void ensureAlternateSignalStackOnThisThread() {
  static thread_local AlternateSignalStack stack;
  Q_UNUSED(stack);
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
  ensureAlternateSignalStackOnThisThread();
  struct sigaction action;
  std::memset(&action, 0, sizeof(action));
  action.sa_sigaction = &ExecutionMonitorImplUnix::sigActionHandler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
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
