/*
 * Implements the message field on QTextEdit, with its own undo history, typing status, completion,
 * and rules for keys and pasting. A document change arrives in onContentsChange, which records it
 * in the undo stack and starts or prolongs the typing period. Code that changes the document
 * without making a new step wraps itself in withoutRecording; undo, redo, restoring and
 * input-method events do so. Operations that read or replace the text call finishEdit first where
 * a running composition must be settled. Loading a text or a snapshot blocks the editor's signals
 * and reports the outcome once at the end.
 */
#include "views/message_editor/impl/qt/TextEditor.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDebug>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTimer>

#include <cmath>

#include "core/misc/MimeUtil.h"
#include "look/DpiInfo.h"
#include "look/EmojiPictures.h"
#include "look/EmojiPresentation.h"
#include "views/emoticons/Emoticon.h"
#include "views/emoticons/EmoticonUtils.h"
#include "views/message_editor/EnterKeyBehaviorExecutor.h"
#include "views/message_editor/TextCompleter.h"
#include "views/message_editor/TextMessageEditorSpellChecker.h"
#include "views/message_editor/TextMessageEditorViewConfig.h"
#include "views/message_editor/impl/ContextMenu.h"
#include "views/message_editor/impl/EmojiClusterSelection.h"
#include "views/message_editor/impl/SpellCheckHighlighter.h"
#include "views/message_editor/impl/TextEdit.h"
#include "views/message_editor/impl/TextMessageEditorSnapshotImpl.h"
#include "views/message_editor/impl/UndoStack.h"
#include "widgets/common/MScrollBar.h"

namespace text_message_editor_gui_impl {

namespace {

constexpr int kTypingStateTimeoutMs = 1000;

// The margin counts at top and bottom, each rounded up: 3.5 gives 2 * 4 = 8.
int textEditorMarginHeight(const QTextDocument* document) {
  return 2 * int(std::ceil(document->documentMargin()));
}

}  // namespace

TextEditor::TextEditor(TextMessageEditorViewConfig* config, TextEdit* textEdit)
    : QTextEdit(textEdit), m_config(config), m_textEdit(textEdit) {
  // The parent is the TextEdit, not this editor, because the stack casts its parent back to that
  // type.
  m_undoStack = new UndoStack(textEdit);
  m_typingTimer = new QTimer(this);

  setFrameStyle(QFrame::NoFrame);
  setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setAutoFillBackground(false);
  setAcceptDrops(true);
  setAcceptRichText(false);
  document()->setUndoRedoEnabled(false);

  connect(m_config, &TextMessageEditorViewConfig::updated, this, &TextEditor::onConfigUpdated);
  // The undo stack learns of typed, pasted and deleted text through this connection.
  connect(document(), &QTextDocument::contentsChange, this, &TextEditor::onContentsChange);
  connect(document(), &QTextDocument::documentLayoutChanged, this, &TextEditor::onDocumentLayoutChanged);
  connect(m_undoStack, &UndoStack::redoAvailable, this, &QTextEdit::redoAvailable);
  connect(m_undoStack, &UndoStack::undoAvailable, this, &QTextEdit::undoAvailable);
  // Moved by an edit or set anew, the cursor takes up the format of the character before it.
  connect(this, &QTextEdit::currentCharFormatChanged, this, &TextEditor::writeOnInTheTextsFormat);
  connect(this, &QTextEdit::cursorPositionChanged, this, &TextEditor::onCursorPositionChanged);
  connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
          &TextEditor::onDocumentSizeChanged);
  // The signal tells only of later changes, so the first line count is asked for here.
  onDocumentSizeChanged(document()->documentLayout()->documentSize());
  onConfigUpdated();
  EmoticonUtils::prepareDocument(document(), this);
  // Colour emoji that the emoticon set lacks are drawn as pictures too (the substitution makes
  // them): as glyphs, another user's text of a thousand of them took half a second per key typed.
  EmojiPictures::registerHandler(document());

