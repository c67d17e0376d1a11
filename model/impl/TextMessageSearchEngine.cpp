/*
 * Searches a room's messages in small slices driven by a repeating timer, so that a long scan
 * gives control back to the event loop between them. search() queues the whole room and
 * searchByTextMessageId() a single message; service() takes ids from the end of that queue,
 * collects matches per message and emits them as one slice. The active timer is what isSearching()
 * reports, so it has to stop before the last slice is emitted. The result objects are allocated
 * here and belong to the receiver of the signal from then on.
 */
#include "model/TextMessageSearchEngine.h"

#include <QTextCursor>

#include "core/html_util/MarkupBounds.h"
#include "core/html_util/MarkupReading.h"
#include "core/html_util/SafeTextDocument.h"
#include "core/prime/StringUtil.h"
#include "core/time/GreenTimer.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "engine/TextMessageUtil.h"
#include "model/Model.h"
#include "model/TextMessageSearch.h"
#include "model_types/AttachmentSet.h"
#include "model_types/DiscussionChart.h"
#include "model_types/TextMessage.h"

namespace {

// Every match of the phrase in the document, each put in front of the ones before it, so the list
// ends up holding the last match first.
template <typename MakeResult>
void findAll(QTextDocument* document, const QString& phrase, QTextDocument::FindFlags flags,
             MakeResult makeResult, QList<TextMessageSearchResult*>* results) {
  if (phrase.isEmpty())
    return;
  QTextCursor cursor(document);
  while (!cursor.isNull() && !cursor.atEnd()) {
    // The search goes on behind the previous selection, so matches don't overlap: "aa" in "aaaa"
    // is found at 0 and at 2, not at 1.
    cursor = document->find(phrase, cursor, flags);
    if (cursor.isNull())
      break;
    // The stored end is the last matching character, not the one after it: "cat" at position 4 is
    // selected as 4 to 7 and stored as 4..6. The prepend fits TextMessageSearchResults, where
    // index 0 is the last match of the last message.
    results->prepend(makeResult(cursor.selectionStart(), cursor.selectionEnd() - 1));
  }
}

void searchTextMessageContent(Engine* engine, const TextMessage& textMessage, const QString& phrase,
                              QTextDocument* document, QTextDocument::FindFlags flags,
                              QList<TextMessageSearchResult*>* results) {
  // A message can vanish between being queued and being searched. It then adds no content matches,
  // and the slice still clears its earlier ones.
  if (textMessage.isNull())
    return;
  // Mentions are found by the name the reader sees, not by the stored tag.
  // Another user's text, bounded as the shown document is before Qt reads it: unbounded, one
  // message of deeply nested markup held up every search of its room for seconds.
  const QString text = MarkupBounds::boundedText(
      TextMessageUtil(engine).convertUserTagsToUserNames(textMessage.text(), nullptr, nullptr),
      TextMessageUtil::boundsMarkup(textMessage.textMarkupType()));
  // The phrase is looked up in the document built from the markup, so match positions count the
  // document's characters and not those of the stored text.
  switch (textMessage.textMarkupType().value()) {
    case TextMarkupType::TextHtml:
      markup_reading::readHtml(document, text);
      break;
    case TextMarkupType::TextMarkdown:
      markup_reading::readMarkdown(document, text, QTextDocument::MarkdownDialectGitHub);
      break;
    default:
      document->setPlainText(text);
      break;
  }
  const qint64 textMessageId = textMessage.textMessageId();
  findAll(
      document, phrase, flags,
      [textMessageId](qint64 start, qint64 end) {
        return new TextMessageSearchTextMessageContentResult(textMessageId, start, end);
      },
      results);
}

void searchAttachmentFileName(const Attachment& attachment, const QString& phrase, QTextDocument* document,
                              QTextDocument::FindFlags flags, QList<TextMessageSearchResult*>* results) {
  if (attachment.isNull())
    return;
  // The name as it is shown: the marks of a hit fall on the characters the name label shows.
  document->setPlainText(StringUtil::displaySafe(attachment.fileName()));
  // Both ids go into the result: matches are held by message, but are dropped by attachment id
  // when a single attachment is deleted.
  const qint64 attachmentId = attachment.attachmentId();
  const qint64 textMessageId = attachment.textMessageId();
  findAll(
      document, phrase, flags,
      [attachmentId, textMessageId](qint64 start, qint64 end) {
        return new TextMessageSearchAttachmentFileNameResult(attachmentId, textMessageId, start, end);
      },
      results);
}

// The id the phrase names: one leading "#" is dropped; 0 when the rest is not a decimal number.
qint64 targetTextMessageId(const QString& phrase) {
  QString digits = phrase;
  if (digits.startsWith(QLatin1Char('#')))
    digits.remove(0, 1);
  bool ok = false;
  // "#42" and "42" both give 42, while "##42", "#" and a number too large for 64 bits give 0. "-5"
  // does parse to -5, which is why service() asks for an id of at least 1.
  const qint64 id = digits.toLongLong(&ok, 10);
  return ok ? id : 0;
}

}  // namespace

