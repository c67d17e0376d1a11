#pragma once
// A time of day as spin boxes, in the 12-hour notation ("AM"/"PM") or the 24-hour one, whichever
// the system's clock uses. Hours and minutes wrap around separately: stepping the minutes past 59
// leaves the hour alone, stepping the hours past 12 keeps AM or PM. The seconds and milliseconds
// of the time are kept as they were set.
#include <QTime>
#include <QWidget>

class TimeInputWidget : public QWidget {
  Q_OBJECT

 public:
  ~TimeInputWidget() override;

  // The notation of the system's clock.
  static TimeInputWidget* createInstance(QWidget* parent);
  // True when the system's long date and time format has an AM/PM part.
  static bool isSystemClockUse12HourFormat();

  QTime time() const { return m_time; }
  virtual void setTime(const QTime& time) = 0;

 signals:
  // On every change of the time, by the user or the program.
  void changed();

 protected:
  explicit TimeInputWidget(QWidget* parent);

  void changeTime(const QTime& time);
  // Seconds and milliseconds that the spin boxes do not show, taken from `time`.
  void keepSecondsOf(const QTime& time);

  QTime m_time;
};
