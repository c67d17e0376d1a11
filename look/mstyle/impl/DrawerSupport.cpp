/*
 * Resolves the palette, density and colour group a drawer paints with, and recolours single-colour
 * images with a filter whose three numeric arguments stay zero.
 */
#include "look/mstyle/impl/DrawerSupport.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include "look/HslFilter.h"
#include "look/MPalette.h"

namespace mstyle_impl {

MPalette* paletteFor(const QWidget* widget) { return MPalette::instance(widget); }

DpiInfo dpiInfoFor(const QWidget* widget) { return widget ? DpiInfo(widget) : DpiInfo(); }

double painterPixelRatio(const QPainter* painter) {
  // An inactive painter has no device, so the ratio falls back to 1.0.
  const QPaintDevice* device = painter->device();
  return device ? device->devicePixelRatio() : 1.0;
}

QPalette::ColorGroup enabledGroup(const QStyleOption* option) {
  return hasState(option, QStyle::State_Enabled) ? QPalette::Active : QPalette::Disabled;
}

QImage tinted(const QImage& image, const QColor& color) { return HslFilter(0, 0, 0, color).apply(image); }

}  // namespace mstyle_impl
