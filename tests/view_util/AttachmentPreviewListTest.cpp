// The attachment strip without a server: tiles for picked, dropped and pasted files, the files
// that pasting writes into the owner-only temporary folder (and what it refuses to write into),
// the layouts and the previews.
#include <gtest/gtest.h>

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QLayout>
#include <QTest>
#include <QTimeZone>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <optional>

#include "look/DpiInfo.h"
#include "support/OwnTemporaryFolder.h"
#include "support/Screenshot.h"
#include "support/ShownText.h"
#include "view_util/AttachmentPreviewListWidget.h"
#include "view_util/AttachmentPreviewWidget.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"

namespace attachment_preview_list_test {

// Splits at width / 2: for a width of 160, columns 0 to 79 are red and 80 to 159 are blue. RGB32
// has no transparency, so a clear pixel in a preview made from it comes from the preview, not from
// the picture.
QImage twoColourImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::red);
  for (int y = 0; y < height; ++y) {
    for (int x = width / 2; x < width; ++x) image.setPixel(x, y, qRgb(0, 0, 255));
  }
  return image;
}

// The strip lives inside a shown window because isVisible() is true only while all ancestors are
// visible too. Picked files lie in one temporary folder and pasted ones below another, so a test
// can tell the two kinds apart by path.
class AttachmentPreviewListTest : public ::testing::Test {
 protected:
  // A failed ASSERT here leaves before the strip exists. The test body is then skipped but
  // TearDown still runs, which is why the pointer starts as null: deleting null does nothing.
  void SetUp() override {
    ASSERT_TRUE(tmp.isValid());
    ASSERT_TRUE(files.isValid());
    window.resize(600, 300);
    list = new AttachmentPreviewListWidget(nullptr, &window);
    list->setGeometry(0, 0, 600, 140);
    window.show();
  }
  void TearDown() override {
    // The strip is also a child of the window. Deleted first, it takes itself off the window's
    // list of children, so the window's destructor does not delete it again.
    delete list;
  }

