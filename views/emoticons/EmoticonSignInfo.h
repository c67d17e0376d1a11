#pragma once
// The text signs of an emoticon (such as ":-)") with its display name, its name inside legacy
// HTML picture tags and its place among the emoticons with signs. Null for an emoticon without
// signs.
#include <QString>
#include <QStringList>

class EmoticonSignInfo {
 public:
  EmoticonSignInfo() = default;
  EmoticonSignInfo(const QStringList& signs, const QString& displayName, const QString& legacyName, qint32 order)
      : m_isNull(false), m_signs(signs), m_displayName(displayName), m_legacyName(legacyName), m_order(order) {}

  bool isNull() const { return m_isNull; }
  // The first one is the symbolic form that the editor inserts.
  const QStringList& signs() const { return m_signs; }
  const QString& displayName() const { return m_displayName; }
  const QString& legacyName() const { return m_legacyName; }
  // The sort key of the emoticons with signs; meaningless for a null sign info.
  qint32 order() const { return m_order; }

 private:
  bool m_isNull = true;
  QStringList m_signs;
  QString m_displayName;
  QString m_legacyName;
  qint32 m_order = -1;
};
