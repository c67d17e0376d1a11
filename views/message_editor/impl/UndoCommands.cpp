/*
 * Carries out typed characters, insertions and deletions on two copies of the content: the
 * document and the undo stack's mirror. Positions count alike in both, since an emoticon is one
 * character in each. The constructors take the new text from the document and the old text from
 * the mirror, so a command must be built after the document has changed and before its first redo
 * updates the mirror.
 */
#include "views/message_editor/impl/UndoCommands.h"

#include <QTextCursor>
#include <QTextDocument>

#include "views/message_editor/impl/TextEdit.h"

namespace text_message_editor_gui_impl {

namespace {

// With start equal to end the cursor selects nothing and marks a place to insert at.
QTextCursor undoCommandsSelection(QTextDocument* document, int start, int end) {
  QTextCursor cursor(document);
  Utils::select(&cursor, start, end);
  return cursor;
}

}  // namespace

CharInputUndoCommand::CharInputUndoCommand(int position, UndoStack* stack)
    : UndoCommandBase(stack, CharInput, nullptr), m_position(position) {
  m_text = undoCommandsSelection(document(), position, position + 1).selectedText();
}

CharInputUndoCommand::CharInputUndoCommand(const CharInputUndoCommand* other)
    : UndoCommandBase(other), m_position(other->m_position), m_text(other->m_text) {}

UndoCommandBase* CharInputUndoCommand::clone() const { return new CharInputUndoCommand(this); }

bool CharInputUndoCommand::mergeWith(const UndoCommandBase* other) {
  const auto* input = static_cast<const CharInputUndoCommand*>(other);
  // A character joins if it directly follows the text: "ab" at 5 takes "c" at 7, as 5 + 2 = 7. A
  // command with children stays apart, since their substitutions belong to that one step.
  if (childCount() != 0 || other->childCount() != 0 || input->m_text.size() != 1 ||
      m_position + m_text.size() != input->m_position) {
    return false;
  }
  m_text += input->m_text;
  return true;
}

void CharInputUndoCommand::doRedo() {
  stringPtr()->insert(m_position, StringWithEmoticons(m_text));
  if (!isFirstRedo()) undoCommandsSelection(document(), m_position, m_position).insertText(m_text);
}

void CharInputUndoCommand::doUndo() {
  stringPtr()->remove(m_position, m_text.size());
  undoCommandsSelection(document(), m_position, m_position + int(m_text.size())).removeSelectedText();
}

TextInsertUndoCommand::TextInsertUndoCommand(int position, int charsRemoved, int charsAdded, UndoStack* stack)
    : UndoCommandBase(stack, TextInsert, nullptr),
      m_position(position),
      m_removed(stringPtr()->mid(position, charsRemoved)) {
  // A pure removal leaves m_inserted empty, and undo then inserts the old text instead of
  // replacing.
  if (charsAdded != 0) {
    m_inserted = StringWithEmoticons::fromSelection(undoCommandsSelection(document(), position, position + charsAdded));
  }
}

TextInsertUndoCommand::TextInsertUndoCommand(const TextInsertUndoCommand* other)
    : UndoCommandBase(other),
      m_position(other->m_position),
      m_removed(other->m_removed),
      m_inserted(other->m_inserted) {}

UndoCommandBase* TextInsertUndoCommand::clone() const { return new TextInsertUndoCommand(this); }

void TextInsertUndoCommand::doRedo() {
  if (!m_removed.isEmpty()) {
    stringPtr()->replace(m_position, m_removed.length(), m_inserted);
  } else {
    stringPtr()->insert(m_position, m_inserted);
  }
  if (!isFirstRedo()) {
    // The cursor spans the removed text, so that the insertion takes its place.
    StringWithEmoticons::insertStringInDocument(
        undoCommandsSelection(document(), m_position, m_position + int(m_removed.length())), m_inserted);
  }
}

void TextInsertUndoCommand::doUndo() {
  if (!m_inserted.isEmpty()) {
    stringPtr()->replace(m_position, m_inserted.length(), m_removed);
  } else {
    stringPtr()->insert(m_position, m_removed);
  }
  StringWithEmoticons::insertStringInDocument(
      undoCommandsSelection(document(), m_position, m_position + int(m_inserted.length())), m_removed);
}

TextDeleteUndoCommand::TextDeleteUndoCommand(int position, int charsRemoved, UndoStack* stack)
    : UndoCommandBase(stack, TextDelete, nullptr),
      m_position(position),
      m_removed(stringPtr()->mid(position, charsRemoved)) {}

TextDeleteUndoCommand::TextDeleteUndoCommand(const TextDeleteUndoCommand* other)
    : UndoCommandBase(other), m_position(other->m_position), m_removed(other->m_removed) {}

UndoCommandBase* TextDeleteUndoCommand::clone() const { return new TextDeleteUndoCommand(this); }

bool TextDeleteUndoCommand::mergeWith(const UndoCommandBase* other) {
  const auto* deletion = static_cast<const TextDeleteUndoCommand*>(other);
  // The newer deletion must be of one character, while this one may already have grown.
  if (childCount() != 0 || other->childCount() != 0 || deletion->m_removed.length() != 1) return false;
  // Delete leaves the cursor in place: "a" removed at 4, then "b" at 4, gives "ab" at 4.
  if (deletion->m_position == m_position) {
    m_removed.append(deletion->m_removed);
    return true;
  }
  // Backspace moves left: "b" removed at 5, then "a" at 4, gives "ab" at 4, so the position moves
  // too.
  if (m_position == deletion->m_position + 1) {
    m_position = deletion->m_position;
    m_removed.prepend(deletion->m_removed);
    return true;
  }
  return false;
}

void TextDeleteUndoCommand::doRedo() {
  stringPtr()->remove(m_position, m_removed.length());
  if (!isFirstRedo()) {
    undoCommandsSelection(document(), m_position, m_position + int(m_removed.length())).removeSelectedText();
  }
}

void TextDeleteUndoCommand::doUndo() {
  stringPtr()->insert(m_position, m_removed);
  // Goes through StringWithEmoticons rather than plain insertText, so that emoticons return with
  // their formats.
  StringWithEmoticons::insertStringInDocument(undoCommandsSelection(document(), m_position, m_position), m_removed);
}

}  // namespace text_message_editor_gui_impl
