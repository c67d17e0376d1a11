#pragma once
// The texts of the read mark, readers list, time label and context actions in the display
// language.
#include <QString>

namespace text_message_widget_impl::message_widget_texts {

const QString& unread();
const QString& readByUsers();      // %1: count
const QString& readAt();           // followed by a time
const QString& created();
const QString& edited();
const QString& noOneHasRead();
const QString& messageWasReadBy();  // %1: count
// What follows the count in the display language: a plural or singular ending, often nothing.
QString messageWasReadBySuffix(qint64 count);
const QString& inDuration();
const QString& dayLetter();
const QString& hourLetter();
const QString& minuteLetter();
const QString& secondLetter();
const QString& zeroDuration();
const QString& copyImage();
const QString& saveImageAs();
const QString& copyImageAddress();
const QString& copyLink();
const QString& openLink();
const QString& copyAsText();
const QString& copySelection();
const QString& selectText();
const QString& markAllCommentsAsRead();

}  // namespace text_message_widget_impl::message_widget_texts
