/*
 * Answers at once from a cache of picture facts or starts a background reading and announces its
 * end. A path is marked as being learnt while its reading runs, so repeated questions start no
 * second one. The cache and that set are touched on the GUI thread only, which is why they need no
 * lock.
 */
#include "views/attachment_widget/impl/utils/PictureFileFacts.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "core/execution_monitor/ExecutionMonitor.h"
#include "core/safe_picture/SafePicture.h"
#include "view_util/ViewContext.h"

namespace attachment_widget_impl {

PictureFileFactsCache* PictureFileFactsCache::instance(ViewContext* viewContext) {
  // Every attachment label and thumbnail of a history asks.
  static LastPerContextInstance<PictureFileFactsCache> last;
  static const QString objectName = ViewContext::perContextInstanceName(Q_FUNC_INFO);
  return last.get(viewContext, objectName, [](ViewContext* context) { return new PictureFileFactsCache(context); });
}

PictureFileFactsCache::PictureFileFactsCache(QObject* parent) : QObject(parent) {}

PictureFileFactsCache::~PictureFileFactsCache() = default;

std::optional<PictureFileFacts> PictureFileFactsCache::facts(const QString& filePathName) {
  const QFileInfo file(filePathName);
  const qint64 size = file.size();
  const QDateTime modified = file.lastModified();
  // Compares with the file as it is now; the facts are copied out because the cache may delete the
  // entry later.
  if (const Known* known = m_known.object(filePathName); known && known->size == size && known->modified == modified)
    return known->facts;
  if (!m_learning.contains(filePathName)) startLearning(filePathName, size, modified);
  return std::nullopt;
}

void PictureFileFactsCache::startLearning(const QString& filePathName, qint64 size, const QDateTime& modified) {
  m_learning.insert(filePathName);
  // A child: gone with the profile, whose views then want nothing of it.
  auto* watcher = new QFutureWatcher<PictureFileFacts>(this);
  // Connected before setFuture, so that a reading that ends quickly is not missed.
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, filePathName, size, modified] {
    m_learning.remove(filePathName);
    // Without a result the defaults are kept: Unreadable and Still.
    const QFuture<PictureFileFacts> future = watcher->future();
    // What the file was when the reading started: a file changed meanwhile is read again.
    auto* known = new Known{size, modified, future.resultCount() > 0 ? future.result() : PictureFileFacts()};
    // The cache takes ownership; each entry costs 1, so the limit counts files.
    m_known.insert(filePathName, known);
    watcher->deleteLater();
    // Emitted last, so that a view asking again from its slot finds the entry.
    emit learnt(filePathName);
  });
  watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), &PictureFileFactsCache::learn, filePathName));
}

// Static and free of members, so it can outlive the cache on its pool thread.
PictureFileFacts PictureFileFactsCache::learn(const QString& filePathName) {
  PictureFileFacts facts;
  ExecutionMonitor::execute([&] {
    const SafePicture picture = SafePicture::fromFile(filePathName);
    facts.problem = ImageUtil::pictureProblem(picture, &facts.declaredSize);
    facts.moviePlan = Utils::moviePlan(picture);
  });
  return facts;
}

}  // namespace attachment_widget_impl

#include "views/attachment_widget/impl/utils/moc_PictureFileFacts.cpp"
