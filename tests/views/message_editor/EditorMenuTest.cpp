// The editor's edit actions keep their enabled state in step with the editor and the clipboard;
// the spell marks follow the attached checker; the kit's pop-up menu carries the same entries.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "EditorTestSupport.h"
#include "views/message_editor/TextMessageEditorSpellChecker.h"
#include "widgets/context_menu_base/ContextMenuBase.h"
#include "widgets/mmenu/MMenu.h"

namespace message_editor_test {

// Words of the list are wrong; every other word is right; words split at spaces.
class ListSpellChecker : public TextMessageEditorSpellChecker {
 public:
  ListSpellChecker() : TextMessageEditorSpellChecker(nullptr) {}
  bool isEnabled() const override { return m_enabled; }
  bool isWordCorrect(const QString& word) const override { return !m_wrong.contains(word); }
  QList<QString> suggestionList(const QString&) const override { return m_suggestions; }
  void addWordToUserDictionary(const QString& word) override { m_wrong.remove(word); }
  // The loop runs one step past the last character so that a word at the very end is closed too.
  // "a bad word" gives "a" at 0, a space at 1, "bad" at 2, a space at 5 and "word" at 6. Each
  // space is a token of its own, and two in a row leave no empty word between them.
  QList<TextToken> splitTextIntoTokens(const QString& text) const override {
    ++m_splits;
    QList<TextToken> tokens;
    int start = 0;
    for (int i = 0; i <= text.size(); ++i) {
      if (i < text.size() && !text[i].isSpace()) continue;
      if (i > start) tokens.append(TextToken(TextToken::Word, text.mid(start, i - start), start));
      if (i < text.size()) tokens.append(TextToken(TextToken::Separator, text.mid(i, 1), i));
      start = i + 1;
    }
    return tokens;
  }
  void showSpellCheckerOptions() const override {}
  void setWordIgnored(const QString& word) override { m_wrong.remove(word); }
  bool isSeparator(unsigned short c) const override { return QChar(c).isSpace(); }

  QSet<QString> m_wrong{"bad"};
  QList<QString> m_suggestions{"fix"};
  bool m_enabled = true;
  // How often a paragraph was split: once per paragraph highlighted.
  mutable int m_splits = 0;
};

class EditorMenuTest : public EditorFixture {
 protected:
  // Looks at the formats laid over the paragraph by its layout, not at the character formats of
  // the document. Their starts count from the beginning of the block, hence the subtraction. The
  // range must match exactly: a mark that is longer or shorter than the word does not count.
  bool isUnderlined(int start, int length) const {
    const QTextBlock block = document()->findBlock(start);
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
      if (range.start == start - block.position() && range.length == length &&
          range.format.underlineStyle() == QTextCharFormat::DashDotLine &&
          range.format.property(QTextFormat::TextUnderlineColor).value<QColor>() == QColor(Qt::red)) {
        return true;
      }
    }
    return false;
  }
  // Sends the event straight to the viewport, so it has been handled when this returns. The point
  // lies two pixels right of the caret at the position, on the character that follows: position 3
  // in "a bad word" hits the "a" of "bad".
  void rightClickAt(int position) {
    QTextCursor cursor(document());
    cursor.setPosition(position);
    const QRect rect = qtEditor()->cursorRect(cursor);
    const QPoint point(rect.right() + 2, rect.center().y());
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, qtEditor()->viewport()->mapToGlobal(point));
    QApplication::sendEvent(qtEditor()->viewport(), &event);
  }
};

