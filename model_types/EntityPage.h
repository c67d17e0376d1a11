#pragma once
// One page of an id-to-last-modified map: its first and last id and a SHA-1 over its entries.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

class EntityPage {
 public:
  EntityPage() = default;
  EntityPage(qint64 minEntityId, qint64 maxEntityId, const QByteArray& checksum);

  qint64 minEntityId() const { return m_minEntityId; }
  qint64 maxEntityId() const { return m_maxEntityId; }
  // The 20-byte SHA-1 digest for a page cut by EntityIdToLastModifiedMap::paginate().
  const QByteArray& checksum() const { return m_checksum; }

  QString toString() const;

  bool operator==(const EntityPage& other) const;
  bool operator!=(const EntityPage& other) const { return !(*this == other); }

 private:
  qint64 m_minEntityId = 0;
  qint64 m_maxEntityId = 0;
  QByteArray m_checksum;
};
