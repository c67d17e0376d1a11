#pragma once
// The kinds of synchronised entity. The numbers are stored (the local id counters are keyed by
// them); there is no 4.
#include <QList>
#include <QString>
#include <QtGlobal>

class EntityType {
 public:
  enum Value : qint8 {
    Unknown = 0,
    User = 1,
    Room = 2,
    TextMessage = 3,
    Attachment = 5,
    LocalDataItem = 6,
  };

  EntityType() = default;
  EntityType(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  QString name() const;
  // The name split into words ("Text Message"); not translated.
  QString displayName() const;

  // Any number outside the table is logged and becomes Unknown.
  static EntityType fromInt(int intValue);
  // False, logged, with *out untouched for a number outside the table.
  static bool fromInt(int intValue, EntityType* out);
  // Every kind, Unknown included, in ascending number order.
  static const QList<EntityType>& all();

  bool operator==(const EntityType& other) const { return m_value == other.m_value; }
  bool operator!=(const EntityType& other) const { return m_value != other.m_value; }
  bool operator<(const EntityType& other) const { return m_value < other.m_value; }

 private:
  Value m_value = Unknown;
};
