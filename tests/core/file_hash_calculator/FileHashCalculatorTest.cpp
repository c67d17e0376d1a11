// The calculator end to end, on the process-wide hashing thread. Files are changed from the
// step hook, which runs on the hashing thread between the checks and the reads of a step.
#include <gtest/gtest.h>

#include <QDir>
#include <QHash>
#include <QMutex>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>

#include "HashTestFiles.h"
#include "support/SignalRelay.h"
#include "core/file_hash_calculator/FileHashCalculator.h"
#include "core/file_hash_calculator/impl/FileHashCalculatorTask.h"
#include "core/file_hash_calculator/impl/TaskSeams.h"
#include "support/LogCapture.h"

using namespace hash_test_files;
using qtaux_core_file_hash_calculator_impl::FileHashCalculatorTask;
using qtaux_core_file_hash_calculator_impl::StepPoint;
using qtaux_core_file_hash_calculator_impl::TaskSeams;
using Progress = QList<QPair<qint64, qint64>>;

namespace {

constexpr int kWaitMSecs = 30000;

struct Outcome {
  FileHashCalculatorError error = FileHashCalculatorError::UnspecifiedError;
  QByteArray result;
  Progress progress;
  int finishedCount = 0;
};

class FileHashCalculatorTest : public ::testing::Test {
 protected:
  // Called on the hashing thread; `step` is the 1-based number of the task's current step.
  using Action = std::function<void(FileHashCalculatorTask& task, StepPoint point, int step)>;

  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    // A clock that stands still unless a test moves it: no intermediate progress by accident.
    TaskSeams::setClock([this] { return m_clock.load(); });
    TaskSeams::setStepHook([this](FileHashCalculatorTask& task, StepPoint point) { onStep(task, point); });
  }
  void TearDown() override {
    TaskSeams::setStepHook({});
    TaskSeams::setClock({});
  }

  QString path(QString const& name) const { return m_dir.filePath(name); }

  void setAction(Action action) {
    QMutexLocker lock(&m_mutex);
    m_action = std::move(action);
  }

  // Steps taken by the tasks of one file so far.
  int stepsOf(QString const& filePath) const {
    QMutexLocker lock(&m_mutex);
    return m_steps.value(filePath);
  }

  // Runs to the end: the finished() signal, and the task's deletion on the hashing thread
  // (which comes after the task's last step hook).
  Outcome run(FileHashCalculator& calculator) {
    Outcome outcome;
    QSignalSpy finished(&calculator, &FileHashCalculator::finished);
    QSignalSpy progress(&calculator, &FileHashCalculator::progress);
    const qsizetype deletedBefore = m_tasksDeleted.size();
    calculator.start();
    EXPECT_TRUE(finished.wait(kWaitMSecs));
    EXPECT_TRUE(waitForTasksDeleted(deletedBefore + 1));
    outcome.error = calculator.error();
    outcome.result = calculator.result();
    for (QList<QVariant> const& report : progress) {
      outcome.progress.append({report[0].toLongLong(), report[1].toLongLong()});
    }
    outcome.finishedCount = int(finished.size());
    return outcome;
  }

  bool waitForTasksDeleted(qsizetype count) {
    while (m_tasksDeleted.size() < count) {
      if (!m_tasksDeleted.wait(kWaitMSecs)) {
        return false;
      }
    }
    return true;
  }

  QTemporaryDir m_dir;
  std::atomic<qint64> m_clock{1700000000000};
  SignalRelay m_taskGone;
  QSignalSpy m_tasksDeleted{&m_taskGone, &SignalRelay::relayed};

 private:
  void onStep(FileHashCalculatorTask& task, StepPoint point) {
    Action action;
    int step = 0;
    {
      QMutexLocker lock(&m_mutex);
      if (!task.property("seenByTest").toBool()) {
        task.setProperty("seenByTest", true);
        QObject::connect(&task, &QObject::destroyed, &m_taskGone, &SignalRelay::relayed, Qt::QueuedConnection);
      }
      step = m_steps.value(task.filePathName()) + 1;
      if (point == StepPoint::AfterStep) {
        m_steps[task.filePathName()] = step;
      }
      action = m_action;
    }
    if (action) {
      action(task, point, step);
    }
  }

  mutable QMutex m_mutex;
  Action m_action;
  QHash<QString, int> m_steps;
};

}  // namespace

