/*
 * Keeps a typed argument list directly in its wire form: one byte buffer with the tagged elements
 * laid end to end, plus the offset at which each element starts. The append methods add an element
 * at the end of the buffer and record its offset; the getters look the offset up, compare the tag
 * and decode the payload on demand. fromByteArray walks its input and checks it, nested lists
 * included, before it touches the output. After that the getters use lengths and counts unchecked,
 * so both members must change together and the buffer may hold only well-formed elements.
 */
#include "core/serialization/ArgList.h"

#include <QStringList>

#include <array>
#include <cstring>

#include "core/prime/FlatSet.h"
#include "core/serialization/impl/ArgListToStringHelper.h"
#include "core/serialization/impl/LittleEndian.h"

using serialization_impl::loadLittleEndian;
using serialization_impl::loadLittleEndianArray;
using serialization_impl::storeLittleEndian;
using serialization_impl::storeLittleEndianArray;

namespace {

// An element is its tag byte followed by its payload. Where the size varies, the payload opens
// with a 4-byte count or length, so the contents begin 5 bytes after the start of the element.
constexpr qint64 kTagSize = 1;
constexpr qint64 kCountSize = 4;
constexpr qint64 kListHeaderSize = kTagSize + kCountSize;

// Size of the payload of a fixed-size element, or 0 for the other types.
constexpr qint64 fixedPayloadSize(ArgType::Value type) {
  // No fixed-size element has an empty payload, so 0 is free to mean "not this kind"; elementEnd
  // relies on that when it tests the result as a condition.
  switch (type) {
    case ArgType::Bool:
    case ArgType::Int8:
    case ArgType::UInt8:
      return 1;
    case ArgType::Int16:
    case ArgType::UInt16:
      return 2;
    case ArgType::Int32:
    case ArgType::UInt32:
    case ArgType::Float:
      return 4;
    case ArgType::Int64:
    case ArgType::UInt64:
    case ArgType::Double:
    case ArgType::Point:
    case ArgType::Size:
      return 8;
    case ArgType::Rect:
      return 16;
    default:
      return 0;
  }
}

// Size of one item of a counted element (numeric lists, byte runs), or 0 for the other types.
constexpr qint64 itemSize(ArgType::Value type) {
  // ArgList and StringList give 0 here although they carry a count, because elementEnd has to look
  // inside them. A String counts UTF-8 bytes, not characters.
  switch (type) {
    case ArgType::Int8List:
    case ArgType::UInt8List:
    case ArgType::ByteArray:
    case ArgType::String:
      return 1;
    case ArgType::Int16List:
    case ArgType::UInt16List:
      return 2;
    case ArgType::Int32List:
    case ArgType::UInt32List:
    case ArgType::FloatList:
      return 4;
    case ArgType::Int64List:
    case ArgType::UInt64List:
    case ArgType::DoubleList:
      return 8;
    default:
      return 0;
  }
}

// Validate descends into nested lists. Skip trusts their stored length and is only for bytes that
// have passed a validating walk.
enum class Nested { Validate, Skip };

// Declared ahead because elementEnd and countElements call each other, once per level of nesting.
qint64 countElements(const char* data, qint64 size, int depth);

// The end of the element that starts at pos, or -1 when it is not a valid element lying within
// data[0, size). All arithmetic is in 64 bits and every count is checked against the bytes that
// remain before it is used, so no input can make the walk read outside the data, allocate, or
// recurse deeper than the nesting limit.
qint64 elementEnd(const char* data, qint64 size, qint64 pos, int depth, Nested nested) {
  // As ArgType::fromInt reads the tag byte, without a call for every element.
  const quint8 tag = quint8(data[pos]);
  // Tag 0 and tags from 36 up become Invalid. Both size functions give 0 for it and no branch
  // below matches, so the element is refused.
  const ArgType::Value type = tag >= 1 && tag < ArgType::ValueCount ? ArgType::Value(tag) : ArgType::Invalid;
  qint64 end = -1;
  // An Int32 that starts at 10 ends at 10 + 1 + 4 = 15. Whether those bytes exist is checked by
  // the return at the bottom.
  if (const qint64 payload = fixedPayloadSize(type)) {
    end = pos + kTagSize + payload;
  } else if (const qint64 width = itemSize(type)) {
    // The whole header must lie within the data before the count can be loaded from it.
    if (pos + kListHeaderSize > size) {
      return -1;
    }
    const qint32 count = loadLittleEndian<qint32>(data + pos + kTagSize);
    if (count < 0) {
      return -1;
    }
    // Widening the count first keeps the product exact: the largest 32-bit count times 8 fits
    // easily in 64 bits. An Int16List at 0 with 3 items ends at 5 + 3 * 2 = 11.
    end = pos + kListHeaderSize + qint64(count) * width;
  } else if (type == ArgType::ArgList) {
    if (pos + kListHeaderSize > size) {
      return -1;
    }
    const qint32 length = loadLittleEndian<qint32>(data + pos + kTagSize);
    end = pos + kListHeaderSize + length;
    // Unlike the other branches, this one can't leave the bound to the final return, because
    // countElements reads up to the length it is given.
    if (length < 0 || end > size) {
      return -1;
    }
    // The outermost list has depth 0. The depth is tested before the call, so a list at the limit
    // is refused without another recursion, even when it is empty.
    if (nested == Nested::Validate &&
        (depth >= ArgList::MaxNestingDepth || countElements(data + pos + kListHeaderSize, length, depth + 1) < 0)) {
      return -1;
    }
  } else if (type == ArgType::StringList) {
    if (pos + kListHeaderSize > size) {
      return -1;
    }
    const qint32 count = loadLittleEndian<qint32>(data + pos + kTagSize);
    end = pos + kListHeaderSize;
    // A count of zero or less runs no round, so the element ends right after its header;
    // getStringList reads such an element as an empty list in the same way.
    for (qint32 i = 0; i < count; ++i) {
      // The count needs no check of its own: each text takes at least 4 bytes, so a count that is
      // too large fails here once the data runs out.
      if (end + kCountSize > size) {
        return -1;
      }
      const qint32 length = loadLittleEndian<qint32>(data + end);
      if (length < 0) {
        return -1;
      }
      // This may move end past size; the next round's check or the final return catches that
      // before anything is read there.
      end += kCountSize + length;
    }
  }
  // Invalid, unknown tags and types without an element form keep end at -1.
  return end <= size ? end : -1;
}

// Validates the elements of data[0, size), nested lists included; -1 when they do not form a
// complete list.
qint64 countElements(const char* data, qint64 size, int depth) {
  qint64 count = 0;
  // A valid element ends at least one byte after it starts, so the walk always advances. Empty
  // data is a valid list of 0 elements.
  for (qint64 pos = 0; pos < size; ++count) {
    pos = elementEnd(data, size, pos, depth, Nested::Validate);
    if (pos < 0) {
      return -1;
    }
  }
  return count;
}

// A second, cheaper walk over bytes already validated, so that the positions are allocated once
// at their exact size.
QList<qint64> startPositions(const char* data, qint64 size, qint64 count) {
  // count must be the number that the validating walk found in these same bytes: the loop takes it
  // as its only limit and does not look for -1.
  QList<qint64> starts(count);
  qint64 pos = 0;
  for (qint64& start : starts) {
    start = pos;
    // The depth of 0 has no effect, as Skip never reaches the nesting check.
    pos = elementEnd(data, size, pos, 0, Nested::Skip);
  }
  return starts;
}

// Wraps like the 32-bit arithmetic of the peers, without signed overflow.
int wrappingAdd(int a, int b) { return int(quint32(a) + quint32(b)); }
// The corners of a QRect are inclusive, hence the 1: from 10 to 19 is a span of 10, and a last
// corner just before the first gives 0. From the lowest to the highest int the sum wraps to 0.
int wrappingSpan(int first, int last) { return int(quint32(last) - quint32(first) + 1u); }

}  // namespace

