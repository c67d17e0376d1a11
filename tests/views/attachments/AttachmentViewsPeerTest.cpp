// One attachment's state, indicators, downloads, thumbnails and actions over a whole profile stack
// logged in to the protocol peer over real TLS: the peer holds a picture with a thumbnail, a PDF,
// a file named to climb out of its folder and an audio file; the client shows, downloads and
// acts on them.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDateTime>
#include <QTemporaryDir>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QGuiApplication>
#include <QMovie>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QSet>
#include <memory>
#include <QTest>
#include <QVBoxLayout>
#include <QWidgetItemV2>

#include <cmath>

#include "tests/view_util/ViewContextFixture.h"
#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/AttachmentEngine.h"
#include "engine/AttachmentUploadTaskEngine.h"
#include "core/misc/DataSizeFormatter.h"
#include "core/safe_picture/SafePicture.h"
#include "look/DpiInfo.h"
#include "look/ImageUtil.h"
#include "model/AttachmentDownloader.h"
#include "model/AttachmentDownloaderPool.h"
#include "model/ModelEvent.h"
#include "model/ModelEventType.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "model_types/AttachmentUploadTask.h"
#include "protocol/DeleteAttachmentRequest.h"
#include "protocol/MoveAttachmentToAnotherTextMessageRequest.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/RenameAttachmentRequest.h"
#include "protocol/UpdateAttachmentStateRequest.h"
#include "support/DisplayLanguage.h"
#include "support/HeapUsage.h"
#include "support/HostilePictures.h"
#include "support/LocalFileTrap.h"
#include "support/LogCapture.h"
#include "support/PlainPictures.h"
#include "core/time/GreenTimer.h"
#include "tests/network/ManualTime.h"
#include "config/Profile.h"
#include "view_util/FileChooser.h"
#include "view_util/FoldersConfig.h"
#include "views/file_viewer/FileViewer.h"
#include "views/file_viewer/impl/ImageViewer.h"
#include "widgets/maction/MAction.h"
#include "view_util/InteractiveConfirmationBox.h"
#include "support/Screenshot.h"
#include "views/attachment_actions/AttachmentActions.h"
#include "views/text_message_widget/TextMessageWidgetSlots.h"
#include "views/attachment_actions/impl/AttachmentActionWidgets.h"
#include "views/attachment_thumbnail_cache/AttachmentDownloadLocator.h"
#include "views/attachment_thumbnail_cache/AttachmentThumbnailCache.h"
#include "views/attachment_thumbnail_cache/impl/AttachmentThumbnailCacheImpl.h"
#include "views/attachment_thumbnail_cache/impl/AttachmentThumbnailFetcher.h"
#include "platform/audio/VirtualAudioBackend.h"
#include "views/attachment_widget/AttachmentWidget.h"
#include "views/attachment_widget/impl/AttachmentWidgetImpl.h"
#include "views/attachment_widget/impl/common_widgets/AttachmentStateWidgets.h"
#include "views/media_player/MediaPlayer.h"
#include "views/attachment_widget/impl/utils/AttachmentStateWatcher.h"
#include "views/attachment_widget/impl/utils/PictureFileFacts.h"
#include "views/attachment_widget/impl/utils/Utils.h"
#include "views/file_viewer/FileViewer.h"
#include "widgets/mtext_field/MTextField.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace attachment_views_peer_test {

using attachment_widget_impl::AttachmentDownloadHelper;
using attachment_widget_impl::AttachmentStateEx;
using attachment_widget_impl::AttachmentStateWatcher;
using attachment_widget_impl::AttachmentStateWidget;
using attachment_widget_impl::PictureFileFactsCache;
using plain_pictures::pngOf;
using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

// Everything is seeded before the client logs in, so the first sync brings it. The stored fields
// are the peer's records of what was seeded; attachment() and downloadTask() ask the client's
// engine afresh on each call, so they show its current view.
class AttachmentViewsPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    answerPingTimesRequests(*peer);
    PeerStore& store = peer->store();
    store.setBasicPrivateRoomPermissions(RoomPermissions::allGranted());
    // A room shared by alice, whom the client logs in as, and bob; all the seeded attachments
    // belong to its two messages.
    store.addRoom(kSideRoom, QString(), false, {kAlice, kBob});
    const QList<qint64> messages = store.addTextMessages(kSideRoom, kAlice, 2, 1'600'000'000'000LL);
    firstMessage = messages.first();
    secondMessage = messages.last();
    // The file and its server thumbnail differ in colour and size, 900 × 600 green against 120 ×
    // 80 yellow, so a test can tell which of them a shown thumbnail was made from.
    picture = peer->seedAttachment(firstMessage, "photo.png", pngOf(QSize(900, 600), Qt::darkGreen),
                                   pngOf(QSize(120, 80), Qt::yellow), kAlice);
    report = peer->seedAttachment(firstMessage, "report.pdf", QByteArray(5000, 'r'), QByteArray(), kAlice);
    // The same name as the first report, but other bytes and another size, so that a mix-up of the
    // two downloads would show in the content.
    secondReport = peer->seedAttachment(secondMessage, "report.pdf", QByteArray(3000, 's'), QByteArray(), kAlice);
    evil = peer->seedAttachment(firstMessage, "../evil", QByteArray(100, 'e'), QByteArray(), kAlice);
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(stack->loginAndSync());
    // A fatal failure in SetUp keeps the test's body from running, so the tests may rely on the
    // seeded attachments being in the client.
    ASSERT_FALSE(attachment(picture.attachmentId()).isNull());
  }

  // Pending events are served while the stack still exists, then the client goes before the server
  // it talks to. The downloads folder is emptied last, when no download can write to it any more;
  // a file left there would make the next test's name taken and numbered.
  void TearDown() override {
    nextTurns();
    stack.reset();
    peer.reset();
    QDir(AttachmentDownloadLocator::downloadsDir()).removeRecursively();
  }

  ViewContext* ctx() const { return stack->viewContext; }
  Engine* engine() const { return stack->engine(); }
  Attachment attachment(qint64 id) const { return engine()->attachmentEngine()->findAttachmentByAttachmentId(id); }
  // Gives a null task where the attachment has none, and tests use that to show that no download
  // was started.
  AttachmentDownloadTask downloadTask(qint64 id) const {
    return engine()->attachmentDownloadTaskEngine()->findAttachmentDownloadTaskByAttachmentId(id);
  }

  // Looks at the task's state alone. After a repeated download the old task may still read
  // Completed, so a caller has to see the new one active before it waits here.
  bool waitForCompletedDownload(qint64 id) {
    return waitUntil([&] { return downloadTask(id).state() == AttachmentDownloadTaskState::Completed; }, 20'000);
  }

  // Declared before the peer and the stack, so it is made before them and destroyed after them:
  // the certificate authority stays trusted for as long as a connection may exist.
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
  qint64 firstMessage = 0;
  qint64 secondMessage = 0;
  Attachment picture;
  Attachment report;
  Attachment secondReport;
  Attachment evil;
};

TEST_F(AttachmentViewsPeerTest, DownloadsLandInTheirFoldersUnderFreeSafeNames) {
  QObject host;
  auto* watcher = AttachmentStateWatcher::findInParentChainOrCreate(&host, picture.attachmentId(), ctx());
  EXPECT_EQ(watcher, AttachmentStateWatcher::findInParentChainOrCreate(&host, picture.attachmentId(), ctx()));
  QObject child(&host);
  // The watcher is found through the parent, whatever id is passed: here the id is 0. An object
  // below a widget that has a watcher therefore shares it and makes none of its own.
  EXPECT_EQ(watcher, AttachmentStateWatcher::findInParentChainOrCreate(&child, 0, ctx()));
  EXPECT_EQ(watcher->state(), attachment_widget_impl::ReadyForDownloadFromServerToClient);

  QSignalSpy states(watcher, &AttachmentStateWatcher::stateChanged);
  int openRequests = 0;
  // Counts requests to open the file. Connected before the download starts, and tied to the host
  // so that the connection ends with it.
  QObject::connect(stack->model(), &Model::modelEvent, &host, [&](const ModelEvent& event) {
    if (event.type() == ModelEventType::OpenAttachmentFileRequested) ++openRequests;
  });
  AttachmentDownloadHelper(picture.attachmentId(), ctx()).run();
  ASSERT_TRUE(waitForCompletedDownload(picture.attachmentId()));
  // The task is completed first and the watcher follows on its own, so it needs a wait of its own.
  ASSERT_TRUE(waitUntil([&] { return watcher->state() == attachment_widget_impl::DownloadedFromServerToClient; }));
  // The very first change reported must be the start of the download; the spy was set before the
  // run, so an earlier state would show here.
  EXPECT_EQ(states.first().first().value<AttachmentStateEx>(),
            attachment_widget_impl::DownloadFromServerToClientInProgress);
  const QString picturePath = downloadTask(picture.attachmentId()).filePathName();
  EXPECT_EQ(picturePath, AttachmentDownloadLocator::inMediaCacheDir(picture.attachmentId(), ctx()) + "/photo.png");
  EXPECT_TRUE(picturePath.contains("/mediacache/"));
  EXPECT_TRUE(attachment_widget_impl::Utils::isDownloadedAndExists(picture.attachmentId(), ctx()));
  // The download was asked for by a click's helper, so its completion asks to open the file, and
  // does so once.
  EXPECT_EQ(openRequests, 1);
  // Once the file is there, the text beside the name is just its size.
  EXPECT_EQ(watcher->displayState(), DataSizeFormatter::format(picture.fileSize()));

  // Two PDFs of one name: the second is numbered, even while the first is only a task.
  AttachmentDownloadHelper(report.attachmentId(), ctx()).run();
  AttachmentDownloadHelper(secondReport.attachmentId(), ctx()).run();
  const QString downloads = AttachmentDownloadLocator::downloadsDir();
  EXPECT_EQ(downloadTask(report.attachmentId()).filePathName(), downloads + "/report.pdf");
  EXPECT_EQ(downloadTask(secondReport.attachmentId()).filePathName(), downloads + "/report(1).pdf");
  // A server name that climbs out of the folder stays inside it.
  AttachmentDownloadHelper(evil.attachmentId(), ctx()).run();
  EXPECT_EQ(downloadTask(evil.attachmentId()).filePathName(), downloads + "/evil");
  for (qint64 id : {report.attachmentId(), secondReport.attachmentId(), evil.attachmentId()})
    ASSERT_TRUE(waitForCompletedDownload(id)) << id;
  // The second file's bytes are its own, so the numbered path really belongs to the second report.
  QFile second(downloads + "/report(1).pdf");
  ASSERT_TRUE(second.open(QIODevice::ReadOnly));
  EXPECT_EQ(second.readAll(), QByteArray(3000, 's'));
  EXPECT_TRUE(QFileInfo::exists(downloads + "/evil"));

  // A downloaded file removed from disk: the next click downloads it anew into a fresh path.
  ASSERT_TRUE(QFile::remove(downloads + "/report.pdf"));
  AttachmentDownloadHelper(report.attachmentId(), ctx()).run();
  // Checked before the wait: the run replaces the completed state at once, and without this the
  // wait below could pass on the task of the earlier download.
  EXPECT_EQ(downloadTask(report.attachmentId()).state(), AttachmentDownloadTaskState::Active);
  ASSERT_TRUE(waitForCompletedDownload(report.attachmentId()));
}

