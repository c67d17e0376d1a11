// The message editor widget through its public interface, driven by Qt Test key and input-method
// events: its own undo history over a mirror of the content, emoticon substitution, the Enter key,
// compositions, files and images from the clipboard, loading texts and snapshots.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <cmath>

#include "EditorTestSupport.h"
#include "support/DrawnText.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "views/emoticons/Emoticon.h"
#include "views/message_editor/TextCompleter.h"
#include "views/message_editor/impl/UndoCommands.h"

namespace message_editor_test {

using text_message_editor_gui_impl::StringWithEmoticons;
using text_message_editor_gui_impl::UndoCommandBase;
using text_message_editor_gui_impl::Utils;

// In a string this is a surrogate pair, two QChars, while the object that replaces it in the
// document takes one position. Lengths of the text and positions in the document therefore differ
// behind an emoji.
const QString kSmile = QString::fromUtf8("\xF0\x9F\x99\x82");  // U+1F642, sign ":-)"

class EditorCoreTest : public EditorFixture {
 protected:
  // Objects come out here as the object replacement character, whereas m_editor->text() gives back
  // the sign or emoji each one stands for. A running composition is missing here too.
  QString plainDocumentText() const { return document()->toPlainText(); }
  // The text of the whole document as its layout draws it.
  QString drawnDocumentText() const { return DrawnText::ofDocument(document())->text(); }
};

TEST_F(EditorCoreTest, TypedSignTurnsIntoEmoticonAndOneUndoTakesBackTheKeystrokeWithIt) {
  m_config.m_symbolic = true;
  type(":-)");
  EXPECT_EQ(objectCount(), 1);
  // One position for the object and one for the final paragraph separator that a QTextDocument
  // always has; the three typed characters are gone from the document.
  EXPECT_EQ(document()->characterCount(), 2);
  EXPECT_EQ(m_editor->text(), ":-)");
  expectMirrorEqualsDocument("after typing");
  writeScreenshot(m_editor.get(), "message_editor_typed_emoticon");

  // The last keystroke and its substitution are one step; the two characters before it another.
  m_editor->undo();
  // Undoing the substitution alone would bring back ":-)" as text. The expected ":-" shows that
  // the third keystroke went together with its child.
  EXPECT_EQ(plainDocumentText(), ":-");
  EXPECT_EQ(objectCount(), 0);
  expectMirrorEqualsDocument("after one undo");
  m_editor->undo();
  EXPECT_TRUE(m_editor->isEmpty());
  EXPECT_FALSE(m_editor->isUndoAvailable());
  // Two steps were undone, so two are redone: the first brings ":-" back, the second the closing
  // bracket together with its substitution.
  m_editor->redo();
  m_editor->redo();
  EXPECT_EQ(objectCount(), 1);
  EXPECT_EQ(m_editor->text(), ":-)");
  expectMirrorEqualsDocument("after redo");

  // Inserted as a whole, one undo restores the text as it was before.
  m_editor->setText("say ");
  // Insertion happens at the widget's own cursor. Moving a QTextCursor made from the document
  // changes nothing on screen until setTextCursor() hands it to the widget.
  QTextCursor end(document());
  end.movePosition(QTextCursor::End);
  textEdit()->setTextCursor(end);
  m_editor->insertText(":-) and :)");
  EXPECT_EQ(objectCount(), 2);
  EXPECT_EQ(m_editor->text(), "say :-) and :)");
  // Both signs were replaced in the same step as the insertion. Were each substitution a step of
  // its own, this undo would leave part of the inserted text behind.
  m_editor->undo();
  EXPECT_EQ(plainDocumentText(), "say ");
  expectMirrorEqualsDocument("after undoing the insertion");
}

TEST_F(EditorCoreTest, ControlWordsSwitchSymbolicSubstitutionOffAndOn) {
  m_config.m_symbolic = true;
  // The trailing space matters: it keeps the "/smile" typed next from being glued to the sign
  // before it.
  type("/nosmile :-) ");
  EXPECT_EQ(objectCount(), 0);
  type("/smile :-)");
  // Only the sign behind "/smile" became an object. The one between the two control words stays
  // text, so a control word acts on what follows it and not on the whole message.
  EXPECT_EQ(objectCount(), 1);
  EXPECT_EQ(m_editor->text(), "/nosmile :-) /smile :-)");
  expectMirrorEqualsDocument("control words");
  // "/smile" glued to a word is no control word.
  m_editor->clear();
  type("/nosmilex :-)");
  EXPECT_EQ(objectCount(), 1);

  // Written in front of objects, "/nosmile" turns them back into text within the step of the key
  // that makes it a control word.
  m_editor->clear();
  type("x :-) y :)");
  EXPECT_EQ(objectCount(), 2);
  press(Qt::Key_Home);
  // Home put the caret in front of the "x", so the text now starts with "/nosmilex" and both
  // objects stay. The space typed next splits off the word and makes it count.
  type("/nosmile");
  EXPECT_EQ(objectCount(), 2);
  press(Qt::Key_Space);
  EXPECT_EQ(objectCount(), 0);
  EXPECT_EQ(plainDocumentText(), "/nosmile x :-) y :)");
  expectMirrorEqualsDocument("objects turned back");
  m_editor->undo();
  // The turning back of the objects is undone with the space, so one undo restores both objects
  // and glues the word to the "x" again.
  EXPECT_EQ(objectCount(), 2);
  EXPECT_EQ(m_editor->text(), "/nosmilex :-) y :)");
  expectMirrorEqualsDocument("space undone");
}

TEST_F(EditorCoreTest, TypedEmojiBecomesAnObjectAsAChildOfItsStep) {
  type("a");
  typeCharacter(kSmile);
  EXPECT_EQ(objectCount(), 1);
  EXPECT_EQ(m_editor->text(), "a" + kSmile);
  // Two steps: the typed "a", and the emoji with its substitution as a child. The emoji did not
  // merge into the typing before it.
  ASSERT_EQ(undoStack()->commands().size(), 2);
  const UndoCommandBase* last = undoStack()->commands().last();
  EXPECT_EQ(last->type(), UndoCommandBase::TextInsert);
  ASSERT_EQ(last->childCount(), 1);
  EXPECT_EQ(last->children().first()->type(), UndoCommandBase::EmoticonsSubstitute);
  // A step with a child never takes further typing in.
  type("b");
  EXPECT_EQ(undoStack()->commands().size(), 3);
  // The first undo takes back "b", the second the emoji along with its object. A separate step for
  // the substitution would need a third undo to get to "a".
  m_editor->undo();
  m_editor->undo();
  EXPECT_EQ(plainDocumentText(), "a");
  expectMirrorEqualsDocument("emoji undone");
  m_editor->redo();
  EXPECT_EQ(objectCount(), 1);
  expectMirrorEqualsDocument("emoji redone");

  // Three emoji pasted: one substitution with three entries.
  m_editor->clear();
  m_editor->insertText("x" + kSmile + " y " + kSmile + kSmile);
  EXPECT_EQ(objectCount(), 3);
  // The history holds the paste alone, because clear() dropped the steps recorded above along with
  // the text.
  ASSERT_EQ(undoStack()->commands().size(), 1);
  EXPECT_EQ(undoStack()->commands().first()->childCount(), 1);
  EXPECT_EQ(undoStack()->string().emoticonFmts().size(), 3);
  expectMirrorEqualsDocument("pasted emoji");
}

// Another user's text reaches the editor when a moderator edits the message (it is loaded) and
// when a copy of it is pasted. Each colour emoji left as a glyph was decoded from the font at every
// layout of its paragraph: 2,000 that the emoticon set lacks took half a second per key typed.
TEST_F(EditorCoreTest, AnotherUsersEmojiThatTheSetLacksAreDrawnAsPicturesAndSentAsTheyCame) {
  // Each repetition is one code point but two QChars, so the flood is 4,000 QChars long.
  const QString troll = QString::fromUcs4(U"\U0001F9CC");
  const QString flood = troll.repeated(2000);
  // A skin tone after an emoji of the set, a flag, a family of the set's people joined, a keycap,
  // a flag of tags, and emoji the set lacks inside a word.
  const QString mixed = QString::fromUcs4(U"a \U0001F44D\U0001F3FD \U0001F1E9\U0001F1EA "
                                          U"\U0001F468\u200D\U0001F469\u200D\U0001F467 1\uFE0F\u20E3 "
                                          U"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F "
                                          U"x\U0001F9CC\U0001F9CCy\n") +
                        kSmile + troll;
  struct Case {
    const char* name;
    QString text;
    // Chooses the way in: insertText() records a step that can be undone, setText() loads the text
    // without one.
    bool pasted;
    bool symbolic;
  };
  const Case cases[] = {
      {"a flood loaded", flood, false, false},
      {"a flood pasted", flood, true, false},
      {"a flood loaded, signs replaced", flood, false, true},
      {"a mix loaded", mixed, false, false},
      {"a mix pasted, signs replaced", mixed, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_config.m_symbolic = c.symbolic;
    makeEditor();
    if (c.pasted) {
      m_editor->insertText(c.text);
    } else {
      m_editor->setText(c.text);
    }
    // The drawn text must hold no code point above U+FFFF, so no such emoji is left for the font
    // to draw. The next check asks the opposite of the stored text, which must still give every
    // emoji back unchanged.
    EXPECT_EQ(DrawnText::supplementaryCodePoints(drawnDocumentText()), 0);
    EXPECT_EQ(m_editor->text(), c.text);
    expectMirrorEqualsDocument(c.name);
    // The reference count below covers Unicode emoji only, so the comparison is made just for the
    // cases that leave signs such as ":-)" alone.
    if (!c.symbolic) {
      // The emoji of the set are still its emoticons.
      QTextDocument plain;
      // A separate document with the untouched text gives the expected number. In the editor's own
      // document the emoji have already been replaced and could not be found as characters.
      plain.setPlainText(c.text);
      QTextCursor plainText(&plain);
      plainText.select(QTextCursor::Document);
      QTextCursor all(document());
      all.select(QTextCursor::Document);
      EXPECT_EQ(EmoticonUtils::findReplacedEmoticons(all).size(),
                EmoticonUtils::findUnicodeEmoticons(plainText).size());
    }
    // Only pasted text has a step to take back; a loaded one starts with an empty history.
    if (c.pasted) {
      m_editor->undo();
      EXPECT_EQ(m_editor->text(), QString());
      m_editor->redo();
      EXPECT_EQ(m_editor->text(), c.text);
      expectMirrorEqualsDocument(c.name);
    }
    // A key typed behind them lays their paragraph out again.
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    textEdit()->setTextCursor(end);
    type("z");
    EXPECT_EQ(DrawnText::supplementaryCodePoints(drawnDocumentText()), 0);
    // The pictures must not leak into what is sent: the receiver gets the original code points,
    // followed by the typed "z".
    EXPECT_EQ(sentText(), c.text + "z");
  }
  m_config.m_symbolic = false;
  makeEditor();
  m_editor->setText(mixed);
  writeScreenshot(m_editor.get(), "message_editor_emoji_pictures");
}

TEST_F(EditorCoreTest, UndoAndRedoAcrossTypingPasteAndDeletionKeepTheMirrorEqual) {
  type("hello ");
  typeCharacter(kSmile);
  type(" world");
  m_editor->insertText(" pasted" + kSmile);
  // The three presses remove the pasted emoji, then "d", then "e", which leaves " past". The emoji
  // goes with a single press because it is one object in the document.
  press(Qt::Key_Backspace);
  press(Qt::Key_Backspace);
  press(Qt::Key_Backspace);
  press(Qt::Key_Home);
  // Two presses at the start take "he" away, so the text then begins with "llo ", the word that is
  // selected and overwritten below.
  press(Qt::Key_Delete);
  press(Qt::Key_Delete);
  // Select a word and type over it.
  QTextCursor cursor(document());
  Utils::select(&cursor, 0, 3);
  textEdit()->setTextCursor(cursor);
  type("J");
  expectMirrorEqualsDocument("after the edits");
  const QString finalText = m_editor->text();
  EXPECT_EQ(finalText, "J " + kSmile + " world past");

  // Texts are prepended while undoing, so in the end seen[0] is the empty text and seen[i] the
  // text after i redos. That lets the second loop compare by index.
  QStringList seen{finalText};
  int steps = 0;
  while (m_editor->isUndoAvailable()) {
    m_editor->undo();
    ++steps;
    // The mirror is compared after each step and not just at the end, because a later undo could
    // hide an error made by an earlier one.
    expectMirrorEqualsDocument(qPrintable(QString("undo %1").arg(steps)));
    seen.prepend(m_editor->text());
  }
  EXPECT_TRUE(m_editor->isEmpty());
  for (int i = 1; i < seen.size(); ++i) {
    m_editor->redo();
    expectMirrorEqualsDocument(qPrintable(QString("redo %1").arg(i)));
    EXPECT_EQ(m_editor->text(), seen[i]);
  }
  EXPECT_FALSE(m_editor->isRedoAvailable());
  // Typing in a row, three Backspaces and two Deletes at one place each merge into one step; the
  // emoji and the typing behind it are steps of their own.
  EXPECT_EQ(steps, 7);
}

TEST_F(EditorCoreTest, TypingAfterUndoDropsTheRedoTailAndStartsANewStep) {
  type("a");
  m_editor->undo();
  // Created after the undo, so the signal that announced the redo step is not counted and the last
  // one recorded comes from typing "b".
  QSignalSpy redo(m_editor.get(), &TextMessageEditor::redoAvailable);
  type("b");
  ASSERT_GE(redo.count(), 1);
  EXPECT_FALSE(redo.last().at(0).toBool());
  // The undone "a" is gone from the list and "b" stands in its place. With the tail kept there
  // would be two steps.
  EXPECT_EQ(undoStack()->commands().size(), 1);
  EXPECT_FALSE(m_editor->isRedoAvailable());
}

// A change the mirror cannot follow stops recording, undo and redo until the text is set anew; a
// change reaching into the document's final paragraph separator is recorded without it.
TEST_F(EditorCoreTest, AChangeTheMirrorCannotFollowStopsTheHistoryUntilTheTextIsSetAnew) {
  // The numbers refer to a document holding "abc": the mirror has 3 characters, the document 4
  // with its final separator. Position 3 with 1 added covers just the separator and is harmless,
  // while 2 added reach past it. Removing 3 from position 2 asks for more than the single
  // character the mirror has there.
  const struct {
    const char* name;
    int position;
    int removed;
    int added;
    const char* message;  // null: nothing recorded and nothing broken
  } cases[] = {
      {"an addition up to the final separator", 3, 0, 1, nullptr},
      {"a position past the end", 5, 0, 1, "Change position is out of range"},
      {"an addition past the end", 3, 0, 2, "Logical error while adding text"},
      {"a removal past the mirror", 2, 3, 0, "Logical error while removing text"},
      {"a replacement past the mirror", 1, 3, 1, "Logical error while replacing text"},
  };
  for (const auto& c : cases) {
    // Besides emptying the text, this mends the history broken by the case before. Otherwise "abc"
    // would not be recorded and the assertion below would fail.
    m_editor->clear();
    type("abc");
    ASSERT_EQ(undoStack()->commands().size(), 1) << c.name;
    LogCapture log;
    // The change is only reported, not made: the document still holds "abc", so the stack is given
    // numbers that do not fit it.
    undoStack()->createUndoCommandForContentsChange(c.position, c.removed, c.added);
    EXPECT_EQ(undoStack()->isBroken(), c.message != nullptr) << c.name;
    EXPECT_EQ(undoStack()->commands().size(), 1) << c.name;
    if (!c.message) {
      expectMirrorEqualsDocument(c.name);
      continue;
    }
    EXPECT_TRUE(log.contains(QtCriticalMsg, QString::fromLatin1(c.message))) << c.name;
    // Broken, nothing more is recorded or undone, whatever the stack still lists.
    type("d");
    EXPECT_EQ(undoStack()->commands().size(), 1) << c.name;
    EXPECT_TRUE(m_editor->isUndoAvailable()) << c.name;
    m_editor->undo();
    // The "d" reached the document but not the history, and the undo did nothing. Had the listed
    // step been undone, the text would no longer be "abcd".
    EXPECT_EQ(m_editor->text(), QStringLiteral("abcd")) << c.name;
  }
  m_editor->clear();
  EXPECT_FALSE(undoStack()->isBroken());
  type("ef");
  expectMirrorEqualsDocument("typed after clearing");
  m_editor->undo();
  EXPECT_TRUE(m_editor->isEmpty());
}

TEST_F(EditorCoreTest, EachEnterKeyBehaviourSendsOrBreaksTheLine) {
  enum Result { Send, NewLine, Nothing };
  // Columns: Return, Shift+Return, Control+Return.
  const QList<QList<Result>> table = {
      {Send, NewLine, NewLine}, {Send, Nothing, NewLine}, {Send, NewLine, Nothing}, {NewLine, Send, Send},
      {NewLine, Nothing, Send}, {NewLine, Send, Nothing}, {NewLine, Nothing, Nothing},
  };
  const QList<Qt::KeyboardModifiers> modifiers = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier};
  QSignalSpy sent(m_editor.get(), &TextMessageEditor::sendOrUpdateMessage);
  for (int behavior = 0; behavior < table.size(); ++behavior) {
    m_config.m_enterKeyBehavior = EnterKeyBehavior(static_cast<EnterKeyBehavior::Value>(behavior));
    for (int column = 0; column < modifiers.size(); ++column) {
      // Loading the text anew gives each key press a document of one block, so a count of 2
      // afterwards can only come from this press.
      m_editor->setText("line");
      QTextCursor end(document());
      end.movePosition(QTextCursor::End);
      textEdit()->setTextCursor(end);
      sent.clear();
      press(Qt::Key_Return, modifiers[column]);
      const Result expected = table[behavior][column];
      EXPECT_EQ(sent.count(), expected == Send ? 1 : 0) << behavior << "/" << column;
      if (expected == Send && !sent.isEmpty()) {
        EXPECT_EQ(sent.first().at(0).toString(), "line");
      }
      EXPECT_EQ(document()->blockCount(), expected == NewLine ? 2 : 1) << behavior << "/" << column;
    }
  }
  // The receiver decides about an empty text.
  m_config.m_enterKeyBehavior = EnterKeyBehavior::SendByEnterNewLineByCtrlEnterOrShiftEnter;
  m_editor->clear();
  EXPECT_EQ(sentText(), "");
}

TEST_F(EditorCoreTest, RunningCompositionIsCommittedBeforeTheTextIsReadOrSent) {
  type("hello ");
  QInputMethodEvent preedit(QStringLiteral("wor"), {});
  QApplication::sendEvent(qtEditor(), &preedit);
  // This has to be asked before text(), which includes the composition. The preedit string belongs
  // to the layout and is not part of the document's content.
  EXPECT_EQ(plainDocumentText(), "hello ");
  EXPECT_EQ(m_editor->text(), "hello wor");

  EXPECT_EQ(sentText(), "hello wor");
  // The composition became text of the document and one step of the history.
  EXPECT_EQ(plainDocumentText(), "hello wor");
  EXPECT_FALSE(undoStack()->isInputMethodProcessing());
  expectMirrorEqualsDocument("after the commit");
  // The undo takes back "wor" and leaves "hello ", so the committed composition did not merge into
  // the typing before it.
  m_editor->undo();
  EXPECT_EQ(plainDocumentText(), "hello ");

  // An empty editor with a composition is not empty; a commit from the platform is one step.
  m_editor->clear();
  QInputMethodEvent start(QStringLiteral("k"), {});
  QApplication::sendEvent(qtEditor(), &start);
  EXPECT_FALSE(m_editor->isEmpty());
  commit(QStringLiteral("kana"));
  EXPECT_EQ(m_editor->text(), "kana");
  // The preedit "k" leaves no step behind; the history knows only the committed "kana".
  EXPECT_EQ(undoStack()->commands().size(), 1);
  expectMirrorEqualsDocument("platform commit");
}

TEST_F(EditorCoreTest, CompositionOverASelectionKeepsTheMirrorWhetherCommittedOrCancelled) {
  // Inside the loop this flag hides the commit() helper that the test above uses, so the events
  // are built by hand here.
  for (const bool commit : {true, false}) {
    m_editor->setText("one two three");
    QTextCursor cursor(document());
    Utils::select(&cursor, 4, 7);
    textEdit()->setTextCursor(cursor);
    QInputMethodEvent preedit(QStringLiteral("zw"), {});
    QApplication::sendEvent(qtEditor(), &preedit);
    // Without a commit string the empty event ends the composition and inserts nothing.
    QInputMethodEvent end;
    if (commit) end.setCommitString(QStringLiteral("zwei"));
    QApplication::sendEvent(qtEditor(), &end);
    // Starting the composition already deletes the selected "two". Cancelling does not bring it
    // back, which leaves the two spaces that stood around it.
    EXPECT_EQ(m_editor->text(), commit ? "one zwei three" : "one  three") << commit;
    expectMirrorEqualsDocument(commit ? "committed" : "cancelled");
    // One undo suffices in both cases: the deletion of the selection and the commit, if there was
    // one, form a single step.
    m_editor->undo();
    EXPECT_EQ(m_editor->text(), "one two three") << commit;
    expectMirrorEqualsDocument("undone");
  }
}

TEST_F(EditorCoreTest, FilesAndImagesLeaveOnlyThroughTheirSignals) {
  QTemporaryDir dir;
  for (int i = 0; i < 80; ++i) {
    // The number is padded with zeros to two digits, giving names from "f00.txt" to "f79.txt".
    QFile file(dir.filePath(QString("f%1.txt").arg(i, 2, 10, QChar('0'))));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QSignalSpy files(m_editor.get(), &TextMessageEditor::sendFiles);
  QSignalSpy images(m_editor.get(), &TextMessageEditor::sendImage);
  QMimeData folder;
  folder.setUrls({QUrl::fromLocalFile(dir.path())});
  // The data carries the path as text too. A refused folder must not fall back to it and write the
  // path into the editor, which the isEmpty() checks below would notice.
  folder.setText(dir.path());

  m_config.m_sendFilesAllowed = false;
  EXPECT_FALSE(textEdit()->canInsertFromMimeData(&folder));
  textEdit()->insertFromMimeData(&folder);
  EXPECT_EQ(files.count(), 0);
  EXPECT_TRUE(m_editor->isEmpty());

  m_config.m_sendFilesAllowed = true;
  EXPECT_TRUE(textEdit()->canInsertFromMimeData(&folder));
  textEdit()->insertFromMimeData(&folder);
  ASSERT_EQ(files.count(), 1);
  // The folder is expanded to the files in it and the list is cut at 50, though 80 are there.
  EXPECT_EQ(files.first().at(0).value<QList<QString>>().size(), 50);
  EXPECT_TRUE(m_editor->isEmpty());

  QMimeData image;
  image.setImageData(QImage(8, 8, QImage::Format_ARGB32));
  textEdit()->insertFromMimeData(&image);
  EXPECT_EQ(images.count(), 1);
  EXPECT_TRUE(m_editor->isEmpty());
  // The same setting governs images: the count stays at 1 after the second attempt.
  m_config.m_sendFilesAllowed = false;
  EXPECT_FALSE(textEdit()->canInsertFromMimeData(&image));
  textEdit()->insertFromMimeData(&image);
  EXPECT_EQ(images.count(), 1);

  // The clipboard's HTML arrives as its plain text, through the paste key.
  auto* html = new QMimeData;
  html->setHtml("<b>bold</b> text");
  html->setText("bold text");
  // The clipboard takes ownership of the data, so this object lives on the heap, unlike the ones
  // above that are passed to the editor directly.
  QApplication::clipboard()->setMimeData(html);
  press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(m_editor->text(), "bold text");
  QTextCursor inside(document());
  // charFormat() describes the character before the position, here the "o" of "bold", which would
  // be bold had the HTML been used.
  inside.setPosition(2);
  EXPECT_NE(inside.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(EditorCoreTest, LoadedTextCannotBeUndoneAndTypingMergesAfterIt) {
  type("x");
  // Connected after the "x", so the single signal expected below belongs to the load, even though
  // it replaces existing text.
  QSignalSpy changed(m_editor.get(), &TextMessageEditor::textChanged);
  m_editor->setText("abc");
  EXPECT_EQ(changed.count(), 1);
  EXPECT_FALSE(m_editor->isUndoAvailable());
  expectMirrorEqualsDocument("loaded");
  m_editor->undo();
  EXPECT_EQ(m_editor->text(), "abc");
  QTextCursor end(document());
  end.movePosition(QTextCursor::End);
  textEdit()->setTextCursor(end);
  type("de");
  EXPECT_EQ(undoStack()->commands().size(), 1);
  // The undo goes back to the loaded text and not to an empty editor, so the load is the base on
  // which the history rests.
  m_editor->undo();
  EXPECT_EQ(m_editor->text(), "abc");

  // A loaded text with emoji shows them as objects.
  m_editor->setText("two\nlines " + kSmile);
  EXPECT_EQ(objectCount(), 1);
  EXPECT_EQ(m_editor->text(), "two\nlines " + kSmile);
  expectMirrorEqualsDocument("loaded with emoji");
}

TEST_F(EditorCoreTest, SnapshotsRestoreTextHistorySelectionAndFont) {
  type("ab");
  press(Qt::Key_Space);
  typeCharacter(kSmile);
  // The snapshot is taken with the emoji undone, so it has to carry a redo step as well as the
  // text "ab ".
  m_editor->undo();
  m_editor->setMonospacedFontEnabled(true);
  const TextMessageEditorSnapshot snapshot = m_editor->makeSnapshot();
  m_editor->setMonospacedFontEnabled(false);
  m_editor->setText("other");

  // The second round shows that the snapshot can be used again: redoing and loading another text
  // after the first restore must not have changed it.
  for (int round = 0; round < 2; ++round) {
    m_editor->restoreFromSnapshot(snapshot);
    EXPECT_EQ(m_editor->text(), "ab ");
    EXPECT_TRUE(m_editor->isRedoAvailable());
    EXPECT_EQ(qtEditor()->font().family(), "DejaVu Sans Mono");
    m_editor->redo();
    EXPECT_EQ(m_editor->text(), "ab " + kSmile);
    EXPECT_EQ(objectCount(), 1);
    expectMirrorEqualsDocument("restored and redone");
    m_editor->setText("changed");
  }

  // A default snapshot clears the text and the history and also switches the monospaced font off,
  // which the rounds above left on.
  m_editor->restoreFromSnapshot(TextMessageEditorSnapshot());
  EXPECT_TRUE(m_editor->isEmpty());
  EXPECT_FALSE(m_editor->isUndoAvailable());
  EXPECT_EQ(qtEditor()->font().family(), "DejaVu Sans");
}

TEST_F(EditorCoreTest, UpInAnEmptyEditorAsksToEditTheLastMessageAndEscapeCancels) {
  QSignalSpy editLast(m_editor.get(), &TextMessageEditor::editLastTextMessageRequested);
  QSignalSpy cancel(m_editor.get(), &TextMessageEditor::cancelTextMessageEditingRequested);
  press(Qt::Key_Up);
  EXPECT_EQ(editLast.count(), 1);
  type("x");
  press(Qt::Key_Up);
  // With text in the editor the Up key makes no request, so the count stays where it was.
  EXPECT_EQ(editLast.count(), 1);
  press(Qt::Key_Escape);
  EXPECT_EQ(cancel.count(), 1);
}

// Records what the editor asks of it; active while `active` is set.
class RecordingCompleter : public TextCompleter {
 public:
  RecordingCompleter() : TextCompleter(nullptr) {}
  // Only the caret is recorded, which is enough to tell at which point of the typing the editor
  // asked for completions.
  void showAvailableCompletions(QWidget*, QRect, QTextDocument*, int cursorPosition) override {
    calls << QString("show %1").arg(cursorPosition);
  }
  bool isActive() const override { return active; }
  void completeCurrent() override { calls << "complete"; }
  void highlightNextCompletion() override { calls << "next"; }
  void highlightPrevCompletion() override { calls << "prev"; }
  void cancelCompletion() override { calls << "cancel"; }

  QStringList calls;
  bool active = false;
};

TEST_F(EditorCoreTest, AnActiveCompletionTakesItsKeysAndCompletesTheText) {
  QSignalSpy sent(m_editor.get(), &TextMessageEditor::sendOrUpdateMessage);
  QSignalSpy editLast(m_editor.get(), &TextMessageEditor::editLastTextMessageRequested);
  // The test owns the completer and the editor gets a bare pointer. This allows it to be destroyed
  // at the end while still set in the editor.
  auto completer = std::make_unique<RecordingCompleter>();
  m_editor->setTextCompleter(completer.get());
  type("hi @al");
  EXPECT_EQ(completer->calls.last(), "show 6");
  completer->active = true;
  completer->calls.clear();
  // In an empty editor Up would ask to edit the last message and Return would send. The two spies
  // staying at 0 show that the completion took those keys first.
  m_editor->clear();
  // Emptying the text can itself reach the completer, so the record is reset once more right
  // before the keys.
  completer->calls.clear();
  for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape}) press(key);
  EXPECT_EQ(completer->calls, QStringList({"prev", "next", "complete", "complete", "cancel"}));
  EXPECT_EQ(sent.count(), 0);
  EXPECT_EQ(editLast.count(), 0);

  type("hi @al");
  // The word from position 3 up to the caret at 6, "@al", is replaced. The caret ends behind the 7
  // inserted characters, at 3 + 7 = 10.
  emit completer->complete(3, "@alice ");
  EXPECT_EQ(m_editor->text(), "hi @alice ");
  EXPECT_EQ(textEdit()->textCursor().position(), 10);
  // Reading the text for sending ends the completion.
  completer->calls.clear();
  m_editor->finishEdit();
  EXPECT_TRUE(completer->calls.contains("cancel"));

  // A completer gone is no completer.
  completer.reset();
  // The completer was still active when it was destroyed. The editor must notice that it is gone,
  // or this key would be passed to a dead object instead of sending.
  press(Qt::Key_Return);
  EXPECT_EQ(sent.count(), 1);
}

TEST_F(EditorCoreTest, TypingStateEndsWithTheTimerAndTheEditorGrowsUpToElevenLines) {
  QSignalSpy typing(m_editor.get(), &TextMessageEditor::typingStatusChanged);
  type("abc");
  // Three keys give one signal: the state is announced when it changes and not for each key.
  ASSERT_EQ(typing.count(), 1);
  EXPECT_TRUE(typing.first().at(0).toBool());
  EXPECT_TRUE(textEdit()->isTyping());
  auto* timer = qtEditor()->findChild<QTimer*>();
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->interval(), 1000);
  // The timer's signal is raised by hand, so the test need not wait out the second.
  QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
  EXPECT_FALSE(textEdit()->isTyping());
  EXPECT_EQ(typing.count(), 2);

  EXPECT_EQ(textEdit()->linesCount(), 1);
  const int lineHeight = qtEditor()->fontMetrics().height();
  // The margin is a floating-point number and is rounded up on each side before doubling, so 3.5
  // would count as 8 in total and not 7.
  const int margins = 2 * int(std::ceil(document()->documentMargin()));
  EXPECT_EQ(qtEditor()->sizeHint().height(), lineHeight + margins);
  m_editor->setText("1\n2\n3");
  EXPECT_EQ(textEdit()->linesCount(), 3);
  EXPECT_EQ(qtEditor()->sizeHint().height(), 3 * lineHeight + margins);
  QStringList many;
  for (int i = 0; i < 30; ++i) many << QString::number(i);
  m_editor->setText(many.join('\n'));
  EXPECT_EQ(textEdit()->linesCount(), 30);
  // The limit of eleven lines concerns the height alone; linesCount() still reports all 30.
  EXPECT_EQ(qtEditor()->sizeHint().height(), 11 * lineHeight + margins);
  // The frame follows its text field once the layout request has gone round.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents();
  // The frame may be taller than its text field by whatever surrounds it, so only a lower bound is
  // checked.
  EXPECT_GE(m_editor->sizeHint().height(), 11 * lineHeight + margins);
  m_editor->clear();
  EXPECT_EQ(textEdit()->linesCount(), 1);
}

TEST_F(EditorCoreTest, CopyWithoutSelectionPutsAnEmptyTextAndCutRemovesTheSelection) {
  // Something is put there first, so that a copy that leaves the clipboard alone can be told from
  // one that writes an empty text.
  QApplication::clipboard()->setText("before");
  type("word " + QString());
  typeCharacter(kSmile);
  press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "");
  textEdit()->selectAll();
  press(Qt::Key_X, Qt::ControlModifier);
  // The clipboard receives the emoji as a character, not the placeholder of its object, so it can
  // be pasted elsewhere.
  EXPECT_EQ(QApplication::clipboard()->text(), "word " + kSmile);
  EXPECT_TRUE(m_editor->isEmpty());
  m_editor->undo();
  EXPECT_EQ(m_editor->text(), "word " + kSmile);
  expectMirrorEqualsDocument("cut undone");
}

