/*
 * Brings the list of uploaders into line with the stored upload tasks as a whole, instead of
 * following single changes. Attachment and task events and a login lead to the same revision,
 * which first drops uploaders without a task and then goes through the tasks. Any other network
 * state empties the list. An uploader leaves the list first and is retired second, so a search by
 * attachment id never finds one awaiting deletion.
 */
#include "controller/impl/AttachmentUploaderPool.h"

#include <QDebug>

#include <utility>

#include "controller/impl/AttachmentUploader.h"
#include "engine/AttachmentEngine.h"
#include "engine/AttachmentUploadTaskEngine.h"
#include "engine/Engine.h"
#include "engine/EngineEvent.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentUploadTask.h"
#include "network/Network.h"
#include "network/NetworkState.h"

namespace controller_impl {

// Creates no uploader itself; tasks already stored wait for the first login or matching engine
// event.
AttachmentUploaderPool::AttachmentUploaderPool(Engine* engine, Network* network, QObject* parent)
    : QObject(parent), m_engine(engine), m_network(network) {
  connect(m_engine, &Engine::engineEvent, this, &AttachmentUploaderPool::onEngineEvent);
  connect(m_network, &Network::networkStateChanged, this, &AttachmentUploaderPool::onNetworkStateChanged);
}

AttachmentUploader* AttachmentUploaderPool::findAttachmentUploaderByAttachmentId(qint64 attachmentId) const {
  for (AttachmentUploader* uploader : m_attachmentUploaders) {
    if (uploader->attachmentId() == attachmentId)
      return uploader;
  }
  return nullptr;
}

void AttachmentUploaderPool::onEngineEvent(const EngineEvent& event) {
  switch (event.type().value()) {
    case EngineEventType::AttachmentUpdated:
    case EngineEventType::AttachmentDeleted:
    case EngineEventType::AttachmentUploadTaskCreated:
    case EngineEventType::AttachmentUploadTaskUpdated:
    case EngineEventType::AttachmentUploadTaskDeleted:
      reviseAttachmentUploaders();
      break;
    default:
      break;
  }
}

void AttachmentUploaderPool::onNetworkStateChanged() {
  if (m_network->networkState() == NetworkState::LoggedIn)
    reviseAttachmentUploaders();
  else
    deleteAllAttachmentUploaders();
}

void AttachmentUploaderPool::reviseAttachmentUploaders() {
  // Needed as a separate step, since the loop below visits tasks and would never meet an uploader
  // whose task is gone.
  deleteAttachmentUploadersWithNoAttachmentUploadTask();
  // Held as a list of its own, so the loop stays valid if the engine's tasks change while an
  // uploader is being started.
  const QList<AttachmentUploadTask> tasks = m_engine->attachmentUploadTaskEngine()->attachmentUploadTasks();
  for (const AttachmentUploadTask& task : tasks) {
    // An uploader looks up its attachment as it starts and could do nothing without it. The other
    // tasks are still served, and a later event tries this one again.
    if (m_engine->attachmentEngine()->findAttachmentByAttachmentId(task.attachmentId()).isNull()) {
      qCritical() << "Attachment not found by attachmentId=" << task.attachmentId();
      continue;
    }
    const bool isActive = task.state() == AttachmentUploadTaskState::Active;
    AttachmentUploader* uploader = findAttachmentUploaderByAttachmentId(task.attachmentId());
    // An active task that has its uploader matches neither branch, so repeated events leave a
    // running transfer alone.
    if (!uploader && isActive)
      createAttachmentUploader(task);
    else if (uploader && !isActive)
      deleteAttachmentUploaderByAttachmentId(task.attachmentId());
  }
}

void AttachmentUploaderPool::createAttachmentUploader(const AttachmentUploadTask& task) {
  auto* uploader = new AttachmentUploader(task, m_engine, m_network, this);
  m_attachmentUploaders.append(uploader);
}

void AttachmentUploaderPool::deleteAttachmentUploadersWithNoAttachmentUploadTask() {
  AttachmentUploadTaskEngine* taskEngine = m_engine->attachmentUploadTaskEngine();
  // Goes backwards because removal shifts the later entries: with three uploaders, removing index
  // 1 moves the last one to index 1, and it has been checked already.
  for (qsizetype i = m_attachmentUploaders.size() - 1; i >= 0; --i) {
    AttachmentUploader* uploader = m_attachmentUploaders.at(i);
    if (taskEngine->findAttachmentUploadTaskByAttachmentId(uploader->attachmentId()).isNull()) {
      m_attachmentUploaders.removeAt(i);
      retire(uploader);
    }
  }
}

void AttachmentUploaderPool::deleteAttachmentUploaderByAttachmentId(qint64 attachmentId) {
  AttachmentUploader* uploader = findAttachmentUploaderByAttachmentId(attachmentId);
  if (!uploader)
    return;
  m_attachmentUploaders.removeOne(uploader);
  retire(uploader);
}

void AttachmentUploaderPool::deleteAllAttachmentUploaders() {
  // Empties the member before the first uploader is retired, so the list holds no uploader that is
  // on its way out.
  const QList<AttachmentUploader*> uploaders = std::exchange(m_attachmentUploaders, {});
  for (AttachmentUploader* uploader : uploaders)
    retire(uploader);
}

void AttachmentUploaderPool::retire(AttachmentUploader* uploader) {
  // Deleted on the next turn of the event loop, as it may be the one handling the current event;
  // until then it must not act any more, or a successor for the same attachment would share its
  // answers.
  disconnect(m_engine, nullptr, uploader, nullptr);
  disconnect(m_network, nullptr, uploader, nullptr);
  uploader->deleteLater();
}

}  // namespace controller_impl

#include "controller/impl/moc_AttachmentUploaderPool.cpp"
