#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/single_instance_app_guard/StartupManager.h"
#include "core/single_instance_app_guard/impl/StartupManagerImpl.h"

using single_instance_app_guard_impl::StartupManagerXdgImpl;

namespace {

// Points XDG_CONFIG_HOME at a folder of the test's own for its lifetime.
class StartupManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_configHome.isValid());
    m_previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", m_configHome.path().toUtf8());
  }
  void TearDown() override { qputenv("XDG_CONFIG_HOME", m_previous); }

  QTemporaryDir m_configHome;
  QByteArray m_previous;
};

}  // namespace

TEST_F(StartupManagerTest, EnablingWritesAnAutostartEntryAndDisablingRemovesIt) {
  const QString entry = m_configHome.path() + "/autostart/quelda-client-tests.desktop";
  EXPECT_EQ(StartupManagerXdgImpl::entryFilePath(), entry);
  EXPECT_FALSE(StartupManager::isApplicationStartedAutomaticallyAtStartup());

  StartupManager::setAutomaticStartupEnabled(true);
  EXPECT_TRUE(StartupManager::isApplicationStartedAutomaticallyAtStartup());
  QFile file(entry);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray content = file.readAll();
  file.close();
  EXPECT_TRUE(content.startsWith("[Desktop Entry]\n"));
  EXPECT_TRUE(content.contains("\nType=Application\n"));
  EXPECT_TRUE(content.contains("\nName=Quelda Client Tests\n"));
  EXPECT_TRUE(content.contains("\nExec=\"" + QCoreApplication::applicationFilePath().toUtf8() + "\" --autostart\n"));

  StartupManager::setAutomaticStartupEnabled(true);  // again: still one entry
  EXPECT_EQ(QDir(m_configHome.path() + "/autostart").entryList(QDir::Files).size(), 1);

  StartupManager::setAutomaticStartupEnabled(false);
  EXPECT_FALSE(StartupManager::isApplicationStartedAutomaticallyAtStartup());
  EXPECT_FALSE(QFile::exists(entry));
  StartupManager::setAutomaticStartupEnabled(false);  // nothing to remove is no error
}

// Each start enables it again: an entry that already says the same stays untouched (not written,
// not replaced), one that differs in any way is replaced by the current one.
TEST_F(StartupManagerTest, EnablingRewritesTheEntryOnlyWhenItsContentChanged) {
  const QString entry = StartupManagerXdgImpl::entryFilePath();
  const QByteArray current =
      StartupManagerXdgImpl::entryContent(QCoreApplication::applicationName(), QCoreApplication::applicationFilePath());
  const QDateTime longAgo = QDateTime::fromSecsSinceEpoch(1'000'000'000);
  const auto modified = [&entry] { return QFileInfo(entry).lastModified().toSecsSinceEpoch(); };
  const auto content = [&entry] {
    QFile file(entry);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
  };
  const auto storeAged = [&](const QByteArray& text) {
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    ASSERT_TRUE(file.flush());
    ASSERT_TRUE(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
  };

  StartupManager::setAutomaticStartupEnabled(true);
  storeAged(current);
  StartupManager::setAutomaticStartupEnabled(true);
  EXPECT_EQ(content(), current);
  EXPECT_EQ(modified(), longAgo.toSecsSinceEpoch());

  QByteArray sameSizeOtherText = current;
  sameSizeOtherText[sameSizeOtherText.size() - 2] = 'X';
  for (const QByteArray& stale : {current.left(current.size() - 1), current + "Hidden=true\n", sameSizeOtherText,
                                  QByteArray()}) {
    storeAged(stale);
    StartupManager::setAutomaticStartupEnabled(true);
    EXPECT_EQ(content(), current) << stale.toStdString();
    EXPECT_NE(modified(), longAgo.toSecsSinceEpoch()) << stale.toStdString();
  }
}

TEST_F(StartupManagerTest, RelativeConfigHomeIsIgnored) {
  qputenv("XDG_CONFIG_HOME", "relative/config");
  EXPECT_EQ(StartupManagerXdgImpl::autostartFolder(), QDir::homePath() + "/.config/autostart");
}

// A path with blanks, quotes, dollars, backslashes or percent signs must reach the launcher as one
// literal argument, never as field codes or shell expansions.
TEST_F(StartupManagerTest, ExecArgumentIsQuotedAndEscaped) {
  const QList<QPair<QString, QString>> cases = {
      {"/opt/Quelda Client/quelda", "\"/opt/Quelda Client/quelda\""},
      {"/a\"b", "\"/a\\\\\"b\""},
      {"/a$HOME`x`", "\"/a\\\\$HOME\\\\`x\\\\`\""},
      {"/a\\b", "\"/a\\\\\\\\b\""},
      {"/100%/q", "\"/100%%/q\""},
      {"/a\nb", "\"/a\\nb\""},
  };
  for (const auto& [path, expected] : cases) {
    EXPECT_EQ(StartupManagerXdgImpl::execArgument(path), expected) << path.toStdString();
  }
  EXPECT_TRUE(StartupManagerXdgImpl::entryContent("Line\nBreak", "/x").contains("\nName=Line\\nBreak\n"));
}