TEST_F(EditorMenuTest, StandardActionsFollowUndoSelectionClipboardAndTheEnabledState) {
  QObject owner;
  QList<QAction*> actions;
  // The loop relies on the action kinds being consecutive from Cut to SelectAll; the indexes below
  // depend on the same order.
  for (int kind = TextMessageEditor::Cut; kind <= TextMessageEditor::SelectAll; ++kind) {
    actions << m_editor->createStandardAction(static_cast<TextMessageEditor::StandardAction>(kind), &owner);
  }
  EXPECT_EQ(m_editor->createStandardAction(static_cast<TextMessageEditor::StandardAction>(6), &owner), nullptr);
  QAction* cut = actions[0];
  QAction* copy = actions[1];
  QAction* paste = actions[2];
  QAction* undo = actions[3];
  QAction* redo = actions[4];
  QAction* selectAll = actions[5];
  EXPECT_EQ(undo->text(), "Undo");
  EXPECT_EQ(selectAll->shortcut(), QKeySequence(QKeySequence::SelectAll));

  // The clipboard is shared by the whole process, so it is emptied first; text left by another
  // test would enable Paste.
  QApplication::clipboard()->clear();
  EXPECT_FALSE(paste->isEnabled());
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_FALSE(redo->isEnabled());
  EXPECT_FALSE(cut->isEnabled());
  EXPECT_FALSE(copy->isEnabled());
  EXPECT_TRUE(selectAll->isEnabled());

  QTest::keyClicks(qtEditor(), "text");
  EXPECT_TRUE(undo->isEnabled());
  // The four typed characters are one undo step, so a single undo empties the history and disables
  // Undo again.
  undo->trigger();
  EXPECT_TRUE(redo->isEnabled());
  EXPECT_FALSE(undo->isEnabled());
  // Brings the text back, since Select All in an empty editor would leave nothing to cut or copy.
  redo->trigger();
  selectAll->trigger();
  EXPECT_TRUE(cut->isEnabled());
  EXPECT_TRUE(copy->isEnabled());
  copy->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "text");
  // The clipboard changed elsewhere enables Paste at once.
  EXPECT_TRUE(paste->isEnabled());
  cut->trigger();
  EXPECT_TRUE(m_editor->isEmpty());
  paste->trigger();
  EXPECT_EQ(m_editor->text(), "text");

  m_editor->setEnabled(false);
  // Undo and Paste have something to act on here, so this shows that the disabled editor overrides
  // their own conditions.
  for (QAction* action : actions) EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
  m_editor->setEnabled(true);
  EXPECT_TRUE(selectAll->isEnabled());

  // Without its editor an action does nothing.
  m_editor.reset();
  // The actions were created with a separate owner and outlive the editor, so triggering them must
  // not reach the destroyed object.
  selectAll->trigger();
  paste->trigger();
}

TEST_F(EditorMenuTest, MarksFollowTheCheckerAndTheMenuOffersItsHelp) {
  ListSpellChecker checker;
  m_editor->setText("a bad word");
  // The text is already there when the checker is attached, so attaching has to check the existing
  // paragraphs.
  m_editor->setSpellChecker(&checker);
  EXPECT_TRUE(isUnderlined(2, 3));
  EXPECT_EQ(textEdit()->spellChecker(), &checker);

  rightClickAt(3);
  QList<ContextMenuBase*> menus = textEdit()->findChildren<ContextMenuBase*>();
  ASSERT_EQ(menus.size(), 1);
  QStringList texts;
  for (const QAction* action : menus.first()->actions()) texts << (action->isSeparator() ? "-" : action->text());
  EXPECT_EQ(texts, QStringList({"Undo", "Redo", "-", "Cut", "Copy", "Paste", "-", "Select All", "-",
                                "Add word to user dictionary", "Ignore All", "fix"}));
  // The suggestion is the last entry, and choosing it replaces the whole word under the click.
  menus.first()->actions().last()->trigger();
  EXPECT_EQ(m_editor->text(), "a fix word");
  delete menus.first();

  // Switched off: every highlighting takes the marks of its paragraphs away.
  m_editor->setText("a bad word");
  EXPECT_TRUE(isUnderlined(2, 3));
  checker.m_enabled = false;
  // Setting the flag directly notifies nobody, so the marks stay until a highlighting is asked
  // for.
  textEdit()->rehighlight();
  EXPECT_FALSE(isUnderlined(2, 3));
  checker.m_enabled = true;
  // The signal alone must bring the marks back; no rehighlight is called here.
  emit checker.configured();
  EXPECT_TRUE(isUnderlined(2, 3));

  // Detached, the menu gets no token: edit actions only, here in the kit's pop-up menu.
  m_editor->setSpellChecker(nullptr);
  EXPECT_EQ(textEdit()->spellChecker(), nullptr);
  m_config.m_mmenu = true;
  rightClickAt(3);
  // The pop-up box moves into an overlay over the window.
  QList<MMenu*> mmenus;
  // The menu is no longer to be found among the editor's children, so all widgets of the
  // application are searched.
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* menu = qobject_cast<MMenu*>(widget)) mmenus << menu;
  }
  ASSERT_EQ(mmenus.size(), 1);
  // The sections take the place of separators: Undo and Redo, then Cut, Copy and Paste, then
  // Select All, which makes 2 + 3 + 1 = 6 actions.
  EXPECT_EQ(mmenus.first()->sections().size(), 3);
  EXPECT_EQ(mmenus.first()->actions().size(), 6);
  delete mmenus.first();
}

