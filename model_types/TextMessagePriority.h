#pragma once
// The priority of a text message; a lower number is a higher priority.
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstddef>

class TextMessagePriority {
 public:
  enum Value : qint8 {
    Blocker = 0,
    Critical = 1,
    High = 2,
    Normal = 3,  // the default of a message's properties
    Low = 4,
    Trivial = 5,
  };

  TextMessagePriority(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  QString name() const;
  QString displayName() const;
  QString toString() const;

  // 0 to 5 are values; any other number is logged and becomes Normal.
  static TextMessagePriority fromInt(int intValue);
  // Blocker first, Trivial last.
  static const QList<TextMessagePriority>& all();

  // Blocker is equal or higher than every priority, Trivial only than Trivial.
  bool isEqualOrHigherThan(const TextMessagePriority& other) const { return m_value <= other.m_value; }

  bool operator==(const TextMessagePriority& other) const { return m_value == other.m_value; }
  bool operator!=(const TextMessagePriority& other) const { return m_value != other.m_value; }
  // By number, so that sets of priorities are ordered Blocker first.
  bool operator<(const TextMessagePriority& other) const { return m_value < other.m_value; }

 private:
  Value m_value;
};

size_t qHash(const TextMessagePriority& priority, size_t seed = 0);
