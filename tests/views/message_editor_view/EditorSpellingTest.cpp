// Spell marks and the context menu of the message editor with the profile's real spell checker
// (Hunspell, Debian's American English dictionary) behind the editor view's adapter.
#include <QContextMenuEvent>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include "config/ApplicationConfig.h"
#include "support/QtPrinters.h"
#include "support/Screenshot.h"
#include "tests/views/message_editor/EditorTestSupport.h"
#include "tests/views/spell_checker/SpellCheckerTestSupport.h"
#include "views/message_editor_view/impl/TextMessageEditorSpellCheckerImpl.h"
#include "views/spell_checker/SpellChecker.h"
#include "views/spell_checker/impl/SpellCheckerConfig.h"
#include "widgets/context_menu_base/ContextMenuBase.h"

namespace message_editor_view_test {

using spell_checker_impl::SpellCheckerConfig;
using text_message_editor_view_impl::TextMessageEditorSpellCheckerImpl;

// Puts a real spell checker behind the editor of the base fixture. The checker loads its
// dictionary in the background and the marks are made by the editor, so the tests first wait for
// the dictionary and then look at the text layout. Settings and the user dictionary are wiped
// before and after each test, as words added in one would count as correct in the next.
class EditorSpellingTest : public message_editor_test::EditorFixture {
 protected:
  // Replaces the base SetUp and calls makeEditor itself, once the checker is ready. The dictionary
  // folder is filled before the profile and its checker exist, so that the checker finds the
  // dictionary when it looks.
  void SetUp() override {
    QSettings().clear();
    spell_checker_test::removeUserDictionary();
    m_folder.addHunspell("English (USA)");
    m_appConfig = std::make_unique<ApplicationConfig>();
    m_profile = m_appConfig->getOrCreateProfile("speller");
    m_checker = new TextMessageEditorSpellCheckerImpl(m_profile, m_profile);
    waitUntilLoaded(m_checker);
    makeEditor();
    m_editor->setSpellChecker(m_checker);
  }
  // The editor goes before the configuration, since it uses the checker made for the
  // configuration's profile. The posted deletions are then carried out by hand, as no event loop
  // runs here, and only after that is the dictionary pool reset. Files and settings are cleared
  // last, which also removes what was written on the way.
  void TearDown() override {
    m_editor.reset();
    m_appConfig.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    spell_checker_test::resetDictionaryPool();
    spell_checker_test::removeUserDictionary();
    QSettings().clear();
  }

  static void waitUntilLoaded(TextMessageEditorSpellCheckerImpl* checker) {
    QSignalSpy configured(checker, &TextMessageEditorSpellChecker::configured);
    // Until the dictionary is loaded every word counts as correct, so a wrong word turning wrong
    // is the sign of readiness. One signal is not taken as proof; the word is asked again after
    // each, for at most 20 waits of 3 seconds.
    for (int round = 0; round < 20 && checker->isWordCorrect("Helo"); ++round) configured.wait(3000);
    // A failure leaves only this helper, and SetUp goes on, but the test body is then skipped.
    ASSERT_FALSE(checker->isWordCorrect("Helo")) << "the English dictionary did not load";
  }

  void type(const QString& text) { QTest::keyClicks(qtEditor(), text); }
  // Emits the timer's signal directly instead of waiting for the typing pause. It takes the first
  // QTimer found below the Qt editor, so another timer there could be picked up in its place.
  void endTypingByTimer() {
    auto* timer = qtEditor()->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
  }
  // Looks for a mark covering exactly the given range; one that is longer or shorter does not
  // count. The marks are extra formats of the block's layout, not character formats of the
  // document.
  bool isUnderlined(int start, int length) const {
    const QTextBlock block = document()->findBlock(start);
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
      // Layout ranges count from the start of their block: position 12 in a block that begins at
      // 10 is 2.
      if (range.start == start - block.position() && range.length == length &&
          range.format.underlineStyle() == QTextCharFormat::DashDotLine) {
        return true;
      }
    }
    return false;
  }
  // Right click on the character at the position; the plain menu the editor opened.
  QMenu* rightClickAt(int position) {
    QTextCursor cursor(document());
    cursor.setPosition(position);
    const QRect rect = qtEditor()->cursorRect(cursor);
    // The cursor rectangle is the caret in front of the character, so two pixels to its right is
    // on the character itself. Position 1 in "Helo" hits the "e".
    const QPoint point(rect.right() + 2, rect.center().y());
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, qtEditor()->viewport()->mapToGlobal(point));
    // A scroll area takes context menu events at its viewport, and the point is in the viewport's
    // coordinates.
    QApplication::sendEvent(qtEditor()->viewport(), &event);
    const QList<ContextMenuBase*> menus = textEdit()->findChildren<ContextMenuBase*>();
    // Children are listed in the order they were added, so the last is the newest. The tests
    // delete each menu before the next click, so an old one is not mistaken for a new one.
    return menus.isEmpty() ? nullptr : menus.last();
  }
  static QStringList texts(const QMenu* menu) {
    QStringList result;
    for (const QAction* action : menu->actions()) result << (action->isSeparator() ? "-" : action->text());
    return result;
  }
  // Needs the exact text of the entry and returns null when there is none.
  static QAction* actionNamed(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
      if (action->text() == text) return action;
    }
    return nullptr;
  }

  spell_checker_test::TestDictionariesFolder m_folder;
  std::unique_ptr<ApplicationConfig> m_appConfig;
  Profile* m_profile = nullptr;
  TextMessageEditorSpellCheckerImpl* m_checker = nullptr;
};

