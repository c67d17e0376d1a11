/*
 * Turns search hits, given as positions in a message's expanded text, into coloured background
 * ranges of the document. Both triggers, a search change in this room and a palette change, end in
 * one queued pass that reads the search afresh from the model, so no hits are stored here. A pass
 * over a non-empty document drops the old ranges first and sets new ones only at its end, so each
 * early return after that leaves the text unmarked.
 */
#include "views/text_message_widget/impl/TextSearchHandler.h"

#include <QDebug>
#include <QMetaObject>
#include <QTextCursor>

#include "look/MPalette.h"
#include "model/CRoom.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/RoomPool.h"
#include "model/TextMessageSearch.h"
#include "model/TextMessageSearchTypes.h"
#include "view_util/ViewContext.h"
#include "views/message_kit/GenericTextDocumentWidget.h"
#include "views/message_kit/StringWithTextObjects.h"
#include "views/message_kit/TextDocument.h"
#include "views/text_message_widget/TextMessageWidgetNeeds.h"
#include "views/text_message_widget/TextMessageWidgetUtil.h"
#include "views/text_message_widget/impl/TextDocumentWidgets.h"

namespace text_message_widget_impl {

using text_message_view_kit::GenericTextDocumentWidget;

// Both pointers are kept bare and used again in queued passes, so the needs and the widget must
// outlive this handler.
TextSearchHandler::TextSearchHandler(TextMessageWidgetNeeds* needs, GenericTextDocumentWidget* documentWidget,
                                     QObject* parent)
    : QObject(parent), m_needs(needs), m_documentWidget(documentWidget) {
  connect(needs->viewContext()->model(), &Model::modelEvent, this,
          [this](const ModelEvent& event) { onModelEvent(event); });
  connect(MPalette::instance(documentWidget), &MPalette::changed, this, [this] { requestHighlightSearchResults(); });
  // A new document holds no hits to clear: without a search there is nothing to paint, and a search
  // that starts later announces itself by its change event.
  if (hasSearchResults()) requestHighlightSearchResults();
}

// Counts the hits of the whole room, not of this message, so a true result may still lead to a
// pass that paints nothing. A room absent from the pool counts as having no search.
bool TextSearchHandler::hasSearchResults() const {
  const CRoom* room = Util::model(m_needs)->roomPool()->findCRoomByRoomId(Util::roomId(m_needs));
  return room && room->textMessageSearch()->searchResultsCount() > 0;
}

TextSearchHandler::~TextSearchHandler() = default;

void TextSearchHandler::requestHighlightSearchResults() {
  // Three changes in one turn queue a single call: the first sets the flag, the other two return
  // here.
  if (m_isHighlightPending) return;
  m_isHighlightPending = true;
  QMetaObject::invokeMethod(this, [this] { highlightSearchResults(); }, Qt::QueuedConnection);
}

void TextSearchHandler::onModelEvent(const ModelEvent& event) {
  // The type is tested first, so the cast is reached only for the event that carries m_roomId.
  if (event.type() == ModelEventType::TextMessageSearchChanged &&
      static_cast<const TextMessageSearchChangedModelEvent&>(event).m_roomId == Util::roomId(m_needs))
    requestHighlightSearchResults();
}

void TextSearchHandler::highlightSearchResults() {
  // Reset ahead of every return below; left set, it would block all later requests.
  m_isHighlightPending = false;
  if (m_documentWidget->isEmpty()) return;
  m_documentWidget->setExtraSelections({});
  // Its text and cursors need no layout: a body not measured yet is left without one.
  auto* document = qobject_cast<text_message_view_kit::TextDocument*>(m_documentWidget->documentAsIs());
  if (!document) {
    qCritical().noquote() << "Incorrect document class:" << m_documentWidget->document()->metaObject()->className();
    return;
  }
  // A meeting's title holds its time and place, which the search never looks at.
  if (!qobject_cast<TextMessageContentBodyWidget*>(m_documentWidget) &&
      Util::textMessage(m_needs).textMessageType() == TextMessageType::Meeting)
    return;
  const TextMessageSearch* search =
      Util::model(m_needs)->roomPool()->getOrCreateCRoom(Util::roomId(m_needs))->textMessageSearch();
  const QList<TextMessageSearchResult*> results = search->searchResultsByTextMessageId(m_needs->textMessageId());
  if (results.isEmpty()) return;

  const text_message_view_kit::StringWithTextObjects mapping(document);
  const MPalette* palette = MPalette::instance(m_documentWidget);
  const qint64 current = search->currentSearchResultIndex();
  QList<GenericTextDocumentWidget::ExtraSelection> selections;
  for (const TextMessageSearchResult* result : results) {
    // Other kinds of hit are dropped before the cast below, which holds only for content results.
    if (result->m_entityType != TextMessageSearchEntityType::TextMessageContent ||
        result->textMessageId() != m_needs->textMessageId())
      continue;
    const auto* content = static_cast<const TextMessageSearchTextMessageContentResult*>(result);
    const qint64 start = mapping.mapFromExpandedTextPosition(content->m_startPosition);
    // The end position is inclusive, hence the added one: where the mapping changes nothing, a hit
    // from 4 to 6 gives 4 and 7, three characters.
    const qint64 end = mapping.mapFromExpandedTextPosition(content->m_endPosition + 1);
    // The message may have changed since it was searched.
    if (start < 0 || end > m_documentWidget->characterCount()) continue;
    QTextCursor cursor(document);
    cursor.setPosition(int(start));
    // The first setPosition moves anchor and position together; KeepAnchor then moves the position
    // alone, which makes the range.
    cursor.setPosition(int(end), QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setProperty(QTextFormat::BackgroundBrush,
                       QBrush(palette->highlightSearch(search->indexOf(result) == current)));
    selections.append({cursor, format});
  }
  m_documentWidget->setExtraSelections(selections);
}

}  // namespace text_message_widget_impl
