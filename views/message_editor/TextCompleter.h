#pragma once
// An inline completer (mentions) that the message editor drives from its cursor.
#include <QObject>
#include <QRect>
#include <QString>

class QTextDocument;
class QWidget;

class TextCompleter : public QObject {
  Q_OBJECT

 public:
  explicit TextCompleter(QObject* parent) : QObject(parent) {}

  // On every cursor movement; the editor takes the focus back right after.
  virtual void showAvailableCompletions(QWidget* editor, QRect cursorRect, QTextDocument* document,
                                        int cursorPosition) = 0;
  // While true, Tab, Return, Enter, Up, Down and Escape go to the completer.
  virtual bool isActive() const = 0;
  virtual void completeCurrent() = 0;
  virtual void highlightNextCompletion() = 0;
  virtual void highlightPrevCompletion() = 0;
  virtual void cancelCompletion() = 0;

 signals:
  // The editor replaces the text from startPos to the end of its selection (or its cursor).
  void complete(int startPos, const QString& completedText);
};
