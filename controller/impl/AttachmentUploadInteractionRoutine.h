#pragma once
// Where a user's files become attachments on the server: runs the two file workflows (attach
// files to a message just created; send files as a message of their own), asks the server to
// create one attachment per file, records a local upload task for each created attachment, and
// feeds upload progress to the model. Its uploader pool moves the files.
#include <QFileInfo>
#include <QMap>
#include <QStringList>

#include "controller/impl/InteractionRoutine.h"

class AttachmentChecksumCalculationProgressBroadcast;
class AttachmentUpdatedEngineEvent;
class AttachmentUploadProgressEvent;
class CreateAttachmentResponse;

namespace controller_impl {

class AttachmentUploaderPool;

class AttachmentUploadInteractionRoutine : public InteractionRoutine {
  Q_OBJECT

 public:
  AttachmentUploadInteractionRoutine(ControllerNeeds* needs, QObject* parent);

  // The text message must be stored; each readable file is attached to it.
  void startAttachFilesWorkflow(qint64 textMessageId, const QStringList& filePaths);
  // A new empty message in the room, with each readable file attached to it.
  void startSendFilesWorkflow(qint64 roomId, const QStringList& filePaths);

  void onNetworkMessage(const NetworkMessage& message) override;
  void onEngineEvent(const EngineEvent& event) override;

  AttachmentUploaderPool* attachmentUploaderPool() const { return m_attachmentUploaderPool; }
  qsizetype pendingCreationCount() const { return m_pendingCreations.size(); }

  // The name sent for a file: the last component of its path.
  static QString displayFileName(const QString& filePath);

 private:
  void sendCreateAttachmentRequest(const QString& filePath, qint64 roomId, qint64 textMessageId);
  void handle(const CreateAttachmentResponse& response);
  void handle(const AttachmentUploadProgressEvent& event);
  void handle(const AttachmentChecksumCalculationProgressBroadcast& broadcast);
  void handle(const AttachmentUpdatedEngineEvent& event);
  void updateAttachmentProgress(qint64 attachmentId, qint64 bytesDone);

  QMap<int, QFileInfo> m_pendingCreations;
  AttachmentUploaderPool* m_attachmentUploaderPool;
};

}  // namespace controller_impl