// Steps through the sources of the state by adding and removing tasks: an upload task comes before
// a download task, and the attachment's own state counts when there is neither.
TEST_F(AttachmentViewsPeerTest, TheStateFollowsTheFirstSourceThatApplies) {
  QObject host;
  const qint64 id = report.attachmentId();
  auto* watcher = new AttachmentStateWatcher(id, ctx(), &host);
  // Serves the pending events, then has the watcher work out its state anew, so that the result
  // does not depend on which of its signals has arrived.
  const auto settle = [&] {
    nextTurns();
    watcher->updateState();
    return watcher->state();
  };
  EXPECT_EQ(settle(), attachment_widget_impl::ReadyForDownloadFromServerToClient);

  // A paused upload comes before a completed download.
  engine()->attachmentDownloadTaskEngine()->createAttachmentDownloadTask(
      AttachmentDownloadTask(id, AttachmentDownloadLocator::downloadsDir() + "/x.pdf",
                             AttachmentDownloadTaskState::Completed));
  EXPECT_EQ(settle(), attachment_widget_impl::DownloadedFromServerToClient);
  engine()->attachmentUploadTaskEngine()->createAttachmentUploadTask(
      AttachmentUploadTask(id, "/nowhere/report.pdf", AttachmentUploadTaskState::Paused));
  EXPECT_EQ(settle(), attachment_widget_impl::UploadFromClientToServerPaused);
  // Both tasks are removed, or the steps below would still show one of them instead of the source
  // they are about.
  engine()->attachmentUploadTaskEngine()->deleteAttachmentUploadTaskByAttachmentId(id);
  engine()->attachmentDownloadTaskEngine()->deleteAttachmentDownloadTaskByAttachmentId(id);
  // The old task's downloader goes on a later turn; until then the pool would not make a new one.
  settle();

  // A paused download task with its downloader.
  const QString partPath = AttachmentDownloadLocator::downloadsDir() + "/p.pdf";
  engine()->attachmentDownloadTaskEngine()->createAttachmentDownloadTask(
      AttachmentDownloadTask(id, partPath, AttachmentDownloadTaskState::Active));
  engine()->attachmentDownloadTaskEngine()->updateAttachmentDownloadTask(
      AttachmentDownloadTask(id, partPath, AttachmentDownloadTaskState::Paused));
  EXPECT_EQ(settle(), attachment_widget_impl::DownloadFromServerToClientPaused);
  EXPECT_EQ(watcher->displayState(), QStringLiteral("Download suspended."));
  // With no task left, the attachment's own state is the next source to decide.
  engine()->attachmentDownloadTaskEngine()->deleteAttachmentDownloadTaskByAttachmentId(id);

  // The attachment's own state, with its text.
  engine()->attachmentEngine()->updateAttachmentState(id, AttachmentState::UploadFromClientToServerFailed);
  EXPECT_EQ(settle(), attachment_widget_impl::UploadFromClientToServerFailed);
  EXPECT_EQ(watcher->displayState(), QStringLiteral("Upload failed."));
  engine()->attachmentEngine()->updateAttachmentState(id, AttachmentState::ChecksumVerificationOnServerSideInProgress);
  EXPECT_EQ(settle(), attachment_widget_impl::ChecksumVerificationOnServerSideInProgress);
  EXPECT_EQ(watcher->displayState(), QStringLiteral("Verifying checksum on server") + QChar(0x2026));

  // A deleted attachment.
  LogCapture log;
  engine()->attachmentEngine()->deleteAttachmentByAttachmentId(id);
  // Without a record there is nothing to derive a state from: the watcher falls back to Initial
  // and logs the missing id.
  EXPECT_EQ(settle(), attachment_widget_impl::Initial);
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Attachment not found by attachmentId=%1.").arg(id)));
}

TEST_F(AttachmentViewsPeerTest, MediaTypesComeFromTheName) {
  using attachment_widget_impl::AttachmentMediaType;
  using attachment_widget_impl::Utils;
  EXPECT_EQ(Utils::mediaType(picture.attachmentId(), ctx()), AttachmentMediaType::Image);
  EXPECT_EQ(Utils::mediaType(report.attachmentId(), ctx()), AttachmentMediaType::Other);
  // The case does not matter, a name without a dot is compared whole, so wav alone counts as
  // audio, and gif is a type of its own beside the still images.
  const struct {
    const char* name;
    AttachmentMediaType type;
  } cases[] = {{"SONG.MP3", AttachmentMediaType::Audio}, {"clip.mkv", AttachmentMediaType::Video},
               {"anim.gif", AttachmentMediaType::Movie}, {"photo.jpeg", AttachmentMediaType::Image},
               {"wav", AttachmentMediaType::Audio},      {"noext", AttachmentMediaType::Other}};
  for (const auto& c : cases) {
    // Changes the name alone and keeps every other field, so a change of type can come from
    // nothing but the name.
    Attachment renamed(report.attachmentId(), report.textMessageId(), report.roomId(), report.attachmentState(),
                       c.name, report.fileSize(), report.fileChecksum(), report.properties(),
                       report.createdUtcMillis(), report.lastModifiedUtcMillis());
    engine()->attachmentEngine()->updateAttachment(renamed);
    EXPECT_EQ(Utils::mediaType(report.attachmentId(), ctx()), c.type) << c.name;
  }
}

TEST_F(AttachmentViewsPeerTest, TheIndicatorsShowEachState) {
  const qint64 id = picture.attachmentId();
  QWidget page;
  page.resize(260, 110);
  // As the attachment widget does: its watcher first, so that everything inside shares it.
  auto* watcher = AttachmentStateWatcher::findInParentChainOrCreate(&page, id, ctx());
  auto* layout = new QHBoxLayout(&page);
  auto* holder = new QWidget(&page);
  // The same widget in its two forms: with false the control beside a name, 32 dip square; with
  // true the one laid over a thumbnail, 48 dip square. They differ in what they show for some
  // states, as the checks below tell.
  auto* standard = new AttachmentStateWidget(id, ctx(), false, holder);
  auto* thumbnail = new AttachmentStateWidget(id, ctx(), true, holder);
  auto* column = new QVBoxLayout(holder);
  column->addWidget(standard);
  column->addWidget(thumbnail);
  auto* labels = new QWidget(&page);
  auto* labelColumn = new QVBoxLayout(labels);
  auto* name = new attachment_widget_impl::AttachmentNameLabel(id, ctx(), labels);
  auto* info = new attachment_widget_impl::AttachmentInfoLabel(id, ctx(), labels);
  labelColumn->addWidget(name);
  labelColumn->addWidget(info);
  layout->addWidget(holder);
  layout->addWidget(labels, 1);
  page.show();
  EXPECT_EQ(standard->size(), DpiInfo(standard).dipToLogicalSize(32, 32));
  EXPECT_EQ(thumbnail->size(), DpiInfo(thumbnail).dipToLogicalSize(48, 48));
  EXPECT_EQ(standard->currentControl()->objectName(), "download_attachment_btn");
  EXPECT_EQ(name->text(), "photo.png");
  writeScreenshot(&page, "attachment_indicators_ready");

  // The widgets inside found the page's watcher. With one of their own they would not follow the
  // states set by hand below.
  EXPECT_EQ(page.findChildren<AttachmentStateWatcher*>().size(), 1);
  // Sets the state directly on the watcher, without any task or transfer behind it, and gives the
  // widgets a turn to follow before the picture is taken.
  const auto show = [&](AttachmentStateEx state, const QString& picture) {
    watcher->setState(state);
    nextTurns();
    writeScreenshot(&page, picture);
  };
  show(attachment_widget_impl::DownloadFromServerToClientInProgress, "attachment_indicators_in_progress");
  EXPECT_TRUE(qobject_cast<attachment_widget_impl::AttachmentDataTransferProgressIndicator*>(standard->currentControl()));
  show(attachment_widget_impl::DownloadFromServerToClientPaused, "attachment_indicators_paused");
  EXPECT_EQ(info->text(), "Download suspended.");
  show(attachment_widget_impl::UploadFromClientToServerFailed, "attachment_indicators_error");
  EXPECT_EQ(standard->currentControl()->objectName(), "failed_btn");
  EXPECT_EQ(thumbnail->currentControl()->objectName(), "failed_btn");
  show(attachment_widget_impl::UploadFromClientToServerInProgress, "attachment_indicators_uploading");
  // Over a thumbnail, an upload in progress shows no control at all.
  EXPECT_EQ(thumbnail->currentControl(), nullptr);

  // A real download: the picture in thumbnail mode shows nothing once downloaded, the standard
  // form the open button.
  watcher->updateState();
  AttachmentDownloadHelper(id, ctx()).run();
  ASSERT_TRUE(waitForCompletedDownload(id));
  // The watcher's state was set by hand before and worked out anew just above; from here on it
  // follows the real download.
  ASSERT_TRUE(waitUntil([&] { return watcher->state() == attachment_widget_impl::DownloadedFromServerToClient; }));
  nextTurns();
  EXPECT_EQ(standard->currentControl()->objectName(), "open_downloaded_attachment_btn");
  EXPECT_EQ(thumbnail->currentControl(), nullptr);
  writeScreenshot(&page, "attachment_indicators_downloaded");
}

