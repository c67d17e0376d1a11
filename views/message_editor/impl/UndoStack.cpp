/*
 * Turns reported document changes and input-method events into commands and keeps them in a list
 * with an index that counts the applied ones. A change is first checked against the mirror, then
 * made into a command with its emoticon substitutions as children, and pushed, which runs its
 * first redo and brings the mirror level. Compositions take a separate path: the selection is
 * noted before Qt handles the event, and the command is made at commit. Undo and redo write to the
 * document themselves, so the caller must keep those changes from being recorded again.
 */
#include "views/message_editor/impl/UndoStack.h"

#include <QDebug>
#include <QInputMethodEvent>
#include <QTextCursor>
#include <QTextDocument>

#include "views/message_editor/impl/EmoticonsSubstituteUndoCommand.h"
#include "views/message_editor/impl/TextEdit.h"
#include "views/message_editor/impl/UndoCommands.h"

namespace text_message_editor_gui_impl {

UndoStackSnapshot::~UndoStackSnapshot() { qDeleteAll(m_commands); }

UndoStack::UndoStack(TextEdit* textEdit) : QObject(textEdit) {}

UndoStack::~UndoStack() { qDeleteAll(m_commands); }

// The cast holds because the constructor makes the TextEdit the parent; the stack must not be
// given another one.
TextEdit* UndoStack::textEdit() const { return static_cast<TextEdit*>(parent()); }

QTextDocument* UndoStack::textDocument() const { return textEdit()->document(); }

void UndoStack::setBroken(const char* message) {
  qCritical() << message;
  m_isBroken = true;
}

// Trims the counts Qt reports to what the mirror can follow, and breaks the stack when they do not
// fit. It must run while the mirror still holds the old content.
bool UndoStack::ensureChangedInValidRange(int position, int* charsRemoved, int* charsAdded) {
  const int removed = *charsRemoved;
  const int added = *charsAdded;
  if (removed == 0 && added == 0) return false;
  // The document counts its final paragraph separator, which the mirror does not hold.
  const int characterCount = textDocument()->characterCount();
  const int mirrorLength = int(m_string.length());
  if (position > characterCount) {
    setBroken("Change position is out of range");
    return false;
  }
  if (removed == 0) {
    if (position + added < characterCount) return true;
    // The added range reaches over the final separator: for "abc" the count is 4, so 4 added at 0
    // become 3.
    if (position + added == characterCount) {
      --*charsAdded;
      return true;
    }
    setBroken("Logical error while adding text");
    return false;
  }
  if (added == 0) {
    if (position + removed <= mirrorLength) return true;
    // Clearing "abc" may be reported as 4 removed against a mirror of 3; the extra one is the
    // separator.
    if (position + removed == mirrorLength + 1 && textDocument()->isEmpty()) {
      --*charsRemoved;
      return true;
    }
    setBroken("Logical error while removing text");
    return false;
  }
  if (position + removed <= mirrorLength && position + added < characterCount) return true;
  setBroken("Logical error while replacing text");
  return false;
}

void UndoStack::createUndoCommandForContentsChange(int position, int charsRemoved, int charsAdded) {
  if (m_isBroken) return;
  if (!ensureChangedInValidRange(position, &charsRemoved, &charsAdded)) return;
  // The trimming may have left nothing to record.
  if (charsRemoved + charsAdded == 0) return;
  UndoCommandBase* command = nullptr;
  // In this mode even a single character becomes an insertion, whose id of -1 keeps it from
  // merging.
  if (m_isTextInsertionOnlyModeEnabled) {
    command = new TextInsertUndoCommand(position, charsRemoved, charsAdded, this);
  } else if (charsAdded == 0) {
    command = new TextDeleteUndoCommand(position, charsRemoved, this);
  } else if (charsRemoved == 0 && charsAdded == 1) {
    command = new CharInputUndoCommand(position, this);
  } else {
    command = new TextInsertUndoCommand(position, charsRemoved, charsAdded, this);
  }
  // The substitutions must be children before the push, whose redo runs them with the command.
  EmoticonsSubstituteUndoCommandHelper(this).createEmoticonsSubstituteCommandsIfNeededInRange(
      position, position + charsAdded, command);
  push(command);
}

// Must run before Qt handles the event, which removes the selection. Further calls during a
// composition change nothing, so the first selection stays noted.
void UndoStack::beginInputMethodProcessing() {
  if (m_isBroken || m_isInputMethodProcessing) return;
  m_isInputMethodProcessing = true;
  const QTextCursor cursor = textEdit()->textCursor();
  m_inputMethodStart = cursor.selectionStart();
  m_inputMethodReplacedText = cursor.selectedText();
}

void UndoStack::createUndoCommandForInputMethodEvent(const QInputMethodEvent& event) {
  if (m_isBroken) return;
  if (event.preeditString().isEmpty() && event.commitString().isEmpty()) {
    // A composition begun over a selection removed it from the document; cancelled, it leaves that
    // removal behind, which the mirror and the history must follow.
    const int replaced = int(m_inputMethodReplacedText.size());
    // Tells whether the selection is really gone: with a mirror of 10 and 4 characters selected,
    // the document must hold 6, a count of 7 less the separator.
    if (m_isInputMethodProcessing && replaced > 0 &&
        textDocument()->characterCount() - 1 == m_string.length() - replaced) {
      push(new TextDeleteUndoCommand(m_inputMethodStart, replaced, this));
    }
    endInputMethodProcessing();
    return;
  }
  if (!event.commitString().isEmpty()) {
    m_inputMethodText = event.commitString();
    // Committing the very text that was selected leaves the content as it was, so no step is made.
    if (m_inputMethodText != m_inputMethodReplacedText) {
      auto* command = new TextInsertUndoCommand(m_inputMethodStart, int(m_inputMethodReplacedText.size()),
                                                int(m_inputMethodText.size()), this);
      EmoticonsSubstituteUndoCommandHelper(this).createEmoticonsSubstituteCommandsIfNeededInRange(
          m_inputMethodStart, m_inputMethodStart + int(m_inputMethodText.size()), command);
      push(command);
    }
    endInputMethodProcessing();
    return;
  }
  if (!m_isInputMethodProcessing) beginInputMethodProcessing();
  m_inputMethodText = event.preeditString();
}

void UndoStack::endInputMethodProcessing() {
  m_isInputMethodProcessing = false;
  m_inputMethodStart = 0;
  m_inputMethodReplacedText.clear();
  m_inputMethodText.clear();
}

void UndoStack::push(UndoCommandBase* command) {
  const int oldIndex = m_index;
  const int oldSize = int(m_commands.size());
  // Runs before any merge: the mirror must take in the change even if the command is then folded
  // into the last one and deleted.
  command->redo();
  while (m_commands.size() > m_index) delete m_commands.takeLast();
  bool merged = false;
  // Merging needs an index at the end of the list. With 3 commands and index 2, the undone third
  // is dropped and the new command starts its own step.
  if (oldIndex >= oldSize && !m_commands.isEmpty()) {
    UndoCommandBase* last = m_commands.last();
    if (last->id() != -1 && last->id() == command->id() && last->mergeWith(command)) {
      delete command;
      merged = true;
    }
  }
  if (!merged) {
    m_commands.append(command);
    ++m_index;
  }
  if (oldIndex < oldSize) emit redoAvailable(false);
  if (oldIndex <= 0) emit undoAvailable(true);
}

void UndoStack::undo() {
  if (m_isBroken || m_index < 1) return;
  --m_index;
  m_commands.at(m_index)->undo();
  if (m_index <= 0) emit undoAvailable(false);
  // Signals only the step from nothing to redo to one: with 3 commands, when the index falls to 2.
  if (m_index == m_commands.size() - 1) emit redoAvailable(true);
}

void UndoStack::redo() {
  if (m_isBroken || m_index >= m_commands.size()) return;
  ++m_index;
  m_commands.at(m_index - 1)->redo();
  if (m_index >= m_commands.size()) emit redoAvailable(false);
  if (m_index == 1) emit undoAvailable(true);
}

void UndoStack::reset(bool keepText) {
  const int oldIndex = m_index;
  const int oldSize = int(m_commands.size());
  qDeleteAll(m_commands);
  m_commands.clear();
  m_index = 0;
  if (!keepText) {
    m_string.clear();
    endInputMethodProcessing();
    m_isBroken = false;
  }
  if (oldIndex < oldSize) emit redoAvailable(false);
  if (oldIndex > 0) emit undoAvailable(false);
}

std::unique_ptr<const UndoStackSnapshot> UndoStack::makeSnapshot() const {
  auto snapshot = std::make_unique<UndoStackSnapshot>();
  snapshot->m_string = m_string;
  // Undone commands are cloned as well, so that redo works after restoring.
  for (const UndoCommandBase* command : m_commands) snapshot->m_commands.append(command->clone());
  snapshot->m_index = m_index;
  return snapshot;
}

void UndoStack::restoreFromSnapshot(const std::unique_ptr<const UndoStackSnapshot>& snapshot) {
  {
    // The reset's signals would tell of a passing state; the final one is sent at the end.
    const QSignalBlocker blocker(this);
    reset(true);
  }
  m_string = snapshot->m_string;
  for (const UndoCommandBase* command : snapshot->m_commands) {
    UndoCommandBase* copy = command->clone();
    // The clones still point at the stack the snapshot was taken from.
    copy->setTargetStack(this);
    m_commands.append(copy);
  }
  m_index = snapshot->m_index;
  m_isInputMethodProcessing = false;
  QTextCursor cursor(textDocument());
  cursor.select(QTextCursor::Document);
  // Writes the whole mirror into the document. The caller must have recording off, or this would
  // be taken for a new change.
  StringWithEmoticons::insertStringInDocument(cursor, m_string);
  emit redoAvailable(m_index < m_commands.size());
  emit undoAvailable(m_index > 0);
}

}  // namespace text_message_editor_gui_impl

#include "views/message_editor/impl/moc_UndoStack.cpp"
