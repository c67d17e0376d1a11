#include "core/serialization/ArgMap.h"

#include <QStringList>

#include <cstring>

#include "core/serialization/impl/ArgMapPairs.h"
#include "core/serialization/impl/LittleEndian.h"

using serialization_impl::kKeyElementSize;
using serialization_impl::kWrapHeaderSize;
using serialization_impl::pairEnd;

template <typename T, typename Getter>
bool ArgMap::get(short key, Getter getter, T* out) const {
  const long long entry = findEntry(key);
  return entry >= 0 && (m_entries.*getter)(2 * entry + 1, out);
}

short ArgMap::keyAt(long long entry) const {
  // Every even element of the entries is an Int16 key: its value follows its tag byte.
  return serialization_impl::loadLittleEndian<qint16>(m_entries.m_data.constData() +
                                                       m_entries.m_startPositions.at(2 * entry) + 1);
}

long long ArgMap::findEntry(short key) const {
  long long low = 0;
  long long high = size();
  while (low < high) {
    const long long middle = low + (high - low) / 2;
    if (keyAt(middle) < key)
      low = middle + 1;
    else
      high = middle;
  }
  return low < size() && keyAt(low) == key ? low : -1;
}

template <typename Append>
void ArgMap::insertValue(short key, Append append) {
  const long long count = size();
  // Writers insert their keys ascending: the common case appends.
  if (count == 0 || keyAt(count - 1) < key) {
    m_entries.appendInt16(key);
    append(&m_entries);
    return;
  }
  ArgList value;
  append(&value);
  ArgList entries;
  bool placed = false;
  for (long long i = 0; i < count; ++i) {
    const short existing = keyAt(i);
    if (!placed && key <= existing) {
      entries.appendInt16(key);
      entries.appendElementBytes(value.elementBytes(0));
      placed = true;
      if (key == existing)
        continue;
    }
    entries.appendInt16(existing);
    entries.appendElementBytes(m_entries.elementBytes(2 * i + 1));
  }
  m_entries = std::move(entries);
}

void ArgMap::insertBool(short key, bool value) {
  insertValue(key, [&](ArgList* list) { list->appendBool(value); });
}
bool ArgMap::getBool(short key, bool* out) const { return get(key, &ArgList::getBool, out); }
bool ArgMap::getBool(short key, bool defaultValue) const {
  bool value = defaultValue;
  get(key, &ArgList::getBool, &value);
  return value;
}

void ArgMap::insertInt8(short key, signed char value) {
  insertValue(key, [&](ArgList* list) { list->appendInt8(value); });
}
bool ArgMap::getInt8(short key, signed char* out) const { return get(key, &ArgList::getInt8, out); }
signed char ArgMap::getInt8(short key, signed char defaultValue) const {
  signed char value = defaultValue;
  get(key, &ArgList::getInt8, &value);
  return value;
}

void ArgMap::insertUInt8(short key, unsigned char value) {
  insertValue(key, [&](ArgList* list) { list->appendUInt8(value); });
}
bool ArgMap::getUInt8(short key, unsigned char* out) const { return get(key, &ArgList::getUInt8, out); }
unsigned char ArgMap::getUInt8(short key, unsigned char defaultValue) const {
  unsigned char value = defaultValue;
  get(key, &ArgList::getUInt8, &value);
  return value;
}

void ArgMap::insertInt16(short key, short value) {
  insertValue(key, [&](ArgList* list) { list->appendInt16(value); });
}
bool ArgMap::getInt16(short key, short* out) const { return get(key, &ArgList::getInt16, out); }
short ArgMap::getInt16(short key, short defaultValue) const {
  short value = defaultValue;
  get(key, &ArgList::getInt16, &value);
  return value;
}

void ArgMap::insertUInt16(short key, unsigned short value) {
  insertValue(key, [&](ArgList* list) { list->appendUInt16(value); });
}
bool ArgMap::getUInt16(short key, unsigned short* out) const { return get(key, &ArgList::getUInt16, out); }
unsigned short ArgMap::getUInt16(short key, unsigned short defaultValue) const {
  unsigned short value = defaultValue;
  get(key, &ArgList::getUInt16, &value);
  return value;
}

void ArgMap::insertInt32(short key, int value) {
  insertValue(key, [&](ArgList* list) { list->appendInt32(value); });
}
bool ArgMap::getInt32(short key, int* out) const { return get(key, &ArgList::getInt32, out); }
int ArgMap::getInt32(short key, int defaultValue) const {
  int value = defaultValue;
  get(key, &ArgList::getInt32, &value);
  return value;
}