TEST_F(EditorSpellingTest, MisspeltWordIsUnderlinedOnceTheUserPausesOrMovesOn) {
  type("Helo");
  // The caret is still at the end of the word, which may not be finished.
  EXPECT_FALSE(isUnderlined(0, 4));
  type(" wrld");
  // The space ended the first word, so it is marked, while "wrld" at 5 to 8 is now the one being
  // typed.
  EXPECT_TRUE(isUnderlined(0, 4));
  EXPECT_FALSE(isUnderlined(5, 4));
  endTypingByTimer();
  EXPECT_TRUE(isUnderlined(5, 4));
  writeScreenshot(m_editor.get(), "message_editor_spell_marks");

  // Addresses are never marked, correct words neither.
  m_editor->setText("see https://exampel.org/wrongg and mail foo@exampel.org now");
  // No timer step is needed, as a text that is set is checked at once.
  EXPECT_EQ(document()->firstBlock().layout()->formats().size(), 0);
}

TEST_F(EditorSpellingTest, ContextMenuOffersSuggestionsAddingAndIgnoringTheWord) {
  m_editor->setText("Helo world");
  endTypingByTimer();
  ASSERT_TRUE(isUnderlined(0, 4));

  QMenu* menu = rightClickAt(1);
  ASSERT_NE(menu, nullptr);
  const QStringList entries = texts(menu);
  // Eleven fixed entries and at least one suggestion.
  ASSERT_GE(entries.size(), 12) << entries.join("|").toStdString();
  EXPECT_EQ(entries.mid(0, 11), QStringList({"Undo", "Redo", "-", "Cut", "Copy", "Paste", "-", "Select All", "-",
                                             "Add word to user dictionary", "Ignore All"}));
  // Hunspell's suggestions, best first.
  EXPECT_EQ(entries.at(11), "Help") << entries.join("|").toStdString();
  QAction* help = actionNamed(menu, "Help");
  ASSERT_NE(help, nullptr);
  help->trigger();
  EXPECT_EQ(m_editor->text(), "Help world");
  // The caret ends up behind the replaced word, whose four letters end at 4.
  EXPECT_EQ(textEdit()->textCursor().position(), 4);
  // The replacement is one step for undo, so a single call brings the whole word back.
  m_editor->undo();
  EXPECT_EQ(m_editor->text(), "Helo world");
  delete menu;

  // A correct word: the edit actions only.
  menu = rightClickAt(7);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(texts(menu), QStringList({"Undo", "Redo", "-", "Cut", "Copy", "Paste", "-", "Select All"}));
  delete menu;

  m_editor->setText("Helo wrld");
  endTypingByTimer();
  menu = rightClickAt(1);
  ASSERT_NE(menu, nullptr);
  actionNamed(menu, "Add word to user dictionary")->trigger();
  // The mark goes without the timer, as the checker announces the change and the editor checks
  // again.
  EXPECT_FALSE(isUnderlined(0, 4));
  EXPECT_TRUE(m_checker->isWordCorrect("Helo"));
  delete menu;
  menu = rightClickAt(6);
  ASSERT_NE(menu, nullptr);
  actionNamed(menu, "Ignore All")->trigger();
  EXPECT_FALSE(isUnderlined(5, 4));
  delete menu;
}

