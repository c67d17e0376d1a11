/*
 * Checks how ExecutionMonitor::execute and MonitoredThread deal with exceptions, and that each
 * thread gets a monitor of its own. execute turns the way a body ends into a result, 0 for a
 * return and 1 for an exception, and LogCapture shows what was logged for it. Where a worker
 * thread writes results into locals of the test, the test waits for that thread to end before it
 * reads them.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QThread>
#include <stdexcept>

#include "support/SignalRelay.h"
#include "core/execution_monitor/ExecutionMonitor.h"
#include "core/execution_monitor/MonitoredThread.h"
#include "core/execution_monitor/impl/ExecutionMonitorImpl.h"
#include "support/LogCapture.h"

namespace {

struct ExecuteCase {
  char const* name;
  std::function<void()> body;
  int expectedResult;
  // An empty list means that nothing at all may be logged, at any level.
  QStringList expectedCriticalTexts;  // each must appear in the one critical entry
};

}  // namespace

TEST(ExecutionMonitorExecute, ResultAndLogForEveryWayTheBodyEnds) {
  // Calling an empty std::function throws std::bad_function_call, so the last case takes the
  // std::exception path. The thrown int is not a std::exception and carries no text, so only the
  // fixed message is expected.
  const QList<ExecuteCase> cases = {
      {"returns", [] {}, 0, {}},
      {"std exception", [] { throw std::runtime_error("disk on fire"); }, 1, {"std::exception: ", "disk on fire"}},
      {"other exception", [] { throw 42; }, 1, {"Unexpected exception"}},
      {"empty function", std::function<void()>(), 1, {"std::exception: ", "bad_function_call"}},
  };
  for (ExecuteCase const& c : cases) {
    SCOPED_TRACE(c.name);
    // Created inside the loop so that each case counts its own entries.
    LogCapture log;
    EXPECT_EQ(ExecutionMonitor::execute(c.body), c.expectedResult);
    const QStringList criticals = log.messages(QtCriticalMsg);
    if (c.expectedCriticalTexts.isEmpty()) {
      EXPECT_EQ(log.count(), 0) << log.messages().join('\n').toStdString();
      continue;
    }
    // Guards the first() calls below, which need a list that is not empty.
    ASSERT_EQ(criticals.size(), 1) << log.messages().join('\n').toStdString();
    for (QString const& text : c.expectedCriticalTexts) {
      EXPECT_TRUE(criticals.first().contains(text)) << criticals.first().toStdString();
    }
  }
}

TEST(ExecutionMonitorExecute, MonitorIsPerThreadAndGoesWithTheThread) {
  ExecutionMonitor* mainMonitor = ExecutionMonitor::instanceForCurrentThread();
  ASSERT_NE(mainMonitor, nullptr);
  EXPECT_EQ(ExecutionMonitor::instanceForCurrentThread(), mainMonitor);
  // Taken after the main thread has its monitor, so only the worker's can change the count: if it
  // is 1 here, it must be 2 inside the thread and 1 again after the thread has ended.
  const int aliveBefore = execution_monitor_impl::ExecutionMonitorImpl::liveInstanceCount();

  ExecutionMonitor* first = nullptr;
  ExecutionMonitor* second = nullptr;
  int aliveInThread = 0;
  std::unique_ptr<QThread> thread(QThread::create([&] {
    first = ExecutionMonitor::instanceForCurrentThread();
    second = ExecutionMonitor::instanceForCurrentThread();
    aliveInThread = execution_monitor_impl::ExecutionMonitorImpl::liveInstanceCount();
  }));
  thread->start();
  ASSERT_TRUE(thread->wait(10000));

  EXPECT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  // The worker's monitor is gone by now; only its address is compared.
  EXPECT_NE(first, mainMonitor);
  EXPECT_EQ(aliveInThread, aliveBefore + 1);
  EXPECT_EQ(execution_monitor_impl::ExecutionMonitorImpl::liveInstanceCount(), aliveBefore);
}

// A thread body that throws under the guard: logged, and the thread ends normally.
TEST(ExecutionMonitorExecute, ExceptionEscapingAGuardedThreadBodyIsLogged) {
  LogCapture log;
  // Neither of the results that execute gives in these tests, so a body that never ran would show.
  int result = -1;
  std::unique_ptr<QThread> thread(QThread::create([&] {
    result = ExecutionMonitor::execute([] { throw std::logic_error("worker gave up"); });
  }));
  thread->start();
  ASSERT_TRUE(thread->wait(10000));
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "worker gave up"));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "std::exception: "));
}

class ThrowingReceiver : public QObject {
 public:
  void fail() { throw std::runtime_error("slot failed on the worker"); }
};

TEST(MonitoredThreadTest, NameAndOrderlyQuit) {
  MonitoredThread thread;
  EXPECT_EQ(thread.objectName(), "MonitoredThread");
  thread.setObjectName("HashWorker");
  EXPECT_EQ(thread.objectName(), "HashWorker");

  // The spy records in the thread that emits the signal, so the count is there after wait()
  // without an event loop here.
  QSignalSpy finished(&thread, &QThread::finished);
  SignalRelay startedRelay(&thread, &QThread::started);
  QSignalSpy started(&startedRelay, &SignalRelay::relayed);
  thread.start();
  ASSERT_TRUE(started.wait(10000));
  thread.quit();
  ASSERT_TRUE(thread.wait(10000));
  EXPECT_EQ(finished.count(), 1);
}

TEST(MonitoredThreadTest, ExceptionFromTheEventLoopIsLoggedAndTheThreadFinishes) {
  LogCapture log;
  MonitoredThread thread;
  ThrowingReceiver receiver;
  // Queued calls to the receiver now run in the worker's event loop, which is where the exception
  // has to start.
  receiver.moveToThread(&thread);
  QSignalSpy finished(&thread, &QThread::finished);
  // Qt's own event dispatcher for this thread: the exception then unwinds through C++ frames
  // only, not through glib's main loop (whose C frames are left half-done and leak).
  // The worker reads this when it creates its dispatcher, after start() has returned.
  qputenv("QT_NO_GLIB", "1");
  SignalRelay startedRelay(&thread, &QThread::started);
  QSignalSpy started(&startedRelay, &SignalRelay::relayed);
  thread.start();
  // Held in a variable so that the environment is restored before the ASSERT, which leaves the
  // test at once when it fails.
  const bool hasStarted = started.wait(10000);
  qunsetenv("QT_NO_GLIB");
  ASSERT_TRUE(hasStarted);
  QMetaObject::invokeMethod(&receiver, [&receiver] { receiver.fail(); }, Qt::QueuedConnection);
  // Nobody calls quit(), so the thread can finish only because the exception ended its loop.
  ASSERT_TRUE(thread.wait(10000));
  EXPECT_EQ(finished.count(), 1);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "slot failed on the worker")) << log.messages().join('\n').toStdString();
}

TEST(MonitoredThreadTest, CanBeCreatedThroughTheMetaObject) {
  std::unique_ptr<QObject> object(MonitoredThread::staticMetaObject.newInstance(Q_ARG(QObject*, nullptr)));
  // newInstance returns null when no invokable constructor matches the arguments, so this check
  // also covers the constructor's declaration.
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->objectName(), "MonitoredThread");
}
