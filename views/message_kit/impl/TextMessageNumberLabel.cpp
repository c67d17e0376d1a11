/*
 * Shows a message's number as a label that lights up while the room's search has a hit on that
 * number, and opens a menu for copying the message's link when clicked. The label keeps the
 * message id and looks the message up again for each check. Construction, search events and
 * palette changes all lead to the same highlight update. The copy action comes from a factory in a
 * process-wide table of slots, also defined here.
 */
#include "views/message_kit/impl/TextMessageNumberLabel.h"

#include "core/prime/EmptySlots.h"

#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "look/MPalette.h"
#include "model/CRoom.h"
#include "model/Model.h"
#include "model/ModelEvent.h"
#include "model/ModelEventType.h"
#include "model/ModelEvents.h"
#include "model/RoomPool.h"
#include "model/TextMessageSearch.h"
#include "model_types/TextMessage.h"
#include "view_util/ViewContext.h"
#include "views/message_kit/MessageKitSlots.h"
#include "widgets/mmenu/MMenu.h"

namespace text_message_view_kit {

// The table is built on the first call and shared from then on, so a factory put into it is seen
// by later callers.
MessageKitSlots& MessageKitSlots::instance() {
  static MessageKitSlots table;
  return table;
}

}  // namespace text_message_view_kit

namespace text_message_view_kit_impl {

TextMessageNumberLabel::TextMessageNumberLabel(qint64 textMessageId, ViewContext* viewContext, QWidget* parent)
    : MLabel(parent), m_textMessageId(textMessageId), m_viewContext(viewContext) {
  // Without the copy-link action the menu would be empty: the label is then plain text.
  setClickable(bool(text_message_view_kit::MessageKitSlots::instance().copyTextMessageLinkAction));
  // The slot was read just above, once per label, so the factory has to be in place before labels
  // are made.
  setText(QStringLiteral("#") + QString::number(textMessageId));
  // Comes after setText() because the highlight's length is taken from the label's text: id 42
  // gives "#42" and a highlight of 3 characters.
  updateHighlightForTextSearch();
  connect(this, &MLabel::clicked, this, &TextMessageNumberLabel::onClicked);
  connect(viewContext->model(), &Model::modelEvent, this, &TextMessageNumberLabel::onModelEvent);
  connect(MPalette::instance(this), &MPalette::changed, this, &TextMessageNumberLabel::updateHighlightForTextSearch);
}

void TextMessageNumberLabel::updateHighlightForTextSearch() {
  Model* model = m_viewContext->model();
  const TextMessage textMessage = model->engine()->textMessageEngine()->findTextMessageByTextMessageId(m_textMessageId);
  if (textMessage.isNull()) return;
  const TextMessageSearch* search = model->roomPool()->getOrCreateCRoom(textMessage.roomId())->textMessageSearch();
  const TextMessageSearchResult* current = search->searchResultAt(search->currentSearchResultIndex());
  for (const TextMessageSearchResult* result : search->searchResultsByTextMessageId(m_textMessageId)) {
    // Results for this message can be of other entity types too; those leave the number unmarked.
    if (result->m_entityType == TextMessageSearchEntityType::TextMessageId && result->m_entityId == m_textMessageId) {
      // The current result is told apart by pointer, so it gets its own colour just when it is
      // this very entry.
      setTextHighlights({TextHighlight(0, int(text().size()), MPalette::instance(this)->highlightSearch(result == current))});
      return;
    }
  }
  // Reached when no result is for the number, which also removes the mark left by an earlier
  // search.
  setTextHighlights({});
}

void TextMessageNumberLabel::onModelEvent(const ModelEvent& event) {
  // The type check must precede the cast to TextMessageSearchChangedModelEvent below.
  if (event.type() != ModelEventType::TextMessageSearchChanged) return;
  const TextMessage textMessage =
      m_viewContext->model()->engine()->textMessageEngine()->findTextMessageByTextMessageId(m_textMessageId);
  if (!textMessage.isNull() &&
      static_cast<const TextMessageSearchChangedModelEvent&>(event).m_roomId == textMessage.roomId())
    updateHighlightForTextSearch();
}

void TextMessageNumberLabel::onClicked() {
  const auto& copyLink = text_message_view_kit::MessageKitSlots::instance().copyTextMessageLinkAction;
  if (!copyLink) return;
  QWidget* host = m_viewContext->hostWidgetForPopupIn();
  auto* menu = new MMenu(host);
  menu->addAction(copyLink(m_textMessageId, m_viewContext, menu));
  menu->popupIn(host);
}

}  // namespace text_message_view_kit_impl

// The 1 goes with the single name listed in emptySlots(); a new slot needs both to grow.
static_assert(EmptySlots::holdsOnlyFactories<text_message_view_kit::MessageKitSlots>(1),
              "emptySlots() names every entry");

QStringList text_message_view_kit::MessageKitSlots::emptySlots() const {
  return EmptySlots(QStringLiteral("MessageKitSlots"))("copyTextMessageLinkAction", copyTextMessageLinkAction).names();
}
