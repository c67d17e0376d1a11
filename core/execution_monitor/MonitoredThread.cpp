#include "core/execution_monitor/MonitoredThread.h"

#include "core/execution_monitor/ExecutionMonitor.h"

MonitoredThread::MonitoredThread(QObject* parent) : QThread(parent) {
  setObjectName(QStringLiteral("MonitoredThread"));
}

void MonitoredThread::run() {
  ExecutionMonitor::execute([this] { QThread::run(); });
}
