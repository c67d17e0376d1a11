#pragma once
// The message widget's own texts in the display language.
#include <QString>

namespace text_message_widget_impl::texts {

const QString& commentSingular();
const QString& commentsPlural();
const QString& commentsFew();
const QString& reactingUsers();
const QString& moreReactions();
const QString& userNotFound();
const QString& roomNotFound();
const QString& messageNotFound();
const QString& attachmentNotFound();
const QString& textMessage();

}  // namespace text_message_widget_impl::texts
