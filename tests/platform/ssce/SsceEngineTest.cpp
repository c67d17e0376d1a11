#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <atomic>
#include <thread>
#include <vector>

#include "SsceTestLexicons.h"
#include "platform/ssce/Ssce.h"
#include "platform/ssce/SsceLexiconFile.h"

using ssce_test::ScopedSsceSession;

// The American word list as a compressed lexicon and a few extra words as a text lexicon, made
// once for all tests of the program.
class SsceEngineTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_dir = new QTemporaryDir();
    ASSERT_TRUE(s_dir->isValid());
    const QStringList words = ssce_test::americanWords();
    ASSERT_GT(words.size(), 50000) << "install wamerican (scripts/install-deps.sh)";
    ASSERT_TRUE(SsceLexiconFile::writeCompressed(words, clx()));
    ASSERT_TRUE(SsceLexiconFile::writeText({"Quelda", "frobnicate", "l'", "homme", "'t"}, tlx()));
  }
  static void TearDownTestSuite() {
    delete s_dir;
    s_dir = nullptr;
  }

  static QString clx() { return s_dir->filePath("american.clx"); }
  static QString tlx() { return s_dir->filePath("extra.tlx"); }
  static QString path(const QString& name) { return s_dir->filePath(name); }

  static QTemporaryDir* s_dir;
};

QTemporaryDir* SsceEngineTest::s_dir = nullptr;

TEST_F(SsceEngineTest, LexiconPairLoadsAndChecksWords) {
  ScopedSsceSession session({tlx(), clx()});
  EXPECT_TRUE(session.isRight("receive"));
  EXPECT_TRUE(session.isRight("frobnicate"));  // from the text lexicon
  EXPECT_TRUE(session.isRight(""));
  EXPECT_EQ(session.check("recieve"), SSCE_MISSPELLED_WORD_RSLT);
  EXPECT_EQ(session.check("xqzt"), SSCE_MISSPELLED_WORD_RSLT);
  EXPECT_EQ(session.check(QString(81, 'a')), SSCE_INVALID_WORD_ERR);
}

