#include "core/file_hash_calculator/impl/TaskManager.h"

#include "core/execution_monitor/MonitoredThread.h"
#include "core/file_hash_calculator/impl/FileHashCalculatorTask.h"
#include "core/file_hash_calculator/impl/TaskCarousel.h"

namespace qtaux_core_file_hash_calculator_impl {

TaskManager* TaskManager::globalInstance() {
  static TaskManager instance;
  return &instance;
}

TaskManager::TaskManager() : m_workerThread(new MonitoredThread()) {
  m_workerThread->setObjectName(QStringLiteral("qtaux_core_file_hash_calculator_impl::TaskManager::m_workerThread"));
  m_workerThread->start(QThread::InheritPriority);
  m_carousel = new TaskCarousel(m_workerThread);
}

TaskManager::~TaskManager() {
  m_workerThread->quit();
  m_workerThread->wait();
  delete m_carousel;
  delete m_workerThread;
}

void TaskManager::addTaskAndMoveItToWorkerThread(FileHashCalculatorTask* task) {
  task->moveToThread(m_workerThread);
  m_carousel->addTask(task);
}

}  // namespace qtaux_core_file_hash_calculator_impl

#include "core/file_hash_calculator/impl/moc_TaskManager.cpp"
