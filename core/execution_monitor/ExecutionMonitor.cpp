/*
 * Keeps one monitor per thread in thread storage and runs functions so that ordinary exceptions
 * end as a logged line and a return code. execute() makes sure the thread's monitor exists before
 * it calls the function, because constructing the monitor is what sets up signal handling for the
 * thread. The crash callback is passed on to the shared crash path. The simulate functions provoke
 * an invalid read to exercise that path, on the calling thread or on a new one.
 */
#include "core/execution_monitor/ExecutionMonitor.h"

#include <cxxabi.h>

#include <QDebug>
#include <QThread>
#include <exception>

#include "core/execution_monitor/impl/ExecutionMonitorImplUnix.h"
#include "core/execution_monitor/impl/KeepFrame.h"
#include "core/execution_monitor/impl/MonitorStore.h"
#include "core/execution_monitor/impl/StackWalker.h"

namespace execution_monitor_impl {

QThreadStorage<ExecutionMonitor*>& monitorStore() {
  // Built on the first call and destroyed after every static whose construction finished later, so
  // an early call decides how long the store outlives its users.
  static QThreadStorage<ExecutionMonitor*> store;
  return store;
}

}  // namespace execution_monitor_impl

namespace {

class ExecutionMonitorCrashSimulatorWorkerThread : public QThread {
 public:
  ExecutionMonitorCrashSimulatorWorkerThread() { setObjectName(QStringLiteral("ExecutionMonitorCrashSimulatorWorkerThread")); }

 protected:
  void run() override { ExecutionMonitor::execute(&ExecutionMonitor::simulateCrashInCurrentThread); }
};

}  // namespace

ExecutionMonitor::ExecutionMonitor() : m_impl(std::make_unique<execution_monitor_impl::ExecutionMonitorImplUnix>()) {}

ExecutionMonitor::~ExecutionMonitor() = default;

ExecutionMonitor* ExecutionMonitor::instanceForCurrentThread() {
  QThreadStorage<ExecutionMonitor*>& store = execution_monitor_impl::monitorStore();
  if (!store.hasLocalData() || !store.localData()) {
    // The storage takes ownership of the pointer, so nothing here deletes the monitor.
    store.setLocalData(new ExecutionMonitor());
  }
  return store.localData();
}

int ExecutionMonitor::execute(std::function<void()> const& function) {
  instanceForCurrentThread();
  try {
    function();
    return 0;
  } catch (abi::__forced_unwind const&) {
    // Thread cancellation unwinds with this; swallowing it would terminate the process.
    throw;
  } catch (std::exception const& e) {
    qCritical() << "std::exception: " << QString::fromLocal8Bit(e.what());
    return 1;
  } catch (...) {
    qCritical() << "Unexpected exception";
    return 1;
  }
}

void ExecutionMonitor::setCrashReportCallbackFunction(std::function<void(QString const&)> const& callback) {
  execution_monitor_impl::ExecutionMonitorImpl::setCrashReportCallbackFunction(callback);
}

Q_NEVER_INLINE void ExecutionMonitor::simulateCrashInCurrentThread() {
  // The address comes from run-time text, so the compiler cannot prove the read invalid and drop it.
  const quintptr recordAddress = QStringLiteral("0").toULongLong();
  // The text "0" gives address 0, plus 16 makes 16, which lies in the page at zero that is
  // normally unmapped, so the read raises SIGSEGV. The volatile access keeps the read from being
  // dropped.
  auto const volatile* field = reinterpret_cast<qint64 const volatile*>(recordAddress + 16);
  const qint64 value = *field;
  qDebug() << value;
  EXECUTION_MONITOR_KEEP_FRAME();
}

void ExecutionMonitor::simulateCrashInNewThread() {
  auto* thread = new ExecutionMonitorCrashSimulatorWorkerThread();
  thread->start(QThread::InheritPriority);
}

Q_NEVER_INLINE QString ExecutionMonitor::dumpStack(int skip, int largest) {
  QString text = execution_monitor_impl::StackWalker::dumpStack(skip, largest);
  // Holds this function's frame on the stack during the walk; without it the walker's skip count
  // would reach one frame too far.
  EXECUTION_MONITOR_KEEP_FRAME();
  return text;
}