  // Restarted at each change, the timer runs out one second after the last one.
  m_typingTimer->setSingleShot(true);
  m_typingTimer->setInterval(kTypingStateTimeoutMs);
  connect(m_typingTimer, &QTimer::timeout, this, &TextEditor::onTypingStateTimerTimeout);

  m_highlighter = new SpellCheckHighlighter(textEdit, document());
}

// Cuts the connections first, so that neither the undo stack nor the document calls into a
// half-destroyed editor.
TextEditor::~TextEditor() {
  if (m_completer) m_completer->cancelCompletion();
  disconnect(m_undoStack, nullptr, nullptr, nullptr);
  // The document goes with the editor; its last changes are no one's business.
  disconnect(document(), nullptr, this, nullptr);
  m_typingTimer->stop();
}

TextMessageEditorSpellChecker* TextEditor::spellChecker() const { return m_highlighter->spellChecker(); }

void TextEditor::setSpellChecker(TextMessageEditorSpellChecker* spellChecker) {
  m_highlighter->setSpellChecker(spellChecker);
}

void TextEditor::setTextCompleter(TextCompleter* completer) {
  // The former completer must not go on inserting text here. Null switches completion off.
  if (m_completer) disconnect(m_completer, nullptr, this, nullptr);
  m_completer = completer;
  if (completer) connect(completer, &TextCompleter::complete, this, &TextEditor::completeText);
}

// Pre-edit text is visible but not in the document, which alone would look empty during a first
// composition.
bool TextEditor::isEmpty() const {
  const bool isComposing = m_undoStack->isInputMethodProcessing() && !m_undoStack->inputMethodText().isEmpty();
  return document()->isEmpty() && !isComposing;
}

bool TextEditor::isRedoAvailable() const { return m_undoStack->canRedo(); }

bool TextEditor::isUndoAvailable() const { return m_undoStack->canUndo(); }

void TextEditor::doCut() {
  doCopy();
  QTextCursor cursor = textCursor();
  // The removal is recorded like any other change, so a cut can be undone.
  cursor.removeSelectedText();
  setTextCursor(cursor);
}

void TextEditor::doCopy() const {
  // The emoticon objects are turned back into text; a plain selection would hold U+FFFC in their
  // place.
  QApplication::clipboard()->setText(messageTextOf(textCursor()), QClipboard::Clipboard);
}

void TextEditor::doInsert(const QString& text) {
  // Comes before the cursor is read, since the commit moves it and may replace the selection.
  finishEdit();
  QTextCursor cursor = textCursor();
  // An empty text over a selection goes on: it deletes the selection.
  if (text.isEmpty() && !cursor.hasSelection()) return;
  // A paste is one step of its own, never merged with typed characters.
  m_undoStack->setTextInsertionOnlyModeEnabled(true);
  // The block joins removing the selection and inserting the text into one reported change. It
  // must end before the mode is switched off, as the change is reported at its end.
  cursor.beginEditBlock();
  cursor.insertText(text);
  cursor.endEditBlock();
  m_undoStack->setTextInsertionOnlyModeEnabled(false);
  setTextCursor(cursor);
}

void TextEditor::doClear() { setMessageText(QString()); }

// Runs the function with changes kept out of the undo stack. The former value is put back rather
// than true, so calls can nest: restoring a snapshot calls finishEdit, whose commit event comes
// back through inputMethodEvent.
template <class Function>
void TextEditor::withoutRecording(Function function) {
  const bool wasRecording = m_isUndoRecordingEnabled;
  m_isUndoRecordingEnabled = false;
  function();
  m_isUndoRecordingEnabled = wasRecording;
}

void TextEditor::doRedo() {
  // The commands write to the document themselves; recorded, that would become a new step and cut
  // off the redo list.
  withoutRecording([this] { m_undoStack->redo(); });
}

void TextEditor::doUndo() {
  withoutRecording([this] { m_undoStack->undo(); });
}

