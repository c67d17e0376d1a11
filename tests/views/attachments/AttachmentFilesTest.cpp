// The parts of attachment handling that need no server: where downloads are placed and how names
// are numbered, the player's container lists, and what the metadata parser reads from real files
// (made here with Qt and the ffmpeg tool) and from bad ones.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

#include "controller/MediaFileMetadataParser.h"
#include "controller/impl/MediaFileMetadataParserImpl.h"
#include "core/safe_picture/SafePicture.h"
#include "model_types/Attachment.h"
#include "support/ChildOnlyCases.h"
#include "support/FileOpenWatch.h"
#include "support/LocalFileTrap.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"
#include "views/attachment_thumbnail_cache/AttachmentDownloadLocator.h"
#include "views/attachment_thumbnail_cache/impl/AttachmentThumbnailFetcher.h"
#include "views/media_player/MediaPlayer.h"

namespace attachment_files_test {

// Makes a one-byte file whose mere existence matters. A failed assertion returns from this helper
// alone, so the calling test goes on and fails again at its own check.
void touch(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write("x");
}

// Builds an attachment for checks that look at the file name alone; the ids, the size of 10 and
// the empty checksum are filler.
Attachment attachmentNamed(const QString& fileName) {
  return Attachment(1, 2, 3, AttachmentState::ReadyForDownloadFromServerToClient, fileName, 10, QByteArray(),
                    AttachmentProperties(), 0, 0);
}

// Each row creates its existing files in a folder of its own, asks for the free form of one name
// and compares the whole path that comes back.
TEST(AttachmentDownloadLocatorTest, ATakenNameIsNumberedBeforeItsFirstDot) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Case {
    QStringList existing;
    QString name;
    QString expected;
  };
  // A number in brackets right before the first dot is raised, so photo(7).jpg becomes
  // photo(8).jpg; one elsewhere, as in a(3)b.txt, is part of the name and a new (1) is added. A
  // name without a dot gains one at its end, and a name that begins with a dot is numbered in
  // front of it.
  const Case cases[] = {
      {{}, "report.pdf", "report.pdf"},
      {{"report.pdf"}, "report.pdf", "report(1).pdf"},
      {{"report.pdf", "report(1).pdf"}, "report.pdf", "report(2).pdf"},
      {{"photo(7).jpg"}, "photo(7).jpg", "photo(8).jpg"},
      {{"archive.tar.gz"}, "archive.tar.gz", "archive(1).tar.gz"},
      {{"notes"}, "notes", "notes(1)."},
      {{".profile"}, ".profile", "(1).profile"},
      {{"a(3)b.txt"}, "a(3)b.txt", "a(3)b(1).txt"},
      {{"x(99999999999).txt"}, "x(99999999999).txt", "x(99999999999)(1).txt"},
      // The number cannot grow past the largest 32-bit number: a new one is added instead.
      {{"y(2147483647).txt"}, "y(2147483647).txt", "y(2147483647)(1).txt"},
  };
  // Numbers a fresh folder for each row; in a shared one, the report.pdf of an earlier row would
  // make the name taken for a later one.
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    const QString folder = dir.filePath(QString::number(round++));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& name : c.existing) touch(folder + "/" + name);
    EXPECT_EQ(AttachmentDownloadLocator::incrementFileNumberIfFileExists(folder + "/" + c.name),
              folder + "/" + c.expected);
  }
}

TEST(AttachmentDownloadLocatorTest, AFolderAndAPathHeldByAnotherDownloadCountAsTaken) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir().mkpath(dir.filePath("clip.mp4")));
  EXPECT_EQ(AttachmentDownloadLocator::incrementFileNumberIfFileExists(dir.filePath("clip.mp4")),
            dir.filePath("clip(1).mp4"));
  // Nothing of this name is on disk: only the predicate calls it taken. It answers false for
  // song(1).mp3, which ends the search there.
  const QString held = dir.filePath("song.mp3");
  EXPECT_EQ(AttachmentDownloadLocator::incrementFileNumberIfFileExists(
                held, [&](const QString& path) { return path == held; }),
            dir.filePath("song(1).mp3"));
}

