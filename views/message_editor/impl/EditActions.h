#pragma once
// The edit actions of the message editor (context menu and createStandardAction): each is bound to
// one text edit, which it does not own, and keeps its enabled state in step with it.
#include <QPointer>

#include "widgets/maction/MAction.h"

namespace text_message_editor_gui_impl {

class TextEdit;

class AbstractAction : public MAction {
  Q_OBJECT

 public:
  AbstractAction(const QString& text, TextEdit* textEdit, QObject* parent);

  bool eventFilter(QObject* watched, QEvent* event) override;

 public slots:
  // Enabled exactly while the text edit is; subclasses narrow it down.
  virtual void adjust();

 protected:
  // Shortcut, icon, the trigger and the first adjust(); called by each subclass's constructor.
  void setUp(QKeySequence::StandardKey shortcut, const SvgIcon& icon);
  TextEdit* textEdit() const { return m_textEdit; }
  // The text edit takes the focus back after a trigger.
  void restoreFocus() const;

 private slots:
  virtual void onTriggered() = 0;

 private:
  QPointer<TextEdit> m_textEdit;
};

class UndoAction : public AbstractAction {
  Q_OBJECT
 public:
  UndoAction(TextEdit* textEdit, QObject* parent);
  void adjust() override;
 private slots:
  void onTriggered() override;
};

class RedoAction : public AbstractAction {
  Q_OBJECT
 public:
  RedoAction(TextEdit* textEdit, QObject* parent);
  void adjust() override;
 private slots:
  void onTriggered() override;
};

class CutAction : public AbstractAction {
  Q_OBJECT
 public:
  CutAction(TextEdit* textEdit, QObject* parent);
  void adjust() override;
 private slots:
  void onTriggered() override;
};

class CopyAction : public AbstractAction {
  Q_OBJECT
 public:
  CopyAction(TextEdit* textEdit, QObject* parent);
  void adjust() override;
 private slots:
  void onTriggered() override;
};

class PasteAction : public AbstractAction {
  Q_OBJECT
 public:
  PasteAction(TextEdit* textEdit, QObject* parent);
  void adjust() override;
 private slots:
  void onTriggered() override;
};

class SelectAllAction : public AbstractAction {
  Q_OBJECT
 public:
  SelectAllAction(TextEdit* textEdit, QObject* parent);
 private slots:
  void onTriggered() override;
};

}  // namespace text_message_editor_gui_impl
