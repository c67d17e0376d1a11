#pragma once
// Small lookups every drawer makes: the palette and density of the widget being painted (the
// global palette and 72 DPI at ratio 1 when there is none), and the colour group of a state.
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QStyle>

#include "look/DpiInfo.h"

class MPalette;
class QPainter;
class QStyleOption;
class QWidget;

namespace mstyle_impl {

MPalette* paletteFor(const QWidget* widget);
DpiInfo dpiInfoFor(const QWidget* widget);
// The ratio of the device the painter paints on.
double painterPixelRatio(const QPainter* painter);

inline bool hasState(const QStyleOption* option, QStyle::StateFlag flag) { return option->state & flag; }
// Active when the option is enabled, Disabled otherwise.
QPalette::ColorGroup enabledGroup(const QStyleOption* option);

// A single-colour drawing recoloured: every pixel takes `color`, keeping its shading in the alpha.
QImage tinted(const QImage& image, const QColor& color);

}  // namespace mstyle_impl
