#pragma once
// What the bytes of a local data item hold. The number is stored as it is.
#include <QString>
#include <QtGlobal>

#include "core/prime/FlatSet.h"

class LocalDataItemDataType {
 public:
  enum Value : qint8 {
    Undefined = 0,
    TextMessagesReadTimestamps = 1,  // read marks still to be sent to the server
    StorageCache = 2,                // the storage cache's saved snapshot
  };

  LocalDataItemDataType(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  QString name() const;
  // name() split into words ("Text Messages Read Timestamps"); not translated.
  QString displayName() const;

  // A number outside the table is logged and becomes Undefined.
  static LocalDataItemDataType fromInt(int intValue);
  // For callers that refuse such a number: false after the same log, *out untouched.
  static bool fromInt(int intValue, LocalDataItemDataType* out);
  // The three kinds in ascending order, Undefined included.
  static const FlatSet<LocalDataItemDataType>& all();

  bool operator==(const LocalDataItemDataType& other) const { return m_value == other.m_value; }
  bool operator!=(const LocalDataItemDataType& other) const { return m_value != other.m_value; }
  bool operator<(const LocalDataItemDataType& other) const { return m_value < other.m_value; }

 private:
  Value m_value;
};