void ArgMap::insertUInt32(short key, unsigned int value) {
  insertValue(key, [&](ArgList* list) { list->appendUInt32(value); });
}
bool ArgMap::getUInt32(short key, unsigned int* out) const { return get(key, &ArgList::getUInt32, out); }
unsigned int ArgMap::getUInt32(short key, unsigned int defaultValue) const {
  unsigned int value = defaultValue;
  get(key, &ArgList::getUInt32, &value);
  return value;
}

void ArgMap::insertInt64(short key, long long value) {
  insertValue(key, [&](ArgList* list) { list->appendInt64(value); });
}
bool ArgMap::getInt64(short key, long long* out) const { return get(key, &ArgList::getInt64, out); }
long long ArgMap::getInt64(short key, long long defaultValue) const {
  long long value = defaultValue;
  get(key, &ArgList::getInt64, &value);
  return value;
}

void ArgMap::insertUInt64(short key, unsigned long long value) {
  insertValue(key, [&](ArgList* list) { list->appendUInt64(value); });
}
bool ArgMap::getUInt64(short key, unsigned long long* out) const { return get(key, &ArgList::getUInt64, out); }
unsigned long long ArgMap::getUInt64(short key, unsigned long long defaultValue) const {
  unsigned long long value = defaultValue;
  get(key, &ArgList::getUInt64, &value);
  return value;
}

void ArgMap::insertFloat(short key, float value) {
  insertValue(key, [&](ArgList* list) { list->appendFloat(value); });
}
bool ArgMap::getFloat(short key, float* out) const { return get(key, &ArgList::getFloat, out); }
float ArgMap::getFloat(short key, float defaultValue) const {
  float value = defaultValue;
  get(key, &ArgList::getFloat, &value);
  return value;
}

void ArgMap::insertDouble(short key, double value) {
  insertValue(key, [&](ArgList* list) { list->appendDouble(value); });
}
bool ArgMap::getDouble(short key, double* out) const { return get(key, &ArgList::getDouble, out); }
double ArgMap::getDouble(short key, double defaultValue) const {
  double value = defaultValue;
  get(key, &ArgList::getDouble, &value);
  return value;
}

void ArgMap::insertInt8List(short key, const QList<signed char>& value) {
  insertValue(key, [&](ArgList* list) { list->appendInt8List(value); });
}
bool ArgMap::getInt8List(short key, QList<signed char>* out) const { return get(key, &ArgList::getInt8List, out); }
QList<signed char> ArgMap::getInt8List(short key, const QList<signed char>& defaultValue) const {
  QList<signed char> value = defaultValue;
  get(key, &ArgList::getInt8List, &value);
  return value;
}

void ArgMap::insertUInt8List(short key, const QList<unsigned char>& value) {
  insertValue(key, [&](ArgList* list) { list->appendUInt8List(value); });
}
bool ArgMap::getUInt8List(short key, QList<unsigned char>* out) const { return get(key, &ArgList::getUInt8List, out); }
QList<unsigned char> ArgMap::getUInt8List(short key, const QList<unsigned char>& defaultValue) const {
  QList<unsigned char> value = defaultValue;
  get(key, &ArgList::getUInt8List, &value);
  return value;
}

void ArgMap::insertInt16List(short key, const QList<short>& value) {
  insertValue(key, [&](ArgList* list) { list->appendInt16List(value); });
}
bool ArgMap::getInt16List(short key, QList<short>* out) const { return get(key, &ArgList::getInt16List, out); }
QList<short> ArgMap::getInt16List(short key, const QList<short>& defaultValue) const {
  QList<short> value = defaultValue;
  get(key, &ArgList::getInt16List, &value);
  return value;
}

void ArgMap::insertUInt16List(short key, const QList<unsigned short>& value) {
  insertValue(key, [&](ArgList* list) { list->appendUInt16List(value); });
}
bool ArgMap::getUInt16List(short key, QList<unsigned short>* out) const { return get(key, &ArgList::getUInt16List, out); }
QList<unsigned short> ArgMap::getUInt16List(short key, const QList<unsigned short>& defaultValue) const {
  QList<unsigned short> value = defaultValue;
  get(key, &ArgList::getUInt16List, &value);
  return value;
}

void ArgMap::insertInt32List(short key, const QList<int>& value) {
  insertValue(key, [&](ArgList* list) { list->appendInt32List(value); });
}
bool ArgMap::getInt32List(short key, QList<int>* out) const { return get(key, &ArgList::getInt32List, out); }
QList<int> ArgMap::getInt32List(short key, const QList<int>& defaultValue) const {
  QList<int> value = defaultValue;
  get(key, &ArgList::getInt32List, &value);
  return value;
}

