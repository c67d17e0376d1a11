#include "core/serialization/ByteArrayWriter.h"

#include <cstring>

#include "core/serialization/impl/LittleEndian.h"

using serialization_impl::appendLittleEndian;
using serialization_impl::storeLittleEndianArray;

void ByteArrayWriter::writeInt8(signed char value) { appendLittleEndian(this, value); }
void ByteArrayWriter::writeUInt8(unsigned char value) { appendLittleEndian(this, value); }
void ByteArrayWriter::writeInt16(short value) { appendLittleEndian(this, value); }
void ByteArrayWriter::writeUInt16(unsigned short value) { appendLittleEndian(this, value); }
void ByteArrayWriter::writeInt32(int value) { appendLittleEndian(this, value); }
void ByteArrayWriter::writeUInt32(unsigned int value) { appendLittleEndian(this, value); }
void ByteArrayWriter::writeInt64(long long value) { appendLittleEndian(this, value); }
void ByteArrayWriter::writeUInt64(unsigned long long value) { appendLittleEndian(this, value); }
void ByteArrayWriter::writeFloat(float value) { appendLittleEndian(this, value); }
void ByteArrayWriter::writeDouble(double value) { appendLittleEndian(this, value); }

void ByteArrayWriter::writeByteArray(const QByteArray& bytes) { append(bytes); }

void ByteArrayWriter::writeRawData(const void* data, int length) {
  if (length < 0) {
    if (data) {
      append(static_cast<const char*>(data), qsizetype(std::strlen(static_cast<const char*>(data))));
    }
    return;
  }
  append(static_cast<const char*>(data), length);
}

void ByteArrayWriter::writeInt64List(const QList<long long>& values) {
  const qsizetype offset = size();
  resize(offset + values.size() * qsizetype(sizeof(long long)));
  storeLittleEndianArray(values.constData(), values.size(), data() + offset);
}
