#pragma once
// An ArgMap's byte form read where it lies: the bytes are validated as ArgMap::fromByteArray
// validates them, and each value is read straight out of them. A record that reads its blob once
// then builds no map and copies no value it does not keep. The bytes are borrowed: they must
// outlive the view and stay unchanged while it is read.
#include <QByteArrayView>
#include <QList>
#include <QVarLengthArray>

#include "core/serialization/ArgType.h"

class ArgMapView {
 public:
  ArgMapView() = default;

  // Exactly what ArgMap::fromByteArray accepts, empty bytes included. On failure the view holds no
  // key.
  bool parse(QByteArrayView bytes);

  // As ArgMap's forms with a default: the value, or the default when the key is absent or holds
  // another type. Of a key given more than once the last pair counts, as it replaces the earlier
  // ones in the map.
  signed char getInt8(short key, signed char defaultValue) const;
  long long getInt64(short key, long long defaultValue) const;
  QList<long long> getInt64List(short key, const QList<long long>& defaultValue) const;
  // The payload of a ByteArray value, not copied: it points into the parsed bytes.
  QByteArrayView getByteArray(short key, QByteArrayView defaultValue) const;

 private:
  // The payload of the key's value when that value has the tag, else null.
  const char* payloadOf(short key, ArgType::Value tag) const;

  struct Pair {
    short key;
    // The value's element: its tag byte, then its payload.
    const char* element;
  };
  // In the order of the bytes; a record's blob has a few keys.
  QVarLengthArray<Pair, 16> m_pairs;
};
