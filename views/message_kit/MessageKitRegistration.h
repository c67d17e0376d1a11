#pragma once
// Enters the kit's unread counter into the shell's table (the count of a profile on its tab).
// Called once at start-up.

namespace text_message_view_kit {

void registerUnreadCountIndicatorInShell();

}  // namespace text_message_view_kit
