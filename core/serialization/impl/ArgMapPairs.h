#pragma once
// The pairs of a map's byte form, shared by the map and its in-place view.
#include <QByteArrayView>

#include "core/serialization/ArgType.h"
#include "core/serialization/impl/LittleEndian.h"

namespace serialization_impl {

// A pair is an Int16 key element, then the value wrapped in a ByteArray element.
inline constexpr qint64 kKeyElementSize = 1 + 2;  // Int16 tag and value
inline constexpr qint64 kWrapHeaderSize = 1 + 4;  // ByteArray tag and length

// The pair at pos of a map's byte form: an Int16 key and a ByteArray lying within the bytes, whose
// payload is the value. Returns the end of the pair, or -1 when the bytes there are anything else.
inline qint64 pairEnd(const char* data, qint64 size, qint64 pos, short* key, QByteArrayView* value) {
  if (pos + kKeyElementSize + kWrapHeaderSize > size || quint8(data[pos]) != ArgType::Int16 ||
      quint8(data[pos + kKeyElementSize]) != ArgType::ByteArray) {
    return -1;
  }
  const qint32 length = loadLittleEndian<qint32>(data + pos + kKeyElementSize + 1);
  const qint64 valueStart = pos + kKeyElementSize + kWrapHeaderSize;
  if (length < 0 || valueStart + length > size) {
    return -1;
  }
  *key = loadLittleEndian<qint16>(data + pos + 1);
  *value = QByteArrayView(data + valueStart, length);
  return valueStart + length;
}

}  // namespace serialization_impl