// --- Writers -----------------------------------------------------------------------------------

namespace {

// Most lists hold a handful of elements in a few hundred bytes; starting there saves the first
// rounds of growth of both members.
constexpr qsizetype kInitialElements = 16;
constexpr qsizetype kInitialBytes = 256;

// Records the start of a new element, writes its tag and makes room for its payload; returns
// where the payload goes.
char* startElement(QList<qint64>* starts, QByteArray* data, ArgType::Value tag, qint64 payloadSize) {
  // Reserves only while nothing has been allocated; later growth is left to the containers.
  if (starts->capacity() == 0) {
    starts->reserve(kInitialElements);
  }
  // The old size is the offset of the new element, so it has to be taken before the resize.
  const qsizetype offset = data->size();
  if (data->capacity() == 0) {
    // A first element larger than the usual start gets its exact size: a run of 1000 bytes has a
    // payload of 1004 and reserves 1005.
    data->reserve(qMax<qsizetype>(kInitialBytes, kTagSize + payloadSize));
  }
  starts->append(offset);
  data->resize(offset + kTagSize + payloadSize);
  // The pointer is taken after the resize, which may move the buffer. What is returned holds only
  // until data changes again, and the caller must fill the whole payload, as resize leaves the new
  // bytes uninitialized.
  char* element = data->data() + offset;
  element[0] = char(tag);
  return element + kTagSize;
}

// The width on the wire is sizeof(T), so T must have the size that fixedPayloadSize gives for the
// tag; otherwise a reader would look for the next element in the wrong place.
template <typename T>
void appendFixed(QList<qint64>* starts, QByteArray* data, ArgType::Value tag, T value) {
  storeLittleEndian(value, startElement(starts, data, tag, sizeof(T)));
}

// Writes the count and then the packed values, the layout that elementEnd expects: two 8-byte
// values take 1 + 4 + 16 = 21 bytes.
template <typename T>
void appendNumericList(QList<qint64>* starts, QByteArray* data, ArgType::Value tag, const QList<T>& values) {
  char* payload = startElement(starts, data, tag, kCountSize + values.size() * qint64(sizeof(T)));
  storeLittleEndian(qint32(values.size()), payload);
  storeLittleEndianArray(values.constData(), values.size(), payload + kCountSize);
}

// Two values make the 8-byte payload of a Point or Size, four make the 16 bytes of a Rect.
template <size_t N>
void appendInt32s(QList<qint64>* starts, QByteArray* data, ArgType::Value tag, const std::array<qint32, N>& values) {
  char* payload = startElement(starts, data, tag, 4 * N);
  for (size_t i = 0; i < N; ++i) {
    storeLittleEndian(values[i], payload + 4 * i);
  }
}

// Shared by the elements whose payload is a length and raw bytes. The source must lie outside
// *data, because startElement may move that buffer before the copy.
void appendRun(QList<qint64>* starts, QByteArray* data, ArgType::Value tag, const char* bytes, qsizetype length) {
  char* payload = startElement(starts, data, tag, kCountSize + length);
  storeLittleEndian(qint32(length), payload);
  // An empty run may come with a null pointer, which memcpy must not be given even for zero bytes.
  if (length > 0) {
    std::memcpy(payload + kCountSize, bytes, size_t(length));
  }
}

}  // namespace

