#pragma once
// The room view's own texts in the display language.
#include <QString>

namespace room_widget_impl::texts {

const QString& messenger();
// Follows the publisher's name directly: "Alice's Screen".
const QString& possessiveScreen();

}  // namespace room_widget_impl::texts
