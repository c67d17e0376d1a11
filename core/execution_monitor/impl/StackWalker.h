#pragma once
#include <QList>
#include <QString>
#include <memory>

#include "core/execution_monitor/StackFrame.h"

namespace execution_monitor_impl {

// Captures the calling thread's stack. Frame 0 of a walk is the walking function itself.
class StackWalkerImpl {
 public:
  virtual ~StackWalkerImpl();

  static std::unique_ptr<StackWalkerImpl> createStackWalker();

  // Skips `skip` innermost frames; `largest` bounds the whole capture, skipped frames included.
  virtual QList<StackFrame> walk(int skip, int largest) = 0;
  // The walked frames' display texts, one a line.
  QString dumpStack(int skip, int largest);
};

class StackWalkerImplUnix : public StackWalkerImpl {
 public:
  static constexpr int kCaptureLimit = 4096;
  QList<StackFrame> walk(int skip, int largest) override;
};

// Frame 0 of what both return is the function that called the walker.
class StackWalker {
 public:
  StackWalker() = delete;
  static QList<StackFrame> walkStack(int skip, int largest);
  static QString dumpStack(int skip, int largest);
};

}  // namespace execution_monitor_impl
