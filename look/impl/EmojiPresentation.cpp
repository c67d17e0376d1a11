#include "look/EmojiPresentation.h"

#include <algorithm>
#include <iterator>

namespace {

struct Range {
  char32_t first;
  char32_t last;
};

// The code points of the Basic Multilingual Plane with Emoji_Presentation=Yes in Unicode's
// emoji-data.txt (Unicode 15), in ascending order. Every other character of the plane is text by
// default, ©, ®, ™, ❤ and ☺ among them.
constexpr Range kEmojiByDefault[] = {
    {0x231A, 0x231B},  // ⌚ ⌛
    {0x23E9, 0x23EC},  // ⏩ ⏪ ⏫ ⏬
    {0x23F0, 0x23F0},  // ⏰
    {0x23F3, 0x23F3},  // ⏳
    {0x25FD, 0x25FE},  // ◽ ◾
    {0x2614, 0x2615},  // ☔ ☕
    {0x2648, 0x2653},  // ♈ … ♓
    {0x267F, 0x267F},  // ♿
    {0x2693, 0x2693},  // ⚓
    {0x26A1, 0x26A1},  // ⚡
    {0x26AA, 0x26AB},  // ⚪ ⚫
    {0x26BD, 0x26BE},  // ⚽ ⚾
    {0x26C4, 0x26C5},  // ⛄ ⛅
    {0x26CE, 0x26CE},  // ⛎
    {0x26D4, 0x26D4},  // ⛔
    {0x26EA, 0x26EA},  // ⛪
    {0x26F2, 0x26F3},  // ⛲ ⛳
    {0x26F5, 0x26F5},  // ⛵
    {0x26FA, 0x26FA},  // ⛺
    {0x26FD, 0x26FD},  // ⛽
    {0x2705, 0x2705},  // ✅
    {0x270A, 0x270B},  // ✊ ✋
    {0x2728, 0x2728},  // ✨
    {0x274C, 0x274C},  // ❌
    {0x274E, 0x274E},  // ❎
    {0x2753, 0x2755},  // ❓ ❔ ❕
    {0x2757, 0x2757},  // ❗
    {0x2795, 0x2797},  // ➕ ➖ ➗
    {0x27B0, 0x27B0},  // ➰
    {0x27BF, 0x27BF},  // ➿
    {0x2B1B, 0x2B1C},  // ⬛ ⬜
    {0x2B50, 0x2B50},  // ⭐
    {0x2B55, 0x2B55},  // ⭕
};

constexpr bool isSorted() {
  for (std::size_t i = 0; i < std::size(kEmojiByDefault); ++i) {
    if (kEmojiByDefault[i].first > kEmojiByDefault[i].last) return false;
    if (i > 0 && kEmojiByDefault[i - 1].last >= kEmojiByDefault[i].first) return false;
  }
  return true;
}
static_assert(isSorted(), "the ranges are looked up by a binary search");

}  // namespace

bool EmojiPresentation::isEmojiByDefault(char32_t codePoint) {
  // The tags and the variation selectors of the special-purpose plane qualify what stands before
  // them and are no emoji of their own.
  if (codePoint >= 0xE0000 && codePoint <= 0xEFFFF) return false;
  if (codePoint > 0xFFFF) return true;
  if (codePoint < std::begin(kEmojiByDefault)->first || codePoint > std::prev(std::end(kEmojiByDefault))->last)
    return false;
  // The first range that ends at or behind the code point.
  const Range* range = std::lower_bound(std::begin(kEmojiByDefault), std::end(kEmojiByDefault), codePoint,
                                        [](const Range& r, char32_t c) { return r.last < c; });
  return range != std::end(kEmojiByDefault) && range->first <= codePoint;
}

bool EmojiPresentation::isKeycapBase(char32_t codePoint) {
  return (codePoint >= U'0' && codePoint <= U'9') || codePoint == U'#' || codePoint == U'*';
}

bool EmojiPresentation::asksForEmoji(char32_t previous, char32_t codePoint, char32_t next) {
  // A keycap's frame around anything but a digit, '#' or '*' is no emoji: the colour font has no
  // glyph for what it frames.
  if (codePoint == CombiningKeycap) return isKeycapBase(previous);
  if (next == EmojiSelector) return true;
  return next != TextSelector && isEmojiByDefault(codePoint);
}

QString EmojiPresentation::emojiForm(const QString& emoji) {
  const QList<uint> codePoints = emoji.toUcs4();
  if (codePoints.size() != 1 || isEmojiByDefault(codePoints.first())) return emoji;
  return emoji + QChar(EmojiSelector);
}
