/*
 * Keeps one ItemSelection per stack item, stored at the item's own index. The stack's signals
 * insert, remove or rebuild entries to hold that match, an engine event drops the selection of
 * updated messages, and the setters empty the old entries before marking new ones. Setters and
 * engine events announce a change through selectionChanged(), while following the stack emits
 * nothing. selectedText() walks the entries in stack order and takes the text from the engine's
 * messages, not from widgets.
 */
#include "views/text_message_pane/impl/SelectionEngine.h"

#include <QDateTime>
#include <QDebug>
#include <QLocale>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserEngine.h"
#include "model/Model.h"
#include "model_types/TextMessage.h"
#include "model_types/User.h"
#include "view_util/ViewContext.h"
#include "views/message_kit/TextMessageTextExtractor.h"
#include "views/text_message_pane/impl/TextMessagePaneImpl.h"
#include "views/text_message_pane/impl/TextMessageStackView.h"

namespace text_message_pane_impl {

QDebug operator<<(QDebug debug, const MappedPosition& position) {
  // Puts the caller's spacing and format settings back on return, so that nospace() does not leak
  // into the rest of the output.
  const QDebugStateSaver saver(debug);
  debug.nospace();
  if (!position.isValid()) return debug << "MappedPosition(invalid)";
  return debug << "MappedPosition(itemIndex=" << position.itemIndex << ", offset=(" << position.offset.x() << ", "
               << position.offset.y() << "), itemWidgetPos=(" << position.itemWidgetPos.x() << ", "
               << position.itemWidgetPos.y() << "), textPosition=" << position.textPosition << ")";
}

namespace selection_engine {

// One selected message, ready for export. The records are collected first because the output
// format depends on how many there are.
struct ExtractedText {
  QString dateTime;
  QString userName;
  QString text;
};

}  // namespace selection_engine

// The pane must already have its view context and stack view, as both are used here. The final
// reset creates entries for items that were in the stack before the signals were connected.
SelectionEngine::SelectionEngine(TextMessagePaneImpl* pane, QObject* parent) : QObject(parent), m_pane(pane) {
  connect(pane->viewContext()->model()->engine(), &Engine::engineEvent, this, &SelectionEngine::onEngineEvent);
  TextMessageStackView* stack = pane->stackView();
  connect(stack, &TextMessageStackView::itemsInserted, this, &SelectionEngine::onItemInserted);
  connect(stack, &TextMessageStackView::itemRemoved, this, &SelectionEngine::onItemRemoved);
  connect(stack, &TextMessageStackView::itemsResetted, this, &SelectionEngine::resetSelections);
  resetSelections();
}

void SelectionEngine::resetSelections() {
  m_selections.clear();
  const int count = m_pane->stackView()->itemCount();
  m_selections.reserve(count);
  for (int i = 0; i < count; ++i) m_selections.append(ItemSelection(i, false));
}

// Emits even when nothing was selected, so listeners must cope with a signal that brings no
// change.
void SelectionEngine::clearSelection() {
  resetSelections();
  emit selectionChanged();
}

// Empties the entries but keeps them and their indexes, and emits nothing; the setters build on it
// and signal once when they are done.
void SelectionEngine::clearEntries() {
  for (ItemSelection& selection : m_selections) selection.clear();
}

bool SelectionEngine::hasSelection() const {
  for (const ItemSelection& selection : m_selections) {
    if (selection.hasSelection()) return true;
  }
  return false;
}

int SelectionEngine::itemIndexOf(qint64 textMessageId) const {
  return m_pane->stackView()->indexOfTextMessageItem(textMessageId);
}

// A message without an item still clears the previous selection and emits. A length of -1 selects
// from start to the end of the text.
void SelectionEngine::setSelection(qint64 textMessageId, int start, int length) {
  clearEntries();
  const int index = itemIndexOf(textMessageId);
  if (index >= 0 && index < m_selections.size()) m_selections[index].setSelection(start, length);
  emit selectionChanged();
}

// Chosen over the message id overload by the int type of the first argument: a qint64 is taken as
// a message id, an int as a stack index.
void SelectionEngine::setSelection(int itemIndex, int start, int length) {
  clearEntries();
  if (itemIndex >= 0 && itemIndex < m_selections.size()) m_selections[itemIndex].setSelection(start, length);
  emit selectionChanged();
}

// From item 3, position 4, to item 5, position 10, item 3 gets start 4 and length -1, item 4 is
// selected whole and item 5 gets start 0 and length 10. Indexes outside the list are skipped, the
// items between them still being marked.
void SelectionEngine::setSelection(int fromItem, int fromPosition, int toItem, int toPosition) {
  clearEntries();
  const int count = int(m_selections.size());
  if (fromItem >= 0 && fromItem < count) m_selections[fromItem].setSelection(fromPosition, -1);
  for (int i = std::max(0, fromItem + 1); i < std::min(toItem, count); ++i) m_selections[i].setSelectAll();
  if (toItem >= 0 && toItem < count) m_selections[toItem].setSelection(0, toPosition);
  emit selectionChanged();
}

// Marks every entry, including those of items that are not messages; selectedText() leaves these
// out.
void SelectionEngine::selectAll() {
  for (ItemSelection& selection : m_selections) selection.setSelectAll();
  emit selectionChanged();
}

bool SelectionEngine::isMessageHasSelection(qint64 textMessageId) const {
  const int index = itemIndexOf(textMessageId);
  return index >= 0 && index < m_selections.size() && m_selections.at(index).hasSelection();
}

// Returns a copy, which does not follow later changes. The index -1 makes isValid() and
// hasSelection() false for a message that has no entry.
ItemSelection SelectionEngine::getMessageSelection(qint64 textMessageId) const {
  const int index = itemIndexOf(textMessageId);
  if (index < 0 || index >= m_selections.size()) return ItemSelection(-1, 0, 0);
  return m_selections.at(index);
}

PileWidgetItem* SelectionEngine::itemAt(int index) const { return m_pane->stackView()->itemAt(index); }

// Existing selections move along with their items. Inserting 2 items at index 1 of 3 gives the new
// entries indexes 1 and 2, and the old entries 1 and 2 become 3 and 4. New entries start
// unselected, even inside a selected range.
void SelectionEngine::onItemInserted(int first, int count) {
  if (count <= 0) return;
  first = std::clamp(first, 0, int(m_selections.size()));
  // A history is filled with all its items at once: one insertion, not one per item.
  m_selections.insert(first, count, ItemSelection(first, false));
  for (int i = first; i < first + count; ++i) m_selections[i].itemIndex = i;
  for (int i = first + count; i < m_selections.size(); ++i) m_selections[i].itemIndex += count;
}

// The entries after the removed one each move down by one, so an entry's itemIndex again equals
// its place in the list.
void SelectionEngine::onItemRemoved(int index) {
  if (index < 0 || index >= m_selections.size()) return;
  m_selections.removeAt(index);
  for (int i = index; i < m_selections.size(); ++i) m_selections[i].itemIndex -= 1;
}

// The stored start and length are positions in the text as it was, and may not fit the updated
// text, so a selection in an updated message of this room is dropped. However many are dropped,
// one signal follows the loop.
void SelectionEngine::onEngineEvent(const EngineEvent& event) {
  if (event.type() != EngineEventType::TextMessagesUpdated) return;
  // The cast relies on the type check above, so that check has to stay first.
  const TextMessageSet& updated = static_cast<const TextMessagesUpdatedEngineEvent&>(event).textMessages();
  bool cleared = false;
  for (qsizetype i = 0; i < updated.size(); ++i) {
    const TextMessage& message = updated.at(i);
    if (message.roomId() != m_pane->roomId()) continue;
    const int index = itemIndexOf(message.textMessageId());
    if (index < 0 || index >= m_selections.size() || !m_selections.at(index).hasSelection()) continue;
    m_selections[index].clear();
    cleared = true;
  }
  if (cleared) emit selectionChanged();
}

QString SelectionEngine::selectedText() const {
  const QLocale locale = QLocale::system();
  const QString format =
      locale.dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') + locale.timeFormat(QLocale::LongFormat);
  Engine* engine = m_pane->viewContext()->model()->engine();
  const text_message_view_kit::TextMessageTextExtractor extractor(engine);
  TextMessageStackView* stack = m_pane->stackView();
  QList<selection_engine::ExtractedText> records;
  for (const ItemSelection& selection : m_selections) {
    // The index is checked before itemAt() is called, in case the stack holds fewer items than
    // there are entries.
    if (!selection.hasSelection() || selection.itemIndex >= stack->itemCount()) continue;
    auto* item = dynamic_cast<TextMessageWidgetStackViewItem*>(stack->itemAt(selection.itemIndex));
    if (!item) continue;
    const TextMessage message = engine->textMessageEngine()->findTextMessageByTextMessageId(item->textMessageId());
    if (message.isNull()) continue;
    const QString text = selection.allSelected ? extractor.extractOverallText(message, 0, -1)
                                               : extractor.extractOverallText(message, selection.start, selection.length);
    if (text.isEmpty()) continue;
    const User author = engine->userEngine()->findUserByUserId(message.userId());
    // The time is converted to the local time zone. An author the engine does not find leaves the
    // name empty but keeps the message.
    records.append({QDateTime::fromMSecsSinceEpoch(message.createdUtcMillis()).toString(format),
                    author.isNull() ? QString() : author.displayName(), text});
  }
  if (records.isEmpty()) return QString();
  // A single message is exported as bare text, without date or name. The count is taken after the
  // skips above, so two selected messages of which one yields no text also end here.
  if (records.size() == 1) return records.first().text;
  QString result;
  // The three values go into one arg() call, which fills the placeholders in a single pass; with
  // chained calls, a "%2" inside a user name or message could be replaced as well.
  for (const selection_engine::ExtractedText& record : records)
    result += QStringLiteral("[%1] %2: %3\n").arg(record.dateTime, record.userName, record.text);
  // Removes the line break after the last record; those between records stay.
  result.chop(1);
  return result;
}

}  // namespace text_message_pane_impl

#include "views/text_message_pane/impl/moc_SelectionEngine.cpp"
