#pragma once
// The title line of a group box: icon place, elided bold title, stretch, hidden toggle switch.
#include <QWidget>

#include "look/SvgIcon.h"

class MCheckBox;
class MLabel;

class MGroupBoxTitleWidget : public QWidget {
  Q_OBJECT

 public:
  explicit MGroupBoxTitleWidget(QWidget* parent = nullptr);
  ~MGroupBoxTitleWidget() override;

  const SvgIcon& icon() const { return m_icon; }
  // The icon gets a square place as wide as the line is high, left of the text.
  void setIcon(const SvgIcon& icon);
  void adjustLayout();

  MLabel* label() const { return m_label; }
  MCheckBox* toggleSwitch() const { return m_switch; }

 public slots:
  void updateTitleLabelColor();

 signals:
  void toggled(bool isChecked);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  SvgIcon m_icon;
  MLabel* m_label;
  MCheckBox* m_switch;
};
