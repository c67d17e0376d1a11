/*
 * Gives a test a shown and focused message editor whose settings are plain fields, with ways to
 * feed it keys and input method commits. Events go to the inner Qt text widget, which is reached
 * from the public editor through two downcasts. The document is read back as a StringWithEmoticons
 * and compared with the string the undo stack holds, which must agree after every edit. For other
 * settings, a test changes the fields of the configuration and calls makeEditor again.
 */
#pragma once
// An editor made through TextMessageEditor::createInstance with a configuration the test sets, and
// a look at its insides: the mirror of the undo stack against the document.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

#include "views/emoticons/EmoticonUtils.h"
#include "views/message_editor/TextMessageEditor.h"
#include "views/message_editor/TextMessageEditorViewConfig.h"
#include "views/message_editor/impl/StringWithEmoticons.h"
#include "views/message_editor/impl/TextEdit.h"
#include "views/message_editor/impl/TextMessageEditorImpl.h"
#include "views/message_editor/impl/UndoStack.h"
#include "views/message_editor/impl/qt/TextEditQtImpl.h"
#include "views/message_editor/impl/qt/TextEditor.h"

namespace message_editor_test {

class TestEditorConfig : public TextMessageEditorViewConfig {
 public:
  // Has no parent, because the fixture holds it by value and a QObject parent would try to delete
  // it.
  TestEditorConfig() : TextMessageEditorViewConfig(nullptr) {}

  EnterKeyBehavior enterKeyBehavior() const override { return m_enterKeyBehavior; }
  QFont font(const QPaintDevice*) const override { return QFont(QStringLiteral("DejaVu Sans"), m_fontPointSize); }
  QFont monospacedFont(const QPaintDevice*) const override { return QFont(QStringLiteral("DejaVu Sans Mono"), 10); }
  Qt::LayoutDirection layoutDirection() const override { return Qt::LeftToRight; }
  void setLayoutDirection(Qt::LayoutDirection) override {}
  bool isSymbolicEmoticonsReplaceEnabled() const override { return m_symbolic; }
  bool isSendFilesAllowed() const override { return m_sendFilesAllowed; }
  bool isMMenuContextMenuEnabled() const override { return m_mmenu; }

  // Changing one of these fields emits no signal, so an editor that has already read the value is
  // not told.
  EnterKeyBehavior m_enterKeyBehavior = EnterKeyBehavior::SendByEnterNewLineByCtrlEnterOrShiftEnter;
  bool m_symbolic = false;
  bool m_sendFilesAllowed = true;
  bool m_mmenu = false;
  int m_fontPointSize = 10;
};

class EditorFixture : public ::testing::Test {
 protected:
  void SetUp() override { makeEditor(); }

  void makeEditor() {
    // The old editor goes first. With the second reset alone, the new editor would be created
    // while the old one still used the same configuration.
    m_editor.reset();
    m_editor.reset(TextMessageEditor::createInstance(&m_config, nullptr));
    m_editor->resize(400, 120);
    m_editor->show();
    // Keyboard focus takes effect in an active window, so showing and activating come before
    // setFocus.
    m_editor->activateWindow();
    m_editor->setFocus();
  }

  text_message_editor_gui_impl::TextEdit* textEdit() const {
    // The cast is unchecked: it holds as long as createInstance returns a TextMessageEditorImpl.
    return static_cast<text_message_editor_gui_impl::TextMessageEditorImpl*>(m_editor.get())->textEdit();
  }
  text_message_editor_gui_impl::TextEditor* qtEditor() const {
    return static_cast<text_message_editor_gui_impl::TextEditQtImpl*>(textEdit())->editor();
  }
  text_message_editor_gui_impl::UndoStack* undoStack() const { return qtEditor()->undoStack(); }
  QTextDocument* document() const { return textEdit()->document(); }

  // keyClicks turns each UTF-16 unit into a Latin-1 key, so other characters have to go through
  // typeCharacter or commit.
  void type(const QString& text) { QTest::keyClicks(qtEditor(), text); }
  // One key event carrying a whole (surrogate pair) character, as a keyboard sends it.
  void typeCharacter(const QString& character) {
    QTest::sendKeyEvent(QTest::Click, qtEditor(), Qt::Key_unknown, character, Qt::NoModifier);
  }
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(qtEditor(), key, modifiers);
  }
  // The text as an input method commits it.
  void commit(const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(qtEditor(), &event);
  }
  // The text that Return sends, or "<not sent>" unless it sends once.
  QString sentText() {
    // The spy records only what is emitted after it is made, so it comes before the key press.
    QSignalSpy sent(m_editor.get(), &TextMessageEditor::sendOrUpdateMessage);
    press(Qt::Key_Return);
    return sent.count() == 1 ? sent.first().at(0).toString() : QStringLiteral("<not sent>");
  }

  // The document as the mirror holds it: U+FFFC per object with its format.
  text_message_editor_gui_impl::StringWithEmoticons documentString() const {
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    return text_message_editor_gui_impl::StringWithEmoticons::fromSelection(all);
  }
  void expectMirrorEqualsDocument(const char* where) const {
    EXPECT_FALSE(undoStack()->isBroken()) << where;
    // Every object is the same U+FFFC in plain text, so two different emoticons look equal here;
    // the next line compares the whole strings.
    EXPECT_EQ(undoStack()->string().plainText(), documentString().plainText()) << where;
    EXPECT_TRUE(undoStack()->string() == documentString()) << where;
  }
  int objectCount() const {
    return int(documentString().plainText().count(QChar(QChar::ObjectReplacementCharacter)));
  }

  // Declared before the editor and so destroyed after it, as the editor was given a pointer to it.
  TestEditorConfig m_config;
  std::unique_ptr<TextMessageEditor> m_editor;
};

}  // namespace message_editor_test
