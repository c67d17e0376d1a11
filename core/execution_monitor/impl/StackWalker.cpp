/*
 * Captures return addresses with backtrace(), names each one through the dynamic loader and joins
 * them into lines of text. walk() does the capturing, the walker's dumpStack() formats its result,
 * and the two StackWalker functions add their own depth to the caller's skip. The skip numbers
 * count real stack frames, so the functions on this path are never inlined and keep their frames
 * until the call below them has returned.
 */
#include "core/execution_monitor/impl/StackWalker.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/execution_monitor/impl/KeepFrame.h"

namespace execution_monitor_impl {

namespace {

// A name that is not a mangled C++ one, such as "main", makes the demangler fail and is returned
// unchanged. The demangler's buffer comes from malloc(), and free() accepts the null of a failure.
QString demangled(char const* symbol) {
  int status = 0;
  char* text = abi::__cxa_demangle(symbol, nullptr, nullptr, &status);
  QString result = (status == 0 && text) ? QString::fromUtf8(text) : QString::fromUtf8(symbol);
  std::free(text);
  return result;
}

QString fileNameOf(char const* path) {
  const QString text = QString::fromUtf8(path);
  // "/usr/lib/libx.so" gives "libx.so". Without a slash lastIndexOf() returns -1, so the text is
  // taken from 0, whole.
  return text.mid(text.lastIndexOf(QLatin1Char('/')) + 1);
}

StackFrame frameFor(void* address) {
  Dl_info info{};
  // Zero means that the address lies in no loaded object; the frame then carries the address
  // alone.
  if (::dladdr(address, &info) == 0) {
    return StackFrame(address, QString(), QString(), QString(), 0);
  }
  // The loader sees only dynamic symbols, so a file-local function can have a known module and no
  // name.
  const QString function = info.dli_sname ? demangled(info.dli_sname) : QString();
  const QString module = info.dli_fname ? fileNameOf(info.dli_fname) : QString();
  return StackFrame(address, function, module, QString(), 0);
}

}  // namespace

StackWalkerImpl::~StackWalkerImpl() = default;

std::unique_ptr<StackWalkerImpl> StackWalkerImpl::createStackWalker() {
  return std::make_unique<StackWalkerImplUnix>();
}

Q_NEVER_INLINE QString StackWalkerImpl::dumpStack(int skip, int largest) {
  const QList<StackFrame> frames = walk(skip, largest);
  QStringList lines;
  lines.reserve(frames.size());
  for (StackFrame const& frame : frames) {
    lines.append(frame.displayText());
  }
  EXECUTION_MONITOR_KEEP_FRAME();
  return lines.join(QLatin1Char('\n'));
}

Q_NEVER_INLINE QList<StackFrame> StackWalkerImplUnix::walk(int skip, int largest) {
  if (largest <= 0) {
    return {};
  }
  const int limit = std::min(largest, kCaptureLimit);
  // Frame 0 must be this function. An interposed backtrace() (a sanitizer's, for one) adds
  // frames of its own in front; they are found through our own return address and dropped.
  constexpr int kInterposedFramesAllowance = 4;
  std::vector<void*> addresses(size_t(limit + kInterposedFramesAllowance));
  const int captured = ::backtrace(addresses.data(), int(addresses.size()));
  void* const returnAddress = __builtin_return_address(0);
  int ownFrame = 0;
  // Normally our return address is at index 1, so ownFrame is 0. With two interposed frames it is
  // at index 3, and ownFrame becomes 2. If it is not found, ownFrame stays 0.
  for (int i = 1; i < std::min(captured, kInterposedFramesAllowance + 2); ++i) {
    if (addresses[size_t(i)] == returnAddress) {
      ownFrame = i - 1;
      break;
    }
  }
  const int end = std::min(captured, ownFrame + limit);
  QList<StackFrame> frames;
  // With ownFrame 0, skip 3, limit 10 and 8 captured addresses, indexes 3 to 7 are kept. A
  // negative skip counts as 0, and one beyond the end gives an empty list.
  for (int i = ownFrame + std::max(skip, 0); i < end; ++i) {
    frames.append(frameFor(addresses[size_t(i)]));
  }
  EXECUTION_MONITOR_KEEP_FRAME();
  return frames;
}

Q_NEVER_INLINE QList<StackFrame> StackWalker::walkStack(int skip, int largest) {
  const std::unique_ptr<StackWalkerImpl> walker = StackWalkerImpl::createStackWalker();
  // The 2 stands for walk() and this function, so skip 0 starts at the caller.
  QList<StackFrame> frames = walker->walk(skip + 2, largest);
  EXECUTION_MONITOR_KEEP_FRAME();
  return frames;
}

Q_NEVER_INLINE QString StackWalker::dumpStack(int skip, int largest) {
  const std::unique_ptr<StackWalkerImpl> walker = StackWalkerImpl::createStackWalker();
  // One more than in walkStack(), for the walker's dumpStack() in between. With skip 0 and largest
  // 10, at most 7 lines come back.
  QString text = walker->dumpStack(skip + 3, largest);
  EXECUTION_MONITOR_KEEP_FRAME();
  return text;
}

}  // namespace execution_monitor_impl
