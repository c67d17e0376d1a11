#pragma once
// What the message editor asks of its host's configuration. The host emits updated() when any
// answer may have changed; the editor asks again at every key press and change.
#include <QFont>
#include <QObject>

#include "views/message_editor/EnterKeyBehavior.h"

class QPaintDevice;

class TextMessageEditorViewConfig : public QObject {
  Q_OBJECT

 public:
  explicit TextMessageEditorViewConfig(QObject* parent) : QObject(parent) {}

  virtual EnterKeyBehavior enterKeyBehavior() const = 0;
  virtual QFont font(const QPaintDevice* device) const = 0;
  virtual QFont monospacedFont(const QPaintDevice* device) const = 0;
  virtual Qt::LayoutDirection layoutDirection() const = 0;
  virtual void setLayoutDirection(Qt::LayoutDirection direction) = 0;
  // Which emoticons typing replaces.
  virtual bool isSymbolicEmoticonsReplaceEnabled() const = 0;
  // Whether pasted or dropped files and images are offered for sending.
  virtual bool isSendFilesAllowed() const = 0;
  virtual bool isMMenuContextMenuEnabled() const { return false; }

 signals:
  void updated();
};
