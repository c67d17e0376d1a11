#pragma once
// The matches a search holds, by message. Owns every result object it holds; no message maps to an
// empty list, and one message's list keeps the order the search engine handed over. Positions run
// over the room's messages in the order of its discussion tree, from the last message to the
// first, so position 0 is the newest match.
#include <QList>
#include <QMap>
#include <QtGlobal>

#include "model/TextMessageSearchTypes.h"

class TextMessageSearch;

class TextMessageSearchResults {
 public:
  explicit TextMessageSearchResults(TextMessageSearch* textMessageSearch) : m_textMessageSearch(textMessageSearch) {}
  ~TextMessageSearchResults() { clear(); }
  TextMessageSearchResults(const TextMessageSearchResults&) = delete;
  TextMessageSearchResults& operator=(const TextMessageSearchResults&) = delete;

  // Takes over the objects. Each message of the slice replaces what was held for it; an empty
  // list leaves the message without results.
  void insert(const TextMessageSearchResultsByTextMessageId& resultsByTextMessageId);
  void removeByTextMessageId(qint64 textMessageId);
  // Removes and deletes that one result of the message.
  void removeByTextMessageId(qint64 textMessageId, TextMessageSearchResult* result);
  void clear();

  qint64 count() const;
  bool isEmpty() const { return m_results.isEmpty(); }
  QList<qint64> textMessageIds() const { return m_results.keys(); }
  QList<TextMessageSearchResult*> findByTextMessageId(qint64 textMessageId) const {
    return m_results.value(textMessageId);
  }
  // Null out of range, and for a position that falls on a message missing from the room's chart.
  TextMessageSearchResult* findBySearchResultIndex(qint64 index) const;
  // 0 for a result that is not held.
  qint64 indexOf(const TextMessageSearchResult* result) const;

 private:
  QList<qint64> textMessageIdsInTreeOrder() const;

  TextMessageSearch* m_textMessageSearch;
  QMap<qint64, QList<TextMessageSearchResult*>> m_results;
};
