#pragma once
// What the first bytes of a picture make of it, judged as Qt's decoders would judge them and more
// widely for SVG: whatever might be read as markup counts as SVG.
#include <QByteArray>

#include <memory>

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

// The bytes a gzip stream holds, inflated a part at a time, so that a reader who has seen enough
// inflates no more.
class GzipStream {
 public:
  GzipStream(const QByteArray& gzip, qsizetype limit);
  ~GzipStream();
  GzipStream(const GzipStream&) = delete;
  GzipStream& operator=(const GzipStream&) = delete;

  // The next bytes, at most `most` of them; empty at the end, after damage and past the limit.
  QByteArray next(qsizetype most);
  // Whether the stream ended whole within the limit (once next() gave an empty part).
  bool endedWell() const;

 private:
  struct Inflater;
  std::unique_ptr<Inflater> m_inflater;
};

// Bytes read from the start of a file to judge its content.
constexpr qsizetype kHeadBytes = 4096;

}  // namespace safe_picture_impl
