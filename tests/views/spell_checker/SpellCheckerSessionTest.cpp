/*
 * Puts a SpellCheckerSession through its rules with tiny dictionaries whose contents are known
 * word for word, then tests the static helpers for merging and character classes directly. The
 * fixture writes the dictionaries to a temporary folder, session() builds a session from a config
 * and waits for the load, and the tests ask for verdicts and suggestions. There is one session at
 * a time: a further call of session() destroys the one before, so earlier references must not be
 * used after it. The dictionary pool is global and the user dictionary lives on disk, which is why
 * the fixture clears both around each test.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <memory>

#include "SpellCheckerTestSupport.h"
#include "views/spell_checker/impl/DictionaryPool.h"
#include "views/spell_checker/impl/SpellCheckerConfig.h"
#include "views/spell_checker/impl/SpellCheckerSession.h"
#include "views/spell_checker/impl/SpellCheckerUtil.h"

using spell_checker_impl::DictionaryPool;
using spell_checker_impl::SpellCheckerConfig;
using spell_checker_impl::SpellCheckerSession;
using spell_checker_impl::SpellCheckerUtil;

namespace {

// Some entries are here to tell the hyphen rule from a dictionary lookup: "xq-good-day" and "x--b"
// are listed whole while "xq" and "x" are not, so a refusal can only come from checking the parts.
const QStringList kTestWords{"a",       "dog",  "dogs",        "good",        "day",   "hello", "the",
                             "their",   "there", "well-known", "xq-good-day", "a--b",  "good-day-xq",
                             "x--b",    "word"};

}  // namespace

// Sessions over a small SSCE dictionary "Test"; "Second" and "Unused" are there too.
class SpellCheckerSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    spell_checker_test::removeUserDictionary();
    m_folder.addSsce("Test", kTestWords);
    m_folder.addSsce("Second", {"dog", "daisy"});
    m_folder.addSsce("Unused", {"zzz"});
  }
  // The session goes first, then the pool. Running loads are waited for while m_folder, a member,
  // still has its files on disk.
  void TearDown() override {
    m_session.reset();
    spell_checker_test::resetDictionaryPool();
    spell_checker_test::removeUserDictionary();
  }

  // A session whose dictionaries have loaded.
  SpellCheckerSession& session(const std::function<void(SpellCheckerConfig&)>& change = {}) {
    SpellCheckerConfig config;
    config.m_dictionaries = {"Test"};
    if (change) change(config);
    // The new session is built before the assignment destroys the old one, and the end of a
    // session empties the global pool. The wait must therefore follow the assignment, as it starts
    // the loads again when needed.
    m_session = std::make_unique<SpellCheckerSession>(config, nullptr);
    EXPECT_TRUE(spell_checker_test::waitForDictionaries(m_session->dictionaryKeys()));
    return *m_session;
  }

  spell_checker_test::TestDictionariesFolder m_folder;
  std::unique_ptr<SpellCheckerSession> m_session;
};

// Some strings are settled before a dictionary is asked. "12345" is all digits and passes, while
// "-5" has a sign, is no listed word and fails. "a--b" splits into "a", "" and "b": the first two
// parts are right, and the whole is listed. "x--b" fails at "x" although the whole is listed.
TEST_F(SpellCheckerSessionTest, RulesBeforeTheDictionaries) {
  SpellCheckerSession& checker = session();
  const struct {
    const char* word;
    bool correct;
  } cases[] = {
      {"", true},           {"'", true},           {"12345", true},         {"-", true},
      {"-5", false},        {"dog", true},         {"Dog", true},           {"dgo", false},
      {"well-known", true},  // two parts: the whole word goes to the dictionaries
      {"xq-good-day", false},  // "xq" is no word, whatever the dictionary says of the whole
      {"good-day-xq", true},  {"a--b", true},       {"x--b", false},
  };
  for (const auto& c : cases) EXPECT_EQ(checker.isWordCorrect(c.word), c.correct) << c.word;

  // This call ends the session behind checker. With the switch off, the whole word goes straight
  // to the dictionary, which lists both of these.
  SpellCheckerSession& withoutHyphenRule = session([](SpellCheckerConfig& c) { c.m_bSplitHyphenatedWords = false; });
  EXPECT_TRUE(withoutHyphenRule.isWordCorrect("xq-good-day"));
  EXPECT_TRUE(withoutHyphenRule.isWordCorrect("x--b"));
}

TEST_F(SpellCheckerSessionTest, SwitchesThatAcceptWordsUnchecked) {
  // Each row turns on one switch. The edge cases are in the words: Chinese has no case but passes
  // as all capitals, while Arabic does not; "ab1" counts as mixed case without a capital; "1Xyz"
  // is not capitalised because it begins with a digit; and U+0663, an Arabic-Indic digit, counts
  // as a digit.
  const struct {
    const char* name;
    std::function<void(SpellCheckerConfig&)> change;
    QStringList accepted;
    QStringList stillWrong;
  } cases[] = {
      {"all capitals", [](SpellCheckerConfig& c) { c.m_bIgnoreAllCapsWord = true; },
       {"NASA", "ABC1", QStringLiteral("中文")}, {"NASa", QStringLiteral("كتاب"), "xyz"}},
      {"capitalised", [](SpellCheckerConfig& c) { c.m_bIgnoreCappedWord = true; },
       {"Xyzzy", "NASA", QStringLiteral("Ärger")}, {"xyzzy", "1Xyz"}},
      {"mixed case", [](SpellCheckerConfig& c) { c.m_bIgnoreMixedCase = true; },
       {"McDonald", "iPhone", "ab1"}, {"Hxllo", "HXLLO", "xyzzy", "Ab"}},
      {"digits", [](SpellCheckerConfig& c) { c.m_bIgnoreMixedDigits = true; },
       {"abc1", QStringLiteral("x\u0663")}, {"abc", "Xyz"}},
  };
  for (const auto& c : cases) {
    SpellCheckerSession& plain = session();
    // The words must first fail without the switch, or their acceptance below would prove nothing.
    for (const QString& word : c.accepted) EXPECT_FALSE(plain.isWordCorrect(word)) << c.name << ": " << word.toStdString();
    SpellCheckerSession& switched = session(c.change);
    for (const QString& word : c.accepted) EXPECT_TRUE(switched.isWordCorrect(word)) << c.name << ": " << word.toStdString();
    for (const QString& word : c.stillWrong) EXPECT_FALSE(switched.isWordCorrect(word)) << c.name << ": " << word.toStdString();
  }
}

TEST_F(SpellCheckerSessionTest, PossessivesAreStrippedOnlyWhenAsked) {
  SpellCheckerSession& plain = session();
  EXPECT_FALSE(plain.isWordCorrect("dog's"));
  EXPECT_FALSE(plain.isWordCorrect("dogs'"));
  SpellCheckerSession& stripping = session([](SpellCheckerConfig& c) { c.m_bStripPossessives = true; });
  EXPECT_TRUE(stripping.isWordCorrect("dog's"));   // "dog" is asked
  EXPECT_TRUE(stripping.isWordCorrect("dogs'"));   // "dogs" is asked
  EXPECT_FALSE(stripping.isWordCorrect("dog'S"));  // asked as it is
  // Stripping changes which word is asked, not the verdict: "dgo" is still not in the list.
  EXPECT_FALSE(stripping.isWordCorrect("dgo's"));
  EXPECT_TRUE(stripping.suggestionList("dgo's").contains("dog"));  // suggested for "dgo"
}

TEST_F(SpellCheckerSessionTest, IgnoredAndUserWords) {
  SpellCheckerSession& checker = session();
  EXPECT_FALSE(checker.isWordCorrect("Quelda"));
  checker.ignoreWord("Quelda");
  EXPECT_TRUE(checker.isWordCorrect("Quelda"));
  // The ignore list compares case exactly, so "Quelda" does not cover "quelda".
  EXPECT_FALSE(checker.isWordCorrect("quelda"));
  // A word that counts as right gets no suggestions, and ignoring it is enough for that.
  EXPECT_TRUE(checker.suggestionList("Quelda").isEmpty());

  checker.addWordToUserDictionary("frobnicate");
  EXPECT_TRUE(checker.isWordCorrect("frobnicate"));
  SpellCheckerSession& rebuilt = session();
  EXPECT_FALSE(rebuilt.isWordCorrect("Quelda"));      // the ignore list lasts for one session
  EXPECT_TRUE(rebuilt.isWordCorrect("frobnicate"));  // the user dictionary stays
}

TEST_F(SpellCheckerSessionTest, SuggestionsAcrossDictionariesAreMergedByDistance) {
  SpellCheckerSession& both = session([](SpellCheckerConfig& c) {
    c.m_dictionaries = {"Test", "Second"};  // the folder's order counts, not this one
  });
  ASSERT_EQ(both.dictionaryKeys().size(), 2);
  EXPECT_EQ(both.dictionaryKeys().at(0).m_name, "Second");
  const QStringList suggestions = both.suggestionList("dgo");
  EXPECT_EQ(suggestions.value(0), "dog");
  // Both dictionaries offer "dog", yet it appears once: the session removes the duplicates that
  // merging leaves in.
  EXPECT_EQ(suggestions.count("dog"), 1);
  EXPECT_TRUE(both.suggestionList("dog").isEmpty());

  // A limit of 0 gives an empty list, not an unlimited one.
  EXPECT_TRUE(session([](SpellCheckerConfig& c) { c.m_maxSuggestCount = 0; }).suggestionList("dgo").isEmpty());
  EXPECT_EQ(session([](SpellCheckerConfig& c) { c.m_maxSuggestCount = 1; }).suggestionList("dgo"), QStringList{"dog"});
}

TEST_F(SpellCheckerSessionTest, UnavailableDictionariesAreSkipped) {
  // "Klingon" is not in the folder, and "test" differs from "Test" in case, so neither name finds
  // a dictionary.
  SpellCheckerSession& none = session([](SpellCheckerConfig& c) { c.m_dictionaries = {"Klingon", "test"}; });
  EXPECT_TRUE(none.dictionaryKeys().isEmpty());
  // With no dictionary at all a word is refused, unlike during a load, when it is accepted.
  // Numbers still pass, since their rule needs no dictionary.
  EXPECT_FALSE(none.isWordCorrect("dog"));
  EXPECT_TRUE(none.suggestionList("dgo").isEmpty());
  EXPECT_TRUE(none.isWordCorrect("12"));
}

// Builds the session by hand, because session() would wait for the load and hide the state tested
// here.
TEST_F(SpellCheckerSessionTest, WordsAreRightUntilTheDictionariesHaveLoaded) {
  SpellCheckerConfig config;
  config.m_dictionaries = {"Test"};
  m_session = std::make_unique<SpellCheckerSession>(config, nullptr);
  QSignalSpy configured(m_session.get(), &SpellCheckerSession::configured);
  EXPECT_TRUE(m_session->isWordCorrect("dgo"));  // the placeholder accepts it and starts the load
  EXPECT_TRUE(m_session->suggestionList("dgo").isEmpty());
  const QDeadlineTimer deadline(30000);
  // The verdict ends the loop, not the first signal, since configured() may come before the load
  // is done. The deadline bounds all waits together, and the minimum of 1 ms keeps the timeout
  // positive once it has passed.
  while (m_session->isWordCorrect("dgo") && configured.wait(int(std::max<qint64>(1, deadline.remainingTime())))) {
  }
  EXPECT_GE(configured.count(), 1);
  EXPECT_FALSE(m_session->isWordCorrect("dgo"));

  // Ending a session empties the pool for everybody, and says so.
  SpellCheckerSession other(config, nullptr);
  QSignalSpy otherConfigured(&other, &SpellCheckerSession::configured);
  m_session.reset();
  // The pool is empty as soon as the session is gone, but the announcement arrives through the
  // event loop, so the other session's signal has to be waited for.
  EXPECT_EQ(DictionaryPool::global()->size(), 0);
  ASSERT_TRUE(otherConfigured.wait(10000));
}

// Counted in single-letter edits from "theit", "their" is 1 away, "there" 2 and "thieves" 4, so a
// distance limit of 3 drops the last. Duplicates stay in the result and use up places: a count
// limit of 2 returns "their" twice. Callers who want distinct words must remove the repeats
// themselves.
TEST(SpellCheckerUtilTest, MergeRanksByDistanceAndKeepsTheDictionariesOrder) {
  const QList<QStringList> lists{{"their", "there"}, {"their", "thieves"}};
  QStringList merged = SpellCheckerUtil::mergeSuggestionLists("theit", lists, 6, 3);
  EXPECT_EQ(merged, (QStringList{"their", "their", "there"}));
  merged.removeDuplicates();
  EXPECT_EQ(merged, (QStringList{"their", "there"}));
  EXPECT_EQ(SpellCheckerUtil::mergeSuggestionLists("theit", lists, 2, 3), (QStringList{"their", "their"}));
  // A distance limit of -1 means none, which lets "thieves" in at the end.
  EXPECT_EQ(SpellCheckerUtil::mergeSuggestionLists("theit", lists, 9, -1),
            (QStringList{"their", "their", "there", "thieves"}));
  EXPECT_TRUE(SpellCheckerUtil::mergeSuggestionLists("theit", lists, 0, 3).isEmpty());
  EXPECT_TRUE(SpellCheckerUtil::mergeSuggestionLists("theit", {}, 6, 3).isEmpty());
}

TEST(SpellCheckerUtilTest, CharacterClasses) {
  EXPECT_TRUE(SpellCheckerUtil::containsLetters(QStringLiteral("12a")));
  EXPECT_TRUE(SpellCheckerUtil::containsLetters(QStringLiteral("中")));
  EXPECT_FALSE(SpellCheckerUtil::containsLetters(QStringLiteral("12-3")));
  EXPECT_FALSE(SpellCheckerUtil::containsLetters(QString()));
  // Five capitals alone pass, but a word that goes on after five leading capitals fails, as
  // "ABCDEF" and "ABCDEfg" do. In "ABCDeF" the run stops at four.
  EXPECT_TRUE(SpellCheckerUtil::isWordSafe("ABCDE"));
  EXPECT_FALSE(SpellCheckerUtil::isWordSafe("ABCDEF"));
  EXPECT_TRUE(SpellCheckerUtil::isWordSafe("ABCDeF"));
  EXPECT_FALSE(SpellCheckerUtil::isWordSafe("ABCDEfg"));
  // The code units sit at the edges of the Arabic blocks: 0x0600 and 0x06ff are the ends of the
  // main one, with 0x05ff and 0x0700 just outside. 0xfe6f lies one below the last block, which
  // ends at 0xfeff.
  const struct {
    char16_t unit;
    bool arabic;
  } units[] = {{0x0600, true}, {0x06ff, true}, {0x0750, true}, {0x08a0, true}, {0xfb50, true},
               {0xfeff, true}, {0x05ff, false}, {0x0700, false}, {0xfe6f, false}, {u'a', false}};
  for (const auto& u : units) EXPECT_EQ(SpellCheckerUtil::isArabicChar(QChar(u.unit)), u.arabic) << int(u.unit);
  EXPECT_TRUE(SpellCheckerSession::stringIsDigit("0042"));
  EXPECT_FALSE(SpellCheckerSession::stringIsDigit("-5"));
  EXPECT_FALSE(SpellCheckerSession::stringIsDigit("4a"));
  // Empty is not a number here, so isWordCorrect("") owes its true to another rule.
  EXPECT_FALSE(SpellCheckerSession::stringIsDigit(""));
}
