#pragma once
// Underlines misspelt words of the editor's document as display formats (the text and the undo
// history stay untouched). The word at the caret is left alone while the user is typing it.
#include <QPointer>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class TextMessageEditorSpellChecker;

namespace text_message_editor_gui_impl {

class TextEdit;

class SpellCheckHighlighter : public QSyntaxHighlighter {
  Q_OBJECT

 public:
  SpellCheckHighlighter(TextEdit* textEdit, QTextDocument* document);

  // Null when none is attached or it has been deleted.
  TextMessageEditorSpellChecker* spellChecker() const { return m_spellChecker; }
  void setSpellChecker(TextMessageEditorSpellChecker* checker);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  TextEdit* m_textEdit;
  QPointer<TextMessageEditorSpellChecker> m_spellChecker;
  QTextCharFormat m_errorFormat;
};

}  // namespace text_message_editor_gui_impl
