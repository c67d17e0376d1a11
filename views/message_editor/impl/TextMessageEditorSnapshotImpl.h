#pragma once
// What a snapshot of the message editor holds: its undo history with the mirror of the content,
// the selection and the font mode. Never changed after it is made; the public handle counts the
// references.
#include <memory>

#include "core/prime/StartEndRange.h"
#include "views/message_editor/TextMessageEditorSnapshot.h"
#include "views/message_editor/impl/UndoStack.h"

namespace text_message_editor_gui_impl {

class TextMessageEditorSnapshotImpl : public TextMessageEditorSnapshotData {
 public:
  TextMessageEditorSnapshotImpl(std::unique_ptr<const UndoStackSnapshot> undoStackSnapshot,
                                const StartEndRange& selection, bool isMonospacedFontEnabled)
      : m_undoStackSnapshot(std::move(undoStackSnapshot)),
        m_selection(selection),
        m_isMonospacedFontEnabled(isMonospacedFontEnabled) {}

  const std::unique_ptr<const UndoStackSnapshot>& undoStackSnapshot() const { return m_undoStackSnapshot; }
  const StartEndRange& selection() const { return m_selection; }
  bool isMonospacedFontEnabled() const { return m_isMonospacedFontEnabled; }

 private:
  const std::unique_ptr<const UndoStackSnapshot> m_undoStackSnapshot;
  const StartEndRange m_selection;
  const bool m_isMonospacedFontEnabled;
};

}  // namespace text_message_editor_gui_impl
