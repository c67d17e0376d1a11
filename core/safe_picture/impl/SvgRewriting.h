#pragma once
// The pieces of the SVG rewrite that reach outside the text: links, style sheets and the pictures
// of <image>.
#include <QString>

namespace safe_picture_impl {

// A style sheet or a style attribute without @import rules and with every url() that names
// something outside the text replaced by "none". Comments go. A text with a backslash gives an
// empty one: an escape can spell "url" or "@import" in ways that are not worth reading.
QString styleWithoutOutsideReferences(const QString& css);
// A presentation attribute ("fill", "clip-path", ...) with every url() outside the text replaced
// by "none".
QString urlsWithoutOutsideReferences(const QString& value);
// A link to a part of the same text ("#id"), trimmed; empty for any other.
QString insideLink(const QString& href);
// A "data:" URL of a picture of a format other than SVG, checked by its bytes and written anew;
// empty for any other. pixels (when given): how many the picture's header says it has, 0 when
// it says nothing.
QString rasterDataUrl(const QString& href, qint64* pixels = nullptr);

}  // namespace safe_picture_impl
