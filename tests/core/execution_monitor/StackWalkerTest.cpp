#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <csignal>

#include "core/execution_monitor/ExecutionMonitor.h"
#include "core/execution_monitor/StackFrame.h"
#include "core/execution_monitor/impl/ExecutionMonitorImpl.h"
#include "core/execution_monitor/impl/ExecutionMonitorImplUnix.h"
#include "core/execution_monitor/impl/KeepFrame.h"
#include "core/execution_monitor/impl/StackWalker.h"

using execution_monitor_impl::ExecutionMonitorImpl;
using execution_monitor_impl::ExecutionMonitorImplUnix;
using execution_monitor_impl::StackWalker;
using execution_monitor_impl::StackWalkerImpl;

// Exported (the test executable exports its symbols) and never inlined, so the walkers must
// name them as the frames right above themselves.
Q_NEVER_INLINE QList<StackFrame> walkedFromStackWalkerTest(int skip, int largest) {
  QList<StackFrame> frames = StackWalker::walkStack(skip, largest);
  EXECUTION_MONITOR_KEEP_FRAME();
  return frames;
}

Q_NEVER_INLINE QString dumpedFromStackWalkerTest(int skip, int largest) {
  QString text = ExecutionMonitor::dumpStack(skip, largest);
  EXECUTION_MONITOR_KEEP_FRAME();
  return text;
}

Q_NEVER_INLINE QList<StackFrame> outerWalkFromStackWalkerTest(int skip) {
  QList<StackFrame> frames = walkedFromStackWalkerTest(skip, 100);
  EXECUTION_MONITOR_KEEP_FRAME();
  return frames;
}

TEST(StackWalkerTest, FrameZeroIsTheCallerAndSkipCountsFromThere) {
  const QList<StackFrame> frames = outerWalkFromStackWalkerTest(0);
  ASSERT_GE(frames.size(), 3);
  EXPECT_EQ(frames[0].functionName(), "walkedFromStackWalkerTest(int, int)");
  EXPECT_EQ(frames[1].functionName(), "outerWalkFromStackWalkerTest(int)");
  const QString module = QCoreApplication::applicationFilePath().section('/', -1);
  EXPECT_EQ(frames[0].moduleName(), module);
  EXPECT_FALSE(frames[0].isNull());
  EXPECT_TRUE(frames[0].sourceFileName().isEmpty());
  EXPECT_EQ(frames[0].sourceLineNumber(), 0);

  const QList<StackFrame> skipped = outerWalkFromStackWalkerTest(1);
  ASSERT_FALSE(skipped.isEmpty());
  EXPECT_EQ(skipped[0].functionName(), "outerWalkFromStackWalkerTest(int)");
  EXPECT_EQ(skipped.size(), frames.size() - 1);
}

TEST(StackWalkerTest, DumpStartsWithTheMonitorsOwnFrame) {
  const QStringList lines = dumpedFromStackWalkerTest(0, 100).split('\n');
  ASSERT_GE(lines.size(), 2);
  const QString module = QCoreApplication::applicationFilePath().section('/', -1);
  EXPECT_EQ(lines[0], module + " - ExecutionMonitor::dumpStack(int, int)");
  EXPECT_EQ(lines[1], module + " - dumpedFromStackWalkerTest(int, int)");
  EXPECT_EQ(dumpedFromStackWalkerTest(1, 100).split('\n').first(), module + " - dumpedFromStackWalkerTest(int, int)");
}

TEST(StackWalkerTest, LargestBoundsTheWholeCaptureAndEmptyCases) {
  // Two of the three captured frames are the walker's own.
  EXPECT_EQ(walkedFromStackWalkerTest(0, 3).size(), 1);
  EXPECT_EQ(walkedFromStackWalkerTest(0, 2).size(), 0);
  for (int largest : {0, -1}) {
    EXPECT_TRUE(walkedFromStackWalkerTest(0, largest).isEmpty());
    EXPECT_TRUE(StackWalker::dumpStack(0, largest).isEmpty());
    EXPECT_TRUE(StackWalkerImpl::createStackWalker()->walk(0, largest).isEmpty());
  }
  EXPECT_TRUE(walkedFromStackWalkerTest(5000, 100).isEmpty());
  EXPECT_TRUE(dumpedFromStackWalkerTest(5000, 100).isEmpty());
}

