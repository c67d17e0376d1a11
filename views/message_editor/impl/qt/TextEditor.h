#pragma once
// The Qt text editor of the message editor: rich text with emoticon objects, its own undo stack in
// place of the document's, spell marks, the configured Enter key, a typing state, files and images
// from the clipboard or a drop offered for sending, and a height that follows its lines.
#include <QPointer>
#include <QSizeF>
#include <QTextEdit>

#include "views/message_editor/TextToken.h"

class Emoticon;
class QTimer;
class TextCompleter;
class TextMessageEditorSpellChecker;
class TextMessageEditorViewConfig;

namespace text_message_editor_gui_impl {

class SpellCheckHighlighter;
class TextEdit;
class TextMessageEditorSnapshotImpl;
class UndoStack;

class TextEditor : public QTextEdit {
  Q_OBJECT

 public:
  TextEditor(TextMessageEditorViewConfig* config, TextEdit* textEdit);
  ~TextEditor() override;

  TextMessageEditorViewConfig* config() const { return m_config; }
  UndoStack* undoStack() const { return m_undoStack; }

  TextMessageEditorSpellChecker* spellChecker() const;
  void setSpellChecker(TextMessageEditorSpellChecker* spellChecker);
  void setTextCompleter(TextCompleter* completer);
  bool isEmpty() const;
  bool isTyping() const { return m_isTyping; }
  bool isRedoAvailable() const;
  bool isUndoAvailable() const;
  void doCut();
  void doCopy() const;
  void doInsert(const QString& text);
  void doClear();
  void doRedo();
  void doUndo();
  void finishEdit();
  bool hasSelection() const;
  QString selectedText() const;
  QString getMessageText() const;
  void setMessageText(const QString& text);
  TextMessageEditorSnapshotImpl* makeSnapshot() const;
  void restoreFromSnapshot(const TextMessageEditorSnapshotImpl* snapshot);
  void setMonospacedFontEnabled(bool enabled);
  void insertEmoticon(const Emoticon* emoticon);
  void rehighlight();
  void ensureCursorLineVisible();
  int linesCount() const { return m_linesCount; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

  // The most lines the editor grows to before it scrolls.
  static constexpr int MaxVisibleLines = 11;
  // Each dropped or pasted item yields at most this many files.
  static constexpr int MaxFilesPerItem = 50;

 signals:
  void sendOrUpdateMessage(const QString& messageText);
  void sendFiles(const QList<QString>& filePathNames);
  void sendImage(const QImage& image);
  void sendPicture(const QByteArray& bytes, const QByteArray& formatHint);
  bool editLastTextMessageRequested();
  void cancelTextMessageEditingRequested();
  void typingStatusChanged(bool isTypingActive);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private slots:
  void onConfigUpdated();
  void onContentsChange(int position, int charsRemoved, int charsAdded);
  void onDocumentLayoutChanged();
  void onCursorPositionChanged();
  void writeOnInTheTextsFormat();
  void onDocumentSizeChanged(const QSizeF& size);
  void onTypingStateTimerTimeout();
  void completeText(int position, const QString& text);

 private:
  bool removeEmojiCluster(const QKeyEvent* event);
  int calculateLinesCount() const;
  TextToken textTokenAtPos(const QPoint& point) const;
  QTextCursor cursorForPositionExact(const QPoint& point) const;
  QString messageTextOf(const QTextCursor& cursor) const;
  // QTextEdit::clear(), and what is written next is in the editor's own font.
  void clearContent();
  void startOrContinueTyping();
  void endTyping();
  // Runs an undo-stack step without recording the document changes it makes.
  template <class Function>
  void withoutRecording(Function function);

  TextMessageEditorViewConfig* m_config;
  SpellCheckHighlighter* m_highlighter = nullptr;
  QPointer<TextCompleter> m_completer;
  UndoStack* m_undoStack = nullptr;
  QTimer* m_typingTimer = nullptr;
  QSizeF m_documentSize{-1, -1};
  int m_linesCount = 1;
  bool m_isTyping = false;
  bool m_isUndoRecordingEnabled = true;
  bool m_isMonospacedFontEnabled = false;
  TextEdit* m_textEdit;
};

}  // namespace text_message_editor_gui_impl
