// One task stepped by hand on the test's thread, and the list the hashing thread serves.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "HashTestFiles.h"
#include "core/file_hash_calculator/impl/FileHashCalculatorTask.h"
#include "core/file_hash_calculator/impl/SynchronizedTaskList.h"
#include "core/time/UtcClock.h"
#include "support/LogCapture.h"

using namespace hash_test_files;
using qtaux_core_file_hash_calculator_impl::FileHashCalculatorTask;
using qtaux_core_file_hash_calculator_impl::SynchronizedTaskList;

TEST(FileHashCalculatorTaskTest, EachStepReadsAtMostOneMebibyte) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray bytes = patternBytes(3 * MiB);
  ASSERT_TRUE(writeFile(dir.filePath("f"), bytes));
  FileHashCalculatorTask task(QCryptographicHash::Sha1, dir.filePath("f"), 0, -1);
  QSignalSpy finished(&task, &FileHashCalculatorTask::finished);
  for (qint64 expected : {MiB, 2 * MiB}) {
    task.onService();
    EXPECT_EQ(task.currentPos(), expected);
    EXPECT_FALSE(task.isFinished());
  }
  task.onService();
  ASSERT_TRUE(task.isFinished());
  EXPECT_EQ(task.error(), FileHashCalculatorError::NoError);
  ASSERT_EQ(finished.size(), 1);
  EXPECT_EQ(finished[0][0].toInt(), int(FileHashCalculatorError::NoError));
  EXPECT_EQ(finished[0][1].toByteArray(), QCryptographicHash::hash(bytes, QCryptographicHash::Sha1));
}

// The half second between progress reports is time that passed, whatever the wall clock shows.
TEST(FileHashCalculatorTaskTest, AChangeOfTheWallClockNeitherHoldsBackNorHastensTheProgress) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(writeFile(dir.filePath("f"), patternBytes(5 * MiB)));
  const struct {
    const char* change;
    qint64 byMillis;
    qint64 thenPassingMillis;
    int progressReports;
  } cases[] = {{"set back an hour", -3'600'000, 501, 1}, {"set a day ahead", 86'400'000, 0, 0}};
  for (const auto& c : cases) {
    ManualUtcClock clock;
    FileHashCalculatorTask task(QCryptographicHash::Sha1, dir.filePath("f"), 0, -1);
    QSignalSpy progress(&task, &FileHashCalculatorTask::progress);
    task.onService();
    clock.set(clock.now() + c.byMillis);
    clock.advance(c.thenPassingMillis);
    task.onService();
    EXPECT_EQ(progress.size(), c.progressReports) << c.change;
  }
}

TEST(FileHashCalculatorTaskTest, InterruptedBeforeItsNextStep) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(writeFile(dir.filePath("f"), patternBytes(100)));
  FileHashCalculatorTask task(QCryptographicHash::Sha1, dir.filePath("f"), 0, -1);
  QSignalSpy finished(&task, &FileHashCalculatorTask::finished);
  task.interruptionFlag()->store(true);
  task.onService();
  EXPECT_EQ(task.error(), FileHashCalculatorError::InterruptedError);
  ASSERT_EQ(finished.size(), 1);
  EXPECT_TRUE(finished[0][1].toByteArray().isEmpty());
}

// Kernel attribute files state a size (a page) larger than what they give; a read there returns
// nothing long before the stated end, and the task must stop rather than be served forever.
TEST(FileHashCalculatorTaskTest, StopsWhenAReadGivesNothingBeforeTheEnd) {
  QString shortFile;
  for (char const* candidate : {"/sys/kernel/profiling", "/sys/kernel/mm/transparent_hugepage/enabled",
                                "/sys/kernel/mm/transparent_hugepage/defrag"}) {
    QFile file(candidate);
    if (QFileInfo(candidate).isFile() && file.open(QIODevice::ReadOnly) &&
        file.readAll().size() < QFileInfo(candidate).size()) {
      shortFile = candidate;
      break;
    }
  }
  if (shortFile.isEmpty()) {
    GTEST_SKIP() << "no file here states more bytes than it gives";
  }
  LogCapture log;
  FileHashCalculatorTask task(QCryptographicHash::Sha1, shortFile, 0, -1);
  int steps = 0;
  while (!task.isFinished() && steps < 10) {
    task.onService();
    ++steps;
  }
  EXPECT_TRUE(task.isFinished());
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(task.error(), FileHashCalculatorError::FileReadError);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Nothing read at m_currentPos="));
}

TEST(SynchronizedTaskListTest, ServesInTurnAndEndsAChainAfterARemoval) {
  // The tasks are only used as identities here; the list never steps them.
  auto* a = new FileHashCalculatorTask(QCryptographicHash::Sha1, "a", 0, -1);
  auto* b = new FileHashCalculatorTask(QCryptographicHash::Sha1, "b", 0, -1);
  auto* c = new FileHashCalculatorTask(QCryptographicHash::Sha1, "c", 0, -1);
  QSignalSpy cDeleted(c, &QObject::destroyed);
  {
    SynchronizedTaskList list;
    EXPECT_EQ(list.nextTaskIfAny(), nullptr);
    list.add(a);
    list.add(b);
    {
      LogCapture log;
      list.add(a);
      EXPECT_TRUE(log.contains(QtCriticalMsg, "Already contains this task"));
    }
    EXPECT_EQ(list.size(), 2);
    EXPECT_EQ(list.nextTaskIfAny(), a);
    EXPECT_EQ(list.nextTaskIfAny(), b);
    EXPECT_EQ(list.nextTaskIfAny(), a);  // back to the front after the last
    list.remove(a);                      // the next index (1) is now past the end
    EXPECT_EQ(list.nextTaskIfAny(), nullptr);
    EXPECT_EQ(list.nextTaskIfAny(), b);
    list.add(c);
    delete a;
    // The list's end hands the tasks still in it to deleteLater().
  }
  EXPECT_TRUE(cDeleted.wait(10000));
}
