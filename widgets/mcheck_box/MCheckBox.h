#pragma once
// The kit's two-state control in five looks: check box, radio button, toggle switch, disclosure
// triangle and up/down chevron. A figure on one side and an optional caption (by default an
// MLabel) on the other; a click anywhere on the control toggles it, Space too. Sibling radio
// buttons exclude each other; an MCheckBoxesGroup groups controls explicitly and then decides
// their state.
#include <QMargins>
#include <QPointer>
#include <QWidget>

#include "widgets/mcheck_box/MCheckBoxesGroup.h"

namespace mcheck_box_impl {
class AbstractSwitchFigure;
}

class MCheckBox : public QWidget {
  Q_OBJECT

 public:
  // A fixed underlying type: values outside the list are valid and behave as CheckBox.
  enum Mode : int {
    CheckBox,
    RadioButton,
    ToggleSwitch,
    RotarySwitch,
    UpDownSwitch,
  };
  Q_ENUM(Mode)

  explicit MCheckBox(QWidget* parent = nullptr);
  explicit MCheckBox(const QString& text, QWidget* parent = nullptr);
  explicit MCheckBox(Mode mode, QWidget* parent = nullptr);
  MCheckBox(Mode mode, const QString& text, QWidget* parent = nullptr);
  ~MCheckBox() override;

  Mode mode() const { return m_mode; }
  // The caption's text property; empty without a caption that has one.
  QString text() const;
  QWidget* buddy() const { return m_buddy; }
  // Replaces (and deletes) the caption widget; the control takes the widget over.
  void setBuddy(QWidget* buddy);
  Qt::Alignment buddyAlignment() const { return m_buddyAlignment; }
  void setBuddyAlignment(Qt::Alignment alignment);
  // Logical pixels.
  const QMargins& margins() const { return m_margins; }
  void setMarginsInDip(const QMargins& margins);
  // Passed to a caption that is an MLabel or a QLabel.
  void setWordWrapEnabled(bool enabled);
  bool isChecked() const;
  MCheckBoxesGroup* group() const { return m_group; }
  mcheck_box_impl::AbstractSwitchFigure* figure() const { return m_figure; }

  // The state change without group or exclusion rules: the figure's state and toggled().
  void doSetChecked(bool isChecked, bool isAnimationEnabled);
  // Checks this radio button and unchecks its checked sibling radio buttons outside groups.
  void doSetCheckedAutoExclusive(bool isChecked, bool isAnimationEnabled);

 public slots:
  void setText(const QString& text);
  void setChecked(bool isChecked);
  void toggle();
  void setMode(MCheckBox::Mode mode);

 signals:
  void toggled(bool isChecked);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 protected slots:
  // A user click, with the mouse or Space.
  virtual void onClicked();

 private:
  friend class MCheckBoxesGroup;

  void createFigure();
  void relayout();

  Mode m_mode = CheckBox;
  mcheck_box_impl::AbstractSwitchFigure* m_figure = nullptr;
  QWidget* m_buddy = nullptr;
  Qt::Alignment m_buddyAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  QPointer<MCheckBoxesGroup> m_group;
  QMargins m_margins;
};
