#pragma once
// The room view's own texts in the display language.
#include <QString>

namespace room_widget_impl::texts {

const QString& messenger();
// Follows the publisher's name directly: "Alice's Screen".
const QString& possessiveScreen();
// The toggle side bar action: inside the carousel layout, and to show or to hide the pane.
const QString& roomSidebar();
const QString& showRoomSidebar();
const QString& hideRoomSidebar();
// Precedes "(room name)" in the tool bar while a discussion is shown.
const QString& discussionPrefix();
const QString& openFileSecurityWarning();
// %1 is the file's name, as HTML.
const QString& fileIsExecutableQuestion();

}  // namespace room_widget_impl::texts