// A line of emoji and symbols: the misspelt words among them are marked, and nothing else has a
// format, neither the emoji (an object, a picture or text), nor the U+FE0F behind an emoticon's
// object, nor a symbol or a number; typed, pasted, or set as the text of a message to edit, with
// emoji or with text signs replaced.
TEST_F(EditorSpellingTest, OnlyWordsAreMarkedAmongEmojiAndSymbols) {
  const QString line = QString::fromUcs4(
      U"teh \u2764\uFE0F \u00A9 \u00AE \u2122 \U0001F9CC \U0001F1E9\U0001F1EA #\uFE0F\u20E3 \U0001F44D\U0001F3FD 123 "
      U"\u263A\uFE0F wrld\u2764\uFE0F \u2122\uFE0F \u263A\uFE0E \U0001F3F3\uFE0F\u200D\U0001F308 \u00A92024 good");
  enum class Way { Typed, Pasted, Set };
  // Six rounds, two settings by three ways. Each makes a new editor, which needs the checker set
  // again.
  for (const bool symbolic : {false, true}) {
    for (const Way way : {Way::Typed, Way::Pasted, Way::Set}) {
      SCOPED_TRACE(std::to_string(int(way)) + (symbolic ? ", signs replaced" : ""));
      m_config.m_symbolic = symbolic;
      makeEditor();
      m_editor->setSpellChecker(m_checker);
      switch (way) {
        case Way::Typed:
          // One event per code point, so a surrogate pair stays whole, while a flag or a joined
          // emoji arrives in several events.
          for (const char32_t codePoint : line.toUcs4()) typeCharacter(QString::fromUcs4(&codePoint, 1));
          break;
        case Way::Pasted:
          m_editor->insertText(line);
          break;
        case Way::Set:
          m_editor->setText(line);
          break;
      }
      endTypingByTimer();
      // Objects must turn back into exactly the characters they replaced, selectors included.
      ASSERT_EQ(m_editor->text(), line);
      // Without an object in the document, the round would not test marks beside objects.
      ASSERT_GT(objectCount(), 0);
      const QTextBlock block = document()->firstBlock();
      QList<std::pair<int, int>> formatted;
      for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        formatted.append({range.start, range.length});
        EXPECT_EQ(range.format.underlineStyle(), QTextCharFormat::DashDotLine);
      }
      // Positions are looked up in the block's text and not in the line, because an object takes
      // one U+FFFC where the emoji had several units.
      const QList<std::pair<int, int>> words{{int(block.text().indexOf("teh")), 3},
                                             {int(block.text().indexOf("wrld")), 4}};
      // Comparing whole lists also refuses any further mark, such as one on 123 or on "good".
      EXPECT_EQ(formatted, words) << block.text().toStdString();
    }
  }
  writeScreenshot(m_editor.get(), "message_editor_spell_marks_among_emoji");
}

// The editor's words: a run of what the tokenizer does not separate is cut at Unicode's word
// boundaries, and only what holds a letter is a word; a selector or joiner never starts or ends
// one, while inside a word it stays.
TEST_F(EditorSpellingTest, WordsHoldALetterAndNoSelectorOrJoinerAtTheirEnds) {
  const auto of = [](const char32_t* codePoints) { return QString::fromUcs4(codePoints); };
  // In the expected tokens "w:" stands for a word and "s:" for a separator. In "don't a1b2 e-mail
  // 42" the apostrophe stays inside its word, the hyphen splits one into two, and 42 has no letter
  // and so is a separator.
  const struct {
    QString text;
    QStringList tokens;
  } cases[] = {
      {of(U"teh\u2764\uFE0F"), {"w:teh", of(U"s:\u2764\uFE0F")}},
      {of(U"\uFFFC\uFE0F"), {of(U"s:\uFFFC"), of(U"s:\uFE0F")}},
      {of(U"\u00A9 \u00AE \u2122"), {of(U"s:\u00A9"), "s: ", of(U"s:\u00AE"), "s: ", of(U"s:\u2122")}},
      {of(U"\u00A92024"), {of(U"s:\u00A9"), "s:2024"}},
      {of(U"hi\U0001F600there"), {"w:hi", of(U"s:\U0001F600"), "w:there"}},
      {of(U"word\u200D"), {"w:word", of(U"s:\u200D")}},
      {of(U"\u200Dword\uFE0F"), {of(U"s:\u200D"), "w:word", of(U"s:\uFE0F")}},
      {of(U"\u0644\u200D\u0645"), {of(U"w:\u0644\u200D\u0645")}},
      {of(U"\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645"),
       {of(U"w:\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645")}},
      {"don't a1b2 e-mail 42", {"w:don't", "s: ", "w:a1b2", "s: ", "w:e", "s:-", "w:mail", "s: ", "s:42"}},
      {of(U"caf\u0065\u0301"), {of(U"w:caf\u0065\u0301")}},
  };
  for (const auto& c : cases) {
    QStringList tokens;
    // The tokens must cover the text without gap or overlap. In the case of "hi", an emoji and
    // "there" they run 0 to 2, 2 to 4 (a surrogate pair) and 4 to 9.
    int covered = 0;
    for (const TextToken& token : m_checker->splitTextIntoTokens(c.text)) {
      // Any other type becomes "?:", which no case expects, so it shows up as a difference.
      tokens << (token.type == TextToken::Word ? "w:" : token.type == TextToken::Separator ? "s:" : "?:") + token.text;
      EXPECT_EQ(token.pos, covered);
      EXPECT_EQ(c.text.mid(token.pos, token.text.size()), token.text);
      covered = token.endPos();
    }
    EXPECT_EQ(covered, c.text.size());
    EXPECT_EQ(tokens, c.tokens) << c.text.toStdString();
  }
}

