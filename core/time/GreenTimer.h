#pragma once
// A timer that costs no operating-system timer of its own: every thread has one 50 ms master tick
// (GreenTimerContext) and a GreenTimer is only an entry in that thread's schedule.
#include <QObject>

class GreenTimer : public QObject {
  Q_OBJECT

 public:
  explicit GreenTimer(QObject* parent = nullptr);
  ~GreenTimer() override;

  // Only store the value; a scheduled timer keeps its due time until it is started again.
  void setInterval(qint64 millis);
  void setSingleShot(bool singleShot);
  qint64 interval() const { return m_interval; }
  bool isSingleShot() const { return m_singleShot; }

  // Schedules the timer in the calling thread; a restart replaces the previous due time.
  void start();
  void start(qint64 millis);
  void stop();

  // These look only in the calling thread's schedule.
  bool isActive() const;
  // Due time minus now; -1 when idle, negative once overdue but before the next tick.
  qint64 remainingTime() const;

  // Called by the thread's context when the timer is due.
  void onKickByMasterTimer();

  bool event(QEvent* event) override;

  // Fires once after about ms; the timer belongs to the receiver and goes away after firing,
  // or with the receiver if that goes first.
  template <typename Receiver, typename Slot>
  static void singleShot(int ms, Receiver* receiver, Slot slot) {
    auto* timer = new GreenTimer(receiver);
    QObject::connect(timer, &GreenTimer::timeout, receiver, slot);
    QObject::connect(timer, &GreenTimer::timeout, timer, &QObject::deleteLater);
    timer->setInterval(ms);
    timer->setSingleShot(true);
    timer->start();
  }

 signals:
  void timeout();

 private:
  qint64 m_interval = 0;
  bool m_singleShot = false;
};
