/*
 * Implements the TextMessageEditor interface on top of one TextEdit created in the constructor.
 * Text, selection and undo history live in that field, so this class has no copy of them to keep
 * in step. Its own work is limited to geometry, snapshot wrapping and the creation of standard
 * actions.
 */
#pragma once
// The message editor widget: a frame around the text field, to which it forwards every operation
// and whose signals it passes on. It grows with the text field's lines.
#include "views/message_editor/TextMessageEditor.h"

class TextMessageEditorViewConfig;

namespace text_message_editor_gui_impl {

class TextEdit;

class TextMessageEditorImpl : public TextMessageEditor {
  Q_OBJECT

 public:
  TextMessageEditorImpl(TextMessageEditorViewConfig* config, QWidget* parent);

  // Gives access to the inner field without passing on ownership; the pointer is valid as long as
  // this widget keeps its child.
  TextEdit* textEdit() const { return m_textEdit; }

  void setSpellChecker(TextMessageEditorSpellChecker* spellChecker) override;
  bool isEmpty() const override;
  void cut() override;
  void copy() override;
  bool hasSelection() const override;
  QString selectedText() const override;
  QString text() const override;
  void setText(const QString& text) override;
  void insertText(const QString& text) override;
  void finishEdit() override;
  void clear() override;
  void redo() override;
  void undo() override;
  bool isRedoAvailable() const override;
  bool isUndoAvailable() const override;
  void insertEmoticon(const Emoticon* emoticon) override;
  void setPlaceholderText(const QString& text) override;
  void setMonospacedFontEnabled(bool enabled) override;
  TextMessageEditorSnapshot makeSnapshot() const override;
  void restoreFromSnapshot(const TextMessageEditorSnapshot& snapshot) override;
  void setTextCompleter(TextCompleter* completer) override;
  // Returns a new action on each call, or null for an unknown value.
  QAction* createStandardAction(TextMessageEditor::StandardAction action, QObject* parent) const override;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  // Handles changes of margins and layout requests from the field; other events go to QFrame.
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Child of this widget, deleted with it by Qt. Set once in the constructor and used everywhere
  // without a null check.
  TextEdit* m_textEdit;
};

}  // namespace text_message_editor_gui_impl
