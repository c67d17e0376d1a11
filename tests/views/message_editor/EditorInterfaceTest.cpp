#include <gtest/gtest.h>

#include "views/message_editor/TextMessageEditor.h"
#include "views/message_editor/TextMessageEditorSnapshot.h"
#include "views/message_editor/TextMessageEditorSpellChecker.h"
#include "views/message_editor/TextToken.h"

namespace editor_interface_test {

// A splitter that returns the tokens it was given.
class ListSpellChecker : public TextMessageEditorSpellChecker {
 public:
  explicit ListSpellChecker(QList<TextToken> tokens) : TextMessageEditorSpellChecker(nullptr), m_tokens(tokens) {}
  bool isEnabled() const override { return true; }
  bool isWordCorrect(const QString&) const override { return true; }
  QList<QString> suggestionList(const QString&) const override { return {}; }
  void addWordToUserDictionary(const QString&) override {}
  QList<TextToken> splitTextIntoTokens(const QString&) const override { return m_tokens; }
  void showSpellCheckerOptions() const override {}
  void setWordIgnored(const QString&) override {}
  bool isSeparator(unsigned short) const override { return false; }

 private:
  QList<TextToken> m_tokens;
};

TEST(EditorInterfaceTest, TheTokenAtAPositionIncludesBothEnds) {
  const TextToken ab(TextToken::Word, "ab", 0);
  const TextToken space(TextToken::Separator, " ", 2);
  const TextToken cd(TextToken::Word, "cd", 3);
  const ListSpellChecker all({ab, space, cd});
  // Position 2 is both the end of "ab" and the start of the space; the token that comes first in
  // the list wins.
  EXPECT_EQ(all.tokenAtPosition("ab cd", 2), ab);
  EXPECT_EQ(all.tokenAtPosition("ab cd", 3), space);
  EXPECT_EQ(all.tokenAtPosition("ab cd", 5), cd);
  // "cd" covers 3 to 5 with both ends included, so 6 is past every token and gives the null token.
  EXPECT_TRUE(all.tokenAtPosition("ab cd", 6).isNull);
  // With no separator in the list, "ab" ends at 2 and no longer competes for position 3, so the
  // word that starts there is found.
  const ListSpellChecker words({ab, cd});
  EXPECT_EQ(words.tokenAtPosition("ab cd", 3), cd);
  EXPECT_TRUE(ListSpellChecker({}).tokenAtPosition("", 0).isNull);
  EXPECT_TRUE(TextToken().isNull);
  EXPECT_EQ(cd.endPos(), 5);
}

class CountedState : public TextMessageEditorSnapshotData {
 public:
  // The counter belongs to the test and must outlive every handle, because the destructor writes
  // to it.
  explicit CountedState(int* alive) : m_alive(alive) { ++*m_alive; }
  ~CountedState() override { --*m_alive; }

 private:
  int* m_alive;
};

TEST(EditorInterfaceTest, SnapshotsShareTheirStateUntilTheLastHandleGoes) {
  int alive = 0;
  {
    TextMessageEditorSnapshot first = TextMessageEditor::makeSnapshotWithImpl(new CountedState(&alive));
    EXPECT_EQ(alive, 1);
    TextMessageEditorSnapshot copy = first;
    EXPECT_EQ(TextMessageEditor::getSnapshotImpl(copy), TextMessageEditor::getSnapshotImpl(first));
    TextMessageEditorSnapshot moved = std::move(first);
    EXPECT_TRUE(first.isEmpty());  // NOLINT(bugprone-use-after-move): moved-from handles are empty
    first = TextMessageEditorSnapshot();
    // Self-assignment must not drop the state: copy and moved share it here, and the count has to
    // stay at 1.
    copy = copy;
    EXPECT_EQ(alive, 1);
    copy = TextMessageEditorSnapshot();
    EXPECT_EQ(alive, 1);
    TextMessageEditorSnapshot other(new CountedState(&alive));
    EXPECT_EQ(alive, 2);
    // Two states are alive before this line. The assignment releases the one that other held
    // alone, so the count falls from 2 to 1.
    other = moved;
    EXPECT_EQ(alive, 1);
    // Both handles already share one state, so a move between them must give up one reference
    // without deleting the state.
    moved = std::move(other);
    EXPECT_EQ(alive, 1);
  }
  EXPECT_EQ(alive, 0);
}

// The smallest editor: only the signals are exercised.
class SignalOnlyEditor : public TextMessageEditor {
 public:
  SignalOnlyEditor() : TextMessageEditor(nullptr) {}
  void setSpellChecker(TextMessageEditorSpellChecker*) override {}
  bool isEmpty() const override { return true; }
  void cut() override {}
  void copy() override {}
  bool hasSelection() const override { return false; }
  QString selectedText() const override { return {}; }
  QString text() const override { return {}; }
  void setText(const QString&) override {}
  void insertText(const QString&) override {}
  void finishEdit() override {}
  void clear() override {}
  void redo() override {}
  void undo() override {}
  bool isRedoAvailable() const override { return false; }
  bool isUndoAvailable() const override { return false; }
  void insertEmoticon(const Emoticon*) override {}
  void setPlaceholderText(const QString&) override {}
  void setMonospacedFontEnabled(bool) override {}
  TextMessageEditorSnapshot makeSnapshot() const override { return {}; }
  void restoreFromSnapshot(const TextMessageEditorSnapshot&) override {}
  void setTextCompleter(TextCompleter*) override {}
  QAction* createStandardAction(TextMessageEditor::StandardAction, QObject*) const override { return nullptr; }
};

TEST(EditorInterfaceTest, EditingTheLastMessageIsRefusedWithoutAReceiver) {
  SignalOnlyEditor editor;
  // A signal with no receiver returns a default-constructed value, which for bool is false.
  EXPECT_FALSE(emit editor.editLastTextMessageRequested());
  // The lambda is called directly during the emit, so its result is what the emit expression
  // returns.
  QObject::connect(&editor, &TextMessageEditor::editLastTextMessageRequested, [] { return true; });
  EXPECT_TRUE(emit editor.editLastTextMessageRequested());
}

}  // namespace editor_interface_test
