#pragma once
// The search through one room's text messages for a phrase: holds the criteria and the kinds to
// look into, drives its engine, keeps the matches in one order with the one the user stepped to,
// and keeps them current as messages and attachments change. Every change is announced as a
// TextMessageSearchChangedModelEvent, which the room forwards to the model. GUI thread only.
#include <QList>
#include <QObject>
#include <QtGlobal>

#include "model/TextMessageSearchTypes.h"

class AttachmentCreatedEngineEvent;
class AttachmentDeletedEngineEvent;
class AttachmentUpdatedEngineEvent;
class ChatHistoryClearedEngineEvent;
class EngineEvent;
class Model;
class ModelEvent;
class TextMessageDeletedEngineEvent;
class TextMessageSearchEngine;
class TextMessageSearchResults;
class TextMessagesCreatedEngineEvent;
class TextMessagesUpdatedEngineEvent;

class TextMessageSearch : public QObject {
  Q_OBJECT

 public:
  TextMessageSearch(qint64 roomId, Model* model, QObject* parent);
  // Announces the results going (count 0) before deleting them.
  ~TextMessageSearch() override;

  qint64 roomId() const { return m_roomId; }
  Model* model() const { return m_model; }
  const TextMessageSearchCriteria& criteria() const { return m_criteria; }
  const TextMessageSearchEntityTypes& entityTypes() const { return m_entityTypes; }
  TextMessageSearchEngine* searchEngine() const { return m_engine; }

  // Clears the results and starts a new scan; an empty phrase or no kinds leave it cleared and idle.
  void setSearchOptions(const TextMessageSearchCriteria& criteria, const TextMessageSearchEntityTypes& entityTypes);
  // Clears the results and stops scanning; the options stay.
  void reset();

  qint64 searchResultsCount() const;
  QList<TextMessageSearchResult*> searchResultsByTextMessageId(qint64 textMessageId) const;
  // Index 0 is the newest match of the room; null out of range.
  TextMessageSearchResult* searchResultAt(qint64 index) const;
  // 0 when the result is not held.
  qint64 indexOf(const TextMessageSearchResult* result) const;
  // -1 for none.
  qint64 currentSearchResultIndex() const { return m_currentSearchResultIndex; }
  // Clamped to the results held; announced unless the index given is the one stored.
  void setCurrentSearchResultIndex(qint64 index);
  // Clamps without announcing.
  void normalizeCurrentSearchResultIndex();
  bool isSearching() const;
  // Whether the search hears the engine's events: only while it follows changes.
  bool isHearingEngine() const { return bool(m_engineConnection); }

 signals:
  void modelEvent(const ModelEvent& event);

 private slots:
  void onSearchResultsAvailable(const TextMessageSearchResultsByTextMessageId& resultsByTextMessageId);
  void onEngineEvent(const EngineEvent& event);
  void handleTextMessagesCreatedEngineEvent(const TextMessagesCreatedEngineEvent& event);
  void handleTextMessagesUpdatedEngineEvent(const TextMessagesUpdatedEngineEvent& event);
  void handleTextMessageDeletedEngineEvent(const TextMessageDeletedEngineEvent& event);
  void handleAttachmentCreatedEngineEvent(const AttachmentCreatedEngineEvent& event);
  void handleAttachmentUpdatedEngineEvent(const AttachmentUpdatedEngineEvent& event);
  void handleAttachmentDeletedEngineEvent(const AttachmentDeletedEngineEvent& event);
  void handleChatHistoryClearedEngineEvent(const ChatHistoryClearedEngineEvent& event);

 private:
  // Changes of messages are followed while results are held and while a scan runs: a message
  // created or edited during the scan may be one the scan has already passed or never had.
  bool isFollowingChanges() const;
  void followChangesWhileNeeded();
  void emitChanged(qint64 oldCount);

  qint64 m_roomId;
  Model* m_model;
  TextMessageSearchCriteria m_criteria;
  TextMessageSearchEntityTypes m_entityTypes;
  TextMessageSearchEngine* m_engine = nullptr;
  TextMessageSearchResults* m_results = nullptr;
  qint64 m_currentSearchResultIndex = -1;
  QMetaObject::Connection m_engineConnection;
};
