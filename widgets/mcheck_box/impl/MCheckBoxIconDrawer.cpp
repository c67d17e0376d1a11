/*
 * Paints each mark into a new transparent image. The caller fills in the public fields first; a
 * draw method then picks colours from the palette and state, fades them through adjustColor() when
 * disabled, and paints in design coordinates scaled to the logical size. The toggle switch takes
 * its look from togglePosition and ignores isChecked, while the other marks do the reverse.
 */
#include "widgets/mcheck_box/MCheckBoxIconDrawer.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

#include "look/ColorUtil.h"
#include "look/HslFilter.h"
#include "look/MPalette.h"

namespace {

const QColor kFrameGrey(0x808080);

// Painting on a design grid of gridWidth × gridHeight scaled to the image.
class GridPainter : public QPainter {
 public:
  GridPainter(QImage* image, const QSize& size, double gridWidth, double gridHeight) : QPainter(image) {
    setRenderHint(QPainter::Antialiasing);
    // A 16 × 16 grid on a 20 × 20 size scales by 1.25. The axes scale separately, so a size with
    // other proportions than the grid stretches the figure.
    scale(size.width() / gridWidth, size.height() / gridHeight);
  }
};

QPen figurePen(const QColor& color, double width, Qt::PenCapStyle cap, Qt::PenJoinStyle join) {
  return QPen(QBrush(color), width, Qt::SolidLine, cap, join);
}

}  // namespace

MCheckBoxIconDrawer::MCheckBoxIconDrawer() : palette(MPalette::global()) {}

QImage MCheckBoxIconDrawer::emptyImage() const {
  // The buffer is in device pixels: a side of 17 at ratio 1.5 is 25.5, rounded to 26.
  QImage image(QSize(int(std::lround(size.width() * devicePixelRatio)), int(std::lround(size.height() * devicePixelRatio))),
               QImage::Format_ARGB32_Premultiplied);
  // Set before a painter opens on the image, so that painting uses logical coordinates at any
  // ratio.
  image.setDevicePixelRatio(devicePixelRatio);
  // A new QImage has uninitialised pixels, and the figures leave part of them uncovered.
  image.fill(Qt::transparent);
  return image;
}

void MCheckBoxIconDrawer::adjustColor(QColor* color) const {
  if (isEnabled) return;
  const bool dark = palette->isDark();
  HslFilter(0, dark ? -50 : -20, dark ? -50 : 50).apply(color);
}

QColor MCheckBoxIconDrawer::colorForTransition(const QColor& from, const QColor& to, qreal position) {
  // The truncated step falls short toward the start: 10 to 15 at 0.5 gives 12, and 15 to 10 gives
  // 13. Position 1 gives the target exactly.
  const auto step = [position](int a, int b) { return a + int((b - a) * position); };
  return QColor(step(from.red(), to.red()), step(from.green(), to.green()), step(from.blue(), to.blue()),
                step(from.alpha(), to.alpha()));
}

QImage MCheckBoxIconDrawer::drawCheckBox() const {
  const bool dark = palette->isDark();
  const QColor uncheckedFrame = dark ? QColor(0xB4B4B4) : QColor(0x757575);
  QColor fill;
  QColor frame;
  // Tested before isChecked: a disabled box loses the accent colour even when checked, and its
  // tick below takes the faded frame colour.
  if (!isEnabled) {
    fill = ColorUtil::arithmeticMean({palette->grey4(), palette->grey5()});
    frame = uncheckedFrame;
    adjustColor(&frame);
  } else if (isChecked) {
    fill = frame = palette->accent();
  } else {
    fill = dark ? QColor(Qt::black) : QColor(Qt::white);
    frame = uncheckedFrame;
  }
  QImage image = emptyImage();
  GridPainter painter(&image, size, 16, 16);
  painter.setPen(figurePen(frame, 1, Qt::SquareCap, Qt::RoundJoin));
  painter.setBrush(fill);
  // A pen one unit wide centred on 0.5 covers 0 to 1, so the frame fills the 16 × 16 grid to its
  // edge without being cut off.
  painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2, 2);
  if (isChecked) {
    painter.setPen(figurePen(isEnabled ? QColor(Qt::white) : frame, 2, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    const QPointF tick[] = {QPointF(13, 5), QPointF(6.5, 11.5), QPointF(3.5, 8.5)};
    painter.drawPolyline(tick, 3);
  }
  return image;
}

QImage MCheckBoxIconDrawer::drawRadioButton() const {
  QColor fill = isChecked ? palette->accent() : palette->isDark() ? QColor(Qt::black) : QColor(Qt::white);
  QColor frame = isChecked ? palette->accent() : kFrameGrey;
  QColor dot(Qt::white);
  adjustColor(&fill);
  adjustColor(&frame);
  // The dot fades with the rest, so a disabled checked button does not keep a pure white centre.
  adjustColor(&dot);
  QImage image = emptyImage();
  GridPainter painter(&image, size, 16, 16);
  painter.setPen(figurePen(frame, 1, Qt::SquareCap, Qt::BevelJoin));
  painter.setBrush(fill);
  painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
  if (isChecked) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(dot);
    // Eight units wide from 4 to 12, which centres the dot in the 16-unit grid.
    painter.drawEllipse(QRectF(4, 4, 8, 8));
  }
  return image;
}

