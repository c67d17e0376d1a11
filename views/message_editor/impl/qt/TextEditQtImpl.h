/*
 * Declares the adapter between the TextEdit interface and the Qt editor. Callers use the interface
 * and listen to its signals, while the editor does the work and holds the state; the undo
 * commands, too, reach the document through this class.
 */
#pragma once
// The text field of the message editor over the Qt text editor, which fills it.
#include "views/message_editor/impl/TextEdit.h"

namespace text_message_editor_gui_impl {

class TextEditor;

class TextEditQtImpl : public TextEdit {
  Q_OBJECT

 public:
  TextEditQtImpl(TextMessageEditorViewConfig* config, QWidget* parent);

  // The editor belongs to this widget; callers must not delete it.
  TextEditor* editor() const { return m_editor; }

  TextMessageEditorSpellChecker* spellChecker() const override;
  void setSpellChecker(TextMessageEditorSpellChecker* spellChecker) override;
  void setTextCompleter(TextCompleter* completer) override;
  bool isEmpty() const override;
  bool isTyping() const override;
  bool isRedoAvailable() const override;
  bool isUndoAvailable() const override;
  void doCut() override;
  void doCopy() const override;
  void doInsert(const QString& text) override;
  void doClear() override;
  void doRedo() override;
  void doUndo() override;
  void finishEdit() override;
  bool hasSelection() const override;
  QString selectedText() const override;
  QString getMessageText() const override;
  void setMessageText(const QString& text) override;
  TextMessageEditorSnapshotImpl* makeSnapshot() const override;
  // Takes null as well, which empties the field.
  void restoreFromSnapshot(const TextMessageEditorSnapshotImpl* snapshot) override;
  void setMonospacedFontEnabled(bool enabled) override;
  void insertEmoticon(const Emoticon* emoticon) override;
  void rehighlight() override;
  void ensureCursorLineVisible() override;
  int linesCount() const override;
  bool canInsertFromMimeData(const QMimeData* data) const override;
  void insertFromMimeData(const QMimeData* data) override;
  QTextDocument* document() const override;
  void setTextCursor(const QTextCursor& cursor) override;
  void selectAll() override;
  QTextCursor textCursor() const override;
  void setPlaceholderText(const QString& text) override;

 protected:
  // Passes on focus that reaches this widget itself.
  void focusInEvent(QFocusEvent* event) override;

 private:
  // Null until the editor's constructor has returned, which matters for calls made back from
  // inside it. Deleted by Qt as a child widget.
  TextEditor* m_editor = nullptr;
};

}  // namespace text_message_editor_gui_impl
