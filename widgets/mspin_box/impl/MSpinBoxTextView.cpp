/*
 * Shows the spin box's value as text and runs the typing mode on top of a read-only line edit.
 * startEditing() opens the mode with an empty line; finishEditing() and cancelEditing() close it,
 * the first through MSpinBox::setValue(), which in turn calls cancelEditing(). Key presses are
 * handled here one by one, and those left ignored go on to the spin box. Text changes lead to
 * updateTextSize(), focus and palette changes to updateTextColor().
 */
#include "widgets/mspin_box/impl/MSpinBoxTextView.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "widgets/mspin_box/MSpinBox.h"

namespace mspinbox_impl {

MSpinBoxTextView::MSpinBoxTextView(MSpinBox* spinBox) : MLineEdit(spinBox), m_spinBox(spinBox) {
  setFrame(false);
  setTextMargins(0, 0, 0, 0);
  setContentsMargins(0, 0, 0, 0);
  setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  connect(MPalette::instance(this), &MPalette::changed, this, &MSpinBoxTextView::updateTextColor);
  connect(this, &QLineEdit::textChanged, this, &MSpinBoxTextView::updateTextSize);
  // The spin box does not hold its pointer to this view yet, so refresh() may ask it only for its
  // value and text.
  refresh();
}

MSpinBoxTextView::~MSpinBoxTextView() = default;

void MSpinBoxTextView::setShowing() {
  setReadOnly(true);
  setCursor(Qt::ArrowCursor);
  m_editing = false;
}

void MSpinBoxTextView::refresh() {
  setShowing();
  setText(m_spinBox->textFromValue(m_spinBox->value()));
  updateTextColor();
  updateTextSize();
}

void MSpinBoxTextView::startEditing() {
  if (m_editing) return;
  m_editing = true;
  // The number to return to on Escape or on unusable input.
  m_savedValue = m_spinBox->value();
  setReadOnly(false);
  clear();
}

// Called at the start of each setValue(), so outside typing it must leave the text alone.
void MSpinBoxTextView::cancelEditing() {
  if (!m_editing) return;
  setShowing();
  setText(m_spinBox->textFromValue(m_savedValue));
}

void MSpinBoxTextView::finishEditing() {
  if (!m_editing) return;
  // Leaves typing mode first, so that the cancelEditing() inside setValue() below does nothing.
  // The typed digits are still in the line.
  setShowing();
  bool ok = false;
  int typed = text().toInt(&ok, 10);
  // An empty line or a number too large for int does not convert and gives back the old value.
  if (!ok) typed = m_savedValue;
  typed = std::max(m_spinBox->minimum(), std::min(m_spinBox->maximum(), typed));
  // Needed because setValue() leaves the text alone when the value is unchanged: with the value at
  // 7, a typed 07 still turns into 7.
  setText(m_spinBox->textFromValue(typed));
  m_spinBox->setValue(typed);
}

bool MSpinBoxTextView::canEditValue() const { return !m_spinBox->isReadOnly() && m_spinBox->isEditable(); }

void MSpinBoxTextView::updateTextColor() {
  const MPalette* mpalette = MPalette::instance(this);
  QPalette palette = mpalette->qpalette();
  palette.setBrush(QPalette::All, QPalette::Base, QColor(Qt::transparent));
  // With no visible highlight, selected digits look like the others; for the same reason the
  // focused state gives both text roles the accent colour.
  palette.setBrush(QPalette::All, QPalette::Highlight, QColor(Qt::transparent));
  if (hasFocus()) {
    palette.setBrush(QPalette::All, QPalette::Text, mpalette->accent());
    palette.setBrush(QPalette::All, QPalette::HighlightedText, mpalette->accent());
  }
  setPalette(palette);
}

void MSpinBoxTextView::updateTextSize() {
  const QSize textSize = QFontMetrics(font()).size(0, text());
  // Text narrower than 25 gets a width of 29, wider text its own width plus 4: 24 gives 29, 40
  // gives 44.
  const QSize wanted(textSize.width() < 25 ? 29 : textSize.width() + 4,
                     std::max(textSize.height(), DpiInfo(this).dipToLogicalY(16)));
  // The view only grows, so the buttons beside it do not jump when 10 goes back to 9.
  const QSize grown = m_fixedSize.expandedTo(wanted);
  if (grown == m_fixedSize) return;
  m_fixedSize = grown;
  setFixedSize(m_fixedSize);
}

void MSpinBoxTextView::typeDigit(const QString& digit) {
  if (!m_editing) {
    startEditing();
    // The first digit replaces the shown number instead of extending it.
    setText(digit);
    return;
  }
  QString typed = text();
  // Limits the length, not the number: with a maximum of 150 a typed 999 fits and is clamped by
  // finishEditing(), while a fourth digit is dropped.
  if (typed.size() + digit.size() > QString::number(m_spinBox->maximum()).size()) return;
  const int position = cursorPosition();
  typed.insert(position, digit);
  setText(typed);
  // setText() moves the cursor to the end, so it is put back behind the new digit.
  setCursorPosition(position + int(digit.size()));
}

// The first press only opens typing with an empty line. After that, in 123 with the cursor before
// the 3, Backspace leaves 13 and Delete leaves 12.
void MSpinBoxTextView::eraseCharacter(bool before) {
  if (!m_editing) {
    startEditing();
    return;
  }
  QString typed = text();
  const int position = cursorPosition();
  if (typed.isEmpty()) return;
  if (before && position > 0) {
    typed.remove(position - 1, 1);
    setText(typed);
    setCursorPosition(position - 1);
  } else if (!before && position < typed.size()) {
    typed.remove(position, 1);
    setText(typed);
    setCursorPosition(position);
  }
}

void MSpinBoxTextView::keyPressEvent(QKeyEvent* event) {
  // Ignored unless a branch below accepts it; this is how Up and Down reach the spin box, in
  // read-only mode too.
  event->ignore();
  if (m_spinBox->isReadOnly()) return;
  const int key = event->key();
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    if (!canEditValue()) return;
    event->accept();
    typeDigit(event->text());
    return;
  }
  switch (key) {
    case Qt::Key_Escape:
      event->accept();
      cancelEditing();
      break;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
      if (!canEditValue()) return;
      event->accept();
      eraseCharacter(key == Qt::Key_Backspace);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      event->accept();
      // The number is taken before the focus moves on; the focus loss then calls finishEditing()
      // again, which finds nothing left to do.
      finishEditing();
      focusNextPrevChild(true);
      break;
    case Qt::Key_Left:
    case Qt::Key_Right:
      if (m_editing && canEditValue()) {
        MLineEdit::keyPressEvent(event);
        // Accepted whatever the line edit decided, so that a cursor key does not leave the box
        // while typing.
        event->accept();
      }
      break;
    default:
      break;
  }
}

void MSpinBoxTextView::keyReleaseEvent(QKeyEvent* event) {
  // The line edit takes every release; the spin box ends auto-stepping on these.
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
    event->ignore();
    return;
  }
  MLineEdit::keyReleaseEvent(event);
}

void MSpinBoxTextView::mouseDoubleClickEvent(QMouseEvent* event) {
  // The base class is not called, as it would select text.
  event->accept();
  if (canEditValue()) startEditing();
}

void MSpinBoxTextView::focusInEvent(QFocusEvent* event) {
  MLineEdit::focusInEvent(event);
  updateTextColor();
}

void MSpinBoxTextView::focusOutEvent(QFocusEvent* event) {
  // Leaving the box takes the typed number, just as Return does.
  finishEditing();
  MLineEdit::focusOutEvent(event);
  updateTextColor();
}

// Accepted without the base class, so neither the line edit's menu nor one of a parent opens.
void MSpinBoxTextView::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

void MSpinBoxTextView::changeEvent(QEvent* event) {
  MLineEdit::changeEvent(event);
  // The text measures differently in the new font although it has not changed, so textChanged does
  // not cover this case.
  if (event->type() == QEvent::FontChange) updateTextSize();
}

}  // namespace mspinbox_impl
