#pragma once
// The text field inside the message editor as its edit actions, context menu, spell marks,
// emoticon substitution and undo stack see it. Its one implementation is the Qt text editor.
#include <QImage>
#include <QList>
#include <QString>
#include <QTextCursor>
#include <QWidget>

class Emoticon;
class QMimeData;
class QTextDocument;
class TextCompleter;
class TextMessageEditorSpellChecker;
class TextMessageEditorViewConfig;

namespace text_message_editor_gui_impl {

class TextMessageEditorSnapshotImpl;

class TextEdit : public QWidget {
  Q_OBJECT

 public:
  TextEdit(TextMessageEditorViewConfig* config, QWidget* parent);

  static TextEdit* createImpl(TextMessageEditorViewConfig* config, QWidget* parent);

  TextMessageEditorViewConfig* config() const { return m_config; }

  virtual TextMessageEditorSpellChecker* spellChecker() const = 0;
  virtual void setSpellChecker(TextMessageEditorSpellChecker* spellChecker) = 0;
  virtual void setTextCompleter(TextCompleter* completer) = 0;
  // Nothing typed, a running composition included.
  virtual bool isEmpty() const = 0;
  virtual bool isTyping() const = 0;
  virtual bool isRedoAvailable() const = 0;
  virtual bool isUndoAvailable() const = 0;
  virtual void doCut() = 0;
  virtual void doCopy() const = 0;
  virtual void doInsert(const QString& text) = 0;
  virtual void doClear() = 0;
  virtual void doRedo() = 0;
  virtual void doUndo() = 0;
  // Commits a running composition and ends the typing state.
  virtual void finishEdit() = 0;
  virtual bool hasSelection() const = 0;
  // Emoticon objects turned back into text; line feeds between paragraphs.
  virtual QString selectedText() const = 0;
  virtual QString getMessageText() const = 0;
  virtual void setMessageText(const QString& text) = 0;
  // The caller owns the one reference.
  virtual TextMessageEditorSnapshotImpl* makeSnapshot() const = 0;
  // Null empties the editor.
  virtual void restoreFromSnapshot(const TextMessageEditorSnapshotImpl* snapshot) = 0;
  virtual void setMonospacedFontEnabled(bool enabled) = 0;
  virtual void insertEmoticon(const Emoticon* emoticon) = 0;
  virtual void rehighlight() {}
  virtual void ensureCursorLineVisible() = 0;
  virtual int linesCount() const = 0;
  virtual bool canInsertFromMimeData(const QMimeData* data) const = 0;
  virtual void insertFromMimeData(const QMimeData* data) = 0;
  virtual QTextDocument* document() const = 0;
  virtual void setTextCursor(const QTextCursor& cursor) = 0;
  virtual void selectAll() = 0;
  virtual QTextCursor textCursor() const = 0;
  virtual void setPlaceholderText(const QString& text) = 0;

 signals:
  void sendOrUpdateMessage(const QString& messageText);
  void sendFiles(const QList<QString>& filePathNames);
  void sendImage(const QImage& image);
  void sendPicture(const QByteArray& bytes, const QByteArray& formatHint);
  bool editLastTextMessageRequested();
  void cancelTextMessageEditingRequested();
  void typingStatusChanged(bool isTypingActive);
  void redoAvailable(bool isRedoAvailable);
  void selectionChanged();
  void textChanged();
  void undoAvailable(bool isUndoAvailable);

 private:
  TextMessageEditorViewConfig* m_config;
};

// Cursor helpers shared by the emoticon substitution and the editor.
class Utils {
 public:
  enum ExpandCursorFlag : int {
    ExpandLeft = 1,
    ExpandRight = 2,
    StopAtParagraphBounds = 4,
    StopAtObjects = 8,
    // Only moves the cursor to one boundary, selecting nothing.
    MoveOnly = 16,
  };
  Q_DECLARE_FLAGS(ExpandCursorFlags, ExpandCursorFlag)

  Utils() = delete;

  // White space is always a boundary; the flags add paragraph edges and emoticon objects.
  static void expandTextCursorToFirstWhiteSpaces(QTextCursor* cursor, ExpandCursorFlags flags);
  static void select(QTextCursor* cursor, qint64 start, qint64 end);
};

}  // namespace text_message_editor_gui_impl

Q_DECLARE_OPERATORS_FOR_FLAGS(text_message_editor_gui_impl::Utils::ExpandCursorFlags)
