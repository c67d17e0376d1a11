// The clear-cache dialog deletes what the cache root holds, lists each entry with its result, and
// never deletes anything outside the root through a symbolic link.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "app/ClearCacheDialog.h"
#include "app/main_widget/MainWidget.h"
#include "core/internationalization/TrCommon.h"
#include "support/DisplayLanguage.h"
#include "support/Screenshot.h"

namespace {

// Each test starts and ends without the cache root. Link targets lie in `outside`, a temporary
// folder beyond the root, where a deletion that followed a link would show.
class ClearCacheDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = MainWidget::cacheFolderPath();
    // Anything left by an earlier run would add lines to the log, which some tests compare
    // exactly.
    QDir(root).removeRecursively();
    ASSERT_TRUE(outside.isValid());
  }
  void TearDown() override { QDir(root).removeRecursively(); }

  // A failed assertion here ends only this helper; the calling test runs on with the failure
  // recorded.
  static void writeFile(const QString& path) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
  }
  // Splits at both the line separator and the newline and drops empty lines, so entries come out
  // the same whichever stands between them: "a", a newline, an empty line and "b" give {a, b}.
  QStringList logLines() const {
    QStringList lines = dialog.logBrowser()->toPlainText().split(QChar::LineSeparator);
    QStringList result;
    for (const QString& line : lines) result += line.split('\n');
    result.removeAll(QString());
    return result;
  }
  void start() { QTest::mouseClick(dialog.startButton(), Qt::LeftButton); }

  QString root;
  QTemporaryDir outside;
  // Built with the fixture, before SetUp() and before a test writes its files, so the dialog has
  // to look into the root when Start is clicked.
  ClearCacheDialog dialog;
};

TEST_F(ClearCacheDialogTest, ShowsItsTextsAndDeletesNothingUntilStarted) {
  writeFile(root + "/Work_alice@h_1/database_v9.db");
  EXPECT_EQ(dialog.windowTitle(), "Clearing cache");
  EXPECT_EQ(dialog.minimumSize(), QSize(640, 480));
  EXPECT_EQ(dialog.startButton()->text(), "Start");
  EXPECT_EQ(dialog.closeButton()->text(), "Close");
  // With openLinks on, QTextBrowser would load a clicked link itself in place of the log.
  EXPECT_FALSE(dialog.logBrowser()->openLinks());
  dialog.show();
  QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_TRUE(QFileInfo::exists(root + "/Work_alice@h_1/database_v9.db"));
}

// The title, both buttons and "failed" are English in every display language, and so is the
// button the explanation names; "Ok" is the shared translated word.
TEST_F(ClearCacheDialogTest, TitleButtonsAndFailedStayEnglishInEveryLanguage) {
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    DisplayLanguageGuard guard(language);
    const QString folder = root + "/Work_alice@h_1";
    writeFile(folder + "/database_v9.db");
    // The link's target does not exist, which keeps the folder from being removed and gives one
    // run both an Ok line and a failed one.
    ASSERT_TRUE(QFile::link(outside.filePath("gone"), folder + "/dangling"));
    // A new dialog for each language, as the fixture's own was built before the guard set it.
    ClearCacheDialog shown;
    EXPECT_EQ(shown.windowTitle(), "Clearing cache") << int(language);
    EXPECT_EQ(shown.startButton()->text(), "Start") << int(language);
    EXPECT_EQ(shown.closeButton()->text(), "Close") << int(language);
    auto* explanation = shown.findChild<QLabel*>();
    ASSERT_NE(explanation, nullptr);
    EXPECT_TRUE(explanation->text().contains("<b>Start</b>")) << int(language);
    QTest::mouseClick(shown.startButton(), Qt::LeftButton);
    QStringList lines = shown.logBrowser()->toPlainText().replace(QChar::LineSeparator, '\n').split('\n');
    lines.removeAll(QString());
    EXPECT_TRUE(lines.contains(folder + "/database_v9.db..." + TrCommon::ok())) << int(language);
    // For an empty log the index is -1, and value() then gives an empty string where last() would
    // assert.
    EXPECT_EQ(lines.value(lines.size() - 1), root + "...failed") << int(language);
    // The next round creates the same link again, which fails while the old one is there.
    QDir(root).removeRecursively();
  }
}

TEST_F(ClearCacheDialogTest, AnEmptyOrMissingRootLogsOnlyTheHeading) {
  // The order matters: SetUp() removed the root, so the first round finds it missing, and the
  // second creates it. Each round needs a new dialog, as Start stays disabled after a run.
  for (bool exists : {false, true}) {
    ClearCacheDialog fresh;
    if (exists) {
      ASSERT_TRUE(QDir().mkpath(root));
    }
    QTest::mouseClick(fresh.startButton(), Qt::LeftButton);
    EXPECT_EQ(fresh.logBrowser()->toPlainText().trimmed(), "Starting delete cache files from profile's folders:")
        << exists;
    EXPECT_FALSE(fresh.startButton()->isEnabled());
    EXPECT_TRUE(fresh.closeButton()->isEnabled());
  }
}

