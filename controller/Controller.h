#pragma once
// Keeps one profile's local data in step with its server: runs a synchronisation cycle after each
// login, applies the server's events through the engines and carries out the user's file uploads.
// GUI thread only.
#include <QList>
#include <QObject>
#include <QString>

class ControllerNeeds;
class SyncProgressInfo;

class Controller : public QObject {
  Q_OBJECT

 public:
  // What keeps the users, rooms and memberships from being brought up to date: the server's chart
  // of them came too large for the client to take, or the server did not answer it in time.
  enum class ChartObstacle { None, TooLarge, NotAnswered };
  // How long the chart is waited for, from the oldest request still unanswered.
  static constexpr qint64 ChartAnswerTimeoutMillis = 60'000;
  // A change the server announces this long after the chart was found out of reach lets a cycle
  // ask for it again.
  static constexpr qint64 ChartAskAgainAfterMillis = 10 * 60'000;

  // A controller without a parent; the host gives it one. The needs object must outlive it.
  static Controller* createInstance(ControllerNeeds* needs);

  // Replaces a running cycle by a new one.
  virtual void startSyncCycle() = 0;
  // Marks every stored user as changed so that the cycle fetches them all again.
  virtual void startForceSyncUsers() = 0;
  // The running cycle's progress; not in progress, 0.0 and no text when none runs.
  virtual const SyncProgressInfo& syncProgressInfo() const = 0;
  // While one stands, cycles go on without asking for the chart, until a new login or a change
  // the server announces some minutes later lets one ask again.
  virtual ChartObstacle chartObstacle() const = 0;
  // The text message must exist.
  virtual void startAttachFilesWorkflow(qint64 textMessageId, const QList<QString>& files) = 0;
  virtual void startSendFilesWorkflow(qint64 roomId, const QList<QString>& files) = 0;

 signals:
  void syncProgressInfoChanged();
  // The obstacle arose, changed its reason, or went (the chart was taken in again).
  void chartObstacleChanged();

 protected:
  Controller() : QObject(nullptr) {}
};
