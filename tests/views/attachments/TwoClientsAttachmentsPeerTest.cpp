// Two users' whole profile stacks against the protocol peer over real TLS: Alice sends a picture, a
// video and a PDF from her files; Bob's state watchers follow each attachment from upload to
// ready, his downloads land in their folders, his thumbnails come from the server and then from
// the downloaded file; transfers pause, resume and cancel; Bob's rename, move and delete reach
// Alice.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "tests/view_util/ViewContextFixture.h"
#include "core/file_hash_calculator/FileHashCalculator.h"
#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/AttachmentEngine.h"
#include "engine/AttachmentUploadTaskEngine.h"
#include "engine/EngineEvents.h"
#include "engine/UserToRoomRelationEngine.h"
#include "look/DpiInfo.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "model_types/AttachmentSet.h"
#include "model_types/AttachmentUploadTask.h"
#include "protocol/AppendAttachmentChunkRequest.h"
#include "protocol/AttachmentChunkRequest.h"
#include "network/RequestWatcher.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/PingTimesRequest.h"
#include "protocol/UpdateAttachmentStateRequest.h"
#include "view_util/InteractiveConfirmationBox.h"
#include "views/attachment_actions/AttachmentActions.h"
#include "views/attachment_actions/impl/AttachmentActionWidgets.h"
#include "views/attachment_thumbnail_cache/AttachmentDownloadLocator.h"
#include "views/attachment_thumbnail_cache/AttachmentThumbnailCache.h"
#include "views/attachment_thumbnail_cache/impl/AttachmentThumbnailFetcher.h"
#include "views/attachment_widget/impl/utils/AttachmentStateWatcher.h"
#include "views/attachment_widget/impl/utils/Utils.h"
#include "widgets/mtext_field/MTextField.h"

namespace two_clients_attachments_test {

using attachment_widget_impl::AttachmentDownloadHelper;
using attachment_widget_impl::AttachmentStateEx;
using attachment_widget_impl::AttachmentStateWatcher;
using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

// Bytes that do not compress, so that a file of this size takes that many chunks.
QByteArray noiseBytes(qsizetype size, quint32 seed) {
  QByteArray bytes(size, Qt::Uninitialized);
  QRandomGenerator generator(seed);
  for (char& byte : bytes) byte = char(generator.bounded(256));
  return bytes;
}

// Every state one client's watchers showed, per attachment, from the moment it knew of it.
class StateRecorder : public QObject {
 public:
  StateRecorder(ViewContext* ctx, qint64 textMessageId) : m_ctx(ctx), m_textMessageId(textMessageId) {
    QObject::connect(ctx->model()->engine(), &Engine::engineEvent, this, [this](const EngineEvent& event) {
      if (event.type().value() != EngineEventType::AttachmentCreated) return;
      const Attachment& attachment = static_cast<const AttachmentCreatedEngineEvent&>(event).attachment();
      if (attachment.textMessageId() == m_textMessageId) watch(attachment.attachmentId());
    });
  }

  QList<AttachmentStateEx> states(qint64 attachmentId) const { return m_states.value(attachmentId); }
  AttachmentStateWatcher* watcher(qint64 attachmentId) const { return m_watchers.value(attachmentId); }

 private:
  void watch(qint64 attachmentId) {
    if (m_watchers.contains(attachmentId)) return;
    auto* watcher = new AttachmentStateWatcher(attachmentId, m_ctx, this);
    m_watchers.insert(attachmentId, watcher);
    m_states[attachmentId].append(watcher->state());
    QObject::connect(watcher, &AttachmentStateWatcher::stateChanged, this,
                     [this, attachmentId](AttachmentStateEx state) { m_states[attachmentId].append(state); });
  }

