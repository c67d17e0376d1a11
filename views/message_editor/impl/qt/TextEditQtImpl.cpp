/*
 * Fits the Qt text editor into the TextEdit interface: it makes the editor, lays it out over the
 * whole widget, and passes calls down and signals up. State such as the content, the undo stack
 * and the typing status lives in the editor, so nothing here has to be kept in step. The editor
 * gets a pointer to this object while it is being built and may call back before m_editor is set;
 * isTyping and textCursor therefore allow for null, while the other forwards need the finished
 * editor.
 */
#include "views/message_editor/impl/qt/TextEditQtImpl.h"

#include <QVBoxLayout>

#include "views/message_editor/impl/TextMessageEditorSnapshotImpl.h"
#include "views/message_editor/impl/qt/TextEditor.h"

namespace text_message_editor_gui_impl {

TextEditQtImpl::TextEditQtImpl(TextMessageEditorViewConfig* config, QWidget* parent) : TextEdit(config, parent) {
  // Owned through the Qt parent. The editor's undo stack and highlighter are given this widget,
  // too, and reach the document through it.
  m_editor = new TextEditor(config, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_editor);
  // Focus given to this widget goes to the editor, where the keys are handled.
  setFocusProxy(m_editor);

  connect(m_editor, &TextEditor::sendOrUpdateMessage, this, &TextEdit::sendOrUpdateMessage);
  connect(m_editor, &TextEditor::sendFiles, this, &TextEdit::sendFiles);
  connect(m_editor, &TextEditor::sendImage, this, &TextEdit::sendImage);
  connect(m_editor, &TextEditor::sendPicture, this, &TextEdit::sendPicture);
  connect(m_editor, &TextEditor::editLastTextMessageRequested, this, &TextEdit::editLastTextMessageRequested);
  connect(m_editor, &TextEditor::cancelTextMessageEditingRequested, this,
          &TextEdit::cancelTextMessageEditingRequested);
  connect(m_editor, &TextEditor::typingStatusChanged, this, &TextEdit::typingStatusChanged);
  // The editor raises these QTextEdit signals for its own undo stack, as the document's history is
  // off.
  connect(m_editor, &QTextEdit::redoAvailable, this, &TextEdit::redoAvailable);
  connect(m_editor, &QTextEdit::selectionChanged, this, &TextEdit::selectionChanged);
  connect(m_editor, &QTextEdit::textChanged, this, &TextEdit::textChanged);
  connect(m_editor, &QTextEdit::undoAvailable, this, &TextEdit::undoAvailable);
}

TextMessageEditorSpellChecker* TextEditQtImpl::spellChecker() const { return m_editor->spellChecker(); }
void TextEditQtImpl::setSpellChecker(TextMessageEditorSpellChecker* spellChecker) {
  m_editor->setSpellChecker(spellChecker);
}
void TextEditQtImpl::setTextCompleter(TextCompleter* completer) { m_editor->setTextCompleter(completer); }
// Text being composed counts as content, though the document does not hold it yet.
bool TextEditQtImpl::isEmpty() const { return m_editor->isEmpty(); }
// The highlighter may ask while the editor is still being made.
bool TextEditQtImpl::isTyping() const { return m_editor && m_editor->isTyping(); }
bool TextEditQtImpl::isRedoAvailable() const { return m_editor->isRedoAvailable(); }
bool TextEditQtImpl::isUndoAvailable() const { return m_editor->isUndoAvailable(); }
void TextEditQtImpl::doCut() { m_editor->doCut(); }
void TextEditQtImpl::doCopy() const { m_editor->doCopy(); }
void TextEditQtImpl::doInsert(const QString& text) { m_editor->doInsert(text); }
void TextEditQtImpl::doClear() { m_editor->doClear(); }
void TextEditQtImpl::doRedo() { m_editor->doRedo(); }
void TextEditQtImpl::doUndo() { m_editor->doUndo(); }
void TextEditQtImpl::finishEdit() { m_editor->finishEdit(); }
bool TextEditQtImpl::hasSelection() const { return m_editor->hasSelection(); }
QString TextEditQtImpl::selectedText() const { return m_editor->selectedText(); }
QString TextEditQtImpl::getMessageText() const { return m_editor->getMessageText(); }
// Starts a new history: the loaded text cannot be undone.
void TextEditQtImpl::setMessageText(const QString& text) { m_editor->setMessageText(text); }
// The object is newly made at each call, and the editor keeps no pointer to it.
TextMessageEditorSnapshotImpl* TextEditQtImpl::makeSnapshot() const { return m_editor->makeSnapshot(); }
// A null snapshot is allowed: it empties the editor and turns the monospaced font off.
void TextEditQtImpl::restoreFromSnapshot(const TextMessageEditorSnapshotImpl* snapshot) {
  m_editor->restoreFromSnapshot(snapshot);
}
void TextEditQtImpl::setMonospacedFontEnabled(bool enabled) { m_editor->setMonospacedFontEnabled(enabled); }
void TextEditQtImpl::insertEmoticon(const Emoticon* emoticon) { m_editor->insertEmoticon(emoticon); }
void TextEditQtImpl::rehighlight() { m_editor->rehighlight(); }
void TextEditQtImpl::ensureCursorLineVisible() { m_editor->ensureCursorLineVisible(); }
int TextEditQtImpl::linesCount() const { return m_editor->linesCount(); }
bool TextEditQtImpl::canInsertFromMimeData(const QMimeData* data) const {
  return m_editor->canInsertFromMimeData(data);
}
// Files and pictures come back as send signals; text goes into the document.
void TextEditQtImpl::insertFromMimeData(const QMimeData* data) { m_editor->insertFromMimeData(data); }
QTextDocument* TextEditQtImpl::document() const { return m_editor->document(); }
void TextEditQtImpl::setTextCursor(const QTextCursor& cursor) { m_editor->setTextCursor(cursor); }
void TextEditQtImpl::selectAll() { m_editor->selectAll(); }
// A null cursor stands for an editor still being made.
QTextCursor TextEditQtImpl::textCursor() const { return m_editor ? m_editor->textCursor() : QTextCursor(); }
void TextEditQtImpl::setPlaceholderText(const QString& text) { m_editor->setPlaceholderText(text); }

void TextEditQtImpl::focusInEvent(QFocusEvent*) { m_editor->setFocus(Qt::OtherFocusReason); }

}  // namespace text_message_editor_gui_impl

#include "views/message_editor/impl/qt/moc_TextEditQtImpl.cpp"
