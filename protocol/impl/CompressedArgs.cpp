#include "protocol/impl/CompressedArgs.h"

#include <QDebug>

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace protocol_impl {

namespace {

constexpr qsizetype kLengthPrefixSize = 4;

quint32 readBigEndianLength(const QByteArray& bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
  return (quint32(data[0]) << 24) | (quint32(data[1]) << 16) | (quint32(data[2]) << 8) | quint32(data[3]);
}

// Inflates into exactly the declared length plus one spare byte: a stream that fills the spare
// byte holds more than it declared and is refused without inflating any further.
bool inflateBounded(const unsigned char* input, qsizetype inputSize, qsizetype declaredSize, QByteArray* out) {
  QByteArray buffer(declaredSize + 1, Qt::Uninitialized);
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) {
    qCritical() << "inflateInit failed";
    return false;
  }
  stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
  stream.avail_out = uInt(buffer.size());
  int result = Z_OK;
  qsizetype inputLeft = inputSize;
  stream.next_in = const_cast<Bytef*>(input);
  while (result == Z_OK) {
    if (stream.avail_in == 0) {
      if (inputLeft == 0) {
        break;
      }
      const qsizetype chunk = std::min<qsizetype>(inputLeft, std::numeric_limits<uInt>::max());
      stream.avail_in = uInt(chunk);
      inputLeft -= chunk;
    }
    result = inflate(&stream, Z_NO_FLUSH);
    if (stream.avail_out == 0 && result != Z_STREAM_END) {
      break;
    }
  }
  const qsizetype produced = qsizetype(stream.total_out);
  inflateEnd(&stream);
  if (produced > declaredSize) {
    qCritical() << "Compressed args inflate beyond their declared length" << declaredSize;
    return false;
  }
  if (result != Z_STREAM_END) {
    qCritical() << "Cannot uncompress args; zlib result:" << result;
    return false;
  }
  buffer.truncate(produced);
  *out = buffer;
  return true;
}

}  // namespace

qsizetype declaredUncompressedSize(const QByteArray& compressed) {
  return compressed.size() < kLengthPrefixSize ? -1 : qsizetype(readBigEndianLength(compressed));
}

bool uncompressArgs(const QByteArray& compressed, qsizetype maxSize, QByteArray* out) {
  if (compressed.size() < kLengthPrefixSize) {
    qCritical() << "Compressed args too short:" << compressed.size();
    return false;
  }
  const quint32 declaredSize = readBigEndianLength(compressed);
  if (qsizetype(declaredSize) > maxSize) {
    qCritical() << "Compressed args declare" << declaredSize << "bytes; the limit is" << maxSize;
    return false;
  }
  // qCompress() writes no zlib stream at all for empty input.
  if (declaredSize == 0 && compressed.size() == kLengthPrefixSize) {
    *out = QByteArray();
    return true;
  }
  const auto* input = reinterpret_cast<const unsigned char*>(compressed.constData()) + kLengthPrefixSize;
  return inflateBounded(input, compressed.size() - kLengthPrefixSize, qsizetype(declaredSize), out);
}

}  // namespace protocol_impl