TEST_F(ClearCacheDialogTest, AProfileFolderGoesWithItsFilesHiddenOnesIncludedChildrenFirst) {
  const QString folder = root + "/Work_alice@h_1";
  writeFile(folder + "/database_v9.db");
  writeFile(folder + "/database_v9.lock");
  writeFile(folder + "/.hidden");
  start();
  EXPECT_TRUE(QDir(root).exists()) << "the root itself stays";
  // Hidden and System are needed to see dot files and broken links, which a plain listing leaves
  // out.
  EXPECT_TRUE(QDir(root).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
  const QStringList lines = logLines();
  // The heading, three files and their folder make five lines.
  ASSERT_EQ(lines.size(), 5) << lines.join('\n').toStdString();
  EXPECT_EQ(lines.last(), folder + "...Ok");
  // Skips the heading and takes the three file lines, sorted because the order within the folder
  // does not matter. The folder comes last, as it can go only once it is empty.
  QStringList files = lines.mid(1, 3);
  files.sort();
  EXPECT_EQ(files, QStringList({folder + "/.hidden...Ok", folder + "/database_v9.db...Ok",
                                folder + "/database_v9.lock...Ok"}));
  EXPECT_TRUE(dialog.logBrowser()->toHtml().contains("#77dd77"));
  writeScreenshot(&dialog, "clear_cache_dialog_done");
}

TEST_F(ClearCacheDialogTest, ASymbolicLinkIsRemovedAsALinkAndWhatItPointsToStays) {
  writeFile(outside.filePath("precious/keep.txt"));
  writeFile(outside.filePath("single.txt"));
  const QString folder = root + "/Work_alice@h_1";
  writeFile(folder + "/database_v9.db");
  // One link lies inside a profile folder and points to a folder, the other lies directly in the
  // root and points to a file, so both depths and both kinds of target are covered.
  ASSERT_TRUE(QFile::link(outside.filePath("precious"), folder + "/link-to-folder"));
  ASSERT_TRUE(QFile::link(outside.filePath("single.txt"), root + "/link-to-file"));
  start();
  EXPECT_TRUE(QFileInfo::exists(outside.filePath("precious/keep.txt")));
  EXPECT_TRUE(QFileInfo::exists(outside.filePath("single.txt")));
  // Asks about the link itself: exists() follows a link and would answer for its target.
  EXPECT_FALSE(QFileInfo(folder + "/link-to-folder").isSymLink());
  EXPECT_FALSE(QFileInfo(root + "/link-to-file").isSymLink());
  EXPECT_FALSE(QFileInfo::exists(folder));
  const QStringList lines = logLines();
  EXPECT_TRUE(lines.contains(folder + "/link-to-folder...Ok"));
  EXPECT_TRUE(lines.contains(root + "/link-to-file...Ok"));
  EXPECT_FALSE(lines.join('\n').contains("keep.txt")) << "the link's folder is not walked";
}

TEST_F(ClearCacheDialogTest, AnEntryLeftBehindFailsItsFolderWithALinkToWhereItLies) {
  // A dangling link is no file or folder to the walk, so it stays and so does its folder.
  const QString folder = root + "/Work_alice@h_1";
  writeFile(folder + "/database_v9.db");
  ASSERT_TRUE(QFile::link(outside.filePath("gone"), folder + "/dangling"));
  start();
  const QStringList lines = logLines();
  EXPECT_TRUE(lines.contains(folder + "/database_v9.db...Ok"));
  // The last line names the root, not the profile folder that could not be removed.
  EXPECT_EQ(lines.last(), root + "...failed");
  const QString html = dialog.logBrowser()->toHtml();
  // The link is compared as a fully encoded file URL, in which a space in the path reads %20.
  EXPECT_TRUE(html.contains("href=\"" + QUrl::fromLocalFile(root).toString(QUrl::FullyEncoded) + "\""));
  EXPECT_TRUE(html.contains("#ff6961"));
  EXPECT_TRUE(dialog.closeButton()->isEnabled());
}

TEST_F(ClearCacheDialogTest, ANameThatLooksLikeMarkupIsShownAsText) {
  // The slash of the closing tag splits the path, so this makes a folder "<b>bold<" holding a file
  // "b>.db". Taken as markup, the tags would vanish from the plain text and leave "bold.db".
  writeFile(root + "/<b>bold</b>.db");
  start();
  EXPECT_TRUE(logLines().contains(root + "/<b>bold</b>.db...Ok"));
}

}  // namespace
