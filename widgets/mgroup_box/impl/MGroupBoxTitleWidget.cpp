/*
 * Arranges the title and the switch in a row and paints the icon itself into the left margin of
 * that row. The margin depends on the widget's height, so both setIcon() and resizeEvent() go
 * through adjustLayout().
 */
#include "widgets/mgroup_box/MGroupBoxTitleWidget.h"

#include <QHBoxLayout>
#include <QPainter>

#include <cmath>

#include "look/DpiInfo.h"
#include "look/FontUtil.h"
#include "look/MPalette.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mlabel/MLabel.h"

MGroupBoxTitleWidget::MGroupBoxTitleWidget(QWidget* parent)
    : QWidget(parent), m_label(new MLabel(this)), m_switch(new MCheckBox(MCheckBox::ToggleSwitch, this)) {
  m_label->setTextElidingEnabled(true);
  QFont font = m_label->font();
  FontUtil::stepFontSize(1, &font);
  font.setWeight(QFont::Bold);
  m_label->setFont(font);
  connect(MPalette::instance(this), &MPalette::changed, this, &MGroupBoxTitleWidget::updateTitleLabelColor);
  updateTitleLabelColor();
  m_switch->hide();
  // Checked from the start, so that a group whose switch is never shown has enabled controls. This
  // comes before the connection to toggled(), so nothing is emitted during construction.
  m_switch->setChecked(true);
  auto* box = new QHBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  box->addWidget(m_label);
  box->addStretch();
  box->addWidget(m_switch);
  connect(m_switch, &MCheckBox::toggled, this, &MGroupBoxTitleWidget::toggled);
}

MGroupBoxTitleWidget::~MGroupBoxTitleWidget() = default;

void MGroupBoxTitleWidget::setIcon(const SvgIcon& icon) {
  m_icon = icon;
  adjustLayout();
  update();
}

void MGroupBoxTitleWidget::adjustLayout() {
  QLayout* box = layout();
  if (!box) return;
  // At a height of 30 the text starts at 30 with an icon and at 0 without one.
  box->setContentsMargins(m_icon.isNull() ? 0 : height(), 0, 0, 0);
}

void MGroupBoxTitleWidget::updateTitleLabelColor() { m_label->setTextColor(MPalette::instance(this)->accentStrong()); }

void MGroupBoxTitleWidget::paintEvent(QPaintEvent*) {
  if (m_icon.isNull()) return;
  // At a height of 30 the icon is 24 high and begins 3 below the top. With a device pixel ratio of
  // 1.5 it is rendered at 36 pixels to stay sharp.
  const int side = int(std::lround(height() * 0.8));
  const double ratio = devicePixelRatioF();
  const int pixels = int(std::lround(side * ratio));
  QImage image = m_icon.toImage(QSize(pixels, pixels));
  // Makes the 36 pixels cover 24 logical units; without it the icon would be drawn 36 wide.
  image.setDevicePixelRatio(ratio);
  QPainter painter(this);
  painter.drawImage(QPoint(0, (height() - side) / 2), image);
}

void MGroupBoxTitleWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  adjustLayout();
}

#include "widgets/mgroup_box/moc_MGroupBoxTitleWidget.cpp"
