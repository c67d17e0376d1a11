/*
 * Keeps at most one downloader per attachment and passes the downloaders' model events on as its
 * own. Tasks that already exist are picked up at construction, later ones through the engine's
 * creation event, and both ways end in the same duplicate check. A downloader announces its own
 * end; the pool then drops it from the list but keeps its failure, so the reason can still be
 * asked for afterwards.
 */
#include "model/AttachmentDownloaderPool.h"

#include <QDebug>

#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "model/AttachmentDownloader.h"
#include "model/DownloadPathGuard.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"

AttachmentDownloaderPool::AttachmentDownloaderPool(Model* model) : QObject(model), m_model(model) {
  // Connected before the existing tasks are read, so a task created meanwhile is not missed; if it
  // turns up both ways, the duplicate check drops the second.
  connect(m_model->engine(), &Engine::engineEvent, this, &AttachmentDownloaderPool::onEngineEvent,
          Qt::DirectConnection);
  reviveDownloads();
}

// The downloaders go with the pool; they must not call back into it on the way.
AttachmentDownloaderPool::~AttachmentDownloaderPool() {
  // Child objects are deleted by ~QObject, after the members of this class are gone, so a late
  // signal would work on a destroyed list.
  for (AttachmentDownloader* downloader : std::as_const(m_attachmentDownloaders))
    disconnect(downloader, nullptr, this, nullptr);
}

AttachmentDownloader* AttachmentDownloaderPool::findAttachmentDownloaderByAttachmentId(qint64 attachmentId) const {
  for (AttachmentDownloader* downloader : m_attachmentDownloaders) {
    if (downloader->attachmentId() == attachmentId)
      return downloader;
  }
  return nullptr;
}

// A live downloader's answer wins even when it is a null failure, so a new attempt hides the old
// error. An id without downloader or stored failure gets a default-made one.
DownloadFailure AttachmentDownloaderPool::downloadFailure(qint64 attachmentId) const {
  if (const AttachmentDownloader* downloader = findAttachmentDownloaderByAttachmentId(attachmentId))
    return downloader->failure();
  return m_failures.value(attachmentId);
}

void AttachmentDownloaderPool::reviveDownloads() {
  const QList<AttachmentDownloadTask> tasks = m_model->engine()->attachmentDownloadTaskEngine()->attachmentDownloadTasks();
  for (const AttachmentDownloadTask& task : tasks) {
    if (task.state() != AttachmentDownloadTaskState::Completed)
      ensureAttachmentDownloader(task);
  }
}

void AttachmentDownloaderPool::onEngineEvent(const EngineEvent& event) {
  if (event.type().value() == EngineEventType::AttachmentDownloadTaskCreated)
    ensureAttachmentDownloader(static_cast<const AttachmentDownloadTaskCreatedEngineEvent&>(event).attachmentDownloadTask());
}

void AttachmentDownloaderPool::ensureAttachmentDownloader(const AttachmentDownloadTask& task) {
  if (findAttachmentDownloaderByAttachmentId(task.attachmentId()))
    return;
  // Forgotten before the lookup below can return early, so an old failure never outlives the start
  // of a new attempt.
  m_failures.remove(task.attachmentId());
  const Attachment attachment = m_model->engine()->attachmentEngine()->findAttachmentByAttachmentId(task.attachmentId());
  if (attachment.isNull()) {
    qCritical().noquote() << "Attachment not found referenced by download task: " + task.toString();
    return;
  }
  auto* downloader = new AttachmentDownloader(attachment, task.filePathName(),
                                              DownloadPathGuard::effectiveDirPaths(m_model->modelConfig().downloadDirPaths()),
                                              m_model->engine(), m_model->network(), this);
  // Listed and connected before the created event goes out, so a listener that looks the
  // downloader up during the event finds it.
  m_attachmentDownloaders.append(downloader);
  connect(downloader, &AttachmentDownloader::aboutToBeDestroyed, this,
          &AttachmentDownloaderPool::onAttachmentDownloaderAboutToBeDestroyed, Qt::DirectConnection);
  connect(downloader, &AttachmentDownloader::modelEvent, this, &AttachmentDownloaderPool::modelEvent,
          Qt::DirectConnection);
  emit modelEvent(AttachmentDownloaderCreatedModelEvent(task.attachmentId()));
}

// The id and failure are read while the downloader can still answer. The failure is stored and the
// list updated before the event, so a listener asking downloadFailure() during it gets the stored
// value.
void AttachmentDownloaderPool::onAttachmentDownloaderAboutToBeDestroyed(AttachmentDownloader* downloader) {
  const qint64 attachmentId = downloader->attachmentId();
  const DownloadFailure failure = downloader->failure();
  if (!failure.isNull())
    m_failures.insert(attachmentId, failure);
  m_attachmentDownloaders.removeOne(downloader);
  emit modelEvent(AttachmentDownloaderDeletedModelEvent(attachmentId));
}

#include "model/moc_AttachmentDownloaderPool.cpp"
