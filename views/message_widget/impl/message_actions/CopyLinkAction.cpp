/*
 * Puts a link on the clipboard exactly as it was given, without parsing it as a URL.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "look/Glyphs.h"
#include "views/message_widget/impl/Texts.h"
#include "views/message_widget/impl/message_actions/MessageActions.h"

namespace text_message_widget_impl {

CopyLinkAction::CopyLinkAction(const QString& link, QObject* parent)
    : MAction(Glyphs::copyHyperlink(), message_widget_texts::copyLink(), parent), m_link(link) {
  // Hidden, not greyed out: without a link under the mouse the command has no meaning.
  setVisible(!m_link.isEmpty());
  connect(this, &QAction::triggered, this, &CopyLinkAction::onTriggered);
}

void CopyLinkAction::onTriggered() { QGuiApplication::clipboard()->setText(m_link, QClipboard::Clipboard); }

}  // namespace text_message_widget_impl
