#pragma once
#include <QThreadStorage>

class ExecutionMonitor;

namespace execution_monitor_impl {

// The per-thread monitors. A thread's entry is deleted when the thread ends, which needs the
// store itself to be still alive: owners that stop their threads from a static destructor must
// have touched the store before their own construction finished.
QThreadStorage<ExecutionMonitor*>& monitorStore();

}  // namespace execution_monitor_impl
