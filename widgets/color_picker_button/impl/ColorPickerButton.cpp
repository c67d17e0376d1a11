/*
 * Paints the swatch from the base colour and two stored shifts, and leaves checking and
 * exclusivity to the Qt button.
 */
#include "widgets/color_picker_button/ColorPickerButton.h"

#include <QPainter>

#include "look/DpiInfo.h"
#include "look/HslFilter.h"

ColorPickerButton::ColorPickerButton(const QColor& color, QWidget* parent) : QPushButton(parent), m_color(color) {
  setFixedSize(DpiInfo(this).dipToLogicalSize(20));
  setCheckable(true);
  setAutoExclusive(true);
}

ColorPickerButton::~ColorPickerButton() = default;

void ColorPickerButton::setSaturation(int saturation) {
  m_saturation = saturation;
  update();
}

void ColorPickerButton::setLightness(int lightness) {
  m_lightness = lightness;
  update();
}

void ColorPickerButton::paintEvent(QPaintEvent*) {
  QColor color = m_color;
  // The filter works on a copy, so shifts replace each other instead of adding up over repeated
  // paints.
  HslFilter(0, m_saturation, m_lightness, QColor()).apply(&color);
  if (underMouse()) color = color.darker(110);
  if (isDown()) color = color.darker(110);

  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(color.darker(140), 2));
  painter.setBrush(color);
  // The pen is 2 wide and centred on the edge, hence the inset of 1 that keeps it inside.
  painter.drawEllipse(QRect(QPoint(1, 1), QPoint(width() - 2, height() - 2)));
  if (isChecked()) {
    painter.setBrush(QColor(0xffffff));
    // At a width of 20 the dot's rectangle runs from 5 to 14, half the swatch.
    const int d = width() / 4;
    painter.drawEllipse(QRect(QPoint(d, d), QPoint(width() - d - 1, height() - d - 1)));
  }
}

#include "widgets/color_picker_button/moc_ColorPickerButton.cpp"
