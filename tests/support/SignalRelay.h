#pragma once
#include <QObject>

// Brings a signal emitted on a worker thread over to the test's thread, where a QSignalSpy
// may watch it safely (QSignalSpy itself is not meant for signals from other threads).
class SignalRelay : public QObject {
  Q_OBJECT

 public:
  SignalRelay() = default;
  template <typename Sender, typename Signal>
  SignalRelay(Sender* sender, Signal signal) {
    connect(sender, signal, this, &SignalRelay::relayed, Qt::QueuedConnection);
  }

 signals:
  void relayed();
};
