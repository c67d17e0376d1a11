#include "model_types/EntityIdRange.h"

#include "model_types/RecordText.h"

EntityIdRange::EntityIdRange(qint64 minEntityId, qint64 maxEntityId)
    : m_isNull(false), m_minEntityId(minEntityId), m_maxEntityId(maxEntityId) {}

QString EntityIdRange::toString() const {
  const QString body = m_isNull ? QStringLiteral("Null")
                                : QString::number(m_minEntityId) + QLatin1String("..") +
                                      QString::number(m_maxEntityId);
  return RecordText::label(Q_FUNC_INFO) + QLatin1Char('[') + body + QLatin1Char(']');
}

bool EntityIdRange::operator==(const EntityIdRange& other) const {
  return m_isNull == other.m_isNull && m_minEntityId == other.m_minEntityId &&
         m_maxEntityId == other.m_maxEntityId;
}
