// The partial file of a download: chunks only at its end and within the attachment's size, a
// verified move over the target at the end, resumption from what an earlier run left, and file
// names from the server that never escape the download folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/misc/CryptUtil.h"
#include "model/DownloadPathGuard.h"
#include "model/DownloadedFile.h"
#include "model_types/Attachment.h"
#include "FileContents.h"
#include "support/FileSizeLimit.h"

namespace {

// Size and SHA-1 are taken from the content, so a download of exactly these bytes passes
// verification. Tests that need a mismatch build their attachment by hand with the hash of other
// bytes.
Attachment attachmentOf(qint64 attachmentId, const QByteArray& content, const QString& fileName = "report.pdf") {
  return Attachment(attachmentId, 5, 10, AttachmentState::ReadyForDownloadFromServerToClient, fileName, content.size(),
                    CryptUtil::sha1Hash(content), AttachmentProperties(), 1000, 1000);
}

// A failed assertion here leaves only this helper, not the calling test. An existing file is
// truncated, and the bytes are flushed when the QFile goes out of scope.
void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

class DownloadedFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With no temporary folder, filePath() would return an empty string and the paths below would
    // point elsewhere; a fatal failure here keeps the test body from running.
    ASSERT_TRUE(m_dir.isValid());
    ASSERT_TRUE(QDir().mkpath(downloads()));
  }

  QString downloads() const { return m_dir.filePath("downloads"); }
  QString target(const QString& name = "report.pdf") const { return downloads() + "/" + name; }
  QStringList allowed() const { return {downloads()}; }

  // Appends the content in chunks of the given length; false at the first refusal.
  static bool appendAll(DownloadedFile& file, const QByteArray& content, int chunkLength) {
    // Starting at downloadedSize() lets the helper continue a begun file: with 40'000 of 100'000
    // bytes present and chunks of 40'000, it appends at 40'000 and then at 80'000, where mid()
    // yields the last 20'000. Empty content never enters the loop, so nothing is appended and the
    // result is true.
    for (qint64 offset = file.downloadedSize(); offset < content.size(); offset += chunkLength)
      if (!file.append(offset, content.mid(offset, chunkLength))) return false;
    return true;
  }

  QTemporaryDir m_dir;
};

