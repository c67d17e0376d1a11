#include "core/safe_picture/impl/PictureContent.h"

#include <zlib.h>

#include <QBuffer>
#include <QImageReader>

namespace safe_picture_impl {

namespace {

bool isSvgFormat(const QByteArray& format) { return format == "svg" || format == "svgz"; }

// XML text in UTF-8 (with or without its byte order mark) or UTF-16 starts with "<" once blanks
// are skipped. Every such text is read as an SVG or refused, whatever a decoder would say of it.
bool looksLikeMarkup(const QByteArray& head) {
  if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF")) return true;
  if (head.size() >= 2 && ((head[0] == '<' && head[1] == '\0') || (head[0] == '\0' && head[1] == '<'))) return true;
  qsizetype at = head.startsWith("\xEF\xBB\xBF") ? 3 : 0;
  while (at < head.size() && (head[at] == ' ' || head[at] == '\t' || head[at] == '\r' || head[at] == '\n')) ++at;
  return at < head.size() && head[at] == '<';
}

QByteArray formatQtRecognises(const QByteArray& head) {
  QByteArray bytes = head;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return QByteArray();
  // On a buffer there is no file name to go by: only the decoders' own looks at the content.
  return QImageReader::imageFormat(&buffer).toLower();
}

}  // namespace

Content contentOf(const QByteArray& head, const QByteArray& formatHint) {
  if (head.isEmpty()) return {};
  if (head.startsWith("\x1F\x8B")) return {ContentKind::Gzip, QByteArray()};
  if (looksLikeMarkup(head)) return {ContentKind::Markup, QByteArray()};
  const QByteArray recognised = formatQtRecognises(head);
  // Qt's SVG decoder also takes text that starts otherwise, with "<svg" somewhere near the start.
  if (isSvgFormat(recognised)) return {ContentKind::Markup, QByteArray()};
  if (!recognised.isEmpty()) return {ContentKind::OtherImage, recognised};
  const QByteArray hint = formatHint.toLower();
  if (!hint.isEmpty() && !isSvgFormat(hint) && QImageReader::supportedImageFormats().contains(hint))
    return {ContentKind::OtherImage, hint};
  return {};
}

QByteArray gunzipped(const QByteArray& gzip, qsizetype limit) {
  z_stream stream{};
  // 16 + MAX_WBITS: a gzip header and trailer around the deflate stream.
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return QByteArray();
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.constData()));
  stream.avail_in = uInt(gzip.size());
  QByteArray out;
  int status = Z_OK;
  // One byte of room beyond the limit tells a stream that ends at the limit from a longer one.
  while (status == Z_OK && out.size() <= limit) {
    const qsizetype chunk = qMin<qsizetype>(64 * 1024, limit + 1 - out.size());
    const qsizetype before = out.size();
    out.resize(before + chunk);
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + before);
    stream.avail_out = uInt(chunk);
    status = inflate(&stream, Z_NO_FLUSH);
    out.resize(before + chunk - qsizetype(stream.avail_out));
  }
  inflateEnd(&stream);
  return status == Z_STREAM_END && out.size() <= limit ? out : QByteArray();
}

}  // namespace safe_picture_impl
