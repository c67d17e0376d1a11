#pragma once
// The call service of a profile: takes up the server's call events, sends the call requests,
// opens the call windows and switches the call's room intercom on and off. One per view context,
// made by the main widget while it builds the profile's views.
#include <QObject>

class Call;
class ViewContext;

class CallService : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  static CallService* instance(ViewContext* viewContext);

  // A current call that has not ended.
  virtual bool isInCall() const = 0;
  virtual void startOutgoingCall(qint64 roomId, qint64 calleeUserId) = 0;
  // Ends the current call, if any, as ended by the local user.
  virtual void endCurrentCall() = 0;
  // May be an ended call not yet destroyed; null when none.
  virtual Call* currentCall() = 0;

 signals:
  void callStarted();
  void callEnded();
};
