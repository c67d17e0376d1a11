/*
 * Gives the message storage its plain fallback behaviour, built from the interface's own
 * single-message and set methods, which an implementation may replace with faster forms. Batches
 * go in one message at a time, the summary read aside is computed on the calling thread before the
 * future is returned, and the preparing methods answer at once that nothing is left to wait for.
 */
#include "storage/TextMessageDao.h"

#include "model_types/TextMessage.h"
#include "model_types/TextMessageSet.h"
#include "model_types/UnreadTextMessagesSummary.h"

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
    // Read back rather than taken from the argument, so the result holds what the storage keeps.
    // An id repeated within the list is skipped the second time.
    const TextMessage storedTextMessage = findTextMessageByTextMessageId(textMessage.textMessageId());
    if (!storedTextMessage.isNull())
      stored.insert(storedTextMessage);
  }
  return stored;
}

FlatSet<qint64> TextMessageDao::selectExistingTextMessageIds(const FlatSet<qint64>& textMessageIds) {
  return selectTextMessagesByTextMessageIds(textMessageIds).textMessageIds();
}

QFuture<UnreadTextMessagesSummary> TextMessageDao::readUnreadTextMessagesSummaryAside(qint64 userId) {
  return QtFuture::makeReadyFuture(unreadTextMessagesSummaryByUserId(userId));
}

bool TextMessageDao::prepareUnreadTextMessagesSummaryByUserId(qint64 userId, const std::function<void()>& whenReady) {
  Q_UNUSED(userId);
  Q_UNUSED(whenReady);
  return true;
}

bool TextMessageDao::prepareTextMessageSummaryChecksum(qint64 roomId, int textMessagesPerPage, int maxRows,
                                                       qint64* rowsRead) {
  Q_UNUSED(roomId);
  Q_UNUSED(textMessagesPerPage);
  Q_UNUSED(maxRows);
  Q_UNUSED(rowsRead);
  return true;
}
