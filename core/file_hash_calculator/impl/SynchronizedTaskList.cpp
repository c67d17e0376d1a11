#include "core/file_hash_calculator/impl/SynchronizedTaskList.h"

#include <QDebug>

#include "core/file_hash_calculator/impl/FileHashCalculatorTask.h"

namespace qtaux_core_file_hash_calculator_impl {

SynchronizedTaskList::~SynchronizedTaskList() { deleteAll(); }

void SynchronizedTaskList::add(FileHashCalculatorTask* task) {
  QMutexLocker lock(&m_mutex);
  if (m_tasks.contains(task)) {
    qCritical() << "Already contains this task";
    return;
  }
  m_tasks.append(task);
}

void SynchronizedTaskList::remove(FileHashCalculatorTask* task) {
  QMutexLocker lock(&m_mutex);
  m_tasks.removeAll(task);
}

FileHashCalculatorTask* SynchronizedTaskList::nextTaskIfAny() {
  QMutexLocker lock(&m_mutex);
  const qint32 count = qint32(m_tasks.size());
  FileHashCalculatorTask* task = (m_nextIndex >= 0 && m_nextIndex < count) ? m_tasks[m_nextIndex] : nullptr;
  m_nextIndex = (m_nextIndex + 1 < count) ? m_nextIndex + 1 : 0;
  return task;
}

void SynchronizedTaskList::deleteAll() {
  QMutexLocker lock(&m_mutex);
  for (FileHashCalculatorTask* task : std::as_const(m_tasks)) {
    task->deleteLater();
  }
  m_tasks.clear();
}

int SynchronizedTaskList::size() const {
  QMutexLocker lock(&m_mutex);
  return int(m_tasks.size());
}

}  // namespace qtaux_core_file_hash_calculator_impl
