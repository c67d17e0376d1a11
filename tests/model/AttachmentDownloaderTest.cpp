// Attachment downloads end to end against the protocol peer: a byte-identical file checked against
// the attachment's digest, resumption after a dropped connection and after a restart from the
// partial file, corrupt or overlong data that never completes and never harms an existing file,
// and server file names that cannot lead a download out of the download folder.
#ifdef QUELDA_HAS_PEER

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <functional>

#include "ModelFixture.h"
#include "core/misc/DataProcessingSpeedMeter.h"
#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/AttachmentEngine.h"
#include "engine/EngineEvents.h"
#include "engine/TextMessageEngine.h"
#include "model/AttachmentDownloader.h"
#include "model/AttachmentDownloaderPool.h"
#include "model/DownloadPathGuard.h"
#include "model/DownloadedFile.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "model_types/TextMessage.h"
#include "network/AntiCongestionQueue.h"
#include "network/RequestWatcher.h"
#include "protocol/PingTimesRequest.h"
#include "protocol/Request.h"
#include "protocol/AttachmentChunkRequest.h"
#include "protocol/AttachmentChunkResponse.h"
#include "tests/peer/PeerCertificates.h"
#include "tests/peer/PeerLink.h"
#include "tests/peer/ProtocolPeer.h"
#include "FileContents.h"

namespace {

// Long enough for unanswered requests to expire from the window and for a restart to follow.
constexpr qint64 kStallRecoveryMillis = AntiCongestionQueue::ExpiryAgeMillis + AntiCongestionQueue::ServicePeriodMillis +
                                        AttachmentDownloader::DownloadTimeoutMillis;

}  // namespace

