#pragma once
#include <QtGlobal>
#include <functional>

namespace qtaux_core_file_hash_calculator_impl {

class FileHashCalculatorTask;

enum class StepPoint {
  BeforeRead,  // the file has passed the step's checks and is about to be opened and read
  AfterStep,   // the step is over (the task may have finished)
};

// Seams for tests: the clock of the progress reports, and a hook that runs on the hashing
// thread at fixed points of every step, where a test can change the file or hold the worker.
// Unset, the clock is the monotonic one (a change of the wall clock must not hold the reports
// back) and the hook does nothing.
class TaskSeams {
 public:
  using Clock = std::function<qint64()>;
  using StepHook = std::function<void(FileHashCalculatorTask&, StepPoint)>;

  static void setClock(Clock clock);
  static qint64 nowMillis();

  static void setStepHook(StepHook hook);
  static void runStepHook(FileHashCalculatorTask& task, StepPoint point);
};

}  // namespace qtaux_core_file_hash_calculator_impl
