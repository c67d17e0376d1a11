#pragma once
// One synchronisation cycle: users and rooms, then text messages (with the user pictures beside
// them), then attachments; one progress value for the whole. Ends itself when done or when the
// connection is lost; never retries. While the server's chart of users and rooms cannot come (the
// chart watch says so), the cycle goes on from the text messages with the users and rooms it has,
// and ends as failed.
#include <QObject>

#include "controller/SyncProgressInfo.h"

class ControllerNeeds;

namespace controller_impl {

class AbstractSyncRoutine;
class ChartWatch;

class Synchronizer : public QObject {
  Q_OBJECT

 public:
  // Without a chart watch every cycle asks for the chart and waits for it as long as it takes.
  Synchronizer(ControllerNeeds* needs, QObject* parent, ChartWatch* chartWatch = nullptr);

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
  void startTextMessageStage();

  ControllerNeeds* m_needs;
  ChartWatch* m_chartWatch;
  SyncProgressInfo m_syncProgressInfo;
  bool m_isAnyRoutineFailed = false;
  // Completed or cut off; the deletion is scheduled and nothing more is reported.
  bool m_isEnded = false;
};

}  // namespace controller_impl
