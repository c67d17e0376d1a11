/*
 * Runs one phrase through a queue of rooms and keeps track of the room that holds the current hit.
 * requestSearch clears the old search, fills the queue and starts searchQueuedRooms, which re-arms
 * a timer until the queue is empty and no room is still scanning. Hits come back as model events;
 * the first room to report some becomes the current one. findNext and findPrev move inside that
 * room and cross to a neighbour in the pile at its ends. The hits themselves stay in each room's
 * TextMessageSearch, so counts and positions are added up on demand.
 */
#include "views/search_view_kit/impl/SearchHelper.h"

#include <QScopedValueRollback>

#include <algorithm>

#include "core/time/GreenTimer.h"
#include "model/CRoom.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/RoomPool.h"
#include "model/RoomSelector.h"
#include "model/TextMessageSearch.h"
#include "model/TextMessageSearchEngine.h"
#include "model/TextMessageSearchTypes.h"
#include "view_util/ShowRoomWidgetSpec.h"
#include "view_util/UiSchemeType.h"
#include "view_util/ViewContext.h"
#include "views/search_view_kit/impl/SearchUtils.h"

Q_DECLARE_METATYPE(FlatSet<qint64>)

namespace search_view_kit_impl {

SearchHelper::SearchHelper(ViewContext* viewContext, QObject* parent) : QObject(parent), m_viewContext(viewContext) {
  // Registered once per process, so that the set can travel as an argument of requestSearch
  // through queued or by-name calls.
  static const bool registered = [] {
    qRegisterMetaType<FlatSet<qint64>>();
    return true;
  }();
  Q_UNUSED(registered);
  m_nextTurn = new GreenTimer(this);
  m_nextTurn->setSingleShot(true);
  // The next master tick: the turn the rooms were searched in has ended by then.
  m_nextTurn->setInterval(0);
  connect(m_nextTurn, &GreenTimer::timeout, this, &SearchHelper::searchQueuedRooms);
  connect(viewContext, &ViewContext::showRoomWidgetRequested, this, &SearchHelper::onShowRoomWidgetRequested);
  connect(viewContext->model(), &Model::modelEvent, this, &SearchHelper::onModelEvent);
}

SearchHelper::~SearchHelper() {
  // The pointer is null when the context went first; there are then no rooms left to reset.
  if (!m_viewContext || !m_viewContext->model()) return;
  // Disconnected before the reset, so that the changes it causes in the rooms do not call back
  // into an object being destroyed.
  QObject::disconnect(m_viewContext, nullptr, this, nullptr);
  QObject::disconnect(m_viewContext->model(), nullptr, this, nullptr);
  // The bar that listens is going too.
  blockSignals(true);
  reset();
}

TextMessageSearch* SearchHelper::searchOf(qint64 roomId) const { return SearchUtils::searchOf(m_viewContext, roomId); }

// Sorted anew on each call, since a new message can move a room. Positions taken from one call
// must not be used with the list of another.
QList<qint64> SearchHelper::pileOrder() const {
  return RoomSelector(m_viewContext->model()).mySortedByLastTextMessageCreationTimeRoomsByRoomsSection().roomIds();
}

void SearchHelper::reset() {
  // Null, not just empty: onShowRoomWidgetRequested takes a null phrase to mean that no search is
  // on.
  m_searchPhrase = QString();
  m_queue.clear();
  m_isProcessing = false;
  m_currentRoomId = -1;
  m_scanningRoomId = -1;
  m_nextTurn->stop();
  RoomPool* pool = m_viewContext->model()->roomPool();
  pool->setRoomsSearchPhrase(QString());
  if (resetRoomSearches()) emit searchResultsChanged();
}

bool SearchHelper::resetRoomSearches() {
  // While this is set onModelEvent ignores the rooms' changes. Otherwise each cleared room would
  // be announced, and with no current room a room still holding hits could be made current halfway
  // through.
  const QScopedValueRollback<bool> resetting(m_isResetting, true);
  bool didReset = false;
  for (CRoom* room : m_viewContext->model()->roomPool()->rooms()) {
    TextMessageSearch* search = room->textMessageSearch();
    // A search with no hit, no current hit and no scan has nothing to clear nor to announce.
    if (search->searchResultsCount() == 0 && search->currentSearchResultIndex() == -1 && !search->isSearching())
      continue;
    search->reset();
    didReset = true;
  }
  return didReset;
}

void SearchHelper::requestSearch(const QString& searchPhrase, bool isSearchSpecifiedRooms,
                                 const FlatSet<qint64>& searchRoomIds) {
  // Comes before the test for an empty phrase, so that clearing the text ends the running search.
  reset();
  if (searchPhrase.isEmpty()) return;
  m_searchPhrase = searchPhrase;
  // The order is fixed here for the whole search; a room that moves in the pile later keeps its
  // place in the queue. Specified rooms may be an empty set: nothing is searched then, and the
  // result is announced with no hits.
  m_queue = isSearchSpecifiedRooms ? searchRoomIds.toList() : pileOrder();
  m_viewContext->model()->roomPool()->setRoomsSearchPhrase(searchPhrase);
  searchQueuedRooms();
}

void SearchHelper::searchQueuedRooms() {
  m_nextTurn->stop();
  if (m_scanningRoomId != -1) {
    // Asked each turn rather than told: a room that goes while it is scanned (the user left it)
    // takes its search with it, and the rooms after it must not wait for its end.
    const CRoom* scanning = m_viewContext->model()->roomPool()->findCRoomByRoomId(m_scanningRoomId);
    if (scanning && scanning->textMessageSearch()->isSearching()) {
      m_nextTurn->start();
      return;
    }
    m_scanningRoomId = -1;
  }
  {
    // onModelEvent still picks the first current hit while this is set, but leaves the
    // announcement to the single one at the end of this method.
    const QScopedValueRollback<bool> starting(m_isStartingRooms, true);
    qint64 left = m_messagesPerTurn;
    // With a share of 500, rooms of 200, 0 and 299 messages leave 300, 299 and 0, and the loop
    // stops until the next turn. Had the third held 400, more than the 299 left, it would be
    // handed to its own search and the queue would wait for it.
    while (!m_queue.isEmpty() && left > 0 && m_scanningRoomId == -1) {
      const qint64 roomId = m_queue.takeFirst();
      TextMessageSearch* search = searchOf(roomId);
      // Keeps the search object's own signals quiet while it takes the options; the earlier
      // blocking state is put back afterwards.
      const bool wasBlocked = search->blockSignals(true);
      search->setSearchOptions(TextMessageSearchCriteria(m_searchPhrase, false), TextMessageSearchEntityTypes::all());
      search->blockSignals(wasBlocked);
      const qint64 messages = search->searchEngine()->pendingTextMessageIds().size();
      if (messages <= left) {
        // What its own search would do in its first slice a turn later: the whole room.
        search->searchEngine()->service();
        // Even a room without messages costs a look-up of them.
        left -= std::max<qint64>(messages, 1);
      }
      if (search->isSearching()) m_scanningRoomId = roomId;
    }
    // Settled before the announcement below, so that a listener asking isProcessing() gets the
    // state after this turn.
    m_isProcessing = !m_queue.isEmpty() || m_scanningRoomId != -1;
    if (m_isProcessing) m_nextTurn->start();
  }
  emit searchResultsChanged();
}

void SearchHelper::onModelEvent(const ModelEvent& event) {
  if (event.type() != ModelEventType::TextMessageSearchChanged || m_isResetting) return;
  const qint64 roomId = static_cast<const TextMessageSearchChangedModelEvent&>(event).m_roomId;
  TextMessageSearch* search = searchOf(roomId);
  if (!search) return;
  if (m_currentRoomId == -1 && search->searchResultsCount() > 0) {
    // Set before the index: should that change raise another event, the nested call finds a
    // current room and does not choose again.
    m_currentRoomId = roomId;
    search->setCurrentSearchResultIndex(0);
    if (m_viewContext->uiSchemeType() == UiSchemeType::Single || m_queue.isEmpty())
      SearchUtils::showCurrentSearchResult(m_viewContext, roomId);
  }
  // The rooms searched together are announced together once they are.
  if (!m_isStartingRooms) emit searchResultsChanged();
}

// Opening a room during a search leads to its newest hit, if it has any. A request that already
// names a message to scroll to is left alone, so the jump to a hit is not answered with another
// jump.
void SearchHelper::onShowRoomWidgetRequested(const ShowRoomWidgetSpec& roomToShow) {
  if (m_searchPhrase.isNull() || roomToShow.m_textMessageIdToScrollTo != -1) return;
  if (roomToShow.m_roomId != m_currentRoomId) {
    TextMessageSearch* search = searchOf(roomToShow.m_roomId);
    if (!search || search->searchResultsCount() == 0) return;
    moveCurrentTo(search, 0);
    requestCurrentSearchResultShow();
    emit searchResultsChanged();
    return;
  }
  if (m_viewContext->uiSchemeType() != UiSchemeType::Single) requestCurrentSearchResultShow();
}

int SearchHelper::searchResultsCount() const {
  qint64 count = 0;
  for (CRoom* room : m_viewContext->model()->roomPool()->rooms()) count += room->textMessageSearch()->searchResultsCount();
  return int(count);
}

// Counts the hits of the rooms above the current one and adds the index inside it: with 3 hits in
// the room above and index 2 in the current room the result is 5.
int SearchHelper::currentSearchResultIndex() const {
  if (m_currentRoomId == -1) return -1;
  qint64 index = 0;
  for (qint64 roomId : pileOrder()) {
    TextMessageSearch* search = searchOf(roomId);
    if (roomId == m_currentRoomId) return int(index + (search ? search->currentSearchResultIndex() : 0));
    if (search) index += search->searchResultsCount();
  }
  return int(index);
}

// Takes the hit from the old room only when the room changes; inside the same room only the index
// moves.
void SearchHelper::moveCurrentTo(TextMessageSearch* target, qint64 index) {
  if (target->roomId() != m_currentRoomId) {
    if (TextMessageSearch* old = searchOf(m_currentRoomId)) old->setCurrentSearchResultIndex(-1);
    m_currentRoomId = target->roomId();
  }
  target->setCurrentSearchResultIndex(index);
}

// Newer hits have lower indexes, and newer rooms stand higher in the pile. At index 0 the walk
// therefore goes up the pile and enters a room at its oldest hit, count - 1.
void SearchHelper::findNext() {
  TextMessageSearch* current = m_currentRoomId == -1 ? nullptr : searchOf(m_currentRoomId);
  if (!current) return;
  const qint64 index = current->currentSearchResultIndex();
  if (index >= 1) {
    current->setCurrentSearchResultIndex(index - 1);
  } else {
    const QList<qint64> order = pileOrder();
    if (order.isEmpty()) return;
    const qsizetype at = order.indexOf(m_currentRoomId);
    // In a pile of rooms 1, 2, 3, 4 with 3 current, the reversed lists are 2, 1 and then 4:
    // nearest room above first, then round to the bottom. A current room no longer in the pile has
    // no neighbours, so the whole pile counts as above.
    QList<qint64> above = at < 0 ? order : order.mid(0, at);
    QList<qint64> below = at < 0 ? QList<qint64>() : order.mid(at + 1);
    std::reverse(above.begin(), above.end());
    std::reverse(below.begin(), below.end());
    TextMessageSearch* target = findFirstNotEmpty(above);
    if (!target) target = findFirstNotEmpty(below);
    // No other room has hits: the walk wraps inside the current room.
    if (!target) target = current;
    moveCurrentTo(target, target->searchResultsCount() - 1);
  }
  requestCurrentSearchResultShow();
  emit searchResultsChanged();
}

// The opposite walk, down the pile and into each room at its newest hit, index 0. The lists need
// no reversing: with room 3 of 1, 2, 3, 4 current, 4 is tried first, then 1 and 2 from the top.
void SearchHelper::findPrev() {
  TextMessageSearch* current = m_currentRoomId == -1 ? nullptr : searchOf(m_currentRoomId);
  if (!current) return;
  const qint64 index = current->currentSearchResultIndex();
  if (index + 1 < current->searchResultsCount()) {
    current->setCurrentSearchResultIndex(index + 1);
  } else {
    const QList<qint64> order = pileOrder();
    if (order.isEmpty()) return;
    const qsizetype at = order.indexOf(m_currentRoomId);
    const QList<qint64> above = at < 0 ? order : order.mid(0, at);
    const QList<qint64> below = at < 0 ? QList<qint64>() : order.mid(at + 1);
    TextMessageSearch* target = findFirstNotEmpty(below);
    if (!target) target = findFirstNotEmpty(above);
    if (!target) target = current;
    moveCurrentTo(target, 0);
  }
  requestCurrentSearchResultShow();
  emit searchResultsChanged();
}

TextMessageSearch* SearchHelper::findFirstNotEmpty(const QList<qint64>& roomIds) const {
  for (qint64 roomId : roomIds) {
    TextMessageSearch* search = searchOf(roomId);
    if (search && search->searchResultsCount() > 0) return search;
  }
  return nullptr;
}

void SearchHelper::requestCurrentSearchResultShow() const {
  // The test also keeps -1 from reaching SearchUtils::searchOf, which creates a room for an id it
  // does not find.
  if (m_currentRoomId != -1) SearchUtils::showCurrentSearchResult(m_viewContext, m_currentRoomId);
}

}  // namespace search_view_kit_impl

#include "views/search_view_kit/impl/moc_SearchHelper.cpp"
