/*
 * Puts the selected text on the clipboard, and shows the command only if there was a selection at
 * construction.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "look/Glyphs.h"
#include "views/message_widget/impl/Texts.h"
#include "views/message_widget/impl/message_actions/MessageActions.h"
#include "views/text_message_widget/TextMessageWidgetNeeds.h"

namespace text_message_widget_impl {

CopySelectionAction::CopySelectionAction(TextMessageWidgetNeeds* needs, QObject* parent)
    : MAction(Glyphs::copySelection(), message_widget_texts::copySelection(), parent), m_needs(needs) {
  // Decided once; a later change of selection does not alter the visibility, though the click
  // reads the current text.
  setVisible(m_needs->hasSelection());
  connect(this, &QAction::triggered, this, &CopySelectionAction::onTriggered);
}

void CopySelectionAction::onTriggered() {
  QGuiApplication::clipboard()->setText(m_needs->selectedText(), QClipboard::Clipboard);
}

}  // namespace text_message_widget_impl
