#pragma once
#include <QList>
#include <QMutex>

namespace qtaux_core_file_hash_calculator_impl {

class FileHashCalculatorTask;

// The tasks of the hashing thread, taken in turn. Added to from the owners' threads.
class SynchronizedTaskList {
 public:
  SynchronizedTaskList() = default;
  ~SynchronizedTaskList();
  SynchronizedTaskList(SynchronizedTaskList const&) = delete;
  SynchronizedTaskList& operator=(SynchronizedTaskList const&) = delete;

  void add(FileHashCalculatorTask* task);
  void remove(FileHashCalculatorTask* task);
  // The task at the next index, or null when the index has run past the end (the index then
  // starts again at 0).
  FileHashCalculatorTask* nextTaskIfAny();
  // Hands every task to deleteLater() and empties the list.
  void deleteAll();
  int size() const;

 private:
  mutable QMutex m_mutex;
  QList<FileHashCalculatorTask*> m_tasks;
  qint32 m_nextIndex = 0;
};

}  // namespace qtaux_core_file_hash_calculator_impl
