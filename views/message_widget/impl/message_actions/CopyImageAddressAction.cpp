/*
 * Puts an image's URL on the clipboard as text when the command is chosen.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "look/Glyphs.h"
#include "views/message_widget/impl/Texts.h"
#include "views/message_widget/impl/message_actions/MessageActions.h"

namespace text_message_widget_impl {

CopyImageAddressAction::CopyImageAddressAction(const QUrl& url, QObject* parent)
    : MAction(Glyphs::copyHyperlink(), message_widget_texts::copyImageAddress(), parent), m_url(url) {
  // An empty URL counts as invalid too, so an image without an address shows the command greyed
  // out.
  setEnabled(m_url.isValid());
  connect(this, &QAction::triggered, this, &CopyImageAddressAction::onTriggered);
}

void CopyImageAddressAction::onTriggered() { QGuiApplication::clipboard()->setText(m_url.url(), QClipboard::Clipboard); }

}  // namespace text_message_widget_impl
