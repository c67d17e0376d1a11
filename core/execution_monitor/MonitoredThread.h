#pragma once
#include <QThread>

// A worker thread whose event loop runs under the execution monitor.
// The owner stops it (quit(), then wait()) before deleting it: the destructor does not wait.
class MonitoredThread : public QThread {
  Q_OBJECT

 public:
  Q_INVOKABLE explicit MonitoredThread(QObject* parent = nullptr);

 protected:
  void run() override;
};
