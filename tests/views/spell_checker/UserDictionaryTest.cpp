/*
 * Checks how the user's own words are stored in a file and read back, with real files in the
 * locations QStandardPaths gives. The fixture deletes both the current and the earlier dictionary
 * file around each test; a test then prepares a file, constructs a UserDictionary, which reads it,
 * and compares the words and the bytes on disk after addWord.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "support/LogCapture.h"
#include "views/spell_checker/impl/UserDictionary.h"

using spell_checker_impl::UserDictionary;

// Each test starts without any user dictionary file.
class UserDictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override { removeAll(); }
  void TearDown() override { removeAll(); }

  static QString folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/user_dictionaries";
  }
  static QString filePath() { return folder() + "/user-dict.dic"; }
  static QString earlierFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + "/user-dict.dic";
  }
  static void removeAll() {
    QDir(folder()).removeRecursively();
    QFile::remove(earlierFilePath());
  }
  static void write(const QString& path, const QByteArray& content) {
    // Opening a file for writing does not create its folder, and removeAll() has just deleted it.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  static QByteArray read(const QString& path) {
    QFile file(path);
    // The marker tells a file that cannot be opened from one that is empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
};

TEST_F(UserDictionaryTest, FirstWordCreatesTheFile) {
  UserDictionary dictionary;
  EXPECT_TRUE(dictionary.words().isEmpty());
  EXPECT_EQ(UserDictionary::dictFilePathName(), filePath());
  // Constructing and asking for words must not create the file; only an addition does.
  EXPECT_FALSE(QFile::exists(filePath()));
  dictionary.addWord("Quelda");
  EXPECT_EQ(read(filePath()), "Quelda\r\n");
  EXPECT_TRUE(dictionary.containsWord("Quelda"));
  EXPECT_FALSE(dictionary.containsWord("quelda"));
}

TEST_F(UserDictionaryTest, EarlierFileInTheHomeFolderIsCopiedAndKept) {
  write(earlierFilePath(), "old\r\nwords\r\n");
  UserDictionary dictionary;
  EXPECT_EQ(dictionary.words(), (QStringList{"old", "words"}));
  EXPECT_EQ(read(filePath()), "old\r\nwords\r\n");
  EXPECT_TRUE(QFile::exists(earlierFilePath()));
}

TEST_F(UserDictionaryTest, LinesAreReadAsTheyAreAndWrittenWithCrLf) {
  write(filePath(), "one\n\ntwo\r\nthree");
  UserDictionary dictionary;
  // Both line endings are accepted, a blank line counts as an empty word, and the last line needs
  // no line break. The addition then rewrites the older lines with CR LF as well, and stores the
  // new word as UTF-8.
  EXPECT_EQ(dictionary.words(), (QStringList{"one", "", "two", "three"}));
  EXPECT_TRUE(dictionary.containsWord(""));
  dictionary.addWord(QStringLiteral("vier\u00e4"));
  EXPECT_EQ(read(filePath()), "one\r\n\r\ntwo\r\nthree\r\nvier\xc3\xa4\r\n");
}

TEST_F(UserDictionaryTest, KnownWordIsNotAddedAgainButAnotherCaseIs) {
  write(filePath(), "Word\r\n");
  UserDictionary dictionary;
  LogCapture log;
  dictionary.addWord("Word");
  EXPECT_TRUE(log.contains(QtCriticalMsg, "alredy is in user dictionary."));
  EXPECT_EQ(read(filePath()), "Word\r\n");
  dictionary.addWord("word");
  EXPECT_EQ(read(filePath()), "Word\r\nword\r\n");
}

TEST_F(UserDictionaryTest, AdditionsOfSeveralSessionsAreAllKept) {
  UserDictionary first;
  UserDictionary second;  // read before the first one's addition
  // Both dictionaries start empty in memory, so an addition must build on what the file holds at
  // that moment. Writing only the session's own list would lose "alpha" when "beta" is added, and
  // "beta" when "gamma" is.
  first.addWord("alpha");
  second.addWord("beta");
  first.addWord("gamma");
  EXPECT_EQ(read(filePath()), "alpha\r\nbeta\r\ngamma\r\n");
  EXPECT_FALSE(first.containsWord("beta"));  // each session reads the file once
  EXPECT_EQ(UserDictionary().words(), (QStringList{"alpha", "beta", "gamma"}));
}

TEST_F(UserDictionaryTest, UnreadableFileIsNeverOverwritten) {
  // A folder where the file should be cannot be read as a file.
  ASSERT_TRUE(QDir().mkpath(filePath()));
  LogCapture log;
  UserDictionary dictionary;
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Cannot open user dictionary file:"));
  // Cleared so that the same message found below can only come from addWord.
  log.clear();
  dictionary.addWord("kept");
  EXPECT_TRUE(dictionary.containsWord("kept"));  // for this session
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Cannot open user dictionary file:"));
  EXPECT_FALSE(log.contains("Cannot create user dictionary file:"));  // no write was tried
  EXPECT_TRUE(QFileInfo(filePath()).isDir());
}
