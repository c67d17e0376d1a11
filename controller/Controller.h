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
  // A controller without a parent; the host gives it one. The needs object must outlive it.
  static Controller* createInstance(ControllerNeeds* needs);

  // Replaces a running cycle by a new one.
  virtual void startSyncCycle() = 0;
  // Marks every stored user as changed so that the cycle fetches them all again.
  virtual void startForceSyncUsers() = 0;
  // The running cycle's progress; not in progress, 0.0 and no text when none runs.
  virtual const SyncProgressInfo& syncProgressInfo() const = 0;
  // The text message must exist.
  virtual void startAttachFilesWorkflow(qint64 textMessageId, const QList<QString>& files) = 0;
  virtual void startSendFilesWorkflow(qint64 roomId, const QList<QString>& files) = 0;

 signals:
  void syncProgressInfoChanged();

 protected:
  Controller() : QObject(nullptr) {}
};
