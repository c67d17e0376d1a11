/*
 * Holds the state of one MSpinBox and the slots its buttons and timers call. The object is usable
 * only after init(), which creates the child widgets and timers.
 */
#pragma once
#include <QObject>

class MButton;
class MSpinBox;
class QTimer;

namespace mspinbox_impl {
class MSpinBoxTextView;
}

class MSpinBoxPrivate : public QObject {
 public:
  explicit MSpinBoxPrivate(MSpinBox* spinBox);
  ~MSpinBoxPrivate() override;

  void init();
  void relayout();
  void setValue(int value);
  void setMinimum(int minimum);
  void setMaximum(int maximum);
  void setRange(int minimum, int maximum);
  void setReadOnly(bool readOnly);
  void setEditable(bool editable);
  void setOrientation(Qt::Orientation orientation);
  void stepUp();
  void stepDown();
  void startAutoStepping();
  void doAutoStep();
  // Stops both timers and forgets that the current press has stepped.
  void resetAutoStepping();
  void stopAutoStepping();
  bool isUpBtnSender() const;
  void onBtnPressed();
  void onBtnReleased();
  void onBtnClicked();
  // One step in the current auto-stepping direction.
  void stepInDirection();
  bool isTyping() const;

  // Not owned; the spin box owns this object.
  MSpinBox* q;
  // Stays between minimum and maximum; change it through setValue(), which also updates the text
  // and the signal.
  int value = 0;
  int minimum = 0;
  int maximum = 99;
  int singleStep = 1;
  Qt::Orientation orientation = Qt::Horizontal;
  bool readOnly = false;
  bool editable = false;
  bool spinLoop = false;
  // The view, buttons and timers belong to the spin box as its children and are null until init().
  mspinbox_impl::MSpinBoxTextView* textView = nullptr;
  MButton* upButton = nullptr;
  MButton* downButton = nullptr;
  QTimer* delayTimer = nullptr;
  QTimer* repeatTimer = nullptr;
  // Read by the timers at each step, so it is set before one starts.
  bool steppingUp = false;
  // Whether the current hold has stepped by timer.
  bool autoStepped = false;
};
