#pragma once
// The text of an SVG from outside, decoded as Qt's XML reader decodes it, and looked at
// (SvgPreScan) before the reader sees it. The rewrite reads this text, never the bytes, so that
// the look and the reader see the same characters whatever encoding the bytes declare.
#include <QByteArray>
#include <QString>

#include <optional>

namespace safe_picture_impl {

struct SvgText {
  QString text;
  // The characters that its entity references stand for, beyond the text's own.
  qint64 expandedCharacters = 0;
};

// From plain or gzip'd bytes (a gzip'd text is inflated only as far as the look goes); none for
// bytes that hold no text (a gzip'd content other than markup, damaged or over
// SafePicture::MaxSvgBytes), text that its encoding does not decode, or a text over a bound.
std::optional<SvgText> svgTextOf(const QByteArray& bytes, bool gzipped);

}  // namespace safe_picture_impl
