/*
 * Splits a text block into tokens with the attached checker and underlines the words it rejects.
 * Attaching a checker rehighlights the whole document, and so does its configured signal later on.
 */
#include "views/message_editor/impl/SpellCheckHighlighter.h"

#include "views/message_editor/TextMessageEditorSpellChecker.h"
#include "views/message_editor/impl/TextEdit.h"

namespace text_message_editor_gui_impl {

SpellCheckHighlighter::SpellCheckHighlighter(TextEdit* textEdit, QTextDocument* document)
    : QSyntaxHighlighter(document), m_textEdit(textEdit) {
  m_errorFormat.setProperty(QTextFormat::TextUnderlineColor, QColor(Qt::red));
  m_errorFormat.setUnderlineStyle(QTextCharFormat::DashDotLine);
}

void SpellCheckHighlighter::setSpellChecker(TextMessageEditorSpellChecker* checker) {
  if (checker == m_spellChecker) return;
  // Cuts the old checker's signals to this object only; otherwise its configured signal would go
  // on triggering rehighlights.
  if (m_spellChecker) disconnect(m_spellChecker, nullptr, this, nullptr);
  m_spellChecker = checker;
  if (!checker) return;
  rehighlight();
  connect(checker, &TextMessageEditorSpellChecker::configured, this, &QSyntaxHighlighter::rehighlight);
}

void SpellCheckHighlighter::highlightBlock(const QString& text) {
  if (!m_spellChecker || !m_spellChecker->isEnabled()) return;
  // Caret relative to this block: caret 107 in a block starting at 100 gives 7. A caret in an
  // earlier block gives a negative number.
  const int caret = m_textEdit->textCursor().position() - currentBlock().position();
  const bool typing = m_textEdit->isTyping();
  for (const TextToken& token : m_spellChecker->splitTextIntoTokens(text)) {
    if (token.type != TextToken::Word) continue;
    // Both ends count, so a caret right behind the last letter still belongs to the word.
    const bool underCaret = token.pos <= caret && token.endPos() >= caret;
    if (typing && underCaret) continue;
    if (!m_spellChecker->isWordCorrect(token.text)) setFormat(token.pos, int(token.text.size()), m_errorFormat);
  }
}

}  // namespace text_message_editor_gui_impl

#include "views/message_editor/impl/moc_SpellCheckHighlighter.cpp"
