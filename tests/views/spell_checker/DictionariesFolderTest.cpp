/*
 * Checks how DictionariesFolder turns a directory tree into DictionaryInfo records, and what the
 * build's own folder holds. The first two tests point it at a path through a static override,
 * query it and then reset the override, so that later tests do not inherit the path. The last test
 * reads the build's folder with QDir directly.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "SpellCheckerTestSupport.h"
#include "support/LogCapture.h"
#include "views/spell_checker/impl/DictionariesFolder.h"

using spell_checker_impl::DictionariesFolder;
using spell_checker_impl::DictionaryInfo;

namespace {

// Creates the parent folders first, because QFile::open does not. A failed ASSERT ends this helper
// alone, and the calling test goes on.
void touchFile(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

}  // namespace

TEST(DictionariesFolderTest, EachSubfolderIsOneDictionaryByItsFileEndings) {
  QTemporaryDir lex;
  ASSERT_TRUE(lex.isValid());
  const QString root = lex.path();
  touchFile(root + "/Hun/a.aff");
  touchFile(root + "/Hun/a.dic");
  touchFile(root + "/Pair/x.tlx");
  touchFile(root + "/Pair/x.clx");
  touchFile(root + "/Lone/x.clx");
  // The upper-case ending has to match while a.dic.bak beside it must not, so A.DIC alone is
  // reported.
  touchFile(root + "/Upper/A.DIC");
  touchFile(root + "/Upper/a.dic.bak");
  // With b.dic and c.clx side by side the .clx file decides: the entry becomes Ssce and b.dic is
  // left out.
  touchFile(root + "/Mixed/b.dic");
  touchFile(root + "/Mixed/c.clx");
  touchFile(root + "/Mixed/readme.txt");
  QDir().mkpath(root + "/Empty");
  QDir().mkpath(root + "/beta");
  QDir().mkpath(root + "/Alpha");
  QDir().mkpath(root + "/.hidden");
  touchFile(root + "/loose.dic");

  DictionariesFolder::setFolderPathNameOverride(root);
  const QList<DictionaryInfo> found = DictionariesFolder::availableDictionaries();
  // Reset before the assertions, since a failing ASSERT leaves the test at once and would skip a
  // reset placed further down.
  DictionariesFolder::setFolderPathNameOverride(QString());

  // The order is part of the check: names sort without regard to case, so beta stands between
  // Alpha and Empty. A folder without dictionary files still gives a Hunspell entry.
  const QList<DictionaryInfo> expected{
      DictionaryInfo("Alpha", "", "", DictionaryInfo::Hunspell),
      DictionaryInfo("beta", "", "", DictionaryInfo::Hunspell),
      DictionaryInfo("Empty", "", "", DictionaryInfo::Hunspell),
      DictionaryInfo("Hun", root + "/Hun/a.dic", root + "/Hun/a.aff", DictionaryInfo::Hunspell),
      DictionaryInfo("Lone", root + "/Lone/x.clx", "", DictionaryInfo::Ssce),
      DictionaryInfo("Mixed", root + "/Mixed/c.clx", "", DictionaryInfo::Ssce),
      DictionaryInfo("Pair", root + "/Pair/x.clx", root + "/Pair/x.tlx", DictionaryInfo::Ssce),
      DictionaryInfo("Upper", root + "/Upper/A.DIC", "", DictionaryInfo::Hunspell),
  };
  // Sizes must agree first, or found.at(i) could run past the end of a shorter list.
  ASSERT_EQ(found.size(), expected.size());
  for (int i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(found.at(i), expected.at(i)) << found.at(i).toString().toStdString();
  }
}

TEST(DictionariesFolderTest, MissingFolderGivesNoDictionaryAndAWarning) {
  LogCapture log;
  DictionariesFolder::setFolderPathNameOverride("/nonexistent/lex");
  EXPECT_TRUE(DictionariesFolder::availableDictionaries().isEmpty());
  DictionariesFolder::setFolderPathNameOverride(QString());
  EXPECT_TRUE(log.contains(QtWarningMsg, "Dictionary directory not exsists: dir path: /nonexistent/lex"));
  DictionariesFolder::prepareDictionaries();  // nothing to prepare
}

TEST(DictionariesFolderTest, BuildHoldsTheDebianDictionariesByLanguageName) {
  const QString lex = spell_checker_test::buildLexFolder();
  QStringList names;
  for (const QFileInfo& entry : QDir(lex).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    names.append(entry.fileName());
    EXPECT_EQ(QDir(entry.filePath()).entryList({"*.dic"}, QDir::Files).size(), 1) << entry.fileName().toStdString();
    EXPECT_EQ(QDir(entry.filePath()).entryList({"*.aff"}, QDir::Files).size(), 1) << entry.fileName().toStdString();
  }
  EXPECT_EQ(names, (QStringList{"English (USA)", "French", "German", "Hungarian", "Romanian", "Russian", "Spanish",
                                "Turkish", "Ukrainian"}));
}
