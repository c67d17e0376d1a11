#pragma once
// Dictionaries folders and waiting for dictionaries, shared by the spell checker's tests.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>

#include "platform/ssce/SsceLexiconFile.h"
#include "views/spell_checker/impl/DictionariesFolder.h"
#include "views/spell_checker/impl/Dictionary.h"
#include "views/spell_checker/impl/DictionaryPool.h"

namespace spell_checker_test {

// The build's dictionaries folder, filled from Debian's Hunspell packages.
inline QString buildLexFolder() { return QStringLiteral(QUELDA_LEX_DIR); }

// Debian's American English word list (wamerican).
inline QStringList americanWords() {
  static const QStringList words = [] {
    QFile file(QStringLiteral("/usr/share/dict/words"));
    return file.open(QIODevice::ReadOnly) ? SsceLexiconFile::parseWordList(file.readAll()) : QStringList();
  }();
  return words;
}

inline bool isPlaceholder(const spell_checker_impl::Dictionary* dictionary) {
  return dynamic_cast<const spell_checker_impl::DummyDictionary*>(dictionary) != nullptr;
}

// Waits, within a bound, until the global pool holds the loaded dictionaries of all keys;
// starts their loads when needed.
inline bool waitForDictionaries(const QList<spell_checker_impl::DictionaryKey>& keys, int timeoutMs = 60000) {
  spell_checker_impl::DictionaryPool* pool = spell_checker_impl::DictionaryPool::global();
  QSignalSpy changed(pool, &spell_checker_impl::DictionaryPool::changed);
  const QDeadlineTimer deadline(timeoutMs);
  for (;;) {
    const bool allLoaded = std::none_of(keys.begin(), keys.end(), [pool](const spell_checker_impl::DictionaryKey& key) {
      return isPlaceholder(pool->find(key));
    });
    if (allLoaded) return true;
    if (deadline.hasExpired() || !changed.wait(int(std::max<qint64>(1, deadline.remainingTime())))) return false;
  }
}

// Lets running loads end and delivers their results, then empties the global pool and delivers
// its announcement, so that no test sees another's dictionaries.
inline void resetDictionaryPool() {
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::sendPostedEvents();
  spell_checker_impl::DictionaryPool::global()->clear();
  QCoreApplication::processEvents();
}

// The user dictionary is shared by every session of the test program: tests that add words start
// and end without it.
inline void removeUserDictionary() {
  QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/user_dictionaries").removeRecursively();
}

// A dictionaries folder of a test in place of the application's: SSCE dictionaries made from word
// lists, Hunspell ones linked from the build's folder.
class TestDictionariesFolder {
 public:
  TestDictionariesFolder() { spell_checker_impl::DictionariesFolder::setFolderPathNameOverride(m_dir.path()); }
  ~TestDictionariesFolder() { spell_checker_impl::DictionariesFolder::setFolderPathNameOverride(QString()); }
  TestDictionariesFolder(const TestDictionariesFolder&) = delete;
  TestDictionariesFolder& operator=(const TestDictionariesFolder&) = delete;

  QString path() const { return m_dir.path(); }

  void addSsce(const QString& name, const QStringList& compressedWords, const QStringList& textWords = {}) {
    const QString folder = m_dir.filePath(name);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(SsceLexiconFile::writeCompressed(compressedWords, folder + "/words.clx"));
    ASSERT_TRUE(SsceLexiconFile::writeText(textWords, folder + "/words.tlx"));
  }

  void addHunspell(const QString& name) {
    const QString source = buildLexFolder() + QLatin1Char('/') + name;
    ASSERT_TRUE(QFileInfo(source).isDir()) << source.toStdString() << ": install the hunspell packages";
    ASSERT_TRUE(QFile::link(source, m_dir.filePath(name)));
  }

 private:
  QTemporaryDir m_dir;
};

}  // namespace spell_checker_test