  // Only spells out the path where pasted files are expected. It creates nothing, so a test that
  // needs the folder beforehand has to make it.
  QString attachmentsFolder() const { return tmp.path() + QStringLiteral("/Quelda/Attachments"); }
  // Uses EXPECT because ASSERT cannot leave a function that returns a value. The file is flushed
  // and closed when the local QFile goes out of scope, so its content is on disk once the path is
  // returned.
  QString makeFile(const QString& name, const QByteArray& content = QByteArrayLiteral("data")) {
    const QString path = files.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
  }
  QStringList filesInFolder() const { return QDir(attachmentsFolder()).entryList(QDir::Files); }
  // Goes through the tile's own button, as a user would. Deletions asked for with deleteLater()
  // normally wait for the event loop, so they are carried out here and the tile is gone on return.
  // The index must be that of an existing tile.
  void removeTile(int index) {
    list->tiles().at(index)->removeButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QTemporaryDir files;
  test_support::OwnTemporaryFolder tmp;
  QWidget window;
  AttachmentPreviewListWidget* list = nullptr;
};

// The first call offers three paths and yields two tiles with a single signal. The second offers
// only a known path and must stay silent, so the count is still 1.
TEST_F(AttachmentPreviewListTest, TheSamePathTwiceGivesOneTileAndOneChange) {
  QSignalSpy changed(list, &AttachmentPreviewListWidget::changed);
  EXPECT_FALSE(list->isVisible());
  const QString a = makeFile(QStringLiteral("a.bin"));
  const QString b = makeFile(QStringLiteral("b.bin"));
  list->addFilesToAttach({a, b, a});
  list->addFilesToAttach({b});
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(list->attachmentFiles(), (QList<QString>{a, b}));
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(list->tiles().first()->nameLabel()->text(), QStringLiteral("a.bin"));
  EXPECT_EQ(list->tiles().first()->toolTip(), a);
}

// A file name with a direction override shows its real extension; the file itself is attached
// under its real path.
TEST_F(AttachmentPreviewListTest, ATileShowsTheNameInTheOrderItIsStored) {
  // U+202E makes the text after it run from right to left, so the name would read as
  // "invoiceexe.jpg", and U+200B has no width. Both are dropped from the label, while the path
  // handed on keeps them; without them it would name no existing file.
  const QString lying = makeFile(QString::fromUtf16(u"invoice\u202Egpj\u200B.exe"));
  list->addFilesToAttach({lying});
  EXPECT_EQ(list->attachmentFiles(), QList<QString>{lying});
  EXPECT_EQ(list->tiles().first()->nameLabel()->text(), QStringLiteral("invoicegpj.exe"));
  EXPECT_EQ(shownAutoText(list->tiles().first()->toolTip()), files.filePath(QStringLiteral("invoicegpj.exe")));
}

// A file's name may come from another user (a file received and attached again): its tile's tool
// tip shows the path as written.
TEST_F(AttachmentPreviewListTest, TheToolTipShowsAFilesPathAsWritten) {
  // Qt tool tips guess whether a text is rich text. Taken as markup, this name would lose its tags
  // and ask for an image, so the comparison is made with the text as displayed.
  const QString path = makeFile(QStringLiteral("<b>x<img src=\"secret.png\">.txt"));
  list->addFilesToAttach({path});
  ASSERT_EQ(list->tiles().size(), 1);
  EXPECT_EQ(shownAutoText(list->tiles().first()->toolTip()), path);
}

TEST_F(AttachmentPreviewListTest, APastedImageLandsInTheOwnerOnlyFolderAndGoesWithItsTile) {
  QSignalSpy changed(list, &AttachmentPreviewListWidget::changed);
  // The file name carries whole seconds only, so the lower limit is taken a second early and later
  // cut to its full second. A paste at 10:00:05.700 gives the limit 10:00:04.000, and its stamp of
  // 10-00-05 lies above it.
  const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
  list->addImageAttachment(twoColourImage(40, 40));
  ASSERT_EQ(changed.count(), 1);
  const QString path = list->attachmentFiles().first();
  // The temporary path is escaped because it may hold characters with a meaning in a regular
  // expression. The first group catches the time, the second the number that follows it.
  const QRegularExpression pattern(QRegularExpression::escape(attachmentsFolder()) +
                                   QStringLiteral("/image_(\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d)_(\\d+)\\.png"));
  const QRegularExpressionMatch match = pattern.match(path);
  ASSERT_TRUE(match.hasMatch()) << path.toStdString();
  QDateTime pasted = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
  // Parsing yields a local time. Setting the zone keeps the digits and only declares them to be
  // UTC, so the limits hold only if the name was written in UTC.
  pasted.setTimeZone(QTimeZone::utc());
  EXPECT_GE(pasted, before.addMSecs(-before.time().msec()));
  EXPECT_LE(pasted, QDateTime::currentDateTimeUtc());
  EXPECT_FALSE(QImage(path).isNull());

  for (const QString& folder : {tmp.path() + QStringLiteral("/Quelda"), attachmentsFolder()}) {
    struct stat status {};
    // lstat() does not follow links, so a link in place of either folder would show its own mode
    // instead of that of its target. The mask leaves only the permission bits, without the file
    // type.
    ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u) << folder.toStdString();
  }
  EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());

  // The same picture again, probably within the same second: neither the content nor the time can
  // be relied on to keep the names apart.
  list->addImageAttachment(twoColourImage(40, 40));
  ASSERT_EQ(list->tiles().size(), 2);
  EXPECT_NE(list->attachmentFiles().at(0), list->attachmentFiles().at(1));
  const QString second = list->attachmentFiles().at(1);

  removeTile(0);
  EXPECT_FALSE(QFile::exists(path)) << "removing a pasted image deletes its file";
  list->clear();
  EXPECT_TRUE(QFile::exists(second)) << "clearing leaves the files to the upload";
}

