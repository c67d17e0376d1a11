#include "core/serialization/ByteArrayReader.h"

#include "core/serialization/impl/LittleEndian.h"

using serialization_impl::loadLittleEndian;
using serialization_impl::loadLittleEndianArray;

ByteArrayReader::ByteArrayReader(const QByteArray* array) : m_array(array) {}

bool ByteArrayReader::seek(long long position) {
  if (position < 0 || position > m_array->size()) {
    return false;
  }
  m_pos = position;
  return true;
}

long long ByteArrayReader::bytesLeft() const { return qMax<long long>(0, m_array->size() - m_pos); }

// Compared as count <= size - position, which cannot overflow for any count.
bool ByteArrayReader::isNextDataAvailable(long long count) const { return count <= m_array->size() - m_pos; }

bool ByteArrayReader::readByteArray(long long count, QByteArray* out) {
  if (count < 0 || !isNextDataAvailable(count)) {
    return false;
  }
  *out = QByteArray(m_array->constData() + m_pos, count);
  m_pos += count;
  return true;
}

QByteArray ByteArrayReader::readRemaining() {
  QByteArray remaining;
  readByteArray(bytesLeft(), &remaining);
  return remaining;
}

bool ByteArrayReader::readInt64List(QList<long long>* out, long long count) {
  constexpr long long width = sizeof(long long);
  if (count < -1) {
    return false;
  }
  const long long available = bytesLeft() / width;
  if (count == -1) {
    count = available;
  }
  if (count > available) {
    return false;
  }
  QList<long long> values(count);
  loadLittleEndianArray(m_array->constData() + m_pos, count, values.data());
  *out = std::move(values);
  m_pos += count * width;
  return true;
}

QList<long long> ByteArrayReader::readInt64List(long long count) {
  QList<long long> values;
  readInt64List(&values, count);
  return values;
}

template <typename T>
bool ByteArrayReader::readValue(T* out) {
  if (!isNextDataAvailable(sizeof(T))) {
    return false;
  }
  *out = loadLittleEndian<T>(m_array->constData() + m_pos);
  m_pos += sizeof(T);
  return true;
}

bool ByteArrayReader::readInt8(signed char* out) { return readValue(out); }
bool ByteArrayReader::readUInt8(unsigned char* out) { return readValue(out); }
bool ByteArrayReader::readInt16(short* out) { return readValue(out); }
bool ByteArrayReader::readUInt16(unsigned short* out) { return readValue(out); }
bool ByteArrayReader::readInt32(int* out) { return readValue(out); }
bool ByteArrayReader::readUInt32(unsigned int* out) { return readValue(out); }
bool ByteArrayReader::readInt64(long long* out) { return readValue(out); }
bool ByteArrayReader::readUInt64(unsigned long long* out) { return readValue(out); }
bool ByteArrayReader::readFloat(float* out) { return readValue(out); }
bool ByteArrayReader::readDouble(double* out) { return readValue(out); }

signed char ByteArrayReader::readInt8() {
  signed char value = 0;
  readValue(&value);
  return value;
}
unsigned char ByteArrayReader::readUInt8() {
  unsigned char value = 0;
  readValue(&value);
  return value;
}
short ByteArrayReader::readInt16() {
  short value = 0;
  readValue(&value);
  return value;
}
unsigned short ByteArrayReader::readUInt16() {
  unsigned short value = 0;
  readValue(&value);
  return value;
}
int ByteArrayReader::readInt32() {
  int value = 0;
  readValue(&value);
  return value;
}
unsigned int ByteArrayReader::readUInt32() {
  unsigned int value = 0;
  readValue(&value);
  return value;
}
long long ByteArrayReader::readInt64() {
  long long value = 0;
  readValue(&value);
  return value;
}
unsigned long long ByteArrayReader::readUInt64() {
  unsigned long long value = 0;
  readValue(&value);
  return value;
}
float ByteArrayReader::readFloat() {
  float value = 0;
  readValue(&value);
  return value;
}
double ByteArrayReader::readDouble() {
  double value = 0;
  readValue(&value);
  return value;
}
