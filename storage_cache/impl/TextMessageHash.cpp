#include "storage_cache/impl/TextMessageHash.h"

#include <QList>

#include "model_types/TextMessageSet.h"
#include "storage/TextMessageDao.h"

namespace storage_cache_impl {

TextMessageHash::TextMessageHash(TextMessageDao* textMessageDao)
    : m_textMessageDao(textMessageDao), m_hash(kCapacity) {}

TextMessage TextMessageHash::findTextMessageByTextMessageId(qint64 textMessageId) {
  if (m_hash.contains(textMessageId))
    return m_hash.value(textMessageId);
  const TextMessage textMessage = m_textMessageDao->findTextMessageByTextMessageId(textMessageId);
  if (!textMessage.isNull())
    m_hash.insert(textMessageId, textMessage);
  return textMessage;
}

TextMessageSet TextMessageHash::selectTextMessagesByTextMessageIds(const FlatSet<qint64>& textMessageIds) {
  QList<TextMessage> found;
  QList<qint64> missing;
  for (const qint64 textMessageId : textMessageIds) {
    if (m_hash.contains(textMessageId))
      found.append(m_hash.value(textMessageId));
    else
      missing.append(textMessageId);
  }
  if (!missing.isEmpty()) {
    // A batch that synchronisation stores is mostly new: one query answers for all of it, where a
    // query per id cost as much as writing the records.
    const TextMessageSet stored = m_textMessageDao->selectTextMessagesByTextMessageIds(FlatSet<qint64>(missing));
    for (const TextMessage& textMessage : stored) {
      m_hash.insert(textMessage.textMessageId(), textMessage);
      found.append(textMessage);
    }
  }
  return TextMessageSet(found);
}

void TextMessageHash::onTextMessageInserted(const TextMessage& textMessage) {
  m_hash.remove(textMessage.textMessageId());
}

void TextMessageHash::onTextMessageUpdated(const TextMessage& textMessage, const TextMessage& previousTextMessage) {
  m_hash.remove(previousTextMessage.textMessageId());
  m_hash.remove(textMessage.textMessageId());
}

void TextMessageHash::onTextMessageDeleted(const TextMessage& textMessage) {
  m_hash.remove(textMessage.textMessageId());
}

}  // namespace storage_cache_impl