// The bool goes out as an explicit byte of 0 or 1, so the wire does not depend on how the platform
// stores a bool.
void ArgList::appendBool(bool value) { appendFixed<quint8>(&m_startPositions, &m_data, ArgType::Bool, value ? 1 : 0); }
void ArgList::appendInt8(signed char value) { appendFixed(&m_startPositions, &m_data, ArgType::Int8, value); }
void ArgList::appendUInt8(unsigned char value) { appendFixed(&m_startPositions, &m_data, ArgType::UInt8, value); }
void ArgList::appendInt16(short value) { appendFixed(&m_startPositions, &m_data, ArgType::Int16, value); }
void ArgList::appendUInt16(unsigned short value) { appendFixed(&m_startPositions, &m_data, ArgType::UInt16, value); }
void ArgList::appendInt32(int value) { appendFixed(&m_startPositions, &m_data, ArgType::Int32, value); }
void ArgList::appendUInt32(unsigned int value) { appendFixed(&m_startPositions, &m_data, ArgType::UInt32, value); }
void ArgList::appendInt64(long long value) { appendFixed(&m_startPositions, &m_data, ArgType::Int64, value); }
void ArgList::appendUInt64(unsigned long long value) { appendFixed(&m_startPositions, &m_data, ArgType::UInt64, value); }
void ArgList::appendFloat(float value) { appendFixed(&m_startPositions, &m_data, ArgType::Float, value); }
void ArgList::appendDouble(double value) { appendFixed(&m_startPositions, &m_data, ArgType::Double, value); }

