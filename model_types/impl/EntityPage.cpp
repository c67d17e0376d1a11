#include "model_types/EntityPage.h"

#include "core/prime/ToStringHelper.h"
#include "model_types/RecordText.h"

EntityPage::EntityPage(qint64 minEntityId, qint64 maxEntityId, const QByteArray& checksum)
    : m_minEntityId(minEntityId), m_maxEntityId(maxEntityId), m_checksum(checksum) {}

QString EntityPage::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append("m_minEntityId", m_minEntityId);
  helper.append("m_maxEntityId", m_maxEntityId);
  helper.append("m_checksum", QString::fromLatin1(m_checksum.toHex()));
  return helper.toString();
}

bool EntityPage::operator==(const EntityPage& other) const {
  return m_minEntityId == other.m_minEntityId && m_maxEntityId == other.m_maxEntityId &&
         m_checksum == other.m_checksum;
}
