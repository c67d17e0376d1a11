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
  for (const qint64 textMessageId : textMessageIds) {
    const TextMessage textMessage = findTextMessageByTextMessageId(textMessageId);
    if (!textMessage.isNull())
      found.append(textMessage);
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