TEST_F(FileHashCalculatorTest, RangesAndPaths) {
  const QByteArray small = patternBytes(1000);
  ASSERT_TRUE(writeFile(path("small"), small));
  ASSERT_TRUE(writeFile(path("empty"), QByteArray()));
  ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
  struct Case {
    char const* name;
    char const* file;
    qint64 start;
    qint64 end;
    QCryptographicHash::Algorithm algorithm;
    FileHashCalculatorError::Value error;
    QByteArray hashedBytes;  // when NoError
    Progress progress;
    char const* criticalLog;
  };
  const QList<Case> cases = {
      {"whole file", "small", 0, -1, QCryptographicHash::Sha1, FileHashCalculatorError::NoError, small, {{1000, 1000}}, nullptr},
      {"middle range", "small", 100, 700, QCryptographicHash::Sha256, FileHashCalculatorError::NoError,
       small.mid(100, 600), {{700, 1000}}, nullptr},
      {"empty range inside", "small", 10, 10, QCryptographicHash::Md5, FileHashCalculatorError::NoError, QByteArray(),
       {{10, 1000}}, nullptr},
      {"empty file", "empty", 0, -1, QCryptographicHash::Sha1, FileHashCalculatorError::NoError, QByteArray(), {{0, 0}},
       nullptr},
      {"start at the end", "small", 1000, -1, QCryptographicHash::Sha1, FileHashCalculatorError::NoError, QByteArray(),
       {{1000, 1000}}, nullptr},
      {"start beyond the end", "small", 1001, -1, QCryptographicHash::Sha1,
       FileHashCalculatorError::RangeIsOutOfBoundsError, {}, {}, "Invalid m_startPos= 1001 ; m_fileSize= 1000"},
      {"negative start", "small", -1, -1, QCryptographicHash::Sha1, FileHashCalculatorError::RangeIsOutOfBoundsError, {},
       {}, "Invalid m_startPos= -1"},
      {"end beyond the end", "small", 0, 1001, QCryptographicHash::Sha1,
       FileHashCalculatorError::RangeIsOutOfBoundsError, {}, {}, "Invalid m_endPos= 1001 ; m_startPos= 0 , m_fileSize= 1000"},
      {"end before start", "small", 500, 400, QCryptographicHash::Sha1,
       FileHashCalculatorError::RangeIsOutOfBoundsError, {}, {}, "Invalid m_endPos= 400"},
      {"folder", "folder", 0, -1, QCryptographicHash::Sha1, FileHashCalculatorError::NoSuchFileError, {}, {}, nullptr},
      {"nothing there", "missing", 0, -1, QCryptographicHash::Sha1, FileHashCalculatorError::NoSuchFileError, {}, {},
       nullptr},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    FileHashCalculator calculator(c.algorithm, path(c.file), c.start, c.end);
    EXPECT_EQ(calculator.error(), FileHashCalculatorError::NoError);
    EXPECT_EQ(calculator.endPos(), c.end);
    const Outcome outcome = run(calculator);
    EXPECT_EQ(outcome.error, c.error) << outcome.error.toString().toStdString();
    EXPECT_EQ(outcome.finishedCount, 1);
    EXPECT_EQ(outcome.progress, c.progress);
    if (c.error == FileHashCalculatorError::NoError) {
      EXPECT_EQ(outcome.result, QCryptographicHash::hash(c.hashedBytes, c.algorithm));
    } else {
      EXPECT_TRUE(outcome.result.isEmpty());
    }
    if (c.criticalLog) {
      EXPECT_TRUE(log.contains(QtCriticalMsg, c.criticalLog)) << log.messages().join('\n').toStdString();
    } else {
      EXPECT_TRUE(log.messages(QtCriticalMsg).isEmpty()) << log.messages().join('\n').toStdString();
    }
    // The values given stay as given.
    EXPECT_EQ(calculator.algorithm(), c.algorithm);
    EXPECT_EQ(calculator.filePathName(), path(c.file));
    EXPECT_EQ(calculator.startPos(), c.start);
    EXPECT_EQ(calculator.endPos(), c.end);
  }
}

TEST_F(FileHashCalculatorTest, LargeFileIsReadInStepsOnTheHashingThread) {
  const QByteArray bytes = patternBytes(3 * MiB);
  ASSERT_TRUE(writeFile(path("large"), bytes));
  QStringList threadNames;
  setAction([&](FileHashCalculatorTask&, StepPoint point, int) {
    if (point == StepPoint::AfterStep) {
      threadNames.append(QThread::currentThread()->objectName());
    }
  });
  FileHashCalculator calculator(QCryptographicHash::Sha1, path("large"), 0, -1);
  const Outcome outcome = run(calculator);
  EXPECT_EQ(outcome.error, FileHashCalculatorError::NoError);
  EXPECT_EQ(outcome.result, QCryptographicHash::hash(bytes, QCryptographicHash::Sha1));
  EXPECT_EQ(outcome.progress, Progress({{3 * MiB, 3 * MiB}}));
  EXPECT_EQ(threadNames, QStringList(3, "qtaux_core_file_hash_calculator_impl::TaskManager::m_workerThread"));
}

