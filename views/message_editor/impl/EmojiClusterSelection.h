#pragma once
// The emoji cluster beside the cursor, for the keys that remove a character. Qt's Backspace takes
// one code point: behind an emoji that is its selector, skin tone or last joined piece alone, and
// behind an emoticon of the set the U+FE0F written behind its object, so that what stays looks the
// same and asks for a second key. Text that is no emoji (an accent behind its letter, the letters
// of a conjunct) keeps losing one code point at a time, as the user corrects it.
class QTextCursor;

namespace text_message_editor_gui_impl {

class EmojiClusterSelection {
 public:
  EmojiClusterSelection() = delete;

  enum class Side { Before, After };

  // A cursor selecting the emoji cluster of more than one code point that ends (Before) or starts
  // (After) at the cursor, which has no selection; a null cursor when none does.
  static QTextCursor select(const QTextCursor& cursor, Side side);
};

}  // namespace text_message_editor_gui_impl