QImage MCheckBoxIconDrawer::drawRotarySwitch() const {
  QColor fill = isChecked ? palette->accent() : palette->isDark() ? QColor(Qt::black) : QColor(Qt::white);
  QColor frame = isChecked ? palette->accent() : kFrameGrey;
  adjustColor(&fill);
  adjustColor(&frame);
  QImage image = emptyImage();
  GridPainter painter(&image, size, 16, 16);
  painter.setPen(figurePen(frame, 1, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(fill);
  // Checked, the right angle sits at the lower right corner (12, 12); unchecked, the tip is at
  // (11, 8).
  const QPolygonF triangle = isChecked ? QPolygonF({QPointF(4, 12), QPointF(12, 4), QPointF(12, 12)})
                                       : QPolygonF({QPointF(5, 14), QPointF(5, 2), QPointF(11, 8)});
  painter.drawPolygon(triangle, Qt::OddEvenFill);
  return image;
}

QImage MCheckBoxIconDrawer::drawUpDownSwitch() const {
  QColor color = palette->isDark() ? QColor(Qt::white) : QColor(Qt::black);
  adjustColor(&color);
  QImage image = emptyImage();
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The 18 × 10 design keeps its proportions, centred in the image.
  const QSizeF design(18, 10);
  // A 16 × 16 size gives about 16 × 8.9, leaving about 3.6 above and below.
  const QSizeF fitted = design.scaled(QSizeF(size), Qt::KeepAspectRatio);
  // Moved before scaling, because the offset is in logical pixels and not in design units.
  painter.translate((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2);
  painter.scale(fitted.width() / design.width(), fitted.height() / design.height());
  painter.setPen(QPen(color));
  painter.setBrush(Qt::NoBrush);
  const QPolygonF chevron = isChecked ? QPolygonF({QPointF(4, 2), QPointF(9, 8), QPointF(14, 2)})
                                      : QPolygonF({QPointF(4, 8), QPointF(9, 2), QPointF(14, 8)});
  painter.drawPolyline(chevron);
  return image;
}

QImage MCheckBoxIconDrawer::drawToggleSwitch() const {
  // The track's colour follows the knob, so it blends from grey to accent during the animation.
  QColor track = colorForTransition(kFrameGrey, palette->accent(), togglePosition);
  adjustColor(&track);
  QColor knob = palette->isDark() ? QColor(Qt::black) : QColor(Qt::white);
  adjustColor(&knob);
  QImage image = emptyImage();
  GridPainter painter(&image, size, 32, 16);
  painter.setPen(figurePen(track, 1, Qt::SquareCap, Qt::BevelJoin));
  painter.setBrush(track);
  // The radius is half the height of 11, which makes the ends full half circles; the taller knob
  // stands out by 2 units above and below.
  painter.drawRoundedRect(QRectF(0.5, 2.5, 31, 11), 5.5, 5.5);
  painter.setBrush(knob);
  // The knob's left edge runs from 0.5 to 16.5; at position 1 its right edge is at 31.5, level
  // with the track's.
  painter.drawEllipse(QRectF(0.5 + 16 * togglePosition, 0.5, 15, 15));
  return image;
}
