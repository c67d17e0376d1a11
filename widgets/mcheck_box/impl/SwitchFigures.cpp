/*
 * Child widgets that hold a control's checked state and show it. setChecked() stores the state,
 * lets doStateTransition() react and schedules a paint; paintEvent() then asks createImage() for a
 * picture of the hinted size, drawn by an MCheckBoxIconDrawer set up from the figure. The toggle
 * switch adds an animation whose current value is the knob's position.
 */
#include "widgets/mcheck_box/impl/SwitchFigures.h"

#include <QFontMetrics>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

#include "look/MPalette.h"
#include "widgets/mcheck_box/MCheckBoxIconDrawer.h"

namespace mcheck_box_impl {

namespace {

// Read afresh for each image, so a changed palette, enabled state or pixel ratio takes effect with
// the next paint.
MCheckBoxIconDrawer drawerFor(const AbstractSwitchFigure* figure, const QSize& size) {
  MCheckBoxIconDrawer drawer;
  drawer.size = size;
  drawer.devicePixelRatio = figure->devicePixelRatioF();
  drawer.palette = MPalette::instance(figure);
  drawer.isEnabled = figure->isEnabled();
  drawer.isChecked = figure->isChecked();
  return drawer;
}

}  // namespace

AbstractSwitchFigure::AbstractSwitchFigure(QWidget* parent) : QWidget(parent) {
  connect(MPalette::instance(this), &MPalette::changed, this, qOverload<>(&QWidget::update));
}

// Follows the font: a height of 16 gives 17, and 20 gives 21.25, rounded to 21.
int AbstractSwitchFigure::side() const { return int(std::lround(QFontMetrics(font()).height() * 1.0625)); }

QSize AbstractSwitchFigure::sizeHint() const { return QSize(side(), side()); }

QSize AbstractSwitchFigure::minimumSizeHint() const { return sizeHint(); }

void AbstractSwitchFigure::setChecked(bool isChecked, bool isAnimationEnabled) {
  if (isChecked == m_isChecked) return;
  // Stored before the transition, because the toggle switch reads isChecked() there to choose its
  // direction.
  m_isChecked = isChecked;
  doStateTransition(isAnimationEnabled);
  update();
}

void AbstractSwitchFigure::doStateTransition(bool) {}

void AbstractSwitchFigure::paintEvent(QPaintEvent*) {
  const QSize hint = sizeHint();
  int x = 0;
  int y = 0;
  if (width() > hint.width()) {
    x = (width() - hint.width()) / 2;
  } else if (height() > hint.height()) {
    y = (height() - hint.height()) / 2;
  }
  QPainter painter(this);
  // The image is drawn at the hinted size and not stretched when the layout gives more room.
  painter.drawImage(QPoint(x, y), createImage(hint));
}

QImage CheckBoxFigure::createImage(const QSize& size) const { return drawerFor(this, size).drawCheckBox(); }

QImage RadioButtonFigure::createImage(const QSize& size) const { return drawerFor(this, size).drawRadioButton(); }

QImage RotarySwitchFigure::createImage(const QSize& size) const { return drawerFor(this, size).drawRotarySwitch(); }

QImage UpDownSwitchFigure::createImage(const QSize& size) const { return drawerFor(this, size).drawUpDownSwitch(); }

ToggleSwitchFigure::ToggleSwitchFigure(QWidget* parent)
    : AbstractSwitchFigure(parent), m_animation(new QVariantAnimation(this)) {
  m_animation->setStartValue(0.0);
  m_animation->setEndValue(1.0);
  m_animation->setDuration(100);
  m_animation->setEasingCurve(QEasingCurve::Linear);
  // repaint() draws at once for each new value instead of waiting for a scheduled update.
  connect(m_animation, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::repaint));
}

// Twice as wide as high, like the 32 × 16 grid it is drawn on, so the knob stays round.
QSize ToggleSwitchFigure::sizeHint() const { return QSize(2 * side(), side()); }

QSize ToggleSwitchFigure::minimumSizeHint() const { return sizeHint(); }

int ToggleSwitchFigure::switchAnimationDuration() const { return m_animation->duration(); }

QEasingCurve ToggleSwitchFigure::animationEasingCurve() const { return m_animation->easingCurve(); }

void ToggleSwitchFigure::setSwitchAnimationDuration(int msecs) { m_animation->setDuration(msecs); }

void ToggleSwitchFigure::setAnimationEasingCurve(QEasingCurve easingCurve) { m_animation->setEasingCurve(easingCurve); }

void ToggleSwitchFigure::doStateTransition(bool isAnimationEnabled) {
  if (isAnimationEnabled) {
    // From wherever the knob is now.
    m_animation->setDirection(isChecked() ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
    // A running animation just turns round: switched off after 40 of 100 ms, the knob goes back
    // from 0.4 in 40 ms. From rest, start() begins at the end that suits the direction.
    if (m_animation->state() != QAbstractAnimation::Running) m_animation->start();
  } else {
    // Stopped first, or a running animation would carry the knob away from the position set next.
    m_animation->stop();
    m_animation->setCurrentTime(isChecked() ? m_animation->duration() : 0);
  }
}

QImage ToggleSwitchFigure::createImage(const QSize& size) const {
  MCheckBoxIconDrawer drawer = drawerFor(this, size);
  // The knob's position comes from the animation and not from isChecked(), which already holds the
  // final state while the knob is moving.
  drawer.togglePosition = m_animation->currentValue().toReal();
  return drawer.drawToggleSwitch();
}

}  // namespace mcheck_box_impl

#include "widgets/mcheck_box/impl/moc_SwitchFigures.cpp"
