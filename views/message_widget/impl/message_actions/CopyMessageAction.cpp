/*
 * Puts the message's plain text on the clipboard when the command is chosen.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "look/Glyphs.h"
#include "views/message_widget/impl/Texts.h"
#include "views/message_widget/impl/message_actions/MessageActions.h"
#include "views/text_message_widget/TextMessageWidgetUtil.h"

namespace text_message_widget_impl {

CopyMessageAction::CopyMessageAction(TextMessageWidgetNeeds* needs, QObject* parent)
    : MAction(Glyphs::copyText(), message_widget_texts::copyAsText(), parent), m_needs(needs) {
  connect(this, &QAction::triggered, this, &CopyMessageAction::onTriggered);
}

void CopyMessageAction::onTriggered() {
  // The text is fetched at the click, not at construction, so m_needs must still exist then.
  QGuiApplication::clipboard()->setText(Util::messagePlainText(m_needs), QClipboard::Clipboard);
}

}  // namespace text_message_widget_impl
