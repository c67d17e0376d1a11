#pragma once
// A duration of 0:01 to 10:59 as hours and minutes spin boxes followed by "h:m". It starts at
// 0:30; a duration set to 0:00 reads back as 0:01, since a duration is never zero.
#include <QTime>
#include <QWidget>

class MSpinBox;

class DurationInputWidget : public QWidget {
  Q_OBJECT

 public:
  explicit DurationInputWidget(QWidget* parent = nullptr);
  ~DurationInputWidget() override;

  // Hours above 10 are clamped to 10 (logged by the spin box).
  void setTime(const QTime& time);
  QTime time() const;

 signals:
  // On every change of the duration, by the user or the program.
  void changed();

 private slots:
  void onHoursChanged(int hours);
  void onMinutesChanged(int minutes);

 private:
  QTime m_time;
  MSpinBox* m_hoursSpinBox;
  MSpinBox* m_minutesSpinBox;
};
