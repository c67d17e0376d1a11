#pragma once
// The resource bundle "svg_emoticons_impl" with one SVG picture per emoticon, made at build time.

namespace emoticons_impl {

// Registering a registered bundle changes nothing. False when the bundle is unreadable.
bool registerEmoticonPictures();
void unregisterEmoticonPictures();

}  // namespace emoticons_impl
