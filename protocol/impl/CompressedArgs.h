#pragma once

#include <QByteArray>

namespace protocol_impl {

// Reads argument bytes compressed as qCompress() writes them: the uncompressed length as four
// big-endian bytes, then a zlib stream. Unlike qUncompress() it refuses a declared length above
// maxSize before allocating, never inflates past the declared length, and fails (after a
// critical log line) on data that does not inflate to a complete stream. *out is set only on
// success.
bool uncompressArgs(const QByteArray& compressed, qsizetype maxSize, QByteArray* out);
// The uncompressed length that such bytes declare, read without inflating anything; -1 when they
// are too short to declare one.
qsizetype declaredUncompressedSize(const QByteArray& compressed);

}  // namespace protocol_impl
