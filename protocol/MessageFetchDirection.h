#pragma once

#include <QString>
#include <QtGlobal>

// Which side of a boundary message a page of history lies on. It travels as a Bool: true for Next.
class MessageFetchDirection {
 public:
  enum Value : qint8 {
    Previous = 0,  // older messages, ids below the boundary
    Next = 1,      // newer messages, ids above the boundary
  };

  MessageFetchDirection(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  // "Previous" or "Next".
  QString name() const;

  bool operator==(const MessageFetchDirection& other) const { return m_value == other.m_value; }
  bool operator!=(const MessageFetchDirection& other) const { return m_value != other.m_value; }

 private:
  Value m_value;
};
