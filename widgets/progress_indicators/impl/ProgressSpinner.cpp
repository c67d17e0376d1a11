/*
 * Draws twelve fading spokes whose position depends only on a frame counter, which a timer
 * advances even while the widget is hidden. The setters store a value and schedule a repaint; the
 * painting code derives all sizes from the shorter widget side.
 */
#include "widgets/progress_indicators/ProgressSpinner.h"

#include <QPainter>
#include <QTimer>

#include <cmath>
#include <numbers>

#include "look/MPalette.h"

ProgressSpinner::ProgressSpinner(QWidget* parent) : QWidget(parent), m_timer(new QTimer(this)) {
  m_timer->setInterval(80);
  connect(m_timer, &QTimer::timeout, this, [this] {
    ++m_frameCounter;
    if (isVisible()) repaint();
  });
  m_timer->start();
}

ProgressSpinner::~ProgressSpinner() = default;

void ProgressSpinner::setProgressBarStyle(ProgressBarStyle style) {
  if (style == m_progressBarStyle) return;
  m_progressBarStyle = style;
  update();
}

void ProgressSpinner::setProgressPercentage(double percentage) {
  if (percentage == m_progressPercentage) return;
  m_progressPercentage = percentage;
  update();
}

void ProgressSpinner::paintEvent(QPaintEvent*) {
  constexpr double pi = std::numbers::pi;
  const QColor colour = MPalette::instance(this)->text(0);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(colour);
  painter.setPen(colour);

  const QPointF centre(width() / 2.0, height() / 2.0);
  const double radius = qMin(width(), height()) / 2.0;
  const double spokeWidth = radius / 7;
  double innerRadius = radius / 2;
  if (m_progressBarStyle != NoProgressBar) {
    const bool ring = m_progressBarStyle == RingProgressBar;
    if (ring) painter.setPen(QPen(colour, int(spokeWidth), Qt::SolidLine, Qt::RoundCap));
    // Half the width of the pie or ring. With radius 70 the spokes are 10 wide, so a ring gets 130
    // / 5 = 26 and a pie 32.5, both inside the spokes' inner end at 46.7.
    const double d = (2 * radius - spokeWidth) / (ring ? 5 : 4);
    const QRectF circle(centre.x() - d, centre.y() - d, 2 * d, 2 * d);
    // The setter keeps the percentage unbounded, so it is limited here. 25 gives -1440, a
    // clockwise quarter from the top; negative values run counter-clockwise.
    const int span = int(-5760 * qBound(-100.0, m_progressPercentage, 100.0) / 100);
    if (ring) {
      painter.drawArc(circle, 1440, span);
    } else {
      painter.drawPie(circle, 1440, span);
    }
    innerRadius = radius / 1.5;
  }

  painter.setPen(QPen(colour, int(spokeWidth), Qt::SolidLine, Qt::RoundCap));
  const double outerRadius = radius - spokeWidth / 2;
  // Each frame moves the brightest spoke one place clockwise plus 0.02 radians, so successive
  // turns do not land on the same angles.
  double angle = -(m_frameCounter % 12) * pi / 6 - m_frameCounter / 50.0;
  for (int k = 0; k < 12; ++k) {
    // Opacity falls from 0.8 at the leading spoke to about 0.25 at the last, forming a trail
    // behind it.
    painter.setOpacity(0.8 * std::pow(0.9, k));
    const QPointF direction(std::cos(angle), -std::sin(angle));
    painter.drawLine(centre + direction * innerRadius, centre + direction * outerRadius);
    angle += pi / 6;
  }
}
