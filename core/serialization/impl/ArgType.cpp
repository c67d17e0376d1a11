#include "core/serialization/ArgType.h"

namespace {

const char* const kNames[ArgType::ValueCount] = {
    "Invalid",    "Bool",       "Int8",      "UInt8",         "Int16",     "UInt16",    "Int32",
    "UInt32",     "Int64",      "UInt64",    "Float",         "Double",    "Int8List",  "UInt8List",
    "Int16List",  "UInt16List", "Int32List", "UInt32List",    "Int64List", "UInt64List", "FloatList",
    "DoubleList", "ArgList",    "BitArray",  "ByteArray",     "ByteArrayList", "String", "StringList",
    "Point",      "PointF",     "Size",      "SizeF",         "Line",      "LineF",     "Rect",
    "RectF"};

}  // namespace

QString ArgType::name() const {
  if (m_value < ValueCount) {
    return QString::fromLatin1(kNames[m_value]);
  }
  return QString::number(static_cast<signed char>(m_value));
}

bool ArgType::hasElementForm() const {
  switch (m_value) {
    case Invalid:
    case BitArray:
    case ByteArrayList:
    case PointF:
    case SizeF:
    case Line:
    case LineF:
    case RectF:
      return false;
    default:
      return m_value < ValueCount;
  }
}

ArgType ArgType::fromInt(int value) {
  if (value < 1 || value >= ValueCount) {
    return ArgType(Invalid);
  }
  return ArgType(static_cast<Value>(value));
}

QList<ArgType> ArgType::all() {
  QList<ArgType> result;
  result.reserve(ValueCount);
  for (int i = 0; i < ValueCount; ++i) {
    result.append(ArgType(static_cast<Value>(i)));
  }
  return result;
}