TEST_F(DownloadedFileTest, ChunksBecomeTheTargetFileOnlyWhenWholeAndVerified) {
  const QByteArray content = contentOf(100'000);
  DownloadedFile file(attachmentOf(77, content), target(), allowed(), nullptr);
  const QString partial = file.partiallyDownloadedFilePathName();
  EXPECT_EQ(file.downloadedSize(), 0);
  EXPECT_FALSE(QFile::exists(partial)) << "nothing is created before the first chunk";

  ASSERT_TRUE(file.append(0, content.left(40'000)));
  EXPECT_EQ(readFile(partial), content.left(40'000));
  EXPECT_FALSE(QFile::exists(target()));
  EXPECT_FALSE(file.isDownloadCompleted());

  ASSERT_TRUE(appendAll(file, content, 40'000));
  EXPECT_TRUE(file.isDownloadCompleted());
  EXPECT_EQ(readFile(target()), content);
  EXPECT_FALSE(QFile::exists(partial));
  EXPECT_EQ(file.fileName(), target());
  // The offset is the correct end and the chunk is empty, so completion is the only ground left
  // for refusing it.
  EXPECT_FALSE(file.append(content.size(), QByteArray())) << "a finished download takes nothing more";
  file.removeFromDisk();
  EXPECT_EQ(readFile(target()), content) << "the finished file is not the partial file";
}

TEST_F(DownloadedFileTest, PartialFileNameCarriesTheAttachmentsDigest) {
  const QByteArray content = contentOf(10);
  // The doubled slash and the "." are there on purpose: the partial name is expected to be built
  // from the cleaned path. Both files then share one target and differ only in their attachment
  // id.
  DownloadedFile first(attachmentOf(77, content), downloads() + "//sub/./report.pdf", allowed(), nullptr);
  DownloadedFile second(attachmentOf(78, content), downloads() + "/sub/report.pdf", allowed(), nullptr);
  // The first 8 bytes of the SHA-1 of the id give 16 uppercase hex digits. The LL suffix makes the
  // argument a 64-bit integer.
  const QString digest = QString::fromLatin1(CryptUtil::sha1Hash(77LL).left(8).toHex().toUpper());
  EXPECT_EQ(first.partiallyDownloadedFilePathName(), downloads() + "/sub/report.pdf.part" + digest);
  EXPECT_EQ(digest.size(), 16);
  // Two attachments headed for the same target must not write into one partial file.
  EXPECT_NE(first.partiallyDownloadedFilePathName(), second.partiallyDownloadedFilePathName());
}

TEST_F(DownloadedFileTest, AnEmptyAttachmentCompletesOnAnEmptyChunk) {
  DownloadedFile file(attachmentOf(77, QByteArray()), target("empty.txt"), allowed(), nullptr);
  // Offset 0 is already the end of a file of size 0, so this chunk is in place and completes the
  // download. Without such a call nothing would create the file; appendAll() would make none for
  // empty content.
  ASSERT_TRUE(file.append(0, QByteArray()));
  EXPECT_TRUE(file.isDownloadCompleted());
  EXPECT_TRUE(QFileInfo(target("empty.txt")).isFile());
  EXPECT_EQ(QFileInfo(target("empty.txt")).size(), 0);
}

TEST_F(DownloadedFileTest, APartialFileLeftByAnEarlierRunIsContinued) {
  const QByteArray content = contentOf(30'000);
  {
    // The inner scope destroys the first object as the end of a run would, and its partial file
    // has to outlive it.
    DownloadedFile file(attachmentOf(77, content), target(), allowed(), nullptr);
    ASSERT_TRUE(file.append(0, content.left(12'000)));
  }
  DownloadedFile file(attachmentOf(77, content), target(), allowed(), nullptr);
  // The size comes from the file on disk, before this object has been given any chunk.
  EXPECT_EQ(file.downloadedSize(), 12'000);
  // The end is now at 12'000, so starting again from 0 is refused and leaves the next append
  // unaffected.
  EXPECT_FALSE(file.append(0, content.left(1000)));
  EXPECT_TRUE(file.append(12'000, content.mid(12'000)));
  // The checksum has to match over the bytes of both runs, 12'000 from the first and 18'000 from
  // the second.
  EXPECT_EQ(readFile(target()), content);
}

TEST_F(DownloadedFileTest, ChunksElsewhereThanTheEndOrPastTheSizeAreRefusedUnwritten) {
  const QByteArray content = contentOf(10'000);
  // Each row is tried with 2000 of 10'000 bytes present. The long chunk starts at the right place
  // but would end at 2000 + 8001 = 10'001, one byte too far.
  const struct {
    const char* name;
    qint64 offset;
    int length;
  } cases[] = {{"below the end", 1000, 100},  {"above the end", 3000, 100},    {"at the end but too long", 2000, 8001},
               {"before the file", -1, 10},   {"past the size", 10'000, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DownloadedFile file(attachmentOf(77, content), target(), allowed(), nullptr);
    ASSERT_TRUE(file.append(0, content.left(2000)));
    EXPECT_FALSE(file.append(c.offset, QByteArray(c.length, 'x')));
    // Both the counter and the bytes on disk must stay as they were, or a later chunk at offset
    // 2000 would no longer fit.
    EXPECT_EQ(file.downloadedSize(), 2000);
    EXPECT_EQ(readFile(file.partiallyDownloadedFilePathName()), content.left(2000));
    EXPECT_FALSE(QFile::exists(target()));
    // All rounds use attachment 77 and one target, hence one partial file. If it stayed, the next
    // round would resume at 2000 and its append at 0 would be refused.
    file.removeFromDisk();
    EXPECT_FALSE(QFile::exists(file.partiallyDownloadedFilePathName()));
  }
}

TEST_F(DownloadedFileTest, AnExistingTargetIsReplacedOnlyByAVerifiedWholeFile) {
  const QByteArray precious("the user's own file");
  const QByteArray content = contentOf(5000);
  writeFile(target(), precious);

  // The attachment's checksum is of other bytes: the received file is corrupt.
  const Attachment corrupt(77, 5, 10, AttachmentState::ReadyForDownloadFromServerToClient, "report.pdf",
                           content.size(), CryptUtil::sha1Hash(contentOf(5000, 'b')), AttachmentProperties(), 1, 1);
  {
    DownloadedFile file(corrupt, target(), allowed(), nullptr);
    ASSERT_TRUE(file.append(0, content.left(3000)));
    EXPECT_EQ(readFile(target()), precious) << "never truncated while the download runs";
    // This chunk is in order and reaches exactly 5000 bytes, so only the checksum can make it
    // fail.
    EXPECT_FALSE(file.append(3000, content.mid(3000)));
    EXPECT_EQ(readFile(target()), precious);
    file.removeFromDisk();
  }
  // Id 78 gives this download a partial file of its own, apart from the one used by the corrupt
  // attachment.
  DownloadedFile file(attachmentOf(78, content), target(), allowed(), nullptr);
  ASSERT_TRUE(appendAll(file, content, 3000));
  EXPECT_EQ(readFile(target()), content);
}

TEST_F(DownloadedFileTest, AFailedRenameKeepsTheWholeFileUnderItsPartialName) {
  const QByteArray content = contentOf(100);
  ASSERT_TRUE(QDir().mkpath(target()));  // a folder where the file should go
  DownloadedFile file(attachmentOf(77, content), target(), allowed(), nullptr);
  // The bytes are complete and match their checksum; what fails is the move, since a file cannot
  // be renamed over a folder. The result is still false, so a refused last chunk does not by
  // itself mean bad content.
  EXPECT_FALSE(file.append(0, content));
  EXPECT_EQ(readFile(file.partiallyDownloadedFilePathName()), content);
  EXPECT_TRUE(QFileInfo(target()).isDir());
}

TEST_F(DownloadedFileTest, AMissingTargetFolderIsMadeWithItsParents) {
  const QByteArray content = contentOf(100);
  const QString nested = downloads() + "/a/b/c/report.pdf";
  DownloadedFile file(attachmentOf(77, content), nested, allowed(), nullptr);
  ASSERT_TRUE(file.append(0, content));
  EXPECT_EQ(readFile(nested), content);
}

TEST_F(DownloadedFileTest, NothingIsWrittenOutsideTheDownloadFolders) {
  const QByteArray content = contentOf(100);
  const QString outside = m_dir.filePath("outside");
  ASSERT_TRUE(QDir().mkpath(outside));
  ASSERT_TRUE(QFile::link(outside, downloads() + "/escape"));
  // This temporary object is made only to learn the partial name. It gets no chunk and so creates
  // nothing, which leaves the name free for the link below.
  const QString partialOfLink = DownloadedFile(attachmentOf(79, content), target("linked.pdf"), allowed(), nullptr)
                                    .partiallyDownloadedFilePathName();
  // The link points to a file that does not exist. Opening the partial file for writing through it
  // would create "victim" in the outside folder.
  ASSERT_TRUE(QFile::link(outside + "/victim", partialOfLink));

  // The row for "linked.pdf" must keep id 79, because the partial name that was linked above
  // contains the digest of that id.
  const struct {
    const char* name;
    qint64 attachmentId;
    QString path;
  } cases[] = {
      {"climbing out", 77, downloads() + "/../outside/x.pdf"},
      {"absolute path elsewhere", 78, outside + "/x.pdf"},
      {"through a symlinked folder", 80, downloads() + "/escape/x.pdf"},
      {"through a symlinked folder and up", 83, downloads() + "/escape/../x.pdf"},
      {"through a symlinked partial file", 79, target("linked.pdf")},
      {"name with a control character", 81, downloads() + "/x\n.pdf"},
      {"the folder itself", 82, downloads()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DownloadedFile file(attachmentOf(c.attachmentId, content), c.path, allowed(), nullptr);
    // The constructor takes any of these paths without a result to check, so the refusal has to
    // show at the first append.
    EXPECT_FALSE(file.append(0, content));
  }
  // Hidden files are listed too, so a dot file written there would also be noticed.
  EXPECT_TRUE(QDir(outside).entryList(QDir::Files | QDir::Hidden).isEmpty());
  EXPECT_FALSE(QFile::exists(outside + "/victim"));
  // This is where "escape/../x.pdf" would land: as text it shortens to a file in the downloads
  // folder, but the system follows the link to "outside" first and only then goes up one level.
  EXPECT_FALSE(QFile::exists(m_dir.filePath("x.pdf")));
}

// Whatever stops a download, the file keeps why, for the attachment to say: a folder that cannot be
// made or a file that cannot be written with the path and the system's words, bytes that are not
// the server's file as such.
TEST_F(DownloadedFileTest, EveryFailureKeepsWhyItHappened) {
  // The content is larger than the 65'536 bytes allowed in the last block, so that its write
  // cannot finish.
  const QByteArray content = contentOf(100'000);
  {
    DownloadedFile file(attachmentOf(77, content), target(), allowed(), nullptr);
    EXPECT_TRUE(file.failure().isNull());
    ASSERT_TRUE(file.append(0, content.left(1000)));
    EXPECT_TRUE(file.failure().isNull());
    // 1000 + 99'001 is 100'001, one byte more than the attachment has.
    EXPECT_FALSE(file.append(1000, QByteArray(99'001, 'x'))) << "past the size";
    EXPECT_EQ(file.failure().kind(), DownloadFailure::Corrupt);
    file.removeFromDisk();
  }
  {
    // The size is right and the hash is of other bytes, so the failure arises at verification, not
    // at the size check, yet has the same kind.
    const Attachment otherBytes(78, 5, 10, AttachmentState::ReadyForDownloadFromServerToClient, "other.pdf",
                                content.size(), CryptUtil::sha1Hash(contentOf(100'000, 'b')), AttachmentProperties(),
                                1, 1);
    DownloadedFile file(otherBytes, target("other.pdf"), allowed(), nullptr);
    EXPECT_FALSE(file.append(0, content));
    EXPECT_EQ(file.failure().kind(), DownloadFailure::Corrupt);
    file.removeFromDisk();
  }
  {
    // A regular file occupies the name of the parent folder, so the folder cannot be made. The
    // detail then names that folder, not the target file.
    writeFile(downloads() + "/taken", "a file where the folder should be");
    DownloadedFile file(attachmentOf(79, content), downloads() + "/taken/report.pdf", allowed(), nullptr);
    EXPECT_FALSE(file.append(0, content));
    EXPECT_EQ(file.failure().kind(), DownloadFailure::CannotWrite);
    EXPECT_EQ(file.failure().detail(), downloads() + "/taken");
  }
  {
    DownloadedFile file(attachmentOf(80, content), target("limited.pdf"), allowed(), nullptr);
    {
      // The limit of 65'536 bytes stops the 100'000-byte write partway. The inner scope confines
      // it to the append, and the reason must still be there afterwards.
      test_support::FileSizeLimit full(64 * 1024);
      EXPECT_FALSE(file.append(0, content));
    }
    EXPECT_EQ(file.failure().kind(), DownloadFailure::CannotWrite);
    // The words after the path are the system's message for EFBIG, so this comparison depends on
    // the platform's wording and language.
    EXPECT_EQ(file.failure().detail(), file.partiallyDownloadedFilePathName() + ": File too large");
    file.removeFromDisk();
  }
}

TEST(DownloadPathGuardTest, ServerNamesBecomeOneHarmlessComponent) {
  // The rows together show the steps: the part after the last slash or backslash is kept, control
  // and invisible formatting characters are dropped, and surrounding spaces are trimmed. What is
  // then empty, "." or ".." becomes the fallback, as with "dir/", which leaves nothing after its
  // separator. Letters keep their stored order, so "invoice", an override and "gpj.exe" give
  // "invoicegpj.exe" with its real extension in view.
  const struct {
    const char* name;
    QString serverName;
    QString safeName;
  } cases[] = {
      {"plain", "report.pdf", "report.pdf"},
      {"parent climb", "../x", "x"},
      {"deep climb", "../../../etc/passwd", "passwd"},
      {"absolute", "/etc/passwd", "passwd"},
      {"backslashes", "..\\..\\win.ini", "win.ini"},
      {"mixed separators", "a/b\\c.txt", "c.txt"},
      {"control characters", QString("re\x01po\nrt\x7f.pdf"), "report.pdf"},
      {"nul character", QString("a") + QChar(0) + "b", "ab"},
      {"dot", ".", DownloadPathGuard::fallbackFileName()},
      {"dot dot", "..", DownloadPathGuard::fallbackFileName()},
      {"trailing separator", "dir/", DownloadPathGuard::fallbackFileName()},
      {"empty", "", DownloadPathGuard::fallbackFileName()},
      {"only spaces and controls", " \t\r\n ", DownloadPathGuard::fallbackFileName()},
      {"surrounding spaces", "  notes.txt ", "notes.txt"},
      {"hidden file stays a name", ".profile", ".profile"},
      // A name that shows in another order, or hides characters, in a file manager.
      {"right-to-left override", QString::fromUtf16(u"invoice\u202Egpj.exe"), "invoicegpj.exe"},
      {"override before the dot", QString::fromUtf16(u"Bob \u202Eexe.txt"), "Bob exe.txt"},
      {"isolates and embeddings", QString::fromUtf16(u"\u2067a\u2069\u202Bb\u202C.pdf"), "ab.pdf"},
      {"zero widths and byte order mark", QString::fromUtf16(u"ph\u200Boto\u200D.jpg\uFEFF.exe"), "photo.jpg.exe"},
      {"invisible after the extension", QString::fromUtf16(u"report.pdf\u2060\u00AD"), "report.pdf"},
      {"only invisible characters", QString::fromUtf16(u"\u202E\u200B\uFEFF"), DownloadPathGuard::fallbackFileName()},
      {"visible right-to-left name stays", QString::fromUtf16(u"\u05D3\u05D5\u05D7.pdf"),
       QString::fromUtf16(u"\u05D3\u05D5\u05D7.pdf")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DownloadPathGuard::safeFileName(c.serverName), c.safeName);
  }
}

TEST(DownloadPathGuardTest, LongNamesLeaveRoomForThePartialSuffixAndKeepTheirExtension) {
  const QString ascii = QString(400, 'n') + ".pdf";
  // Mixes character widths: 200 letters of 2 bytes, 30 emoji of 4 bytes and the extension make 524
  // bytes of UTF-8. Each emoji is a surrogate pair in the QString, so a cut at an arbitrary index
  // could split one.
  const QString wide = QString(200, QChar(0x00e9)) + QString::fromUtf8("\xF0\x9F\x98\x80").repeated(30) + ".txt";
  const QString noExtension = QString(300, 'z');
  for (const QString& name : {ascii, wide, noExtension}) {
    const QString safe = DownloadPathGuard::safeFileName(name);
    // The limit counts UTF-8 bytes, not characters. The partial file adds ".part" and 16 hex
    // digits, 21 bytes, to this name.
    EXPECT_LE(safe.toUtf8().size(), DownloadPathGuard::MaxFileNameBytes);
    // A character of several bytes that does not fit is left out whole, so the result may fall
    // slightly short of the limit, but by no more than 4 bytes.
    EXPECT_GE(safe.toUtf8().size(), DownloadPathGuard::MaxFileNameBytes - 4);
    EXPECT_EQ(safe.right(4), name.right(4) == "zzzz" ? "zzzz" : name.right(4));
    // A high surrogate at the end would be half a character. The isEmpty() test comes first
    // because back() must not be called on an empty string.
    EXPECT_FALSE(safe.isEmpty() || safe.back().isHighSurrogate());
    // Cleaning a cleaned name must change nothing; otherwise a name passed through twice would
    // lead to a different file.
    EXPECT_EQ(DownloadPathGuard::safeFileName(safe), safe);
  }
}

TEST(DownloadPathGuardTest, HostileNamesLandInsideTheFolderAndWriteThere) {
  QTemporaryDir dir;
  const QString downloads = dir.filePath("downloads");
  ASSERT_TRUE(QDir().mkpath(downloads));
  qint64 attachmentId = 100;
  for (const QString& serverName :
       {QString("../x"), QString("/tmp/abs.txt"), QString("a/b/c"), QString("bad\x02\x1bname"), QString(".."),
        QString(300, 'L') + ".bin"}) {
    SCOPED_TRACE(serverName.toStdString());
    const QString path = DownloadPathGuard::filePathNameInFolder(downloads, serverName);
    // The file must lie directly in the folder: "a/b/c" may not create subfolders, and "../x" may
    // not climb.
    EXPECT_EQ(QFileInfo(path).absolutePath(), downloads);
    EXPECT_TRUE(DownloadPathGuard::isAllowedTarget(path, {downloads}));
    const QByteArray content = contentOf(50);
    // The attachment keeps the raw server name while the path holds the cleaned one, so the write
    // has to follow the path. The increment gives each download its own partial name.
    DownloadedFile file(attachmentOf(++attachmentId, content, serverName), path, {downloads}, nullptr);
    ASSERT_TRUE(file.append(0, content));
    EXPECT_EQ(readFile(path), content);
  }
  // Six server names must give six different files, with none overwriting another and no partial
  // file left beside them.
  EXPECT_EQ(QDir(downloads).entryList(QDir::Files).size(), 6);
}