TEST_F(AttachmentViewsPeerTest, ThumbnailsComeFromTheServerThenFromTheDownloadedFile) {
  auto* cache = AttachmentThumbnailCache::instance(ctx());
  EXPECT_EQ(cache, AttachmentThumbnailCache::instance(ctx()));
  // The concrete class lets the test look at the cached items; the public interface gives out
  // thumbnails and the change signal.
  auto* impl = static_cast<attachment_thumbnail_cache_impl::AttachmentThumbnailCacheImpl*>(cache);
  QSignalSpy changed(cache, &AttachmentThumbnailCache::changed);
  const qint64 id = picture.attachmentId();
  const DpiInfo dpi;
  // The first question finds nothing, notes an item and starts the fetching. The second finds that
  // item still empty and must not add another.
  EXPECT_TRUE(cache->attachmentThumbnail(id, dpi).isNull());
  EXPECT_TRUE(cache->attachmentThumbnail(id, dpi).isNull());
  EXPECT_EQ(impl->items().size(), 1);

  // The picture is small media: the fetcher starts its download, and the server's thumbnail comes
  // meanwhile; when the download completes, the file's thumbnail (wider) replaces it.
  ASSERT_TRUE(changed.wait(10'000));
  // One request for the two questions above: the item in progress stands for both.
  EXPECT_EQ(peer->receivedCount(short(NetworkMessageType::AttachmentThumbnailRequest)), 1);
  const QString thumbnailFile =
      attachment_thumbnail_cache_impl::AttachmentThumbnailFetcher::thumbnailFilePathName(engine()->databaseFilePathName(), id);
  // The folder is the id's low byte as two hex digits with a leading zero, the file name the id
  // itself.
  EXPECT_TRUE(thumbnailFile.endsWith(QStringLiteral("/thumbnails/%1/%2.png").arg(id & 0xff, 2, 16, QChar('0')).arg(id)));
  ASSERT_TRUE(waitForCompletedDownload(id));
  // The server's thumbnail is 120 pixels wide, so a width of 400 or more can come only from the
  // downloaded picture of 900.
  ASSERT_TRUE(waitUntil([&] { return cache->attachmentThumbnail(id, dpi).width() >= 400; }, 10'000));
  EXPECT_TRUE(waitUntil([&] { return QFileInfo::exists(thumbnailFile); }));
  writeScreenshot(cache->attachmentThumbnail(id, dpi), "attachment_thumbnail_from_file");

  // A file without thumbnail that is not media: nothing to fetch, so the item fails.
  EXPECT_TRUE(cache->attachmentThumbnail(report.attachmentId(), dpi).isNull());
  nextTurns();
  // An item is looked up by attachment and display scale together, as the cache keeps one for each
  // pair.
  ASSERT_TRUE(waitUntil([&] {
    return impl->items().value({report.attachmentId(), dpi}).fetchingState() ==
           attachment_thumbnail_cache_impl::AttachmentThumbnailCacheItem::Failed;
  }));
  // A PDF is not fetched just to look for a thumbnail in it, so no download task was made.
  EXPECT_TRUE(downloadTask(report.attachmentId()).isNull());

  // Deleting the attachment drops its items with one announcement.
  changed.clear();
  engine()->attachmentEngine()->deleteAttachmentByAttachmentId(id);
  // Counted without a turn in between: the items go, and the signal comes, within the deletion
  // itself.
  EXPECT_EQ(changed.size(), 1);
  EXPECT_FALSE(impl->items().contains({id, dpi}));
}

TEST_F(AttachmentViewsPeerTest, TransferActionsShowByTaskState) {
  QObject menu;
  AttachmentActions* actions = AttachmentActions::createImpl(report.attachmentId(), ctx(), &menu);
  const QList<QAction*> all = actions->allAttachmentActions();
  // The number and the places checked here are the order in which a menu shows the actions, hidden
  // ones included; a new action moves the places behind it.
  ASSERT_EQ(all.size(), 13);
  EXPECT_EQ(all.at(7), actions->copyAttachmentImageToClipboardAction());
  EXPECT_EQ(all.at(8), actions->copyAttachmentLinkAction());
  EXPECT_EQ(all.at(9), actions->showAttachmentInfoAction());
  nextTurns();
  // Serves events first, since the actions follow the state on a later turn, and then lists the
  // texts of the visible ones in menu order.
  const auto visible = [&] {
    nextTurns();
    QStringList names;
    for (QAction* action : all) {
      if (action->isVisible()) names << action->text();
    }
    return names;
  };
  // Nothing is downloaded or being transferred, so neither the transfer actions nor Show In Folder
  // appear. Copy Image to Clipboard is missing because a PDF is no picture.
  EXPECT_EQ(visible(), QStringList({"Save File As...", "Copy Attachment Link", "Attachment Info", "Rename Attachment",
                                    "Move Attachment", "Delete Attachment"}));

  const qint64 id = report.attachmentId();
  const QString path = AttachmentDownloadLocator::downloadsDir() + "/paused.pdf";
  engine()->attachmentDownloadTaskEngine()->createAttachmentDownloadTask(
      AttachmentDownloadTask(id, path, AttachmentDownloadTaskState::Paused));
  engine()->attachmentDownloadTaskEngine()->updateAttachmentDownloadTask(
      AttachmentDownloadTask(id, path, AttachmentDownloadTaskState::Paused));
  EXPECT_TRUE(visible().contains("Resume Attachment Download"));
  EXPECT_TRUE(visible().contains("Cancel Attachment Download"));
  EXPECT_FALSE(visible().contains("Pause Attachment Download"));
  // Saving elsewhere is not offered while a download task is under way; it returns below once the
  // file is complete.
  EXPECT_FALSE(visible().contains("Save File As..."));
  actions->resumeAttachmentDownloadAction()->trigger();
  // Resuming changes the task at once, while the download itself still needs the event loop.
  EXPECT_EQ(downloadTask(id).state(), AttachmentDownloadTaskState::Active);
  EXPECT_TRUE(visible().contains("Pause Attachment Download"));
  ASSERT_TRUE(waitForCompletedDownload(id));
  const QStringList done = visible();
  EXPECT_FALSE(done.contains("Pause Attachment Download"));
  EXPECT_FALSE(done.contains("Cancel Attachment Download"));
  EXPECT_TRUE(done.contains("Show In Folder"));
  // Still hidden with the file on disk: being downloaded is not enough, the file has to be an
  // image.
  EXPECT_FALSE(done.contains("Copy Image to Clipboard"));
  EXPECT_TRUE(done.contains("Save File As..."));

  actions->copyAttachmentLinkAction()->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("quelda:///attachment/%1").arg(id));

  // A paused upload offers resume; pausing during the checksum tells the server.
  engine()->attachmentUploadTaskEngine()->createAttachmentUploadTask(
      AttachmentUploadTask(id, "/nowhere/report.pdf", AttachmentUploadTaskState::Paused));
  engine()->attachmentUploadTaskEngine()->updateAttachmentUploadTask(
      AttachmentUploadTask(id, "/nowhere/report.pdf", AttachmentUploadTaskState::Paused));
  EXPECT_TRUE(visible().contains("Resume Attachment Upload"));
}

TEST_F(AttachmentViewsPeerTest, RegisteredActionsFillTheAttachmentMenuAndGoWithIt) {
  AttachmentActions::registerInTextMessageMenus();
  // A reference to the shared slots, so the change at the end of the test takes effect for the
  // whole process.
  auto& rows = TextMessageWidgetSlots::instance().menuRows;
  ASSERT_TRUE(rows.attachmentActions);
  auto* menu = new QObject;
  const QList<QAction*> actions = rows.attachmentActions(report.attachmentId(), ctx(), menu);
  ASSERT_EQ(actions.size(), 13);
  EXPECT_EQ(actions.at(9)->text(), QStringLiteral("Attachment Info"));
  QPointer<QAction> first = actions.first();
  delete menu;
  // The object passed as the menu owns the actions: they go with it, and nothing else has to
  // delete them.
  EXPECT_TRUE(first.isNull());
  // Clears what the registration set, so that later tests in the same process do not find it.
  rows.attachmentActions = nullptr;
}

TEST_F(AttachmentViewsPeerTest, RenameMoveAndDeleteSendOneRequestEach) {
  const qint64 id = report.attachmentId();
  attachment_actions_impl::RenameAttachmentWidget::popup(id, ctx());
  nextTurns();
  // Searches the popup's window anew on each call, so a form opened in the meantime is counted
  // too.
  const auto renameForms = [&] {
    QList<attachment_actions_impl::RenameAttachmentWidget*> forms;
    for (QWidget* widget : ctx()->hostWidgetForPopupIn()->window()->findChildren<QWidget*>()) {
      if (auto* form = dynamic_cast<attachment_actions_impl::RenameAttachmentWidget*>(widget)) forms.append(form);
    }
    return forms;
  };
  ASSERT_EQ(renameForms().size(), 1);
  auto* form = renameForms().first();
  EXPECT_EQ(form->fileNameField()->text(), "report.pdf");
  // The name in the field is still the present one, so there is nothing to send; the button comes
  // alive when the text differs.
  EXPECT_FALSE(form->renameButton()->isEnabled());
  attachment_actions_impl::RenameAttachmentWidget::popup(id, ctx());
  nextTurns();
  // A second request for the same attachment opens no second form beside the first.
  EXPECT_EQ(renameForms().size(), 1);
  form->fileNameField()->setText("final.pdf");
  EXPECT_TRUE(form->renameButton()->isEnabled());
  writeScreenshot(form->window(), "attachment_rename_form");
  form->renameButton()->click();
  // The form sends the request over the network, so its arrival at the peer has to be waited for.
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(short(NetworkMessageType::RenameAttachmentRequest)) == 1; }));
  EXPECT_EQ(peer->lastReceivedAs<RenameAttachmentRequest>(short(NetworkMessageType::RenameAttachmentRequest))
                ->attachmentFileName(),
            "final.pdf");

  // The move banner speaks English in every display language.
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    DisplayLanguageGuard shownIn(language);
    // Made while the guard holds the language, and destroyed before the guard puts the earlier one
    // back, as locals go in reverse order.
    std::unique_ptr<QWidget> shown(new attachment_actions_impl::MoveAttachmentBannerWidget(id, ctx()));
    auto* label = shown->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->text().startsWith("To move the <b>")) << int(language) << label->text().toStdString();
    EXPECT_TRUE(label->text().endsWith("</b> attachment, click the message you want to move this attachment into."))
        << int(language) << label->text().toStdString();
  }
  auto* banner = new attachment_actions_impl::MoveAttachmentBannerWidget(id, ctx());
  // The banner has no owner here: it deletes itself after the click on a message, and the cleared
  // pointer shows that.
  QPointer<QWidget> guard(banner);
  // Stands for the user's click on the target message, which is where the attachment should move.
  emit ctx()->textMessageClicked(secondMessage);
  nextTurns();
  EXPECT_TRUE(guard.isNull());
  ASSERT_TRUE(waitUntil(
      [&] { return peer->receivedCount(short(NetworkMessageType::MoveAttachmentToAnotherTextMessageRequest)) == 1; }));

  QObject menu;
  AttachmentActions* actions = AttachmentActions::createImpl(id, ctx(), &menu);
  nextTurns();
  actions->deleteAttachmentAction()->trigger();
  nextTurns();
  // Deleting asks first: the action opens a single confirmation box, which is left unanswered.
  auto boxes = ctx()->hostWidgetForPopupIn()->window()->findChildren<InteractiveConfirmationBox*>();
  ASSERT_EQ(boxes.size(), 1);
  writeScreenshot(boxes.first()->window(), "attachment_delete_confirmation");
}

TEST_F(AttachmentViewsPeerTest, TheInfoDialogShowsNameSizeAndChecksumAndCopiesThem) {
  attachment_actions_impl::AttachmentInfoDialog dialog(picture.attachmentId(), ctx());
  dialog.resize(300, 200);
  dialog.show();
  EXPECT_EQ(dialog.fileNameValue()->text(), "photo.png");
  EXPECT_EQ(dialog.fileSizeValue()->text(), DataSizeFormatter::format(picture.fileSize()));
  EXPECT_EQ(dialog.checksumValue()->text(), QString::fromLatin1(picture.fileChecksum().toHex()));
  // Forty hex digits are a checksum of 20 bytes, shown in full and not shortened for the narrow
  // dialog.
  EXPECT_EQ(dialog.checksumValue()->text().size(), 40);
  EXPECT_EQ(dialog.fileNameTitle()->textColor(), MPalette::instance(dialog.fileNameTitle())->title());
  dialog.checksumCopyButton()->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), dialog.checksumValue()->text());
  writeScreenshot(&dialog, "attachment_info_dialog");
}


