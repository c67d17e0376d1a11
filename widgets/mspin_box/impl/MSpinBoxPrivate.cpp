/*
 * Keeps the value inside its range and runs the step buttons and timers. Typed numbers, steps and
 * range changes all end in setValue(), the one place that changes the value, refreshes the text
 * and emits valueChanged(). A hold runs from a press through delayTimer to startAutoStepping() and
 * then repeatTimer to doAutoStep(), with steppingUp giving the direction. autoStepped carries the
 * news that a hold has stepped from the timers to onBtnClicked().
 */
#include "widgets/mspin_box/impl/MSpinBoxPrivate.h"

#include <QBoxLayout>
#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <climits>

#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mspin_box/MSpinBox.h"
#include "widgets/mspin_box/impl/MSpinBoxTextView.h"
#include "widgets/mspin_box/impl/SpinBoxStepButtonStyle.h"

MSpinBoxPrivate::MSpinBoxPrivate(MSpinBox* spinBox) : q(spinBox) {}

MSpinBoxPrivate::~MSpinBoxPrivate() = default;

// Runs once, after the spin box has stored its pointer to this object. The view and both buttons
// must exist before relayout(), which places them.
void MSpinBoxPrivate::init() {
  textView = new mspinbox_impl::MSpinBoxTextView(q);
  textView->installEventFilter(q);
  upButton = new MButton(q);
  downButton = new MButton(q);
  // Children of the spin box, so that tests can find and fire them.
  delayTimer = new QTimer(q);
  delayTimer->setObjectName(QStringLiteral("delayTimer"));
  delayTimer->setInterval(500);
  delayTimer->setSingleShot(true);
  repeatTimer = new QTimer(q);
  repeatTimer->setObjectName(QStringLiteral("repeatTimer"));
  repeatTimer->setInterval(80);

  q->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  q->setFocusPolicy(Qt::NoFocus);
  q->setFocusProxy(textView);

  for (MButton* button : {upButton, downButton}) {
    button->setStyle(mspinbox_impl::SpinBoxStepButtonStyle::instance());
    // The buttons take no focus, so pressing one does not end typing in the text view by itself;
    // the step that follows drops the typed text and counts from the stored value.
    button->setFocusPolicy(Qt::NoFocus);
  }
  upButton->setIcon(Glyphs::squarePlus());
  downButton->setIcon(Glyphs::squareMinus());

  QObject::connect(delayTimer, &QTimer::timeout, this, &MSpinBoxPrivate::startAutoStepping);
  QObject::connect(repeatTimer, &QTimer::timeout, this, &MSpinBoxPrivate::doAutoStep);

  textView->refresh();
  relayout();
  for (MButton* button : {upButton, downButton}) {
    QObject::connect(button, &QAbstractButton::pressed, this, &MSpinBoxPrivate::onBtnPressed);
    QObject::connect(button, &QAbstractButton::released, this, &MSpinBoxPrivate::onBtnReleased);
    QObject::connect(button, &QAbstractButton::clicked, this, &MSpinBoxPrivate::onBtnClicked);
  }
}

// A widget accepts a new layout only when it has none, so the old one is deleted first. The view
// and the buttons are children of the spin box and survive that.
void MSpinBoxPrivate::relayout() {
  delete q->layout();
  QBoxLayout* layout = nullptr;
  if (orientation == Qt::Horizontal) {
    layout = new QHBoxLayout(q);
    layout->addWidget(downButton, 0, Qt::AlignVCenter);
    layout->addWidget(textView, 0, Qt::AlignVCenter);
    layout->addWidget(upButton, 0, Qt::AlignVCenter);
  } else {
    layout = new QVBoxLayout(q);
    layout->addWidget(upButton, 0, Qt::AlignHCenter);
    layout->addWidget(textView, 0, Qt::AlignHCenter);
    layout->addWidget(downButton, 0, Qt::AlignHCenter);
  }
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(DpiInfo(q).dipToLogicalY(2));
}

void MSpinBoxPrivate::setValue(int newValue) {
  // Drops a number being typed and restores the old text, which must be right even when the value
  // turns out unchanged below.
  textView->cancelEditing();
  if (newValue < minimum || newValue > maximum) {
    qWarning() << "Setting MSpinbox out of range value -  value will be bounded to [min, max] range";
    newValue = std::max(minimum, std::min(maximum, newValue));
  }
  // Compared after clamping: with a range of 0 to 99 and the value at 99, setting 120 is logged
  // but emits nothing.
  if (newValue == value) return;
  value = newValue;
  // The view reads the value back from the spin box, so it is stored first, and listeners of the
  // signal already find the new text.
  textView->refresh();
  emit q->valueChanged(newValue);
}

