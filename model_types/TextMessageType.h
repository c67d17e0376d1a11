#pragma once
// The kind of a text message: an ordinary message, an issue of the task board or a meeting of the
// calendar. The number is stored and sent as a 16-bit value.
#include <QString>
#include <QtGlobal>

#include "core/prime/FlatSet.h"

class TextMessageType {
 public:
  enum Value : qint16 {
    Regular = 0,
    Issue = 256,    // the issue fields of the properties apply
    Meeting = 512,  // the meeting start and duration of the properties apply
  };

  TextMessageType(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  QString name() const;
  QString displayName() const;

  // Only 0, 256 and 512 are values; any other number is logged and becomes Regular.
  static TextMessageType fromInt(int intValue);
  // Regular, Issue, Meeting.
  static const FlatSet<TextMessageType>& all();

  bool operator==(const TextMessageType& other) const { return m_value == other.m_value; }
  bool operator!=(const TextMessageType& other) const { return m_value != other.m_value; }
  bool operator<(const TextMessageType& other) const { return m_value < other.m_value; }

 private:
  Value m_value;
};
