#include "core/safe_picture/impl/SvgText.h"

#include <QStringConverter>
#include <QStringDecoder>

#include "core/safe_picture/SafePicture.h"
#include "core/safe_picture/impl/PictureContent.h"
#include "core/safe_picture/impl/SvgPreScan.h"

namespace safe_picture_impl {

namespace {

// The parts in which bytes are decoded and looked at: a gzip'd text is refused after inflating
// at most one part more than the look needed.
constexpr qsizetype kPartBytes = 64 * 1024;

// The encoding that the XML declaration at the very start names, as in <?xml version="1.0"
// encoding="ISO-8859-1"?>; empty without one.
QByteArray declaredEncoding(const QByteArray& head) {
  if (!head.startsWith("<?xml") || head.size() < 6 || !QChar::isSpace(uchar(head[5]))) return QByteArray();
  const qsizetype end = head.indexOf("?>");
  if (end < 0) return QByteArray();
  const QByteArray declaration = head.left(end);
  qsizetype at = declaration.indexOf("encoding");
  if (at < 0) return QByteArray();
  at += 8;
  while (at < declaration.size() && QChar::isSpace(uchar(declaration[at]))) ++at;
  if (at >= declaration.size() || declaration[at] != '=') return QByteArray();
  ++at;
  while (at < declaration.size() && QChar::isSpace(uchar(declaration[at]))) ++at;
  if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\'')) return QByteArray();
  const qsizetype close = declaration.indexOf(declaration[at], at + 1);
  return close < 0 ? QByteArray() : declaration.mid(at + 1, close - at - 1);
}

// As the reader chooses: a byte order mark, or "<" written in UTF-16 or UTF-32, or else the
// encoding the declaration names, or else UTF-8. Invalid when the named one is unknown.
QStringDecoder decoderFor(const QByteArray& head) {
  if (const auto found = QStringConverter::encodingForData(head, u'<')) return QStringDecoder(*found);
  const QByteArray declared = declaredEncoding(head);
  if (declared.isEmpty()) return QStringDecoder(QStringConverter::Utf8);
  return QStringDecoder(declared.constData());
}

// The bytes of the text, a part at a time.
class ByteParts {
 public:
  ByteParts(const QByteArray& bytes, bool gzipped) : m_bytes(bytes) {
    if (gzipped) m_gzip.emplace(bytes, SafePicture::MaxSvgBytes);
  }

  // Empty at the end.
  QByteArray next() {
    if (m_gzip) return m_gzip->next(kPartBytes);
    const QByteArray part = m_bytes.mid(m_at, kPartBytes);
    m_at += part.size();
    return part;
  }
  // Whether all bytes were there as they should be (a gzip stream whole within the limit).
  bool whole() const { return !m_gzip || m_gzip->endedWell(); }

 private:
  const QByteArray& m_bytes;
  qsizetype m_at = 0;
  std::optional<GzipStream> m_gzip;
};

}  // namespace

std::optional<SvgText> svgTextOf(const QByteArray& bytes, bool gzipped) {
  if (bytes.size() > SafePicture::MaxSvgBytes) return std::nullopt;
  ByteParts parts(bytes, gzipped);
  // Enough of the start to judge the content and its encoding.
  QByteArray head;
  bool ended = false;
  while (head.size() < kHeadBytes && !ended) {
    const QByteArray part = parts.next();
    ended = part.isEmpty();
    head += part;
  }
  // Gzip'd twice, or gzip'd non-text: neither is an SVG.
  if (gzipped && (head.isEmpty() || contentOf(head.left(kHeadBytes)).kind != ContentKind::Markup)) return std::nullopt;
  QStringDecoder decoder = decoderFor(head);
  if (!decoder.isValid()) return std::nullopt;
  SvgPreScan scan;
  SvgText svg;
  svg.text = decoder.decode(head);
  while (!ended) {
    if (!scan.scan(svg.text, false)) return std::nullopt;
    const QByteArray part = parts.next();
    ended = part.isEmpty();
    svg.text += decoder.decode(part);
  }
  // The reader refuses a text that its encoding does not decode; and an unpaired surrogate of a
  // UTF-16 text could not be written again.
  if (!parts.whole() || decoder.hasError() || !QStringView(svg.text).isValidUtf16() || !scan.scan(svg.text, true))
    return std::nullopt;
  svg.expandedCharacters = scan.expandedCharacters();
  return svg;
}

}  // namespace safe_picture_impl
