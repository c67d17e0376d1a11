/*
 * Wraps a TextEdit in a frame, handing calls down to it and relaying its signals upward. The frame
 * places the field by hand: resizing or a change of margins fits the field into the contents
 * rectangle. In the other direction, a layout request makes the frame announce a new size hint,
 * which is the field's own plus the margins. The layout around the frame can then resize it, which
 * leads back to resizeEvent.
 */
#include "views/message_editor/impl/TextMessageEditorImpl.h"

#include <QEvent>

#include "views/message_editor/impl/EditActions.h"
#include "views/message_editor/impl/TextEdit.h"
#include "views/message_editor/impl/TextMessageEditorSnapshotImpl.h"

// Callers get the base class pointer, so they needn't know the implementing class; the parent
// widget, if given, owns the result as usual in Qt.
TextMessageEditor* TextMessageEditor::createInstance(TextMessageEditorViewConfig* config, QWidget* parent) {
  return new text_message_editor_gui_impl::TextMessageEditorImpl(config, parent);
}

namespace text_message_editor_gui_impl {

TextMessageEditorImpl::TextMessageEditorImpl(TextMessageEditorViewConfig* config, QWidget* parent)
    : TextMessageEditor(parent), m_textEdit(TextEdit::createImpl(config, this)) {
  m_textEdit->move(0, 0);
  // Focus given to the frame goes to the text field, so callers can call setFocus on the editor
  // itself.
  setFocusProxy(m_textEdit);
  // Signals are connected straight to signals, so whatever the field emits reaches the listeners
  // of the editor without a slot in between. A signal added to TextEdit needs its own line here to
  // get out.
  connect(m_textEdit, &TextEdit::sendOrUpdateMessage, this, &TextMessageEditor::sendOrUpdateMessage);
  connect(m_textEdit, &TextEdit::sendFiles, this, &TextMessageEditor::sendFiles);
  connect(m_textEdit, &TextEdit::sendImage, this, &TextMessageEditor::sendImage);
  connect(m_textEdit, &TextEdit::sendPicture, this, &TextMessageEditor::sendPicture);
  // The field's signal returns a bool, so this connection has to stay direct: a queued one can't
  // hand a result back to the emitter.
  connect(m_textEdit, &TextEdit::editLastTextMessageRequested, this, &TextMessageEditor::editLastTextMessageRequested);
  connect(m_textEdit, &TextEdit::cancelTextMessageEditingRequested, this,
          &TextMessageEditor::cancelTextMessageEditingRequested);
  connect(m_textEdit, &TextEdit::typingStatusChanged, this, &TextMessageEditor::typingStatusChanged);
  connect(m_textEdit, &TextEdit::textChanged, this, &TextMessageEditor::textChanged);
  connect(m_textEdit, &TextEdit::selectionChanged, this, &TextMessageEditor::selectionChanged);
  connect(m_textEdit, &TextEdit::redoAvailable, this, &TextMessageEditor::redoAvailable);
  connect(m_textEdit, &TextEdit::undoAvailable, this, &TextMessageEditor::undoAvailable);
}

void TextMessageEditorImpl::setSpellChecker(TextMessageEditorSpellChecker* spellChecker) {
  m_textEdit->setSpellChecker(spellChecker);
}
bool TextMessageEditorImpl::isEmpty() const { return m_textEdit->isEmpty(); }
void TextMessageEditorImpl::cut() { m_textEdit->doCut(); }
void TextMessageEditorImpl::copy() { m_textEdit->doCopy(); }
bool TextMessageEditorImpl::hasSelection() const { return m_textEdit->hasSelection(); }
QString TextMessageEditorImpl::selectedText() const { return m_textEdit->selectedText(); }
QString TextMessageEditorImpl::text() const { return m_textEdit->getMessageText(); }
void TextMessageEditorImpl::setText(const QString& text) { m_textEdit->setMessageText(text); }
void TextMessageEditorImpl::insertText(const QString& text) { m_textEdit->doInsert(text); }
void TextMessageEditorImpl::finishEdit() { m_textEdit->finishEdit(); }
void TextMessageEditorImpl::clear() { m_textEdit->doClear(); }
void TextMessageEditorImpl::redo() { m_textEdit->doRedo(); }
void TextMessageEditorImpl::undo() { m_textEdit->doUndo(); }
bool TextMessageEditorImpl::isRedoAvailable() const { return m_textEdit->isRedoAvailable(); }
bool TextMessageEditorImpl::isUndoAvailable() const { return m_textEdit->isUndoAvailable(); }
void TextMessageEditorImpl::insertEmoticon(const Emoticon* emoticon) { m_textEdit->insertEmoticon(emoticon); }
void TextMessageEditorImpl::setPlaceholderText(const QString& text) { m_textEdit->setPlaceholderText(text); }
void TextMessageEditorImpl::setMonospacedFontEnabled(bool enabled) { m_textEdit->setMonospacedFontEnabled(enabled); }

TextMessageEditorSnapshot TextMessageEditorImpl::makeSnapshot() const {
  // The field hands over a snapshot with one reference owned by the caller; it goes straight into
  // the wrapper and no pointer is kept here.
  return makeSnapshotWithImpl(m_textEdit->makeSnapshot());
}

void TextMessageEditorImpl::restoreFromSnapshot(const TextMessageEditorSnapshot& snapshot) {
  // The cast yields null if the snapshot holds no data or data of another type, and the field
  // treats null as a request to empty itself.
  m_textEdit->restoreFromSnapshot(dynamic_cast<const TextMessageEditorSnapshotImpl*>(getSnapshotImpl(snapshot)));
}

void TextMessageEditorImpl::setTextCompleter(TextCompleter* completer) { m_textEdit->setTextCompleter(completer); }

QAction* TextMessageEditorImpl::createStandardAction(TextMessageEditor::StandardAction action, QObject* parent) const {
  // The actions are given the inner text field, not this frame, so they work on the TextEdit
  // interface directly; parent becomes the owner-to-be passed to each action.
  switch (action) {
    case Cut:
      return new CutAction(m_textEdit, parent);
    case Copy:
      return new CopyAction(m_textEdit, parent);
    case Paste:
      return new PasteAction(m_textEdit, parent);
    case Undo:
      return new UndoAction(m_textEdit, parent);
    case Redo:
      return new RedoAction(m_textEdit, parent);
    case SelectAll:
      return new SelectAllAction(m_textEdit, parent);
  }
  // Reached only for a value that matches no case, so callers must be ready for null. As the
  // switch has no default label, compilers can warn about an enumerator without a case.
  return nullptr;
}

QSize TextMessageEditorImpl::sizeHint() const {
  const QMargins margins = contentsMargins();
  // The margins are added on both sides: a field asking for 200 by 40 inside margins of 2 makes
  // the frame ask for 204 by 44.
  return m_textEdit->sizeHint() + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize TextMessageEditorImpl::minimumSizeHint() const {
  const QMargins margins = contentsMargins();
  // Uses the same margins as sizeHint; a change to one sum has to be made in the other, or the
  // minimum and preferred sizes would no longer fit together.
  return m_textEdit->minimumSizeHint() + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

bool TextMessageEditorImpl::event(QEvent* event) {
  switch (event->type()) {
    // Margins can change while the frame keeps its size, in which case no resizeEvent comes; the
    // field has to be fitted here as well. The event still goes on to QFrame.
    case QEvent::ContentsRectChange:
      m_textEdit->setGeometry(contentsRect());
      break;
    // Qt posts this to a parent without a layout when a child calls updateGeometry, for instance
    // after its size hint has changed.
    case QEvent::LayoutRequest:
      event->accept();
      // Passes the request on to the layout around the frame only if the field doesn't already
      // have the size it wants. The field isn't resized here; that follows once the frame gets its
      // new size.
      if (m_textEdit->size() != m_textEdit->sizeHint()) updateGeometry();
      return true;
    default:
      break;
  }
  return QFrame::event(event);
}

// The event isn't needed, as contentsRect() already reflects the new size when it arrives.
void TextMessageEditorImpl::resizeEvent(QResizeEvent*) { m_textEdit->setGeometry(contentsRect()); }

}  // namespace text_message_editor_gui_impl

#include "views/message_editor/impl/moc_TextMessageEditorImpl.cpp"
