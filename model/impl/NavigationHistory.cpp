/*
 * Keeps a bounded list of visited room places, oldest first, with a position in it that moves back
 * and forward. A current index of -1 means no navigation is under way, so moving back then starts
 * from the newest entry. Single entries leave through removeAt(), which adjusts the indices behind
 * the removed place, whether the cause is a pop, the size limit, or a room or message deleted in
 * the engine. Changes of position go out as a model event whose flag tells receivers that the
 * current entry is a different one.
 */
#include "model/NavigationHistory.h"

#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "model/Model.h"
#include "model/ModelEvents.h"

namespace {

// One static empty entry, so that entryAt() can return a reference that outlives the call even
// when there is nothing to point to.
const NavigationHistoryRoomEntry& nullEntry() {
  static const NavigationHistoryRoomEntry entry;
  return entry;
}

}  // namespace

NavigationHistory::NavigationHistory(Model* model, QObject* parent) : QObject(parent), m_model(model) {
  connect(m_model->engine(), &Engine::engineEvent, this, &NavigationHistory::onEngineEvent, Qt::DirectConnection);
}

NavigationHistory::~NavigationHistory() {
  clear();
}

void NavigationHistory::emitChanged(bool isCurrentEntryChanged) {
  emit modelEvent(NavigationHistoryChangedModelEvent(isCurrentEntryChanged));
}

void NavigationHistory::push(const NavigationHistoryRoomEntry& entry) {
  m_entries.append(entry);
  // Drops the oldest entries over kMaxEntries. If the current entry is among them, removeAt() has
  // already announced that with true before the false below.
  normalizeEntriesCount();
  emitChanged(false);
}

void NavigationHistory::normalizeEntriesCount() {
  while (m_entries.size() > kMaxEntries)
    removeAt(0);
}

void NavigationHistory::pop(int count) {
  // A count larger than the history empties it; zero or a negative count removes nothing.
  for (int removed = 0; removed < count && !m_entries.isEmpty(); ++removed)
    removeAt(size() - 1);
}

void NavigationHistory::replace(int index, const NavigationHistoryRoomEntry& entry) {
  if (index < 0 || index >= size())
    return;
  m_entries[index] = entry;
}

void NavigationHistory::removeAt(int index) {
  m_entries.removeAt(index);
  // Losing the current entry ends the navigation, so both indices are given up rather than moved
  // to a neighbour.
  if (index == m_currentIndex) {
    m_previousIndex = -1;
    m_currentIndex = -1;
    emitChanged(true);
    return;
  }
  // Entries behind the removed one slide down by one. With previous 5 and current 4, removing
  // index 1 leaves 4 and 3, still the same entries.
  if (m_previousIndex > index)
    --m_previousIndex;
  if (m_currentIndex > index)
    --m_currentIndex;
}

void NavigationHistory::clear() {
  m_previousIndex = -1;
  m_currentIndex = -1;
  m_entries.clear();
  emitChanged(true);
}

void NavigationHistory::reset() {
  // Unlike clear(), this keeps the entries and stays silent when no navigation is under way.
  if (m_previousIndex == -1 && m_currentIndex == -1)
    return;
  m_previousIndex = -1;
  m_currentIndex = -1;
  emitChanged(true);
}

bool NavigationHistory::canMoveBack() const {
  // Index -1 passes here, since the newest entry is then the next one back; index 0 is the oldest
  // and has nothing before it.
  return !m_entries.isEmpty() && m_currentIndex != 0;
}

bool NavigationHistory::canMoveForward() const {
  return !m_entries.isEmpty() && m_currentIndex != -1 && m_currentIndex != size() - 1;
}

void NavigationHistory::moveBack() {
  if (!canMoveBack())
    return;
  m_previousIndex = m_currentIndex;
  // With three entries, repeated calls take the index from -1 to 2, 1 and 0, where canMoveBack()
  // stops it.
  m_currentIndex = m_currentIndex == -1 ? size() - 1 : m_currentIndex - 1;
  emitChanged(true);
}

void NavigationHistory::moveForward() {
  if (!canMoveForward())
    return;
  m_previousIndex = m_currentIndex;
  ++m_currentIndex;
  // Emitted before the indices may be dropped below, so that receivers can still read the newest
  // entry through currentEntry().
  emitChanged(true);
  // Reaching the newest entry ends the navigation. A receiver may have moved the history already.
  if (m_currentIndex != -1 && m_currentIndex == size() - 1) {
    m_previousIndex = -1;
    m_currentIndex = -1;
  }
}

// An index out of range, including the -1 of an idle history, gives the empty entry. A reference
// into the list holds until the list is next changed.
const NavigationHistoryRoomEntry& NavigationHistory::entryAt(int index) const {
  if (index < 0 || index >= size())
    return nullEntry();
  return m_entries.at(index);
}

const NavigationHistoryRoomEntry& NavigationHistory::currentEntry() const {
  return entryAt(m_currentIndex);
}

const NavigationHistoryRoomEntry& NavigationHistory::previousEntry() const {
  return entryAt(m_previousIndex);
}

template <typename Predicate>
void NavigationHistory::removeWhere(Predicate predicate) {
  int index = 0;
  while (index < size()) {
    // After a removal the next entry has slid into this index, so the index advances just when the
    // entry stays; otherwise neighbouring matches would be skipped.
    if (predicate(m_entries.at(index)))
      removeAt(index);
    else
      ++index;
  }
}

void NavigationHistory::onEngineEvent(const EngineEvent& event) {
  switch (event.type().value()) {
    case EngineEventType::TextMessageDeleted:
      handle(static_cast<const TextMessageDeletedEngineEvent&>(event));
      break;
    case EngineEventType::RoomDeleted:
      handle(static_cast<const RoomDeletedEngineEvent&>(event));
      break;
    default:
      break;
  }
}

void NavigationHistory::handle(const RoomDeletedEngineEvent& event) {
  const qint64 roomId = event.roomId();
  removeWhere([roomId](const NavigationHistoryRoomEntry& entry) { return entry.roomId == roomId; });
}

void NavigationHistory::handle(const TextMessageDeletedEngineEvent& event) {
  const qint64 textMessageId = event.textMessage().textMessageId();
  const qint64 parentTextMessageId = event.textMessage().parentTextMessageId();
  // A place in the room's main history is recorded with parent 0, while a top-level message may
  // carry any parent id that is not a message's: both mean "no discussion".
  const auto sameParent = [](qint64 a, qint64 b) {
    return a == b || (!TextMessage::isParentTextMessageIdDefined(a) && !TextMessage::isParentTextMessageIdDefined(b));
  };
  removeWhere([&](const NavigationHistoryRoomEntry& entry) {
    return entry.textMessageId == textMessageId && sameParent(entry.parentTextMessageId, parentTextMessageId);
  });
}

#include "model/moc_NavigationHistory.cpp"