// The checker attached again is not asked again; a misspelt word without suggestions offers only
// adding and ignoring it; a suggestion chosen leaves the caret behind it.
TEST_F(EditorMenuTest, TheSameCheckerTwiceChecksNothingAgainAndASuggestionLeavesTheCaretBehindIt) {
  ListSpellChecker checker;
  m_editor->setText("a bad word");
  m_editor->setSpellChecker(&checker);
  ASSERT_TRUE(isUnderlined(2, 3));
  // The count after the first attachment is the baseline; any further highlighting would raise it.
  const int splits = checker.m_splits;
  ASSERT_GT(splits, 0);
  m_editor->setSpellChecker(&checker);
  EXPECT_EQ(checker.m_splits, splits);

  // Returns an empty list unless exactly one menu is open, so a missing or left-over menu fails
  // the comparison instead of being read by mistake.
  const auto menuTexts = [this] {
    QStringList texts;
    const QList<ContextMenuBase*> menus = textEdit()->findChildren<ContextMenuBase*>();
    if (menus.size() != 1) return texts;
    for (const QAction* action : menus.first()->actions()) texts << (action->isSeparator() ? "-" : action->text());
    return texts;
  };
  checker.m_suggestions.clear();
  rightClickAt(3);
  EXPECT_EQ(menuTexts(), QStringList({"Undo", "Redo", "-", "Cut", "Copy", "Paste", "-", "Select All", "-",
                                      "Add word to user dictionary", "Ignore All"}));
  // A menu stays a child of the editor after use, and the next search expects to find just one.
  qDeleteAll(textEdit()->findChildren<ContextMenuBase*>());

  checker.m_suggestions = {"good"};
  rightClickAt(3);
  const QList<ContextMenuBase*> menus = textEdit()->findChildren<ContextMenuBase*>();
  ASSERT_EQ(menus.size(), 1);
  menus.first()->actions().last()->trigger();
  EXPECT_EQ(m_editor->text(), "a good word");
  // "good" starts at 2 and is four long, so the caret belongs at 6; the end of the replaced "bad"
  // was 5.
  EXPECT_EQ(textEdit()->textCursor().position(), 6);
  EXPECT_FALSE(textEdit()->textCursor().hasSelection());
  delete menus.first();
}

TEST_F(EditorMenuTest, WordBeingTypedIsLeftUnmarkedUntilTheUserMovesOn) {
  ListSpellChecker checker;
  m_editor->setSpellChecker(&checker);
  QTest::keyClicks(qtEditor(), "bad");
  // The caret still touches the end of the word at 3, so the word counts as unfinished.
  EXPECT_FALSE(isUnderlined(0, 3));
  QTest::keyClicks(qtEditor(), " ");
  // The space moves the caret to 4, away from the word, and the mark appears without any other
  // trigger.
  EXPECT_TRUE(isUnderlined(0, 3));
  // Deleting the checker detaches it.
  {
    ListSpellChecker gone;
    m_editor->setSpellChecker(&gone);
  }
  EXPECT_EQ(textEdit()->spellChecker(), nullptr);
  // Typing highlights the paragraph again, which would call into the deleted checker if the editor
  // had kept its pointer.
  QTest::keyClicks(qtEditor(), "bad");
}

}  // namespace message_editor_test