void ArgMap::insertUInt32List(short key, const QList<unsigned int>& value) {
  insertValue(key, [&](ArgList* list) { list->appendUInt32List(value); });
}
bool ArgMap::getUInt32List(short key, QList<unsigned int>* out) const { return get(key, &ArgList::getUInt32List, out); }
QList<unsigned int> ArgMap::getUInt32List(short key, const QList<unsigned int>& defaultValue) const {
  QList<unsigned int> value = defaultValue;
  get(key, &ArgList::getUInt32List, &value);
  return value;
}

void ArgMap::insertInt64List(short key, const QList<long long>& value) {
  insertValue(key, [&](ArgList* list) { list->appendInt64List(value); });
}
bool ArgMap::getInt64List(short key, QList<long long>* out) const { return get(key, &ArgList::getInt64List, out); }
QList<long long> ArgMap::getInt64List(short key, const QList<long long>& defaultValue) const {
  QList<long long> value = defaultValue;
  get(key, &ArgList::getInt64List, &value);
  return value;
}

void ArgMap::insertUInt64List(short key, const QList<unsigned long long>& value) {
  insertValue(key, [&](ArgList* list) { list->appendUInt64List(value); });
}
bool ArgMap::getUInt64List(short key, QList<unsigned long long>* out) const { return get(key, &ArgList::getUInt64List, out); }
QList<unsigned long long> ArgMap::getUInt64List(short key, const QList<unsigned long long>& defaultValue) const {
  QList<unsigned long long> value = defaultValue;
  get(key, &ArgList::getUInt64List, &value);
  return value;
}

void ArgMap::insertFloatList(short key, const QList<float>& value) {
  insertValue(key, [&](ArgList* list) { list->appendFloatList(value); });
}
bool ArgMap::getFloatList(short key, QList<float>* out) const { return get(key, &ArgList::getFloatList, out); }
QList<float> ArgMap::getFloatList(short key, const QList<float>& defaultValue) const {
  QList<float> value = defaultValue;
  get(key, &ArgList::getFloatList, &value);
  return value;
}

void ArgMap::insertDoubleList(short key, const QList<double>& value) {
  insertValue(key, [&](ArgList* list) { list->appendDoubleList(value); });
}
bool ArgMap::getDoubleList(short key, QList<double>* out) const { return get(key, &ArgList::getDoubleList, out); }
QList<double> ArgMap::getDoubleList(short key, const QList<double>& defaultValue) const {
  QList<double> value = defaultValue;
  get(key, &ArgList::getDoubleList, &value);
  return value;
}

void ArgMap::insertByteArray(short key, const QByteArray& value) {
  insertValue(key, [&](ArgList* list) { list->appendByteArray(value); });
}
bool ArgMap::getByteArray(short key, QByteArray* out) const { return get(key, &ArgList::getByteArray, out); }
QByteArray ArgMap::getByteArray(short key, const QByteArray& defaultValue) const {
  QByteArray value = defaultValue;
  get(key, &ArgList::getByteArray, &value);
  return value;
}

void ArgMap::insertString(short key, const QString& value) {
  insertValue(key, [&](ArgList* list) { list->appendString(value); });
}
bool ArgMap::getString(short key, QString* out) const { return get(key, &ArgList::getString, out); }
QString ArgMap::getString(short key, const QString& defaultValue) const {
  QString value = defaultValue;
  get(key, &ArgList::getString, &value);
  return value;
}

void ArgMap::insertStringList(short key, const QList<QString>& value) {
  insertValue(key, [&](ArgList* list) { list->appendStringList(value); });
}
bool ArgMap::getStringList(short key, QList<QString>* out) const { return get(key, &ArgList::getStringList, out); }
QList<QString> ArgMap::getStringList(short key, const QList<QString>& defaultValue) const {
  QList<QString> value = defaultValue;
  get(key, &ArgList::getStringList, &value);
  return value;
}

void ArgMap::insertPoint(short key, const QPoint& value) {
  insertValue(key, [&](ArgList* list) { list->appendPoint(value); });
}
bool ArgMap::getPoint(short key, QPoint* out) const { return get(key, &ArgList::getPoint, out); }
QPoint ArgMap::getPoint(short key, const QPoint& defaultValue) const {
  QPoint value = defaultValue;
  get(key, &ArgList::getPoint, &value);
  return value;
}

void ArgMap::insertSize(short key, const QSize& value) {
  insertValue(key, [&](ArgList* list) { list->appendSize(value); });
}
bool ArgMap::getSize(short key, QSize* out) const { return get(key, &ArgList::getSize, out); }
QSize ArgMap::getSize(short key, const QSize& defaultValue) const {
  QSize value = defaultValue;
  get(key, &ArgList::getSize, &value);
  return value;
}