void ArgList::appendInt8List(const QList<signed char>& values) {
  appendNumericList(&m_startPositions, &m_data, ArgType::Int8List, values);
}
void ArgList::appendUInt8List(const QList<unsigned char>& values) {
  appendNumericList(&m_startPositions, &m_data, ArgType::UInt8List, values);
}
void ArgList::appendInt16List(const QList<short>& values) {
  appendNumericList(&m_startPositions, &m_data, ArgType::Int16List, values);
}
void ArgList::appendUInt16List(const QList<unsigned short>& values) {
  appendNumericList(&m_startPositions, &m_data, ArgType::UInt16List, values);
}
void ArgList::appendInt32List(const QList<int>& values) {
  appendNumericList(&m_startPositions, &m_data, ArgType::Int32List, values);
}
void ArgList::appendUInt32List(const QList<unsigned int>& values) {
  appendNumericList(&m_startPositions, &m_data, ArgType::UInt32List, values);
}
void ArgList::appendInt64List(const QList<long long>& values) {
  appendNumericList(&m_startPositions, &m_data, ArgType::Int64List, values);
}
// A set is written as a plain Int64List; nothing in the bytes tells a reader that it came from a
// set.
void ArgList::appendInt64List(const FlatSet<long long>& values) { appendInt64List(values.list()); }
void ArgList::appendUInt64List(const QList<unsigned long long>& values) {
  appendNumericList(&m_startPositions, &m_data, ArgType::UInt64List, values);
}
void ArgList::appendFloatList(const QList<float>& values) {
  appendNumericList(&m_startPositions, &m_data, ArgType::FloatList, values);
}
void ArgList::appendDoubleList(const QList<double>& values) {
  appendNumericList(&m_startPositions, &m_data, ArgType::DoubleList, values);
}

// Only the nested list's bytes are embedded. Its offsets are relative to its own start and are
// left out; getArgList works them out again.
void ArgList::appendArgList(const ArgList& list) {
  appendRun(&m_startPositions, &m_data, ArgType::ArgList, list.m_data.constData(), list.m_data.size());
}

void ArgList::appendByteArray(const QByteArray& bytes) {
  appendRun(&m_startPositions, &m_data, ArgType::ByteArray, bytes.constData(), bytes.size());
}

// The stored length is that of the UTF-8 form: a single "é" is 2 bytes, so its element takes 1 + 4
// + 2 = 7.
void ArgList::appendString(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  appendRun(&m_startPositions, &m_data, ArgType::String, utf8.constData(), utf8.size());
}

