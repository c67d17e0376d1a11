#include "widgets/overlay_widget/OverlayWidgetFloatingButtonStyle.h"

#include "widgets/mbutton/MButton.h"

OverlayWidgetFloatingButtonStyle::OverlayWidgetFloatingButtonStyle() : MButtonStyleLight(nullptr) {}

OverlayWidgetFloatingButtonStyle* OverlayWidgetFloatingButtonStyle::global() {
  static OverlayWidgetFloatingButtonStyle style;
  return &style;
}

// Each of hovered and pressed strengthens the disc and the glyph by one step.
QColor OverlayWidgetFloatingButtonStyle::textColor(const MButton* button) const {
  const int weakening = (button->testAttribute(Qt::WA_UnderMouse) ? 0 : 32) + (button->isDown() ? 0 : 32);
  return QColor(255, 255, 255, 255 - weakening);
}

QColor OverlayWidgetFloatingButtonStyle::bgColor(const MButton* button) const {
  const int strengthening = (button->testAttribute(Qt::WA_UnderMouse) ? 32 : 0) + (button->isDown() ? 32 : 0);
  return QColor(0x80, 0x80, 0x80, 96 + strengthening);
}

QSize OverlayWidgetFloatingButtonStyle::iconSizeInDip() const { return QSize(32, 32); }

// Far more than half the button's side: the corners meet in a circle.
double OverlayWidgetFloatingButtonStyle::borderRadiusInDip() const { return 100.0; }

#include "widgets/overlay_widget/moc_OverlayWidgetFloatingButtonStyle.cpp"