void ArgMap::insertRect(short key, const QRect& value) {
  insertValue(key, [&](ArgList* list) { list->appendRect(value); });
}
bool ArgMap::getRect(short key, QRect* out) const { return get(key, &ArgList::getRect, out); }
QRect ArgMap::getRect(short key, const QRect& defaultValue) const {
  QRect value = defaultValue;
  get(key, &ArgList::getRect, &value);
  return value;
}

void ArgMap::insertArgList(short key, const ArgList& value) {
  insertValue(key, [&](ArgList* list) { list->appendArgList(value); });
}
bool ArgMap::getArgList(short key, ArgList* out) const { return get(key, &ArgList::getArgList, out); }
ArgList ArgMap::getArgList(short key, const ArgList& defaultValue) const {
  ArgList value = defaultValue;
  get(key, &ArgList::getArgList, &value);
  return value;
}

QByteArray ArgMap::toByteArray() const {
  // The byte form is the entries with each value wrapped in a ByteArray element: a tag byte and
  // a 32-bit length more per value, written straight into bytes of their final size.
  // Even an empty map gives non-null bytes, which are stored as an empty blob rather than as NULL.
  const long long count = size();
  const QByteArray& entries = m_entries.m_data;
  QByteArray bytes(entries.size() + count * kWrapHeaderSize, Qt::Uninitialized);
  char* target = bytes.data();
  for (long long i = 0; i < count; ++i) {
    const QByteArrayView value = m_entries.elementBytes(2 * i + 1);
    std::memcpy(target, entries.constData() + m_entries.m_startPositions.at(2 * i), size_t(kKeyElementSize));
    target += kKeyElementSize;
    target[0] = char(ArgType::ByteArray);
    serialization_impl::storeLittleEndian(qint32(value.size()), target + 1);
    target += kWrapHeaderSize;
    std::memcpy(target, value.data(), size_t(value.size()));
    target += value.size();
  }
  return bytes;
}

bool ArgMap::fromByteArray(const QByteArray& bytes, ArgMap* out) {
  const char* data = bytes.constData();
  const qint64 size = bytes.size();
  // A first walk validates every pair and measures the entries, which are the pairs without the
  // wrapping of their values, so that both members are allocated once at their exact size.
  qint64 pairCount = 0;
  bool ascending = true;
  short previousKey = 0;
  for (qint64 pos = 0; pos < size; ++pairCount) {
    short key = 0;
    QByteArrayView value;
    pos = pairEnd(data, size, pos, &key, &value);
    // The value must be exactly one complete element, nested lists validated.
    if (pos < 0 || ArgList::validElementCount(value) != 1) {
      return false;
    }
    ascending = ascending && (pairCount == 0 || previousKey < key);
    previousKey = key;
  }
  ArgMap map;
  if (ascending && pairCount > 0) {
    // Bytes written by toByteArray() hold their keys ascending: the entries are copied as they are.
    QList<qint64>& starts = map.m_entries.m_startPositions;
    QByteArray& entries = map.m_entries.m_data;
    starts.resize(2 * pairCount);
    entries.resize(size - pairCount * kWrapHeaderSize);
    char* target = entries.data();
    qint64 written = 0;
    qint64 pos = 0;
    for (qint64 i = 0; i < pairCount; ++i) {
      short key = 0;
      QByteArrayView value;
      const qint64 end = pairEnd(data, size, pos, &key, &value);
      starts[2 * i] = written;
      std::memcpy(target + written, data + pos, size_t(kKeyElementSize));
      written += kKeyElementSize;
      starts[2 * i + 1] = written;
      std::memcpy(target + written, value.data(), size_t(value.size()));
      written += value.size();
      pos = end;
    }
  } else if (!ascending) {
    // Any other order, or a repeated key, is sorted out by the inserts.
    for (qint64 pos = 0; pos < size;) {
      short key = 0;
      QByteArrayView value;
      pos = pairEnd(data, size, pos, &key, &value);
      map.insertValue(key, [&](ArgList* list) { list->appendElementBytes(value); });
    }
  }
  out->m_entries = std::move(map.m_entries);
  return true;
}

QString ArgMap::toString() const {
  QStringList entries;
  for (long long i = 0; i < size(); ++i) {
    ArgList value;
    value.appendElementBytes(m_entries.elementBytes(2 * i + 1));
    entries.append(QString::number(keyAt(i)) + QLatin1Char('=') + value.toString());
  }
  return QLatin1String("ArgMap[") + entries.join(QLatin1String(", ")) + QLatin1Char(']');
}
