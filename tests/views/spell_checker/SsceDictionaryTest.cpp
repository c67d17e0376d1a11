/*
 * Tests SsceDictionary against the SSCE engine itself, with a full American word list as the
 * compressed lexicon and one extra word as the text lexicon. A DictionaryKey made from the
 * folder's info and a config goes in, the constructor opens an engine session and loads both
 * files, and the destructor closes the session. Tests read that session's options through
 * sessionId(), so the dictionary must still be alive when they do. The SsceUtil tests at the end
 * need no dictionary and cover error names and the conversion of zero-terminated buffers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SpellCheckerTestSupport.h"
#include "platform/ssce/Ssce.h"
#include "support/LogCapture.h"
#include "views/spell_checker/impl/DictionariesFolder.h"
#include "views/spell_checker/impl/SpellCheckerConfig.h"
#include "views/spell_checker/impl/SsceDictionary.h"
#include "views/spell_checker/impl/SsceUtil.h"

using spell_checker_impl::DictionariesFolder;
using spell_checker_impl::DictionaryInfo;
using spell_checker_impl::DictionaryKey;
using spell_checker_impl::SpellCheckerConfig;
using spell_checker_impl::SsceDictionary;
using spell_checker_impl::SsceUtil;

// The American word list as the compressed lexicon and a few words as the text lexicon.
class SsceDictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // americanWords() is empty when the word list can't be opened. A fatal failure in SetUp()
    // keeps the test body from running, so the hint is not buried under later failures.
    ASSERT_GT(spell_checker_test::americanWords().size(), 50000) << "install wamerican (scripts/install-deps.sh)";
    m_folder.addSsce("American", spell_checker_test::americanWords(), {"Quelda"});
    const QList<DictionaryInfo> found = DictionariesFolder::availableDictionaries();
    ASSERT_EQ(found.size(), 1);
    // Tests that need a damaged dictionary copy this and change the paths in the copy.
    m_info = found.first();
    ASSERT_EQ(m_info.m_type, DictionaryInfo::Ssce);
  }

  std::unique_ptr<SsceDictionary> dictionary(const SpellCheckerConfig& config = SpellCheckerConfig()) const {
    // Built directly, not through the pool, so there is no placeholder and no wait. Each call
    // opens a further engine session.
    return std::make_unique<SsceDictionary>(DictionaryKey(m_info, config));
  }

  spell_checker_test::TestDictionariesFolder m_folder;
  DictionaryInfo m_info;
};

TEST_F(SsceDictionaryTest, LexiconPairChecksAndSuggests) {
  const auto american = dictionary();
  ASSERT_GE(american->sessionId(), 0);
  EXPECT_TRUE(american->isWordValid("receive"));
  // Only the text lexicon has this word and "receive" comes from the compressed one, so the two
  // checks show that both were loaded.
  EXPECT_TRUE(american->isWordValid("Quelda"));
  EXPECT_FALSE(american->isWordValid("recieve"));
  const QStringList suggestions = american->createSuggestionList("recieve");
  ASSERT_FALSE(suggestions.isEmpty());
  EXPECT_EQ(suggestions.first(), "receive");
  EXPECT_LE(suggestions.size(), 20);
}

TEST_F(SsceDictionaryTest, OptionsFollowTheKey) {
  // Each row changes a config and reads back one option bit, expected as 1 or 0, not as the mask.
  // Sound and typing exclude each other: m_bSuggestPhonetic sets the phonetic bit and clears the
  // typographical one, hence two rows for each state.
  const struct {
    const char* name;
    void (*change)(SpellCheckerConfig&);
    SSCE_U32 bit;
    int expected;
  } cases[] = {
      {"case sensitive", [](SpellCheckerConfig&) {}, SSCE_CASE_SENSITIVE_OPT, 1},
      {"case blind", [](SpellCheckerConfig& c) { c.m_bCaseSensitive = false; }, SSCE_CASE_SENSITIVE_OPT, 0},
      {"typing", [](SpellCheckerConfig&) {}, SSCE_SUGGEST_TYPOGRAPHICAL_OPT, 1},
      {"no sound", [](SpellCheckerConfig&) {}, SSCE_SUGGEST_PHONETIC_OPT, 0},
      {"sound", [](SpellCheckerConfig& c) { c.m_bSuggestPhonetic = true; }, SSCE_SUGGEST_PHONETIC_OPT, 1},
      {"no typing", [](SpellCheckerConfig& c) { c.m_bSuggestPhonetic = true; }, SSCE_SUGGEST_TYPOGRAPHICAL_OPT, 0},
      {"split suggestions", [](SpellCheckerConfig&) {}, SSCE_SUGGEST_SPLIT_WORDS_OPT, 1},
      {"no split suggestions", [](SpellCheckerConfig& c) { c.m_bSuggestSplitWords = false; },
       SSCE_SUGGEST_SPLIT_WORDS_OPT, 0},
      {"contractions", [](SpellCheckerConfig& c) { c.m_bSplitContractedWords = true; },
       SSCE_SPLIT_CONTRACTED_WORDS_OPT, 1},
      {"run-together", [](SpellCheckerConfig& c) { c.m_bSplitWords = true; }, SSCE_SPLIT_WORDS_OPT, 1},
      {"0x20000", [](SpellCheckerConfig&) {}, SSCE_RESERVED_OPT_20000, 0},
      {"0x40000", [](SpellCheckerConfig&) {}, SSCE_RESERVED_OPT_40000, 0},
      {"0x80000", [](SpellCheckerConfig&) {}, SSCE_RESERVED_OPT_80000, 1},
  };
  for (const auto& c : cases) {
    SpellCheckerConfig config;
    c.change(config);
    // Held in a variable so that the session is still open for the query below. For a closed
    // session the engine returns a negative error code, which matches neither 0 nor 1.
    const auto american = dictionary(config);
    EXPECT_EQ(SSCE_GetOption(american->sessionId(), c.bit), c.expected) << c.name;
  }
  // And they change the answers.
  SpellCheckerConfig blind;
  blind.m_bCaseSensitive = false;
  // The list has "Paris". Only a check that ignores case can match the odd capitals of "pARIS" to
  // it.
  EXPECT_FALSE(dictionary()->isWordValid("pARIS"));
  EXPECT_TRUE(dictionary(blind)->isWordValid("pARIS"));
  SpellCheckerConfig runTogether;
  runTogether.m_bSplitWords = true;
  // Not a word itself, but "bookshelf" and "case" are, and the option accepts words run together.
  EXPECT_FALSE(dictionary()->isWordValid("bookshelfcase"));
  EXPECT_TRUE(dictionary(runTogether)->isWordValid("bookshelfcase"));
}

TEST_F(SsceDictionaryTest, MissingCompressedLexiconLeavesNoSession) {
  LogCapture log;
  DictionaryInfo broken = m_info;
  // The folder exists and the file does not, so opening the session succeeds and loading the
  // lexicon fails.
  broken.m_dictFilePathName = m_folder.path() + "/American/missing.clx";
  // The engine hands out session ids in turn: the dictionary's is the one after this.
  const SSCE_S16 before = SSCE_OpenSession();
  SSCE_CloseSession(before);
  const SsceDictionary dictionary(DictionaryKey(broken, SpellCheckerConfig()));
  // A dictionary that failed to load reports -1 and then refuses words and suggests nothing,
  // without passing an invalid id on to its callers.
  EXPECT_EQ(dictionary.sessionId(), -1);
  EXPECT_FALSE(dictionary.isWordValid("receive"));
  EXPECT_TRUE(dictionary.createSuggestionList("recieve").isEmpty());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Can't load dict file: " + broken.m_dictFilePathName +
                                              " ; error: (-4) SSCE_FILE_NOT_FOUND_ERR"));
  EXPECT_EQ(SSCE_GetOption(SSCE_S16(before + 1), SSCE_CASE_SENSITIVE_OPT), SSCE_BAD_SESSION_ID_ERR);  // closed again
}

TEST_F(SsceDictionaryTest, WithoutTextLexiconTheCompressedOneWorks) {
  LogCapture log;
  DictionaryInfo alone = m_info;
  // An empty path stands for a dictionary without a text lexicon. That costs only a warning and
  // the words of that lexicon, whereas the missing compressed one above is critical and leaves no
  // session.
  alone.m_additionalFilePathName.clear();
  const SsceDictionary dictionary(DictionaryKey(alone, SpellCheckerConfig()));
  EXPECT_GE(dictionary.sessionId(), 0);
  EXPECT_TRUE(dictionary.isWordValid("receive"));
  EXPECT_FALSE(dictionary.isWordValid("Quelda"));
  EXPECT_TRUE(log.contains(QtWarningMsg, "Can't load text lexicon file:"));
  EXPECT_TRUE(log.contains(QtWarningMsg, "; error: (-4) SSCE_FILE_NOT_FOUND_ERR"));
}

TEST_F(SsceDictionaryTest, ClosingTheDictionaryClosesItsSession) {
  short id = -1;
  {
    const auto american = dictionary();
    // Copied out because the dictionary, and with it sessionId(), is gone after the block.
    id = american->sessionId();
    // Shows that the id is open at this point, so the error after the block comes from the
    // destructor.
    EXPECT_EQ(SSCE_GetOption(id, SSCE_CASE_SENSITIVE_OPT), 1);
  }
  EXPECT_EQ(SSCE_GetOption(id, SSCE_CASE_SENSITIVE_OPT), SSCE_BAD_SESSION_ID_ERR);
}

TEST(SsceUtilTest, ErrorTexts) {
  // The second half of the table holds codes without a name: gaps in the numbering such as -5 and
  // -21, but also 0 and positive values, which are not errors. They still get a text with their
  // number.
  const struct {
    short code;
    const char* text;
  } cases[] = {
      {-2, "(-2) SSCE_BAD_SESSION_ID_ERR"},   {-4, "(-4) SSCE_FILE_NOT_FOUND_ERR"},
      {-8, "(-8) SSCE_BUFFER_TOO_SMALL_ERR"}, {-26, "(-26) SSCE_UNKNOWN_LEX_FORMAT_ERR"},
      {-1, "(-1) Unknown SSCE Error"},        {-5, "(-5) Unknown SSCE Error"},
      {-11, "(-11) Unknown SSCE Error"},      {-21, "(-21) Unknown SSCE Error"},
      {0, "(0) Unknown SSCE Error"},          {7, "(7) Unknown SSCE Error"},
  };
  for (const auto& c : cases) EXPECT_EQ(SsceUtil::ssceErrorCodeToString(c.code), c.text);
  // Checks only that these codes have some name; the exact wording is compared for the four named
  // ones in the table above.
  const short named[] = {-2, -3, -4, -6, -7, -8, -9, -12, -13, -14, -16, -17, -19, -20, -22, -23, -24, -25, -26};
  for (short code : named) EXPECT_FALSE(SsceUtil::ssceErrorCodeToString(code).contains("Unknown")) << code;
}

TEST(SsceUtilTest, BuffersAndSuggestionLists) {
  // The emoji takes two UTF-16 units, so size() is 5 + 2 = 7 and the closing zero belongs at index
  // 7. Counting characters instead would put it one too early and cut the pair in half.
  const QString text = QStringLiteral("Grüße\U0001F600");
  const auto buffer = SsceUtil::to_SSCE_CHAR_Buffer(text);
  EXPECT_EQ(buffer[size_t(text.size())], 0);
  EXPECT_EQ(SsceUtil::from_SSCE_CHAR_Buffer(buffer.get()), text);
  EXPECT_EQ(SsceUtil::from_SSCE_CHAR_Buffer(SsceUtil::to_SSCE_CHAR_Buffer(QString()).get()), QString());

  // Each word ends with a zero and an empty word ends the list: "ab", "c", then the second zero in
  // a row. The "x" behind it is left over in the buffer and must not be read as a suggestion.
  const unsigned short list[] = {'a', 'b', 0, 'c', 0, 0, 'x', 0};
  EXPECT_EQ(SsceUtil::parseSuggestionBuffer(list, 8), (QStringList{"ab", "c"}));
  // A zero at the very start is already the empty word, so the list has nothing in it, whatever
  // follows.
  const unsigned short startsEmpty[] = {0, 'a', 0, 0};
  EXPECT_TRUE(SsceUtil::parseSuggestionBuffer(startsEmpty, 4).isEmpty());
  // Without its closing empty word the list ends at the buffer's end; a word cut off is dropped.
  const unsigned short unclosed[] = {'a', 0, 'b', 'c'};
  EXPECT_EQ(SsceUtil::parseSuggestionBuffer(unclosed, 4), QStringList{"a"});
  // Here "b" has its own zero in the last place, so it is complete and kept although no empty word
  // follows.
  const unsigned short full[] = {'a', 0, 'b', 0};
  EXPECT_EQ(SsceUtil::parseSuggestionBuffer(full, 4), (QStringList{"a", "b"}));
  // With size 0 nothing of the buffer may be read, even though the array has words in it.
  EXPECT_TRUE(SsceUtil::parseSuggestionBuffer(list, 0).isEmpty());
}
