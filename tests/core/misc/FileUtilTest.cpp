/*
 * Runs the file and folder helpers against real files, folders, links and FIFOs in a temporary
 * folder that is new for each test. Tests build a small tree with the fixture's helpers, call the
 * code once or twice, then look at the disk, the output argument and the captured log together.
 * Failure cases matter as much as successes: a failed call must report it, log it where a message
 * is expected, and leave old files and output values as they were. Some tests change process-wide
 * state, such as the file size limit or the current folder, and put it back before checking
 * results.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QResource>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <vector>
#include <sys/resource.h>

#include "core/misc/DirUtil.h"
#include "core/misc/FileUtil.h"
#include "core/misc/StandardDirs.h"
#include "support/LogCapture.h"
#include "support/ImmutableFlag.h"
#include "support/QtPrinters.h"
#include "support/UnfitFiles.h"

namespace {

// The folder is created with the fixture and removed with it, so names used by one test cannot
// meet those of another.
class FilesTest : public ::testing::Test {
 protected:
  QTemporaryDir temp;

  QString path(const QString& relative) const { return temp.filePath(relative); }
  // Creates missing parent folders first, so a test can name a nested file directly. A failed
  // ASSERT leaves only this helper; the calling test goes on.
  void write(const QString& relative, const QByteArray& bytes) {
    QDir(temp.path()).mkpath(QFileInfo(path(relative)).path());
    QFile file(path(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // The marker text keeps a file that cannot be opened apart from an empty one, which reads as "".
  QByteArray read(const QString& relative) const {
    QFile file(path(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  bool exists(const QString& relative) const { return QFileInfo::exists(path(relative)); }
};

// Gives the same bytes on each run, negative char values among them. Byte 1 is 7919 >> 3 = 989,
// which is 221 after the cut to eight bits. The product is an int: it fits for the largest size
// used here, 262144, but would overflow beyond about 271000.
QByteArray patternBytes(int size) {
  QByteArray bytes(size, Qt::Uninitialized);
  for (int i = 0; i < size; ++i) bytes[i] = char((i * 7919) >> 3);
  return bytes;
}

// Computes the expected hash independently: multiply by 31, add the next byte as a signed value.
// The sum is kept unsigned because unsigned overflow wraps by definition, while signed overflow is
// undefined.
qint64 referenceHash(const QByteArray& bytes) {
  quint64 h = 0;
  for (char b : bytes) h = h * 31 + quint64(qint64(static_cast<signed char>(b)));
  return qint64(h);
}

// Makes writes beyond a size fail as on a full disk, for as long as it lives.
class FileSizeLimit {
 public:
  // Exceeding the limit raises SIGXFSZ, whose default action ends the process. With the signal
  // ignored, the write fails with an error instead, so the handler is changed before the limit is
  // lowered.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_saved);
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_saved;
    // Only the soft limit is lowered. The hard limit stays as it was, which lets the destructor
    // raise the soft one again without privileges.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit is restored before the handler, so there is no moment with the low limit and the
    // deadly default signal action together.
    setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_oldHandler);
  }

 private:
  rlimit m_saved{};
  void (*m_oldHandler)(int) = nullptr;
};

TEST_F(FilesTest, ReadAllAndWriteAllRoundTripAcrossBlocks) {
  const QByteArray data = patternBytes(50000);
  ASSERT_TRUE(FileUtil::writeAll(path("big.bin"), data));
  QByteArray out;
  ASSERT_TRUE(FileUtil::readAll(path("big.bin"), &out));
  EXPECT_EQ(out, data);
  // Three bytes replace 50000: a file that was overwritten without being shortened would keep its
  // old tail and fail the comparison.
  ASSERT_TRUE(FileUtil::writeAll(path("big.bin"), "abc", 3));
  ASSERT_TRUE(FileUtil::readAll(path("big.bin"), &out));
  EXPECT_EQ(out, "abc");
  // Hidden files are listed too, so a temporary file with a leading dot would also be found.
  EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"big.bin"});  // no leftovers
}

TEST_F(FilesTest, ReadAllOfAMissingFileLeavesTheOutputAlone) {
  LogCapture log;
  QByteArray out("untouched");
  EXPECT_FALSE(FileUtil::readAll(path("missing"), &out));
  EXPECT_EQ(out, "untouched");
  EXPECT_TRUE(log.contains(QtCriticalMsg, "File does not exist:"));
  EXPECT_TRUE(log.contains(path("missing")));
  EXPECT_FALSE(FileUtil::readAll(temp.path(), &out));  // a folder does not read as a file
  EXPECT_EQ(out, "untouched");
}

TEST_F(FilesTest, EmptyDataMakesAnEmptyFile) {
  write("old.txt", "old content");
  ASSERT_TRUE(FileUtil::writeAll(path("old.txt"), QByteArray()));
  EXPECT_EQ(read("old.txt"), "");
  // A null pointer is accepted together with length 0 and still creates the file.
  ASSERT_TRUE(FileUtil::writeAll(path("new.txt"), nullptr, 0));
  EXPECT_TRUE(exists("new.txt"));
}

TEST_F(FilesTest, FailedOpenIsAFailureEvenForEmptyData) {
  write("plain-file", "x");
  // Three ways for opening to fail: the parent folder is missing, the parent is a regular file,
  // and the target is itself a folder.
  for (const QString& target : {path("no-such-folder/file"), path("plain-file/child"), temp.path()}) {
    // With empty data there are no bytes whose writing could fail, so the failure has to come from
    // the open itself.
    for (const QByteArray& data : {QByteArray(), QByteArray("data")}) {
      LogCapture log;
      EXPECT_FALSE(FileUtil::writeAll(target, data)) << target.toStdString();
      EXPECT_TRUE(log.contains(QtCriticalMsg, "Cannot write file:"));
    }
  }
  EXPECT_FALSE(exists("no-such-folder"));
  // A negative length is refused without leaving a file behind.
  EXPECT_FALSE(FileUtil::writeAll(path("negative"), "abc", -1));
  EXPECT_FALSE(exists("negative"));
}

TEST_F(FilesTest, FullDiskKeepsTheOldContent) {
  write("settings.dat", "old content");
  bool written = true;
  {
    // The block ends the size limit before the disk is examined. The result is carried out in
    // `written`, which starts as true so that only the call can make it false.
    LogCapture log;
    FileSizeLimit limit(1024);
    // The new content, 262144 bytes, is far above the limit of 1024, while the 11 old bytes are
    // below it. Keeping them intact means the target may not be truncated before the new content
    // is completely written.
    written = FileUtil::writeAll(path("settings.dat"), patternBytes(256 * 1024));
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Cannot write file:"));
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(read("settings.dat"), "old content");
  EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"settings.dat"});
}

TEST_F(FilesTest, WritesAResourceAsStored) {
  const QResource resource(":/core_misc_tests/resource.txt");
  ASSERT_TRUE(resource.isValid());
  ASSERT_TRUE(FileUtil::writeAll(path("res.txt"), resource));
  EXPECT_EQ(read("res.txt"), "resource payload\n");
  LogCapture log;
  // A resource that does not exist is a failure, not an empty file.
  EXPECT_FALSE(FileUtil::writeAll(path("none.txt"), QResource(":/core_misc_tests/missing")));
  EXPECT_FALSE(exists("none.txt"));
}

TEST_F(FilesTest, HashCodes) {
  write("abc", "abc");
  write("ff", "\xff");
  const QByteArray big = patternBytes(40000);
  write("big", big);
  qint64 hash = 0;
  ASSERT_TRUE(FileUtil::int64HashCode(path("abc"), &hash));
  // 'a', 'b' and 'c' are 97, 98 and 99: 97 * 31 + 98 = 3105, and 3105 * 31 + 99 = 96354.
  EXPECT_EQ(hash, 96354);
  ASSERT_TRUE(FileUtil::int64HashCode(path("ff"), &hash));
  // The byte 0xff counts as -1, not 255.
  EXPECT_EQ(hash, -1);
  ASSERT_TRUE(FileUtil::int64HashCode(path("big"), &hash));
  EXPECT_EQ(hash, referenceHash(big));
  // The end index is exclusive: 100 to 39000 covers 38900 bytes, the same piece that mid(100,
  // 38900) cuts out.
  ASSERT_TRUE(FileUtil::int64HashCode(path("big"), 100, 39000, &hash));
  EXPECT_EQ(hash, referenceHash(big.mid(100, 38900)));
  // Equal indexes mean an empty range, which succeeds with hash 0, as an empty file does.
  ASSERT_TRUE(FileUtil::int64HashCode(path("big"), 5, 5, &hash));
  EXPECT_EQ(hash, 0);
  write("empty", "");
  ASSERT_TRUE(FileUtil::int64HashCode(path("empty"), &hash));
  EXPECT_EQ(hash, 0);
}

TEST_F(FilesTest, HashCodeFailures) {
  write("five", "12345");
  struct Case {
    QString file;
    qint64 start;
    qint64 end;
    const char* message;
  };
  // The order of the indexes is judged before the file size: 6 to 5 on a five-byte file reports
  // invalid indexes, although 6 is also past the end. The missing file fails even for the empty
  // range 0 to 0.
  const Case cases[] = {
      {path("missing"), 0, 0, "File does not exist:"},
      {path("five"), 6, 5, "Invalid startIndex or/and endIndex: startIndex= 6 , endIndex= 5"},
      {path("five"), -1, 3, "Invalid startIndex or/and endIndex:"},
      {path("five"), 0, 6, "Value of endIndex is greater then file size. endIndex= 6 , file.GetLength()= 5"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    // An arbitrary value that must survive, since a failed call may not touch the output.
    qint64 hash = 77;
    EXPECT_FALSE(FileUtil::int64HashCode(c.file, c.start, c.end, &hash)) << c.message;
    EXPECT_EQ(hash, 77);
    EXPECT_TRUE(log.contains(QtCriticalMsg, c.message)) << c.message << " got " << log.messages().join('|').toStdString();
  }
  LogCapture log;
  qint64 hash = 77;
  EXPECT_FALSE(FileUtil::int64HashCode(path("missing"), &hash));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "File does not exist:"));
}

TEST_F(FilesTest, DamagedSetAsidePathCountsPastTakenNames) {
  // The name is the original one, then ".damaged-", then the given date and time down to the
  // second. Two files set aside within one second would therefore collide without the counting.
  const QString stamped = QStringLiteral("db.damaged-20260304-050607");
  const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
  const QStringList companions{QStringLiteral("-wal"), QStringLiteral("-journal")};
  struct Case {
    const char* what;
    QStringList taken;  // relative names; a trailing "/" makes a folder, a leading "@" a dangling link
    QStringList suffixes;
    QString expected;
  };
  // Counting starts at "-2". Companion files block a name only if their suffixes are passed in: a
  // taken "-wal" is ignored without them. In the last case the plain name is taken and "-2" is
  // free itself, but its "-wal" is not, so the answer is "-3".
  const Case cases[] = {
      {"nothing taken", {}, {}, stamped},
      {"a file at the name", {stamped}, {}, stamped + "-2"},
      {"a folder at the name", {stamped + "/"}, {}, stamped + "-2"},
      {"a dangling link at the name", {"@" + stamped}, {}, stamped + "-2"},
      {"two names taken", {stamped, stamped + "-2/"}, {}, stamped + "-3"},
      {"a companion without suffixes asked", {stamped + "-wal"}, {}, stamped},
      {"a companion among the suffixes", {stamped + "-journal"}, companions, stamped + "-2"},
      {"a companion of the numbered name", {stamped, stamped + "-2-wal"}, companions, stamped + "-3"},
  };
  for (const Case& c : cases) {
    // Each case has its own folder, so names taken in one do not count in the next.
    QTemporaryDir folder;
    for (QString name : c.taken) {
      if (name.startsWith('@')) {
        ASSERT_TRUE(QFile::link(folder.filePath("nowhere"), folder.filePath(name.mid(1)))) << c.what;
      } else if (name.endsWith('/')) {
        ASSERT_TRUE(QDir(folder.path()).mkpath(name)) << c.what;
      } else {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << c.what;
      }
    }
    EXPECT_EQ(FileUtil::damagedSetAsidePath(folder.filePath("db"), when, c.suffixes), folder.filePath(c.expected))
        << c.what;
  }
}

// What may be opened in a file's place asks the file system only: a FIFO or a device would hold up
// or never end the very reading that a check by opening would be.
TEST_F(FilesTest, OnlyNothingOrARegularFileOfItsSizeIsFitToOpenAndTheRestIsSetAside) {
  const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
  struct Case {
    const char* what;
    std::function<bool(const QString& path)> make;
    bool isUnfit;
  };
  // The size limit is inclusive: 4096 bytes fit and 4097 do not. A link is judged by what it leads
  // to, so one to a small file is fit and a dangling one is not.
  std::vector<Case> cases = {
      {"nothing", [](const QString&) { return true; }, false},
      {"a file of the most bytes", [](const QString& p) { return test_support::makeSparseFile(p, 4096); }, false},
      {"a link to a file", [this](const QString& p) { write("target", "x"); return QFile::link(path("target"), p); },
       false},
      {"a file of a byte more", [](const QString& p) { return test_support::makeSparseFile(p, 4097); }, true},
      {"a folder", [](const QString& p) { return QDir().mkpath(p); }, true},
      {"a dangling link", [this](const QString& p) { return QFile::link(path("nowhere"), p); }, true},
  };
  for (const test_support::UnfitFile& unfit : test_support::noRegularFiles())
    cases.push_back({unfit.label, unfit.make, true});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The position in the vector gives each case its own name, since all of them share one
    // temporary folder. The loop variable must stay a reference for this pointer difference to be
    // valid.
    const QString place = path(QStringLiteral("place-%1").arg(&c - cases.data()));
    ASSERT_TRUE(c.make(place));
    // exists() follows links and is false for a dangling one, so isSymLink() is needed to notice
    // it.
    const bool wasThere = QFileInfo(place).exists() || QFileInfo(place).isSymLink();
    EXPECT_EQ(FileUtil::isUnfitToOpen(place, 4096), c.isUnfit);
    LogCapture log;
    // True means the place may now be used, whether something was moved, was fit already, or was
    // never there.
    EXPECT_TRUE(FileUtil::setAsideWhatIsUnfitToOpen(place, 4096, when));
    // Asked after the move with the same time: if the first name is now occupied, the answer must
    // be the one ending in "-2".
    const QString setAside = FileUtil::damagedSetAsidePath(place, when);
    const QString taken = place + ".damaged-20260304-050607";
    EXPECT_EQ(QFileInfo(taken).exists() || QFileInfo(taken).isSymLink(), c.isUnfit);
    EXPECT_EQ(QFileInfo(place).exists() || QFileInfo(place).isSymLink(), wasThere && !c.isUnfit);
    EXPECT_EQ(log.contains(QtWarningMsg, "set aside"), c.isUnfit);
    EXPECT_EQ(setAside, c.isUnfit ? taken + "-2" : taken);
  }
}

// Root ignores file modes: the folder is made immutable where the file system lets this process.
TEST_F(FilesTest, WhatIsUnfitToOpenAndCannotBeMovedIsAFailure) {
  ASSERT_TRUE(QDir().mkpath(path("folder")));
  ASSERT_TRUE(test_support::makeFifo(path("folder/fifo")));
  // The flag goes on the folder because a rename changes the folder's entries, not the FIFO.
  // Folder and FIFO must exist before it is set, as an immutable folder takes no new entries.
  test_support::ImmutableFlag flag(path("folder"));
  if (!flag.isSet()) GTEST_SKIP() << "the file system refuses the immutable flag";
  LogCapture log;
  EXPECT_FALSE(FileUtil::setAsideWhatIsUnfitToOpen(path("folder/fifo"), 4096, QDateTime::currentDateTime()));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Cannot set aside"));
  EXPECT_TRUE(test_support::isFifo(path("folder/fifo")));
}

TEST_F(FilesTest, MkpathForms) {
  // Paths that are empty or consist of separators alone name no folder to create, so they are
  // failures, the existing root "/" included.
  EXPECT_FALSE(DirUtil::mkpath(""));
  EXPECT_FALSE(DirUtil::mkpath("///"));
  EXPECT_FALSE(DirUtil::mkpath("\\\\"));
  QString backslashed = path("a/b/c");
  // Backslashes count as separators; otherwise this would create one folder with an odd name.
  backslashed.replace('/', '\\');
  EXPECT_TRUE(DirUtil::mkpath(backslashed));
  EXPECT_TRUE(QFileInfo(path("a/b/c")).isDir());
  EXPECT_TRUE(DirUtil::mkpath(path("a/b/c")));  // already there
  EXPECT_FALSE(DirUtil::mkpath("/"));  // only separators
  write("file", "x");
  EXPECT_FALSE(DirUtil::mkpath(path("file/sub")));
}

TEST_F(FilesTest, MkpathOfARelativePathStaysBelowTheCurrentFolder) {
  const QString saved = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(temp.path()));
  // The temporary folder's own name makes this one unique, so the later look below "/" cannot meet
  // an unrelated folder.
  const QString unique = "quelda-mkpath-" + QFileInfo(temp.path()).fileName();
  const bool made = DirUtil::mkpath(unique + "/inner");
  // The current folder belongs to the whole process, so it is restored before any check of the
  // result.
  QDir::setCurrent(saved);
  EXPECT_TRUE(made);
  EXPECT_TRUE(QFileInfo(path(unique + "/inner")).isDir());
  EXPECT_FALSE(QFileInfo::exists("/" + unique));
}

TEST_F(FilesTest, CopyTree) {
  write("src/a.txt", "A");
  write("src/sub/b.txt", "B");
  write("src/.hidden", "H");
  write("dst/a.txt", "keep");
  DirUtil::copy(path("src"), path("dst"));
  EXPECT_EQ(read("dst/a.txt"), "keep");  // never overwritten
  EXPECT_EQ(read("dst/sub/b.txt"), "B");
  // Hidden entries are left out of the copy.
  EXPECT_FALSE(exists("dst/.hidden"));
  DirUtil::copy(path("nothing"), path("dst2"));
  EXPECT_FALSE(exists("dst2"));
  // Into itself, and through a link back up: both end.
  ASSERT_TRUE(QFile::link(path("src"), path("src/sub/loop")));
  // The target lies inside the source, so the copy could keep finding its own output. The checks
  // demand the real content and rule out endless nesting.
  DirUtil::copy(path("src"), path("src/sub/copy"));
  EXPECT_EQ(read("src/sub/copy/a.txt"), "A");
  EXPECT_FALSE(exists("src/sub/copy/sub/copy/sub/copy"));
}

TEST_F(FilesTest, TreeSize) {
  write("tree/a", QByteArray(100, 'a'));
  write("tree/.h", QByteArray(10, 'h'));
  write("tree/x/y/z", QByteArray(1000, 'z'));
  // 100 + 10 + 1000 bytes: the hidden file counts here, unlike in a copy.
  EXPECT_EQ(DirUtil::totalSizeOfAllFilesInDirectory(path("tree")), 1110);
  ASSERT_TRUE(QFile::link(path("tree"), path("tree/x/back")));
  // The link leads back to the top of the tree. Following it would count files again, so the sum
  // must not change.
  EXPECT_EQ(DirUtil::totalSizeOfAllFilesInDirectory(path("tree")), 1110);
  EXPECT_EQ(DirUtil::totalSizeOfAllFilesInDirectory(path("missing")), 0);
}

TEST_F(FilesTest, DeleteEmptyDirsKeepsFoldersWithHiddenFilesAndStaysInsideTheTree) {
  QDir(temp.path()).mkpath("root/a/b");
  QDir(temp.path()).mkpath("root/e");
  write("root/c/.hidden", "h");
  write("root/d/file", "f");
  QDir(temp.path()).mkpath("outside/empty");
  ASSERT_TRUE(QFile::link(path("outside"), path("root/link")));
  DirUtil::deleteEmptyDirsRecursively(QDir(path("root")));
  // "a" holds only the empty "b", so it can go only after its child: children are handled before
  // their parent.
  EXPECT_FALSE(exists("root/a"));
  EXPECT_FALSE(exists("root/e"));
  EXPECT_EQ(read("root/c/.hidden"), "h");
  EXPECT_EQ(read("root/d/file"), "f");
  EXPECT_TRUE(exists("root"));
  // Reached only through the link in "root", so its survival shows that links are not followed.
  EXPECT_TRUE(exists("outside/empty"));

  QDir(temp.path()).mkpath("hollow/x/y");
  QDir(temp.path()).mkpath("hollow/z");
  DirUtil::deleteEmptyDirsRecursively(QDir(path("hollow")));
  // The starting folder goes too once nothing is left in it, while "root" above stayed because it
  // still had content.
  EXPECT_FALSE(exists("hollow"));
}

TEST_F(FilesTest, DevelopmentTreeAndResourcesFolder) {
  QDir(temp.path()).mkpath("repo/devkit/cpp/qtaux");
  QDir(temp.path()).mkpath("repo/build/bin");
  // The search climbs two levels, from "bin" to the folder that holds devkit/cpp/qtaux. Starting
  // in that folder gives the folder itself.
  EXPECT_EQ(DirUtil::reposDirFrom(path("repo/build/bin")), QDir(path("repo")).absolutePath());
  EXPECT_EQ(DirUtil::reposDirFrom(path("repo")), QDir(path("repo")).absolutePath());
  EXPECT_EQ(DirUtil::reposDirFrom(""), "");

  // Below "GeneratedFiles/bin" both parts are dropped; any other "bin" here leads to
  // "share/quelda" beside it. The "." and the trailing slash must not disturb this.
  EXPECT_EQ(StandardDirs::resourcesDirFor("/x/GeneratedFiles/bin"), "/x");
  EXPECT_EQ(StandardDirs::resourcesDirFor("/opt/quelda/bin"), "/opt/quelda/share/quelda");
  EXPECT_EQ(StandardDirs::resourcesDirFor("/opt/quelda/./bin/"), "/opt/quelda/share/quelda");
}

TEST_F(FilesTest, EnsureDir) {
  const QDir fallback(temp.path());
  EXPECT_EQ(StandardDirs::ensureDir(path("made/of//parts/"), fallback).absolutePath(), path("made/of/parts"));
  EXPECT_TRUE(QFileInfo(path("made/of/parts")).isDir());
  write("file", "x");
  LogCapture log;
  // A regular file stands where a parent folder is needed, so creation fails and the fallback is
  // returned.
  EXPECT_EQ(StandardDirs::ensureDir(path("file/sub"), fallback), fallback);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Cannot create directory:"));
}

}  // namespace