// Settles a running composition into the document, ends the typing period and closes the
// completion. After it, the document and the mirror hold the text the user sees.
void TextEditor::finishEdit() {
  if (m_undoStack->isInputMethodProcessing()) {
    // The platform answers with a commit event, which arrives in inputMethodEvent and ends the
    // processing.
    QGuiApplication::inputMethod()->commit();
    // Without a platform input method nobody commits: the editor takes the pre-edit text as typed.
    if (m_undoStack->isInputMethodProcessing()) {
      QInputMethodEvent commit;
      commit.setCommitString(m_undoStack->inputMethodText());
      // Takes the same way as a platform event, so the undo step is made as usual.
      inputMethodEvent(&commit);
    }
  }
  QGuiApplication::inputMethod()->reset();
  endTyping();
  if (m_completer) m_completer->cancelCompletion();
}

bool TextEditor::hasSelection() const { return textCursor().hasSelection(); }

QString TextEditor::messageTextOf(const QTextCursor& cursor) const {
  if (m_config->isSymbolicEmoticonsReplaceEnabled()) {
    return EmoticonUtils::extractRecoveredSymbolicEmoticonsPlainText(cursor);
  }
  return EmoticonUtils::extractRecoveredEmoticonsPlainText(cursor);
}

QString TextEditor::selectedText() const { return messageTextOf(textCursor()); }

QString TextEditor::getMessageText() const {
  if (!m_undoStack->isInputMethodProcessing()) {
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    return messageTextOf(cursor);
  }
  // The pre-edit text is shown by the platform but is not in the document.
  QTextDocument composed;
  QTextCursor cursor(&composed);
  // Works on a copy: putting the pre-edit text into the real document would change what the user
  // is composing and enter the history.
  cursor.insertFragment(QTextDocumentFragment(document()));
  // The start is held to the last valid position, one less than the character count.
  cursor.setPosition(qMin(m_undoStack->inputMethodStart(), composed.characterCount() - 1));
  cursor.insertText(m_undoStack->inputMethodText());
  cursor.select(QTextCursor::Document);
  return messageTextOf(cursor);
}

void TextEditor::setMessageText(const QString& text) {
  const bool hadSelection = textCursor().hasSelection();
  {
    // Blocks this editor's signals only. The document still reports its changes to
    // onContentsChange, which the mirror depends on.
    const QSignalBlocker blocker(this);
    // The emptying need not be recorded, because the reset empties the mirror as well.
    withoutRecording([this] {
      finishEdit();
      clearContent();
      endTyping();
      m_undoStack->reset();
    });
    if (!text.isEmpty()) {
      // Recording is on again here on purpose of the mirror: the change passes through the stack,
      // which fills it and makes the substitutions. The clearStack call below then drops the step
      // but keeps the mirror.
      document()->setPlainText(text);
      ensureCursorLineVisible();
      // The loaded text cannot be undone.
      m_undoStack->clearStack();
    }
  }
  // Loading a text passes through onContentsChange and starts a typing period, which is ended
  // here.
  endTyping();
  if (hadSelection) emit selectionChanged();
  emit textChanged();
  emit redoAvailable(false);
  emit undoAvailable(false);
}

void TextEditor::clearContent() {
  QTextEdit::clear();
  // The clearing keeps the cursor's format for what is written next, that of the character before
  // it (with everything selected, of the last one): an emptied editor writes in its own font, as a
  // new one does, and follows the font it is given.
  setCurrentCharFormat(QTextCharFormat());
}

// The caller gets a new object. A running composition enters the mirror at its commit, so until
// then the snapshot holds the content without it.
TextMessageEditorSnapshotImpl* TextEditor::makeSnapshot() const {
  const QTextCursor cursor = textCursor();
  return new TextMessageEditorSnapshotImpl(m_undoStack->makeSnapshot(),
                                           StartEndRange(cursor.selectionStart(), cursor.selectionEnd()),
                                           m_isMonospacedFontEnabled);
}

