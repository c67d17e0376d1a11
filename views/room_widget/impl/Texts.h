#pragma once
// The room view's own texts in the display language.
#include <QString>

namespace room_widget_impl::texts {

const QString& messenger();
// Follows the publisher's name directly: "Alice's Screen".
const QString& possessiveScreen();
const QString& openFileSecurityWarning();
// %1 is the file's name, as HTML.
const QString& fileIsExecutableQuestion();

}  // namespace room_widget_impl::texts
