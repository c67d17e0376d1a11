/*
 * Keeps the matches of one room's text search up to date and tracks which of them is current.
 * setSearchOptions drops the old state and starts a scan; m_engine then delivers matches in
 * slices, onSearchResultsAvailable hands them to m_results, and the change goes out as a model
 * event with the new and the old count. While a scan runs or matches are held, engine events queue
 * changed messages for another search or remove matches at once. Methods that change m_results
 * read the old count first, bring the current index back into range and call emitChanged last.
 */
#include "model/TextMessageSearch.h"

#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/TextMessageEngine.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/TextMessageSearchEngine.h"
#include "model/TextMessageSearchResults.h"
#include "model_types/Attachment.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageSet.h"

TextMessageSearch::TextMessageSearch(qint64 roomId, Model* model, QObject* parent)
    : QObject(parent), m_roomId(roomId), m_model(model) {
  m_engine = new TextMessageSearchEngine(this);
  m_results = new TextMessageSearchResults(this);
  // Direct, so m_results has taken over the new result objects by the time the engine's emit
  // returns.
  connect(m_engine, &TextMessageSearchEngine::searchResultsAvailable, this,
          &TextMessageSearch::onSearchResultsAvailable, Qt::DirectConnection);
}

TextMessageSearch::~TextMessageSearch() {
  // Must run while m_results still exists: reset() counts and clears it, and also ends the
  // connection to the engine's events.
  reset();
  delete m_results;
  m_results = nullptr;
}

void TextMessageSearch::setSearchOptions(const TextMessageSearchCriteria& criteria,
                                         const TextMessageSearchEntityTypes& entityTypes) {
  // Set before reset(), so that receivers of the event it emits already meet the new options.
  m_criteria = criteria;
  m_entityTypes = entityTypes;
  reset();
  m_engine->search();
  // reset() has just dropped the connection, since nothing was held or scanned at that moment; the
  // scan now running makes it needed again. With an empty phrase or no entity types search()
  // starts nothing and the connection stays off.
  followChangesWhileNeeded();
}

void TextMessageSearch::reset() {
  const qint64 oldCount = m_results->count();
  // The scan stops before emitChanged, which then finds neither a scan nor matches and stops
  // following the engine's events.
  m_engine->reset();
  m_results->clear();
  m_currentSearchResultIndex = -1;
  emitChanged(oldCount);
}

qint64 TextMessageSearch::searchResultsCount() const { return m_results->count(); }

QList<TextMessageSearchResult*> TextMessageSearch::searchResultsByTextMessageId(qint64 textMessageId) const {
  return m_results->findByTextMessageId(textMessageId);
}

TextMessageSearchResult* TextMessageSearch::searchResultAt(qint64 index) const {
  return m_results->findBySearchResultIndex(index);
}

qint64 TextMessageSearch::indexOf(const TextMessageSearchResult* result) const { return m_results->indexOf(result); }

void TextMessageSearch::setCurrentSearchResultIndex(qint64 index) {
  if (index == m_currentSearchResultIndex)
    return;
  m_currentSearchResultIndex = index;
  normalizeCurrentSearchResultIndex();
  const qint64 count = m_results->count();
  // Equal counts tell receivers that the set of matches is the same and just the current one may
  // have moved.
  emit modelEvent(TextMessageSearchChangedModelEvent(m_roomId, count, count));
}

void TextMessageSearch::normalizeCurrentSearchResultIndex() {
  // -1 means no current match. With 5 matches an index of 9 becomes 4; with none, 0 becomes
  // qMin(0, -1) = -1; any negative index ends as -1 too.
  m_currentSearchResultIndex = qMin(m_currentSearchResultIndex, m_results->count() - 1);
  if (m_currentSearchResultIndex < 0)
    m_currentSearchResultIndex = -1;
}

bool TextMessageSearch::isSearching() const { return m_engine->isSearching(); }

// A company has thousands of rooms, each with its search, idle nearly always: only a search that
// holds results or scans hears the engine's events, which an idle one would all ignore.
void TextMessageSearch::followChangesWhileNeeded() {
  const bool isNeeded = isFollowingChanges();
  // The connection handle doubles as the state: it converts to false before the first connect and
  // again after a disconnect. Without this check a second connect would deliver each event twice.
  if (isNeeded == bool(m_engineConnection))
    return;
  if (isNeeded)
    m_engineConnection = connect(m_model->engine(), &Engine::engineEvent, this, &TextMessageSearch::onEngineEvent,
                                 Qt::DirectConnection);
  else
    disconnect(m_engineConnection);
}

void TextMessageSearch::emitChanged(qint64 oldCount) {
  // Every change of the matches comes through here, so this is where the last match removed, or a
  // scan that ended with none, switches the engine's events off.
  followChangesWhileNeeded();
  emit modelEvent(TextMessageSearchChangedModelEvent(m_roomId, m_results->count(), oldCount));
}

void TextMessageSearch::onSearchResultsAvailable(const TextMessageSearchResultsByTextMessageId& resultsByTextMessageId) {
  const qint64 oldCount = m_results->count();
  // The insert replaces what was held for each message in the slice. The current index is clamped
  // afterwards but not shifted, so it can point to another match when matches arrive ahead of it.
  m_results->insert(resultsByTextMessageId);
  normalizeCurrentSearchResultIndex();
  emitChanged(oldCount);
}

bool TextMessageSearch::isFollowingChanges() const { return !m_results->isEmpty() || m_engine->isSearching(); }