// Runs the client's engine, model and network against a ProtocolPeer that the test object itself
// owns. A test usually picks who serves the chunks, creates the model, logs in, seeds an
// attachment and then stores a download task. The task is what starts a downloader, so the tests
// steer downloads through the engine and look at the pool, the recorded events and the files on
// disk.
class AttachmentDownloaderTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    ASSERT_TRUE(QDir().mkpath(downloads()));
    m_peer = std::make_unique<ProtocolPeer>();
    // roundTrip() depends on these answers, as it waits for the reply to a ping times request.
    answerPingTimesRequests(*m_peer);
    ASSERT_TRUE(m_peer->start());
    m_peer->addAccount(QStringLiteral("me"), kPassword, 1);
    m_peer->addAccount(QStringLiteral("bob"), QStringLiteral("bob-Pa55word-1"), 2);
    m_peer->addRoom(PeerRoom{10, QStringLiteral("Room 10"), true, {1, 2}});
    m_message = m_peer->postTextMessage(2, 10, QStringLiteral("files"));
    ASSERT_FALSE(m_message.isNull());
    createMeAndRoom();
    // The engine gets the same message the peer has just posted, so an attachment seeded under its
    // id belongs to a message known on both sides.
    m_engine->textMessageEngine()->createTextMessage(m_message);
    // The host and port are read from the running peer, so this has to come after start().
    m_needs->loginSettings = UserLoginSettings(m_peer->serverAddress().host(), m_peer->serverAddress().port(),
                                               QStringLiteral("me"), kPassword);
  }
  void TearDown() override {
    // Reverse order of SetUp: the base fixture is torn down while the peer still exists, and the
    // peer goes last.
    ModelFixture::TearDown();
    m_peer.reset();
  }

  QString downloads() const { return m_dir.filePath(QStringLiteral("downloads")); }
  QString downloadPath(const QString& name) const { return downloads() + QLatin1Char('/') + name; }

  // The model that may write only into downloads().
  void createDownloadingModel() {
    // The list of folders handed to ModelConfig is the whole permission to write: a task whose
    // path lies elsewhere fails, even when that folder exists.
    m_model = std::make_unique<Model>(QStringLiteral("me"), ModelConfig(kSnapshotLifetimeMillis, {downloads()}),
                                      m_engine, m_network.get());
    // From here on the engine goes with the model, which is why restart() resets the model and
    // never deletes the engine itself.
    m_modelTookEngine = true;
    // Connected after the constructor has returned, so events raised while the model is being
    // built are not recorded. The model is also the context object, so both connections end with
    // it and restart() makes them anew.
    QObject::connect(m_model.get(), &Model::modelEvent, m_model.get(),
                     [this](const ModelEvent& event) { m_events.append({event.type().value(), event.toString()}); });
    // Counts the updates that set a task to Completed, not the tasks that are in that state, so a
    // second completion of the same download would show as 2. The type is tested before the cast,
    // and && keeps that order.
    QObject::connect(m_engine, &Engine::engineEvent, m_model.get(), [this](const EngineEvent& event) {
      if (event.type().value() == EngineEventType::AttachmentDownloadTaskUpdated &&
          static_cast<const AttachmentDownloadTaskUpdatedEngineEvent&>(event).attachmentDownloadTask().state() ==
              AttachmentDownloadTaskState::Completed)
        ++m_completedWrites;
    });
  }
  // A restart of the program: the model and its engine go, a new engine opens the same database.
  void restart() {
    // Must name the database of the profile already in use; with another path the new engine would
    // find no stored task to revive.
    const QString database =
        m_dir.filePath(QStringLiteral("profile%1/").arg(m_profileCount) + StorageImpl::databaseFileName());
    // The old model and engine have to be gone before the same database file is opened again.
    // m_engine dangles between this line and the next.
    m_model.reset();
    // Plain assignment is enough, since the previous engine went with the model.
    m_engine = new engine_impl::EngineImpl(StorageCache::createImpl(new StorageImpl(database, nullptr), nullptr), nullptr);
    createDownloadingModel();
  }

  bool logIn() {
    m_network->login();
    return waitUntil([this] { return m_network->isLoggedIn(); });
  }

  // One request and its answer: whatever the server sent before has been handled too.
  bool roundTrip() {
    // The result may be null, and then no answer can be waited for, so the caller gets false at
    // once.
    RequestWatcher* watcher = m_network->sendWatchedRequest(PingTimesRequest(Request::nextRequestId(), 1));
    if (!watcher) return false;
    bool answered = false;
    QObject::connect(watcher, &RequestWatcher::response, m_model.get(), [&answered] { answered = true; });
    return waitUntil([&answered] { return answered; }, 5000);
  }

  // Stored by the peer, ready for download, and known to the client.
  Attachment seed(const QString& fileName, const QByteArray& content) {
    // The peer comes first because it makes the attachment, id included; the engine then stores
    // that same object, so both sides agree on id, size and digest.
    const Attachment attachment = m_peer->seedAttachment(m_message.textMessageId(), fileName, content);
    m_engine->attachmentEngine()->createAttachment(attachment);
    return attachment;
  }
  // Stores a task and nothing more. With a model present the pool reacts during the call, so
  // downloader() finds the result right after it; without a model the task waits in the database
  // until one is created.
  void startDownload(qint64 attachmentId, const QString& path,
                     AttachmentDownloadTaskState state = AttachmentDownloadTaskState::Active) {
    m_engine->attachmentDownloadTaskEngine()->createAttachmentDownloadTask(AttachmentDownloadTask(attachmentId, path, state));
  }
  // Gives a null task once the record is gone. The tests read that as a failed download, since a
  // completed one keeps its task in the Completed state.
  AttachmentDownloadTask task(qint64 attachmentId) const {
    return m_engine->attachmentDownloadTaskEngine()->findAttachmentDownloadTaskByAttachmentId(attachmentId);
  }
  bool waitForCompletion(qint64 attachmentId) {
    return waitUntil([&] { return task(attachmentId).state() == AttachmentDownloadTaskState::Completed; });
  }
  AttachmentDownloader* downloader(qint64 attachmentId) const {
    return model()->attachmentDownloaderPool()->findAttachmentDownloaderByAttachmentId(attachmentId);
  }
  // Returns -1 when there is no downloader, which keeps that case apart from a downloader that has
  // written 0 bytes.
  qint64 downloadedSize(qint64 attachmentId) const {
    AttachmentDownloader* found = downloader(attachmentId);
    return found ? found->downloadedFile()->downloadedSize() : -1;
  }

  // Chunks served by the test instead of the peer: the offsets asked for are recorded, answers
  // stop after a number of them (the connection dropped then, when asked), and data may be spoiled.
  void serveChunksHere() {
    // Call this before the download starts, or the first chunks are served by the peer itself and
    // are missing from the counters. The handler reads the members on each request, so a test can
    // change the limit or the spoiler midway.
    m_peer->setMessageHandler(NetworkMessageType::AttachmentChunkRequest, [this](PeerLink& link,
                                                                                 const NetworkMessage& message) {
      const auto& request = static_cast<const AttachmentChunkRequest&>(message);
      // Recorded before the limit is checked, so requests that stay unanswered are in the list
      // too.
      m_askedOffsets.append(request.dataChunkOffset());
      // A negative limit means no limit. With 2, the first two requests are answered and the third
      // and later ones are recorded and left without a reply, until the test sets the limit back
      // to -1.
      if (m_answerLimit >= 0 && m_answered >= m_answerLimit) {
        if (m_dropAtLimit) {
          // Cleared at once, so further requests already on their way don't drop a connection a
          // second time.
          m_dropAtLimit = false;
          m_dropped = true;
          // Outside the handler: the link must outlive the call that serves it.
          QMetaObject::invokeMethod(
              m_peer.get(), [this, id = link.connectionId()] { m_peer->dropConnection(id); }, Qt::QueuedConnection);
        }
        return;
      }
      ++m_answered;
      const QByteArray content = m_peer->attachmentContent(request.attachmentId());
      // mid() stops at the end of the content, so the last chunk is shorter than asked. With 10
      // bytes left and a longer length requested, 10 bytes are sent.
      QByteArray data = content.mid(request.dataChunkOffset(), request.dataChunkLength());
      // The spoiler also gets the full file size, so it can recognise the last chunk.
      if (m_spoil) data = m_spoil(request.dataChunkOffset(), data, content.size());
      // Counted after spoiling: this is what was sent, which may differ from what the client has
      // written so far.
      m_servedBytes += data.size();
      link.send(AttachmentChunkResponse(request.requestId(), ResponseError(), request.attachmentId(),
                                        request.dataChunkOffset(), data));
    });
  }

  // Declared before m_peer, so it is set up before the peer exists and outlives it.
  PeerAuthorityTrust m_authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> m_peer;
  TextMessage m_message;
  int m_completedWrites = 0;
  QList<qint64> m_askedOffsets;
  int m_answerLimit = -1;
  int m_answered = 0;
  qint64 m_servedBytes = 0;
  bool m_dropAtLimit = false;
  bool m_dropped = false;
  std::function<QByteArray(qint64 offset, QByteArray data, qint64 fileSize)> m_spoil;
};

