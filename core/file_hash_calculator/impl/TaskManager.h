#pragma once
#include <QObject>

class MonitoredThread;

namespace qtaux_core_file_hash_calculator_impl {

class FileHashCalculatorTask;
class TaskCarousel;

// The one hashing thread of the process, started on first use and stopped at exit.
class TaskManager : public QObject {
  Q_OBJECT

 public:
  static TaskManager* globalInstance();

  TaskManager();
  ~TaskManager() override;

  // Called on the task's creating thread.
  void addTaskAndMoveItToWorkerThread(FileHashCalculatorTask* task);

 private:
  MonitoredThread* m_workerThread;
  TaskCarousel* m_carousel;
};

}  // namespace qtaux_core_file_hash_calculator_impl
