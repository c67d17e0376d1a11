/*
 * Exercises the autostart handling against a throwaway configuration folder, so that the user's
 * real login entries stay untouched. The fixture redirects XDG_CONFIG_HOME before each test; the
 * tests then write desktop entries through its helpers, call StartupManager and read the folder
 * back to see which files survived. Path lookup, link resolution and Exec parsing are checked
 * directly on EarlierAutostartEntry. The variable belongs to the whole process, so these tests
 * must not run beside others in the same process that read it.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/single_instance_app_guard/StartupManager.h"
#include "core/single_instance_app_guard/impl/StartupManagerImpl.h"

using single_instance_app_guard_impl::EarlierAutostartEntry;

namespace {

// What an earlier build wrote to start this executable at every login.
QByteArray earlierBuildsEntry(const QString& executablePath) {
  // The path goes between the quotes unescaped, so callers may pass one with blanks but not one
  // holding a quote, backslash, dollar or percent sign.
  return "[Desktop Entry]\nType=Application\nName=" + QCoreApplication::applicationName().toUtf8() + "\nExec=\"" +
         executablePath.toUtf8() + "\" --autostart\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";
}

// Points XDG_CONFIG_HOME at a folder of the test's own for its lifetime.
class StartupManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_configHome.isValid());
    // The old value must be read before the next line overwrites it, since TearDown puts it back.
    m_previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", m_configHome.path().toUtf8());
  }
  void TearDown() override { qputenv("XDG_CONFIG_HOME", m_previous); }

  // Only builds the path. The folder does not exist until store() makes it, which lets tests check
  // that the code under test did not create it.
  QString autostart() const { return m_configHome.path() + "/autostart"; }
  // Hidden and System widen the listing to dot files and dangling links, so a stray leftover would
  // also show up in the count.
  QStringList entries() const { return QDir(autostart()).entryList(QDir::Files | QDir::System | QDir::Hidden); }
  // A failed assertion here ends only this helper, not the calling test. The file is closed on
  // return, so its bytes can be read back at once.
  void store(const QString& fileName, const QByteArray& content) const {
    ASSERT_TRUE(QDir().mkpath(autostart()));
    QFile file(autostart() + "/" + fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
  }
  QByteArray content(const QString& fileName) const {
    QFile file(autostart() + "/" + fileName);
    // The marker tells a file that is gone from one that is there but empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
  }

  QTemporaryDir m_configHome;
  QByteArray m_previous;
  // Must equal the file name the code under test derives for this test program; the first test
  // checks that.
  const QString m_ours = QStringLiteral("quelda-client-tests.desktop");
};

}  // namespace

TEST_F(StartupManagerTest, NothingIsRegisteredAndTheProcessNeverCountsAsStartedAtLogin) {
  EXPECT_EQ(EarlierAutostartEntry::entryFilePath(), autostart() + "/" + m_ours);
  for (const bool enabled : {true, false, true}) StartupManager::setAutomaticStartupEnabled(enabled);
  EXPECT_FALSE(QDir(autostart()).exists());
  EXPECT_FALSE(StartupManager::isApplicationStartedAutomaticallyAtStartup());

  // An entry that starts this program with "--autostart" is there: the switch leaves it alone
  // either way, and this process still did not start at login.
  const QByteArray earlier = earlierBuildsEntry(QCoreApplication::applicationFilePath());
  store(m_ours, earlier);
  for (const bool enabled : {true, false}) {
    StartupManager::setAutomaticStartupEnabled(enabled);
    EXPECT_EQ(content(m_ours), earlier) << enabled;
    EXPECT_FALSE(StartupManager::isApplicationStartedAutomaticallyAtStartup()) << enabled;
  }
}

// Only the file of this program's name whose Exec starts this program with "--autostart" goes.
TEST_F(StartupManagerTest, TheEntryOfAnEarlierBuildIsRemovedAndOthersAreKept) {
  const QString program = QCoreApplication::applicationFilePath();
  const QByteArray earlier = earlierBuildsEntry(program);
  struct Case {
    const char* what;
    QString fileName;
    QByteArray content;
    bool removed;
  };
  const Case cases[] = {
      {"the earlier build's", m_ours, earlier, true},
      {"edited by hand, still the same command", m_ours,
       "# mine?\n[Desktop Entry]\nName=Q\nExec = " + program.toUtf8() + "  --autostart\nHidden=true\n", true},
      {"another name", QStringLiteral("quelda-client-tests-copy.desktop"), earlier, false},
      {"the user's own, without the switch", m_ours, "[Desktop Entry]\nExec=\"" + program.toUtf8() + "\"\n", false},
      {"the user's own, more arguments", m_ours,
       "[Desktop Entry]\nExec=\"" + program.toUtf8() + "\" --autostart --clear-cache\n", false},
      {"another program", m_ours, "[Desktop Entry]\nExec=\"/usr/bin/quelda-client-tests\" --autostart\n", false},
      {"the command in another group", m_ours,
       "[Desktop Entry]\nExec=/usr/bin/true\n[Desktop Action x]\nExec=\"" + program.toUtf8() + "\" --autostart\n",
       false},
      {"no Exec at all", m_ours, "[Desktop Entry]\nType=Application\n", false},
      {"broken quoting", m_ours, "[Desktop Entry]\nExec=\"" + program.toUtf8() + " --autostart\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty folder, otherwise an entry kept by the case before would
    // spoil the count.
    QDir(autostart()).removeRecursively();
    store(c.fileName, c.content);
    // A valid autostart entry of a different program, which must survive in each case. It is the
    // one file left after a removal; with a kept entry there are two.
    store(QStringLiteral("someone-else.desktop"), earlierBuildsEntry(QStringLiteral("/usr/bin/someone-else")));
    StartupManager::removeAutostartEntryOfEarlierBuild();
    EXPECT_EQ(content(c.fileName), c.removed ? QByteArray("<none>") : c.content);
    EXPECT_EQ(entries().size(), c.removed ? 1 : 2);
    EXPECT_FALSE(StartupManager::isApplicationStartedAutomaticallyAtStartup());
  }

  // Nothing there, or not even the folder: nothing to do, no folder made.
  QDir(autostart()).removeRecursively();
  StartupManager::removeAutostartEntryOfEarlierBuild();
  EXPECT_FALSE(QDir(autostart()).exists());
}

TEST_F(StartupManagerTest, AnEntryNamingThisProgramThroughALinkIsTheEarlierBuilds) {
  QTemporaryDir links;
  ASSERT_TRUE(links.isValid());
  // The blank in the link's name makes the quotes around the Exec path matter as well.
  const QString link = links.filePath("linked program");
  ASSERT_TRUE(QFile::link(QCoreApplication::applicationFilePath(), link));
  EXPECT_TRUE(EarlierAutostartEntry::startsAtLogin(earlierBuildsEntry(link), QCoreApplication::applicationFilePath()));
  // This path lies in the same folder but leads to no file, so it cannot resolve to the program.
  EXPECT_FALSE(EarlierAutostartEntry::startsAtLogin(earlierBuildsEntry(links.filePath("missing")),
                                                    QCoreApplication::applicationFilePath()));
}

TEST_F(StartupManagerTest, RelativeConfigHomeIsIgnored) {
  qputenv("XDG_CONFIG_HOME", "relative/config");
  // Only the computed path is compared. Nothing is stored or removed here, because the fallback is
  // the user's real folder.
  EXPECT_EQ(EarlierAutostartEntry::autostartFolder(), QDir::homePath() + "/.config/autostart");
}

// The Exec lines earlier builds wrote quoted and escaped blanks, quotes, dollars, backslashes and
// percent signs; reading them back gives the path as it was.
TEST_F(StartupManagerTest, ExecArgumentsUndoTheQuotingAndEscapes) {
  const QList<QPair<QString, QStringList>> cases = {
      {"\"/opt/Quelda Client/quelda\" --autostart", {"/opt/Quelda Client/quelda", "--autostart"}},
      {"\"/a\\\\\"b\"", {"/a\"b"}},
      {"\"/a\\\\$HOME\\\\`x\\\\`\"", {"/a$HOME`x`"}},
      {"\"/a\\\\\\\\b\"", {"/a\\b"}},
      {"\"/100%%/q\"", {"/100%/q"}},
      {"\"/a\\nb\"", {"/a\nb"}},
      {"/usr/bin/quelda  --autostart ", {"/usr/bin/quelda", "--autostart"}},
      {"/usr/bin/quelda\\s--autostart", {"/usr/bin/quelda", "--autostart"}},
      {"\"\"", {""}},
      {"", {}},
      {"\"/unterminated --autostart", {}},
  };
  for (const auto& [exec, expected] : cases) {
    EXPECT_EQ(EarlierAutostartEntry::execArguments(exec), expected) << exec.toStdString();
  }
}
