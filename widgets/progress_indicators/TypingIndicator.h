#pragma once
// Three pulsing dots while somebody types. It animates from construction to destruction,
// repainting only while visible.
#include <QColor>
#include <QWidget>

class QTimer;

class TypingIndicator : public QWidget {
 public:
  explicit TypingIndicator(QWidget* parent = nullptr);
  ~TypingIndicator() override;

  // An invalid colour means the palette's accent.
  const QColor& color() const { return m_color; }
  void setColor(const QColor& color);

  // One frame every 20 ms.
  int frameCounter() const { return m_frameCounter; }
  QTimer* frameTimer() const { return m_timer; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor m_color;
  int m_frameCounter = 0;
  QTimer* m_timer;
};
