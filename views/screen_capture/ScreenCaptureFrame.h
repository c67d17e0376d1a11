#pragma once
// One captured picture with where it was taken and where the mouse cursor was.
#include <QImage>
#include <QMetaType>
#include <QPoint>
#include <QRect>

struct ScreenCaptureFrame {
  ScreenCaptureFrame() = default;
  ScreenCaptureFrame(quint32 frameNumber, const QImage& image, int dpi, const QRect& rect, const QPoint& cursorPos)
      : frameNumber(frameNumber), image(image), dpi(dpi), rect(rect), cursorPos(cursorPos) {}

  quint32 frameNumber = 0;
  // Device pixels, with the device pixel ratio set.
  QImage image;
  int dpi = 96;
  // The captured area in global logical coordinates.
  QRect rect;
  // Relative to rect's top-left corner, in logical pixels; may lie outside the area.
  QPoint cursorPos;
};

Q_DECLARE_METATYPE(ScreenCaptureFrame)