// Each editor has an adapter of its own, but the adapters of one profile stand before a single
// SpellChecker, so a word added through one is known to the other.
TEST_F(EditorSpellingTest, EditorsOfOneProfileShareItsSpellChecker) {
  auto* second = new TextMessageEditorSpellCheckerImpl(m_profile, m_profile);
  EXPECT_EQ(second->spellChecker(), m_checker->spellChecker());
  EXPECT_EQ(m_profile->findChildren<SpellChecker*>().size(), 1);
  QSignalSpy configured(m_checker, &TextMessageEditorSpellChecker::configured);
  QSignalSpy secondConfigured(second, &TextMessageEditorSpellChecker::configured);
  EXPECT_FALSE(second->isWordCorrect("Quelda"));
  m_checker->addWordToUserDictionary("Quelda");
  EXPECT_EQ(configured.count(), 1);
  EXPECT_TRUE(second->isWordCorrect("Quelda"));
  // Both pass on what the shared checker announces, upon which each editor checks its text again.
  emit m_checker->spellChecker()->configured();
  EXPECT_EQ(configured.count(), 2);
  // One and not two: the added word was announced by the adapter it went through, and the second
  // heard only the shared checker's signal.
  EXPECT_EQ(secondConfigured.count(), 1);
  const QList<TextToken> tokens = second->splitTextIntoTokens("https://example.org");
  ASSERT_EQ(tokens.size(), 1);
  EXPECT_EQ(tokens.first().type, TextToken::Url);
  const QList<TextToken> words = second->splitTextIntoTokens("ab, cd");
  // The tokens are "ab", the comma, the space and "cd", so the last begins at 4.
  ASSERT_EQ(words.size(), 4);
  EXPECT_EQ(words[1].type, TextToken::Separator);
  EXPECT_EQ(words[3].pos, 4);
}

// Switched off in the profile's settings, the checker counts every word as right, and the editor's
// marks go at once.
TEST_F(EditorSpellingTest, SwitchedOffEveryWordIsRightAndTheMarksGo) {
  m_editor->setText("Helo there");
  ASSERT_TRUE(isUnderlined(0, 4));
  ASSERT_TRUE(m_checker->isEnabled());
  // Made before saveTo, so that the announcement cannot slip past it.
  QSignalSpy configured(m_checker, &TextMessageEditorSpellChecker::configured);
  // Starts from the stored settings, so that only the switch changes.
  SpellCheckerConfig config = SpellCheckerConfig::getFrom(m_profile);
  config.m_bDisableSpellChecker = true;
  config.saveTo(m_profile);
  ASSERT_TRUE(configured.wait(5000));
  EXPECT_FALSE(m_checker->isEnabled());
  EXPECT_TRUE(m_checker->isWordCorrect("Helo"));
  // Nothing was called on the editor since the save; it dropped the mark by itself when the
  // checker announced the change.
  EXPECT_FALSE(isUnderlined(0, 4));
}

}  // namespace message_editor_view_test
