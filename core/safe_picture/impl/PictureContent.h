#pragma once
// What the first bytes of a picture make of it, judged as Qt's decoders would judge them and more
// widely for SVG: whatever might be read as markup counts as SVG.
#include <QByteArray>

namespace safe_picture_impl {

enum class ContentKind {
  Unknown,     // no decoder takes it
  Markup,      // XML text: an SVG, if anything
  Gzip,        // gzip'd: an SVGZ, if anything (no other decoder reads gzip)
  OtherImage,  // a format that Qt recognises and that is no SVG
};

struct Content {
  ContentKind kind = ContentKind::Unknown;
  QByteArray format;  // for OtherImage
};

// The bytes at the start of a picture (enough for every decoder's own check: a few kilobytes).
// A hint counts only for content that no decoder recognises by itself, and never for SVG.
Content contentOf(const QByteArray& head, const QByteArray& formatHint = QByteArray());

// The bytes a gzip stream holds; null when damaged or when they would be more than the limit.
QByteArray gunzipped(const QByteArray& gzip, qsizetype limit);

// Bytes read from the start of a file to judge its content.
constexpr qsizetype kHeadBytes = 4096;

}  // namespace safe_picture_impl
