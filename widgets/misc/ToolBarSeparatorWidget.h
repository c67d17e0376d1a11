#pragma once
// A thin line between groups of tool bar items, horizontal or vertical, in the frame colour of the
// palette in effect.
#include <QFrame>

class ToolBarSeparatorWidget : public QFrame {
 public:
  ToolBarSeparatorWidget(Qt::Orientation orientation, QWidget* parent);
  ToolBarSeparatorWidget(Qt::Orientation orientation, QFrame::Shadow shadow, QWidget* parent);
  ~ToolBarSeparatorWidget() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Qt::Orientation m_orientation;
};