void TextEditor::restoreFromSnapshot(const TextMessageEditorSnapshotImpl* snapshot) {
  const bool hadSelection = textCursor().hasSelection();
  {
    const QSignalBlocker blocker(this);
    withoutRecording([this, snapshot] {
      finishEdit();
      clearContent();
      endTyping();
      if (snapshot) {
        // The font is switched before the content is put in.
        if (snapshot->isMonospacedFontEnabled() != m_isMonospacedFontEnabled) {
          setMonospacedFontEnabled(snapshot->isMonospacedFontEnabled());
        }
        // Fills the document from the stored mirror, which is why it runs inside withoutRecording.
        m_undoStack->restoreFromSnapshot(snapshot->undoStackSnapshot());
        QTextCursor cursor(document());
        const int last = document()->characterCount() - 1;
        // Both ends are held within the document: a selection of 3 to 20 in 10 characters becomes
        // 3 to 10. The cursor ends up at the end of the selection, whichever way it was made.
        cursor.setPosition(qBound(0, snapshot->selection().startIndex(), last));
        cursor.setPosition(qBound(0, snapshot->selection().endIndex(), last), QTextCursor::KeepAnchor);
        setTextCursor(cursor);
      } else {
        // No snapshot means a fresh field: normal font, no text and no history.
        setMonospacedFontEnabled(false);
        m_undoStack->reset();
      }
    });
    endTyping();
  }
  endTyping();
  // An old selection that went away counts as a change, just as a new one does.
  if (hadSelection || textCursor().hasSelection()) emit selectionChanged();
  emit textChanged();
  emit undoAvailable(m_undoStack->canUndo());
  emit redoAvailable(m_undoStack->canRedo());
}

void TextEditor::setMonospacedFontEnabled(bool enabled) {
  if (enabled == m_isMonospacedFontEnabled) return;
  m_isMonospacedFontEnabled = enabled;
  setFont(enabled ? m_config->monospacedFont(this) : m_config->font(this));
}

// The emoticon goes in as text through doInsert, so picking one is an undo step of its own.
void TextEditor::insertEmoticon(const Emoticon* emoticon) {
  if (!emoticon) return;
  if (!m_config->isSymbolicEmoticonsReplaceEnabled()) {
    // An emoji picked is sent as one, also where it is text by default (a heart, a smiling face).
    doInsert(EmojiPresentation::emojiForm(emoticon->unicodeText()));
  } else if (!emoticon->signInfo().signs().isEmpty()) {
    doInsert(emoticon->signInfo().signs().first());
  } else {
    qCritical() << "Attempting to add symbolic emoticon without symbolic representation";
  }
}

void TextEditor::rehighlight() { m_highlighter->rehighlight(); }

void TextEditor::ensureCursorLineVisible() {
  QTextCursor cursor = textCursor();
  cursor.setPosition(cursor.selectionEnd());
  const QTextBlock block = cursor.block();
  const QTextLayout* layout = block.layout();
  // The layout counts positions from the start of its block, hence the subtraction.
  const QTextLine line = layout ? layout->lineForTextPosition(cursor.position() - block.position()) : QTextLine();
  if (!line.isValid()) {
    qWarning() << "QTextLine is invalid";
    return;
  }
  const double bottom = std::ceil(std::ceil(document()->documentMargin()) + layout->position().y() + line.y() +
                                  line.height());
  const int target = int(bottom) - height();
  QScrollBar* bar = verticalScrollBar();
  // Scrolls down only, and as little as needed: a line ending at 120 in a field 100 high gives a
  // target of 20, and a bar already at 20 or beyond stays.
  if (target > bar->value()) bar->setValue(qMin(target, bar->maximum()));
}

QSize TextEditor::sizeHint() const {
  const int width = parentWidget() ? parentWidget()->width() : QTextEdit::sizeHint().width();
  // The field grows with its lines up to MaxVisibleLines; beyond that the height stays and the
  // text scrolls.
  return QSize(width, qMin(m_linesCount, MaxVisibleLines) * fontMetrics().height() + textEditorMarginHeight(document()));
}

QSize TextEditor::minimumSizeHint() const {
  return QSize(200, DpiInfo(this).dipToLogicalY(5) + textEditorMarginHeight(document()) + fontMetrics().height());
}

