/*
 * Declares the owner of the running uploaders; both slots end in a change to the one list, which
 * lookups by attachment id read.
 */
#pragma once
// Keeps exactly one uploader for each active upload task while the connection is logged in, and
// none otherwise.
#include <QList>
#include <QObject>

class AttachmentUploadTask;
class Engine;
class EngineEvent;
class Network;

namespace controller_impl {

class AttachmentUploader;

class AttachmentUploaderPool : public QObject {
  Q_OBJECT

 public:
  AttachmentUploaderPool(Engine* engine, Network* network, QObject* parent);

  // Null when no uploader runs for the id. Do not keep the pointer: a later event may retire the
  // uploader.
  AttachmentUploader* findAttachmentUploaderByAttachmentId(qint64 attachmentId) const;
  const QList<AttachmentUploader*>& attachmentUploaders() const { return m_attachmentUploaders; }

 public slots:
  void onEngineEvent(const EngineEvent& event);
  void onNetworkStateChanged();

 private:
  void reviseAttachmentUploaders();
  void createAttachmentUploader(const AttachmentUploadTask& task);
  void deleteAttachmentUploadersWithNoAttachmentUploadTask();
  void deleteAttachmentUploaderByAttachmentId(qint64 attachmentId);
  void deleteAllAttachmentUploaders();
  void retire(AttachmentUploader* uploader);

  Engine* m_engine;
  Network* m_network;
  // A retired uploader has left this list but still exists until the event loop deletes it.
  QList<AttachmentUploader*> m_attachmentUploaders;
};

}  // namespace controller_impl
