/*
 * Compresses a whole buffer into one gzip member in a single zlib pass, returning an empty array
 * on failure.
 */
#include "Gzip.h"

#include <zlib.h>

QByteArray gzipped(const QByteArray& bytes, int level) {
  z_stream stream{};
  // 16 + MAX_WBITS: with a gzip header and trailer.
  if (deflateInit2(&stream, level, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    return QByteArray();
  // The worst-case size, known once the stream is set up, lets one Z_FINISH call complete.
  QByteArray out(qsizetype(deflateBound(&stream, uLong(bytes.size()))), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
  stream.avail_in = uInt(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = uInt(out.size());
  const int status = deflate(&stream, Z_FINISH);
  out.resize(qsizetype(stream.total_out));
  deflateEnd(&stream);
  // Any other status means the trailer is not fully written.
  return status == Z_STREAM_END ? out : QByteArray();
}
