#pragma once
// Debug texts of argument lists: numeric lists abbreviated to their count and six items at most.
#include <QByteArray>
#include <QList>
#include <QString>

#include "core/serialization/ArgType.h"

class ArgList;

namespace serialization_impl {

class ArgListToStringHelper {
 public:
  static QString toStringInt8List(const QList<signed char>& values);
  static QString toStringUInt8List(const QList<unsigned char>& values);
  static QString toStringInt16List(const QList<short>& values);
  static QString toStringUInt16List(const QList<unsigned short>& values);
  static QString toStringInt32List(const QList<int>& values);
  static QString toStringUInt32List(const QList<unsigned int>& values);
  static QString toStringInt64List(const QList<long long>& values);
  static QString toStringUInt64List(const QList<unsigned long long>& values);
  static QString toStringFloatList(const QList<float>& values);
  static QString toStringDoubleList(const QList<double>& values);
  // Count and items, like an Int8List; for bytes known to hold nothing secret.
  static QString toStringByteArray(const QByteArray& bytes);

  // The text of a whole list, where texts and byte arrays show only their type.
  static QString toStringArgList(const ArgList& list);

 private:
  static QString elementText(const ArgList& list, long long index);
  static QString contentFreeText(ArgType type);
};

}  // namespace serialization_impl
