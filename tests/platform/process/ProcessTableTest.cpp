/*
 * Checks ProcessTable against the real /proc, where this process must be found, and against a
 * made-up folder tree, where the exact list of names is known.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/process/ProcessTable.h"

namespace {

// The kernel ends the name with a newline, which is trimmed. A null string means that /proc could
// not be read, and the caller's assertion then stops the test.
QString ownCommandName() {
  QFile comm("/proc/self/comm");
  if (!comm.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(comm.readAll()).trimmed();
}

TEST(ProcessTableTest, FindsThisProcessByItsShortName) {
  const QString own = ownCommandName();
  ASSERT_FALSE(own.isEmpty());
  EXPECT_TRUE(ProcessTable::commandNames().contains(own));
  EXPECT_TRUE(ProcessTable::isRunning(own));
  EXPECT_FALSE(ProcessTable::isRunning(own.toUpper() + "X"));
  EXPECT_FALSE(ProcessTable::isRunning("quelda-no-such"));
  EXPECT_FALSE(ProcessTable::isRunning(QString()));
}

TEST(ProcessTableTest, ReadsOnlyProcessFoldersAndSkipsVanishedOnes) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  // An assertion that fails in here leaves just the lambda, not the test. The file is closed, and
  // so flushed, when the lambda returns.
  auto write = [&](const QString& relative, const QByteArray& bytes) {
    QDir(root.path()).mkpath(QFileInfo(relative).path());
    QFile file(root.filePath(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  };
  write("12/comm", "editor\n");
  // Fifteen characters, the most that the kernel keeps of a command name.
  write("345/comm", "ScreenSaverEngi\n");
  write("self/comm", "not-a-pid\n");
  write("net/comm", "neither\n");
  QDir(root.path()).mkpath("678");  // ended between listing and reading
  QStringList names = ProcessTable::commandNames(root.path());
  // Folder listing order is not relied on; sorting puts upper case before lower.
  names.sort();
  EXPECT_EQ(names, (QStringList{"ScreenSaverEngi", "editor"}));
  EXPECT_TRUE(ProcessTable::isRunning("editor", root.path()));
  EXPECT_FALSE(ProcessTable::isRunning("not-a-pid", root.path()));
  EXPECT_TRUE(ProcessTable::commandNames(root.filePath("missing")).isEmpty());
}

}  // namespace
