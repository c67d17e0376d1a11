#pragma once
// A date, a time and a duration input with their labels, for the start and length of a meeting.
// It asks for the height of its tallest arrangement (three rows) and, when its parent gives it
// less, rearranges itself into two rows and then into one.
#include <QDateTime>
#include <QTime>
#include <QWidget>

class DateInputWidget;
class DurationInputWidget;
class MLabel;
class TimeInputWidget;

class DateTimeDurationWidget : public QWidget {
  Q_OBJECT

 public:
  explicit DateTimeDurationWidget(QWidget* parent = nullptr);
  ~DateTimeDurationWidget() override;

  DateInputWidget* dateInput() const { return m_dateInput; }
  TimeInputWidget* timeInput() const { return m_timeInput; }
  DurationInputWidget* durationInput() const { return m_durationInput; }

  // Today's date and time, with the date and the time of day replaced by the inputs'.
  QDateTime dateAndTime() const;
  QTime duration() const;
  void setDateAndTime(const QDateTime& dateTime);
  void setDuration(const QTime& duration);

  QSize sizeHint() const override;

 signals:
  // Whenever one of the three inputs changes.
  void changed();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void relayout1();
  void relayout2();
  void relayout3();
  // Keeps the tallest height seen and asks the parent again when it grew.
  void updateMaxHeightHint(int height);
  int layoutHeight() const;

  DateInputWidget* m_dateInput;
  TimeInputWidget* m_timeInput;
  DurationInputWidget* m_durationInput;
  MLabel* m_dateLabel;
  MLabel* m_timeLabel;
  MLabel* m_durationLabel;
  int m_maxHeightHint = 0;
};
