#pragma once
// Opens the private chat of my user with another user, once: shows it when it exists; otherwise,
// where my user may, asks the server to create it and shows it when it reaches the local data.
// done() tells the room shown, or -1 when none was (denied, or nothing came within 15 s). Made
// with new, started at once with startAndDeleteLater(); it deletes itself in every outcome.
#include <QObject>
#include <QtGlobal>

class EngineEvent;
class ViewContext;

class GoToPrivateChatRoutine : public QObject {
  Q_OBJECT

 public:
  GoToPrivateChatRoutine(qint64 userId, ViewContext* viewContext);

  void startAndDeleteLater();

 signals:
  void done(qint64 roomId);

 private slots:
  void onEngineEvent(const EngineEvent& event);
  void onTimeout();

 private:
  // The private room of my user with the peer; the null room when there is none.
  qint64 findPrivateRoomId() const;
  void finish(qint64 roomId);

  qint64 m_peerUserId;
  ViewContext* m_viewContext;
  bool m_isStarted = false;
  bool m_isFinished = false;
};
