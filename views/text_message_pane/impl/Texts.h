#pragma once
// The history pane's own texts in the display language.
#include <QString>

namespace text_message_pane_impl::texts {

const QString& beginning();
const QString& end();
const QString& close();
const QString& jumpToDate();

}  // namespace text_message_pane_impl::texts
