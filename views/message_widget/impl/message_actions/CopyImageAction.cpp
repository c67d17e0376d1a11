/*
 * Puts the image it was constructed with on the clipboard when the command is chosen.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "look/Glyphs.h"
#include "views/message_widget/impl/Texts.h"
#include "views/message_widget/impl/message_actions/MessageActions.h"

namespace text_message_widget_impl {

CopyImageAction::CopyImageAction(const QImage& image, QObject* parent)
    : MAction(Glyphs::copyImage(), message_widget_texts::copyImage(), parent), m_image(image) {
  // A menu does not trigger a disabled action, so a null image does not replace what the clipboard
  // holds.
  setEnabled(!m_image.isNull());
  connect(this, &QAction::triggered, this, &CopyImageAction::onTriggered);
}

void CopyImageAction::onTriggered() { QGuiApplication::clipboard()->setImage(m_image, QClipboard::Clipboard); }

}  // namespace text_message_widget_impl
