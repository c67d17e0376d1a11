#pragma once
// One synchronisation cycle: users and rooms, then text messages (with the user pictures beside
// them), then attachments; one progress value for the whole. Ends itself when done or when the
// connection is lost; never retries.
#include <QObject>

#include "controller/SyncProgressInfo.h"

class ControllerNeeds;

namespace controller_impl {

class AbstractSyncRoutine;

class Synchronizer : public QObject {
  Q_OBJECT

 public:
  Synchronizer(ControllerNeeds* needs, QObject* parent);

  void startAndDeleteLater();
  const SyncProgressInfo& syncProgressInfo() const { return m_syncProgressInfo; }

 signals:
  void syncProgressInfoChanged();
  // The user pictures are due: the controller runs them beside the text messages and owns the
  // routine, so that a new cycle or a lost connection ends it.
  void userPictureSyncDue();

 public slots:
  void onAllUsersAndRelatedRoomsSyncRoutineFinished();
  void onTextMessageSyncRoutineFinished();
  void onAttachmentSyncRoutineFinished();
  void setSyncProgressInfo(const SyncProgressInfo& info);
  void updateSyncProgressInfo(controller_impl::AbstractSyncRoutine* currentRoutine);
  void onSyncRoutineProgressChanged();
  void onNetworkStateChanged();

 private:
  // Deletes the routine that finished and remembers whether it gave up.
  void retireFinishedRoutine();
  void follow(AbstractSyncRoutine* routine, void (Synchronizer::*onFinished)());

  ControllerNeeds* m_needs;
  SyncProgressInfo m_syncProgressInfo;
  bool m_isAnyRoutineFailed = false;
  // Completed or cut off; the deletion is scheduled and nothing more is reported.
  bool m_isEnded = false;
};

}  // namespace controller_impl
