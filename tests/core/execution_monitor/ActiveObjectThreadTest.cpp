/*
 * Checks how an ActiveObjectThread and its active object end in three cases: the owner is deleted,
 * the active object goes first, or the thread object is deleted directly. ActiveObject's
 * destructor notes the event and the current thread in variables of the test, which must therefore
 * outlive it. The tests read them only after the deletion is known to be over.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>

#include "support/SignalRelay.h"
#include "core/execution_monitor/ActiveObjectThread.h"

namespace {

// Records, in one shared journal, which thread its destructor ran on.
class ActiveObject : public QObject {
 public:
  ActiveObject(QStringList* journal, QThread** destroyedOn) : m_journal(journal), m_destroyedOn(destroyedOn) {}
  ~ActiveObject() override {
    *m_destroyedOn = QThread::currentThread();
    // Appends without a lock from whichever thread deletes the object, so the test must not touch
    // the journal until that deletion has finished.
    m_journal->append("active object");
  }

 private:
  QStringList* m_journal;
  QThread** m_destroyedOn;
};

}  // namespace

TEST(ActiveObjectThreadTest, OwnerDestructionEndsTheThreadAndDeletesBothInOrder) {
  QStringList journal;
  QThread* activeObjectDestroyedOn = nullptr;
  auto* activeObject = new ActiveObject(&journal, &activeObjectDestroyedOn);
  auto* owner = new QObject();
  auto* thread = new ActiveObjectThread(activeObject, owner);
  EXPECT_EQ(thread->objectName(), "ActiveObjectThread");
  // The parent is the application and not the owner, so deleting the owner does not delete the
  // thread as a child.
  EXPECT_EQ(thread->parent(), QCoreApplication::instance());
  EXPECT_EQ(activeObject->thread(), thread);
  // Connected ahead of the spy, and slots run in the order of connection, so the entry is in the
  // journal before the spy's wait can return.
  QObject::connect(thread, &QObject::destroyed, [&journal] { journal.append("thread object"); });
  QSignalSpy threadDestroyed(thread, &QObject::destroyed);

  SignalRelay startedRelay(thread, &QThread::started);
  QSignalSpy started(&startedRelay, &SignalRelay::relayed);
  thread->start();
  ASSERT_TRUE(started.wait(10000));
  delete owner;

  ASSERT_TRUE(threadDestroyed.wait(10000));
  EXPECT_EQ(journal, QStringList({"active object", "thread object"}));
  // The QThread pointer compared here is the thread object itself, which was the worker.
  EXPECT_EQ(activeObjectDestroyedOn, static_cast<QThread*>(thread));
}

TEST(ActiveObjectThreadTest, ActiveObjectDeletedEarlierIsNotDeletedAgain) {
  QStringList journal;
  QThread* destroyedOn = nullptr;
  auto* activeObject = new ActiveObject(&journal, &destroyedOn);
  auto* owner = new QObject();
  auto* thread = new ActiveObjectThread(activeObject, owner);
  QSignalSpy threadDestroyed(thread, &QObject::destroyed);
  QSignalSpy activeDestroyed(activeObject, &QObject::destroyed);
  thread->start();

  // Only posts an event; the deletion happens once the worker's loop handles it.
  activeObject->deleteLater();  // runs on the worker's loop
  ASSERT_TRUE(activeDestroyed.wait(10000));
  delete owner;
  ASSERT_TRUE(threadDestroyed.wait(10000));
  // A second deletion would add a second entry.
  EXPECT_EQ(journal, QStringList({"active object"}));
}

TEST(ActiveObjectThreadTest, DeletingTheThreadObjectStopsTheLoopAndDeletesTheActiveObject) {
  QStringList journal;
  QThread* destroyedOn = nullptr;
  auto* activeObject = new ActiveObject(&journal, &destroyedOn);
  QObject owner;
  auto* thread = new ActiveObjectThread(activeObject, &owner);
  SignalRelay startedRelay(thread, &QThread::started);
  QSignalSpy started(&startedRelay, &SignalRelay::relayed);
  thread->start();
  ASSERT_TRUE(started.wait(10000));
  // Keeps the address for the comparison below; it is not dereferenced after the delete.
  QThread* const worker = thread;
  delete thread;  // as the application object does at shutdown
  // Read with no wait, so the delete must return only after the active object is gone.
  EXPECT_EQ(journal, QStringList({"active object"}));
  EXPECT_EQ(destroyedOn, worker);
}