TEST_F(FileHashCalculatorTest, IntermediateProgressAtMostEvery500MillisecondsAndCountedWithinTheRange) {
  const QByteArray bytes = patternBytes(4 * MiB + 100);
  ASSERT_TRUE(writeFile(path("large"), bytes));
  setAction([this](FileHashCalculatorTask&, StepPoint point, int) {
    if (point == StepPoint::AfterStep) {
      m_clock += 600;
    }
  });
  FileHashCalculator calculator(QCryptographicHash::Sha1, path("large"), 100, -1);
  const Outcome outcome = run(calculator);
  EXPECT_EQ(outcome.error, FileHashCalculatorError::NoError);
  EXPECT_EQ(outcome.result, QCryptographicHash::hash(bytes.mid(100), QCryptographicHash::Sha1));
  // Nothing in the first 500 ms, then relative counts, then the absolute end and file size.
  EXPECT_EQ(outcome.progress, Progress({{2 * MiB, 4 * MiB}, {3 * MiB, 4 * MiB}, {4 * MiB + 100, 4 * MiB + 100}}));
}

TEST_F(FileHashCalculatorTest, FileChangedDuringTheRun) {
  struct Case {
    char const* name;
    StepPoint point;
    int step;
    std::function<bool(QString const&)> change;
    FileHashCalculatorError::Value error;
    int stepsTaken;
    bool nothingReadLogged;
  };
  const QList<Case> cases = {
      {"grows", StepPoint::AfterStep, 1, [](QString const& p) { return appendToFile(p, "more"); },
       FileHashCalculatorError::FileModifiedDuringProcessingError, 2, false},
      {"rewritten with the same size", StepPoint::AfterStep, 1, [](QString const& p) { return rewriteSameSize(p); },
       FileHashCalculatorError::FileModifiedDuringProcessingError, 2, false},
      {"removed", StepPoint::AfterStep, 1, [](QString const& p) { return QFile::remove(p); },
       FileHashCalculatorError::FileDeletedDuringProcessingError, 2, false},
      {"removed right before a read", StepPoint::BeforeRead, 2, [](QString const& p) { return QFile::remove(p); },
       FileHashCalculatorError::FileReadError, 2, false},
      {"shrinks but not below the position", StepPoint::BeforeRead, 2,
       [](QString const& p) { return resizeFile(p, MiB + MiB / 2); },
       FileHashCalculatorError::FileModifiedDuringProcessingError, 3, false},
      // The read at the position gives nothing: the run ends in that very step.
      {"shrinks below the position", StepPoint::BeforeRead, 2, [](QString const& p) { return resizeFile(p, MiB / 2); },
       FileHashCalculatorError::FileModifiedDuringProcessingError, 2, true},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = path(QString("changing-%1").arg(c.name));
    ASSERT_TRUE(writeFile(file, patternBytes(3 * MiB)));
    std::atomic<bool> changed{false};
    setAction([&](FileHashCalculatorTask&, StepPoint point, int step) {
      if (point == c.point && step == c.step) {
        changed = c.change(file);
      }
    });
    LogCapture log;
    FileHashCalculator calculator(QCryptographicHash::Sha1, file, 0, -1);
    const Outcome outcome = run(calculator);
    EXPECT_TRUE(changed);
    EXPECT_EQ(outcome.error, c.error) << outcome.error.toString().toStdString();
    EXPECT_TRUE(outcome.result.isEmpty());
    EXPECT_EQ(stepsOf(file), c.stepsTaken);
    EXPECT_EQ(log.contains(QtCriticalMsg, "Nothing read at m_currentPos= 1048576"), c.nothingReadLogged)
        << log.messages().join('\n').toStdString();
  }
}