TextMessageSearchEngine::TextMessageSearchEngine(TextMessageSearch* textMessageSearch)
    : QObject(textMessageSearch), m_textMessageSearch(textMessageSearch) {
  m_timer = new GreenTimer(this);
  m_timer->setInterval(kIntervalMillis);
  // The timer keeps firing, one slice per timeout, until service() finds the queue empty or
  // reset() stops it.
  m_timer->setSingleShot(false);
  connect(m_timer, &GreenTimer::timeout, this, &TextMessageSearchEngine::service);
}

void TextMessageSearchEngine::search() {
  // Without a phrase or an entity type nothing could match, so no scan starts and isSearching()
  // stays false.
  if (m_textMessageSearch->criteria().m_phrase.isEmpty() || m_textMessageSearch->entityTypes().isEmpty())
    return;
  Engine* engine = m_textMessageSearch->model()->engine();
  // service() takes from the end, so the scan begins with the last message in tree order, the one
  // whose matches get the lowest indexes.
  m_pendingTextMessageIds =
      engine->textMessageEngine()->discussionChartByRoomId(m_textMessageSearch->roomId()).allTextMessageIdsSortedInTreeOrder();
  m_timer->start();
}

void TextMessageSearchEngine::searchByTextMessageId(qint64 textMessageId) {
  // One entry is enough, as the message is read when its turn comes and not when it is queued.
  if (m_pendingTextMessageIds.contains(textMessageId))
    return;
  // The front is searched last: with 10, 11, 12 waiting, a change to 5 gives 5, 10, 11, 12 and 12
  // is still next. Changes thus don't hold up the first scan.
  m_pendingTextMessageIds.prepend(textMessageId);
  m_timer->start();
}

void TextMessageSearchEngine::reset() {
  m_timer->stop();
  m_pendingTextMessageIds.clear();
}

bool TextMessageSearchEngine::isSearching() const { return m_timer->isActive(); }

void TextMessageSearchEngine::service() {
  Engine* engine = m_textMessageSearch->model()->engine();
  // Read anew for each slice, so ids queued by later changes are searched with the options in
  // force at that time.
  const TextMessageSearchCriteria criteria = m_textMessageSearch->criteria();
  const TextMessageSearchEntityTypes entityTypes = m_textMessageSearch->entityTypes();
  const bool searchContent = entityTypes.contains(TextMessageSearchEntityType::TextMessageContent);
  const bool searchFileNames = entityTypes.contains(TextMessageSearchEntityType::AttachmentFileName);
  const bool searchId = entityTypes.contains(TextMessageSearchEntityType::TextMessageId);
  const qint64 targetId = searchId ? targetTextMessageId(criteria.m_phrase) : 0;

  // One document serves the whole slice; each text searched replaces the one before it.
  SafeTextDocument document;
  QTextDocument::FindFlags flags;
  if (criteria.m_isCaseSensitive)
    flags |= QTextDocument::FindCaseSensitively;

  TextMessageSearchResultsByTextMessageId slice;
  int searched = 0;
  for (;;) {
    if (m_pendingTextMessageIds.isEmpty()) {
      m_timer->stop();
      break;
    }
    const qint64 textMessageId = m_pendingTextMessageIds.takeLast();
    QList<TextMessageSearchResult*> results;
    if (searchContent) {
      searchTextMessageContent(engine, engine->textMessageEngine()->findTextMessageByTextMessageId(textMessageId),
                               criteria.m_phrase, &document, flags, &results);
    }
    if (searchFileNames) {
      const AttachmentSet attachments = engine->attachmentEngine()->attachmentsByTextMessageId(textMessageId);
      for (const Attachment& attachment : attachments.attachments())
        searchAttachmentFileName(attachment, criteria.m_phrase, &document, flags, &results);
    }
    // This match goes to the front of the message's list. With content matches c1 and c2 and a
    // file name match a1, the list ends up as id, a1, c2, c1.
    if (searchId && targetId >= 1 && targetId == textMessageId)
      results.prepend(new TextMessageSearchResult(TextMessageSearchEntityType::TextMessageId, textMessageId));
    // An empty list too: it takes away what an earlier search of the message found.
    if (slice.contains(textMessageId))
      qDeleteAll(slice.value(textMessageId));
    // insert() overwrites an existing entry, so the objects of a list already there are deleted
    // above; nothing else would point to them.
    slice.insert(textMessageId, results);
    if (++searched >= kSliceSize) {
      // When the last id also fills the slice, the timer stops now. Otherwise isSearching() would
      // still be true for the receivers below, and one more timeout would emit an empty slice.
      if (m_pendingTextMessageIds.isEmpty())
        m_timer->stop();
      break;
    }
  }
  emit searchResultsAvailable(slice);
}

#include "model/moc_TextMessageSearchEngine.cpp"
