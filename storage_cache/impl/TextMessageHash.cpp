/*
 * Answers single look-ups from memory and turns a miss into one query, which may bring
 * neighbouring messages along. The set look-up runs through the single one id by id, so an early
 * miss can already load the ids that follow it. Write notices only remove entries.
 */
#include "storage_cache/impl/TextMessageHash.h"

#include <QList>

#include "model_types/TextMessageSet.h"
#include "storage/TextMessageDao.h"

namespace storage_cache_impl {

TextMessageHash::TextMessageHash(TextMessageDao* textMessageDao)
    : m_textMessageDao(textMessageDao), m_hash(kCapacity) {}

TextMessage TextMessageHash::findTextMessageByTextMessageId(qint64 textMessageId) {
  // A null record is never held, so a null answer is a miss.
  const TextMessage held = m_hash.value(textMessageId);
  if (!held.isNull())
    return held;
  FlatSet<qint64> missing;
  if (m_neighbourSource) {
    for (const qint64 neighbourId : m_neighbourSource(textMessageId)) {
      if (!m_hash.contains(neighbourId))
        missing.insert(neighbourId);
    }
  }
  // With no neighbour source, or nothing missing besides the asked message, a single-row read
  // does. Asked for 50 with neighbours 48 to 52 and only 48 and 49 held, the missing ids are 50,
  // 51 and 52, so one query reads all three.
  if (missing.size() <= 1) {
    const TextMessage textMessage = m_textMessageDao->findTextMessageByTextMessageId(textMessageId);
    if (!textMessage.isNull())
      m_hash.insert(textMessageId, textMessage);
    return textMessage;
  }
  // The source may have left the asked id out; the set takes it twice without harm.
  missing.insert(textMessageId);
  TextMessage found;
  for (const TextMessage& textMessage : m_textMessageDao->selectTextMessagesByTextMessageIds(missing)) {
    if (textMessage.textMessageId() == textMessageId)
      found = textMessage;
    else
      m_hash.insert(textMessage.textMessageId(), textMessage);
  }
  // Last, so that it is the most recently used.
  if (!found.isNull())
    m_hash.insert(textMessageId, found);
  return found;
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
  // An update may change the id, so the record under the old one goes too.
  m_hash.remove(previousTextMessage.textMessageId());
  m_hash.remove(textMessage.textMessageId());
}

void TextMessageHash::onTextMessageDeleted(const TextMessage& textMessage) {
  m_hash.remove(textMessage.textMessageId());
}

}  // namespace storage_cache_impl
