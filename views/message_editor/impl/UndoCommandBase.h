#pragma once
// One step of the editor's undo history. A command works on the document and on the undo stack's
// mirror of it; its children (emoticon substitutions) run behind it on redo and before it on undo,
// all inside one edit block, so that a step shows as one change.
#include <QList>

class QTextDocument;

namespace text_message_editor_gui_impl {

class StringWithEmoticons;
class TextEdit;
class UndoStack;

class UndoCommandBase {
 public:
  enum CommandType : qint32 {
    CharInput = 1,
    TextInsert = 2,
    TextDelete = 3,
    EmoticonsSubstitute = 4,
  };

  // With a parent, the command becomes the parent's last child and belongs to it.
  UndoCommandBase(UndoStack* stack, CommandType type, UndoCommandBase* parent);
  // Copies the children as clones.
  explicit UndoCommandBase(const UndoCommandBase* other);
  virtual ~UndoCommandBase();
  UndoCommandBase(const UndoCommandBase&) = delete;
  UndoCommandBase& operator=(const UndoCommandBase&) = delete;

  virtual UndoCommandBase* clone() const = 0;
  // Called on the older command with a newer one of the same merge id.
  virtual bool mergeWith(const UndoCommandBase* other);

  CommandType type() const { return m_type; }
  // -1: never merges.
  int id() const;
  int childCount() const { return int(m_children.size()); }
  const QList<UndoCommandBase*>& children() const { return m_children; }
  TextEdit* textEdit() const;
  QTextDocument* document() const;
  StringWithEmoticons* stringPtr() const;
  UndoStack* stack() const { return m_stack; }
  void setTargetStack(UndoStack* stack);

  void undo();
  void redo();

 protected:
  virtual void doUndo() = 0;
  virtual void doRedo() = 0;
  // The change is already in the document on the first redo: only the mirror follows it then.
  bool isFirstRedo() const { return m_isFirstRedo; }

 private:
  UndoStack* m_stack;
  QList<UndoCommandBase*> m_children;
  CommandType m_type;
  bool m_isFirstRedo = true;
};

}  // namespace text_message_editor_gui_impl
