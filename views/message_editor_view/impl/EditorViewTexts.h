#pragma once
// The user-visible texts of the message editor view, in the display language.
#include <QString>

namespace text_message_editor_view_impl {

const QString& writeMessageText();
const QString& cancelEditingToolTipText();
const QString& sendText();
const QString& updateText();
const QString& replyText();
const QString& attachFilesText();
const QString& snippingToolText();
const QString& emoticonsText();
const QString& cancelReplyText();
const QString& cancelEditingTitleText();
const QString& unsavedChangesText();
const QString& selectFilesToSendText();

}  // namespace text_message_editor_view_impl