void ArgList::appendStringList(const QList<QString>& texts) {
  // The texts are converted first and kept, because the element needs its full size before any of
  // it is written. For "a" and "bc" the payload is 4 + (4 + 1) + (4 + 2) = 15 bytes.
  QList<QByteArray> utf8Texts;
  utf8Texts.reserve(texts.size());
  qint64 payloadSize = kCountSize;
  for (const QString& text : texts) {
    utf8Texts.append(text.toUtf8());
    payloadSize += kCountSize + utf8Texts.constLast().size();
  }
  // Nothing else may be appended until the loop below is done, as payload points into m_data.
  char* payload = startElement(&m_startPositions, &m_data, ArgType::StringList, payloadSize);
  storeLittleEndian(qint32(texts.size()), payload);
  payload += kCountSize;
  for (const QByteArray& utf8 : utf8Texts) {
    storeLittleEndian(qint32(utf8.size()), payload);
    std::memcpy(payload + kCountSize, utf8.constData(), size_t(utf8.size()));
    payload += kCountSize + utf8.size();
  }
}

void ArgList::appendPoint(const QPoint& point) {
  appendInt32s<2>(&m_startPositions, &m_data, ArgType::Point, {point.x(), point.y()});
}

void ArgList::appendSize(const QSize& size) {
  appendInt32s<2>(&m_startPositions, &m_data, ArgType::Size, {size.width(), size.height()});
}

// The wire holds the top left corner and the spans, not the bottom right corner; getRect turns the
// spans back into a corner.
void ArgList::appendRect(const QRect& rect) {
  // QRect::width() overflows on extreme corners; the wire holds the same 32-bit value, wrapped.
  const int width = wrappingSpan(rect.left(), rect.right());
  const int height = wrappingSpan(rect.top(), rect.bottom());
  appendInt32s<4>(&m_startPositions, &m_data, ArgType::Rect, {rect.left(), rect.top(), width, height});
}

// --- Getters -----------------------------------------------------------------------------------

namespace {

// The payload of element index when it has the given tag, else null. The parser and the writers
// guarantee that every element lies within the bytes, so nothing is checked beyond index and tag.
const char* payloadOf(const QList<qint64>& starts, const QByteArray& data, long long index, ArgType::Value tag) {
  // A bad index and a wrong tag both give null, so a getter reports a missing element and one of
  // another type alike.
  if (index < 0 || index >= starts.size()) {
    return nullptr;
  }
  const char* element = data.constData() + starts.at(index);
  // The tag must match exactly, with no conversion between numeric types: asking for an Int32
  // where an Int16 is stored fails.
  return quint8(element[0]) == tag ? element + kTagSize : nullptr;
}

// On failure *out keeps its old value, so a caller can put a default there beforehand.
template <typename T>
bool getFixed(const QList<qint64>& starts, const QByteArray& data, long long index, ArgType::Value tag, T* out) {
  const char* payload = payloadOf(starts, data, index, tag);
  if (!payload) {
    return false;
  }
  *out = loadLittleEndian<T>(payload);
  return true;
}

template <typename T>
bool getNumericList(const QList<qint64>& starts, const QByteArray& data, long long index, ArgType::Value tag,
                    QList<T>* out) {
  const char* payload = payloadOf(starts, data, index, tag);
  if (!payload) {
    return false;
  }
  // For parsed bytes, elementEnd has already checked this count against the data, so the resize
  // can't ask for more items than the bytes hold.
  const qint32 count = loadLittleEndian<qint32>(payload);
  out->resize(count);
  loadLittleEndianArray(payload + kCountSize, count, out->data());
  return true;
}

}  // namespace

