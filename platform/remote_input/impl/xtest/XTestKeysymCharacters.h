#pragma once
// What the X protocol's legacy keysyms beyond Latin-1 type: Cyrillic, Greek, Latin-2 and the
// other old character sets that keymaps still use.
#include <QtGlobal>

namespace platform_remote_input_impl {

// 0 for keysyms of no character.
char16_t legacyKeysymCharacter(quint32 keysym);

}  // namespace platform_remote_input_impl