// The order decides who gets a key: clipboard and undo shortcuts, then an open completion list,
// then sending and new lines, then Escape and Up, and last Qt's own editing.
void TextEditor::keyPressEvent(QKeyEvent* event) {
  // Copying through doCopy puts the recovered text on the clipboard instead of Qt's own data.
  if (event->matches(QKeySequence::Cut)) {
    doCopy();
    QTextCursor cursor = textCursor();
    cursor.removeSelectedText();
    setTextCursor(cursor);
    return;
  }
  if (event->matches(QKeySequence::Copy)) {
    doCopy();
    return;
  }
  if (event->matches(QKeySequence::Undo)) {
    doUndo();
    return;
  }
  if (event->matches(QKeySequence::Redo)) {
    doRedo();
    return;
  }
  // While the list is open, Enter takes a completion instead of sending, and Escape closes the
  // list instead of cancelling the edit. Other keys go on below.
  if (m_completer && m_completer->isActive()) {
    switch (event->key()) {
      case Qt::Key_Escape:
        m_completer->cancelCompletion();
        return;
      case Qt::Key_Tab:
      case Qt::Key_Return:
      case Qt::Key_Enter:
        m_completer->completeCurrent();
        return;
      case Qt::Key_Up:
        m_completer->highlightPrevCompletion();
        return;
      case Qt::Key_Down:
        m_completer->highlightNextCompletion();
        return;
      default:
        break;
    }
  }
  if (EnterKeyBehaviorExecutor::isSendRequested(event, m_config)) {
    // The commit must come first, so that the text sent includes what was being composed.
    finishEdit();
    emit sendOrUpdateMessage(getMessageText());
    return;
  }
  if (EnterKeyBehaviorExecutor::isNewLineRequested(event, m_config)) {
    QTextCursor cursor = textCursor();
    cursor.insertText(QStringLiteral("\n"));
    setTextCursor(cursor);
    ensureCursorLineVisible();
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    emit cancelTextMessageEditingRequested();
    return;
  }
  // In a field with text, Up stays a cursor movement.
  if (event->key() == Qt::Key_Up && isEmpty()) {
    emit editLastTextMessageRequested();
    return;
  }
  if (event->key() == Qt::Key_Multi_key) return;
  // Asked before Qt, which would otherwise handle the key itself.
  if (removeEmojiCluster(event)) return;
  QTextEdit::keyPressEvent(event);
}

// The keys as Qt's text control reads them, but an emoji cluster beside the cursor goes whole, as
// one change (so one undo step).
bool TextEditor::removeEmojiCluster(const QKeyEvent* event) {
  if (isReadOnly()) return false;
  // Shift is allowed, other modifiers are not: Ctrl+Backspace stays with Qt.
  const bool backspace = event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier);
  if (!backspace && !event->matches(QKeySequence::Delete)) return false;
  const auto side = backspace ? EmojiClusterSelection::Side::Before : EmojiClusterSelection::Side::After;
  QTextCursor cluster = EmojiClusterSelection::select(textCursor(), side);
  // With no cluster to remove, the key goes on to Qt.
  if (cluster.isNull()) return false;
  cluster.removeSelectedText();
  setTextCursor(cluster);
  return true;
}

void TextEditor::keyReleaseEvent(QKeyEvent* event) { QTextEdit::keyReleaseEvent(event); }

void TextEditor::contextMenuEvent(QContextMenuEvent* event) {
  // The token is looked up in viewport coordinates, while the menu opens at the screen position.
  ContextMenu::popup(textTokenAtPos(event->pos()), m_textEdit, event->globalPos());
}

void TextEditor::inputMethodEvent(QInputMethodEvent* event) {
  // The order matters: the stack notes the selection before Qt removes it, and reads the committed
  // text from the document after Qt has put it in. Recording is off because the stack makes the
  // step from the event itself, and the change would otherwise count twice.
  withoutRecording([this, event] {
    m_undoStack->beginInputMethodProcessing();
    QTextEdit::inputMethodEvent(event);
    m_undoStack->createUndoCommandForInputMethodEvent(*event);
  });
}

