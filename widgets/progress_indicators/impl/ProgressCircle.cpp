/*
 * Paints a progress disc from three inputs: the percentage, the looping rotation animation and the
 * transition animation that trades the arc for the arrow. The setters change the state flags first
 * and then start, pause or stop the animations, whose value changes schedule repaints. Painting
 * only reads the current values and composes disc, arc and arrow in an off-screen pixmap before
 * copying it to the widget.
 */
#include "widgets/progress_indicators/ProgressCircle.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVariantAnimation>

#include <cmath>

#include "look/DpiInfo.h"

namespace {

// Qt's arc functions count in sixteenths of a degree: 360 * 16 = 5760.
constexpr int kFullTurn = 5760;  // 1/16 degree

int roundAway(double value) { return int(std::lround(value)); }

}  // namespace

ProgressCircle::ProgressCircle(QWidget* parent)
    : QWidget(parent),
      m_progressAnimation(new QVariantAnimation(this)),
      m_transitionAnimation(new QVariantAnimation(this)) {
  m_progressAnimation->setStartValue(0);
  // One step short of a full turn, because 5760 is the same angle as 0 and the loop would show it
  // twice.
  m_progressAnimation->setEndValue(kFullTurn - 1);
  m_progressAnimation->setDuration(4000);
  m_progressAnimation->setLoopCount(-1);
  connect(m_progressAnimation, &QVariantAnimation::valueChanged, this,
          &ProgressCircle::onProgressAnimationValueChanged);

  m_transitionAnimation->setStartValue(0);
  m_transitionAnimation->setEndValue(100);
  m_transitionAnimation->setDuration(300);
  connect(m_transitionAnimation, &QVariantAnimation::valueChanged, this,
          &ProgressCircle::onTransitionAnimationValueChanged);
  connect(m_transitionAnimation, &QAbstractAnimation::finished, this, &ProgressCircle::onTransitionAnimationFinished);
}

ProgressCircle::~ProgressCircle() = default;

QSize ProgressCircle::sizeHint() const { return DpiInfo(this).dipToLogical(QSize(48, 48)); }

QSize ProgressCircle::minimumSizeHint() const { return sizeHint(); }

void ProgressCircle::setProgress(int progress) {
  progress = qBound(0, progress, 100);
  if (progress == m_progress) return;
  m_progress = progress;
  // Reaching 100 only halts the rotation; the arrow appears through setCompleted(). Falling back
  // below 100 may start the rotation again, from its first angle.
  if (m_progress == 100) {
    if (m_progressAnimation->state() == QAbstractAnimation::Running) m_progressAnimation->stop();
  } else {
    tryStartOrResumeProgressAnimation();
  }
  update();
}

void ProgressCircle::setAnimationEnabled(bool isAnimationEnabled) {
  if (isAnimationEnabled == m_isAnimationEnabled) return;
  m_isAnimationEnabled = isAnimationEnabled;
  if (!m_isAnimationEnabled) {
    m_progressAnimation->stop();
    // stop() leaves the current time where it was, so the arc is turned back to its starting angle
    // separately.
    m_progressAnimation->setCurrentTime(0);
  } else {
    tryStartOrResumeProgressAnimation();
  }
}

void ProgressCircle::setAnimationPaused(bool isAnimationPaused) {
  if (isAnimationPaused == m_isAnimationPaused) return;
  m_isAnimationPaused = isAnimationPaused;
  if (m_isAnimationPaused) {
    // pause() rather than stop() keeps the angle, so the arc later continues from where it stood.
    if (m_progressAnimation->state() == QAbstractAnimation::Running) m_progressAnimation->pause();
  } else {
    tryStartOrResumeProgressAnimation();
  }
}

