#include "core/execution_monitor/MonitoredThread.h"

#include "core/execution_monitor/ExecutionMonitor.h"
#include "core/execution_monitor/impl/MonitorStore.h"

MonitoredThread::MonitoredThread(QObject* parent) : QThread(parent) {
  // A static owner (the hashing thread's) stops this thread at exit; the store must outlive it.
  execution_monitor_impl::monitorStore();
  setObjectName(QStringLiteral("MonitoredThread"));
}

void MonitoredThread::run() {
  ExecutionMonitor::execute([this] { QThread::run(); });
}

#include "core/execution_monitor/moc_MonitoredThread.cpp"