  ViewContext* m_ctx;
  qint64 m_textMessageId;
  QMap<qint64, AttachmentStateWatcher*> m_watchers;
  QMap<qint64, QList<AttachmentStateEx>> m_states;
};

class TwoClientsAttachmentsPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_files.isValid());
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    answerPingTimesRequests(*peer);
    PeerStore& store = peer->store();
    store.setBasicPrivateRoomPermissions(RoomPermissions::allGranted());
    store.addRoom(kSideRoom, QString(), false, {kAlice, kBob});
    const QList<qint64> messages = store.addTextMessages(kSideRoom, kAlice, 2, 1'600'000'000'000LL);
    firstMessage = messages.first();
    secondMessage = messages.last();
    ASSERT_TRUE(peer->start());
    alice = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    bob = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("bob"), nullptr, nullptr,
                                             QStringLiteral("bob"));
    ASSERT_TRUE(alice->loginAndSync());
    ASSERT_TRUE(bob->loginAndSync());
    bobStates = std::make_unique<StateRecorder>(bob->viewContext, firstMessage);
  }

  void TearDown() override {
    nextTurns();
    bobStates.reset();
    bob.reset();
    alice.reset();
    peer.reset();
    QDir(AttachmentDownloadLocator::downloadsDir()).removeRecursively();
  }

  QString writeFile(const QString& name, const QByteArray& bytes) const {
    QFile file(m_files.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  }
  QString writePicture(const QString& name, int width, int height) const {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = m_files.filePath(name);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
  }
  // A second of a test pattern with a cover picture, made with the ffmpeg tool.
  QString writeVideo(const QString& name) const {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    EXPECT_FALSE(program.isEmpty()) << "ffmpeg is missing: run scripts/install-deps.sh";
    writePicture(QStringLiteral("cover.png"), 160, 90);
    const auto run = [&](const QStringList& arguments) {
      QProcess process;
      process.setWorkingDirectory(m_files.path());
      process.start(program, QStringList{"-hide_banner", "-loglevel", "error", "-y"} + arguments);
      EXPECT_TRUE(process.waitForFinished(60'000));
      EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    };
    run({"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=1", "-c:v", "mpeg4", "plain-" + name});
    run({"-i", "plain-" + name, "-i", "cover.png", "-map", "0", "-map", "1", "-c", "copy", "-c:v:1", "png",
         "-disposition:v:1", "attached_pic", name});
    return m_files.filePath(name);
  }

  static Attachment attachmentIn(ViewContextStack* stack, qint64 id) {
    return stack->engine()->attachmentEngine()->findAttachmentByAttachmentId(id);
  }
  static AttachmentDownloadTask downloadTask(ViewContextStack* stack, qint64 id) {
    return stack->engine()->attachmentDownloadTaskEngine()->findAttachmentDownloadTaskByAttachmentId(id);
  }
  static qint64 attachmentNamed(ViewContextStack* stack, qint64 textMessageId, const QString& name) {
    const AttachmentSet set = stack->engine()->attachmentEngine()->attachmentsByTextMessageId(textMessageId);
    for (const Attachment& attachment : set.attachments())
      if (attachment.fileName() == name) return attachment.attachmentId();
    return 0;
  }

  // Alice attaches the file to the first message; its id once Bob's watcher says it is ready.
  qint64 aliceSends(const QString& path) {
    alice->viewContext->controller()->startAttachFilesWorkflow(firstMessage, {path});
    return bobSeesReady(QFileInfo(path).fileName());
  }
  qint64 bobSeesReady(const QString& name) {
    qint64 id = 0;
    const bool ready = waitUntil(
        [&] {
          id = attachmentNamed(bob.get(), firstMessage, name);
          AttachmentStateWatcher* watcher = bobStates->watcher(id);
          return watcher && watcher->state() == attachment_widget_impl::ReadyForDownloadFromServerToClient;
        },
        20'000);
    EXPECT_TRUE(ready) << name.toStdString();
    return ready ? id : 0;
  }

  // Counts the thumbnail requests of Bob's client from now on. Besides the fetches, each client's
  // controller asks once as an attachment gains its thumbnail, without reading the answer: Alice's
  // request is not Bob's to count, and his own is let in first (bobsRequestsAreIn), since on a
  // loaded machine it reaches the server after a fetch has begun.
  std::shared_ptr<int> countBobsThumbnailRequests(QObject* context) {
    auto count = std::make_shared<int>(0);
    QObject::connect(peer.get(), &ProtocolPeer::messageReceived, context, [this, count](quint64 connection, short type) {
      if (type == NetworkMessageType::AttachmentThumbnailRequest && peer->connectionsOfUser(kBob).contains(connection))
        ++*count;
    });
    return count;
  }
  // Whatever Bob's client sent so far has reached the server: it handles his requests in order.
  bool bobsRequestsAreIn() { return roundTrip(*bob->network()); }

  bool bobDownloaded(qint64 id) {
    return waitUntil(
        [&] { return downloadTask(bob.get(), id).state() == AttachmentDownloadTaskState::Completed; }, 20'000);
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> alice;
  std::unique_ptr<ViewContextStack> bob;
  std::unique_ptr<StateRecorder> bobStates;
  qint64 firstMessage = 0;
  qint64 secondMessage = 0;

 private:
  QTemporaryDir m_files;
};

// The states a watcher showed, in the order they must come (each at most once in a run).
bool followsUploadOrder(const QList<AttachmentStateEx>& states) {
  static const QList<AttachmentStateEx> order{
      attachment_widget_impl::Initial,
      attachment_widget_impl::ChecksumCalculationOnClientSideInProgress,
      attachment_widget_impl::UploadFromClientToServerInProgress,
      attachment_widget_impl::ChecksumVerificationOnServerSideInProgress,
      attachment_widget_impl::ReadyForDownloadFromServerToClient};
  qsizetype at = -1;
  for (AttachmentStateEx state : states) {
    const qsizetype next = order.indexOf(state);
    if (next <= at) return false;
    at = next;
  }
  return true;
}

TEST_F(TwoClientsAttachmentsPeerTest, SentFilesReachTheOtherClientStateByStateAndLandInTheirFolders) {
  const QString picturePath = writePicture(QStringLiteral("photo.png"), 900, 600);
  const QString videoPath = writeVideo(QStringLiteral("clip.mp4"));
  const QString pdfPath = writeFile(QStringLiteral("report.pdf"), noiseBytes(400'000, 3));
  const qint64 picture = aliceSends(picturePath);
  const qint64 video = aliceSends(videoPath);
  // The server holds its check of the PDF until Bob has seen it.
  peer->holdVerifications();
  alice->viewContext->controller()->startAttachFilesWorkflow(firstMessage, {pdfPath});
  ASSERT_TRUE(waitUntil([&] {
    const AttachmentStateWatcher* watcher = bobStates->watcher(attachmentNamed(bob.get(), firstMessage, "report.pdf"));
    return watcher && watcher->state() == attachment_widget_impl::ChecksumVerificationOnServerSideInProgress;
  }, 20'000));
  peer->releaseVerifications();
  const qint64 pdf = bobSeesReady(QStringLiteral("report.pdf"));
  ASSERT_TRUE(picture && video && pdf);

  // Bob's watchers went forward only, through the upload and the server's check, to ready.
  for (qint64 id : {picture, video, pdf}) {
    const QList<AttachmentStateEx> states = bobStates->states(id);
    EXPECT_TRUE(followsUploadOrder(states)) << id;
    EXPECT_EQ(states.last(), attachment_widget_impl::ReadyForDownloadFromServerToClient);
  }
  // The PDF of 400 kB goes up in several chunks: Bob saw its upload and the server's check.
  EXPECT_TRUE(bobStates->states(pdf).contains(attachment_widget_impl::UploadFromClientToServerInProgress));
  EXPECT_TRUE(bobStates->states(pdf).contains(attachment_widget_impl::ChecksumVerificationOnServerSideInProgress));

  // Media go to the media cache under two hash levels; the PDF to the downloads folder, numbered
  // beside a file of the same name.
  ViewContext* bobCtx = bob->viewContext;
  const QString downloads = AttachmentDownloadLocator::downloadsDir();
  ASSERT_TRUE(QDir().mkpath(downloads));
  QFile earlier(downloads + "/report.pdf");
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("Bob's own report");
  earlier.close();
  for (qint64 id : {picture, video, pdf}) AttachmentDownloadHelper(id, bobCtx).run();
  for (qint64 id : {picture, video, pdf}) ASSERT_TRUE(bobDownloaded(id)) << id;
  const QRegularExpression mediaPlace(QStringLiteral("/mediacache/[0-9a-f]{2}/[0-9a-f]{2}/[^/]+$"));
  EXPECT_TRUE(mediaPlace.match(downloadTask(bob.get(), picture).filePathName()).hasMatch())
      << downloadTask(bob.get(), picture).filePathName().toStdString();
  EXPECT_TRUE(downloadTask(bob.get(), video).filePathName().endsWith(
      AttachmentDownloadLocator::mediaCacheSubDir(video) + "/clip.mp4"));
  EXPECT_EQ(downloadTask(bob.get(), pdf).filePathName(), downloads + "/report(1).pdf");
  for (const auto& [id, source] : {std::pair{picture, picturePath}, {video, videoPath}, {pdf, pdfPath}}) {
    QFile sent(source);
    QFile received(downloadTask(bob.get(), id).filePathName());
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly) && received.open(QIODevice::ReadOnly)) << id;
    EXPECT_EQ(received.readAll(), sent.readAll()) << id;
  }
  ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
  EXPECT_EQ(earlier.readAll(), QByteArray("Bob's own report"));
  for (qint64 id : {picture, video, pdf})
    EXPECT_TRUE(waitUntil(
        [&] { return bobStates->watcher(id)->state() == attachment_widget_impl::DownloadedFromServerToClient; }))
        << id;

  // A name sent to climb out of the folder stays inside it.
  const qint64 evil = peer->seedAttachment(firstMessage, "../evil", QByteArray(100, 'e'), QByteArray(), kAlice)
                          .attachmentId();
  ASSERT_TRUE(bob->loginAndSync());
  ASSERT_TRUE(waitUntil([&] { return !attachmentIn(bob.get(), evil).isNull(); }));
  AttachmentDownloadHelper(evil, bobCtx).run();
  ASSERT_TRUE(bobDownloaded(evil));
  EXPECT_EQ(downloadTask(bob.get(), evil).filePathName(), downloads + "/evil");
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(downloads).dir().filePath("evil")));
}

TEST_F(TwoClientsAttachmentsPeerTest, ThumbnailsComeFromTheServerThenFromTheDownloadedFile) {
  const qint64 picture = aliceSends(writePicture(QStringLiteral("wide.png"), 1200, 300));
  const qint64 video = aliceSends(writeVideo(QStringLiteral("pattern.mp4")));
  ASSERT_TRUE(picture && video);
  // Alice's client made and sent both thumbnails with the upload.
  EXPECT_FALSE(peer->attachmentThumbnail(picture).isEmpty());
  EXPECT_FALSE(peer->attachmentThumbnail(video).isEmpty());

  auto* cache = AttachmentThumbnailCache::instance(bob->viewContext);
  const DpiInfo dpi;
  for (qint64 id : {picture, video}) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(waitUntil([&] { return attachmentIn(bob.get(), id).properties().hasThumbnail(); }));
    ASSERT_TRUE(bobsRequestsAreIn());
    QSignalSpy changed(cache, &AttachmentThumbnailCache::changed);
    const std::shared_ptr<int> thumbnailRequests = countBobsThumbnailRequests(&changed);
    EXPECT_TRUE(cache->attachmentThumbnail(id, dpi).isNull());
    // The server's thumbnail first, while the small media file downloads; then the file's own.
    ASSERT_TRUE(waitUntil([&] { return !cache->attachmentThumbnail(id, dpi).isNull(); }, 10'000));
    EXPECT_EQ(*thumbnailRequests, 1);
    ASSERT_TRUE(bobDownloaded(id));
    ASSERT_TRUE(waitUntil([&] { return changed.size() >= 2; }, 10'000));
    const QImage fromFile = cache->attachmentThumbnail(id, dpi);
    ASSERT_FALSE(fromFile.isNull());
    EXPECT_EQ(*thumbnailRequests, 1) << "the file's thumbnail is made at home";
    const QImage serverThumbnail = QImage::fromData(peer->attachmentThumbnail(id));
    EXPECT_NEAR(double(fromFile.width()) / fromFile.height(), double(serverThumbnail.width()) / serverThumbnail.height(),
                0.05);
  }
}

namespace {

// One fetch of Bob's thumbnail for that screen, by the fetcher the thumbnail cache runs.
QImage fetchedThumbnail(ViewContext* ctx, qint64 attachmentId, const DpiInfo& dpi) {
  using attachment_thumbnail_cache_impl::AttachmentThumbnailFetcher;
  auto* fetcher = new AttachmentThumbnailFetcher({attachmentId, dpi}, ctx);
  QSignalSpy succeeded(fetcher, &AttachmentThumbnailFetcher::succeeded);
  fetcher->startAndDeleteLater();
  if (!succeeded.wait(10'000)) return QImage();
  return succeeded.first().at(1).value<QImage>();
}

QSize logicalSize(const QImage& image) {
  return QSize(qRound(image.width() / image.devicePixelRatio()), qRound(image.height() / image.devicePixelRatio()));
}

}  // namespace

// Alice's client makes the server's thumbnail at 72 DPI; on Bob's screens of other resolutions it
// gets the size that his own thumbnail of the downloaded picture gets, the one the rule gives the
// picture: a bubble keeps its size when the file replaces the server's thumbnail, after a
// reconnect and after a restart.
TEST_F(TwoClientsAttachmentsPeerTest, APictureHasOneThumbnailSizeFromTheServerAndFromItsFile) {
  struct Case {
    QSize picture;
    QSize at96Dpi;
  };
  const Case cases[] = {
      {{8, 8}, {133, 133}},      {{64, 64}, {133, 133}},     {{150, 150}, {150, 150}},
      {{1000, 200}, {533, 133}}, {{4000, 4000}, {533, 533}},
  };
  const DpiInfo screens[] = {DpiInfo(96, 96, 1.0), DpiInfo(96, 96, 2.0), DpiInfo()};
  const std::shared_ptr<int> counted = countBobsThumbnailRequests(bob->viewContext);
  const int& thumbnailRequests = *counted;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height());
    const QString name = QStringLiteral("picture-%1x%2.png").arg(c.picture.width()).arg(c.picture.height());
    const qint64 id = aliceSends(writePicture(name, c.picture.width(), c.picture.height()));
    ASSERT_NE(id, 0);
    ASSERT_TRUE(waitUntil([&] { return attachmentIn(bob.get(), id).properties().hasThumbnail(); }));
    ASSERT_TRUE(bobsRequestsAreIn());
    const int requestsOfTheCase = thumbnailRequests;
    // A paused download: the fetcher starts none, and the server's thumbnail is all there is.
    AttachmentDownloadTaskEngine* downloads = bob->engine()->attachmentDownloadTaskEngine();
    const QString path = AttachmentDownloadLocator::availableAttachmentFilePathName(id, bob->viewContext);
    downloads->createAttachmentDownloadTask(AttachmentDownloadTask(id, path, AttachmentDownloadTaskState::Paused));
    QList<QImage> fromServer;
    for (const DpiInfo& dpi : screens) {
      const int requestsBefore = thumbnailRequests;
      fromServer.append(fetchedThumbnail(bob->viewContext, id, dpi));
      EXPECT_LE(thumbnailRequests - requestsBefore, 1);
    }
    EXPECT_GE(thumbnailRequests - requestsOfTheCase, 1);

    downloads->updateAttachmentDownloadTask(AttachmentDownloadTask(id, path, AttachmentDownloadTaskState::Active));
    ASSERT_TRUE(bobDownloaded(id));
    for (int i = 0; i < int(std::size(screens)); ++i) {
      SCOPED_TRACE(screens[i].toString().toStdString());
      const int requestsBefore = thumbnailRequests;
      const QImage fromFile = fetchedThumbnail(bob->viewContext, id, screens[i]);
      EXPECT_EQ(thumbnailRequests, requestsBefore) << "the file's thumbnail is made at home";
      ASSERT_FALSE(fromFile.isNull());
      ASSERT_FALSE(fromServer[i].isNull());
      EXPECT_EQ(fromServer[i].size(), fromFile.size());
      EXPECT_EQ(fromServer[i].devicePixelRatio(), fromFile.devicePixelRatio());
      if (screens[i] == DpiInfo(96, 96, 1.0)) {
        EXPECT_EQ(logicalSize(fromFile), c.at96Dpi);
      }
    }
  }
}

TEST_F(TwoClientsAttachmentsPeerTest, TransfersPauseResumeAndCancel) {
  // Alice pauses her upload as its first chunk reaches the server, and resumes it later.
  const QByteArray big = noiseBytes(1'500'000, 5);
  const QString bigPath = writeFile(QStringLiteral("big.bin"), big);
  qint64 uploading = 0;
  QObject menu;
  AttachmentActions* aliceActions = nullptr;
  auto armed = std::make_shared<bool>(true);
  // A request that Alice sends as she pauses, before she can have handled any answer: every chunk
  // sent before the pause reaches the server before it, any chunk sent on an answer after it.
  const int markerId = Request::nextRequestId();
  qint64 heldAtMarker = -1;
  bool markerAnswered = false;
  QObject::connect(peer.get(), &ProtocolPeer::messageReceived, &menu, [&, armed](quint64, short type) {
    if (type == NetworkMessageType::PingTimesRequest &&
        peer->lastReceivedAs<PingTimesRequest>(type)->requestId() == markerId) {
      heldAtMarker = peer->attachmentContent(uploading).size();
    }
    if (type != NetworkMessageType::AppendAttachmentChunkRequest || !*armed) return;
    *armed = false;
    uploading = peer->lastReceivedAs<AppendAttachmentChunkRequest>(type)->attachmentId();
    aliceActions = AttachmentActions::createImpl(uploading, alice->viewContext, &menu);
    ASSERT_TRUE(aliceActions->pauseAttachmentUploadAction()->isEnabled());
    aliceActions->pauseAttachmentUploadAction()->trigger();
    RequestWatcher* marker = alice->network()->sendWatchedRequest(PingTimesRequest(markerId, 1));
    ASSERT_NE(marker, nullptr);
    QObject::connect(marker, &RequestWatcher::response, &menu, [&markerAnswered] { markerAnswered = true; });
  });
  alice->viewContext->controller()->startAttachFilesWorkflow(firstMessage, {bigPath});
  ASSERT_TRUE(waitUntil([&] { return uploading != 0; }, 20'000));
  EXPECT_EQ(alice->engine()->attachmentUploadTaskEngine()->findAttachmentUploadTaskByAttachmentId(uploading).state(),
            AttachmentUploadTaskState::Paused);
  ASSERT_TRUE(waitUntil([&] {
    const AttachmentStateWatcher* watcher = bobStates->watcher(uploading);
    return watcher && watcher->state() == attachment_widget_impl::UploadFromClientToServerInProgress;
  }));
  // No further chunk goes while paused: the answers to the chunks reach her before the marker's,
  // and what she would send on them reaches the server before a round trip that starts after it.
  ASSERT_TRUE(waitUntil([&] { return markerAnswered; }));
  ASSERT_TRUE(roundTrip(*alice->network()));
  ASSERT_GT(heldAtMarker, 0);
  EXPECT_EQ(peer->attachmentContent(uploading).size(), heldAtMarker);
  EXPECT_LT(heldAtMarker, big.size());
  nextTurns();
  ASSERT_TRUE(aliceActions->resumeAttachmentUploadAction()->isVisible());
  aliceActions->resumeAttachmentUploadAction()->trigger();
  ASSERT_EQ(bobSeesReady(QStringLiteral("big.bin")), uploading);
  EXPECT_EQ(peer->attachmentContent(uploading), big);

  // Bob pauses his download at its first chunk, resumes it, and cancels a second one.
  QObject bobMenu;
  AttachmentActions* bobActions = AttachmentActions::createImpl(uploading, bob->viewContext, &bobMenu);
  auto downloadArmed = std::make_shared<bool>(true);
  QObject::connect(peer.get(), &ProtocolPeer::messageReceived, &bobMenu, [&, downloadArmed](quint64, short type) {
    if (type != NetworkMessageType::AttachmentChunkRequest || !*downloadArmed) return;
    *downloadArmed = false;
    bobActions->pauseAttachmentDownloadAction()->trigger();
  });
  const QString target = AttachmentDownloadLocator::downloadsDir() + "/big.bin";
  AttachmentDownloadHelper(uploading, bob->viewContext).run();
  EXPECT_EQ(downloadTask(bob.get(), uploading).filePathName(), target);
  ASSERT_TRUE(waitUntil([&] { return !*downloadArmed; }));
  EXPECT_EQ(downloadTask(bob.get(), uploading).state(), AttachmentDownloadTaskState::Paused);
  ASSERT_TRUE(waitUntil(
      [&] { return bobStates->watcher(uploading)->state() == attachment_widget_impl::DownloadFromServerToClientPaused; }));
  EXPECT_FALSE(QFileInfo::exists(target));
  nextTurns();
  bobActions->resumeAttachmentDownloadAction()->trigger();
  ASSERT_TRUE(bobDownloaded(uploading));
  QFile downloaded(target);
  ASSERT_TRUE(downloaded.open(QIODevice::ReadOnly));
  EXPECT_EQ(downloaded.readAll(), big);

  // A cancelled download leaves neither a task nor a file.
  const qint64 other = aliceSends(writeFile(QStringLiteral("other.bin"), noiseBytes(900'000, 6)));
  ASSERT_NE(other, 0);
  QObject otherMenu;
  AttachmentActions* otherActions = AttachmentActions::createImpl(other, bob->viewContext, &otherMenu);
  auto cancelArmed = std::make_shared<bool>(true);
  QObject::connect(peer.get(), &ProtocolPeer::messageReceived, &otherMenu, [&, cancelArmed](quint64, short type) {
    if (type != NetworkMessageType::AttachmentChunkRequest || !*cancelArmed) return;
    *cancelArmed = false;
    otherActions->cancelAttachmentDownloadAction()->trigger();
  });
  AttachmentDownloadHelper(other, bob->viewContext).run();
  ASSERT_TRUE(waitUntil([&] { return !*cancelArmed; }));
  EXPECT_TRUE(downloadTask(bob.get(), other).isNull());
  ASSERT_TRUE(waitUntil(
      [&] { return bobStates->watcher(other)->state() == attachment_widget_impl::ReadyForDownloadFromServerToClient; }));
  nextTurns();
  EXPECT_FALSE(QFileInfo::exists(AttachmentDownloadLocator::downloadsDir() + "/other.bin"));
  EXPECT_EQ(QDir(AttachmentDownloadLocator::downloadsDir()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("big.bin")});

  // An upload is cancelled by deleting its attachment: paused half-way, then deleted by Alice,
  // it goes from both clients and the server, and her client sends no more of it.
  qint64 dropped = 0;
  QObject droppedMenu;
  AttachmentActions* droppedActions = nullptr;
  auto dropArmed = std::make_shared<bool>(true);
  QObject::connect(peer.get(), &ProtocolPeer::messageReceived, &droppedMenu, [&, dropArmed](quint64, short type) {
    if (type != NetworkMessageType::AppendAttachmentChunkRequest || !*dropArmed) return;
    *dropArmed = false;
    dropped = peer->lastReceivedAs<AppendAttachmentChunkRequest>(type)->attachmentId();
    droppedActions = AttachmentActions::createImpl(dropped, alice->viewContext, &droppedMenu);
    droppedActions->pauseAttachmentUploadAction()->trigger();
  });
  alice->viewContext->controller()->startAttachFilesWorkflow(
      firstMessage, {writeFile(QStringLiteral("dropped.bin"), noiseBytes(1'000'000, 7))});
  ASSERT_TRUE(waitUntil([&] { return dropped != 0; }, 20'000));
  ASSERT_TRUE(waitUntil([&] { return !attachmentIn(bob.get(), dropped).isNull(); }));
  nextTurns();
  droppedActions->deleteAttachmentAction()->trigger();
  nextTurns();
  const auto boxes = alice->viewContext->hostWidgetForPopupIn()->window()->findChildren<InteractiveConfirmationBox*>();
  ASSERT_EQ(boxes.size(), 1);
  // Counted from the deletion on, once every chunk sent before it has arrived.
  ASSERT_TRUE(roundTrip(*alice->network()));
  int chunksAfterDelete = 0;
  QObject::connect(peer.get(), &ProtocolPeer::messageReceived, &droppedMenu, [&](quint64, short type) {
    if (type == NetworkMessageType::AppendAttachmentChunkRequest) ++chunksAfterDelete;
  });
  boxes.first()->onConfirmed();
  EXPECT_TRUE(waitUntil([&] { return attachmentIn(alice.get(), dropped).isNull() && attachmentIn(bob.get(), dropped).isNull(); }));
  EXPECT_TRUE(peer->store().attachment(dropped).isNull());
  EXPECT_TRUE(waitUntil([&] {
    return alice->engine()->attachmentUploadTaskEngine()->findAttachmentUploadTaskByAttachmentId(dropped).isNull();
  }));
  // Two round trips: what she sends on anything the server sent before the first has reached it.
  ASSERT_TRUE(roundTrip(*alice->network()));
  ASSERT_TRUE(roundTrip(*alice->network()));
  EXPECT_EQ(chunksAfterDelete, 0);
}

TEST_F(TwoClientsAttachmentsPeerTest, RenameMoveAndDeleteByOneClientAppearAtTheOther) {
  const qint64 id = aliceSends(writeFile(QStringLiteral("notes.txt"), QByteArray("first draft")));
  ASSERT_NE(id, 0);
  ViewContext* bobCtx = bob->viewContext;
  // Bob changes what Alice sent as the room's moderator.
  ASSERT_TRUE(peer->setModerator(kBob, kSideRoom, true));
  ASSERT_TRUE(waitUntil([&] {
    return bob->engine()->userToRoomRelationEngine()->findUserToRoomRelationByUserIdAndRoomId(kBob, kSideRoom)
        .properties().isModerator();
  }));

  attachment_actions_impl::RenameAttachmentWidget::popup(id, bobCtx);
  nextTurns();
  QList<attachment_actions_impl::RenameAttachmentWidget*> forms;
  for (QWidget* widget : bobCtx->hostWidgetForPopupIn()->window()->findChildren<QWidget*>()) {
    if (auto* form = dynamic_cast<attachment_actions_impl::RenameAttachmentWidget*>(widget)) forms.append(form);
  }
  ASSERT_EQ(forms.size(), 1);
  forms.first()->fileNameField()->setText(QStringLiteral("final notes.txt"));
  forms.first()->renameButton()->click();
  EXPECT_TRUE(waitUntil([&] { return attachmentIn(alice.get(), id).fileName() == "final notes.txt"; }));

  new attachment_actions_impl::MoveAttachmentBannerWidget(id, bobCtx);
  emit bobCtx->textMessageClicked(secondMessage);
  EXPECT_TRUE(waitUntil([&] { return attachmentIn(alice.get(), id).textMessageId() == secondMessage; }));
  EXPECT_EQ(attachmentNamed(alice.get(), secondMessage, "final notes.txt"), id);
  EXPECT_EQ(attachmentNamed(alice.get(), firstMessage, "final notes.txt"), 0);

  QObject menu;
  AttachmentActions* actions = AttachmentActions::createImpl(id, bobCtx, &menu);
  nextTurns();
  actions->deleteAttachmentAction()->trigger();
  nextTurns();
  const auto boxes = bobCtx->hostWidgetForPopupIn()->window()->findChildren<InteractiveConfirmationBox*>();
  ASSERT_EQ(boxes.size(), 1);
  boxes.first()->onConfirmed();
  EXPECT_TRUE(waitUntil([&] { return attachmentIn(alice.get(), id).isNull(); }));
  EXPECT_TRUE(peer->store().attachment(id).isNull());
}

TEST_F(TwoClientsAttachmentsPeerTest, AnUploadPausedWhileItsChecksumIsCalculatedWaitsAndResumes) {
  const QByteArray content = noiseBytes(3'000'000, 9);
  const QString path = writeFile(QStringLiteral("hashing.bin"), content);
  // Alice pauses as soon as her client starts to calculate the file's digest.
  QObject menu;
  qint64 id = 0;
  AttachmentActions* actions = nullptr;
  QObject::connect(alice->engine(), &Engine::engineEvent, &menu, [&](const EngineEvent& event) {
    if (id != 0 || event.type().value() != EngineEventType::AttachmentUpdated) return;
    const Attachment& attachment = static_cast<const AttachmentUpdatedEngineEvent&>(event).attachment();
    if (attachment.attachmentState() != AttachmentState::ChecksumCalculationOnClientSideInProgress) return;
    id = attachment.attachmentId();
    actions = AttachmentActions::createImpl(id, alice->viewContext, &menu);
    EXPECT_TRUE(actions->pauseAttachmentUploadAction()->isEnabled());
    actions->pauseAttachmentUploadAction()->trigger();
  });
  int uploadRequests = 0;
  QObject::connect(peer.get(), &ProtocolPeer::messageReceived, &menu, [&](quint64, short type) {
    if (type == NetworkMessageType::SetAttachmentFileChecksumRequest ||
        type == NetworkMessageType::AppendAttachmentChunkRequest)
      ++uploadRequests;
  });
  alice->viewContext->controller()->startAttachFilesWorkflow(firstMessage, {path});
  ASSERT_TRUE(waitUntil([&] { return id != 0; }, 20'000));

  // The server hears that the calculation stopped; nothing of the file goes while paused.
  ASSERT_TRUE(waitUntil([&] {
    return peer->store().attachment(id).attachmentState() == AttachmentState::Initial;
  }));
  EXPECT_EQ(peer->lastReceivedAs<UpdateAttachmentStateRequest>(short(NetworkMessageType::UpdateAttachmentStateRequest))
                ->attachmentState(),
            AttachmentState(AttachmentState::Initial));
  EXPECT_EQ(alice->engine()->attachmentUploadTaskEngine()->findAttachmentUploadTaskByAttachmentId(id).state(),
            AttachmentUploadTaskState::Paused);
  auto* aliceWatcher = new AttachmentStateWatcher(id, alice->viewContext, &menu);
  EXPECT_EQ(aliceWatcher->state(), attachment_widget_impl::UploadFromClientToServerPaused);
  ASSERT_TRUE(waitUntil([&] {
    const AttachmentStateWatcher* watcher = bobStates->watcher(id);
    return watcher && watcher->state() == attachment_widget_impl::Initial;
  }));
  // The hashing thread serves its calculations a step each in turn: one of the same file started
  // now ends after the paused one would have, whose end would send the digest to the server
  // before a round trip that starts after this one's end.
  FileHashCalculator later(QCryptographicHash::Sha1, path, 0, -1);
  QSignalSpy laterFinished(&later, &FileHashCalculator::finished);
  later.start();
  ASSERT_TRUE(laterFinished.wait(20'000));
  ASSERT_TRUE(roundTrip(*alice->network()));
  EXPECT_EQ(uploadRequests, 0);
  EXPECT_EQ(peer->store().attachment(id).attachmentState(), AttachmentState(AttachmentState::Initial));

  nextTurns();
  ASSERT_TRUE(actions->resumeAttachmentUploadAction()->isEnabled());
  actions->resumeAttachmentUploadAction()->trigger();
  ASSERT_EQ(bobSeesReady(QStringLiteral("hashing.bin")), id);
  EXPECT_EQ(peer->attachmentContent(id), content);
  EXPECT_TRUE(followsUploadOrder(bobStates->states(id).mid(bobStates->states(id).lastIndexOf(attachment_widget_impl::Initial))));
}

}  // namespace two_clients_attachments_test
