/*
 * Creates the Qt-based text field behind the TextEdit interface and supplies helpers that move or
 * widen a QTextCursor. The widening searches the document for the nearest boundary on either side
 * of the selection, using a pattern built from the flags.
 */
#include "views/message_editor/impl/TextEdit.h"

#include <QRegularExpression>
#include <QTextDocument>

#include "views/message_editor/impl/qt/TextEditQtImpl.h"

namespace text_message_editor_gui_impl {

TextEdit::TextEdit(TextMessageEditorViewConfig* config, QWidget* parent) : QWidget(parent), m_config(config) {}

TextEdit* TextEdit::createImpl(TextMessageEditorViewConfig* config, QWidget* parent) {
  return new TextEditQtImpl(config, parent);
}

void Utils::expandTextCursorToFirstWhiteSpaces(QTextCursor* cursor, ExpandCursorFlags flags) {
  QTextDocument* document = cursor->document();
  // Both ends are kept before the cursor moves, because the forward search must still start from
  // the old end after the left side has been set.
  const int start = cursor->selectionStart();
  const int end = cursor->selectionEnd();
  QString boundary = QStringLiteral("\\s");
  if (flags.testFlag(StopAtObjects)) boundary += QStringLiteral("|") + QChar(QChar::ObjectReplacementCharacter);
  const bool paragraphs = flags.testFlag(StopAtParagraphBounds);
  const QRegularExpression backward(paragraphs ? boundary + QStringLiteral("|^") : boundary);
  const QRegularExpression forward(paragraphs ? boundary + QStringLiteral("|$") : boundary);
  const auto findBackward = [&]() { return document->find(backward, start, QTextDocument::FindBackward); };
  const auto findForward = [&]() { return document->find(forward, end); };

  // Just one side is searched: left if ExpandLeft is set, otherwise right, whatever ExpandRight
  // says.
  if (flags.testFlag(MoveOnly)) {
    if (flags.testFlag(ExpandLeft)) {
      const QTextCursor found = findBackward();
      cursor->setPosition(found.isNull() ? 0 : found.selectionEnd());
    } else {
      const QTextCursor found = findForward();
      // characterCount() includes the final paragraph separator, so one less is the last valid
      // cursor position.
      cursor->setPosition(found.isNull() ? document->characterCount() - 1 : found.selectionStart());
    }
    return;
  }
  if (flags.testFlag(ExpandLeft)) {
    const QTextCursor found = findBackward();
    cursor->setPosition(found.isNull() ? 0 : found.selectionEnd());
    if (!flags.testFlag(ExpandRight)) return;
  } else {
    // Puts the anchor at the left end even if the selection was made backwards, so that the moves
    // below extend it to the right.
    cursor->setPosition(start);
    if (!flags.testFlag(ExpandRight)) {
      cursor->setPosition(end, QTextCursor::KeepAnchor);
      return;
    }
  }
  // With both sides asked for, a caret at 6 in "say hello now" ends up selecting 4 to 9, the word
  // without its spaces.
  const QTextCursor found = findForward();
  if (found.isNull()) {
    cursor->movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  } else {
    cursor->setPosition(found.selectionStart(), QTextCursor::KeepAnchor);
  }
}

// The anchor goes to start and the caret to end, so the order of the two calls matters.
void Utils::select(QTextCursor* cursor, qint64 start, qint64 end) {
  cursor->setPosition(int(start));
  cursor->setPosition(int(end), QTextCursor::KeepAnchor);
}

}  // namespace text_message_editor_gui_impl

#include "views/message_editor/impl/moc_TextEdit.cpp"