TEST(EditorUtilsTest, ExpandingFindsWordsBetweenSpacesParagraphEdgesAndObjects) {
  QTextDocument document;
  QTextCursor writer(&document);
  writer.insertText("one two");
  // The bare placeholder character stands for an object here. It takes position 7, which puts
  // "three" at 8 to 12, the paragraph break at 13 and "four" at 14 to 17.
  writer.insertText(QString(QChar(QChar::ObjectReplacementCharacter)));
  writer.insertText("three\nfour");
  const auto all = Utils::ExpandLeft | Utils::ExpandRight | Utils::StopAtParagraphBounds | Utils::StopAtObjects;
  struct Case {
    int caret;
    QString expected;
  };
  // Caret 7 lies between "two" and the object: expansion to the right stops at once and to the
  // left it finds the word. At caret 0 only the right side can grow.
  for (const Case& c : QList<Case>{{1, "one"}, {5, "two"}, {7, "two"}, {10, "three"}, {16, "four"}, {0, "one"}}) {
    QTextCursor cursor(&document);
    cursor.setPosition(c.caret);
    Utils::expandTextCursorToFirstWhiteSpaces(&cursor, all);
    EXPECT_EQ(cursor.selectedText(), c.expected) << c.caret;
  }
  QTextCursor cursor(&document);
  cursor.setPosition(2);
  Utils::expandTextCursorToFirstWhiteSpaces(&cursor, Utils::ExpandLeft | Utils::StopAtParagraphBounds |
                                                         Utils::StopAtObjects | Utils::MoveOnly);
  // With MoveOnly the anchor travels along, so the caret lands at the word's edge without
  // selecting anything.
  EXPECT_EQ(cursor.position(), 0);
  EXPECT_FALSE(cursor.hasSelection());
  cursor.setPosition(16);
  Utils::expandTextCursorToFirstWhiteSpaces(&cursor, Utils::ExpandRight | Utils::MoveOnly);
  // No stop flags are given here, but no white space follows either, so the caret runs to the last
  // valid position, 18 of 19 characters.
  EXPECT_EQ(cursor.position(), document.characterCount() - 1);
}

