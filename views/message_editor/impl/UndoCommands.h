#pragma once
// The text commands of the editor's undo history: typed characters (merged while typed in a row),
// insertions (pastes, replaced selections, committed compositions; never merged) and deletions
// (merged for runs of Backspace or Delete).
#include <QString>

#include "views/message_editor/impl/StringWithEmoticons.h"
#include "views/message_editor/impl/UndoCommandBase.h"

namespace text_message_editor_gui_impl {

class CharInputUndoCommand : public UndoCommandBase {
 public:
  // The character is already in the document at the position.
  CharInputUndoCommand(int position, UndoStack* stack);
  explicit CharInputUndoCommand(const CharInputUndoCommand* other);

  UndoCommandBase* clone() const override;
  bool mergeWith(const UndoCommandBase* other) override;

  int position() const { return m_position; }
  const QString& text() const { return m_text; }

 protected:
  void doUndo() override;
  void doRedo() override;

 private:
  int m_position;
  QString m_text;
};

class TextInsertUndoCommand : public UndoCommandBase {
 public:
  // The document holds the new content, the mirror still the old one.
  TextInsertUndoCommand(int position, int charsRemoved, int charsAdded, UndoStack* stack);
  explicit TextInsertUndoCommand(const TextInsertUndoCommand* other);

  UndoCommandBase* clone() const override;

  int position() const { return m_position; }
  const StringWithEmoticons& removed() const { return m_removed; }
  const StringWithEmoticons& inserted() const { return m_inserted; }

 protected:
  void doUndo() override;
  void doRedo() override;

 private:
  int m_position;
  StringWithEmoticons m_removed;
  StringWithEmoticons m_inserted;
};

class TextDeleteUndoCommand : public UndoCommandBase {
 public:
  // The mirror still holds the removed characters.
  TextDeleteUndoCommand(int position, int charsRemoved, UndoStack* stack);
  explicit TextDeleteUndoCommand(const TextDeleteUndoCommand* other);

  UndoCommandBase* clone() const override;
  bool mergeWith(const UndoCommandBase* other) override;

  int position() const { return m_position; }
  const StringWithEmoticons& removed() const { return m_removed; }

 protected:
  void doUndo() override;
  void doRedo() override;

 private:
  int m_position;
  StringWithEmoticons m_removed;
};

}  // namespace text_message_editor_gui_impl
