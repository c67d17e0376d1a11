/*
 * Draws three dots whose radii follow sine waves driven by a timer's frame counter.
 */
#include "widgets/progress_indicators/TypingIndicator.h"

#include <QPainter>
#include <QTimer>

#include <cmath>
#include <numbers>

#include "look/MPalette.h"

TypingIndicator::TypingIndicator(QWidget* parent) : QWidget(parent), m_timer(new QTimer(this)) {
  m_timer->setInterval(20);
  connect(m_timer, &QTimer::timeout, this, [this] {
    ++m_frameCounter;
    if (isVisible()) repaint();
  });
  m_timer->start();
}

TypingIndicator::~TypingIndicator() = default;

void TypingIndicator::setColor(const QColor& color) {
  if (color == m_color) return;
  m_color = color;
  update();
}

void TypingIndicator::paintEvent(QPaintEvent*) {
  constexpr double pi = std::numbers::pi;
  const QColor colour = m_color.isValid() ? m_color : MPalette::instance(this)->accent();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(colour);
  painter.setBrush(colour);
  const int a = width() / 6;
  const int y = int(std::lround(height() / 2.0));
  const double t = m_frameCounter / 10.0;
  for (int k = 0; k < 3; ++k) {
    // Neighbouring dots are a third of a cycle apart. At width 60, a is 10: centres lie at 10, 30
    // and 50, and radii swing between 5 and 8.3, so the dots never touch. A pulse takes about 63
    // frames.
    const double radius = a / 1.5 + (a / 6.0) * std::sin(t - k * 2 * pi / 3);
    painter.drawEllipse(QPointF((2 * k + 1) * a, y), radius, radius);
  }
}
