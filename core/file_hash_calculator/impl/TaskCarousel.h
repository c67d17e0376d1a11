#pragma once
#include <QObject>

#include "core/file_hash_calculator/impl/SynchronizedTaskList.h"

class MonitoredThread;

namespace qtaux_core_file_hash_calculator_impl {

class FileHashCalculatorTask;

// Serves the tasks one step each in turn, on the hashing thread. Every added task starts one
// more chain of zero-delay calls, and a chain ends when it finds the index past the list's end,
// which only a removal causes: so there are never fewer chains than tasks.
class TaskCarousel : public QObject {
  Q_OBJECT

 public:
  explicit TaskCarousel(MonitoredThread* workerThread);

  void addTask(FileHashCalculatorTask* task);

 public slots:
  void onService();

 private:
  MonitoredThread* m_workerThread;
  SynchronizedTaskList m_taskList;
};

}  // namespace qtaux_core_file_hash_calculator_impl
