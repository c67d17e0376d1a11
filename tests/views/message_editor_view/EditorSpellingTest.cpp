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
#include "support/Screenshot.h"
#include "tests/views/message_editor/EditorTestSupport.h"
#include "tests/views/spell_checker/SpellCheckerTestSupport.h"
#include "views/message_editor_view/impl/TextMessageEditorSpellCheckerImpl.h"
#include "views/spell_checker/SpellChecker.h"
#include "widgets/context_menu_base/ContextMenuBase.h"

namespace message_editor_view_test {

using text_message_editor_view_impl::TextMessageEditorSpellCheckerImpl;

class EditorSpellingTest : public message_editor_test::EditorFixture {
 protected:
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
    for (int round = 0; round < 20 && checker->isWordCorrect("Helo"); ++round) configured.wait(3000);
    ASSERT_FALSE(checker->isWordCorrect("Helo")) << "the English dictionary did not load";
  }

  void type(const QString& text) { QTest::keyClicks(qtEditor(), text); }
  void endTypingByTimer() {
    auto* timer = qtEditor()->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
  }
  bool isUnderlined(int start, int length) const {
    const QTextBlock block = document()->findBlock(start);
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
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
    const QPoint point(rect.right() + 2, rect.center().y());
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, qtEditor()->viewport()->mapToGlobal(point));
    QApplication::sendEvent(qtEditor()->viewport(), &event);
    const QList<ContextMenuBase*> menus = textEdit()->findChildren<ContextMenuBase*>();
    return menus.isEmpty() ? nullptr : menus.last();
  }
  static QStringList texts(const QMenu* menu) {
    QStringList result;
    for (const QAction* action : menu->actions()) result << (action->isSeparator() ? "-" : action->text());
    return result;
  }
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
  EXPECT_FALSE(isUnderlined(0, 4));
  type(" wrld");
  EXPECT_TRUE(isUnderlined(0, 4));
  EXPECT_FALSE(isUnderlined(5, 4));
  endTypingByTimer();
  EXPECT_TRUE(isUnderlined(5, 4));
  writeScreenshot(m_editor.get(), "message_editor_spell_marks");

  // Addresses are never marked, correct words neither.
  m_editor->setText("see https://exampel.org/wrongg and mail foo@exampel.org now");
  EXPECT_EQ(document()->firstBlock().layout()->formats().size(), 0);
}

TEST_F(EditorSpellingTest, ContextMenuOffersSuggestionsAddingAndIgnoringTheWord) {
  m_editor->setText("Helo world");
  endTypingByTimer();
  ASSERT_TRUE(isUnderlined(0, 4));

  QMenu* menu = rightClickAt(1);
  ASSERT_NE(menu, nullptr);
  const QStringList entries = texts(menu);
  ASSERT_GE(entries.size(), 12) << entries.join("|").toStdString();
  EXPECT_EQ(entries.mid(0, 11), QStringList({"Undo", "Redo", "-", "Cut", "Copy", "Paste", "-", "Select All", "-",
                                             "Add word to user dictionary", "Ignore All"}));
  // Hunspell's suggestions, best first.
  EXPECT_EQ(entries.at(11), "Help") << entries.join("|").toStdString();
  QAction* help = actionNamed(menu, "Help");
  ASSERT_NE(help, nullptr);
  help->trigger();
  EXPECT_EQ(m_editor->text(), "Help world");
  EXPECT_EQ(textEdit()->textCursor().position(), 4);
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
  EXPECT_FALSE(isUnderlined(0, 4));
  EXPECT_TRUE(m_checker->isWordCorrect("Helo"));
  delete menu;
  menu = rightClickAt(6);
  ASSERT_NE(menu, nullptr);
  actionNamed(menu, "Ignore All")->trigger();
  EXPECT_FALSE(isUnderlined(5, 4));
  delete menu;
}

TEST_F(EditorSpellingTest, EditorsOfOneProfileShareItsSpellChecker) {
  auto* second = new TextMessageEditorSpellCheckerImpl(m_profile, m_profile);
  EXPECT_EQ(second->spellChecker(), m_checker->spellChecker());
  EXPECT_EQ(m_profile->findChildren<SpellChecker*>().size(), 1);
  QSignalSpy configured(m_checker, &TextMessageEditorSpellChecker::configured);
  EXPECT_FALSE(second->isWordCorrect("Quelda"));
  m_checker->addWordToUserDictionary("Quelda");
  EXPECT_EQ(configured.count(), 1);
  EXPECT_TRUE(second->isWordCorrect("Quelda"));
  const QList<TextToken> tokens = second->splitTextIntoTokens("https://example.org");
  ASSERT_EQ(tokens.size(), 1);
  EXPECT_EQ(tokens.first().type, TextToken::Url);
  const QList<TextToken> words = second->splitTextIntoTokens("ab, cd");
  ASSERT_EQ(words.size(), 4);
  EXPECT_EQ(words[1].type, TextToken::Separator);
  EXPECT_EQ(words[3].pos, 4);
}

}  // namespace message_editor_view_test
