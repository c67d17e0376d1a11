#pragma once
// The one-byte element tag of argument lists.
#include <QList>
#include <QString>

class ArgType {
 public:
  // The numbers are the tag bytes on the wire and in stored blobs: never renumber.
  enum Value : unsigned char {
    Invalid = 0,
    Bool = 1,
    Int8 = 2,
    UInt8 = 3,
    Int16 = 4,
    UInt16 = 5,
    Int32 = 6,
    UInt32 = 7,
    Int64 = 8,
    UInt64 = 9,
    Float = 10,
    Double = 11,
    Int8List = 12,
    UInt8List = 13,
    Int16List = 14,
    UInt16List = 15,
    Int32List = 16,
    UInt32List = 17,
    Int64List = 18,
    UInt64List = 19,
    FloatList = 20,
    DoubleList = 21,
    ArgList = 22,
    BitArray = 23,  // named, but has no element form
    ByteArray = 24,
    ByteArrayList = 25,  // named, but has no element form
    String = 26,
    StringList = 27,
    Point = 28,
    PointF = 29,  // named, but has no element form
    Size = 30,
    SizeF = 31,  // named, but has no element form
    Line = 32,   // named, but has no element form
    LineF = 33,  // named, but has no element form
    Rect = 34,
    RectF = 35,  // named, but has no element form
  };
  static constexpr int ValueCount = 36;

  constexpr ArgType(Value value = Invalid) : m_value(value) {}

  constexpr Value value() const { return m_value; }
  // The type's name; a byte outside the known range gives its decimal number, taken as signed.
  QString name() const;
  // True for the 28 types that an argument list can hold.
  bool hasElementForm() const;

  // 1 to 35 give that value; everything else gives Invalid.
  static ArgType fromInt(int value);
  // All 36 values in ascending order.
  static QList<ArgType> all();

  friend constexpr bool operator==(ArgType a, ArgType b) { return a.m_value == b.m_value; }
  friend constexpr bool operator!=(ArgType a, ArgType b) { return a.m_value != b.m_value; }

 private:
  Value m_value;
};
