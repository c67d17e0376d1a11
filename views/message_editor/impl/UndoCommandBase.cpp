/*
 * Runs a command and its children as one unit, in mirrored order for redo and undo, and hands them
 * the stack's document and mirror. Copying gives a tree of clones that still point at the old
 * stack until setTargetStack moves them.
 */
#include "views/message_editor/impl/UndoCommandBase.h"

#include <QTextCursor>
#include <QTextDocument>

#include "views/message_editor/impl/UndoStack.h"

namespace text_message_editor_gui_impl {

UndoCommandBase::UndoCommandBase(UndoStack* stack, CommandType type, UndoCommandBase* parent)
    : m_stack(stack), m_type(type) {
  if (parent) parent->m_children.append(this);
}

UndoCommandBase::UndoCommandBase(const UndoCommandBase* other)
    : m_stack(other->m_stack), m_type(other->m_type), m_isFirstRedo(other->m_isFirstRedo) {
  for (const UndoCommandBase* child : other->m_children) m_children.append(child->clone());
}

UndoCommandBase::~UndoCommandBase() { qDeleteAll(m_children); }

bool UndoCommandBase::mergeWith(const UndoCommandBase*) { return false; }

// Each merging id must stand for one class, because the mergeWith overrides cast the other command
// statically.
int UndoCommandBase::id() const {
  switch (m_type) {
    case CharInput:
      return 1;
    case TextDelete:
      return 2;
    default:
      return -1;
  }
}

TextEdit* UndoCommandBase::textEdit() const { return m_stack->textEdit(); }

QTextDocument* UndoCommandBase::document() const { return m_stack->textDocument(); }

StringWithEmoticons* UndoCommandBase::stringPtr() const { return m_stack->stringPtr(); }

void UndoCommandBase::setTargetStack(UndoStack* stack) {
  m_stack = stack;
  for (UndoCommandBase* child : m_children) child->setTargetStack(stack);
}

void UndoCommandBase::undo() {
  QTextCursor block(document());
  block.beginEditBlock();
  // Later children were made on the result of earlier ones, so they go back last to first, before
  // doUndo needs its own text at its place.
  for (auto it = m_children.crbegin(); it != m_children.crend(); ++it) (*it)->undo();
  doUndo();
  block.endEditBlock();
}

void UndoCommandBase::redo() {
  QTextCursor block(document());
  block.beginEditBlock();
  doRedo();
  for (UndoCommandBase* child : m_children) child->redo();
  block.endEditBlock();
  // Cleared after doRedo has read it; clones copy the flag.
  m_isFirstRedo = false;
}

}  // namespace text_message_editor_gui_impl
