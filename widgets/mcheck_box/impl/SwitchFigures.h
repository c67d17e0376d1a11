/*
 * Separates what the figures share from how each one looks. The base keeps the checked flag and
 * declares the painting, while a figure supplies its picture through createImage().
 * doStateTransition() is the hook for moving between the states over time; of the figures here,
 * the toggle switch alone overrides it and brings an animation of its own.
 */
#pragma once
// The figure widgets of MCheckBox: each holds the control's checked state and paints its look
// through MCheckBoxIconDrawer at a size derived from its font.
#include <QEasingCurve>
#include <QImage>
#include <QWidget>

class QVariantAnimation;

namespace mcheck_box_impl {

class AbstractSwitchFigure : public QWidget {
  Q_OBJECT

 public:
  explicit AbstractSwitchFigure(QWidget* parent);

  bool isChecked() const { return m_isChecked; }
  // round(font height × 1.0625), square.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 public slots:
  // Without the second argument no animation is asked for, so a caller that wants the knob to move
  // must say so.
  void setChecked(bool isChecked, bool isAnimationEnabled = false);

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Virtual but not pure: a figure without movement inherits it and overrides createImage() alone.
  virtual void doStateTransition(bool isAnimationEnabled);
  // A figure must supply this. Code in an override should take its proportions from the size
  // argument, since the toggle switch is not square.
  virtual QImage createImage(const QSize& size) const = 0;
  int side() const;

 private:
  // Private, so that a subclass reads the state through isChecked() and changes it through
  // setChecked().
  bool m_isChecked = false;
};

class CheckBoxFigure : public AbstractSwitchFigure {
  Q_OBJECT

 public:
  using AbstractSwitchFigure::AbstractSwitchFigure;

 protected:
  QImage createImage(const QSize& size) const override;
};

class RadioButtonFigure : public AbstractSwitchFigure {
  Q_OBJECT

 public:
  using AbstractSwitchFigure::AbstractSwitchFigure;

 protected:
  QImage createImage(const QSize& size) const override;
};

class RotarySwitchFigure : public AbstractSwitchFigure {
  Q_OBJECT

 public:
  using AbstractSwitchFigure::AbstractSwitchFigure;

 protected:
  QImage createImage(const QSize& size) const override;
};

class UpDownSwitchFigure : public AbstractSwitchFigure {
  Q_OBJECT

 public:
  using AbstractSwitchFigure::AbstractSwitchFigure;

 protected:
  QImage createImage(const QSize& size) const override;
};

class ToggleSwitchFigure : public AbstractSwitchFigure {
  Q_OBJECT

 public:
  // Declared here instead of inherited, as the other figures do, because m_animation has no
  // default value and the constructor has to set it.
  explicit ToggleSwitchFigure(QWidget* parent);

  // Twice as wide as high.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  int switchAnimationDuration() const;
  QEasingCurve animationEasingCurve() const;
  // The knob's movement between the ends.
  QVariantAnimation* animation() const { return m_animation; }

 public slots:
  void setSwitchAnimationDuration(int msecs);
  void setAnimationEasingCurve(QEasingCurve easingCurve);

 protected:
  void doStateTransition(bool isAnimationEnabled) override;
  QImage createImage(const QSize& size) const override;

 private:
  QVariantAnimation* m_animation;
};

}  // namespace mcheck_box_impl
