#pragma once
// Draws the figures of the kit's two-state controls as images for a size, a palette and a
// state: check box, radio button, toggle switch (with its knob anywhere between off and on),
// disclosure triangle and up/down chevron. Also used by widgets that only show such a mark.
#include <QColor>
#include <QImage>
#include <QSize>

class MPalette;

class MCheckBoxIconDrawer {
 public:
  MCheckBoxIconDrawer();

  QImage drawCheckBox() const;
  QImage drawRadioButton() const;
  // The disclosure triangle: pointing right when off, down-right when on.
  QImage drawRotarySwitch() const;
  // A chevron pointing up when off, down when on.
  QImage drawUpDownSwitch() const;
  QImage drawToggleSwitch() const;

  // Disabled figures fade toward the background; enabled ones keep their colours.
  void adjustColor(QColor* color) const;
  // Each channel from + (to - from) × position, truncated.
  static QColor colorForTransition(const QColor& from, const QColor& to, qreal position);

  // Logical size of the image.
  QSize size = QSize(16, 16);
  qreal devicePixelRatio = 1.0;
  MPalette* palette;
  bool isEnabled = true;
  bool isChecked = false;
  // Knob position of the toggle switch, 0 (off) to 1 (on).
  qreal togglePosition = 0.0;

 private:
  QImage emptyImage() const;
};
