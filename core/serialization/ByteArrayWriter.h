#pragma once
// A byte array that appends untagged little-endian fixed-width values and byte runs: no lengths,
// counts or padding, so a layout is exactly the concatenation of what was written.
#include <QByteArray>
#include <QList>

class ByteArrayWriter : public QByteArray {
 public:
  ByteArrayWriter() = default;

  void writeInt8(signed char value);
  void writeUInt8(unsigned char value);
  void writeInt16(short value);
  void writeUInt16(unsigned short value);
  void writeInt32(int value);
  void writeUInt32(unsigned int value);
  void writeInt64(long long value);
  void writeUInt64(unsigned long long value);
  void writeFloat(float value);
  void writeDouble(double value);
  // The bytes as they are, with no length in front.
  void writeByteArray(const QByteArray& bytes);
  // A negative length takes data as a zero-terminated text (nothing when data is null).
  void writeRawData(const void* data, int length);
  // Each value as 8 bytes, with no count in front.
  void writeInt64List(const QList<long long>& values);
};
