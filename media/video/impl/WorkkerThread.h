#pragma once
// The worker thread of a stream encoder or decoder: runs one function of its owner under the
// execution monitor.
#include <QThread>

#include "core/execution_monitor/ExecutionMonitor.h"

namespace video_stream_kit_impl {

template <typename T>
class WorkkerThread : public QThread {
 public:
  using Function = void (*)(T*);
  WorkkerThread(Function function, T* object) : QThread(object), m_function(function), m_object(object) {}

 protected:
  void run() override {
    ExecutionMonitor::execute([this] { m_function(m_object); });
  }

 private:
  Function m_function;
  T* m_object;
};

}  // namespace video_stream_kit_impl