void TextMessageSearch::onEngineEvent(const EngineEvent& event) {
  // The type value alone decides the downcast, so each case must name the class that carries that
  // type. The casts also need the original event object, which the direct connection passes by
  // reference.
  switch (event.type().value()) {
    case EngineEventType::TextMessagesCreated:
      handleTextMessagesCreatedEngineEvent(static_cast<const TextMessagesCreatedEngineEvent&>(event));
      break;
    case EngineEventType::TextMessagesUpdated:
      handleTextMessagesUpdatedEngineEvent(static_cast<const TextMessagesUpdatedEngineEvent&>(event));
      break;
    case EngineEventType::TextMessageDeleted:
      handleTextMessageDeletedEngineEvent(static_cast<const TextMessageDeletedEngineEvent&>(event));
      break;
    case EngineEventType::AttachmentCreated:
      handleAttachmentCreatedEngineEvent(static_cast<const AttachmentCreatedEngineEvent&>(event));
      break;
    case EngineEventType::AttachmentUpdated:
      handleAttachmentUpdatedEngineEvent(static_cast<const AttachmentUpdatedEngineEvent&>(event));
      break;
    case EngineEventType::AttachmentDeleted:
      handleAttachmentDeletedEngineEvent(static_cast<const AttachmentDeletedEngineEvent&>(event));
      break;
    case EngineEventType::ChatHistoryCleared:
      handleChatHistoryClearedEngineEvent(static_cast<const ChatHistoryClearedEngineEvent&>(event));
      break;
    default:
      break;
  }
}

void TextMessageSearch::handleTextMessagesCreatedEngineEvent(const TextMessagesCreatedEngineEvent& event) {
  // searchByTextMessageId starts the timer by itself, so without this check an idle search would
  // begin scanning again.
  if (!isFollowingChanges())
    return;
  for (const TextMessage& textMessage : event.textMessages()) {
    if (textMessage.roomId() == m_roomId)
      m_engine->searchByTextMessageId(textMessage.textMessageId());
  }
}

void TextMessageSearch::handleTextMessagesUpdatedEngineEvent(const TextMessagesUpdatedEngineEvent& event) {
  if (!isFollowingChanges())
    return;
  // A changed message is searched anew as a whole. Its old matches stay until the new slice
  // replaces them, and an empty list in that slice removes them.
  for (const TextMessage& textMessage : event.textMessages()) {
    if (textMessage.roomId() == m_roomId)
      m_engine->searchByTextMessageId(textMessage.textMessageId());
  }
}

void TextMessageSearch::handleTextMessageDeletedEngineEvent(const TextMessageDeletedEngineEvent& event) {
  if (m_results->isEmpty() || event.textMessage().roomId() != m_roomId)
    return;
  const qint64 oldCount = m_results->count();
  // Nothing is left to search in a deleted message, so its matches go at once instead of through
  // the queue.
  m_results->removeByTextMessageId(event.textMessage().textMessageId());
  normalizeCurrentSearchResultIndex();
  emitChanged(oldCount);
}

void TextMessageSearch::handleAttachmentCreatedEngineEvent(const AttachmentCreatedEngineEvent& event) {
  if (!isFollowingChanges() || event.attachment().roomId() != m_roomId)
    return;
  m_engine->searchByTextMessageId(event.attachment().textMessageId());
}

void TextMessageSearch::handleAttachmentUpdatedEngineEvent(const AttachmentUpdatedEngineEvent& event) {
  if (!isFollowingChanges() || event.attachment().roomId() != m_roomId)
    return;
  m_engine->searchByTextMessageId(event.attachment().textMessageId());
}

void TextMessageSearch::handleAttachmentDeletedEngineEvent(const AttachmentDeletedEngineEvent& event) {
  // A list of its own, so the removals below can change the one inside m_results while this one is
  // walked.
  const QList<TextMessageSearchResult*> results = m_results->findByTextMessageId(event.textMessageId());
  if (results.isEmpty())
    return;
  const qint64 oldCount = m_results->count();
  for (TextMessageSearchResult* result : results) {
    // m_entityId holds a message id in the other kinds of result, so the type is compared as well:
    // without it, deleting attachment 7 would also drop a content match of message 7.
    if (result->m_entityType == TextMessageSearchEntityType::AttachmentFileName &&
        result->m_entityId == event.attachmentId())
      m_results->removeByTextMessageId(event.textMessageId(), result);
  }
  normalizeCurrentSearchResultIndex();
  emitChanged(oldCount);
}

// Clearing the history removes the messages without one event each: the matches of every message
// that is gone are dropped here, so the count never includes matches nobody can step to.
void TextMessageSearch::handleChatHistoryClearedEngineEvent(const ChatHistoryClearedEngineEvent& event) {
  if (event.roomId() != m_roomId)
    return;
  if (m_results->isEmpty())
    return;
  const qint64 oldCount = m_results->count();
  TextMessageEngine* textMessageEngine = m_model->engine()->textMessageEngine();
  for (const qint64 textMessageId : m_results->textMessageIds()) {
    if (textMessageEngine->findTextMessageByTextMessageId(textMessageId).isNull())
      m_results->removeByTextMessageId(textMessageId);
  }
  // Matches of messages that survived the clearing are kept; if that is all of them, no event is
  // sent.
  if (m_results->count() == oldCount)
    return;
  normalizeCurrentSearchResultIndex();
  emitChanged(oldCount);
}

#include "model/moc_TextMessageSearch.cpp"
