#pragma once
#include <QSize>

#include "widgets/mtext_field/MLineEdit.h"

class MSpinBox;

namespace mspinbox_impl {

// The number of a spin box: a borderless, centred, read-only line that becomes writable while
// the user types a number. It only grows, so that the buttons do not jump as the text changes.
class MSpinBoxTextView : public MLineEdit {
 public:
  explicit MSpinBoxTextView(MSpinBox* spinBox);
  ~MSpinBoxTextView() override;

  bool isEditing() const { return m_editing; }
  void refresh();
  void startEditing();
  // Takes the typed number (clamped; the saved one when nothing usable was typed).
  void finishEditing();
  // Shows the saved number again.
  void cancelEditing();
  bool canEditValue() const;
  void updateTextColor();
  void updateTextSize();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void setShowing();
  void typeDigit(const QString& digit);
  void eraseCharacter(bool before);

  MSpinBox* m_spinBox;
  QSize m_fixedSize = QSize(1, 1);
  int m_savedValue = 0;
  bool m_editing = false;
};

}  // namespace mspinbox_impl