void MSpinBoxPrivate::setMinimum(int newMinimum) { setRange(newMinimum, maximum); }

void MSpinBoxPrivate::setMaximum(int newMaximum) { setRange(minimum, newMaximum); }

// Each end is checked against the other: from 0 to 99, setMinimum(100) is refused, so a move to
// 100 to 200 needs one call with both ends.
void MSpinBoxPrivate::setRange(int newMinimum, int newMaximum) {
  if (newMinimum == minimum && newMaximum == maximum) return;
  if (newMaximum < newMinimum) {
    qWarning() << "MSpinBox range minimum must be less or equal to maximum";
    return;
  }
  minimum = newMinimum;
  maximum = newMaximum;
  // The new ends are stored by now, as setValue() checks against them. Clamping here avoids its
  // warning: a value of 50 in a new range of 0 to 20 becomes 20 and is signalled.
  setValue(std::max(minimum, std::min(maximum, value)));
}

void MSpinBoxPrivate::setReadOnly(bool newReadOnly) {
  if (newReadOnly == readOnly) return;
  readOnly = newReadOnly;
  // Takes over a number being typed instead of dropping it.
  textView->finishEditing();
  textView->refresh();
}

void MSpinBoxPrivate::setEditable(bool newEditable) {
  if (newEditable == editable) return;
  editable = newEditable;
  textView->finishEditing();
}

void MSpinBoxPrivate::setOrientation(Qt::Orientation newOrientation) {
  if (newOrientation == orientation) return;
  orientation = newOrientation;
  // Only the icons and places change; upButton raises the value in both forms.
  const bool horizontal = orientation == Qt::Horizontal;
  upButton->setIcon(horizontal ? Glyphs::squarePlus() : Glyphs::arrowUp());
  downButton->setIcon(horizontal ? Glyphs::squareMinus() : Glyphs::arrowDown());
  relayout();
}

// In 64 bits: value ± step leaves the int range at ends near the int limits.
void MSpinBoxPrivate::stepUp() {
  qint64 next = qint64(value) + singleStep;
  // Passing the end wraps to the other end without carrying a remainder: from 98 with step 5 and
  // maximum 99 the result is 99, or the minimum with the loop on.
  if (next > maximum) next = spinLoop ? minimum : maximum;
  // Only the upper end is checked above, so with a negative step the sum can still fall below the
  // int range; setValue() then applies the lower end.
  setValue(int(std::clamp<qint64>(next, INT_MIN, INT_MAX)));
}

void MSpinBoxPrivate::stepDown() {
  qint64 next = qint64(value) - singleStep;
  if (next < minimum) next = spinLoop ? maximum : minimum;
  setValue(int(std::clamp<qint64>(next, INT_MIN, INT_MAX)));
}

void MSpinBoxPrivate::stepInDirection() {
  if (steppingUp) {
    stepUp();
  } else {
    stepDown();
  }
}

void MSpinBoxPrivate::startAutoStepping() {
  stopAutoStepping();
  // Set before the step, so that the click at the end of this hold is not counted as another one.
  autoStepped = true;
  stepInDirection();
  repeatTimer->start();
}

void MSpinBoxPrivate::doAutoStep() {
  autoStepped = true;
  stepInDirection();
}

void MSpinBoxPrivate::resetAutoStepping() {
  stopAutoStepping();
  autoStepped = false;
}

void MSpinBoxPrivate::stopAutoStepping() {
  delayTimer->stop();
  repeatTimer->stop();
}

// Valid only in a call made directly from a slot run by one of the button signals, since sender()
// is null otherwise.
bool MSpinBoxPrivate::isUpBtnSender() const { return sender() == upButton; }

bool MSpinBoxPrivate::isTyping() const { return textView->isEditing(); }

// Pressing does not step yet. A short press steps once in onBtnClicked(); a hold of 700 ms steps
// at about 500, 580 and 660 ms, and its click is then swallowed.
void MSpinBoxPrivate::onBtnPressed() {
  steppingUp = isUpBtnSender();
  stopAutoStepping();
  autoStepped = false;
  delayTimer->start();
}

// The button emits released before clicked, so autoStepped must stay set here for onBtnClicked().
// If no click follows, the next press clears it.
void MSpinBoxPrivate::onBtnReleased() { stopAutoStepping(); }

void MSpinBoxPrivate::onBtnClicked() {
  stopAutoStepping();
  if (autoStepped) {
    // The hold has stepped already; its release is no extra click.
    autoStepped = false;
    return;
  }
  if (isUpBtnSender()) {
    stepUp();
  } else {
    stepDown();
  }
}