bool TextEditor::canInsertFromMimeData(const QMimeData* source) const {
  // Files are asked for first, as data that holds them may offer text as well, and the answer must
  // match what insertFromMimeData does.
  if (MimeUtil::containsLocalFiles(source)) return m_config->isSendFilesAllowed();
  if (QTextEdit::canInsertFromMimeData(source)) return true;
  if (source->hasImage() || !MimeUtil::offeredPictureFormat(source).isEmpty()) return m_config->isSendFilesAllowed();
  return false;
}

void TextEditor::insertFromMimeData(const QMimeData* source) {
  finishEdit();
  // Files and images never enter the document: they leave only as a request to send them.
  if (MimeUtil::containsLocalFiles(source)) {
    if (!m_config->isSendFilesAllowed()) return;
    // Folders are gone through as well; the limit is passed along to bound the list.
    const QStringList paths = MimeUtil::toLocalFilesPathsRecursively(source, MaxFilesPerItem);
    if (!paths.isEmpty()) emit sendFiles(paths);
    return;
  }
  if (QTextEdit::canInsertFromMimeData(source)) {
    // Takes the plain text, whatever richer formats the source offers.
    doInsert(source->text());
    return;
  }
  if (!m_config->isSendFilesAllowed()) return;
  // Another program's picture is left to SafePicture, aside: Qt's own image data of it would be
  // decoded here, with the format guessed from the content, and dropped without a word when it is
  // too large. An image that this program put there itself is taken as it is.
  if (const auto offered = MimeUtil::offeredPicture(source)) {
    emit sendPicture(offered->bytes, offered->formatHint);
  } else if (source->hasImage()) {
    emit sendImage(qvariant_cast<QImage>(source->imageData()));
  }
}

void TextEditor::onConfigUpdated() {
  setFont(m_isMonospacedFontEnabled ? m_config->monospacedFont(this) : m_config->font(this));
  if (layoutDirection() != m_config->layoutDirection()) setLayoutDirection(m_config->layoutDirection());
}

// Signals the start of a period once and only prolongs it afterwards: changes at 0, 600 and 1300
// ms make one period that ends at 2300 ms.
void TextEditor::startOrContinueTyping() {
  const bool wasTyping = m_isTyping;
  m_isTyping = true;
  m_typingTimer->start();
  if (!wasTyping) emit typingStatusChanged(true);
}

// May be called at any time; it signals only if a period was running.
void TextEditor::endTyping() {
  const bool wasTyping = m_isTyping;
  m_isTyping = false;
  m_typingTimer->stop();
  if (wasTyping) emit typingStatusChanged(false);
}

void TextEditor::onContentsChange(int position, int charsRemoved, int charsAdded) {
  // Recording depends on the flag, the typing status below does not, so undo, redo and composing
  // count as typing too.
  if (m_isUndoRecordingEnabled) m_undoStack->createUndoCommandForContentsChange(position, charsRemoved, charsAdded);
  if (isEmpty()) {
    endTyping();
    return;
  }
  if (charsRemoved + charsAdded <= 0) return;
  startOrContinueTyping();
}

void TextEditor::onDocumentLayoutChanged() {
  // A new layout has no connection yet; UniqueConnection keeps a layout reported twice from
  // calling the slot twice.
  connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
          &TextEditor::onDocumentSizeChanged, Qt::UniqueConnection);
}

void TextEditor::onCursorPositionChanged() {
  if (!m_completer) return;
  QTextCursor cursor = textCursor();
  // With a selection, completions are offered for its start.
  cursor.setPosition(cursor.selectionStart());
  m_completer->showAvailableCompletions(this, cursorRect(cursor), document(), cursor.position());
  // Keeps the keys coming to this editor after the completions are shown.
  setFocus(Qt::OtherFocusReason);
}

