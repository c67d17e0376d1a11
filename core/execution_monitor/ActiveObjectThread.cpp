/*
 * Moves an object to a new thread, runs that thread's event loop through the execution monitor,
 * and deletes the object as the thread finishes. The constructor does not start the thread; the
 * caller does. The ending begins with the owner's destruction, a call of the slot or the
 * destructor.
 */
#include "core/execution_monitor/ActiveObjectThread.h"

#include <QCoreApplication>

#include "core/execution_monitor/ExecutionMonitor.h"

ActiveObjectThread::ActiveObjectThread(QObject* activeObject, QObject* owner)
    : QThread(QCoreApplication::instance()), m_activeObject(activeObject), m_owner(owner) {
  setObjectName(QStringLiteral("ActiveObjectThread"));
  if (activeObject) {
    activeObject->moveToThread(this);
  }
  if (owner) {
    connect(owner, &QObject::destroyed, this, &ActiveObjectThread::exitAndDeleteLaterWhenFinished);
  }
  // finished() is emitted by the ending thread, so the active object dies on the thread it lived on.
  connect(this, &QThread::finished, this, &ActiveObjectThread::deleteActiveObject, Qt::DirectConnection);
}

ActiveObjectThread::~ActiveObjectThread() {
  // exit() only asks the event loop to return. wait() then blocks until run() is over, because
  // destroying a QThread that still runs is fatal.
  exit(0);
  wait();
}

void ActiveObjectThread::exitAndDeleteLaterWhenFinished() {
  // Connected before exit(), so that finished() cannot be emitted first and leave this object
  // undeleted.
  connect(this, &QThread::finished, this, &QObject::deleteLater);
  exit(0);
}

void ActiveObjectThread::run() {
  ExecutionMonitor::execute([this] { QThread::run(); });
}

void ActiveObjectThread::deleteActiveObject() {
  // The QPointer is null if the object was already deleted elsewhere, which prevents a second
  // delete.
  if (m_activeObject) {
    delete m_activeObject.data();
  }
}

#include "core/execution_monitor/moc_ActiveObjectThread.cpp"
