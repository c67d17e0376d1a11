#pragma once
// The rewrite of an SVG's text into a copy without anything that reaches outside it (see
// SafePicture::svgWithoutOutsideReferences), counting as it reads what the copy will cost Qt's
// SVG reader to read and draw: it stops at the first bound passed.
#include <QByteArray>

namespace safe_picture_impl {

struct SvgText;

// Null when the text is no well-formed SVG, or over a bound.
QByteArray rewrittenSvg(const SvgText& svg);

}  // namespace safe_picture_impl
