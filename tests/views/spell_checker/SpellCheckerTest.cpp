/*
 * Drives the SpellChecker that a profile's editors use, with real Hunspell dictionaries and
 * settings that go through QSettings. A test gets a checker from spellCheckerOf(), then alters the
 * profile with changeSettings(): the config section is saved, the event loop delivers the
 * profile's announcement, and the checker replaces its session if its own section changed. Session
 * pointers, ignored words and loaded dictionaries therefore last only until the next effective
 * change. Settings store, user dictionary and dictionary pool are shared by the whole test
 * program, so the fixture clears them before or after each test.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <QSignalSpy>

#include <functional>
#include <memory>

#include "SpellCheckerTestSupport.h"
#include "config/ApplicationConfig.h"
#include "config/ConfigSectionBase.h"
#include "views/spell_checker/SpellChecker.h"
#include "views/spell_checker/impl/SpellCheckerConfig.h"
#include "views/spell_checker/impl/SpellCheckerImpl.h"
#include "views/spell_checker/impl/SpellCheckerSession.h"
#include "views/spell_checker/impl/UserDictionary.h"

using spell_checker_impl::SpellCheckerConfig;
using spell_checker_impl::SpellCheckerImpl;
using spell_checker_impl::SpellCheckerSession;

// Another section of the profile, whose changes leave the spell checker alone.
class SpellCheckerTestOtherSection : public ConfigSectionBase<SpellCheckerTestOtherSection> {
 public:
  static const QString ClassName;
  // Reading empty options gives m_value its default through the same path as a stored section. The
  // member initializer has already run by then, so the value set by fromOpts() stands.
  SpellCheckerTestOtherSection() : ConfigSectionBase("other") { fromOpts(Opts()); }
  Opts toOpts() const override {
    Opts opts;
    opts.putInt32("m_value", m_value);
    return opts;
  }
  void fromOpts(const Opts& opts) override { m_value = opts.getInt32("m_value", 0); }
  qint32 m_value = 0;
};

const QString SpellCheckerTestOtherSection::ClassName = QStringLiteral("SpellCheckerTestOtherSection");

// Profiles of a fresh settings store, with the build's Debian dictionaries.
class SpellCheckerTest : public ::testing::Test {
 protected:
  // The store is cleared before ApplicationConfig is built, so no profile or setting of an earlier
  // test can be read from it.
  void SetUp() override {
    QSettings().clear();
    spell_checker_test::removeUserDictionary();
    m_folder.addHunspell("English (USA)");
    m_folder.addHunspell("German");
    m_folder.addHunspell("Romanian");
    m_config = std::make_unique<ApplicationConfig>();
  }
  void TearDown() override {
    m_config.reset();
    // Objects released with deleteLater() go only when their DeferredDelete events are delivered,
    // and processEvents() outside a running event loop does not do that. They have to be gone
    // before the pool is emptied below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    spell_checker_test::resetDictionaryPool();
    spell_checker_test::removeUserDictionary();
    QSettings().clear();
  }

  // The spell checker of a profile, its dictionaries loaded.
  SpellChecker* spellCheckerOf(const QString& profileName) {
    Profile* profile = m_config->getOrCreateProfile(profileName);
    // The profile is also passed as the parent, so the checker is destroyed with it and tests
    // don't delete it.
    auto* checker = new SpellChecker(profile, profile);
    checker->setObjectName("SpellChecker");
    waitUntilLoaded(checker);
    return checker;
  }

  // Null while the profile has spelling switched off. The pointer is good only until the next
  // change that rebuilds the session, so fetch it again after changeSettings().
  static SpellCheckerSession* sessionOf(SpellChecker* checker) {
    return checker->findChild<SpellCheckerImpl*>()->session();
  }

  static void waitUntilLoaded(SpellChecker* checker) {
    // A switched-off checker has no session and so nothing to wait for.
    if (SpellCheckerSession* session = sessionOf(checker)) {
      EXPECT_TRUE(spell_checker_test::waitForDictionaries(session->dictionaryKeys()));
    }
  }

  // Saves the changed section and lets the profile announce it.
  static void changeSettings(SpellChecker* checker, const std::function<void(SpellCheckerConfig&)>& change) {
    // Starts from what the profile has now, not from defaults, so successive changes add up. A
    // test that wants a clean start must assign SpellCheckerConfig() itself.
    SpellCheckerConfig config = SpellCheckerConfig::getFrom(checker->profile());
    change(config);
    config.saveTo(checker->profile());
    // The announcement comes through the event loop. Without this step the wait below would look
    // at the old session and its dictionaries.
    QCoreApplication::processEvents();
    waitUntilLoaded(checker);
  }

  spell_checker_test::TestDictionariesFolder m_folder;
  std::unique_ptr<ApplicationConfig> m_config;
};

// With nothing stored, only American English is in use: "Haus" is refused although German is in
// the folder as well. At most 6 suggestions come back by default.
TEST_F(SpellCheckerTest, AmericanEnglishByDefault) {
  SpellChecker* checker = spellCheckerOf("alpha");
  EXPECT_TRUE(checker->isEnabled());
  EXPECT_EQ(checker->profile()->profileName(), "alpha");
  EXPECT_FALSE(checker->isWordCorrect("recieve"));
  EXPECT_TRUE(checker->suggestionList("recieve").contains("receive"));
  EXPECT_LE(checker->suggestionList("recieve").size(), 6);
  EXPECT_TRUE(checker->isWordCorrect("receive"));
  EXPECT_TRUE(checker->isWordCorrect(""));
  EXPECT_TRUE(checker->suggestionList("").isEmpty());
  EXPECT_FALSE(checker->isWordCorrect("Haus"));
  EXPECT_TRUE(checker->isCheckRepeatedWordsEnbaled());
}

TEST_F(SpellCheckerTest, ChoosingGermanChangesTheVerdicts) {
  SpellChecker* checker = spellCheckerOf("alpha");
  QSignalSpy configured(checker, &SpellChecker::configured);
  changeSettings(checker, [](SpellCheckerConfig& c) { c.m_dictionaries = {"German"}; });
  EXPECT_GE(configured.count(), 1);
  // Settings are stored under the profile's name, then the section, then the field.
  EXPECT_EQ(QSettings().value("profile/alpha/spellchecker/m_dictionaries").toString(), "German");
  EXPECT_TRUE(checker->isWordCorrect("Haus"));
  EXPECT_FALSE(checker->isWordCorrect("haus"));  // case-sensitive by default
  EXPECT_FALSE(checker->isWordCorrect("recieve"));

  // German stays chosen, because the change is applied to the section saved above.
  changeSettings(checker, [](SpellCheckerConfig& c) { c.m_bCaseSensitive = false; });
  EXPECT_TRUE(checker->isWordCorrect("haus"));
}

TEST_F(SpellCheckerTest, RulesWithTheRealDictionary) {
  SpellChecker* checker = spellCheckerOf("alpha");
  // The before column is the verdict under default settings, the after column the one with a
  // single switch changed. The last row stays false in both: only a lower-case s is stripped, so
  // "happy'S" is asked as it is.
  const struct {
    const char* name;
    std::function<void(SpellCheckerConfig&)> change;
    const char* word;
    bool before;
    bool after;
  } cases[] = {
      {"case-insensitive", [](SpellCheckerConfig& c) { c.m_bCaseSensitive = false; }, "paris", false, true},
      {"all capitals", [](SpellCheckerConfig& c) { c.m_bIgnoreAllCapsWord = true; }, "QWZX", false, true},
      {"capitalised", [](SpellCheckerConfig& c) { c.m_bIgnoreCappedWord = true; }, "Qwzx", false, true},
      {"mixed case", [](SpellCheckerConfig& c) { c.m_bIgnoreMixedCase = true; }, "qwZxy", false, true},
      {"digits", [](SpellCheckerConfig& c) { c.m_bIgnoreMixedDigits = true; }, "qwzx9", false, true},
      {"plural possessive", [](SpellCheckerConfig& c) { c.m_bStripPossessives = true; }, "dogs'", false, true},
      {"possessive", [](SpellCheckerConfig& c) { c.m_bStripPossessives = true; }, "happy's", false, true},
      {"capital S", [](SpellCheckerConfig& c) { c.m_bStripPossessives = true; }, "happy'S", false, false},
  };
  for (const auto& c : cases) {
    // Back to defaults before each row. Otherwise the switches of earlier rows would still be on
    // and could accept the word before its own switch is tried.
    changeSettings(checker, [](SpellCheckerConfig& config) { config = SpellCheckerConfig(); });
    EXPECT_EQ(checker->isWordCorrect(c.word), c.before) << c.name;
    changeSettings(checker, c.change);
    EXPECT_EQ(checker->isWordCorrect(c.word), c.after) << c.name;
  }
  // Clears the possessive switch left on by the last row. "dog's" passes even so, which is why the
  // table uses "happy's" to show the effect of stripping.
  changeSettings(checker, [](SpellCheckerConfig& config) { config = SpellCheckerConfig(); });
  EXPECT_TRUE(checker->isWordCorrect("dog's"));  // Hunspell knows this possessive itself
  // Hyphenated words: two parts go to the dictionary whole; with more, the first two must be right.
  EXPECT_TRUE(checker->isWordCorrect("e-mail"));
  EXPECT_TRUE(checker->isWordCorrect("well-known"));
  EXPECT_TRUE(checker->isWordCorrect("a-b-c"));
  EXPECT_FALSE(checker->isWordCorrect("qwzx-good-day"));
  // The second part is the wrong one here, the first in the line above; either is enough for a
  // refusal.
  EXPECT_FALSE(checker->isWordCorrect("good-qwzx-day"));
  EXPECT_TRUE(checker->isWordCorrect("2024"));
}

TEST_F(SpellCheckerTest, RepeatedWords) {
  SpellChecker* checker = spellCheckerOf("alpha");
  // The comparison ignores case, and the text between the words decides the rest: spaces, tabs or
  // nothing at all make a repetition, while punctuation or a line break prevents it.
  EXPECT_TRUE(checker->isRepeatedWord("the", "The", " "));
  EXPECT_TRUE(checker->isRepeatedWord("the", "the", "\t "));
  EXPECT_TRUE(checker->isRepeatedWord("the", "the", ""));
  EXPECT_FALSE(checker->isRepeatedWord("the", "the", ", "));
  EXPECT_FALSE(checker->isRepeatedWord("the", "the", "\n"));
  EXPECT_FALSE(checker->isRepeatedWord("the", "the", " \r"));
  EXPECT_FALSE(checker->isRepeatedWord("the", "then", " "));

  // The tokenizer gives what the editor compares.
  SpellCheckerTextTokenizer tokenizer = SpellChecker::tokenizer("see the The end", 0);
  QStringList words;
  while (tokenizer.hasNextToken()) {
    const SpellCheckerTextToken token = tokenizer.nextToken();
    // Tokens other than words, such as the spaces between them, are passed over. The words keep
    // their case, so "the" and "The" reach isRepeatedWord() as typed.
    if (token.tokenType() == SpellCheckerTextToken::TokenTypeWord) words.append(token.data());
  }
  EXPECT_EQ(words, (QStringList{"see", "the", "The", "end"}));

  changeSettings(checker, [](SpellCheckerConfig& c) { c.m_bCheckRepeatedWords = false; });
  EXPECT_FALSE(checker->isCheckRepeatedWordsEnbaled());
  // The false saved in the step before is still in the section, so the answer must not jump back
  // to the default true when the session goes.
  changeSettings(checker, [](SpellCheckerConfig& c) { c.m_bDisableSpellChecker = true; });
  EXPECT_FALSE(checker->isCheckRepeatedWordsEnbaled());  // read from the profile while switched off too
}

TEST_F(SpellCheckerTest, RomanianLetterSubstitution) {
  SpellChecker* checker = spellCheckerOf("alpha");
  changeSettings(checker, [](SpellCheckerConfig& c) { c.m_dictionaries = {"Romanian"}; });
  // The first spelling uses t with a comma below (U+021B), the second t with a cedilla (U+0163).
  // Both are accepted as the same word.
  EXPECT_TRUE(checker->isWordCorrect(QStringLiteral("\u021bar\u0103")));
  EXPECT_TRUE(checker->isWordCorrect(QStringLiteral("\u0163ar\u0103")));
  EXPECT_FALSE(checker->isWordCorrect("recieve"));
}

TEST_F(SpellCheckerTest, SwitchingOffAndOnGivesAFreshSession) {
  SpellChecker* checker = spellCheckerOf("alpha");
  checker->ignoreWord("Qwzx");
  EXPECT_TRUE(checker->isWordCorrect("Qwzx"));

  QSignalSpy configured(checker, &SpellChecker::configured);
  changeSettings(checker, [](SpellCheckerConfig& c) { c.m_bDisableSpellChecker = true; });
  // Switching off loads nothing, so there is just the one signal for the change itself.
  EXPECT_EQ(configured.count(), 1);
  EXPECT_FALSE(checker->isEnabled());
  EXPECT_TRUE(checker->isWordCorrect("recieve"));
  EXPECT_TRUE(checker->suggestionList("recieve").isEmpty());
  // Without a session both calls do nothing. SetUp() removed the user dictionary, so a file found
  // below could only have been written here.
  checker->ignoreWord("xyz");
  checker->addWordToUserDictionary("xyz");
  EXPECT_FALSE(QFile::exists(spell_checker_impl::UserDictionary::dictFilePathName()));

  changeSettings(checker, [](SpellCheckerConfig& c) { c.m_bDisableSpellChecker = false; });
  // One signal came from switching off and at least one more from switching on; the finished load
  // may add another.
  EXPECT_GE(configured.count(), 2);
  EXPECT_TRUE(checker->isEnabled());
  EXPECT_FALSE(checker->isWordCorrect("Qwzx"));  // the ignore list went with the old session
}

TEST_F(SpellCheckerTest, OnlyChangesOfItsOwnSectionRebuildTheSession) {
  SpellChecker* checker = spellCheckerOf("alpha");
  SpellCheckerSession* session = sessionOf(checker);
  checker->ignoreWord("Qwzx");

  QSignalSpy configured(checker, &SpellChecker::configured);
  changeSettings(checker, [](SpellCheckerConfig&) {});  // saved unchanged
  EXPECT_EQ(sessionOf(checker), session);
  EXPECT_EQ(configured.count(), 0);
  // The section is registered before it is saved, so that the profile takes it in.
  m_config->registerProfileConfigSection(SpellCheckerTestOtherSection());
  SpellCheckerTestOtherSection other;
  // Differs from the default 0, so the profile has a real change to announce.
  other.m_value = 5;
  QSignalSpy updated(checker->profile(), &Profile::profileUpdated);
  other.saveTo(checker->profile());
  QCoreApplication::processEvents();
  // Shows that the announcement did go out: the session below is the same because the checker left
  // it alone, not because nothing happened. The ignored word still being accepted confirms it.
  EXPECT_EQ(updated.count(), 1);
  EXPECT_EQ(sessionOf(checker), session);
  EXPECT_TRUE(checker->isWordCorrect("Qwzx"));

  changeSettings(checker, [](SpellCheckerConfig& c) { c.m_maxSuggestCount = 2; });
  EXPECT_NE(sessionOf(checker), session);
  EXPECT_GE(configured.count(), 1);
  EXPECT_FALSE(checker->isWordCorrect("Qwzx"));
  EXPECT_LE(checker->suggestionList("recieve").size(), 2);
}

TEST_F(SpellCheckerTest, DictionariesLoadOnceForAllProfilesAndAnnounceTheirLoad) {
  SpellChecker* alpha = spellCheckerOf("alpha");
  SpellChecker* beta = spellCheckerOf("beta");
  // Both profiles ask for the same dictionary with the same key, so the pool holds one entry for
  // the two of them.
  EXPECT_EQ(spell_checker_impl::DictionaryPool::global()->size(), 1);

  // A new session empties the pool: words are right until the dictionary is back, and
  // configured() reaches the editors of both profiles when it is.
  QSignalSpy alphaConfigured(alpha, &SpellChecker::configured);
  QSignalSpy betaConfigured(beta, &SpellChecker::configured);
  // Does the work of changeSettings() step by step, without its wait at the end, because the time
  // before the dictionary is back is what the next checks look at.
  SpellCheckerConfig config = SpellCheckerConfig::getFrom(beta->profile());
  config.m_bSplitWords = true;  // an SSCE option: the Hunspell key stays the same
  config.saveTo(beta->profile());
  QCoreApplication::processEvents();
  EXPECT_TRUE(alpha->isWordCorrect("recieve"));
  EXPECT_TRUE(beta->isWordCorrect("recieve"));
  waitUntilLoaded(beta);
  EXPECT_FALSE(alpha->isWordCorrect("recieve"));
  EXPECT_FALSE(beta->isWordCorrect("recieve"));
  EXPECT_GE(alphaConfigured.count(), 1);
  // Beta hears of its new session and then of the finished load; alpha kept its session, so only
  // the pool's news is certain to reach it.
  EXPECT_GE(betaConfigured.count(), 2);
  EXPECT_EQ(spell_checker_impl::DictionaryPool::global()->size(), 1);
}

TEST_F(SpellCheckerTest, UserWordsOfOneProfileSurviveAdditionsInAnother) {
  SpellChecker* alpha = spellCheckerOf("alpha");
  SpellChecker* beta = spellCheckerOf("beta");
  alpha->addWordToUserDictionary("Qwzx");
  EXPECT_TRUE(alpha->isWordCorrect("Qwzx"));
  EXPECT_FALSE(beta->isWordCorrect("Qwzx"));  // read when its session was made
  // Beta's session has not seen "Qwzx". Saving its own word must still leave that one in the
  // shared file.
  beta->addWordToUserDictionary("Zxqw");

  // The number 3 does not matter; any changed setting gives beta a new session, which reads the
  // user dictionary again.
  changeSettings(beta, [](SpellCheckerConfig& c) { c.m_maxSuggestCount = 3; });
  EXPECT_TRUE(beta->isWordCorrect("Qwzx"));
  EXPECT_TRUE(beta->isWordCorrect("Zxqw"));
  QFile file(spell_checker_impl::UserDictionary::dictFilePathName());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The file holds one word per line, each closed by CR LF, the last one included.
  EXPECT_EQ(file.readAll(), "Qwzx\r\nZxqw\r\n");
}

TEST_F(SpellCheckerTest, ProfileWithSpellingSwitchedOffAnswersWithoutASession) {
  {
    // Stored by an earlier run.
    SpellCheckerConfig off;
    off.m_bDisableSpellChecker = true;
    // Needs the ApplicationConfig that exists at this point. It is repeated below because that
    // object is replaced.
    SpellCheckerImpl::registerConfigSection();
    off.saveTo(m_config->getOrCreateProfile("gamma"));
    m_config.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A new ApplicationConfig has only the settings store to learn from, so "gamma" comes back as
    // it would after a restart.
    m_config = std::make_unique<ApplicationConfig>();
    SpellCheckerImpl::registerConfigSection();
  }
  SpellChecker* checker = spellCheckerOf("gamma");
  EXPECT_FALSE(checker->isEnabled());
  EXPECT_TRUE(checker->isWordCorrect("recieve"));
  EXPECT_TRUE(checker->suggestionList("recieve").isEmpty());
  // Must also run through when the profile has no session; nothing is expected of it beyond
  // returning.
  SpellChecker::prepareDictionaries();
}
