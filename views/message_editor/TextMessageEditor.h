#pragma once
// The message editor widget as its host sees it: text in and out (emoticon objects turned back into
// text), undo, snapshots, spell checker and completer, and signals for sending and typing.
#include <QFrame>
#include <QImage>
#include <QList>
#include <QString>

#include "views/message_editor/TextMessageEditorSnapshot.h"

class Emoticon;
class QAction;
class TextCompleter;
class TextMessageEditorSpellChecker;
class TextMessageEditorViewConfig;

class TextMessageEditor : public QFrame {
  Q_OBJECT

 public:
  // The configuration is not owned and must outlive the editor; never null.
  static TextMessageEditor* createInstance(TextMessageEditorViewConfig* config, QWidget* parent);

  enum StandardAction : qint32 {
    Cut = 0,
    Copy = 1,
    Paste = 2,
    Undo = 3,
    Redo = 4,
    SelectAll = 5,
  };

  // Not owned; null detaches.
  virtual void setSpellChecker(TextMessageEditorSpellChecker* spellChecker) = 0;
  virtual bool isEmpty() const = 0;
  virtual void cut() = 0;
  virtual void copy() = 0;
  virtual bool hasSelection() const = 0;
  virtual QString selectedText() const = 0;
  virtual QString text() const = 0;
  virtual void setText(const QString& text) = 0;
  virtual void insertText(const QString& text) = 0;
  // Commits a running input-method composition, ends the typing state and cancels a completion;
  // called before the text is read.
  virtual void finishEdit() = 0;
  virtual void clear() = 0;
  virtual void redo() = 0;
  virtual void undo() = 0;
  virtual bool isRedoAvailable() const = 0;
  virtual bool isUndoAvailable() const = 0;
  virtual void insertEmoticon(const Emoticon* emoticon) = 0;
  virtual void setPlaceholderText(const QString& text) = 0;
  virtual void setMonospacedFontEnabled(bool enabled) = 0;
  virtual TextMessageEditorSnapshot makeSnapshot() const = 0;
  virtual void restoreFromSnapshot(const TextMessageEditorSnapshot& snapshot) = 0;
  // Not owned; null detaches.
  virtual void setTextCompleter(TextCompleter* completer) = 0;
  // A new edit action bound to this editor, owned by parent; null for a value outside the enumeration.
  virtual QAction* createStandardAction(TextMessageEditor::StandardAction action, QObject* parent) const = 0;

  // For implementations: wrap and unwrap their saved states.
  static TextMessageEditorSnapshot makeSnapshotWithImpl(TextMessageEditorSnapshotData* impl);
  static TextMessageEditorSnapshotData* getSnapshotImpl(const TextMessageEditorSnapshot& snapshot);

 signals:
  void sendOrUpdateMessage(const QString& messageText);
  void sendFiles(const QList<QString>& filePathNames);
  void sendImage(const QImage& image);
  // A picture that another program offers, as the bytes it came in, never decoded here: the
  // receiver takes it through SafePicture like any picture from outside. The hint is its format's
  // name, for content that no decoder recognises by itself.
  void sendPicture(const QByteArray& bytes, const QByteArray& formatHint);
  // Up in an empty editor; false when nobody answers.
  bool editLastTextMessageRequested();
  void cancelTextMessageEditingRequested();
  void typingStatusChanged(bool isTypingActive);
  void textChanged();
  void selectionChanged();
  void redoAvailable(bool isRedoAvailable);
  void undoAvailable(bool isUndoAvailable);

 protected:
  explicit TextMessageEditor(QWidget* parent);
};
