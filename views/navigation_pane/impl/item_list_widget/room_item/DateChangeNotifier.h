#pragma once
// Tells once every local midnight that the date changed. One for the process, a child of the
// application object. Its clock and timer come from the time seam (UtcClock and GreenTimer), so
// tests cross midnight by moving the clock.
#include <QDate>
#include <QObject>

class GreenTimer;

namespace navigation_pane_impl {

class DateChangeNotifier : public QObject {
  Q_OBJECT

 public:
  static DateChangeNotifier* instance();

  // Milliseconds from the local date and time of utcMillis to the next local midnight.
  static qint64 millisToNextLocalMidnight(qint64 utcMillis);
  // How often the local date is compared with the one last announced.
  static constexpr qint64 DateCheckIntervalMillis = 60'000;

 signals:
  void dateChanged();

 private:
  explicit DateChangeNotifier(QObject* parent);
  void onService();
  void onDateCheck();

  GreenTimer* m_timer = nullptr;
  // Timers wait on the monotonic clock, which a suspended machine or a clock set across midnight
  // leaves behind the wall clock's date: a look once a minute catches the new date all the same.
  GreenTimer* m_dateCheckTimer = nullptr;
  QDate m_announcedDate;
};

}  // namespace navigation_pane_impl
