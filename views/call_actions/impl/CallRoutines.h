#pragma once
// The one-shot routines of calls: parentless, started once, gone when done and at the latest
// after 15 s.
#include <QObject>
#include <QPointer>

class Call;
class EngineEvent;
class ViewContext;

namespace call_actions_impl {

class OneShotRoutine : public QObject {
 public:
  static constexpr int kLifetimeMillis = 15000;

  OneShotRoutine();

  void startAndDeleteLater();

 protected:
  virtual void run() = 0;

 private:
  bool m_isStarted = false;
};

// Shows the ringing window of an incoming call once the call's room is known locally. When the
// room does not come in time, the routine goes without showing anything: the call itself rings
// on until the user or the server ends it, as it may be answered on another device meanwhile.
class StartIncomingCallRoutine : public OneShotRoutine {
 public:
  StartIncomingCallRoutine(Call* call, ViewContext* viewContext);

 protected:
  void run() override;

 private:
  void onEngineEvent(const EngineEvent& event);
  void showRingingDialog();

  QPointer<Call> m_call;
  ViewContext* m_viewContext;
};

// Shows the room (the private room with the callee for room id -1) and starts the call there;
// a call running before is ended first.
class StartOutgoingCallRoutine : public OneShotRoutine {
 public:
  StartOutgoingCallRoutine(qint64 calleeUserId, qint64 roomId, ViewContext* viewContext);

 protected:
  void run() override;

 private:
  void onPrivateRoomDone(qint64 roomId);

  qint64 m_calleeUserId;
  qint64 m_roomId;
  QPointer<ViewContext> m_viewContext;
};

}  // namespace call_actions_impl