TEST(StringWithEmoticonsTest, EditsKeepTheEntriesInStepWithTheText) {
  QTextCharFormat f;
  f.setProperty(EmoticonUtils::EmoticonTextProperty, QStringLiteral("x"));
  StringWithEmoticons s("abcdef");
  s.insert(1, StringWithEmoticons::fromEmoticon(f));
  // The position counts the object inserted before it: the text is now "a", object, "bcd", object,
  // "ef", with entries at 1 and 5.
  s.insert(5, StringWithEmoticons::fromEmoticon(f));
  ASSERT_EQ(s.emoticonFmts().size(), 2);
  StringWithEmoticons t = s;
  t.insert(3, StringWithEmoticons::fromEmoticon(f));
  QList<qint64> positions;
  for (const auto& fmt : t.emoticonFmts()) positions << fmt.pos;
  // Inserting at 3 moves the entry from 5 to 6 and leaves the one at 1 alone, since only entries
  // at or behind the insertion shift.
  EXPECT_EQ(positions, QList<qint64>({1, 3, 6}));
  t.remove(2, 2);
  positions.clear();
  for (const auto& fmt : t.emoticonFmts()) positions << fmt.pos;
  // Positions 2 and 3 held "b" and the object inserted last. That object's entry disappears, and
  // the one at 6 moves back by two.
  EXPECT_EQ(positions, QList<qint64>({1, 4}));
  const StringWithEmoticons before = s;
  // Replacing a stretch of length zero changes nothing, even with a text to put in. A caller who
  // wants an insertion has to use insert().
  s.replace(2, 0, StringWithEmoticons("zz"));
  s.insert(2, StringWithEmoticons());
  EXPECT_TRUE(s == before);
  // "a", the first object and "b" give way to "Q": 8 characters become 6, and the remaining entry
  // moves from 5 to 3.
  s.replace(0, 3, StringWithEmoticons("Q"));
  EXPECT_EQ(s.plainText().size(), 6);
  ASSERT_EQ(s.emoticonFmts().size(), 1);
  EXPECT_EQ(s.emoticonFmts().first().pos, 3);
  // The entries of a part count from its own start, so the object at 3 is found at 1 in the part
  // that begins at 2.
  EXPECT_EQ(s.mid(2, 3).emoticonFmts().first().pos, 1);
  // The result is an index into the entries, not a position. The only entry lies at 3, before 4,
  // so the index is one past the last.
  EXPECT_EQ(s.fmtLowerBound(4), 1);

  // Into a document and back.
  QTextDocument document;
  QTextCursor cursor(&document);
  StringWithEmoticons::insertStringInDocument(cursor, before);
  cursor.select(QTextCursor::Document);
  EXPECT_TRUE(StringWithEmoticons::fromSelection(cursor) == before);
}

