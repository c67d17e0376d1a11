#pragma once
// Whether a character asks to be shown as an emoji or as text, by Unicode's rules of presentation
// alone: U+FE0F behind a character asks for the emoji, U+FE0E for text, a keycap (a digit, '#'
// or '*', U+FE0F, U+20E3) is an emoji, and a character without a selector has its default. Which
// fonts draw it decides the rest (EmojiPictures): a character that the text font lacks falls back
// to the colour font whatever it asks for.
//
// The desktops that fall back to their colour font for an emoji sequence do this themselves; here
// the text font (DejaVu Sans and the like) has plain glyphs for many of these characters, and
// Qt would draw a red heart U+2764 U+FE0F as a plain one.
#include <QString>

class EmojiPresentation {
 public:
  EmojiPresentation() = delete;

  static constexpr char32_t TextSelector = 0xFE0E;
  static constexpr char32_t EmojiSelector = 0xFE0F;
  static constexpr char32_t CombiningKeycap = 0x20E3;

  // Emoji without a selector: those of the Basic Multilingual Plane that Unicode's emoji data
  // marks Emoji_Presentation, and every character outside that plane (which the colour font, when
  // it has one, always drew) but those of the special-purpose plane (tags, variation selectors).
  static bool isEmojiByDefault(char32_t codePoint);

  // A digit, '#' or '*': what a keycap frames.
  static bool isKeycapBase(char32_t codePoint);

  // Whether the character, between the code points before and after it (0: none; before it, a
  // U+FE0F is passed over), asks for the emoji: emoji by default and no U+FE0E behind it, U+FE0F
  // behind it, or the U+20E3 of a keycap (behind a digit, '#' or '*' only).
  static bool asksForEmoji(char32_t previous, char32_t codePoint, char32_t next);

  // The emoji of one character as it is sent to be shown as an emoji: a character that is text by
  // default gets U+FE0F behind it. Any other text is given back as it is.
  static QString emojiForm(const QString& emoji);
};
