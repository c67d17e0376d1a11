/*
 * Owns the result objects, grouped by message id, and numbers them across the room. Messages count
 * from the last in tree order to the first, and within a message the list's own order applies, so
 * the numbering is worked out from the current tree on each call. No empty list is ever stored,
 * and whatever leaves the map through the remove methods is deleted.
 */
#include "model/TextMessageSearchResults.h"

#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "model/Model.h"
#include "model/TextMessageSearch.h"
#include "model_types/DiscussionChart.h"

void TextMessageSearchResults::insert(const TextMessageSearchResultsByTextMessageId& resultsByTextMessageId) {
  for (auto it = resultsByTextMessageId.cbegin(); it != resultsByTextMessageId.cend(); ++it) {
    // The old list goes first, even when the new one is empty: that is how a message that no
    // longer matches loses its matches.
    removeByTextMessageId(it.key());
    if (!it.value().isEmpty())
      m_results.insert(it.key(), it.value());
  }
}

void TextMessageSearchResults::removeByTextMessageId(qint64 textMessageId) {
  const QList<TextMessageSearchResult*> results = m_results.take(textMessageId);
  qDeleteAll(results);
}

void TextMessageSearchResults::removeByTextMessageId(qint64 textMessageId, TextMessageSearchResult* result) {
  auto it = m_results.find(textMessageId);
  // The pointer is deleted only if it was held under this message id; after that the caller must
  // not use it.
  if (it == m_results.end() || !it.value().removeOne(result))
    return;
  delete result;
  if (it.value().isEmpty())
    m_results.erase(it);
}

void TextMessageSearchResults::clear() {
  // keys() is a copy, which lets the loop remove entries from the map.
  for (const qint64 textMessageId : m_results.keys())
    removeByTextMessageId(textMessageId);
  m_results.clear();
}

qint64 TextMessageSearchResults::count() const {
  qint64 count = 0;
  for (const QList<TextMessageSearchResult*>& results : m_results)
    count += results.size();
  return count;
}

QList<qint64> TextMessageSearchResults::textMessageIdsInTreeOrder() const {
  Model* model = m_textMessageSearch->model();
  return model->engine()
      ->textMessageEngine()
      ->discussionChartByRoomId(m_textMessageSearch->roomId())
      .allTextMessageIdsSortedInTreeOrder();
}

TextMessageSearchResult* TextMessageSearchResults::findBySearchResultIndex(qint64 index) const {
  if (m_results.isEmpty() || index < 0 || index >= count())
    return nullptr;
  const QList<qint64> textMessageIds = textMessageIdsInTreeOrder();
  qint64 passed = 0;
  // With messages 1, 2, 3 in tree order, two matches in 1 and three in 3, indexes 0 to 2 fall in
  // message 3. For index 3, passed is 3 and the first match of message 1 is returned.
  for (auto it = textMessageIds.crbegin(); it != textMessageIds.crend(); ++it) {
    const auto found = m_results.constFind(*it);
    if (found == m_results.cend())
      continue;
    if (index < passed + found.value().size())
      return found.value().at(index - passed);
    passed += found.value().size();
  }
  // Reached when a held message is absent from the tree order, so even an index below count() can
  // give nullptr.
  return nullptr;
}

// The inverse of findBySearchResultIndex. 0 is returned for the first match and also for a null or
// unknown result, so the caller can't tell these apart.
qint64 TextMessageSearchResults::indexOf(const TextMessageSearchResult* result) const {
  if (m_results.isEmpty() || !result)
    return 0;
  const QList<qint64> textMessageIds = textMessageIdsInTreeOrder();
  qint64 passed = 0;
  for (auto it = textMessageIds.crbegin(); it != textMessageIds.crend(); ++it) {
    const auto found = m_results.constFind(*it);
    if (found == m_results.cend())
      continue;
    const qsizetype position = found.value().indexOf(result);
    if (position >= 0)
      return passed + position;
    passed += found.value().size();
  }
  return 0;
}
