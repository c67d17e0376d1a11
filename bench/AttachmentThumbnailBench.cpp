// Thumbnails of 200 downloaded pictures asked of a profile's attachment thumbnail cache, which
// fetches each one from the downloaded file (metadata parse, decode and scaling on the thread
// pool) and announces it, as a ratio to ThumbnailMaker::fromImageDataFile on the same files in the
// same run, one after another on one thread.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThreadPool>

#include <cstdio>
#include <memory>
#include <string>

#include "RatioReporter.h"
#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/AttachmentEngine.h"
#include "engine/RoomEngine.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserEngine.h"
#include "engine/impl/EngineImpl.h"
#include "look/DpiInfo.h"
#include "look/ThumbnailMaker.h"
#include "model/Model.h"
#include "model/ModelConfig.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "model_types/AttachmentProperties.h"
#include "model_types/Room.h"
#include "model_types/RoomProperties.h"
#include "model_types/TextMarkupType.h"
#include "model_types/TextMessageProperties.h"
#include "model_types/TextMessageType.h"
#include "model_types/User.h"
#include "model_types/UserProperties.h"
#include "model_types/UserToRoomRelation.h"
#include "model_types/UserToRoomRelationSet.h"
#include "network/AudioSetConfig.h"
#include "network/Network.h"
#include "network/NetworkNeeds.h"
#include "network/ProxySettings.h"
#include "network/UserLoginSettings.h"
#include "media/voice_engine/VoipConfig.h"
#include "storage/impl/StorageImpl.h"
#include "storage_cache/StorageCache.h"
#include "view_util/ViewContext.h"
#include "views/attachment_thumbnail_cache/AttachmentThumbnailCache.h"

namespace {

// Sets the number of files, the range of ids and the items counted in both benchmarks, so their
// times stay comparable.
constexpr int kPictureCount = 200;

// A network that never logs in: the thumbnails come from the files alone.
class OfflineNetworkNeeds : public NetworkNeeds {
 public:
  UserLoginSettings userLoginSettings() const override { return UserLoginSettings(); }
  ProxySettings proxySettings() const override { return ProxySettings(); }
  QString clientDeviceToken() const override { return QString(); }
  VoipConfig voipConfig() const override { return VoipConfig(); }
  AudioSetConfig audioSetConfig() const override { return AudioSetConfig(); }
};

// A profile without a server whose 200 picture attachments are downloaded files of 1200 x 800.
class DownloadedPictures {
 public:
  // Builds from the bottom up, because later records refer to earlier ones: the user, the room
  // with that user in it, a message, then the attachments, tied to the message by the id it was
  // given.
  DownloadedPictures() {
    // QImage::save creates no directories, so the folder has to exist before the first picture is
    // written.
    QDir().mkpath(m_dir.filePath(QStringLiteral("files")));
    auto* database = new StorageImpl(m_dir.filePath(QStringLiteral("bench/") + StorageImpl::databaseFileName()), nullptr);
    auto* engine = new engine_impl::EngineImpl(StorageCache::createImpl(database, nullptr), nullptr);
    engine->userEngine()->createUser(User(1, QStringLiteral("me"), QString(), UserStatus::Active, false,
                                          UserProperties(), 1000, 1000));
    engine->roomEngine()->createRoom(Room(1, RoomType::Public, QStringLiteral("Pictures"), RoomProperties(), 1000, 1000),
                                     UserToRoomRelationSet({UserToRoomRelation(1, 1, UserToRoomRelationProperties())}));
    const qint64 messageId = engine->textMessageEngine()->createTextMessage(
        1, 1, 0, TextMessageType::Regular, TextMarkupType::TextPlain, QStringLiteral("Pictures"), TextMessageProperties());
    for (int i = 0; i < kPictureCount; ++i) {
      QImage image(1200, 800, QImage::Format_RGB32);
      // The modulo keeps the hue within the 0 to 359 that fromHsv accepts: picture 10 gives 370,
      // so hue 10. As 37 and 360 share no factor, all 200 backgrounds differ.
      image.fill(QColor::fromHsv((i * 37) % 360, 140, 220));
      QPainter painter(&image);
      painter.fillRect(200, 150, 800, 500, QColor::fromHsv((i * 53) % 360, 200, 120));
      // Painting has to be over before the image is saved; left to its destructor, the painter
      // would stay active until the end of the loop body.
      painter.end();
      const QString path = m_dir.filePath(QStringLiteral("files/picture-%1.jpg").arg(i));
      image.save(path, "JPEG", 90);
      paths.append(path);
      // Ids start at 1, so picture 0 is attachment 1 and picture 199 is attachment 200, the range
      // the cache benchmark asks for.
      const qint64 id = i + 1;
      engine->attachmentEngine()->createAttachment(Attachment(id, messageId, 1,
                                                              AttachmentState::ReadyForDownloadFromServerToClient,
                                                              QStringLiteral("picture-%1.jpg").arg(i),
                                                              QFileInfo(path).size(), QByteArray(20, 'c'),
                                                              AttachmentProperties(), 1000, 1000));
      // Ties the attachment, through the same id, to the file already on disk, marked as
      // completely downloaded.
      engine->attachmentDownloadTaskEngine()->createAttachmentDownloadTask(
          AttachmentDownloadTask(id, path, AttachmentDownloadTaskState::Completed));
    }
    auto* model = new Model(QStringLiteral("bench"), ModelConfig(70000), engine, nullptr);
    auto* network = Network::createImpl(&m_needs, nullptr);
    viewContext = new ViewContext(nullptr, model, nullptr, network, &m_host, nullptr);
  }
  // The body runs before the members are destroyed, so the context goes while the host widget, the
  // network needs and the temporary directory it was built on still exist.
  ~DownloadedPictures() { delete viewContext; }