TEST(StackFrameTest, DisplayAndDebugTexts) {
  struct Case {
    StackFrame frame;
    char const* display;
    char const* debug;
  };
  void* low = reinterpret_cast<void*>(quintptr(0x1234));
  void* high = reinterpret_cast<void*>(quintptr(0x7f12345678abULL));
  const QList<Case> cases = {
      {StackFrame(high, "", "libnosyms.so", "", 0), "libnosyms.so - 0x00007f12345678ab()",
       "StackFrame[m_address=0x00007f12345678ab, m_functionName=\"\", m_moduleName=\"libnosyms.so\", "
       "m_sourceFileName=\"\", m_sourceLineNumber=0]"},
      {StackFrame(low, "", "", "", 0), "0x00001234()",
       "StackFrame[m_address=0x00001234, m_functionName=\"\", m_moduleName=\"\", m_sourceFileName=\"\", "
       "m_sourceLineNumber=0]"},
      {StackFrame(low, "f(int)", "app", "f.cpp", 12), "app - f(int), line: 12",
       "StackFrame[m_address=0x00001234, m_functionName=\"f(int)\", m_moduleName=\"app\", "
       "m_sourceFileName=\"f.cpp\", m_sourceLineNumber=12]"},
      {StackFrame(), "0x00000000()", "StackFrame[Null]"},
  };
  for (Case const& c : cases) {
    EXPECT_EQ(c.frame.displayText(), c.display);
    EXPECT_EQ(c.frame.toString(), c.debug);
  }
}

TEST(SignalDescriptionTest, NamesAndCauses) {
  struct Case {
    int signalNumber;
    int code;
    char const* description;
  };
  const QList<Case> cases = {
      {SIGSEGV, SEGV_MAPERR, "Signal SIGSEGV emited. Cause: address not mapped to object"},
      {SIGSEGV, SEGV_ACCERR, "Signal SIGSEGV emited. Cause: invalid permissions for mapped object"},
      {SIGFPE, FPE_INTDIV, "Signal SIGFPE emited. Cause: integer divide by zero"},
      {SIGFPE, FPE_FLTSUB, "Signal SIGFPE emited. Cause: subscript out of range"},
      {SIGILL, ILL_BADSTK, "Signal SIGILL emited. Cause: internal stack error"},
      {SIGILL, ILL_ILLOPC, "Signal SIGILL emited. Cause: illegal opcode"},
      {SIGBUS, BUS_ADRALN, "Signal SIGBUS emited. Cause: invalid address alignment"},
      {SIGBUS, BUS_OBJERR, "Signal SIGBUS emited. Cause: object specific hardware error"},
      {SIGSEGV, 999, "Signal SIGSEGV emited. Cause: undefined"},
      {SIGABRT, 0, "Signal Undefined emited. Cause undefined"},
  };
  for (Case const& c : cases) {
    EXPECT_EQ(ExecutionMonitorImplUnix::describeSignal(c.signalNumber, c.code), c.description);
  }
}

TEST(CrashTextTest, Layout) {
  EXPECT_EQ(ExecutionMonitorImpl::composeCrashText("Signal SIGSEGV emited. Cause: x", "Main Thread", "a - f()\nb - g()"),
            "Unable to continue because of a hardware or system error:\n\n"
            "\"Signal SIGSEGV emited. Cause: x\"\n\n"
            "Thread: Main Thread\n\n"
            "Call stack:\na - f()\nb - g()\n\n"
            "Sorry, but this error is unrecoverable, application will be closed.");
}

TEST(CrashTextTest, ThreadNames) {
  EXPECT_EQ(ExecutionMonitorImpl::currentThreadName(), "Main Thread");
  QString nameInThread;
  std::unique_ptr<QThread> thread(QThread::create([&] { nameInThread = ExecutionMonitorImpl::currentThreadName(); }));
  thread->setObjectName("Worker 7");
  thread->start();
  ASSERT_TRUE(thread->wait(10000));
  EXPECT_EQ(nameInThread, "Worker 7");
}