void ProgressCircle::setCompleted(bool isCompleted, bool isTransitionAnimated) {
  if (isCompleted == m_isCompleted) return;
  // Must be stored before tryStartOrResumeProgressAnimation() runs below, since that refuses to
  // start while the flag is set.
  m_isCompleted = isCompleted;
  m_transitionAnimation->setDirection(isCompleted ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
  if (isCompleted) {
    if (!isTransitionAnimated) {
      // Setting the time of a stopped transition emits no finished(), so the rotation that
      // onTransitionAnimationFinished() would end is ended here. In the animated case the arc
      // keeps turning while it fades.
      m_progressAnimation->stop();
      m_progressAnimation->setCurrentTime(0);
      m_transitionAnimation->stop();
      m_transitionAnimation->setCurrentTime(m_transitionAnimation->duration());
    }
  } else {
    tryStartOrResumeProgressAnimation();
    if (!isTransitionAnimated) {
      m_transitionAnimation->stop();
      m_transitionAnimation->setCurrentTime(0);
    }
  }
  // A stopped transition starts from its beginning in the new direction; a running one only turns.
  if (isTransitionAnimated && m_transitionAnimation->state() != QAbstractAnimation::Running) {
    m_transitionAnimation->start();
  }
  update();
}

void ProgressCircle::resetAnimation() { m_progressAnimation->setCurrentTime(0); }

void ProgressCircle::tryStartOrResumeProgressAnimation() {
  if (m_isCompleted || !m_isAnimationEnabled || m_isAnimationPaused || m_progress == 100) return;
  // A paused animation needs resume() to keep its angle; start() begins a stopped one anew and
  // leaves a running one untouched, so callers need not check for that.
  if (m_progressAnimation->state() == QAbstractAnimation::Paused) {
    m_progressAnimation->resume();
  } else {
    m_progressAnimation->start();
  }
}

// Each colour's alpha is first scaled by its share, then `to` is composed over `from`. Black to
// white, both opaque, at t = 0.5 gives alpha 0.5 * 0.5 + 0.5 = 0.75 and channels 0.5 / 0.75 =
// 0.67, so the midpoint is slightly translucent. At t = 0 and t = 1 the result is exactly one of
// the two colours.
QColor ProgressCircle::blendInterpolateColor(const QColor& from, const QColor& to, double t) {
  const double a1 = from.alphaF() * (1 - t);
  const double a2 = to.alphaF() * t;
  double red = from.redF() * a1 * (1 - a2) + to.redF() * a2;
  double green = from.greenF() * a1 * (1 - a2) + to.greenF() * a2;
  double blue = from.blueF() * a1 * (1 - a2) + to.blueF() * a2;
  const double alpha = a1 * (1 - a2) + a2;
  // The channels are still multiplied by alpha here; with alpha 0 there is nothing to divide and
  // they stay 0.
  if (alpha != 0) {
    red /= alpha;
    green /= alpha;
    blue /= alpha;
  }
  return QColor::fromRgbF(float(qBound(0.0, red, 1.0)), float(qBound(0.0, green, 1.0)), float(qBound(0.0, blue, 1.0)),
                          float(qBound(0.0, alpha, 1.0)));
}

int ProgressCircle::transitionValue() const { return m_transitionAnimation->currentValue().toInt(); }

QRectF ProgressCircle::indicatorRect() const {
  // A double, so the halves below keep their fraction: a 61 x 48 widget gives a square of 48 at x
  // = 6.5.
  const double side = qMin(width(), height());
  return QRectF((width() - side) / 2, (height() - side) / 2, side, side);
}

void ProgressCircle::paintEvent(QPaintEvent*) {
  const QRectF r = indicatorRect();
  const double ratio = devicePixelRatioF();
  // The pixmap is a separate layer so that a cut-out removes pixels of the disc alone, not of what
  // lies behind the widget. Its size is in device pixels: a side of 48 at ratio 1.5 makes 72.
  QPixmap pixmap(roundAway(roundAway(r.width()) * ratio), roundAway(roundAway(r.height()) * ratio));
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  {
    QPainter painter(&pixmap);
    // A painter on a pixmap starts with default settings; this gives it the widget's font, which
    // the percentage text uses.
    initPainter(&painter);
    painter.setRenderHint(QPainter::Antialiasing);
    // The drawing steps take widget coordinates, so the square's corner is moved to the pixmap's
    // origin.
    painter.translate(-r.topLeft());
    drawBackground(&painter, r);
    // The part further along is drawn on top.
    const int t = transitionValue();
    if (t <= 0) {
      drawProgress(&painter, r);
    } else if (t >= 100) {
      drawCompletedIcon(&painter, r);
    } else if (t >= 50) {
      drawProgress(&painter, r);
      drawCompletedIcon(&painter, r);
    } else {
      drawCompletedIcon(&painter, r);
      drawProgress(&painter, r);
    }
  }
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.drawPixmap(r.topLeft(), pixmap);
}

void ProgressCircle::drawBackground(QPainter* painter, const QRectF& rect) const {
  painter->save();
  painter->setPen(Qt::NoPen);
  painter->setBrush(palette().color(QPalette::Window));
  painter->drawEllipse(rect);
  painter->restore();
}

void ProgressCircle::applyTransparentTextRule(QPainter* painter) const {
  // Only transparent black matches, not another colour with alpha 0. DestinationIn multiplies the
  // disc's alpha by that of the drawn colour: 0 cuts a hole, 1 leaves the disc as it is. The mode
  // stays on the painter, so callers wrap this in save() and restore().
  if (palette().color(QPalette::WindowText) == QColor(Qt::transparent)) {
    painter->setCompositionMode(QPainter::CompositionMode_DestinationIn);
  }
}

void ProgressCircle::drawProgress(QPainter* painter, const QRectF& rect) const {
  const DpiInfo dpiInfo(this);
  // The weight runs opposite to the arrow's: at transition value 30 the arc has 0.7 of the text
  // colour and the arrow 0.3.
  const QColor colour = blendInterpolateColor(palette().color(QPalette::Window), palette().color(QPalette::WindowText),
                                              (100 - transitionValue()) / 100.0);
  const double penWidth = dpiInfo.dipToLogicalX(2.5);
  painter->save();
  painter->setPen(QPen(colour, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
  painter->setBrush(Qt::NoBrush);
  applyTransparentTextRule(painter);
  // Half the pen width keeps the stroke inside the disc, and a further 1.5 dip leaves a rim around
  // it.
  const double inset = 0.5 * penWidth + dpiInfo.dipToLogicalX(1.5);
  // 1440 is 90 degrees, the top of the circle. Qt counts angles counter-clockwise, so subtracting
  // the growing value turns the arc clockwise.
  const int startAngle = 1440 - m_progressAnimation->currentValue().toInt();
  // Negative spans run clockwise: 25 % gives 25 * -5760 / 100 = -1440, a quarter turn. At 0 % the
  // span would be 0 and is widened to one degree.
  int span = m_progress * -kFullTurn / 100;
  if (span > -16) span = -16;  // some arc always shows
  painter->drawArc(rect.adjusted(inset, inset, -inset, -inset), startAngle, span);
  painter->drawText(rect, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip,
                    QStringLiteral("%1%").arg(qMin(m_progress, 99)));
  painter->restore();
}

void ProgressCircle::drawCompletedIcon(QPainter* painter, const QRectF& rect) const {
  // Corner points as fractions of the square, starting with the tip: in a square of 48 it lies at
  // (24, 36).
  static const QPointF arrow[] = {{0.5, 0.75},  {0.29, 0.54}, {0.41, 0.54}, {0.41, 0.25},
                                  {0.59, 0.25}, {0.59, 0.54}, {0.71, 0.54}};
  const double scale = qMin(rect.width(), rect.height());
  QPolygonF polygon;
  for (const QPointF& point : arrow) polygon << rect.topLeft() + point * scale;
  painter->save();
  painter->setPen(Qt::NoPen);
  painter->setBrush(blendInterpolateColor(palette().color(QPalette::Window), palette().color(QPalette::WindowText),
                                          transitionValue() / 100.0));
  applyTransparentTextRule(painter);
  painter->drawPolygon(polygon);
  painter->restore();
}

void ProgressCircle::onProgressAnimationValueChanged(const QVariant&) { update(); }

void ProgressCircle::onTransitionAnimationValueChanged(const QVariant&) { update(); }

void ProgressCircle::onTransitionAnimationFinished() {
  // A transition played backwards also finishes, but at 0; the rotation may then be in use again
  // and must go on.
  if (transitionValue() == 100) m_progressAnimation->stop();
}

#include "widgets/progress_indicators/moc_ProgressCircle.cpp"
