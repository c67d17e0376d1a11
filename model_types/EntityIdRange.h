#pragma once
// An inclusive range of entity ids: the unit in which the synchronisation compares, fetches and
// deletes.
#include <QString>
#include <QtGlobal>

class EntityIdRange {
 public:
  // The null range; as a range it is 0..0.
  EntityIdRange() = default;
  EntityIdRange(qint64 minEntityId, qint64 maxEntityId);

  bool isNull() const { return m_isNull; }
  qint64 minEntityId() const { return m_minEntityId; }
  qint64 maxEntityId() const { return m_maxEntityId; }

  // Looks at the bounds alone, not at the null flag; empty when min > max.
  bool isInRange(qint64 entityId) const { return m_minEntityId <= entityId && entityId <= m_maxEntityId; }

  // "...EntityIdRange[3..8]", or "...EntityIdRange[Null]".
  QString toString() const;

  bool operator==(const EntityIdRange& other) const;
  bool operator!=(const EntityIdRange& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  qint64 m_minEntityId = 0;
  qint64 m_maxEntityId = 0;
};
