#pragma once
// The rewrite of an SVG's text into a copy without anything that reaches outside it (see
// SafePicture::svgWithoutOutsideReferences), counting as it reads what the copy will cost Qt's
// SVG reader to read and draw: it stops at the first bound passed.
#include <QByteArray>

namespace safe_picture_impl {

struct SvgText;

struct RewrittenSvg {
  // Null when the text is no well-formed SVG, or over a bound.
  QByteArray text;
  // What reading, rewriting and reading the copy again cost, and drawing each element once as
  // small as can be (impl/SvgWork.h); what its size adds is told by drawing it (impl/SvgDrawing.h).
  qint64 work = 0;
};

RewrittenSvg rewrittenSvg(const SvgText& svg);

}  // namespace safe_picture_impl