bool ArgList::getBool(long long index, bool* out) const {
  // The byte is read as a number first, since bytes from outside may hold more than 0 and 1;
  // everything but 0 counts as true.
  quint8 byte = 0;
  if (!getFixed(m_startPositions, m_data, index, ArgType::Bool, &byte)) {
    return false;
  }
  *out = byte != 0;
  return true;
}
// In this getter and the numeric ones below, T follows from out, so the tag has to agree with it
// by hand. Int8 and UInt8 have the same size, and only the tag tells them apart.
bool ArgList::getInt8(long long index, signed char* out) const {
  return getFixed(m_startPositions, m_data, index, ArgType::Int8, out);
}
bool ArgList::getUInt8(long long index, unsigned char* out) const {
  return getFixed(m_startPositions, m_data, index, ArgType::UInt8, out);
}
bool ArgList::getInt16(long long index, short* out) const {
  return getFixed(m_startPositions, m_data, index, ArgType::Int16, out);
}
bool ArgList::getUInt16(long long index, unsigned short* out) const {
  return getFixed(m_startPositions, m_data, index, ArgType::UInt16, out);
}
bool ArgList::getInt32(long long index, int* out) const {
  return getFixed(m_startPositions, m_data, index, ArgType::Int32, out);
}
bool ArgList::getUInt32(long long index, unsigned int* out) const {
  return getFixed(m_startPositions, m_data, index, ArgType::UInt32, out);
}
bool ArgList::getInt64(long long index, long long* out) const {
  return getFixed(m_startPositions, m_data, index, ArgType::Int64, out);
}
bool ArgList::getUInt64(long long index, unsigned long long* out) const {
  return getFixed(m_startPositions, m_data, index, ArgType::UInt64, out);
}
bool ArgList::getFloat(long long index, float* out) const {
  return getFixed(m_startPositions, m_data, index, ArgType::Float, out);
}
bool ArgList::getDouble(long long index, double* out) const {
  return getFixed(m_startPositions, m_data, index, ArgType::Double, out);
}

bool ArgList::getInt8List(long long index, QList<signed char>* out) const {
  return getNumericList(m_startPositions, m_data, index, ArgType::Int8List, out);
}
bool ArgList::getUInt8List(long long index, QList<unsigned char>* out) const {
  return getNumericList(m_startPositions, m_data, index, ArgType::UInt8List, out);
}
bool ArgList::getInt16List(long long index, QList<short>* out) const {
  return getNumericList(m_startPositions, m_data, index, ArgType::Int16List, out);
}
bool ArgList::getUInt16List(long long index, QList<unsigned short>* out) const {
  return getNumericList(m_startPositions, m_data, index, ArgType::UInt16List, out);
}
bool ArgList::getInt32List(long long index, QList<int>* out) const {
  return getNumericList(m_startPositions, m_data, index, ArgType::Int32List, out);
}
bool ArgList::getUInt32List(long long index, QList<unsigned int>* out) const {
  return getNumericList(m_startPositions, m_data, index, ArgType::UInt32List, out);
}
bool ArgList::getInt64List(long long index, QList<long long>* out) const {
  return getNumericList(m_startPositions, m_data, index, ArgType::Int64List, out);
}
bool ArgList::getUInt64List(long long index, QList<unsigned long long>* out) const {
  return getNumericList(m_startPositions, m_data, index, ArgType::UInt64List, out);
}
bool ArgList::getFloatList(long long index, QList<float>* out) const {
  return getNumericList(m_startPositions, m_data, index, ArgType::FloatList, out);
}
bool ArgList::getDoubleList(long long index, QList<double>* out) const {
  return getNumericList(m_startPositions, m_data, index, ArgType::DoubleList, out);
}

bool ArgList::getArgList(long long index, ArgList* out) const {
  const char* payload = payloadOf(m_startPositions, m_data, index, ArgType::ArgList);
  if (!payload) {
    return false;
  }
  // The nested bytes are copied, so the result does not depend on this list. Parsing them finds
  // their offsets again and repeats the validation, with the nested list now at depth 0.
  const QByteArray nested(payload + kCountSize, loadLittleEndian<qint32>(payload));
  return fromByteArray(nested, out);
}

