/*
 * Implements the edit commands as actions that enable and disable themselves to match the text
 * edit. A constructor first connects the signal its state depends on, if there is one, then calls
 * setUp(), which hooks up the trigger and the edit's enabled state and runs adjust() once. A
 * trigger calls the edit and then gives it the focus back; without an edit it does nothing.
 */
#include "views/message_editor/impl/EditActions.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QMimeData>

#include "look/Glyphs.h"
#include "views/message_editor/impl/Msg.h"
#include "views/message_editor/impl/TextEdit.h"

namespace text_message_editor_gui_impl {

AbstractAction::AbstractAction(const QString& text, TextEdit* textEdit, QObject* parent)
    : MAction(text, parent), m_textEdit(textEdit) {}

// Called from the subclass constructors, since a virtual call made in this class's own constructor
// would not reach the subclass.
void AbstractAction::setUp(QKeySequence::StandardKey shortcut, const SvgIcon& icon) {
  setShortcut(QKeySequence(shortcut));
  setSvgIcon(icon);
  connect(this, &QAction::triggered, this, &AbstractAction::onTriggered);
  // Qt reports a change of the enabled state as an event to the widget, so the action has to
  // filter the edit's events to learn of it.
  if (m_textEdit) m_textEdit->installEventFilter(this);
  adjust();
}

bool AbstractAction::eventFilter(QObject* watched, QEvent* event) {
  // The type first: the edit's own teardown sends events here too, and comparing through the
  // pointer casts an object that is no TextEdit any more.
  if (event->type() == QEvent::EnabledChange && watched == m_textEdit) adjust();
  // The edit still receives the event; the filter only listens.
  return false;
}

// The condition common to all the actions. Subclasses with a further condition call this first and
// then only narrow the result.
void AbstractAction::adjust() { setEnabled(m_textEdit && m_textEdit->isEnabled()); }

void AbstractAction::restoreFocus() const {
  if (m_textEdit) m_textEdit->setFocus(Qt::OtherFocusReason);
}

UndoAction::UndoAction(TextEdit* textEdit, QObject* parent) : AbstractAction(Msg::undo(), textEdit, parent) {
  if (textEdit) connect(textEdit, &TextEdit::undoAvailable, this, &UndoAction::adjust);
  setUp(QKeySequence::Undo, Glyphs::undo());
}

void UndoAction::adjust() {
  AbstractAction::adjust();
  // Being enabled at this point implies that the edit exists, so textEdit() needs no null test of
  // its own.
  if (isEnabled()) setEnabled(textEdit()->isUndoAvailable());
}

void UndoAction::onTriggered() {
  if (!textEdit()) return;
  textEdit()->doUndo();
  restoreFocus();
}

RedoAction::RedoAction(TextEdit* textEdit, QObject* parent) : AbstractAction(Msg::redo(), textEdit, parent) {
  if (textEdit) connect(textEdit, &TextEdit::redoAvailable, this, &RedoAction::adjust);
  setUp(QKeySequence::Redo, Glyphs::redo());
}

void RedoAction::adjust() {
  AbstractAction::adjust();
  if (isEnabled()) setEnabled(textEdit()->isRedoAvailable());
}

void RedoAction::onTriggered() {
  if (!textEdit()) return;
  textEdit()->doRedo();
  restoreFocus();
}

CutAction::CutAction(TextEdit* textEdit, QObject* parent) : AbstractAction(Msg::cut(), textEdit, parent) {
  // Covers both gaining and losing a selection; without one the action is disabled.
  if (textEdit) connect(textEdit, &TextEdit::selectionChanged, this, &CutAction::adjust);
  setUp(QKeySequence::Cut, Glyphs::cut());
}

void CutAction::adjust() {
  AbstractAction::adjust();
  if (isEnabled()) setEnabled(textEdit()->hasSelection());
}

void CutAction::onTriggered() {
  if (!textEdit()) return;
  textEdit()->doCut();
  restoreFocus();
}

CopyAction::CopyAction(TextEdit* textEdit, QObject* parent) : AbstractAction(Msg::copy(), textEdit, parent) {
  if (textEdit) connect(textEdit, &TextEdit::selectionChanged, this, &CopyAction::adjust);
  setUp(QKeySequence::Copy, Glyphs::copyText());
}

void CopyAction::adjust() {
  AbstractAction::adjust();
  if (isEnabled()) setEnabled(textEdit()->hasSelection());
}

void CopyAction::onTriggered() {
  if (!textEdit()) return;
  textEdit()->doCopy();
  restoreFocus();
}

PasteAction::PasteAction(TextEdit* textEdit, QObject* parent) : AbstractAction(Msg::paste(), textEdit, parent) {
  // What can be pasted depends on the clipboard, which other programs fill too, so this action
  // follows the clipboard and not a signal of the edit.
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &PasteAction::adjust);
  setUp(QKeySequence::Paste, Glyphs::paste());
}

void PasteAction::adjust() {
  AbstractAction::adjust();
  // Spares reading the clipboard for a disabled edit, and keeps a null edit away from the call
  // below.
  if (!isEnabled()) return;
  const QMimeData* data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
  setEnabled(data && textEdit()->canInsertFromMimeData(data));
}

void PasteAction::onTriggered() {
  if (!textEdit()) return;
  const QMimeData* data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
  // Tested again because the clipboard may have changed since adjust() last ran. The focus goes
  // back to the edit even when nothing is inserted.
  if (data && textEdit()->canInsertFromMimeData(data)) textEdit()->insertFromMimeData(data);
  restoreFocus();
}

SelectAllAction::SelectAllAction(TextEdit* textEdit, QObject* parent)
    : AbstractAction(Msg::selectAll(), textEdit, parent) {
  // Has no condition beyond the common one, so it stays enabled for an empty text too.
  setUp(QKeySequence::SelectAll, Glyphs::selectAll());
}

void SelectAllAction::onTriggered() {
  if (!textEdit()) return;
  textEdit()->selectAll();
  restoreFocus();
}

}  // namespace text_message_editor_gui_impl

#include "views/message_editor/impl/moc_EditActions.cpp"