// Also pins the order of events at the end, which listeners see as the last progress, the open
// request, the state change and the deletion.
TEST_F(AttachmentDownloaderTest, TheDownloadedFileIsByteIdenticalAndTheTaskCompletesOnce) {
  createDownloadingModel();
  ASSERT_TRUE(logIn());
  // 1'000'003 is a prime number, so no chunk length above one byte divides it and the last chunk
  // is a short one.
  const QByteArray content = contentOf(1'000'003);
  const Attachment attachment = seed(QStringLiteral("report.pdf"), content);
  // Dropped after seeding, so that the first event recorded below is the creation of the
  // downloader.
  clearEvents();
  startDownload(attachment.attachmentId(), downloadPath(QStringLiteral("report.pdf")));
  // A QPointer turns null when its object is deleted, so the later check can't touch a dead
  // downloader.
  QPointer<AttachmentDownloader> running = downloader(attachment.attachmentId());
  ASSERT_FALSE(running.isNull());
  EXPECT_EQ(running->state(), AttachmentDownloaderState::InProgress);
  running->setOpenFileWhenCompleted(true);

  ASSERT_TRUE(waitForCompletion(attachment.attachmentId()));
  // The task is already Completed while the downloader still exists; its deletion needs one more
  // turn.
  nextTurn();
  EXPECT_TRUE(running.isNull()) << "deleted on the next turn of the event loop";
  EXPECT_EQ(downloader(attachment.attachmentId()), nullptr);
  EXPECT_EQ(readFile(downloadPath(QStringLiteral("report.pdf"))), content);
  // Hidden files are listed too, so a partial file left beside the result would fail this.
  EXPECT_EQ(QDir(downloads()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.pdf")});
  EXPECT_EQ(m_completedWrites, 1);

  const qint64 id = attachment.attachmentId();
  const QStringList texts = eventTexts();
  // One creation event and the four closing ones are the least there can be. The check also keeps
  // size() - 4 below from going negative.
  ASSERT_GE(texts.size(), 5);
  EXPECT_EQ(texts.first(), AttachmentDownloaderCreatedModelEvent(id).toString());
  EXPECT_GE(countOf(ModelEventType::AttachmentDownloadProgress), 2);
  // The last chunk, then the open request with the completed task, the state change and the end.
  EXPECT_EQ(texts.mid(texts.size() - 4),
            (QStringList{AttachmentDownloadProgressModelEvent(id, content.size(), content.size()).toString(),
                         OpenAttachmentFileRequestedModelEvent(task(id)).toString(),
                         AttachmentDownloaderStateChangedModelEvent(id).toString(),
                         AttachmentDownloaderDeletedModelEvent(id).toString()}));
  EXPECT_EQ(task(id).state(), AttachmentDownloadTaskState::Completed);
}

TEST_F(AttachmentDownloaderTest, ADroppedConnectionIsSurvivedByTheTenSecondRestartFromThePartialSize) {
  serveChunksHere();
  m_answerLimit = 2;
  m_dropAtLimit = true;
  createDownloadingModel();
  ASSERT_TRUE(logIn());
  const QByteArray content = contentOf(900'001);
  const Attachment attachment = seed(QStringLiteral("movie.bin"), content);
  startDownload(attachment.attachmentId(), downloadPath(QStringLiteral("movie.bin")));
  // The drop is queued, so m_dropped turns true before the connection is really gone; the client
  // must have noticed the loss as well.
  ASSERT_TRUE(waitUntil([&] { return m_dropped && !m_network->isLoggedIn(); }));
  // Lifted only after the drop, so that the requests made after the reconnection are all answered.
  m_answerLimit = -1;
  m_askedOffsets.clear();
  // Taken from the downloader and not from m_servedBytes, because bytes sent just before the drop
  // may never have arrived.
  const qint64 partialSize = downloadedSize(attachment.attachmentId());
  EXPECT_GT(partialSize, 0);
  EXPECT_LT(partialSize, content.size());

  // The requests lost with the connection hold the window until they expire; the ten-second
  // restart then asks again from the partial size. Time moves a second at a time, with the loop
  // running between the steps: the reconnection, the pings and the chunks all need it.
  clearEvents();
  for (qint64 elapsed = 0; elapsed < kStallRecoveryMillis + 1000; elapsed += 1000) {
    if (task(attachment.attachmentId()).state() == AttachmentDownloadTaskState::Completed) break;
    advance(1000);
    // A failed wait is no error here: the client may still be between attempts, and the next step
    // moves the clock on another second.
    if (waitUntil([this] { return m_network->isLoggedIn(); }, 2000)) {
      ASSERT_TRUE(roundTrip());
    }
  }
  EXPECT_GE(countOf(ModelEventType::AttachmentDownloaderStateChanged), 2) << "Paused, then InProgress again";
  ASSERT_TRUE(waitForCompletion(attachment.attachmentId()));
  // Asking from partialSize and never from 0 proves that the bytes already on disk were kept,
  // which equal content alone would not show.
  EXPECT_TRUE(m_askedOffsets.contains(partialSize));
  EXPECT_FALSE(m_askedOffsets.contains(0));
  EXPECT_EQ(readFile(downloadPath(QStringLiteral("movie.bin"))), content);
}

TEST_F(AttachmentDownloaderTest, ARestartContinuesFromThePartialFileOnDisk) {
  serveChunksHere();
  m_answerLimit = 2;
  createDownloadingModel();
  ASSERT_TRUE(logIn());
  const QByteArray content = contentOf(800'009);
  const Attachment attachment = seed(QStringLiteral("data.bin"), content);
  startDownload(attachment.attachmentId(), downloadPath(QStringLiteral("data.bin")));
  // Two answers sent is not enough. The size must equal the bytes served, so that both chunks are
  // written and partialSize is exactly what the next run should find.
  ASSERT_TRUE(waitUntil([&] { return m_answered == 2 && downloadedSize(attachment.attachmentId()) == m_servedBytes; }));
  const qint64 partialSize = m_servedBytes;
  ASSERT_LT(partialSize, content.size());

  // Both resets must come before restart(), because the revived downloader starts asking by itself
  // as soon as the new model exists.
  m_answerLimit = -1;
  m_askedOffsets.clear();
  restart();
  AttachmentDownloader* revived = downloader(attachment.attachmentId());
  ASSERT_NE(revived, nullptr);
  // Read before the event loop runs again, so the size comes from the partial file and not from
  // new chunks.
  EXPECT_EQ(revived->downloadedFile()->downloadedSize(), partialSize);
  ASSERT_TRUE(waitForCompletion(attachment.attachmentId()));
  EXPECT_TRUE(m_askedOffsets.contains(partialSize));
  EXPECT_FALSE(m_askedOffsets.contains(0));
  EXPECT_EQ(readFile(downloadPath(QStringLiteral("data.bin"))), content);
}

// A download that fails must leave a file already at its target path untouched, both at the start
// and at the end, and must clear away its own partial file.
TEST_F(AttachmentDownloaderTest, CorruptOrOverlongDataFailsWithoutHarmingAnExistingFile) {
  serveChunksHere();
  createDownloadingModel();
  ASSERT_TRUE(logIn());
  const QByteArray precious("the user's own file, kept");
  const struct {
    const char* name;
    std::function<QByteArray(qint64, QByteArray, qint64)> spoil;
  } cases[] = {
      {"a changed byte", [](qint64 offset, QByteArray data, qint64) {
         // Flips one bit of the first byte and keeps the length, so the size is right and the
         // digest alone can tell.
         if (offset == 0 && !data.isEmpty()) data[0] = char(data[0] ^ 0x20);
         return data;
       }},
      {"bytes past the end", [](qint64 offset, QByteArray data, qint64 fileSize) {
         // Lengthens the chunk that ends exactly at the file size: for 300'007 bytes, 300'012 are
         // sent. Each earlier chunk stays correct.
         if (!data.isEmpty() && offset + data.size() == fileSize) data.append("extra");
         return data;
       }},
  };
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_spoil = c.spoil;
    // A new name for each case, kept1.txt and kept2.txt, so the second can't profit from what the
    // first left behind.
    const QString name = QStringLiteral("kept%1.txt").arg(++index);
    {
      // The inner block closes the file and flushes it before the download starts and the content
      // is read back.
      QFile file(downloadPath(name));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(precious);
    }
    const Attachment attachment = seed(name, contentOf(300'007));
    clearEvents();
    m_completedWrites = 0;
    startDownload(attachment.attachmentId(), downloadPath(name));
    EXPECT_EQ(readFile(downloadPath(name)), precious) << "not truncated at the start";
    // Failure has no state of its own to wait for: the task is removed.
    ASSERT_TRUE(waitUntil([&] { return task(attachment.attachmentId()).isNull(); }));
    nextTurn();
    EXPECT_EQ(downloader(attachment.attachmentId()), nullptr);
    EXPECT_EQ(readFile(downloadPath(name)), precious);
    // This object is built just to ask for the name of the partial file, so the test needn't
    // repeat the naming rule.
    EXPECT_FALSE(QFile::exists(
        DownloadedFile(attachment, downloadPath(name), {downloads()}, nullptr).partiallyDownloadedFilePathName()));
    EXPECT_EQ(m_completedWrites, 0);
    EXPECT_EQ(countOf(ModelEventType::OpenAttachmentFileRequested), 0);
    EXPECT_EQ(eventTypes().last(), ModelEventType::AttachmentDownloaderDeleted);
  }
}

TEST_F(AttachmentDownloaderTest, ServerFileNamesNeverLeadOutOfTheDownloadFolder) {
  const QString outside = m_dir.filePath(QStringLiteral("outside"));
  // The folder has to exist, or a write that escaped would fail for lack of a folder and the test
  // would pass for the wrong reason.
  ASSERT_TRUE(QDir().mkpath(outside));
  createDownloadingModel();
  ASSERT_TRUE(logIn());
  const QByteArray content = contentOf(200'003);

  // Made into paths the safe way, hostile names land inside the folder.
  QList<Attachment> safe;
  // A parent step, an absolute path, both kinds of separator, control characters, a bare parent
  // folder, and 400 letters, which is more than the 255 that common file systems allow in a name.
  for (const QString& name : {QStringLiteral("../x"), outside + QStringLiteral("/abs.txt"), QStringLiteral("a/b\\c.txt"),
                              QStringLiteral("bad\x01\x1b\nname"), QStringLiteral(".."), QString(400, QLatin1Char('L'))}) {
    const Attachment attachment = seed(name, content);
    safe.append(attachment);
    startDownload(attachment.attachmentId(), DownloadPathGuard::filePathNameInFolder(downloads(), name));
  }
  // Joined as they are, they are refused: the download fails and writes nothing.
  QList<Attachment> naive;
  for (const QString& path : {downloads() + QStringLiteral("/../outside/x"), outside + QStringLiteral("/abs.txt"),
                              downloads() + QStringLiteral("/bad\x01name")}) {
    // Only the last part of the path becomes the attachment's name, \"x\" for the first one, so
    // what is refused is the path in the task.
    const Attachment attachment = seed(QFileInfo(path).fileName(), content);
    naive.append(attachment);
    startDownload(attachment.attachmentId(), path);
  }

  for (const Attachment& attachment : safe) {
    SCOPED_TRACE(attachment.fileName().toStdString());
    ASSERT_TRUE(waitForCompletion(attachment.attachmentId()));
    // Taken from the task, since the name on disk may differ from the one the server gave.
    const QString path = task(attachment.attachmentId()).filePathName();
    // Canonical paths have links and parent steps resolved, so a path that merely begins with the
    // folder's name would not pass.
    EXPECT_EQ(QFileInfo(path).canonicalPath(), QFileInfo(downloads()).canonicalFilePath());
    EXPECT_EQ(readFile(path), content);
  }
  for (const Attachment& attachment : naive) {
    SCOPED_TRACE(attachment.fileName().toStdString());
    EXPECT_TRUE(waitUntil([&] { return task(attachment.attachmentId()).isNull(); }));
  }
  EXPECT_TRUE(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
  // Equal counts show two things: no two of the six names ended up as the same file, and neither
  // partial files nor refused downloads left anything behind.
  EXPECT_EQ(QDir(downloads()).entryList(QDir::Files | QDir::Hidden).size(), safe.size());
}

TEST_F(AttachmentDownloaderTest, PausingAndResumingContinueAtTheDownloadedSize) {
  serveChunksHere();
  createDownloadingModel();
  ASSERT_TRUE(logIn());
  const QByteArray content = contentOf(900'001);
  const Attachment attachment = seed(QStringLiteral("paused.bin"), content);
  const QString path = downloadPath(QStringLiteral("paused.bin"));
  // Paused by the user as the first chunk lands; the answers still in flight are dropped. How many
  // answers the server has sent by then depends on the sockets' timing, so only the first landing counts.
  bool pausedOnce = false;
  QObject::connect(model(), &Model::modelEvent, model(), [&](const ModelEvent& event) {
    // Without pausedOnce the first progress after resuming would pause the download again, and it
    // would never complete.
    if (!pausedOnce && event.type() == ModelEventType::AttachmentDownloadProgress &&
        task(attachment.attachmentId()).state() == AttachmentDownloadTaskState::Active) {
      // Set before the update, so events raised during that call can't enter this branch again.
      pausedOnce = true;
      m_engine->attachmentDownloadTaskEngine()->updateAttachmentDownloadTask(
          AttachmentDownloadTask(attachment.attachmentId(), path, AttachmentDownloadTaskState::Paused));
    }
  });
  startDownload(attachment.attachmentId(), path);
  ASSERT_TRUE(waitUntil([&] { return task(attachment.attachmentId()).state() == AttachmentDownloadTaskState::Paused; }));
  EXPECT_EQ(downloader(attachment.attachmentId())->state(), AttachmentDownloaderState::Paused);
  const qint64 pausedSize = downloadedSize(attachment.attachmentId());
  ASSERT_TRUE(waitUntil([&] { return m_answered == m_askedOffsets.size(); }));
  QCoreApplication::processEvents();
  EXPECT_EQ(downloadedSize(attachment.attachmentId()), pausedSize) << "nothing is written while paused";
  // Data is collected in the partial file; the target name appears when the download is complete.
  EXPECT_FALSE(QFile::exists(path));

  // Emptied before resuming, so that the first entry is the offset the resumed download begins
  // with.
  m_askedOffsets.clear();
  m_engine->attachmentDownloadTaskEngine()->updateAttachmentDownloadTask(
      AttachmentDownloadTask(attachment.attachmentId(), path, AttachmentDownloadTaskState::Active));
  EXPECT_EQ(downloader(attachment.attachmentId())->state(), AttachmentDownloaderState::InProgress);
  ASSERT_TRUE(waitForCompletion(attachment.attachmentId()));
  ASSERT_FALSE(m_askedOffsets.isEmpty());
  EXPECT_EQ(m_askedOffsets.first(), pausedSize);
  EXPECT_FALSE(m_askedOffsets.contains(0));
  EXPECT_EQ(readFile(path), content);
}

// Needs no login: the tasks are stored while there is no model, and the pool reads them when the
// model is created.
TEST_F(AttachmentDownloaderTest, StoredTasksAreRevivedAtStartUpUnlessCompleted) {
  const Attachment active = seed(QStringLiteral("a.bin"), contentOf(10));
  const Attachment paused = seed(QStringLiteral("p.bin"), contentOf(10));
  const Attachment completed = seed(QStringLiteral("c.bin"), contentOf(10));
  startDownload(active.attachmentId(), downloadPath(QStringLiteral("a.bin")));
  startDownload(paused.attachmentId(), downloadPath(QStringLiteral("p.bin")), AttachmentDownloadTaskState::Paused);
  startDownload(completed.attachmentId(), downloadPath(QStringLiteral("c.bin")), AttachmentDownloadTaskState::Completed);
  // No attachment was seeded under 404, so this task has nothing to download and must get no
  // downloader.
  startDownload(404, downloadPath(QStringLiteral("missing.bin")));
  createDownloadingModel();
  EXPECT_TRUE(m_events.isEmpty()) << "the pool is made before the model listens";
  ASSERT_NE(downloader(active.attachmentId()), nullptr);
  EXPECT_EQ(downloader(active.attachmentId())->state(), AttachmentDownloaderState::InProgress);
  ASSERT_NE(downloader(paused.attachmentId()), nullptr);
  EXPECT_EQ(downloader(paused.attachmentId())->state(), AttachmentDownloaderState::Paused);
  EXPECT_EQ(downloader(completed.attachmentId()), nullptr);
  EXPECT_EQ(downloader(404), nullptr);

  // A second creation event for an attachment with a downloader makes none.
  emit m_engine->engineEvent(AttachmentDownloadTaskCreatedEngineEvent(
      AttachmentDownloadTask(paused.attachmentId(), downloadPath(QStringLiteral("p.bin")), AttachmentDownloadTaskState::Active),
      paused));
  EXPECT_EQ(countOf(ModelEventType::AttachmentDownloaderCreated), 0);
  // The active and the paused one; the completed task and the one without an attachment add
  // nothing.
  EXPECT_EQ(model()->attachmentDownloaderPool()->attachmentDownloaders().size(), 2);

  // A cancelled download removes its partial file and its downloader.
  m_engine->attachmentDownloadTaskEngine()->deleteAttachmentDownloadTaskByAttachmentId(paused.attachmentId());
  nextTurn();
  EXPECT_EQ(downloader(paused.attachmentId()), nullptr);
  // Compares the whole list since the model was created, so it also shows that the repeated
  // creation event above raised nothing.
  EXPECT_EQ(eventTypes(), QList<ModelEventType::Value>{ModelEventType::AttachmentDownloaderDeleted});
}

#endif

// Permission is checked against the model's current list, so the same folder is refused first and
// accepted once allowed, without a new model.
TEST_F(AttachmentDownloaderTest, AFolderTheUserAllowsTakesDownloadsFromThenOn) {
  const QString chosen = m_dir.filePath(QStringLiteral("chosen"));
  ASSERT_TRUE(QDir().mkpath(chosen));
  createDownloadingModel();
  ASSERT_TRUE(logIn());
  const QByteArray content = contentOf(50'000);
  const Attachment before = seed(QStringLiteral("before.bin"), content);
  // The folder exists and the client is logged in, so the missing permission is what makes this
  // one fail.
  startDownload(before.attachmentId(), chosen + QStringLiteral("/before.bin"));
  EXPECT_TRUE(waitUntil([&] { return task(before.attachmentId()).isNull(); })) << "refused while not allowed";

  // Passes the folder twice with an empty path between. The list must end as downloads() and
  // chosen, so a repeat adds no second entry and an empty path adds none.
  for (const QString& path : {chosen, QString(), chosen}) m_model->allowDownloadDirPath(path);
  EXPECT_EQ(m_model->modelConfig().downloadDirPaths(), QStringList({downloads(), chosen}));
  const Attachment after = seed(QStringLiteral("after.bin"), content);
  startDownload(after.attachmentId(), chosen + QStringLiteral("/after.bin"));
  ASSERT_TRUE(waitForCompletion(after.attachmentId()));
  EXPECT_EQ(readFile(chosen + QStringLiteral("/after.bin")), content);
  // Allowing the folder later doesn't bring back the download refused before.
  EXPECT_FALSE(QFileInfo::exists(chosen + QStringLiteral("/before.bin")));
}