TEST(AttachmentDownloadLocatorTest, MediaFilesGoToHashedCacheFoldersAndOthersToTheDownloadsFolder) {
  // Fixed pairs of id and folder: a change in how the folder is derived from the id shows here,
  // and it would also change where files already in the cache are looked for.
  EXPECT_EQ(AttachmentDownloadLocator::mediaCacheSubDir(1), "d0/e0");
  EXPECT_EQ(AttachmentDownloadLocator::mediaCacheSubDir(12345), "49/e6");
  // The database's file name is dropped and the cache folder put beside it, so each profile folder
  // has its own media cache.
  EXPECT_EQ(AttachmentDownloadLocator::mediaCacheRootDir("/data/profile/db.sqlite"), "/data/profile/mediacache");
  const QString downloads =
      QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)) + "/Quelda";
  EXPECT_EQ(AttachmentDownloadLocator::downloadsDir(), downloads);
  EXPECT_EQ(AttachmentDownloadLocator::downloadDirPaths("/data/profile/db.sqlite"),
            QStringList({"/data/profile/mediacache", downloads}));
  // The name alone decides, and photo.JPG shows that the case of the suffix does not matter.
  for (const char* media : {"song.mp3", "clip.mp4", "photo.JPG", "pic.png", "anim.gif"})
    EXPECT_TRUE(AttachmentDownloadLocator::isMediaFileType(attachmentNamed(media))) << media;
  // A name without a suffix is not media, and with several dots notes.txt.unknownext is not saved
  // by the known suffix in its middle.
  for (const char* other : {"song", "report.pdf", "archive.zip", "notes.txt.unknownext"})
    EXPECT_FALSE(AttachmentDownloadLocator::isMediaFileType(attachmentNamed(other))) << other;
}

