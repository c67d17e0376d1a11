#pragma once
#include <QPointer>
#include <QThread>

// Adopts an object (which must have no Qt parent) and runs it on an event loop of its own,
// under the execution monitor. The thread ends when the owner is destroyed; the active object
// is then deleted on the worker thread and the thread object afterwards on its creating thread.
class ActiveObjectThread : public QThread {
  Q_OBJECT

 public:
  ActiveObjectThread(QObject* activeObject, QObject* owner);
  ~ActiveObjectThread() override;

 public slots:
  void exitAndDeleteLaterWhenFinished();

 protected:
  void run() override;

 private:
  void deleteActiveObject();

  QPointer<QObject> m_activeObject;
  QPointer<QObject> m_owner;
};
