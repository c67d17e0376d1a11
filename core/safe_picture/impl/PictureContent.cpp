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

struct GzipStream::Inflater {
  z_stream stream{};
  bool started = false;
  int status = Z_OK;
  qsizetype limit = 0;
  qsizetype total = 0;
};

GzipStream::GzipStream(const QByteArray& gzip, qsizetype limit) : m_inflater(std::make_unique<Inflater>()) {
  m_inflater->limit = limit;
  // 16 + MAX_WBITS: a gzip header and trailer around the deflate stream.
  m_inflater->started = inflateInit2(&m_inflater->stream, 16 + MAX_WBITS) == Z_OK;
  if (!m_inflater->started) m_inflater->status = Z_STREAM_ERROR;
  m_inflater->stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.constData()));
  m_inflater->stream.avail_in = uInt(gzip.size());
}

GzipStream::~GzipStream() {
  if (m_inflater->started) inflateEnd(&m_inflater->stream);
}

QByteArray GzipStream::next(qsizetype most) {
  Inflater& in = *m_inflater;
  if (in.status != Z_OK || in.total > in.limit) return QByteArray();
  // One byte of room beyond the limit tells a stream that ends at the limit from a longer one.
  QByteArray out(qMin(most, in.limit + 1 - in.total), Qt::Uninitialized);
  in.stream.next_out = reinterpret_cast<Bytef*>(out.data());
  in.stream.avail_out = uInt(out.size());
  in.status = inflate(&in.stream, Z_NO_FLUSH);
  out.resize(out.size() - qsizetype(in.stream.avail_out));
  in.total += out.size();
  // Z_OK without output: the input ended before the stream did.
  if (in.status == Z_OK && out.isEmpty()) in.status = Z_BUF_ERROR;
  if (in.total > in.limit) return QByteArray();
  return out;
}

bool GzipStream::endedWell() const { return m_inflater->status == Z_STREAM_END && m_inflater->total <= m_inflater->limit; }

}  // namespace safe_picture_impl