TEST_F(FileHashCalculatorTest, DeletingARunningCalculatorInterruptsItsTaskSilently) {
  ASSERT_TRUE(writeFile(path("large"), patternBytes(3 * MiB)));
  QSemaphore firstStepDone;
  QSemaphore mayGoOn;
  std::atomic<int> lastError{-1};
  setAction([&](FileHashCalculatorTask& task, StepPoint point, int step) {
    if (point != StepPoint::AfterStep) {
      return;
    }
    if (step == 1) {
      firstStepDone.release();
      mayGoOn.tryAcquire(1, kWaitMSecs);
    }
    if (task.isFinished()) {
      lastError = int(FileHashCalculatorError::Value(task.error()));
    }
  });

  auto* calculator = new FileHashCalculator(QCryptographicHash::Sha1, path("large"), 0, -1);
  int signalsSeen = 0;
  QObject::connect(calculator, &FileHashCalculator::finished, [&signalsSeen] { ++signalsSeen; });
  QObject::connect(calculator, &FileHashCalculator::progress, [&signalsSeen] { ++signalsSeen; });
  calculator->start();
  ASSERT_TRUE(firstStepDone.tryAcquire(1, kWaitMSecs));
  delete calculator;
  mayGoOn.release();

  ASSERT_TRUE(waitForTasksDeleted(1));
  EXPECT_EQ(lastError.load(), int(FileHashCalculatorError::InterruptedError));
  EXPECT_EQ(stepsOf(path("large")), 2);
  EXPECT_EQ(signalsSeen, 0);
}

TEST_F(FileHashCalculatorTest, TwoCalculatorsTakeTurnsOnTheWorker) {
  const QByteArray first = patternBytes(3 * MiB, 1);
  const QByteArray second = patternBytes(3 * MiB, 2);
  ASSERT_TRUE(writeFile(path("first"), first));
  ASSERT_TRUE(writeFile(path("second"), second));
  QSemaphore bothStarted;
  QStringList stepOrder;  // written on the worker only, read after both finished
  setAction([&](FileHashCalculatorTask& task, StepPoint point, int) {
    if (point == StepPoint::BeforeRead && stepOrder.isEmpty()) {
      bothStarted.tryAcquire(1, kWaitMSecs);
    }
    if (point == StepPoint::AfterStep) {
      stepOrder.append(QFileInfo(task.filePathName()).fileName());
    }
  });
  FileHashCalculator a(QCryptographicHash::Sha1, path("first"), 0, -1);
  FileHashCalculator b(QCryptographicHash::Sha1, path("second"), 0, -1);
  QSignalSpy aFinished(&a, &FileHashCalculator::finished);
  QSignalSpy bFinished(&b, &FileHashCalculator::finished);
  a.start();
  b.start();
  bothStarted.release();
  ASSERT_TRUE(aFinished.size() == 1 || aFinished.wait(kWaitMSecs));
  ASSERT_TRUE(bFinished.size() == 1 || bFinished.wait(kWaitMSecs));
  ASSERT_TRUE(waitForTasksDeleted(2));

  EXPECT_EQ(a.result(), QCryptographicHash::hash(first, QCryptographicHash::Sha1));
  EXPECT_EQ(b.result(), QCryptographicHash::hash(second, QCryptographicHash::Sha1));
  ASSERT_EQ(stepOrder.size(), 6) << stepOrder.join(' ').toStdString();
  EXPECT_LT(stepOrder.indexOf("second"), stepOrder.lastIndexOf("first")) << stepOrder.join(' ').toStdString();
}

TEST_F(FileHashCalculatorTest, SecondStartDuringARunIsIgnoredAndARunCanBeRepeated) {
  const QByteArray bytes = patternBytes(1234);
  ASSERT_TRUE(writeFile(path("file"), bytes));
  FileHashCalculator calculator(QCryptographicHash::Sha1, path("file"), 0, -1);
  QSignalSpy finished(&calculator, &FileHashCalculator::finished);
  {
    LogCapture log;
    calculator.start();
    calculator.start();
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList({"Already started;"}));
  }
  ASSERT_TRUE(finished.wait(kWaitMSecs));
  ASSERT_TRUE(waitForTasksDeleted(1));
  EXPECT_EQ(calculator.result(), QCryptographicHash::hash(bytes, QCryptographicHash::Sha1));

  ASSERT_TRUE(writeFile(path("file"), "other"));
  calculator.start();
  EXPECT_TRUE(calculator.result().isEmpty());  // cleared at start
  ASSERT_TRUE(finished.wait(kWaitMSecs));
  ASSERT_TRUE(waitForTasksDeleted(2));
  EXPECT_EQ(finished.size(), 2);
  EXPECT_EQ(calculator.error(), FileHashCalculatorError::NoError);
  EXPECT_EQ(calculator.result(), QCryptographicHash::hash("other", QCryptographicHash::Sha1));
}
