#pragma once
// The editor's own undo history (the document's is off): every change of the document becomes a
// command; typed characters and single deletions in a row merge into one step; an input-method
// composition is one step; a mirror of the content (text with emoticon objects as U+FFFC and their
// formats) lets commands restore text together with its emoticons. A change that does not fit the
// mirror breaks the stack: recording, undo and redo stop until the text is set or cleared.
#include <QObject>
#include <QString>

#include <memory>

#include "views/message_editor/impl/StringWithEmoticons.h"

class QInputMethodEvent;
class QTextDocument;

namespace text_message_editor_gui_impl {

class TextEdit;
class UndoCommandBase;

class UndoStackSnapshot {
 public:
  UndoStackSnapshot() = default;
  ~UndoStackSnapshot();
  UndoStackSnapshot(const UndoStackSnapshot&) = delete;
  UndoStackSnapshot& operator=(const UndoStackSnapshot&) = delete;

  StringWithEmoticons m_string;
  QList<UndoCommandBase*> m_commands;
  int m_index = 0;
};

class UndoStack : public QObject {
  Q_OBJECT

 public:
  explicit UndoStack(TextEdit* textEdit);
  ~UndoStack() override;

  TextEdit* textEdit() const;
  QTextDocument* textDocument() const;
  StringWithEmoticons* stringPtr() { return &m_string; }
  const StringWithEmoticons& string() const { return m_string; }

  void createUndoCommandForContentsChange(int position, int charsRemoved, int charsAdded);
  void beginInputMethodProcessing();
  void createUndoCommandForInputMethodEvent(const QInputMethodEvent& event);
  void endInputMethodProcessing();
  bool isInputMethodProcessing() const { return m_isInputMethodProcessing; }
  int inputMethodStart() const { return m_inputMethodStart; }
  const QString& inputMethodText() const { return m_inputMethodText; }
  void setTextInsertionOnlyModeEnabled(bool enabled) { m_isTextInsertionOnlyModeEnabled = enabled; }
  bool isBroken() const { return m_isBroken; }

  // Takes the command over.
  void push(UndoCommandBase* command);
  void undo();
  void redo();
  bool canUndo() const { return m_index > 0; }
  bool canRedo() const { return m_index < m_commands.size(); }
  int index() const { return m_index; }
  const QList<UndoCommandBase*>& commands() const { return m_commands; }

  void reset() { reset(false); }
  // Drops the history, keeps the mirror (and a broken state).
  void clearStack() { reset(true); }
  void reset(bool keepText);

  std::unique_ptr<const UndoStackSnapshot> makeSnapshot() const;
  // The snapshot stays as it is and can be restored again.
  void restoreFromSnapshot(const std::unique_ptr<const UndoStackSnapshot>& snapshot);

 signals:
  void undoAvailable(bool available);
  void redoAvailable(bool available);

 private:
  bool ensureChangedInValidRange(int position, int* charsRemoved, int* charsAdded);
  void setBroken(const char* message);

  StringWithEmoticons m_string;
  QList<UndoCommandBase*> m_commands;
  int m_index = 0;
  int m_inputMethodStart = 0;
  QString m_inputMethodReplacedText;
  QString m_inputMethodText;
  bool m_isInputMethodProcessing = false;
  bool m_isTextInsertionOnlyModeEnabled = false;
  bool m_isBroken = false;
};

}  // namespace text_message_editor_gui_impl