namespace attachment_widget_peer_test {

// One second of a 440 Hz tone, 48 kHz mono 16-bit, as a WAV file's bytes.
QByteArray wavToneBytes() {
  const int rate = 48000;
  QByteArray samples;
  for (int i = 0; i < rate; ++i) {
    // Each of the 48,000 samples is a step of the sine at an amplitude of 8000, well inside the
    // 16-bit range of 32,767.
    const auto value = qint16(8000 * std::sin(2 * M_PI * 440 * i / rate));
    // The samples and the header numbers are copied as the machine holds them, which is the order
    // a WAV file needs where the machine is little-endian.
    samples.append(reinterpret_cast<const char*>(&value), 2);
  }
  QByteArray bytes;
  auto put32 = [&](quint32 value) { bytes.append(reinterpret_cast<const char*>(&value), 4); };
  auto put16 = [&](quint16 value) { bytes.append(reinterpret_cast<const char*>(&value), 2); };
  bytes.append("RIFF");
  // The size in the first header leaves out its own eight bytes: 36 bytes of further headers and
  // 96,000 of samples make 96,036.
  put32(quint32(36 + samples.size()));
  bytes.append("WAVEfmt ");
  // The format chunk holds 16 bytes: uncompressed samples, one channel, 48,000 samples a second,
  // 96,000 bytes a second, 2 bytes a sample and 16 bits. The numbers must agree with the samples
  // above.
  put32(16);
  put16(1);
  put16(1);
  put32(rate);
  put32(rate * 2);
  put16(2);
  put16(16);
  bytes.append("data");
  put32(quint32(samples.size()));
  return bytes + samples;
}

}  // namespace attachment_widget_peer_test

TEST_F(AttachmentViewsPeerTest, TheAttachmentWidgetChoosesItsViewByMediaTypeAndState) {
  // Stands in for the sound system, so the player needs no sound card where the test runs.
  VirtualAudioBackend sound;
  sound.addDevice(PlatformAudioDirection::Output, "speaker", "Speaker");
  MediaPlayer::setAudioBackend(&sound);
  // The player is given a pointer to a local object. The guard is declared after that object and
  // so runs before it is destroyed, also when an assertion leaves the test early.
  const auto restoreSound = qScopeGuard([] { MediaPlayer::setAudioBackend(nullptr); });
  const Attachment tone =
      peer->seedAttachment(secondMessage, "Voice note.wav", attachment_widget_peer_test::wavToneBytes(), QByteArray(), kAlice);
  const Attachment clip =
      peer->seedAttachment(secondMessage, "clip.mp4", QByteArray(2000, 'v'), pngOf(QSize(160, 90), Qt::darkBlue), kAlice);
  // These two were seeded after the fixture's sync, so a second login and sync bring them to the
  // client.
  ASSERT_TRUE(stack->loginAndSync());
  ASSERT_TRUE(waitUntil([&] { return !attachment(clip.attachmentId()).isNull() && !attachment(tone.attachmentId()).isNull(); }));

  QWidget bubble;
  bubble.resize(440, 420);
  auto* column = new QVBoxLayout(&bubble);
  using attachment_widget_impl::AttachmentWidgetImpl;
  // Makes each widget as a child of the bubble, which deletes them all at its end, and gives back
  // the concrete class so the test can see which view it chose.
  auto widgetFor = [&](qint64 id) {
    auto* widget = static_cast<AttachmentWidgetImpl*>(AttachmentWidget::createImpl(id, ctx(), &bubble));
    column->addWidget(widget);
    return widget;
  };
  AttachmentWidgetImpl* photo = widgetFor(picture.attachmentId());
  AttachmentWidgetImpl* pdf = widgetFor(report.attachmentId());
  AttachmentWidgetImpl* video = widgetFor(clip.attachmentId());
  AttachmentWidgetImpl* audio = widgetFor(tone.attachmentId());
  column->addStretch();
  bubble.show();
  EXPECT_EQ(photo->attachmentId(), picture.attachmentId());

  // The picture: the panel until the thumbnail arrives, then the thumbnail alone.
  auto* photoView = dynamic_cast<attachment_widget_impl::AttachmentStandardViewWidget*>(photo->currentView());
  ASSERT_NE(photoView, nullptr);
  ASSERT_TRUE(waitUntil([&] { return photoView->thumbnail()->isVisible(); }, 10'000));
  EXPECT_FALSE(photoView->panel()->isVisible());
  // A thumbnail never grows beyond its natural width and keeps its aspect when narrower.
  const QSize natural = photoView->thumbnail()->sizeHint();
  // Offered twice its natural width it asks for no more than its natural height, so the layout
  // leaves no empty space below it.
  EXPECT_EQ(photoView->thumbnail()->heightForWidth(natural.width() * 2), natural.height());
  // At half the width the height is halved as well; one pixel is allowed for rounding.
  EXPECT_NEAR(photoView->thumbnail()->heightForWidth(natural.width() / 2), natural.height() / 2.0, 1.0);

  // The PDF has no thumbnail: the panel with its name; the video (uploaded, with a thumbnail
  // flag) its own view.
  auto* pdfView = dynamic_cast<attachment_widget_impl::AttachmentStandardViewWidget*>(pdf->currentView());
  ASSERT_NE(pdfView, nullptr);
  EXPECT_TRUE(pdfView->panel()->isVisible());
  EXPECT_NE(dynamic_cast<attachment_widget_impl::AttachmentVideoViewWidget*>(video->currentView()), nullptr);
  nextTurns();
  writeScreenshot(&bubble, "attachment_widgets_ready");

  // The downloaded sound (small media are fetched for their thumbnails) is an inline player,
  // 400 dip wide, paused.
  if (downloadTask(tone.attachmentId()).isNull()) AttachmentDownloadHelper(tone.attachmentId(), ctx()).run();
  ASSERT_TRUE(waitForCompletedDownload(tone.attachmentId()));
  // The view is exchanged when the widget hears of the completed download, which may come after
  // the task reads Completed.
  ASSERT_TRUE(waitUntil([&] { return dynamic_cast<attachment_widget_impl::AttachmentAudioViewWidget*>(audio->currentView()); }));
  auto* audioView = static_cast<attachment_widget_impl::AttachmentAudioViewWidget*>(audio->currentView());
  EXPECT_EQ(audioView->sizeHint().width(), DpiInfo(audioView).dipToLogicalX(400));
  EXPECT_EQ(audioView->player()->state(), MediaPlayer::Paused);
  // The tone lasts one second, and the length is known here without anything having been played.
  EXPECT_EQ(audioView->player()->mediaInfo().duration(), 1);
  nextTurns();
  writeScreenshot(&bubble, "attachment_widgets_audio_downloaded");

  // The file removed from disk: the next state change brings the panel back.
  ASSERT_TRUE(QFile::remove(downloadTask(tone.attachmentId()).filePathName()));
  // Finds the audio widget's own watcher and gives it a new state. The removal of the file is not
  // noticed by itself: the widget looks for the file when the state changes.
  AttachmentStateWatcher::findInParentChainOrCreate(audio, tone.attachmentId(), ctx())
      ->setState(attachment_widget_impl::ReadyForDownloadFromServerToClient);
  EXPECT_NE(dynamic_cast<attachment_widget_impl::AttachmentStandardViewWidget*>(audio->currentView()), nullptr);

  // A click on the picture's thumbnail opens the downloaded file.
  ASSERT_TRUE(waitForCompletedDownload(picture.attachmentId()));
  QList<QString> opened;
  QObject::connect(ctx(), &ViewContext::openAttachmentFileRequested, &bubble,
                   [&](const AttachmentDownloadTask& task) { opened.append(task.filePathName()); });
  QTest::mouseClick(photoView->thumbnail(), Qt::LeftButton);
  EXPECT_TRUE(waitUntil([&] { return opened.size() == 1; }));
  // The path handed out for opening is the one the download task holds, the copy in the media
  // cache.
  EXPECT_EQ(opened.value(0), downloadTask(picture.attachmentId()).filePathName());

  // An attachment that does not exist: hidden for good, with the reason logged.
  LogCapture log;
  // Made without a parent, so the pointer owns it. The id belongs to no seeded attachment.
  std::unique_ptr<AttachmentWidget> missing(AttachmentWidget::createImpl(987654, ctx(), nullptr));
  EXPECT_TRUE(missing->isHidden());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Attachment not found by attachmentId=987654."));
}

}  // namespace attachment_views_peer_test

namespace attachment_views_peer_test {

namespace {

// Moves the manual clock a second at a time, with the sockets' events served between the steps.
void advanceClockServingEvents(ManualTime& time, qint64 millis) {
  // The last step may be shorter: 2500 goes as 1000, 1000 and 500. With 0 the clock stays and only
  // the closing turns are served. One large jump would leave the sockets no chance to answer
  // between timers that fall due.
  for (; millis > 0; millis -= 1000) {
    time.advance(qMin<qint64>(millis, 1000));
    QCoreApplication::processEvents();
  }
  nextTurns();
}

// A fetcher's picture of 8 MiB for the attachment, as it arrives from the server.
void thumbnailArrives(attachment_thumbnail_cache_impl::AttachmentThumbnailCacheImpl* impl, qint64 attachmentId,
                      const DpiInfo& dpi) {
  // Made once and shared by every call. At 4 bytes a pixel, 2048 × 1024 pixels are exactly 8 MiB.
  static const QImage eightMebibytes = [] {
    QImage image(2048, 1024, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    return image;
  }();
  // Calls the slot by its name, as a fetcher's signal would. The direct connection means the item
  // is stored on return, and a name or argument type that does not match makes the call return
  // false and the check fail.
  ASSERT_TRUE(QMetaObject::invokeMethod(
      impl, "onFetcherSucceeded", Qt::DirectConnection,
      Q_ARG(attachment_thumbnail_cache_impl::AttachmentThumbnailCacheItemKey,
            attachment_thumbnail_cache_impl::AttachmentThumbnailCacheItemKey(attachmentId, dpi)),
      Q_ARG(QImage, eightMebibytes)));
}

// The weight of one such picture, 8,388,608 bytes; the cache's limits are tested in multiples of
// it.
constexpr qint64 kEightMebibytes = 2048 * 1024 * 4;

}  // namespace

// A list makes a row's widget in a bubble already on screen as the row comes into view, and shows
// it: the widget shows nothing before, and then comes whole, its view shown with it and as high as
// it stays over the turns that follow, measured as a layout measures it; hidden again by the list,
// it stays hidden.
TEST_F(AttachmentViewsPeerTest, AWidgetMadeInAShownBubbleComesWholeWhenItsOwnerShowsIt) {
  QWidget bubble;
  bubble.resize(440, 300);
  // The bubble is on screen before any widget is made in it. Qt leaves a child added to a visible
  // parent hidden until it is shown, which is the case the test is about.
  bubble.show();
  // Measures through the item class that layouts use. It counts a hidden widget as empty, hence
  // the 0, and it asks for the height at a given width where the widget has one.
  const auto heightAt = [](QWidget* widget, int width) {
    QWidgetItemV2 item(widget);
    if (item.isEmpty()) return 0;
    return item.hasHeightForWidth() ? item.heightForWidth(width) : item.sizeHint().height();
  };
  for (const Attachment& file : {report, evil, secondReport}) {
    auto* widget = static_cast<attachment_widget_impl::AttachmentWidgetImpl*>(
        AttachmentWidget::createImpl(file.attachmentId(), ctx(), &bubble));
    EXPECT_FALSE(widget->isVisible()) << file.fileName().toStdString();
    widget->show();
    ASSERT_NE(widget->currentView(), nullptr);
    EXPECT_TRUE(widget->currentView()->isVisible()) << file.fileName().toStdString();
    const int height = heightAt(widget, 400);
    EXPECT_GT(height, 0) << file.fileName().toStdString();
    nextTurns();
    // The same height after the pending events: a view that changed only then would make the
    // list's rows jump.
    EXPECT_EQ(heightAt(widget, 400), height) << file.fileName().toStdString();
    // The row dropped far from the part shown: what its state does then shows it no more.
    widget->hide();
    AttachmentStateWatcher::findInParentChainOrCreate(widget, file.attachmentId(), ctx())
        ->setState(attachment_widget_impl::DownloadFromServerToClientPaused);
    // Asks for the widget's own hidden flag, which a visible parent does not influence: a change
    // of state must not undo what the list did.
    EXPECT_TRUE(widget->isHidden()) << file.fileName().toStdString();
  }
}

TEST_F(AttachmentViewsPeerTest, AFetcherWithoutAnAnswerGivesUpAfterFifteenSeconds) {
  // A name that is not media, so the file is not downloaded for a thumbnail; the server's
  // thumbnail is the only source the fetcher has.
  const Attachment drawing =
      peer->seedAttachment(secondMessage, "drawing.bin", QByteArray(300, 'd'), pngOf(QSize(60, 40), Qt::red), kAlice);
  ASSERT_TRUE(stack->loginAndSync());
  ASSERT_TRUE(waitUntil([&] { return !attachment(drawing.attachmentId()).isNull(); }));
  // The server takes the question and never answers it.
  peer->setMessageHandler(short(NetworkMessageType::AttachmentThumbnailRequest), [](PeerLink&, const NetworkMessage&) {});
  // Taken over after the login and sync, which run on real time; from here on the test alone moves
  // the clock.
  ManualTime time(QDateTime::currentMSecsSinceEpoch());
  auto* impl = static_cast<attachment_thumbnail_cache_impl::AttachmentThumbnailCacheImpl*>(
      AttachmentThumbnailCache::instance(ctx()));
  const DpiInfo dpi;
  const attachment_thumbnail_cache_impl::AttachmentThumbnailCacheItemKey key(drawing.attachmentId(), dpi);
  const auto fetchingState = [&] { return impl->items().value(key).fetchingState(); };
  EXPECT_TRUE(impl->attachmentThumbnail(drawing.attachmentId(), dpi).isNull());
  // The question must have reached the peer before the clock moves, or the time would pass before
  // there is anything to answer.
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(short(NetworkMessageType::AttachmentThumbnailRequest)) == 1; }));

  // Stops one second before the limit, where the fetcher must still be waiting; the 1100
  // milliseconds that follow go past it by a tenth of a second.
  advanceClockServingEvents(time, attachment_thumbnail_cache_impl::AttachmentThumbnailFetcher::FetcherTimeoutMillis - 1000);
  EXPECT_EQ(fetchingState(), attachment_thumbnail_cache_impl::AttachmentThumbnailCacheItem::InProgress);
  advanceClockServingEvents(time, 1100);
  EXPECT_EQ(fetchingState(), attachment_thumbnail_cache_impl::AttachmentThumbnailCacheItem::Failed);
  EXPECT_TRUE(impl->attachmentThumbnail(drawing.attachmentId(), dpi).isNull());
  // Asking again for a failed item gives nothing and starts no second request.
  EXPECT_EQ(peer->receivedCount(short(NetworkMessageType::AttachmentThumbnailRequest)), 1) << "a failed item waits";
}

