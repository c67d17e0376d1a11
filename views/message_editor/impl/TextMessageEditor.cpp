/*
 * Lets editor implementations wrap and unwrap snapshot data, and finds the token at a text
 * position for a spell checker.
 */
#include "views/message_editor/TextMessageEditor.h"

#include "views/message_editor/TextMessageEditorSpellChecker.h"

TextMessageEditor::TextMessageEditor(QWidget* parent) : QFrame(parent) {}

TextMessageEditorSnapshot TextMessageEditor::makeSnapshotWithImpl(TextMessageEditorSnapshotData* impl) {
  return TextMessageEditorSnapshot(impl);
}

TextMessageEditorSnapshotData* TextMessageEditor::getSnapshotImpl(const TextMessageEditorSnapshot& snapshot) {
  return snapshot.data();
}

TextToken TextMessageEditorSpellChecker::tokenAtPosition(const QString& text, int position) const {
  for (const TextToken& token : splitTextIntoTokens(text)) {
    // Both ends count, so a position where two tokens touch yields the earlier one in the list; no
    // match yields a default TextToken.
    if (token.pos <= position && token.endPos() >= position) return token;
  }
  return TextToken();
}

#include "views/message_editor/moc_TextMessageEditor.cpp"
#include "views/message_editor/moc_TextMessageEditorSpellChecker.cpp"
