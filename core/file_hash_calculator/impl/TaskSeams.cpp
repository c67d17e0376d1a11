#include "core/file_hash_calculator/impl/TaskSeams.h"

#include <QMutex>

#include "core/time/MonotonicClock.h"

namespace qtaux_core_file_hash_calculator_impl {

namespace {

struct Seams {
  QMutex mutex;
  TaskSeams::Clock clock;
  TaskSeams::StepHook stepHook;
};

Seams& seams() {
  static Seams instance;
  return instance;
}

}  // namespace

void TaskSeams::setClock(Clock clock) {
  QMutexLocker lock(&seams().mutex);
  seams().clock = std::move(clock);
}

qint64 TaskSeams::nowMillis() {
  Clock clock;
  {
    QMutexLocker lock(&seams().mutex);
    clock = seams().clock;
  }
  return clock ? clock() : MonotonicClock::nowMillis();
}

void TaskSeams::setStepHook(StepHook hook) {
  QMutexLocker lock(&seams().mutex);
  seams().stepHook = std::move(hook);
}

void TaskSeams::runStepHook(FileHashCalculatorTask& task, StepPoint point) {
  StepHook hook;
  {
    QMutexLocker lock(&seams().mutex);
    hook = seams().stepHook;
  }
  if (hook) {
    hook(task, point);
  }
}

}  // namespace qtaux_core_file_hash_calculator_impl