  ViewContext* viewContext = nullptr;
  QStringList paths;

 private:
  QTemporaryDir m_dir;
  OfflineNetworkNeeds m_needs;
  QWidget m_host;
};

// Built on first use, not as a plain global: the set contains a QWidget, which needs the
// QApplication made in main. Both benchmarks then share the same files.
std::unique_ptr<DownloadedPictures> g_pictures;
DownloadedPictures& pictures() {
  if (!g_pictures) g_pictures = std::make_unique<DownloadedPictures>();
  return *g_pictures;
}

// Every thumbnail asked of a fresh cache, until the cache holds all of them.
void ThroughTheCacheAndFetchers(benchmark::State& state) {
  ViewContext* context = pictures().viewContext;
  const DpiInfo dpi;
  for (auto _ : state) {
    // A null name matches any child, and deleting a null pointer on the first pass does nothing.
    // Without this, later iterations could find the thumbnails of the one before.
    delete context->findChild<AttachmentThumbnailCache*>(QString(), Qt::FindDirectChildrenOnly);
    AttachmentThumbnailCache* cache = AttachmentThumbnailCache::instance(context);
    int ready = 0;
    // Connected before the first request so that no announcement is missed. The wait below ends
    // after 200 signals, which counts on one for each picture.
    QObject::connect(cache, &AttachmentThumbnailCache::changed, cache, [&ready] { ++ready; });
    for (qint64 id = 1; id <= kPictureCount; ++id) cache->attachmentThumbnail(id, dpi);
    while (ready < kPictureCount) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    int made = 0;
    // The signals only say that something changed, so each thumbnail is asked for again; a single
    // null one marks the run as failed.
    for (qint64 id = 1; id <= kPictureCount; ++id) made += cache->attachmentThumbnail(id, dpi).isNull() ? 0 : 1;
    if (made != kPictureCount) state.SkipWithError("a thumbnail is missing");
  }
  state.SetItemsProcessed(state.iterations() * kPictureCount);
}

// The baseline: the list is fetched before the timed loop, so making the pictures is not measured.
void ThumbnailMakerAlone(benchmark::State& state) {
  const QStringList paths = pictures().paths;
  const DpiInfo dpi;
  for (auto _ : state) {
    int made = 0;
    for (const QString& path : paths) made += ThumbnailMaker::fromImageDataFile(path, dpi).isNull() ? 0 : 1;
    // Keeps the compiler from dropping the work because its count is otherwise unused.
    benchmark::DoNotOptimize(made);
  }
  state.SetItemsProcessed(state.iterations() * kPictureCount);
}

// Wall time is needed because pool threads do much of the cache's work, which the main thread's
// processor time would not show. It also adds the "/real_time" ending to the names that main looks
// up.
BENCHMARK(ThumbnailMakerAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ThroughTheCacheAndFetchers)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // Has to come before the QApplication, which picks its platform when constructed. A value set by
  // the user is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double alone = reporter.time("ThumbnailMakerAlone/real_time");
  const double cached = reporter.time("ThroughTheCacheAndFetchers/real_time");
  // Both times must be positive, which also rules out a division by zero. With 400 ms alone and
  // 100 ms through the cache it prints 0.25 x; below 1 the cache is faster.
  if (alone > 0 && cached > 0)
    std::printf("\n%d thumbnails of downloaded pictures through the cache and its fetchers, as a ratio to "
                "ThumbnailMaker::fromImageDataFile alone: %6.2f x\n",
                kPictureCount, cached / alone);
  // Lets pool tasks finish before the pictures and their directory go. The reset then destroys the
  // host widget while the QApplication still exists; a global left to itself would be destroyed
  // after main.
  QThreadPool::globalInstance()->waitForDone();
  g_pictures.reset();
  benchmark::Shutdown();
  return 0;
}