// Copies the bytes, so the result stays valid after this list changes; getByteArrayView is the
// form without the copy.
bool ArgList::getByteArray(long long index, QByteArray* out) const {
  const char* payload = payloadOf(m_startPositions, m_data, index, ArgType::ByteArray);
  if (!payload) {
    return false;
  }
  *out = QByteArray(payload + kCountSize, loadLittleEndian<qint32>(payload));
  return true;
}

// The view points into m_data, so it holds only as long as this list exists and is not changed.
bool ArgList::getByteArrayView(long long index, QByteArrayView* out) const {
  const char* payload = payloadOf(m_startPositions, m_data, index, ArgType::ByteArray);
  if (!payload) {
    return false;
  }
  *out = QByteArrayView(payload + kCountSize, loadLittleEndian<qint32>(payload));
  return true;
}

// Validation checks lengths, not the encoding; fromUtf8 puts replacement characters where the
// bytes are not valid UTF-8.
bool ArgList::getString(long long index, QString* out) const {
  const char* payload = payloadOf(m_startPositions, m_data, index, ArgType::String);
  if (!payload) {
    return false;
  }
  *out = QString::fromUtf8(payload + kCountSize, loadLittleEndian<qint32>(payload));
  return true;
}

bool ArgList::getStringList(long long index, QList<QString>* out) const {
  const char* payload = payloadOf(m_startPositions, m_data, index, ArgType::StringList);
  if (!payload) {
    return false;
  }
  const qint32 count = loadLittleEndian<qint32>(payload);
  // Cleared only once the tag has matched, so a failed call leaves the caller's list as it was.
  out->clear();
  const char* text = payload + kCountSize;
  for (qint32 i = 0; i < count; ++i) {
    const qint32 length = loadLittleEndian<qint32>(text);
    out->append(QString::fromUtf8(text + kCountSize, length));
    // The texts differ in length, so each one is found only by stepping over the one before it.
    text += kCountSize + length;
  }
  return true;
}

bool ArgList::getPoint(long long index, QPoint* out) const {
  const char* payload = payloadOf(m_startPositions, m_data, index, ArgType::Point);
  if (!payload) {
    return false;
  }
  *out = QPoint(loadLittleEndian<qint32>(payload), loadLittleEndian<qint32>(payload + 4));
  return true;
}

// The same 8-byte layout as a Point; the tag alone keeps the two apart.
bool ArgList::getSize(long long index, QSize* out) const {
  const char* payload = payloadOf(m_startPositions, m_data, index, ArgType::Size);
  if (!payload) {
    return false;
  }
  *out = QSize(loadLittleEndian<qint32>(payload), loadLittleEndian<qint32>(payload + 4));
  return true;
}

// Undoes appendRect: the far corner is the near one plus the span less 1, so x 10 and width 10
// give a right edge of 10 + 9 = 19.
bool ArgList::getRect(long long index, QRect* out) const {
  const char* payload = payloadOf(m_startPositions, m_data, index, ArgType::Rect);
  if (!payload) {
    return false;
  }
  const int x = loadLittleEndian<qint32>(payload);
  const int y = loadLittleEndian<qint32>(payload + 4);
  const int width = loadLittleEndian<qint32>(payload + 8);
  const int height = loadLittleEndian<qint32>(payload + 12);
  // QRect(x, y, w, h) would overflow on extreme values from outside; the corners wrap instead.
  *out = QRect(QPoint(x, y), QPoint(wrappingAdd(x, wrappingAdd(width, -1)), wrappingAdd(y, wrappingAdd(height, -1))));
  return true;
}

// --- Other operations --------------------------------------------------------------------------

ArgType ArgList::argTypeAt(long long index) const {
  // Invalid is a clear answer for a bad index, as elementEnd accepts no element with that tag.
  if (index < 0 || index >= m_startPositions.size()) {
    return ArgType::Invalid;
  }
  // Taken as signed, a tag byte from 128 up turns negative, which fromInt maps to Invalid.
  return ArgType::fromInt(static_cast<signed char>(m_data.at(m_startPositions.at(index))));
}