// What is written next takes the format of the character before the cursor: behind an emoticon
// or an emoji picture (typed, pasted, or put in by the substitution in front of the cursor) that
// is the object's, with its marks and, for a picture, the text it shows.
void TextEditor::writeOnInTheTextsFormat() {
  const QTextCursor cursor = textCursor();
  // With a selection, setting the format would restyle the selected text instead of what is
  // written next.
  if (cursor.hasSelection()) return;
  const QTextCharFormat format = cursor.charFormat();
  const QTextCharFormat textFormat = EmoticonUtils::textFormatOf(format);
  // Setting the format raises the signal that leads here again; the comparison ends that round
  // once the text format is in place.
  if (textFormat != format) setCurrentCharFormat(textFormat);
}

void TextEditor::onDocumentSizeChanged(const QSizeF& size) {
  const double oldHeight = m_documentSize.height();
  m_documentSize = size;
  // The line count and the size hint depend on the height, so a change of width alone needs no new
  // layout.
  if (qFuzzyCompare(size.height(), oldHeight)) return;
  m_linesCount = calculateLinesCount();
  updateGeometry();
}

void TextEditor::onTypingStateTimerTimeout() {
  // Ended first, so that the highlighter finds isTyping false when it goes over the text again.
  endTyping();
  m_highlighter->rehighlight();
}

void TextEditor::completeText(int position, const QString& text) {
  QTextCursor cursor = textCursor();
  cursor.setPosition(cursor.selectionEnd());
  // Selects from the given position to the end of the selection, so the typed beginning is
  // replaced: with position 4 and the cursor at 7, characters 4 to 6 give way to the completion.
  cursor.setPosition(position, QTextCursor::KeepAnchor);
  cursor.insertText(text);
  setTextCursor(cursor);
}

int TextEditor::calculateLinesCount() const {
  int lines = 0;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    if (const QTextLayout* layout = block.layout()) lines += layout->lineCount();
  }
  // Blocks not yet laid out have no lines; the count is at least 1, so the size hint keeps room
  // for a line.
  return lines < 2 ? 1 : lines;
}

// Finds the token under the mouse and gives its position in the document. The result is null
// without a spell checker, beside the text, or on white space.
TextToken TextEditor::textTokenAtPos(const QPoint& point) const {
  TextMessageEditorSpellChecker* checker = m_highlighter->spellChecker();
  if (!checker) return TextToken();
  QTextCursor cursor = cursorForPositionExact(point);
  if (cursor.isNull()) return TextToken();
  const int click = cursor.selectionStart();
  Utils::expandTextCursorToFirstWhiteSpaces(
      &cursor, Utils::ExpandLeft | Utils::ExpandRight | Utils::StopAtParagraphBounds | Utils::StopAtObjects);
  if (!cursor.hasSelection()) return TextToken();
  const int start = cursor.selectionStart();
  // One character replaces one, so offsets in the text still match the document.
  const QString text = cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  const TextToken token = checker->tokenAtPosition(text, click - start);
  if (token.isNull) return TextToken();
  // Back to document positions: with the text starting at 10 and a click at 13, the checker is
  // asked for 3, and a token at 1 is returned as 11.
  return TextToken(token.type, token.text, start + token.pos);
}

QTextCursor TextEditor::cursorForPositionExact(const QPoint& point) const {
  const QScrollBar* horizontal = horizontalScrollBar();
  // The layout works in document coordinates, so the scrolled distance is added. Right to left,
  // the horizontal bar counts from the other end.
  const int xOffset =
      layoutDirection() == Qt::RightToLeft ? horizontal->maximum() - horizontal->value() : horizontal->value();
  const int yOffset = verticalScrollBar()->value();
  const int position =
      document()->documentLayout()->hitTest(QPointF(point.x() + xOffset, point.y() + yOffset), Qt::ExactHit);
  // An exact hit is wanted: a point beside the text gives a null cursor, not the nearest
  // character.
  if (position == -1) return QTextCursor();
  QTextCursor cursor(document());
  cursor.setPosition(position);
  return cursor;
}

}  // namespace text_message_editor_gui_impl

#include "views/message_editor/impl/qt/moc_TextEditor.cpp"
#include "views/message_editor/moc_TextCompleter.cpp"
#include "views/message_editor/moc_TextMessageEditorViewConfig.cpp"