// Replacing many stretches in one pass gives what replacing them one after the other gives, each
// placed in the string as it was before the first.
TEST(StringWithEmoticonsTest, ReplacingManyStretchesAtOnceIsReplacingThemInTurn) {
  QTextCharFormat f;
  f.setProperty(EmoticonUtils::EmoticonTextProperty, QStringLiteral("x"));
  // A second format with another text lets the comparison tell a new object from an old one, as
  // both are the same placeholder character in the plain text.
  QTextCharFormat g;
  g.setProperty(EmoticonUtils::EmoticonTextProperty, QStringLiteral("y"));
  // "ab", an object, "cd", an object, "ef", an object.
  StringWithEmoticons base("ab");
  // The loop leaves objects at positions 2, 5 and 8 in a string of length 9. The empty last piece
  // makes the string end with an object, which tests a replacement at the very end.
  for (const char* piece : {"cd", "ef", ""}) {
    base.append(StringWithEmoticons::fromEmoticon(f));
    base.append(StringWithEmoticons(QString::fromLatin1(piece)));
  }
  using Replacement = StringWithEmoticons::Replacement;
  const struct {
    const char* name;
    QList<Replacement> replacements;
  } cases[] = {
      {"nothing", {}},
      {"text into objects",
       {{0, 2, StringWithEmoticons::fromEmoticon(g)}, {3, 1, StringWithEmoticons::fromEmoticon(g)}}},
      {"objects into text", {{2, 1, StringWithEmoticons("sign")}, {5, 1, StringWithEmoticons(":-)")}}},
      {"both, up to the end", {{1, 1, StringWithEmoticons("long text")}, {2, 1, StringWithEmoticons::fromEmoticon(g)},
                               {6, 2, StringWithEmoticons::fromEmoticon(g)}, {8, 1, StringWithEmoticons("z")}}},
      {"a stretch emptied", {{3, 3, StringWithEmoticons()}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StringWithEmoticons inTurn = base;
    // Positions refer to the original string, so each replacement in turn is moved by the growth
    // of those before it. This needs them in ascending order without overlap. In "objects into
    // text" the first grows the string by 3, so the second is made at 5 + 3 = 8.
    qint64 shift = 0;
    for (const Replacement& r : c.replacements) {
      inTurn.replace(r.position + shift, r.length, r.text);
      shift += r.text.length() - r.length;
    }
    StringWithEmoticons atOnce = base;
    atOnce.replaceAll(c.replacements);
    EXPECT_EQ(atOnce.plainText(), inTurn.plainText());
    EXPECT_TRUE(atOnce == inTurn);
  }
}

}  // namespace message_editor_test
