#pragma once
// An ordered list of typed elements with a compact little-endian byte form: the encoding of every
// protocol message's fields and of the records and property blobs stored or exchanged with the server.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QRect>
#include <QString>

#include "core/serialization/ArgType.h"

template <typename T>
class FlatSet;
namespace serialization_impl {
class ArgListToStringHelper;
}

class ArgMap;

class ArgList {
 public:
  // Lists nested inside lists deeper than this are refused by the parser, so that bytes from the
  // network cannot exhaust the stack. Writers never need more than a few levels.
  static constexpr int MaxNestingDepth = 64;

  ArgList() = default;

  void appendBool(bool value);
  void appendInt8(signed char value);
  void appendUInt8(unsigned char value);
  void appendInt16(short value);
  void appendUInt16(unsigned short value);
  void appendInt32(int value);
  void appendUInt32(unsigned int value);
  void appendInt64(long long value);
  void appendUInt64(unsigned long long value);
  void appendFloat(float value);
  void appendDouble(double value);
  void appendInt8List(const QList<signed char>& values);
  void appendUInt8List(const QList<unsigned char>& values);
  void appendInt16List(const QList<short>& values);
  void appendUInt16List(const QList<unsigned short>& values);
  void appendInt32List(const QList<int>& values);
  void appendUInt32List(const QList<unsigned int>& values);
  void appendInt64List(const QList<long long>& values);
  void appendInt64List(const FlatSet<long long>& values);
  void appendUInt64List(const QList<unsigned long long>& values);
  void appendFloatList(const QList<float>& values);
  void appendDoubleList(const QList<double>& values);
  void appendArgList(const ArgList& list);
  void appendByteArray(const QByteArray& bytes);
  void appendString(const QString& text);
  void appendStringList(const QList<QString>& texts);
  void appendPoint(const QPoint& point);
  void appendSize(const QSize& size);
  void appendRect(const QRect& rect);

  // Getters by index: false, with *out untouched, when the index is out of range or the element
  // has another type (no conversions).
  bool getBool(long long index, bool* out) const;
  bool getInt8(long long index, signed char* out) const;
  bool getUInt8(long long index, unsigned char* out) const;
  bool getInt16(long long index, short* out) const;
  bool getUInt16(long long index, unsigned short* out) const;
  bool getInt32(long long index, int* out) const;
  bool getUInt32(long long index, unsigned int* out) const;
  bool getInt64(long long index, long long* out) const;
  bool getUInt64(long long index, unsigned long long* out) const;
  bool getFloat(long long index, float* out) const;
  bool getDouble(long long index, double* out) const;
  bool getInt8List(long long index, QList<signed char>* out) const;
  bool getUInt8List(long long index, QList<unsigned char>* out) const;
  bool getInt16List(long long index, QList<short>* out) const;
  bool getUInt16List(long long index, QList<unsigned short>* out) const;
  bool getInt32List(long long index, QList<int>* out) const;
  bool getUInt32List(long long index, QList<unsigned int>* out) const;
  bool getInt64List(long long index, QList<long long>* out) const;
  bool getUInt64List(long long index, QList<unsigned long long>* out) const;
  bool getFloatList(long long index, QList<float>* out) const;
  bool getDoubleList(long long index, QList<double>* out) const;
  bool getArgList(long long index, ArgList* out) const;
  bool getByteArray(long long index, QByteArray* out) const;
  // The payload of a ByteArray element where it lies in the list, not copied: for a payload of
  // megabytes that is only read, while the list lives and stays unchanged.
  bool getByteArrayView(long long index, QByteArrayView* out) const;
  bool getString(long long index, QString* out) const;
  bool getStringList(long long index, QList<QString>* out) const;
  bool getPoint(long long index, QPoint* out) const;
  bool getSize(long long index, QSize* out) const;
  bool getRect(long long index, QRect* out) const;

  // Invalid when the index is out of range.
  ArgType argTypeAt(long long index) const;
  long long size() const { return m_startPositions.size(); }
  // The serialised bytes: what is sent or stored.
  const QByteArray& data() const { return m_data; }

  bool removeAt(long long index);
  bool removeLast() { return removeAt(size() - 1); }
  void clear();

  bool operator==(const ArgList& other) const { return m_data == other.m_data; }
  bool operator!=(const ArgList& other) const { return !(*this == other); }

  // One line for diagnostics. Texts and byte arrays show only their type, neither content nor
  // length, since the lists that end up in "Wrong args:" log lines may carry passwords, keys and
  // tokens, or records that hold them.
  QString toString() const;

  // Parses serialised bytes; on failure returns false and leaves *out as it was. The bytes are
  // shared, not copied.
  static bool fromByteArray(const QByteArray& bytes, ArgList* out);

 private:
  friend class serialization_impl::ArgListToStringHelper;
  // The map keeps its values as elements of one list, so that reading or writing a map costs no
  // list per value.
  friend class ArgMap;
  friend class ArgMapView;

  // Element index as written: its tag byte and its payload. index must be valid.
  QByteArrayView elementBytes(long long index) const;
  // Appends one element given as elementBytes() returns it.
  void appendElementBytes(QByteArrayView element);
  // The number of elements when bytes form a complete list (nested lists validated), else -1.
  static qint64 validElementCount(QByteArrayView bytes);

  // Byte offset of each element's tag byte, ascending.
  QList<qint64> m_startPositions;
  QByteArray m_data;
};
