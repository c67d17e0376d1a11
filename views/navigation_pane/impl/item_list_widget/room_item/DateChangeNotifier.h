#pragma once
// Tells once every local midnight that the date changed. One for the process, a child of the
// application object. Its clock and timer come from the time seam (UtcClock and GreenTimer), so
// tests cross midnight by moving the clock.
#include <QObject>

class GreenTimer;

namespace navigation_pane_impl {

class DateChangeNotifier : public QObject {
  Q_OBJECT

 public:
  static DateChangeNotifier* instance();

  // Milliseconds from the local date and time of utcMillis to the next local midnight.
  static qint64 millisToNextLocalMidnight(qint64 utcMillis);

 signals:
  void dateChanged();

 private:
  explicit DateChangeNotifier(QObject* parent);
  void onService();

  GreenTimer* m_timer = nullptr;
};

}  // namespace navigation_pane_impl
