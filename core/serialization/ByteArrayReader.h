#pragma once
// Reads untagged little-endian fixed-width values and byte runs from a byte array at a moving
// position. A read that does not fit leaves the position and the output unchanged.
#include <QByteArray>
#include <QList>

class ByteArrayReader {
 public:
  // The array is borrowed: it must outlive the reader and stay unchanged while it is read.
  explicit ByteArrayReader(const QByteArray* array);
  ByteArrayReader(const ByteArrayReader&) = delete;
  ByteArrayReader& operator=(const ByteArrayReader&) = delete;

  // 0 <= position <= size; the end itself is a valid position.
  bool seek(long long position);
  long long pos() const { return m_pos; }
  long long bytesLeft() const;
  bool atEnd() const { return m_pos >= m_array->size(); }
  bool isNextDataAvailable(long long count) const;

  bool readByteArray(long long count, QByteArray* out);
  QByteArray readRemaining();
  // count -1 reads every whole 8-byte value up to the end.
  bool readInt64List(QList<long long>* out, long long count);
  QList<long long> readInt64List(long long count);

  // Each value has a checked form and a form that returns the default (0) when it does not fit.
  bool readInt8(signed char* out);
  bool readUInt8(unsigned char* out);
  bool readInt16(short* out);
  bool readUInt16(unsigned short* out);
  bool readInt32(int* out);
  bool readUInt32(unsigned int* out);
  bool readInt64(long long* out);
  bool readUInt64(unsigned long long* out);
  bool readFloat(float* out);
  bool readDouble(double* out);

  signed char readInt8();
  unsigned char readUInt8();
  short readInt16();
  unsigned short readUInt16();
  int readInt32();
  unsigned int readUInt32();
  long long readInt64();
  unsigned long long readUInt64();
  float readFloat();
  double readDouble();

 private:
  template <typename T>
  bool readValue(T* out);

  const QByteArray* m_array;
  long long m_pos = 0;
};
