#pragma once
// Turns a stream of refresh requests into few refreshes: a request after a quiet period is served
// on the next tick, a burst ends in one refresh 500 ms after its last request, and a steady stream
// still refreshes about once a second.
#include <QObject>

#include <limits>

class GreenTimer;

class RefreshTimer : public QObject {
  Q_OBJECT

 public:
  static constexpr qint64 kRefreshDelayMillis = 500;
  static constexpr qint64 kLongestWaitMillis = 1000;

  explicit RefreshTimer(QObject* parent = nullptr);

  void start();
  void stop();
  bool isActive() const;

 signals:
  void timeout();

 private slots:
  void onTimeout();

 private:
  GreenTimer* m_timer = nullptr;
  // Monotonic milliseconds of the last refresh; before the first one, long enough ago for any
  // request to be served at once.
  qint64 m_lastRefreshMillis = std::numeric_limits<qint64>::min() / 2;
};
