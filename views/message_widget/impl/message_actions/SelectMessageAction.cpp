/*
 * Asks the needs object for a selection from 0 to -1 each time the action, shown with the
 * select-all glyph, is triggered; the action itself holds no selection state.
 */
#include "look/Glyphs.h"
#include "views/message_widget/impl/Texts.h"
#include "views/message_widget/impl/message_actions/MessageActions.h"
#include "views/text_message_widget/TextMessageWidgetNeeds.h"

namespace text_message_widget_impl {

SelectMessageAction::SelectMessageAction(TextMessageWidgetNeeds* needs, QObject* parent)
    : MAction(Glyphs::selectAll(), message_widget_texts::selectText(), parent), m_needs(needs) {
  connect(this, &QAction::triggered, this, &SelectMessageAction::onTriggered);
}

void SelectMessageAction::onTriggered() { m_needs->setSelection(0, -1); }

}  // namespace text_message_widget_impl
