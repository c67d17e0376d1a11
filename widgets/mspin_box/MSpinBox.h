#pragma once
// The kit's integer spin box: the number between two square step buttons (minus left, plus
// right), or between arrow buttons above and below in the vertical form. The number sits in a
// borderless read-only line that turns into a small typing mode on a digit, Backspace, Delete or
// a double click (Return or focus loss take the typed number, Escape drops it). Holding a step
// button or an arrow key steps again after 500 ms and then every 80 ms; the wheel steps once a
// notch. Past an end it stops, or wraps to the other end with the spin loop on. Subclasses show
// names instead of numbers through textFromValue().
#include <QWidget>

#include <memory>
#include <utility>

class MSpinBoxPrivate;

class MSpinBox : public QWidget {
  Q_OBJECT

 public:
  explicit MSpinBox(QWidget* parent = nullptr);
  ~MSpinBox() override;

  int value() const;
  // Out of range: logged and clamped.
  void setValue(int value);
  int minimum() const;
  void setMinimum(int minimum);
  int maximum() const;
  void setMaximum(int maximum);
  std::pair<int, int> range() const;
  // A minimum above the maximum is logged and changes nothing; the value is clamped into the new
  // range.
  void setRange(const std::pair<int, int>& range);
  void setRange(int minimum, int maximum);
  int singleStep() const;
  void setSingleStep(int step);
  Qt::Orientation orientation() const;
  void setOrientation(Qt::Orientation orientation);
  // Read-only: no typing, but the buttons, arrow keys and wheel still step.
  bool isReadOnly() const;
  void setReadOnly(bool readOnly);
  // Whether the number can be typed.
  bool isEditable() const;
  void setEditable(bool editable);
  bool useSpinLoop() const;
  void setUseSpinLoop(bool use);

  virtual QString textFromValue(int value) const;

  bool eventFilter(QObject* watched, QEvent* event) override;

 public slots:
  void stepUp();
  void stepDown();

 signals:
  void valueChanged(int value);

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  friend class MSpinBoxPrivate;
  std::unique_ptr<MSpinBoxPrivate> d;
};