TEST_F(AttachmentViewsPeerTest, UntouchedThumbnailsGoOnlyOnceTheCacheWeighsThirtyTwoMebibytes) {
  using attachment_thumbnail_cache_impl::AttachmentThumbnailCacheImpl;
  using attachment_thumbnail_cache_impl::AttachmentThumbnailCacheItemKey;
  // Offline, so that the long stretches of manual time trouble no connection.
  stack->network()->logout();
  ManualTime time(QDateTime::currentMSecsSinceEpoch());
  auto* impl = static_cast<AttachmentThumbnailCacheImpl*>(AttachmentThumbnailCache::instance(ctx()));
  const DpiInfo dpi;
  // The first item starts the expiry ticks; the others come as fetchers' results of 8 MiB each.
  EXPECT_TRUE(impl->attachmentThumbnail(report.attachmentId(), dpi).isNull());
  // Without a running timer nothing would ever be dropped, and the checks that items stay would
  // prove nothing.
  ASSERT_TRUE(impl->expiryTimer()->isActive());
  const auto arrive = [&](qint64 id) { thumbnailArrives(impl, id, dpi); };
  // Sorted, so that the comparisons do not depend on the order in which the cache holds its keys.
  const auto ids = [&] {
    QList<qint64> result;
    for (const AttachmentThumbnailCacheItemKey& key : impl->items().keys()) result.append(key.attachmentId());
    std::sort(result.begin(), result.end());
    return result;
  };
  for (qint64 id : {9001, 9002, 9003}) arrive(id);
  EXPECT_GE(impl->sizeInBytes(), 3 * kEightMebibytes);
  // Three pictures weigh 24 MiB, below the limit of 32; the fourth brings the cache to it.
  EXPECT_LT(impl->sizeInBytes(), AttachmentThumbnailCacheImpl::MaxSizeBytes);

  // Below the limit nothing goes, however old.
  advanceClockServingEvents(time, 6 * 60'000);
  EXPECT_EQ(ids(), QList<qint64>({report.attachmentId(), 9001, 9002, 9003}));

  // At the limit, the next tick takes what was not asked for in five minutes.
  arrive(9004);
  // Asking for the first picture counts as a use. It is as old as 9002 and 9003, so it alone of
  // the three survives the next tick.
  EXPECT_FALSE(impl->attachmentThumbnail(9001, dpi).isNull());
  advanceClockServingEvents(time, AttachmentThumbnailCacheImpl::ExpiryIntervalMillis - 2000);
  // The limit is reached, but nothing is dropped until the timer's tick, which is still two
  // seconds away.
  EXPECT_EQ(ids().size(), 5);
  advanceClockServingEvents(time, 3000);
  // The PDF's empty item, 9002 and 9003 were untouched for over six minutes. Left are the picture
  // just asked for and the one that has just arrived.
  EXPECT_EQ(ids(), QList<qint64>({9001, 9004}));
}

// Five minutes untouched are time that passed, whatever the wall clock shows meanwhile.
TEST_F(AttachmentViewsPeerTest, AChangeOfTheWallClockNeitherDropsNorKeepsUntouchedThumbnails) {
  using attachment_thumbnail_cache_impl::AttachmentThumbnailCacheImpl;
  stack->network()->logout();
  ManualTime time(QDateTime::currentMSecsSinceEpoch());
  auto* impl = static_cast<AttachmentThumbnailCacheImpl*>(AttachmentThumbnailCache::instance(ctx()));
  const DpiInfo dpi;
  EXPECT_TRUE(impl->attachmentThumbnail(report.attachmentId(), dpi).isNull());
  for (qint64 id : {9001, 9002, 9003, 9004}) thumbnailArrives(impl, id, dpi);
  // The cache must weigh enough from the start; below the limit nothing is dropped and the wall
  // clock could not matter.
  ASSERT_GE(impl->sizeInBytes(), AttachmentThumbnailCacheImpl::MaxSizeBytes);

  // A day ahead by the wall clock. If ages were read from it, the next tick would take every item.
  time.setWallClock(time.now() + 86'400'000);
  advanceClockServingEvents(time, AttachmentThumbnailCacheImpl::ExpiryIntervalMillis + 1000);
  // The PDF's item and the four pictures, all younger than the lifetime in time that has really
  // passed.
  EXPECT_EQ(impl->items().size(), 5) << "the clock set a day ahead";

  // Takes back the day and one hour more, so the clock stands an hour behind. Ages read from it
  // would be negative and keep every item.
  time.setWallClock(time.now() - 86'400'000 - 3'600'000);
  // The lifetime plus one interval, so a tick falls after the items have grown too old, wherever
  // in the interval the clock stands.
  advanceClockServingEvents(time, AttachmentThumbnailCacheImpl::ItemLifetimeMillis +
                                      AttachmentThumbnailCacheImpl::ExpiryIntervalMillis);
  EXPECT_TRUE(impl->items().isEmpty()) << "five minutes later, the clock set back an hour";
}

TEST_F(AttachmentViewsPeerTest, FailedThumbnailsAreForgottenAtLoginAndAnnounced) {
  using attachment_thumbnail_cache_impl::AttachmentThumbnailCacheItem;
  auto* impl = static_cast<attachment_thumbnail_cache_impl::AttachmentThumbnailCacheImpl*>(
      AttachmentThumbnailCache::instance(ctx()));
  const DpiInfo dpi;
  // The PDF has nothing to fetch from; the picture's thumbnail comes from the server.
  impl->attachmentThumbnail(report.attachmentId(), dpi);
  impl->attachmentThumbnail(picture.attachmentId(), dpi);
  // Waits until one item has failed and the other is complete, as the login below must treat the
  // two differently.
  ASSERT_TRUE(waitUntil([&] {
    return impl->items().value({report.attachmentId(), dpi}).fetchingState() == AttachmentThumbnailCacheItem::Failed &&
           impl->items().value({picture.attachmentId(), dpi}).fetchingState() == AttachmentThumbnailCacheItem::Completed;
  }, 10'000));

  // Set after the fetching has settled, so what it records comes from the logout and the login.
  QSignalSpy changed(impl, &AttachmentThumbnailCache::changed);
  stack->network()->logout();
  nextTurns();
  EXPECT_TRUE(impl->items().contains({report.attachmentId(), dpi})) << "logging out forgets nothing";
  ASSERT_TRUE(stack->loginAndSync());
  EXPECT_FALSE(impl->items().contains({report.attachmentId(), dpi}));
  // Only the failure is forgotten; a finished thumbnail needs no new fetch and stays through the
  // login.
  EXPECT_TRUE(impl->items().contains({picture.attachmentId(), dpi}));
  QList<qint64> announced;
  // The signal's first argument is the attachment's id. Views need the signal for the forgotten
  // item, as it is what makes them ask again.
  for (const QList<QVariant>& arguments : changed) announced.append(arguments.first().toLongLong());
  EXPECT_TRUE(announced.contains(report.attachmentId()));
}

// A download whose file cannot be written says so in the attachment's own place, with why, after
// its task and downloader are gone; its error mark and its name start nothing, and once the place
// can be written a new download brings the file.
TEST_F(AttachmentViewsPeerTest, ADownloadThatCannotBeWrittenSaysWhyInItsPlaceBehindAMarkThatIsOnlyAMark) {
  const qint64 id = report.attachmentId();
  const QString downloads = AttachmentDownloadLocator::downloadsDir();
  QDir(downloads).removeRecursively();
  // The parent folder has to exist, or the blocking file could not be created in the next step.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(downloads).absolutePath()));
  QFile blocker(downloads);  // a file where the download folder should be
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // Takes the blocking file away however the test ends, as the same path serves the other tests'
  // downloads.
  const auto unblock = qScopeGuard([&] { QFile::remove(downloads); });

  QWidget page;
  // The page gets its watcher first, so the button, the info line and the name below share it.
  auto* watcher = AttachmentStateWatcher::findInParentChainOrCreate(&page, id, ctx());
  auto* layout = new QHBoxLayout(&page);
  auto* button = new AttachmentStateWidget(id, ctx(), false, &page);
  auto* info = new attachment_widget_impl::AttachmentInfoLabel(id, ctx(), &page);
  auto* name = new attachment_widget_impl::AttachmentNameLabel(id, ctx(), &page);
  layout->addWidget(button);
  layout->addWidget(name);
  layout->addWidget(info, 1);
  page.resize(700, 60);
  page.show();

  LogCapture log;
  AttachmentDownloadHelper(id, ctx()).run();
  ASSERT_TRUE(waitUntil([&] { return watcher->state() == attachment_widget_impl::DownloadFromServerToClientFailed; }));
  // The downloader and its task go; the attachment goes on saying why.
  ASSERT_TRUE(waitUntil([&] {
    return !stack->model()->attachmentDownloaderPool()->findAttachmentDownloaderByAttachmentId(id) &&
           downloadTask(id).isNull();
  }));
  nextTurns();
  // Worked out anew with neither task nor downloader left: the failure has to be remembered apart
  // from them, or the state would fall back to ready for download.
  watcher->updateState();
  nextTurns();
  EXPECT_EQ(watcher->state(), attachment_widget_impl::DownloadFromServerToClientFailed);
  // The line joins the state's text and the reason with a middle dot, while the tooltip gives the
  // reason alone.
  EXPECT_EQ(info->text(), QStringLiteral("Download from server to client failed. \u00B7 The file cannot be written: ") +
                              downloads);
  EXPECT_EQ(info->toolTip(), QStringLiteral("The file cannot be written: ") + downloads);
  ASSERT_EQ(button->currentControl()->objectName(), attachment_widget_impl::kFailedButtonName);
  writeScreenshot(&page, "attachment_download_cannot_be_written");
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Cannot create directory: ") + downloads));

  EXPECT_FALSE(name->isClickable());

  // The place is freed before the clicks, so a download started by one of them would succeed and
  // be seen by the checks that follow.
  QFile::remove(downloads);
  QTest::mouseClick(button->currentControl(), Qt::LeftButton);
  QTest::mouseClick(name, Qt::LeftButton);
  nextTurns();
  EXPECT_EQ(stack->model()->attachmentDownloaderPool()->findAttachmentDownloaderByAttachmentId(id), nullptr);
  EXPECT_TRUE(downloadTask(id).isNull());
  EXPECT_EQ(watcher->state(), attachment_widget_impl::DownloadFromServerToClientFailed);

  AttachmentDownloadHelper(id, ctx()).run();
  ASSERT_TRUE(waitForCompletedDownload(id));
  ASSERT_TRUE(waitUntil([&] { return watcher->state() == attachment_widget_impl::DownloadedFromServerToClient; }));
  // The success wipes the remembered reason, so the info line and its tooltip no longer speak of
  // it.
  EXPECT_TRUE(watcher->downloadFailureText().isEmpty());
  EXPECT_EQ(info->toolTip(), QString());
}

TEST_F(AttachmentViewsPeerTest, SaveAsDownloadsIntoTheChosenFileAndRemembersItsFolder) {
  QTemporaryDir elsewhere;
  ASSERT_TRUE(elsewhere.isValid());
  QStringList suggestions;
  QString answer;
  // Takes the place of the file dialog: it notes the path proposed and returns the current answer.
  // An empty answer stands for a cancelled dialog. The answer is captured by reference, so the
  // test changes it between the triggers.
  FileChooser::setSaveFileChooser([&](QWidget*, const QString&, const QString& suggested) {
    suggestions.append(suggested);
    return answer;
  });
  // The chooser refers to this test's locals, so it must not outlive them.
  const auto restore = qScopeGuard([] { FileChooser::setSaveFileChooser(nullptr); });
  QObject menu;
  AttachmentActions* actions = AttachmentActions::createImpl(report.attachmentId(), ctx(), &menu);
  nextTurns();
  ASSERT_TRUE(actions->saveAttachmentFileAsAction()->isEnabled());

  // Cancelled: nothing happens.
  actions->saveAttachmentFileAsAction()->trigger();
  ASSERT_EQ(suggestions.size(), 1);
  EXPECT_TRUE(suggestions.first().endsWith("/report.pdf"));
  EXPECT_TRUE(downloadTask(report.attachmentId()).isNull());

  // Chosen: the file is downloaded there and its folder is where the next question starts.
  answer = elsewhere.filePath("kept report.pdf");
  actions->saveAttachmentFileAsAction()->trigger();
  // The chosen path is used exactly as given, neither numbered nor moved to the downloads folder.
  EXPECT_EQ(downloadTask(report.attachmentId()).filePathName(), answer);
  ASSERT_TRUE(waitForCompletedDownload(report.attachmentId()));
  QFile saved(answer);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), QByteArray(5000, 'r'));
  nextTurns();
  actions->saveAttachmentFileAsAction()->trigger();
  ASSERT_EQ(suggestions.size(), 3);
  // The folder is remembered but the changed name is not: the proposal is the attachment's own
  // name in the last chosen folder.
  EXPECT_EQ(suggestions.last(), QDir(elsewhere.path()).filePath("report.pdf"));
}

// A file dialog without an existing folder of its own opens in the folder that the process's last
// one showed: another profile's media cache, say. Each save dialog of a picture starts where the
// profile saves instead, unless the picture's own folder (or the pictures folder for a picture in
// memory) is a place of the user's.
TEST_F(AttachmentViewsPeerTest, SaveDialogsStartWhereTheProfileSavesNeverInACache) {
  QTemporaryDir otherProfilesCache;
  QTemporaryDir downloads;
  QTemporaryDir usersFolder;
  QTemporaryDir chosen;
  {
    // Leaves a foreign folder as the last one visited in this process, which is where Qt would
    // open a dialog that is given no existing folder.
    QFileDialog visited;
    visited.setDirectory(otherProfilesCache.path());
  }
  Profile* profile = ctx()->profile();
  const FoldersConfig stored = FoldersConfig::getFrom(profile);
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  const QString systemDownloads = FoldersConfig::defaultDownloadDirPath();
  // The guard below deletes this folder with all it holds, so the test goes on only where there
  // was none before.
  ASSERT_FALSE(QFileInfo::exists(pictures));
  const auto restore = qScopeGuard([&] {
    stored.saveTo(profile);
    QDir(pictures).removeRecursively();
  });
  // Starts from the stored settings each time, so the download folder is the only thing changed,
  // and serves a turn for those who follow the settings.
  auto setDownloadFolder = [&](const QString& folder) {
    FoldersConfig folders = stored;
    folders.setDownloadDirPath(folder);
    folders.saveTo(profile);
    nextTurns();
  };
  auto writePicture = [](const QString& path) {
    EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    EXPECT_TRUE(QImage(QSize(32, 20), QImage::Format_RGB32).save(path, "PNG"));
    return path;
  };
  const QString cached =
      writePicture(AttachmentDownloadLocator::inMediaCacheDir(picture.attachmentId(), ctx()) + "/photo.png");
  const QString usersPicture = writePicture(usersFolder.filePath("holiday.png"));
  const QImage inMemory = QImage(QSize(20, 32), QImage::Format_RGB32);

  // The viewer's save dialog, as the user sees it: where it starts and the name it proposes.
  struct Shown {
    QString folder;
    QString file;
  };
  // Opens the viewer's dialog, notes where it starts, answers it and returns what was seen. The
  // folder and file are read before the answer, since the dialog may be gone afterwards.
  auto openSaveDialog = [&](FileViewer* viewer, const std::function<void(QFileDialog*)>& answer) {
    viewer->setViewContext(ctx());
    // The action has to return with the dialog still open, as the dialog is looked for right after
    // it; one that ran its own loop would block here.
    static_cast<file_viewer_impl::ImageViewer*>(viewer)->actions()->saveAction()->trigger();
    QFileDialog* dialog = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* found = qobject_cast<QFileDialog*>(widget); found && found->isVisible()) dialog = found;
    }
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return Shown();
    const Shown shown{dialog->directory().absolutePath(), dialog->selectedFiles().value(0)};
    answer(dialog);
    nextTurns();
    return shown;
  };
  auto reject = [](QFileDialog* dialog) { dialog->reject(); };

  setDownloadFolder(downloads.path());
  // Each viewer is made by a function, so it is created in its turn of the loop, after the folders
  // its case needs have been set up.
  const struct {
    const char* name;
    std::function<FileViewer*()> open;
    bool picturesExist;
    QString folder;
    QString file;
  } cases[] = {
      {"a picture in the profile's media cache", [&] { return FileViewer::createInstance(cached, nullptr); }, false,
       downloads.path(), "photo.png"},
      {"a picture in a folder of the user's", [&] { return FileViewer::createInstance(usersPicture, nullptr); },
       false, usersFolder.path(), "holiday.png"},
      {"a picture in memory without a pictures folder",
       [&] { return FileViewer::createInstance(inMemory, "Picture", nullptr); }, false, downloads.path(),
       "image.png"},
      {"a picture in memory with a pictures folder",
       [&] { return FileViewer::createInstance(inMemory, "Picture", nullptr); }, true, pictures, "image.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The folder stays once it is made. The one case that needs it comes last, so the earlier ones
    // run without it.
    if (c.picturesExist) {
      ASSERT_TRUE(QDir().mkpath(pictures));
    }
    std::unique_ptr<FileViewer> viewer(c.open());
    const Shown shown = openSaveDialog(viewer.get(), reject);
    EXPECT_EQ(shown.folder, QDir(c.folder).absolutePath());
    EXPECT_EQ(shown.file, QDir(c.folder).absoluteFilePath(c.file));
  }

  // The folder the user saves into is where the next save dialog of the profile starts.
  {
    std::unique_ptr<FileViewer> viewer(FileViewer::createInstance(cached, nullptr));
    openSaveDialog(viewer.get(), [&](QFileDialog* dialog) {
      dialog->selectFile(chosen.filePath("kept.png"));
      // QFileDialog makes accept() protected, while in QDialog it is public; the cast reaches the
      // same virtual method.
      static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_TRUE(QFileInfo::exists(chosen.filePath("kept.png")));
  }
  {
    std::unique_ptr<FileViewer> viewer(FileViewer::createInstance(cached, nullptr));
    // The same cached picture as before, but the dialog now starts where the last one saved, not
    // in the download folder set earlier.
    EXPECT_EQ(openSaveDialog(viewer.get(), reject).folder, QDir(chosen.path()).absolutePath());
  }

  // With no download folder on disk at all, an attachment's dialog starts in the nearest folder
  // above the system's, not in the cache either.
  setDownloadFolder(downloads.filePath("gone"));
  // Now neither the configured folder nor the system's exists, and the home folder is the nearest
  // one left above it.
  QDir(systemDownloads).removeRecursively();
  auto* dialog = new attachment_actions_impl::SaveAttachmentFileAsDialog(report.attachmentId(), ctx());
  EXPECT_EQ(dialog->directory().absolutePath(), QDir::homePath());
  delete dialog;
}

// ---------------------------------------------------------------------------------------------
// What another user sends is hostile: tiny pictures that claim huge canvases, and names that
// show in another order than they are stored.

TEST(AttachmentMoviePlanTest, TheCanvasAndFrameCountDecideHowAnAnimationPlays) {
  using attachment_widget_impl::MoviePlan;
  using attachment_widget_impl::Utils;
  QTemporaryDir dir;
  // At 4 bytes a pixel, a frame of 2048 × 2048 is 16 MiB and still plays, and one more row makes
  // it a still. Kept frames may reach 64 MiB: 16 frames of 1024 × 1024 fill that exactly, and the
  // 17th means playing without a cache.
  const struct {
    const char* name;
    QByteArray content;
    MoviePlan plan;
  } cases[] = {
      // 959 bytes that would be 1.4 GB decoded whole: one frame alone is over the frame budget.
      {"attack.gif", hostile_pictures::animatedGif({3000, 3000}, 40), MoviePlan::Still},
      {"wide.gif", hostile_pictures::animatedGif({2048, 2049}, 2), MoviePlan::Still},
      // 4 MB a frame, 160 MB together: played a frame at a time.
      {"large.gif", hostile_pictures::animatedGif({1000, 1000}, 40), MoviePlan::PlayUncached},
      {"frame budget.gif", hostile_pictures::animatedGif({2048, 2048}, 5), MoviePlan::PlayUncached},
      // Within the cache budget, to the byte.
      {"cache budget.gif", hostile_pictures::animatedGif({1024, 1024}, 16), MoviePlan::PlayCached},
      {"over cache budget.gif", hostile_pictures::animatedGif({1024, 1024}, 17), MoviePlan::PlayUncached},
      {"small.gif", hostile_pictures::animatedGif({100, 100}, 40), MoviePlan::PlayCached},
      {"not a picture.gif", QByteArray("GIF89a but nothing else"), MoviePlan::Still},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile file(dir.filePath(c.name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.content);
    file.close();
    EXPECT_EQ(Utils::moviePlan(SafePicture::fromFile(file.fileName())), c.plan);
  }
  // Holds the size quoted in the table: the point of the case is how few bytes can claim so much.
  EXPECT_EQ(hostile_pictures::animatedGif({3000, 3000}, 40).size(), 959);
}

TEST_F(AttachmentViewsPeerTest, AnimatedThumbnailsPlayWithinTheirMemoryBudget) {
  const Attachment attack =
      peer->seedAttachment(secondMessage, "attack.gif", hostile_pictures::animatedGif({3000, 3000}, 40), QByteArray(), kAlice);
  const Attachment large =
      peer->seedAttachment(secondMessage, "large.gif", hostile_pictures::animatedGif({1000, 1000}, 40), QByteArray(), kAlice);
  const Attachment small =
      peer->seedAttachment(secondMessage, "small.gif", hostile_pictures::animatedGif({100, 100}, 40), QByteArray(), kAlice);
  ASSERT_TRUE(stack->loginAndSync());
  // Waits for the last one seeded, as the test goes on to use all three.
  ASSERT_TRUE(waitUntil([&] { return !attachment(small.attachmentId()).isNull(); }));

  // Hidden thumbnails: an animation is made but not started, so the test steps its frames itself.
  QWidget page;
  using attachment_widget_impl::AttachmentThumbnailWidget;
  // Makes a thumbnail widget and waits for the three things it needs to decide on an animation:
  // the file, the still thumbnail and the facts read from the file. The closing turns let it act
  // on them.
  auto thumbnailOf = [&](const Attachment& gif) {
    auto* thumbnail = new AttachmentThumbnailWidget(gif.attachmentId(), ctx(), &page);
    // Small media come down by themselves for their thumbnails, without a click.
    EXPECT_TRUE(waitForCompletedDownload(gif.attachmentId())) << gif.fileName().toStdString();
    EXPECT_TRUE(waitUntil([&] { return !thumbnail->thumbnailImage().isNull(); }, 20'000)) << gif.fileName().toStdString();
    // How it may play is learnt from the file aside.
    const QString file = downloadTask(gif.attachmentId()).filePathName();
    EXPECT_TRUE(waitUntil([&] { return PictureFileFactsCache::instance(ctx())->facts(file).has_value(); }))
        << gif.fileName().toStdString();
    nextTurns();
    return thumbnail;
  };
  AttachmentThumbnailWidget* attackThumbnail = thumbnailOf(attack);
  AttachmentThumbnailWidget* largeThumbnail = thumbnailOf(large);
  AttachmentThumbnailWidget* smallThumbnail = thumbnailOf(small);

  // The claimed canvas alone is too large for an animation: the still thumbnail stays.
  EXPECT_EQ(attackThumbnail->movie(), nullptr);
  // The frames of 100 × 100 weigh 1.6 MB together and are all kept; those of 1000 × 1000 are
  // decoded again on every round.
  ASSERT_NE(smallThumbnail->movie(), nullptr);
  EXPECT_EQ(smallThumbnail->movie()->cacheMode(), QMovie::CacheAll);
  ASSERT_NE(largeThumbnail->movie(), nullptr);
  EXPECT_EQ(largeThumbnail->movie()->cacheMode(), QMovie::CacheNone);

  // Every frame of the large one shown: what stays held is a frame or two, far from the 160 MB
  // of all frames.
  QMovie* movie = largeThumbnail->movie();
  ASSERT_EQ(movie->frameCount(), 40);
  movie->setPaused(true);  // no timer moves it on between the steps
  // Measured with the movie already made, so the difference is what stepping through its frames
  // adds.
  const qint64 before = heapBytesInUse();
  qint64 highest = before;
  QSet<int> shownFrames;
  for (int step = 0; step < 40; ++step) {
    EXPECT_TRUE(movie->jumpToNextFrame()) << step;
    shownFrames.insert(movie->currentFrameNumber());
    // The peak counts, not the end: frames held for a while and then freed would not show in a
    // last measurement.
    highest = qMax(highest, heapBytesInUse());
  }
  // Every frame was really decoded; a movie stuck on one of them would stay within the budget too.
  EXPECT_EQ(shownFrames.size(), 40);
  // 48 MiB leaves room for several frames of 4 MB and still lies far below what keeping all 40
  // would take.
  EXPECT_LT(highest - before, 48LL * 1024 * 1024);
}

TEST_F(AttachmentViewsPeerTest, APictureThatCannotBeShownSaysWhyInItsPanel) {
  // A small file whose header claims 100,000 × 100,000 pixels: it has to be refused on the claim,
  // before memory for the pixels is asked for.
  const Attachment huge =
      peer->seedAttachment(secondMessage, "huge.png", hostile_pictures::pngClaiming({100000, 100000}), QByteArray(), kAlice);
  // Named as a JPEG but filled with one repeated letter, so no picture can be read from it and no
  // size can be given.
  const Attachment broken =
      peer->seedAttachment(secondMessage, "broken.jpg", QByteArray(700, 'j'), QByteArray(), kAlice);
  ASSERT_TRUE(stack->loginAndSync());
  ASSERT_TRUE(waitUntil([&] { return !attachment(broken.attachmentId()).isNull(); }));

  QWidget bubble;
  bubble.resize(520, 200);
  auto* column = new QVBoxLayout(&bubble);
  using attachment_widget_impl::AttachmentStandardViewWidget;
  using attachment_widget_impl::AttachmentWidgetImpl;
  const struct {
    Attachment attachment;
    QString reason;
  } cases[] = {
      {huge, "This picture cannot be shown: it is too large (100000 × 100000 pixels)."},
      {broken, "This picture cannot be shown: the file is damaged or not a picture."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attachment.fileName().toStdString());
    auto* widget = static_cast<AttachmentWidgetImpl*>(AttachmentWidget::createImpl(c.attachment.attachmentId(), ctx(), &bubble));
    column->addWidget(widget);
    bubble.show();
    auto* view = dynamic_cast<AttachmentStandardViewWidget*>(widget->currentView());
    ASSERT_NE(view, nullptr);
    // Downloaded by itself for its thumbnail; no thumbnail can be made of it, so the panel stays
    // and its info line tells why.
    ASSERT_TRUE(waitForCompletedDownload(c.attachment.attachmentId()));
    auto* info = view->panel()->findChild<attachment_widget_impl::AttachmentInfoLabel*>();
    ASSERT_NE(info, nullptr);
    // The reason is added after the file has been read, so the line shows the size alone at first.
    // The wait looks at the end of the text, and the whole is compared after it.
    ASSERT_TRUE(waitUntil([&] { return info->text().endsWith(c.reason); }, 10'000)) << info->text().toStdString();
    EXPECT_EQ(info->text(), DataSizeFormatter::format(c.attachment.fileSize()) + " · " + c.reason);
    EXPECT_EQ(info->toolTip(), c.reason);
    EXPECT_TRUE(view->panel()->isVisible());
    EXPECT_FALSE(view->thumbnail()->isVisible());
  }
  // An ordinary downloaded picture says nothing of the kind.
  AttachmentDownloadHelper(picture.attachmentId(), ctx()).run();
  ASSERT_TRUE(waitForCompletedDownload(picture.attachmentId()));
  QWidget other;
  attachment_widget_impl::AttachmentInfoLabel fine(picture.attachmentId(), ctx(), &other);
  EXPECT_EQ(fine.text(), DataSizeFormatter::format(picture.fileSize()));
  EXPECT_TRUE(fine.toolTip().isEmpty());
  nextTurns();
  writeScreenshot(&bubble, "attachment_pictures_that_cannot_be_shown");
}

// Reading a picture from another user may take far longer than a frame (an SVG is read whole): the
// info line shows the state at once and what the file says once it has been read aside, for each
// file once while it stays the same.
TEST_F(AttachmentViewsPeerTest, APicturesWordsFollowOnceItsFileIsReadAside) {
  const Attachment huge =
      peer->seedAttachment(secondMessage, "claims.png", hostile_pictures::pngClaiming({90000, 90000}), QByteArray(), kAlice);
  ASSERT_TRUE(stack->loginAndSync());
  ASSERT_TRUE(waitUntil([&] { return !attachment(huge.attachmentId()).isNull(); }));
  AttachmentDownloadHelper(huge.attachmentId(), ctx()).run();
  ASSERT_TRUE(waitForCompletedDownload(huge.attachmentId()));
  const QString size = DataSizeFormatter::format(huge.fileSize());
  const QString reason = "This picture cannot be shown: it is too large (90000 × 90000 pixels).";

  QWidget host;
  using attachment_widget_impl::AttachmentInfoLabel;
  auto* first = new AttachmentInfoLabel(huge.attachmentId(), ctx(), &host);
  // Right after construction the line shows the size and no reason: the reading has not been
  // waited for.
  EXPECT_EQ(first->text(), size) << "the file was read where the line was made";
  ASSERT_TRUE(waitUntil([&] { return first->text() == size + " · " + reason; }, 10'000)) << first->text().toStdString();
  // Known for the profile: the next line says it at once.
  AttachmentInfoLabel second(huge.attachmentId(), ctx(), &host);
  // Compared without any wait: the facts come from the cache that the first line filled.
  EXPECT_EQ(second.text(), size + " · " + reason);

  // The file changed: read again, aside.
  const QString file = downloadTask(huge.attachmentId()).filePathName();
  {
    QFile changed(file);
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The same path with new bytes, now a proper small picture. What was learnt from the earlier
    // content must not be used for it.
    changed.write(pngOf(QSize(30, 20), Qt::blue));
  }
  AttachmentInfoLabel third(huge.attachmentId(), ctx(), &host);
  // The old reason does not show even for a moment, although the path is still the one it was
  // learnt for.
  EXPECT_EQ(third.text(), size);
  ASSERT_TRUE(waitUntil([&] { return PictureFileFactsCache::instance(ctx())->facts(file).has_value(); }));
  EXPECT_EQ(PictureFileFactsCache::instance(ctx())->facts(file)->problem, ImageUtil::PictureProblem::None);
  EXPECT_EQ(third.text(), size);
  // A line deleted while its file is read goes quietly.
  delete first;
  QFile(file).remove();
  {
    QFile again(file);
    ASSERT_TRUE(again.open(QIODevice::WriteOnly));
    again.write(hostile_pictures::pngClaiming({90000, 90000}));
  }
  // Made and deleted at once, while the reading it asked for is still to finish.
  auto* gone = new AttachmentInfoLabel(huge.attachmentId(), ctx(), &host);
  delete gone;
  // The reading goes on without the line and its result is kept for the profile; the turns after
  // it would bring any late call to the deleted label to light.
  ASSERT_TRUE(waitUntil([&] { return PictureFileFactsCache::instance(ctx())->facts(file).has_value(); }));
  nextTurns();
}

// SVGs sent to the room, under their own names or those of other pictures, and one as the
// thumbnail the server keeps for a picture: each comes down by itself, is checked, made a
// thumbnail of (also as a movie, by its name), shown in the viewer and copied as a picture, and
// none of it opens a file that the SVG names. (A gzip'd SVG gets no thumbnail: its content is
// gzip to the metadata parser.)
TEST_F(AttachmentViewsPeerTest, SvgsNamingLocalFilesAreShownWithoutOpeningThem) {
  LocalFileTrap trap;
  ASSERT_TRUE(trap.isValid());
  // The flag tells whether a thumbnail is expected. The last one is an honest PNG whose thumbnail
  // on the server is the SVG, so that path is tried as well.
  const struct {
    Attachment attachment;
    bool thumbnail;
  } cases[] = {
      {peer->seedAttachment(secondMessage, "drawing.svg", trap.svg(), QByteArray(), kAlice), true},
      {peer->seedAttachment(secondMessage, "drawing.svgz", trap.svgz(), QByteArray(), kAlice), false},
      {peer->seedAttachment(secondMessage, "photo.png", trap.svg(), QByteArray(), kAlice), true},
      {peer->seedAttachment(secondMessage, "anim.gif", trap.svg(), QByteArray(), kAlice), true},
      {peer->seedAttachment(secondMessage, "thumbnailed.png", pngOf(QSize(300, 200), Qt::red), trap.svg(), kAlice), true},
  };
  ASSERT_TRUE(stack->loginAndSync());
  // The last one seeded stands for the others.
  ASSERT_TRUE(waitUntil([&] { return !attachment(cases[4].attachment.attachmentId()).isNull(); }));

  QWidget bubble;
  bubble.resize(520, 1200);
  auto* column = new QVBoxLayout(&bubble);
  using attachment_widget_impl::AttachmentStandardViewWidget;
  using attachment_widget_impl::AttachmentWidgetImpl;
  QList<AttachmentStandardViewWidget*> views;
  for (const auto& c : cases) {
    auto* widget =
        static_cast<AttachmentWidgetImpl*>(AttachmentWidget::createImpl(c.attachment.attachmentId(), ctx(), &bubble));
    column->addWidget(widget);
    views.append(dynamic_cast<AttachmentStandardViewWidget*>(widget->currentView()));
    ASSERT_NE(views.last(), nullptr);
  }
  bubble.show();
  for (int i = 0; i < int(std::size(cases)); ++i) {
    const Attachment& sent = cases[i].attachment;
    SCOPED_TRACE(sent.fileName().toStdString());
    // Downloaded by itself for its thumbnail, which shows the SVG's own drawing.
    ASSERT_TRUE(waitForCompletedDownload(sent.attachmentId()));
    // The thumbnail's red centre is the SVG's own drawing, so the absence of opened files does not
    // come from drawing nothing. The gzip'd one is left out here but still goes through the viewer
    // and the clipboard below.
    if (cases[i].thumbnail) {
      ASSERT_TRUE(waitUntil([&] { return views[i]->thumbnail()->isVisible(); }, 10'000));
      const QImage thumbnail = views[i]->thumbnail()->thumbnailImage();
      ASSERT_FALSE(thumbnail.isNull());
      EXPECT_EQ(thumbnail.pixelColor(thumbnail.width() / 2, thumbnail.height() / 2), QColor(Qt::red));
      // The name anim.gif makes it a movie by type, but its content is no animation, so the still
      // thumbnail stays.
      EXPECT_EQ(views[i]->thumbnail()->movie(), nullptr);
    }
    const QString file = downloadTask(sent.attachmentId()).filePathName();
    std::unique_ptr<FileViewer> viewer(FileViewer::createInstance(file, nullptr));
    ASSERT_NE(viewer, nullptr);
    viewer->resize(400, 300);
    viewer->show();
    // Grabbing makes the viewer paint itself, so a file opened only while drawing would be caught
    // too.
    viewer->grab();
    QObject menu;
    AttachmentActions::createImpl(sent.attachmentId(), ctx(), &menu)->copyAttachmentImageToClipboardAction()->trigger();
    // The clipboard holds the drawn picture. Its red pixel shows that the copy worked for this
    // file, also for the gzip'd one.
    EXPECT_EQ(QGuiApplication::clipboard()->image().pixelColor(20, 20), QColor(Qt::red));
    nextTurns();
  }
  bubble.grab();
  // Checked after everything has been painted, so it covers the downloads, thumbnails, viewers and
  // copies of all five.
  EXPECT_EQ(trap.check(), QStringList());
  writeScreenshot(&bubble, "attachment_svgs_naming_local_files");
}

TEST_F(AttachmentViewsPeerTest, NamesThatLieShowAndLandInTheOrderTheyAreStored) {
  // The first name holds a right-to-left override, which makes a display turn gpj.exe round and
  // show invoiceexe.jpg. The shown form drops it, as well as the zero-width characters of the
  // third name, and keeps the visible letters in their stored order.
  const struct {
    const char16_t* stored;
    const char* shown;
  } cases[] = {
      {u"invoice\u202Egpj.exe", "invoicegpj.exe"},
      {u"Bob \u202Eexe.txt", "Bob exe.txt"},
      {u"pho\u200Bto\u200D.jpg\uFEFF.exe", "photo.jpg.exe"},
  };
  QList<Attachment> lying;
  for (const auto& c : cases)
    lying.append(peer->seedAttachment(secondMessage, QString::fromUtf16(c.stored), QByteArray(64, 'x'), QByteArray(), kAlice));
  ASSERT_TRUE(stack->loginAndSync());
  ASSERT_TRUE(waitUntil([&] { return !attachment(lying.last().attachmentId()).isNull(); }));

  QStringList suggestions;
  // Notes the proposed path and returns an empty one, which counts as cancelled, so no second
  // download starts.
  FileChooser::setSaveFileChooser([&](QWidget*, const QString&, const QString& suggested) {
    suggestions.append(suggested);
    return QString();
  });
  const auto restore = qScopeGuard([] { FileChooser::setSaveFileChooser(nullptr); });
  QWidget page;
  auto* column = new QVBoxLayout(&page);
  for (int i = 0; i < lying.size(); ++i) {
    const qint64 id = lying[i].attachmentId();
    const QString shown = QString::fromUtf8(cases[i].shown);
    SCOPED_TRACE(shown.toStdString());
    // The record keeps the name as it was sent; the characters are dropped where the name is shown
    // or used for a file.
    EXPECT_EQ(attachment(id).fileName(), QString::fromUtf16(cases[i].stored)) << "the stored name is kept";
    auto* name = new attachment_widget_impl::AttachmentNameLabel(id, ctx(), &page);
    column->addWidget(name);
    EXPECT_EQ(name->text(), shown);
    // On disk, and where "Save as" starts, the name is the one shown.
    AttachmentDownloadHelper(id, ctx()).run();
    ASSERT_TRUE(waitForCompletedDownload(id));
    EXPECT_EQ(QFileInfo(downloadTask(id).filePathName()).fileName(), shown);
    EXPECT_TRUE(QFileInfo::exists(AttachmentDownloadLocator::downloadsDir() + "/" + shown));
    QObject menu;
    AttachmentActions* actions = AttachmentActions::createImpl(id, ctx(), &menu);
    nextTurns();
    actions->saveAttachmentFileAsAction()->trigger();
    // Each round triggers the dialog once, so the proposal of this round is at its index; value()
    // gives an empty text if none came, which fails the check without a crash.
    EXPECT_EQ(QFileInfo(suggestions.value(i)).fileName(), shown);
  }
  page.resize(300, 90);
  page.show();
  nextTurns();
  writeScreenshot(&page, "attachment_names_in_stored_order");
}

}  // namespace attachment_views_peer_test
