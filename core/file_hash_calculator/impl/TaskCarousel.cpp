#include "core/file_hash_calculator/impl/TaskCarousel.h"

#include <QTimer>

#include "core/execution_monitor/MonitoredThread.h"
#include "core/file_hash_calculator/impl/FileHashCalculatorTask.h"

namespace qtaux_core_file_hash_calculator_impl {

TaskCarousel::TaskCarousel(MonitoredThread* workerThread) : m_workerThread(workerThread) {
  moveToThread(m_workerThread);
}

void TaskCarousel::addTask(FileHashCalculatorTask* task) {
  m_taskList.add(task);
  QTimer::singleShot(0, this, &TaskCarousel::onService);
}

void TaskCarousel::onService() {
  FileHashCalculatorTask* task = m_taskList.nextTaskIfAny();
  if (!task) {
    return;
  }
  task->onService();
  if (task->isFinished()) {
    m_taskList.remove(task);
    task->deleteLater();
  }
  QTimer::singleShot(0, this, &TaskCarousel::onService);
}

}  // namespace qtaux_core_file_hash_calculator_impl

#include "core/file_hash_calculator/impl/moc_TaskCarousel.cpp"
