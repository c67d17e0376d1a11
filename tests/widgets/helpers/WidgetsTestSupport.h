#pragma once
// Small helpers shared by the widget kit's tests: test icons, palettes in a known scheme, and
// pixels of what a widget paints.
#include <QColor>
#include <QImage>
#include <QWidget>

#include <memory>

#include "look/MPalette.h"
#include "look/SvgIcon.h"

namespace widgets_test {

// One-colour glyphs (grey frame with a dot; black plus) and a two-colour drawing.
SvgIcon glyphIcon();
SvgIcon plusIcon();
SvgIcon coloredIcon();

// A light or dark palette of the default tint, for attaching to a test's widget tree.
std::unique_ptr<MPalette> makePalette(bool dark);

// The widget as painted, without its window's background; its logical size at the run's ratio.
QImage paintedImage(QWidget* widget);
// The colour at a logical point of an image of any device pixel ratio.
QColor pixelAt(const QImage& image, const QPoint& logicalPoint);

// True when the two colours differ by at most `tolerance` in every channel.
bool isNear(const QColor& a, const QColor& b, int tolerance = 2);

// A top-level container of the given size that carries the palette (may be null) for its tree.
std::unique_ptr<QWidget> makeHost(MPalette* palette, const QSize& size = QSize(200, 100));

}  // namespace widgets_test