// The text mixes umlauts with Chinese characters, so writing it in a one-byte encoding would lose
// some of them. Unlike a pasted picture, a pasted text keeps its file when the user removes the
// tile.
TEST_F(AttachmentPreviewListTest, APastedTextIsWrittenAsUtf8AndStaysWhenItsTileGoes) {
  const QString text = QStringLiteral("Grüße, 世界");
  list->addTextAttachment(text);
  ASSERT_EQ(list->tiles().size(), 1);
  const QString path = list->attachmentFiles().first();
  EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("text_")));
  EXPECT_TRUE(path.endsWith(QStringLiteral(".txt")));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), text.toUtf8());
  removeTile(0);
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_FALSE(list->isVisible()) << "removing the last tile hides the list";
}

// Each round plants a folder that the strip must not write into, then pastes a picture and a text.
// A refusal shows as no signal and no tile.
TEST_F(AttachmentPreviewListTest, AFolderThatIsNotOursAloneGetsNoFile) {
  QTemporaryDir elsewhere;
  struct Case {
    const char* name;
    // False when the case cannot be set up here.
    std::function<bool()> plant;
  };
  const QString quelda = tmp.path() + QStringLiteral("/Quelda");
  const QList<Case> cases = {
      {"a link in place of the attachments folder",
       [&] { return QDir().mkpath(quelda) && QFile::link(elsewhere.path(), attachmentsFolder()); }},
      {"a link in place of the product folder", [&] { return QFile::link(elsewhere.path(), quelda); }},
      // Only root can give a folder to another user.
      {"a folder of another user",
       [&] {
         // The order matters: the folder is made only for root, and its owner is changed only once
         // it exists. Any step that fails makes the whole case report false.
         return ::geteuid() == 0 && QDir().mkpath(attachmentsFolder()) &&
                ::chown(QFile::encodeName(attachmentsFolder()).constData(), 65534, 65534) == 0;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleans up after the round before. Removing recursively cannot take away a link itself, so
    // the second call unlinks the path in case it was planted as one.
    QDir(quelda).removeRecursively();
    QFile::remove(quelda);
    if (!c.plant()) {
      // Records a failure and goes on with the next case, where an ASSERT would end the whole
      // test.
      ADD_FAILURE_AT(__FILE__, __LINE__) << "cannot plant " << c.name;
      continue;
    }
    // A new spy in each round, so the count below starts from zero.
    QSignalSpy changed(list, &AttachmentPreviewListWidget::changed);
    list->addImageAttachment(twoColourImage(20, 20));
    list->addTextAttachment(QStringLiteral("secret"));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(list->isEmpty());
    EXPECT_TRUE(QDir(elsewhere.path()).entryList(QDir::Files).isEmpty());
    QFile::remove(attachmentsFolder());
  }
}

TEST_F(AttachmentPreviewListTest, AnOpenFolderOfOursIsClosedToOthersBeforeUse) {
  ASSERT_TRUE(QDir().mkpath(attachmentsFolder()));
  // The mode given by mkpath() depends on the umask of the process, so it is opened to everyone
  // explicitly. The folder belongs to the user running the test, so it is tightened to 0700 and
  // used, not refused.
  ASSERT_EQ(::chmod(QFile::encodeName(attachmentsFolder()).constData(), 0777), 0);
  list->addTextAttachment(QStringLiteral("note"));
  ASSERT_EQ(list->tiles().size(), 1);
  struct stat status {};
  ASSERT_EQ(::lstat(QFile::encodeName(attachmentsFolder()).constData(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST_F(AttachmentPreviewListTest, DragsAreTakenOnlyWithLocalFiles) {
  // The caller owns the returned object. Drag and drop events only point to their data, so it has
  // to outlive them.
  auto mimeOf = [](const QList<QUrl>& urls) {
    auto* mimeData = new QMimeData();
    mimeData->setUrls(urls);
    return mimeData;
  };
  std::unique_ptr<QMimeData> web(mimeOf({QUrl(QStringLiteral("https://example.com/a.png"))}));
  QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, web.get(), Qt::LeftButton, Qt::NoModifier);
  // Accepted beforehand, so the check below can pass only if the strip turns the event down
  // itself.
  refused.setAccepted(true);
  // An empty strip is hidden, so it is shown by hand. The events go to the viewport because that
  // is the part of a scroll area which receives drags and drops.
  list->show();
  QCoreApplication::sendEvent(list->viewport(), &refused);
  EXPECT_FALSE(refused.isAccepted());

  const QString a = makeFile(QStringLiteral("a.txt"));
  const QString b = makeFile(QStringLiteral("b.txt"));
  // One web link between two local files: the drag is taken for the sake of the files, and the
  // drop skips the link. Both files arrive in their order with one signal.
  std::unique_ptr<QMimeData> mixed(mimeOf(
      {QUrl::fromLocalFile(a), QUrl(QStringLiteral("https://example.com/x")), QUrl::fromLocalFile(b)}));
  QDragEnterEvent accepted(QPoint(5, 5), Qt::CopyAction, mixed.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(list->viewport(), &accepted);
  EXPECT_TRUE(accepted.isAccepted());
  QSignalSpy changed(list, &AttachmentPreviewListWidget::changed);
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, mixed.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(list->viewport(), &drop);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(list->attachmentFiles(), (QList<QString>{a, b}));
}

TEST_F(AttachmentPreviewListTest, ClearSignalsOnlyWhenThereWasSomethingToClear) {
  QSignalSpy changed(list, &AttachmentPreviewListWidget::changed);
  list->clear();
  EXPECT_EQ(changed.count(), 0);
  list->addFilesToAttach({makeFile(QStringLiteral("1")), makeFile(QStringLiteral("2")), makeFile(QStringLiteral("3"))});
  // Forgets the signal caused by adding, so that the count of 1 below belongs to clear() alone,
  // however many tiles it removed.
  changed.clear();
  list->clear();
  EXPECT_EQ(changed.count(), 1);
  EXPECT_TRUE(list->isEmpty());
  EXPECT_FALSE(list->isVisible());
}

TEST_F(AttachmentPreviewListTest, TheFlowModeWrapsWithHeightForWidthAndKeepsTheOrder) {
  const QList<QString> paths = {makeFile(QStringLiteral("x")), makeFile(QStringLiteral("y")),
                                makeFile(QStringLiteral("z"))};
  list->addFilesToAttach(paths);
  // Tiles added to a shown strip are shown on the next turn of the event loop.
  QCoreApplication::sendPostedEvents();
  EXPECT_FALSE(list->hasHeightForWidth());
  list->setLayoutMode(AttachmentPreviewListWidget::Flow);
  EXPECT_TRUE(list->hasHeightForWidth());
  EXPECT_EQ(list->attachmentFiles(), paths);
  QLayout* flow = list->widget()->layout();
  ASSERT_EQ(flow->count(), 3);
  // The layout must hold the very widgets that tiles() lists, in the same order, or the files
  // would be sent in another order than the one seen.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(flow->itemAt(i)->widget(), list->tiles().at(i));
  EXPECT_GT(list->heightForWidth(120), list->heightForWidth(600)) << "a narrow strip wraps into more rows";
  // Choosing the mode already in use must not build a new layout, so the pointer is compared and
  // not just the look.
  list->setLayoutMode(AttachmentPreviewListWidget::Flow);
  EXPECT_EQ(list->widget()->layout(), flow);
}

TEST_F(AttachmentPreviewListTest, PreviewsShowThePictureStretchedToARoundedSquareOrTheFileGlyph) {
  const QString picture = files.filePath(QStringLiteral("wide.png"));
  ASSERT_TRUE(twoColourImage(160, 80).save(picture));
  const QString document = makeFile(QStringLiteral("notes.pdf"), QByteArrayLiteral("%PDF-1.4 not really"));
  list->addFilesToAttach({document, picture});
  AttachmentPreviewWidget* documentTile = list->tiles().at(0);
  AttachmentPreviewWidget* pictureTile = list->tiles().at(1);
  // The preview arrives some time after the tile, so the test turns the event loop until the
  // placeholder has gone.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !pictureTile->isPlaceholderShown(); }, 10'000));
  // The document's parse has ended too: one worker serves the parsers in order.
  QCoreApplication::processEvents();
  EXPECT_TRUE(documentTile->isPlaceholderShown());

  const QImage preview = pictureTile->previewImage();
  const QSize square = DpiInfo(pictureTile).dipToLogical(AttachmentPreviewWidget::previewSizeInDip());
  ASSERT_EQ(preview.size(), square);
  // Samples at a quarter and at three quarters of the width, halfway down. For a side of 64 these
  // are columns 16 and 48, well away from the cut corners and from the seam where scaling may mix
  // the colours.
  const int quarter = square.width() / 4;
  EXPECT_EQ(QColor(preview.pixel(quarter, square.height() / 2)), QColor(Qt::red))
      << "the left half of the picture fills the left half";
  EXPECT_EQ(QColor(preview.pixel(3 * quarter, square.height() / 2)), QColor(Qt::blue));
  EXPECT_EQ(qAlpha(preview.pixel(0, 0)), 0) << "the corners are cut round";

  const QImage painted = pictureTile->grab().toImage();
  // The middle of the top row lies on the seam between the halves, so without a line it could be
  // either colour. Both are ruled out.
  const QColor edge = painted.pixelColor(square.width() / 2, 0);
  EXPECT_NE(edge, QColor(Qt::red)) << "a framed picture has a line along its edge";
  EXPECT_NE(edge, QColor(Qt::blue));
  writeScreenshot(list, QStringLiteral("attachment_strip"));
}

// A send waits for the pictures pasted before it, and only those: the files of their tiles, in
// order, without one the user took away meanwhile; at once when none is on its way; never for a
// receiver that is gone.
TEST_F(AttachmentPreviewListTest, AWaitForPicturesTakesThosePastedBeforeItThatAreStillListed) {
  // Nothing has been pasted yet, so the callback has to run inside the call with an empty list;
  // the event loop gets no turn before the check.
  bool calledAtOnce = false;
  list->whenPicturesPrepared(&window, [&](const QList<QString>& files) { calledAtOnce = files.isEmpty(); });
  EXPECT_TRUE(calledAtOnce);

  list->addPastedImage(twoColourImage(40, 40));
  // Long enough to prepare that the first tile can be taken away while it is on its way.
  list->addPastedImage(twoColourImage(4000, 4000));
  std::optional<QList<QString>> waited;
  list->whenPicturesPrepared(&window, [&](const QList<QString>& files) { waited = files; });
  // The receiver is destroyed while the large picture is still being prepared, so its callback
  // must be dropped.
  auto gone = std::make_unique<QObject>();
  bool calledForGone = false;
  list->whenPicturesPrepared(gone.get(), [&](const QList<QString>&) { calledForGone = true; });
  gone.reset();
  list->addPastedImage(twoColourImage(40, 40));

  // The first small picture is ready while the large one still holds up the wait. Its tile is then
  // removed, so the wait must end with the large picture alone, although two were pasted before
  // it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return list->tiles().size() == 1; }, 60'000));
  ASSERT_FALSE(waited);
  removeTile(0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return waited.has_value(); }, 60'000));
  ASSERT_EQ(list->tiles().size(), 1) << "the picture pasted after the wait is not waited for";
  EXPECT_EQ(*waited, list->attachmentFiles());
  // The third picture was pasted after the wait began and is still on its way, which shows that
  // the callback did not wait for it.
  EXPECT_TRUE(list->isPreparingPictures());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isPreparingPictures(); }, 60'000));
  EXPECT_EQ(list->tiles().size(), 2);
  // Checked only after all pictures are done. Earlier, the flag could be false merely because the
  // call was still to come.
  EXPECT_FALSE(calledForGone);
}

}  // namespace attachment_preview_list_test
