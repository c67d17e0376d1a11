/*
 * Forwards the public interface to MSpinBoxPrivate, which holds the state, and turns wheel and
 * arrow key events into steps. The text view is the focus proxy and gets the keys first; it
 * ignores Up and Down, which then travel to this widget as its parent. Each event that can end a
 * hold without a key release, such as a loss of focus or a change of the enabled state, stops the
 * auto-stepping timers here.
 */
#include "widgets/mspin_box/MSpinBox.h"

#include <QKeyEvent>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

#include "widgets/mspin_box/impl/MSpinBoxPrivate.h"
#include "widgets/mspin_box/impl/MSpinBoxTextView.h"

// init() runs in the body because the text view it creates reads the value back through d. A
// subclass is not constructed yet at that point, so the first text comes from MSpinBox's own
// textFromValue().
MSpinBox::MSpinBox(QWidget* parent) : QWidget(parent), d(std::make_unique<MSpinBoxPrivate>(this)) { d->init(); }

MSpinBox::~MSpinBox() {
  // The text view reports its focus loss to this object's filter while the base class deletes it.
  d->textView->removeEventFilter(this);
}

int MSpinBox::value() const { return d->value; }

void MSpinBox::setValue(int value) { d->setValue(value); }

int MSpinBox::minimum() const { return d->minimum; }

void MSpinBox::setMinimum(int minimum) { d->setMinimum(minimum); }

int MSpinBox::maximum() const { return d->maximum; }

void MSpinBox::setMaximum(int maximum) { d->setMaximum(maximum); }

std::pair<int, int> MSpinBox::range() const { return {d->minimum, d->maximum}; }

void MSpinBox::setRange(const std::pair<int, int>& range) { d->setRange(range.first, range.second); }

void MSpinBox::setRange(int minimum, int maximum) { d->setRange(minimum, maximum); }

int MSpinBox::singleStep() const { return d->singleStep; }

void MSpinBox::setSingleStep(int step) { d->singleStep = step; }

Qt::Orientation MSpinBox::orientation() const { return d->orientation; }

void MSpinBox::setOrientation(Qt::Orientation orientation) { d->setOrientation(orientation); }

bool MSpinBox::isReadOnly() const { return d->readOnly; }

void MSpinBox::setReadOnly(bool readOnly) { d->setReadOnly(readOnly); }

bool MSpinBox::isEditable() const { return d->editable; }

void MSpinBox::setEditable(bool editable) { d->setEditable(editable); }

bool MSpinBox::useSpinLoop() const { return d->spinLoop; }

void MSpinBox::setUseSpinLoop(bool use) { d->spinLoop = use; }

QString MSpinBox::textFromValue(int value) const { return QString::number(value, 10); }

void MSpinBox::stepUp() { d->stepUp(); }

void MSpinBox::stepDown() { d->stepDown(); }

bool MSpinBox::eventFilter(QObject* watched, QEvent* event) {
  // The focus sits in the text view, so its loss shows up here; a key released after that would no
  // longer be reported. The event itself goes on to the view.
  if (watched == d->textView && event->type() == QEvent::FocusOut) d->resetAutoStepping();
  return QWidget::eventFilter(watched, event);
}

void MSpinBox::wheelEvent(QWheelEvent* event) {
  if (d->isTyping()) {
    // Left to the parent, so a scroll area around the box can scroll while a number is being
    // typed.
    event->ignore();
    return;
  }
  d->resetAutoStepping();
  const QPoint angle = event->angleDelta();
  // The delta comes in eighths of a degree: 120 gives 15 degrees and one step up, -240 gives -30
  // and two steps down, 40 gives 5 and no step.
  const long degreesX = std::lround(angle.x() / 8.0);
  const long degreesY = std::lround(angle.y() / 8.0);
  if (degreesX != 0 || degreesY != 0) {
    // 15 degrees a notch of a common wheel.
    const long steps = std::lround(degreesY / 15.0);
    for (long i = 0; i < steps; ++i) d->stepUp();
    for (long i = 0; i > steps; --i) d->stepDown();
  }
  event->accept();
}

void MSpinBox::keyPressEvent(QKeyEvent* event) {
  event->ignore();
  const int key = event->key();
  if (key != Qt::Key_Up && key != Qt::Key_Down) return;
  if (d->isTyping()) return;
  event->accept();
  // The box repeats with its own timers, so the keyboard's repeats are accepted but do not step.
  if (event->isAutoRepeat()) return;
  d->steppingUp = key == Qt::Key_Up;
  d->delayTimer->start();
  // A key steps at once on the press, unlike a step button, which waits for its click or for the
  // delay.
  d->stepInDirection();
}

void MSpinBox::keyReleaseEvent(QKeyEvent* event) {
  event->ignore();
  const int key = event->key();
  if (key != Qt::Key_Up && key != Qt::Key_Down) return;
  if (d->isTyping()) return;
  event->accept();
  // A held key may also send repeated releases; only the real one ends the hold.
  if (!event->isAutoRepeat()) d->resetAutoStepping();
}

void MSpinBox::focusOutEvent(QFocusEvent* event) {
  d->resetAutoStepping();
  QWidget::focusOutEvent(event);
}

void MSpinBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) d->resetAutoStepping();
  QWidget::changeEvent(event);
}

#include "widgets/mspin_box/moc_MSpinBox.cpp"
