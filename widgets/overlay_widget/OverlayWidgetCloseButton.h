#pragma once
// The circular floating close button in an overlay's top right corner; a click ends the overlay.
#include "widgets/mbutton/MButton.h"

class OverlayWidgetCloseButton : public MButton {
  Q_OBJECT

 public:
  explicit OverlayWidgetCloseButton(QWidget* overlay);
  ~OverlayWidgetCloseButton() override;

  // Keeps the button half its size away from the overlay's top and right edges.
  void adjustGeometry();

  bool eventFilter(QObject* watched, QEvent* event) override;
};