bool ArgList::removeAt(long long index) {
  if (index < 0 || index >= m_startPositions.size()) {
    return false;
  }
  const qint64 start = m_startPositions.at(index);
  // Ends are not stored: an element stops where the next one starts, and the last one at the end
  // of the buffer. Both bounds must be read before either member changes.
  const qint64 end = index + 1 < m_startPositions.size() ? m_startPositions.at(index + 1) : m_data.size();
  const qint64 length = end - start;
  m_startPositions.removeAt(index);
  // After the removal, index names the element that followed, and it and those behind it move down
  // by the removed length. With starts 0, 5, 7, removing index 1 takes out 2 bytes and leaves 0,
  // 5.
  for (qsizetype i = index; i < m_startPositions.size(); ++i) {
    m_startPositions[i] -= length;
  }
  m_data.remove(start, length);
  return true;
}

// The caller must pass an index in range; it is not tested here. The view includes the tag, which
// is the form appendElementBytes takes, and it is valid only while this list is unchanged.
QByteArrayView ArgList::elementBytes(long long index) const {
  const qint64 start = m_startPositions.at(index);
  const qint64 end = index + 1 < m_startPositions.size() ? m_startPositions.at(index + 1) : m_data.size();
  return QByteArrayView(m_data.constData() + start, end - start);
}

// element must be exactly one complete, well-formed element with its tag, such as elementBytes
// returns. It is not validated here, and the getters will rely on its lengths.
void ArgList::appendElementBytes(QByteArrayView element) {
  if (m_startPositions.capacity() == 0) {
    m_startPositions.reserve(kInitialElements);
  }
  if (m_data.capacity() == 0) {
    m_data.reserve(qMax<qsizetype>(kInitialBytes, element.size()));
  }
  // The offset is recorded before the bytes go in; afterwards the size would be the element's end.
  m_startPositions.append(m_data.size());
  m_data.append(element.data(), element.size());
}

// Counts top-level elements only, though nested ones are validated too. Gives 0 for empty bytes
// and -1 for malformed ones.
qint64 ArgList::validElementCount(QByteArrayView bytes) { return countElements(bytes.data(), bytes.size(), 0); }

// Both members are emptied together, as offsets left behind would point past the end of the data.
void ArgList::clear() {
  m_startPositions.clear();
  m_data.clear();
}

QString ArgList::toString() const { return serialization_impl::ArgListToStringHelper::toStringArgList(*this); }

// Returns false on the first malformed element, before anything is written to out, so a failed
// parse leaves the old list whole. Empty bytes give an empty list.
bool ArgList::fromByteArray(const QByteArray& bytes, ArgList* out) {
  const char* data = bytes.constData();
  const qint64 size = bytes.size();
  // A record's list has a few elements: the validating walk keeps their positions here, so that
  // only longer lists walk a second time for theirs.
  constexpr qint64 kKeptStarts = 32;
  // Left uninitialized on purpose: only the entries filled by the walk below are read.
  std::array<qint64, kKeptStarts> keptStarts;
  qint64 count = 0;
  for (qint64 pos = 0; pos < size; ++count) {
    // Counting goes on after the array is full, because startPositions needs the exact total.
    if (count < kKeptStarts) {
      keptStarts[size_t(count)] = pos;
    }
    pos = elementEnd(data, size, pos, 0, Nested::Validate);
    if (pos < 0) {
      return false;
    }
  }
  // Up to and including 32 elements the kept offsets are complete; from 33 on they are found by a
  // second walk that skips nested lists.
  if (count <= kKeptStarts) {
    out->m_startPositions = QList<qint64>(keptStarts.cbegin(), keptStarts.cbegin() + count);
  } else {
    out->m_startPositions = startPositions(data, size, count);
  }
  // QByteArray shares its buffer, so this makes no deep copy, and the offsets fit because they
  // count from the start of the bytes.
  out->m_data = bytes;
  return true;
}