// The database's folder is named by the system and the user: whatever it holds stays as it is.
TEST(AttachmentThumbnailFetcherTest, AThumbnailFileLiesInTheDatabasesFolderByTheIdsLowByte) {
  // The folder is the id's low byte as two hex digits: 12345 is 0x3039, so 39; 256 is 0x100, so
  // 00; 7 gives 07. The databases with percent signs would come out garbled if their path went
  // through QString::arg as part of the pattern, where %1 or %2 is a place to fill.
  const struct {
    const char* database;
    qint64 attachmentId;
    const char* expected;
  } cases[] = {
      {"/data/profile/db.sqlite", 12345, "/data/profile/thumbnails/39/12345.png"},
      {"/data/profile/db.sqlite", 256, "/data/profile/thumbnails/00/256.png"},
      {"/home/a%1b/profile/db.sqlite", 255, "/home/a%1b/profile/thumbnails/ff/255.png"},
      {"/home/%2/db.sqlite", 7, "/home/%2/thumbnails/07/7.png"},
      {"/home/%3%1/db.sqlite", 4096, "/home/%3%1/thumbnails/00/4096.png"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(attachment_thumbnail_cache_impl::AttachmentThumbnailFetcher::thumbnailFilePathName(c.database,
                                                                                                 c.attachmentId),
              QString::fromLatin1(c.expected))
        << c.database;
  }
}

TEST(MediaPlayerContainersTest, ListsKeepTheirOrderAndRepeatsAndNeverOverlap) {
  const QStringList video = MediaPlayer::supportVideoContainers();
  const QStringList audio = MediaPlayer::supportAudioContainers();
  // The sizes are asserted before first() and last() are called, as those must not be used on an
  // empty list.
  ASSERT_EQ(video.size(), 50);
  ASSERT_EQ(audio.size(), 48);
  EXPECT_EQ(video.first(), "avi");
  EXPECT_EQ(video.last(), "y4m");
  EXPECT_EQ(video.count("str"), 2);
  EXPECT_EQ(video.count("mjpg"), 2);
  EXPECT_EQ(audio.first(), "aa");
  EXPECT_EQ(audio.last(), "wav");
  EXPECT_EQ(MediaPlayer::supportContainers(), video + audio);
  // A suffix found in both lists could not tell whether a file is sound or video, so the two must
  // stay disjoint; repeats within one list are allowed.
  for (const QString& suffix : audio) EXPECT_FALSE(video.contains(suffix)) << suffix.toStdString();
}

TEST(MediaFileMetadataTagTest, LeadingDigitsOfATag) {
  using media_file_metadata_parser_impl::leadingNumberOfTag;
  struct Case {
    QString text;
    bool found;
    qint32 number;
  };
  // Blanks around the digits are skipped and reading stops at the first other character, so
  // 2004-05-01 gives 2004. Digits too large for 32 bits still count as found but give 0. Without
  // leading digits the result is false and the number is left as it was.
  for (const Case& c : {Case{"3/10", true, 3}, Case{" 1999 ", true, 1999}, Case{"2004-05-01", true, 2004},
                        Case{"99999999999", true, 0}, Case{"", false, -1}, Case{"side A", false, -1}}) {
    SCOPED_TRACE(c.text.toStdString());
    // Starts at -1, which no row yields as a parsed number, so an untouched output can be told
    // from a parsed 0.
    qint32 number = -1;
    EXPECT_EQ(leadingNumberOfTag(c.text, &number), c.found);
    EXPECT_EQ(number, c.number);
  }
}

// ---------------------------------------------------------------------------------------------
class MediaFileMetadataParserTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

  QString path(const QString& name) const { return m_dir.filePath(name); }

  // Runs one parse to its end and returns its record. The spy exists before start(), so the signal
  // cannot be missed, and wait() runs the event loop that delivers it. If nothing comes within 20
  // seconds the checks fail and an empty record is returned, so callers fail on values and do not
  // crash.
  static MediaFileMetadata parse(const QString& filePathName) {
    MediaFileMetadataParser parser(filePathName, nullptr);
    QSignalSpy finished(&parser, &MediaFileMetadataParser::finished);
    parser.start();
    EXPECT_TRUE(finished.wait(20'000));
    EXPECT_EQ(finished.size(), 1);
    return finished.isEmpty() ? MediaFileMetadata() : finished.first().first().value<MediaFileMetadata>();
  }

  // Runs the ffmpeg tool in the test's folder.
  void ffmpeg(const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    ASSERT_FALSE(program.isEmpty()) << "ffmpeg is missing: run scripts/install-deps.sh";
    QProcess process;
    // Lets callers name inputs and outputs without a path, such as cover.png, and still have them
    // in the test's own folder.
    process.setWorkingDirectory(m_dir.path());
    // With -y an existing output is overwritten; otherwise the tool would ask. Only errors are
    // logged, so what is printed when the exit code is not 0 is the reason.
    process.start(program, QStringList{"-hide_banner", "-loglevel", "error", "-y"} + arguments);
    ASSERT_TRUE(process.waitForFinished(60'000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  }

  // Its size of 32 × 24 differs from the 64 × 48 of the test video, so a result's size tells the
  // cover from a video frame.
  QImage cover() const {
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    return image;
  }

  QTemporaryDir m_dir;
};

TEST_F(MediaFileMetadataParserTest, ARasterImageGivesItselfAtFullSize) {
  QImage image(120, 80, QImage::Format_RGB32);
  image.fill(Qt::blue);
  ASSERT_TRUE(image.save(path("p.png")));
  const MediaFileMetadata metadata = parse(path("p.png"));
  EXPECT_EQ(metadata.m_image.size(), QSize(120, 80));
  EXPECT_EQ(metadata.m_size, QSize(120, 80));
  EXPECT_TRUE(metadata.m_title.isEmpty());
  EXPECT_EQ(metadata.m_durationMillis, 0);
}

// A JPEG whose EXIF orientation says "turn 90 degrees clockwise".
QByteArray jpegWithRotationTag(const QImage& image) {
  // Encodes the image as an ordinary JPEG, then puts a hand-made EXIF segment right behind the two
  // bytes that open the file, ahead of the segments that Qt wrote.
  QByteArray jpeg;
  {
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
  }
  // The lengths are given explicitly here and below because the literals hold zero bytes, at which
  // a QByteArray made from a plain C string would end.
  QByteArray tiff("II*\0\x08\0\0\0", 8);
  tiff += QByteArray("\x01\0", 2);                        // one entry
  tiff += QByteArray("\x12\x01\x03\0\x01\0\0\0\x06\0\0\0", 12);  // Orientation, SHORT, 1, value 6
  tiff += QByteArray("\0\0\0\0", 4);                      // no next IFD
  const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
  // A JPEG segment's length counts its own two bytes: 6 for the Exif mark, 26 for the TIFF part
  // and 2 make 34, written high byte first although the TIFF part is little-endian.
  const int length = int(payload.size()) + 2;
  QByteArray app1("\xFF\xE1", 2);
  app1.append(char(length >> 8)).append(char(length & 0xff)).append(payload);
  return jpeg.left(2) + app1 + jpeg.mid(2);
}

// A quarter turn swaps the sides, 40 × 20 to 20 × 40, and both the picture and the reported size
// must be those after the turn.
TEST_F(MediaFileMetadataParserTest, AJpegIsTurnedAsItsExifOrientationSays) {
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(Qt::green);
  QFile file(path("rotated.jpg"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(jpegWithRotationTag(image));
  file.close();
  const MediaFileMetadata metadata = parse(path("rotated.jpg"));
  EXPECT_EQ(metadata.m_image.size(), QSize(20, 40));
  EXPECT_EQ(metadata.m_size, QSize(20, 40));
}

TEST_F(MediaFileMetadataParserTest, AnSvgIsRenderedToFit256OnATransparentGround) {
  QFile file(path("shape.svg"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50'>"
             "<rect x='0' y='0' width='50' height='50' fill='#ff0000'/></svg>");
  file.close();
  const MediaFileMetadata metadata = parse(path("shape.svg"));
  // The longer side decides: 100 × 50 grows by 2.56 to 256 × 128. The red half then covers x from
  // 0 to 128, so the pixel at 10 is red and the one at 200 lies on the empty ground.
  ASSERT_EQ(metadata.m_image.size(), QSize(256, 128));
  EXPECT_EQ(metadata.m_size, QSize(256, 128));
  EXPECT_EQ(metadata.m_image.pixelColor(10, 10), QColor(255, 0, 0));
  EXPECT_EQ(metadata.m_image.pixelColor(200, 64).alpha(), 0);
}

// Drawn larger than itself, a drawing costs more: only as much larger as the bound allows.
TEST_F(MediaFileMetadataParserTest, ASmallSvgIsDrawnLargerOnlyAsFarAsItsDrawingStaysWithinTheBound) {
  QByteArray corners;
  // Seventeen corners half a unit apart, alternately at the top and at the bottom: 0,0 0.5,8 1,0
  // and so on to 8,0.
  for (int i = 0; i <= 16; ++i) corners += QByteArray::number(i / 2.0) + "," + (i % 2 ? "8 " : "0 ");
  QFile file(path("zigzags.svg"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // 2,000 zigzags across a canvas of 8 × 8: nothing to draw so, seconds at 256 × 256.
  file.write("<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>" +
             ("<polygon fill='red' points='" + corners.trimmed() + "'/>").repeated(2000) + "</svg>");
  file.close();
  const double largest = SafePicture::fromFile(path("zigzags.svg")).largestSvgScale();
  // Fitting 256 would take a scale of 32 for a canvas of 8. The bound must lie strictly between 1
  // and 32, or the test would not show an enlargement cut short.
  ASSERT_GT(largest, 1);
  ASSERT_LT(largest, 32);
  const MediaFileMetadata metadata = parse(path("zigzags.svg"));
  // Rounded down like the parser's own result: a scale of 5.7 would give 45 pixels from 45.6.
  const QSize drawn(int(8 * largest), int(8 * largest));
  EXPECT_EQ(metadata.m_image.size(), drawn);
  EXPECT_EQ(metadata.m_size, drawn);
  // Every zigzag closes along the top edge, so the fill reaches the top row, and 2,000 layers fill
  // up a pixel that one layer covers only in part.
  EXPECT_EQ(metadata.m_image.pixelColor(drawn.width() / 2, 0), QColor(255, 0, 0));
}

TEST_F(MediaFileMetadataParserTest, AnMp3GivesItsCoverTagsStreamAndDuration) {
  ASSERT_TRUE(cover().save(path("cover.png")));
  // The sound comes from one input and the cover from the other, marked as an attached picture.
  // The track 3/10 has to come out as 3.
  ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=2", "-i", "cover.png", "-map", "0:a",
          "-map", "1:v", "-c:a", "libmp3lame", "-ac", "2", "-c:v", "png", "-disposition:v", "attached_pic",
          "-id3v2_version", "3", "-metadata", "title=Song", "-metadata", "artist=Artist", "-metadata", "album=Album",
          "-metadata", "track=3/10", "-metadata", "date=1999", "-metadata", "comment=Fine", "song.mp3"});
  const MediaFileMetadata metadata = parse(path("song.mp3"));
  EXPECT_EQ(metadata.m_image.size(), QSize(32, 24));
  EXPECT_EQ(metadata.m_title, "Song");
  EXPECT_EQ(metadata.m_artist, "Artist");
  EXPECT_EQ(metadata.m_albumName, "Album");
  EXPECT_EQ(metadata.m_comments, "Fine");
  EXPECT_EQ(metadata.m_trackNumber, 3);
  EXPECT_EQ(metadata.m_year, 1999);
  EXPECT_EQ(metadata.m_audioSampleRate, 44100);
  EXPECT_EQ(metadata.m_audioChannelCount, 2);
  // MP3 is stored in whole frames, so the length is not exactly two seconds; a tenth of a second
  // is allowed.
  EXPECT_NEAR(double(metadata.m_durationMillis), 2000.0, 100.0);
  // The cover's 32 × 24 must not be reported as a video's frame size; a sound file gives 0 × 0.
  EXPECT_EQ(metadata.m_size, QSize(0, 0));

  // Cut short, the same file still ends in one record.
  QFile whole(path("song.mp3"));
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  QFile cut(path("cut.mp3"));
  ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
  // The first 200 bytes do not hold a whole cover. That one record still arrives is checked inside
  // parse().
  cut.write(whole.read(200));
  cut.close();
  const MediaFileMetadata truncated = parse(path("cut.mp3"));
  EXPECT_TRUE(truncated.m_image.isNull());
}

TEST_F(MediaFileMetadataParserTest, AVideoGivesItsFrameSizeAndRateAndOnlyItsArtworkAsPicture) {
  ASSERT_TRUE(cover().save(path("cover.png")));
  ffmpeg({"-f", "lavfi", "-i", "testsrc=size=64x48:rate=25:duration=1", "-f", "lavfi", "-i",
          "sine=frequency=300:sample_rate=48000:duration=1", "-c:v", "mpeg4", "-c:a", "aac", "-ac", "1",
          "-metadata", "title=Clip", "clip.mp4"});
  // Copies the clip and adds the cover as a second video stream, which must not be taken for the
  // film: the size stays 64 × 48 in both files.
  ffmpeg({"-i", "clip.mp4", "-i", "cover.png", "-map", "0", "-map", "1", "-c", "copy", "-c:v:1", "png",
          "-disposition:v:1", "attached_pic", "covered.mp4"});
  for (const char* name : {"clip.mp4", "covered.mp4"}) {
    SCOPED_TRACE(name);
    const MediaFileMetadata metadata = parse(path(name));
    EXPECT_EQ(metadata.m_size, QSize(64, 48));
    EXPECT_EQ(metadata.m_videoFrameRate, 25);
    EXPECT_EQ(metadata.m_audioSampleRate, 48000);
    EXPECT_EQ(metadata.m_audioChannelCount, 1);
    EXPECT_EQ(metadata.m_title, "Clip");
    EXPECT_NEAR(double(metadata.m_durationMillis), 1000.0, 100.0);
    // True for the plain clip and false for the covered one: no frame of the film stands in for
    // missing artwork.
    EXPECT_EQ(metadata.m_image.isNull(), QByteArray(name) == "clip.mp4");
  }
}

TEST_F(MediaFileMetadataParserTest, TheContentDecidesAndBadPathsStillFinishOnce) {
  QFile text(path("picture.png"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("just some words, not a picture\n");
  text.close();
  EXPECT_TRUE(parse(path("picture.png")).m_image.isNull());

  LogCapture log;
  EXPECT_TRUE(parse(path("missing.png")).m_image.isNull());
  EXPECT_TRUE(parse(m_dir.path()).m_image.isNull());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Is not a file:"));
}

// An ID3v2.3 tag whose only frame is a front cover picture of the given type. A long description
// keeps the picture beyond what the content sniffer reads (which would take the file for an SVG).
QByteArray id3TagWithCover(const QByteArray& mimeType, const QByteArray& picture) {
  // The description's 300 bytes put the picture 333 bytes into the file for image/png: 10 of tag
  // header, 10 of frame header and 313 of fields ahead of it.
  const QByteArray body = QByteArray(1, '\0') + mimeType + '\0' + char(3) + QByteArray(300, 'd') + '\0' + picture;
  QByteArray frame = "APIC";
  for (int shift : {24, 16, 8, 0}) frame.append(char((body.size() >> shift) & 0xFF));
  frame += QByteArray(2, '\0') + body;
  QByteArray tag("ID3\x03\0\0", 6);
  // Seven bits go into each byte, unlike the frame size above with its full eight: 1000 becomes 0,
  // 0, 7, 104. The tag's own ten header bytes are not counted.
  for (int shift : {21, 14, 7, 0}) tag.append(char((frame.size() >> shift) & 0x7F));  // syncsafe
  return tag + frame;
}

// The picture of an SVG file, and an SVG as the cover art of an MP3 (its tag may claim any
// type), come without the files the SVG names.
TEST_F(MediaFileMetadataParserTest, AnSvgNamingLocalFilesGivesItsPictureWithoutOpeningThem) {
  LocalFileTrap trap;
  ASSERT_TRUE(trap.isValid());
  // Written without an ID3v2 tag of its own, so the hand-made one put in front is the only such
  // tag in the file.
  ffmpeg({"-f", "lavfi", "-i", "sine=duration=1", "-c:a", "libmp3lame", "-id3v2_version", "0", "plain.mp3"});
  QFile plain(path("plain.mp3"));
  ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
  const QByteArray mp3 = plain.readAll();
  const struct {
    const char* name;
    QByteArray content;
  } files[] = {
      {"drawing.svg", trap.svg()},
      {"drawing.png", trap.svg()},
      {"song.mp3", id3TagWithCover("image/png", trap.svg()) + mp3},
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.name);
    QFile out(path(file.name));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file.content);
    out.close();
    const MediaFileMetadata metadata = parse(path(file.name));
    EXPECT_EQ(trap.check(), QStringList());
    ASSERT_FALSE(metadata.m_image.isNull());
    // The red centre shows that the SVG was really drawn; refusing SVGs altogether would also
    // leave the trap untouched.
    EXPECT_EQ(metadata.m_image.pixelColor(metadata.m_image.width() / 2, metadata.m_image.height() / 2),
              QColor(Qt::red));
  }
}

// A playlist or a concatenation script names other files; the parser must not even open them.
TEST_F(MediaFileMetadataParserTest, APlaylistIsNotFollowed) {
  ffmpeg({"-f", "lavfi", "-i", "sine=duration=1", "-c:a", "libmp3lame", "part.mp3"});
  // Names the decoy twice, by a relative name and by a file URL, so that either way of following
  // it would be noticed.
  const QByteArray playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:1.0,\npart.mp3\n#EXTINF:1.0,\nfile://" +
                              path("part.mp3").toUtf8() + "\n#EXT-X-ENDLIST\n";
  // A comment line pushes the stream tags past what the content sniffer looks at: the file passes
  // for an audio playlist and goes to FFmpeg, whose own probe still finds a stream playlist.
  const QByteArray disguised = "#EXTM3U\n#" + QByteArray(160, 'x') + "\n" + playlist.mid(8);
  const QByteArray script = "ffconcat version 1.0\nfile 'part.mp3'\n";
  for (const auto& [name, content] : {std::pair{"list.m3u8", playlist}, std::pair{"list.mp4", playlist},
                                      std::pair{"disguised.mp4", disguised}, std::pair{"joined.mp4", script}}) {
    SCOPED_TRACE(name);
    QFile list(path(name));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(content);
    list.close();
    // Set up after ffmpeg has written the decoy and anew for each list, so an opening is charged
    // to the list that caused it.
    FileOpenWatch decoy({path("part.mp3")});
    ASSERT_TRUE(decoy.isValid());
    const MediaFileMetadata metadata = parse(path(name));
    EXPECT_EQ(decoy.opened(), QStringList());
    // Had the list been followed, the decoy's one second and its sample rate would show up here.
    EXPECT_EQ(metadata.m_durationMillis, 0);
    EXPECT_EQ(metadata.m_audioSampleRate, 0);
  }
}

TEST_F(MediaFileMetadataParserTest, ResultsArriveInStartOrder) {
  QImage image(10, 10, QImage::Format_RGB32);
  image.fill(Qt::red);
  QStringList paths;
  for (int i = 0; i < 4; ++i) {
    paths << path(QStringLiteral("p%1.png").arg(i));
    // Widths of 10, 11, 12 and 13 mark the pictures, so the order of the results can be read from
    // them.
    ASSERT_TRUE(image.scaled(10 + i, 10).save(paths.last()));
  }
  QList<int> widths;
  std::vector<std::unique_ptr<MediaFileMetadataParser>> parsers;
  for (const QString& p : paths) {
    parsers.push_back(std::make_unique<MediaFileMetadataParser>(p, nullptr));
    QObject::connect(parsers.back().get(), &MediaFileMetadataParser::finished,
                     [&widths](const MediaFileMetadata& m) { widths.append(m.m_image.width()); });
  }
  for (auto& parser : parsers) parser->start();
  // Connected after the recording slot above, and Qt calls slots in the order of their connection,
  // so the last width is already recorded when the wait ends.
  QSignalSpy last(parsers.back().get(), &MediaFileMetadataParser::finished);
  ASSERT_TRUE(last.wait(10'000));
  EXPECT_EQ(widths, QList<int>({10, 11, 12, 13}));
}

// The worker thread ends only with the program: each case ending it runs in a child process of its
// own, whose leak check at its end fails it when a worker or its record stays behind.
const char* const kWorkerThreadEndChild = "QUELDA_METADATA_PARSER_THREAD_END_CHILD";
// The pattern names the fixture class below; if that class is renamed, this one and the one passed
// to expectChildCasesPass must follow.
const ChildOnlyCases kWorkerThreadEndCases("MediaFileMetadataParserThreadEndTest.*", kWorkerThreadEndChild);

// Its suite name lacks the final Test, so the pattern does not match it and the child process does
// not start itself again.
TEST(MediaFileMetadataParserThreadEnd, CasesPassInAProcessOfTheirOwn) {
  expectChildCasesPass(kWorkerThreadEndChild, QStringLiteral("MediaFileMetadataParserThreadEndTest.*"));
}

class MediaFileMetadataParserThreadEndTest : public MediaFileMetadataParserTest {};

// The application ends, without aboutToQuit, while one parse runs and another waits; the parsers
// stay, the application's children.
TEST_F(MediaFileMetadataParserThreadEndTest, TheApplicationEndsAsOneParseRunsAndAnotherWaits) {
  QImage image(400, 400, QImage::Format_ARGB32);
  image.fill(Qt::darkCyan);
  ASSERT_TRUE(image.save(path("p.png")));
  // Held by the shaper too, which outlives this case.
  const auto shaping = std::make_shared<QSemaphore>();
  auto* running = new MediaFileMetadataParser(
      path("p.png"),
      [shaping](const QImage& picture) {
        // Tells the case that the worker is inside the shaper, so the second parser is started
        // while the first is surely at work.
        shaping->release();
        // Until the thread is told to end, at the end of the program, which has left this case by
        // then; a bound ends a thread that is never told so all the same.
        const QDeadlineTimer bound(20'000);
        while (!QThread::currentThread()->isInterruptionRequested() && !bound.hasExpired())
          QThread::yieldCurrentThread();
        return picture;
      },
      QCoreApplication::instance());
  auto* waiting = new MediaFileMetadataParser(path("p.png"), QCoreApplication::instance());
  running->start();
  ASSERT_TRUE(shaping->tryAcquire(1, 20'000));
  // The case returns at once with neither parse awaited, which leaves one running and one queued
  // for the end of the program.
  waiting->start();
}

}  // namespace attachment_files_test
