#pragma once
// The twelve-spoke busy spinner, optionally with a pie or a ring in its middle showing a
// percentage. It animates from construction to destruction, repainting only while visible.
#include <QWidget>

class QTimer;

class ProgressSpinner : public QWidget {
 public:
  enum ProgressBarStyle { NoProgressBar = 0, PieProgressBar = 1, RingProgressBar = 2 };

  explicit ProgressSpinner(QWidget* parent = nullptr);
  ~ProgressSpinner() override;

  ProgressBarStyle progressBarStyle() const { return m_progressBarStyle; }
  void setProgressBarStyle(ProgressBarStyle style);
  double progressPercentage() const { return m_progressPercentage; }
  void setProgressPercentage(double percentage);

  // One frame every 80 ms.
  int frameCounter() const { return m_frameCounter; }
  QTimer* frameTimer() const { return m_timer; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int m_frameCounter = 0;
  ProgressBarStyle m_progressBarStyle = NoProgressBar;
  double m_progressPercentage = 0;
  QTimer* m_timer;
};
