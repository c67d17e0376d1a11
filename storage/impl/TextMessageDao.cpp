#include "storage/TextMessageDao.h"

#include "model_types/TextMessage.h"
#include "model_types/TextMessageSet.h"

void TextMessageDao::insertTextMessages(const QList<TextMessage>& textMessages) {
  for (const TextMessage& textMessage : textMessages)
    insertTextMessage(textMessage);
}

TextMessageSet TextMessageDao::insertAbsentTextMessages(const QList<TextMessage>& textMessages) {
  TextMessageSet stored;
  for (const TextMessage& textMessage : textMessages) {
    if (!findTextMessageByTextMessageId(textMessage.textMessageId()).isNull())
      continue;
    insertTextMessage(textMessage);
    const TextMessage storedTextMessage = findTextMessageByTextMessageId(textMessage.textMessageId());
    if (!storedTextMessage.isNull())
      stored.insert(storedTextMessage);
  }
  return stored;
}

FlatSet<qint64> TextMessageDao::selectExistingTextMessageIds(const FlatSet<qint64>& textMessageIds) {
  return selectTextMessagesByTextMessageIds(textMessageIds).textMessageIds();
}
