/*
 * The strip creates one AdjustmentMinifiedView for each data object and places them in a scroll
 * area. An item keeps its own state and reports a switch through stateChanged, while the strip
 * coordinates the items. The buttons of the items share one style object.
 */
#pragma once
// The compact adjustments strip of the narrow layout: a black band of white icon buttons; a
// button expands its adjustment in place into a back arrow, name, value and slider.
#include <QWidget>

#include "views/user_picture_editor/impl/AdjustmentView.h"
#include "widgets/mbutton/MButtonStyleLight.h"

class MButton;
class MScrollArea;
class QLabel;
class QSlider;

namespace user_picture_editor_impl {

class StackedView;

class AdjustmentButtonStyle : public MButtonStyleLight {
  Q_OBJECT

 public:
  static AdjustmentButtonStyle* global();

  QColor iconColor(const MButton* button) const override;
  bool isTextUnderIcon() const override;
  QColor textColor(const MButton* button) const override;
  QSize iconSizeInDip() const override;
  QMargins paddingInDip() const override;

 private:
  // Private, so that global() is the one way to reach the style and the buttons share a single
  // instance.
  AdjustmentButtonStyle() = default;
};

class AdjustmentMinifiedView : public AdjustmentView {
  Q_OBJECT

 public:
  enum State { Collapsed = 0, Expanded = 1 };

  AdjustmentMinifiedView(Model* model, AdjustmentData* data, QWidget* parent = nullptr);

  State state() const { return m_state; }
  MButton* iconButton() const { return m_iconButton; }
  MButton* backButton() const { return m_backButton; }
  QSlider* slider() const { return m_slider; }
  QLabel* valueLabel() const { return m_valueLabel; }
  QLabel* suffixLabel() const { return m_suffixLabel; }
  StackedView* stack() const { return m_stack; }

 signals:
  // Sent after state() and the visible page have changed. It has no argument, so a receiver has to
  // know which item it is connected to.
  void stateChanged();

 private slots:
  void onSliderValueChanged(int value);
  // Relies on sender(), so it acts only when a button's signal calls it; a direct call finds no
  // matching button.
  void onButtonPressed();

 private:
  StackedView* m_stack;
  // Has to agree with the current page of m_stack: Collapsed with the icon button, Expanded with
  // the panel.
  State m_state = Collapsed;
  MButton* m_iconButton;
  MButton* m_backButton;
  QWidget* m_panel;
  QLabel* m_nameLabel;
  QSlider* m_slider;
  QLabel* m_valueLabel;
  QLabel* m_suffixLabel;
};

class AdjustmentsMinifiedView : public QWidget {
  Q_OBJECT

 public:
  AdjustmentsMinifiedView(Model* model, const QList<AdjustmentData*>& data, QWidget* parent = nullptr);

  QList<AdjustmentMinifiedView*> items() const;
  MScrollArea* scrollArea() const { return m_scrollArea; }

 private:
  MScrollArea* m_scrollArea;
};

}  // namespace user_picture_editor_impl
