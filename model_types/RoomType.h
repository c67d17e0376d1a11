#pragma once
// The kind of a room. The number is what the local database stores and the protocol sends.
#include <QString>
#include <QtGlobal>

#include "core/prime/FlatSet.h"

class RoomType {
 public:
  enum Value : qint8 {
    Private = 0,  // the one-to-one conversation of two users
    Public = 1,   // a group room with a name
  };

  RoomType(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  QString name() const;

  // Any number outside the table is logged and becomes Private.
  static RoomType fromInt(int intValue);
  // Private, Public.
  static const FlatSet<RoomType>& all();

  bool operator==(const RoomType& other) const { return m_value == other.m_value; }
  bool operator!=(const RoomType& other) const { return m_value != other.m_value; }
  bool operator<(const RoomType& other) const { return m_value < other.m_value; }

 private:
  Value m_value;
};
