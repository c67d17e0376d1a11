/*
 * Declares the concrete controller: sync and file workflow requests enter through the overridden
 * Controller methods, while configuration, network and message changes enter through private
 * slots. The two sync helpers are held by QPointer, so their lifetime may be shorter than that of
 * the controller. The remaining collaborators are plain pointers, which do not notice when their
 * target is destroyed.
 */
#pragma once
#include <QPointer>

#include "controller/Controller.h"

class Model;
class Network;
class NetworkMessage;
class DataSyncRequiredEvent;
class ServerErrorEvent;

namespace controller_impl {

class AttachmentUploadInteractionRoutine;
class ChartWatch;
class Synchronizer;
class UserPictureSyncRoutine;

class ControllerImpl : public Controller {
  Q_OBJECT

 public:
  explicit ControllerImpl(ControllerNeeds* needs);
  ~ControllerImpl() override;

  void startSyncCycle() override;
  void startForceSyncUsers() override;
  const SyncProgressInfo& syncProgressInfo() const override;
  ChartObstacle chartObstacle() const override;
  void startAttachFilesWorkflow(qint64 textMessageId, const QList<QString>& files) override;
  void startSendFilesWorkflow(qint64 roomId, const QList<QString>& files) override;

 private slots:
  void onConfigUpdated();
  void onNetworkStateChanged();
  void onIncomingMessage(const NetworkMessage& message);
  void startUserPictureSync();

 private:
  void process(const ServerErrorEvent& event);
  void process(const DataSyncRequiredEvent& event);
  void sendUserSessionSettings();
  void stopUserPictureSync();
  void endSyncCycle();
  void startDueSyncCycle();

  ControllerNeeds* m_needs;
  Model* m_model;
  Network* m_network;
  // QPointer turns null by itself when its target is destroyed, so test it before each use, even
  // if it was set earlier.
  QPointer<Synchronizer> m_synchronizer;
  ChartWatch* m_chartWatch;
  // A cycle asked for by the server, to start once the messages read with the request are handled.
  bool m_isSyncCycleDue = false;
  QPointer<UserPictureSyncRoutine> m_userPictureSyncRoutine;
  // The routine of the two file workflows.
  AttachmentUploadInteractionRoutine* m_attachmentUploadInteractionRoutine = nullptr;
};

}  // namespace controller_impl
