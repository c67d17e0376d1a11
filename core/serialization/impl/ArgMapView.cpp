#include "core/serialization/ArgMapView.h"

#include "core/serialization/ArgList.h"
#include "core/serialization/impl/ArgMapPairs.h"
#include "core/serialization/impl/LittleEndian.h"

using serialization_impl::loadLittleEndian;
using serialization_impl::loadLittleEndianArray;

namespace {
constexpr qint64 kValueTagSize = 1;
constexpr qint64 kValueCountSize = 4;
}  // namespace

bool ArgMapView::parse(QByteArrayView bytes) {
  m_pairs.clear();
  const char* data = bytes.data();
  const qint64 size = bytes.size();
  for (qint64 pos = 0; pos < size;) {
    short key = 0;
    QByteArrayView value;
    pos = serialization_impl::pairEnd(data, size, pos, &key, &value);
    // The value must be exactly one complete element, nested lists validated.
    if (pos < 0 || ArgList::validElementCount(value) != 1) {
      m_pairs.clear();
      return false;
    }
    m_pairs.append({key, value.data()});
  }
  return true;
}

const char* ArgMapView::payloadOf(short key, ArgType::Value tag) const {
  for (qsizetype i = m_pairs.size() - 1; i >= 0; --i) {
    if (m_pairs[i].key == key)
      return quint8(m_pairs[i].element[0]) == tag ? m_pairs[i].element + kValueTagSize : nullptr;
  }
  return nullptr;
}

signed char ArgMapView::getInt8(short key, signed char defaultValue) const {
  const char* payload = payloadOf(key, ArgType::Int8);
  return payload ? loadLittleEndian<signed char>(payload) : defaultValue;
}

long long ArgMapView::getInt64(short key, long long defaultValue) const {
  const char* payload = payloadOf(key, ArgType::Int64);
  return payload ? loadLittleEndian<long long>(payload) : defaultValue;
}

QList<long long> ArgMapView::getInt64List(short key, const QList<long long>& defaultValue) const {
  const char* payload = payloadOf(key, ArgType::Int64List);
  if (!payload)
    return defaultValue;
  // The parse validated the count against the bytes.
  const qint32 count = loadLittleEndian<qint32>(payload);
  QList<long long> values(count);
  loadLittleEndianArray(payload + kValueCountSize, count, values.data());
  return values;
}

QByteArrayView ArgMapView::getByteArray(short key, QByteArrayView defaultValue) const {
  const char* payload = payloadOf(key, ArgType::ByteArray);
  return payload ? QByteArrayView(payload + kValueCountSize, loadLittleEndian<qint32>(payload)) : defaultValue;
}