TEST_F(SsceEngineTest, OpeningLexiconsReportsWhatWentWrong) {
  const SSCE_S16 id = SSCE_OpenSession();
  ASSERT_GE(id, 0);
  QFile broken(path("broken.clx"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("QCLX\x01garbage");
  broken.close();
  QFile other(path("words.txt"));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.write("cat\n");
  other.close();

  EXPECT_EQ(SSCE_OpenLex(id, QFile::encodeName(path("missing.clx")).constData(), 0), SSCE_FILE_NOT_FOUND_ERR);
  EXPECT_EQ(SSCE_OpenLex(id, "", 0), SSCE_FILE_NOT_FOUND_ERR);
  EXPECT_EQ(SSCE_OpenLex(id, nullptr, 0), SSCE_FILE_NOT_FOUND_ERR);
  EXPECT_EQ(SSCE_OpenLex(id, QFile::encodeName(path("broken.clx")).constData(), 0), SSCE_UNKNOWN_LEX_FORMAT_ERR);
  EXPECT_EQ(SSCE_OpenLex(id, QFile::encodeName(path("words.txt")).constData(), 0), SSCE_UNKNOWN_LEX_FORMAT_ERR);
  EXPECT_EQ(SSCE_OpenLex(id, QFile::encodeName(tlx()).constData(), 0), 0);
  EXPECT_EQ(SSCE_OpenLex(id, QFile::encodeName(clx()).constData(), 0), 1);
  EXPECT_EQ(SSCE_CloseSession(id), 0);

  // A closed session is gone for every call.
  SSCE_CHAR word[] = {'c', 'a', 't', 0};
  SSCE_CHAR buffer[16];
  SSCE_S16 scores[4];
  EXPECT_EQ(SSCE_CloseSession(id), SSCE_BAD_SESSION_ID_ERR);
  EXPECT_EQ(SSCE_OpenLex(id, QFile::encodeName(clx()).constData(), 0), SSCE_BAD_SESSION_ID_ERR);
  EXPECT_EQ(SSCE_SetOption(id, SSCE_CASE_SENSITIVE_OPT, 1), SSCE_BAD_SESSION_ID_ERR);
  EXPECT_EQ(SSCE_GetOption(id, SSCE_CASE_SENSITIVE_OPT), SSCE_BAD_SESSION_ID_ERR);
  EXPECT_EQ(SSCE_CheckWord(id, word, buffer, 16), SSCE_BAD_SESSION_ID_ERR);
  EXPECT_EQ(SSCE_Suggest(id, word, 50, buffer, 16, scores, 4), SSCE_BAD_SESSION_ID_ERR);
  EXPECT_EQ(SSCE_CheckWord(-1, word, buffer, 16), SSCE_BAD_SESSION_ID_ERR);
}

TEST_F(SsceEngineTest, OptionBitsAreKeptPerSession) {
  ScopedSsceSession first({});
  ScopedSsceSession second({});
  EXPECT_EQ(SSCE_GetOption(first.id(), SSCE_CASE_SENSITIVE_OPT), 0);
  EXPECT_EQ(SSCE_SetOption(first.id(), SSCE_CASE_SENSITIVE_OPT, 1), 0);
  EXPECT_EQ(SSCE_SetOption(first.id(), SSCE_RESERVED_OPT_80000, 1), 0);
  EXPECT_EQ(SSCE_GetOption(first.id(), SSCE_CASE_SENSITIVE_OPT), 1);
  EXPECT_EQ(SSCE_GetOption(first.id(), SSCE_RESERVED_OPT_80000), 1);
  EXPECT_EQ(SSCE_GetOption(second.id(), SSCE_CASE_SENSITIVE_OPT), 0);
  EXPECT_EQ(SSCE_SetOption(first.id(), SSCE_CASE_SENSITIVE_OPT, 0), 1);
  EXPECT_EQ(SSCE_GetOption(first.id(), SSCE_CASE_SENSITIVE_OPT), 0);
}

TEST_F(SsceEngineTest, CaseSensitivityDecidesHowLetterCaseCounts) {
  ScopedSsceSession session({tlx(), clx()});
  const struct {
    const char* word;
    bool rightWhenSensitive;
    bool rightWhenInsensitive;
  } cases[] = {
      {"Paris", true, true},     {"paris", false, true},  {"PARIS", true, true},   {"pARIS", false, true},
      {"hello", true, true},     {"Hello", true, true},   {"HELLO", true, true},   {"hElLo", false, true},
      {"quelda", false, true},   {"Quelda", true, true},
  };
  for (const auto& c : cases) {
    session.set(SSCE_CASE_SENSITIVE_OPT, true);
    EXPECT_EQ(session.isRight(c.word), c.rightWhenSensitive) << c.word;
    session.set(SSCE_CASE_SENSITIVE_OPT, false);
    EXPECT_EQ(session.isRight(c.word), c.rightWhenInsensitive) << c.word;
  }
}

TEST_F(SsceEngineTest, TypographicalSuggestionsAreRankedByDistance) {
  ScopedSsceSession session({tlx(), clx()});
  session.set(SSCE_SUGGEST_TYPOGRAPHICAL_OPT, true);
  const QStringList suggestions = session.suggest("recieve");
  ASSERT_FALSE(suggestions.isEmpty());
  EXPECT_EQ(suggestions.first(), "receive");
  EXPECT_LE(suggestions.size(), 20);

  // Typed case is kept: a capital first letter, all capitals.
  EXPECT_EQ(session.suggest("Recieve").first(), "Receive");
  EXPECT_EQ(session.suggest("RECIEVE").first(), "RECEIVE");
  // A word wrong only by its case is offered first.
  session.set(SSCE_CASE_SENSITIVE_OPT, true);
  EXPECT_EQ(session.suggest("paris").first(), "Paris");

  // Depth widens the search: "recieeve" is two edits from "receive".
  EXPECT_FALSE(session.suggest("recieeve", 0).contains("receive"));
  EXPECT_TRUE(session.suggest("recieeve", 50).contains("receive"));
}

TEST_F(SsceEngineTest, PhoneticSuggestionsFindWordsThatSoundAlike) {
  ScopedSsceSession session({tlx(), clx()});
  // Too many edits away to be found by typing.
  session.set(SSCE_SUGGEST_TYPOGRAPHICAL_OPT, true);
  EXPECT_FALSE(session.suggest("fotograf").contains("photograph"));
  EXPECT_FALSE(session.suggest("fizishun").contains("physician"));
  session.set(SSCE_SUGGEST_TYPOGRAPHICAL_OPT, false);
  session.set(SSCE_SUGGEST_PHONETIC_OPT, true);
  EXPECT_EQ(session.suggest("fotograf").value(0), "photograph");
  EXPECT_TRUE(session.suggest("fizishun").contains("physician"));
}

TEST_F(SsceEngineTest, SplitOptionsAcceptAndSuggestCombinedWords) {
  ScopedSsceSession session({tlx(), clx()});
  session.set(SSCE_CASE_SENSITIVE_OPT, true);
  EXPECT_FALSE(session.isRight("l'homme"));
  EXPECT_FALSE(session.isRight("bookshelfcase"));
  session.set(SSCE_SPLIT_CONTRACTED_WORDS_OPT, true);
  EXPECT_TRUE(session.isRight("l'homme"));
  EXPECT_TRUE(session.isRight("don't"));   // in the list as it is
  EXPECT_TRUE(session.isRight("dog't"));   // the apostrophe on the second side: "dog" and "'t"
  EXPECT_FALSE(session.isRight("l'hommx"));
  session.set(SSCE_SPLIT_WORDS_OPT, true);
  EXPECT_TRUE(session.isRight("bookshelfcase"));
  EXPECT_FALSE(session.isRight("bookshelfxq"));

  EXPECT_FALSE(session.suggest("alot").contains("a lot"));
  session.set(SSCE_SUGGEST_SPLIT_WORDS_OPT, true);
  EXPECT_TRUE(session.suggest("alot").contains("a lot"));
}

TEST_F(SsceEngineTest, SuggestionsThatDoNotFitReportAnErrorWithoutTheClosingWord) {
  ScopedSsceSession session({tlx(), clx()});
  SSCE_S16 result = 0;
  const QStringList fitting = session.suggest("recieve", 50, 1620, &result);
  EXPECT_EQ(result, fitting.size());

  std::vector<SSCE_CHAR> buffer(12, 0xffff);
  SSCE_S16 scores[20];
  const auto word = ssce_test::engineString("recieve");
  EXPECT_EQ(SSCE_Suggest(session.id(), word.data(), 50, buffer.data(), 12, scores, 20), SSCE_BUFFER_TOO_SMALL_ERR);
  EXPECT_EQ(QString(reinterpret_cast<const QChar*>(buffer.data()), 8), QStringLiteral("receive") + QChar(0));
  EXPECT_EQ(buffer[8], 0xffff);  // no room for the next word: left as it was, no closing empty word

  const auto empty = ssce_test::engineString("");
  EXPECT_EQ(SSCE_Suggest(session.id(), empty.data(), 50, buffer.data(), 12, scores, 20), 0);
  EXPECT_EQ(buffer[0], 0);
  EXPECT_EQ(SSCE_Suggest(session.id(), word.data(), 50, nullptr, 0, scores, 20), SSCE_BUFFER_TOO_SMALL_ERR);
}

TEST_F(SsceEngineTest, SessionsWorkFromManyThreadsAtOnce) {
  constexpr int kThreadCount = 6;
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreadCount; ++t) {
    threads.emplace_back([&failures] {
      for (int round = 0; round < 3; ++round) {
        const SSCE_S16 id = SSCE_OpenSession();
        if (id < 0 || SSCE_OpenLex(id, QFile::encodeName(tlx()).constData(), 0) < 0) ++failures;
        SSCE_SetOption(id, SSCE_CASE_SENSITIVE_OPT, 1);
        const auto right = ssce_test::engineString("frobnicate");
        const auto wrong = ssce_test::engineString("frobnicat");
        SSCE_CHAR replacement[81];
        if (SSCE_CheckWord(id, right.data(), replacement, 81) != SSCE_OK_RSLT) ++failures;
        if (SSCE_CheckWord(id, wrong.data(), replacement, 81) != SSCE_MISSPELLED_WORD_RSLT) ++failures;
        if (SSCE_CloseSession(id) != 0) ++failures;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures.load(), 0);
}
